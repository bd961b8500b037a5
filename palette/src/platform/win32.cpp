// The Windows side of the platform layer. Every path goes through the wide-character calls, and
// one longer than MAX_PATH gets the "\\?\" prefix, so long and non-ASCII names work alike.
#include "platform.h"
#include "translate.h"

#include <string>

#include <windows.h>

#include <wx/log.h>

namespace wxStowletPlatform {

namespace {

// ---- Paths ----------------------------------------------------------------------------------

const wchar_t kLongPrefix[] = L"\\\\?\\";
const wchar_t kLongUncPrefix[] = L"\\\\?\\UNC\\";

bool StartsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.compare(0, wcslen(prefix), prefix) == 0;
}

// The absolute form of path for the wide-character calls: relative paths taken from the working
// directory, "/" made "\", and the "\\?\" prefix added when the path is too long for the plain
// form (folders must stay 12 characters below MAX_PATH for their files' names).
std::wstring SystemPath(const wxString& path)
{
    const std::wstring given(path.wc_str());
    if (StartsWith(given, kLongPrefix))
        return given;
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(given.c_str(), DWORD(full.size()), &full[0], nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length = ::GetFullPathNameW(given.c_str(), DWORD(full.size()), &full[0], nullptr);
    }
    if (length == 0 || length >= full.size())
        return given;
    full.resize(length);
    if (full.size() < MAX_PATH - 12)
        return full;
    if (StartsWith(full, L"\\\\"))
        return kLongUncPrefix + full.substr(2);
    return kLongPrefix + full;
}

// The path the file system gives for an open handle, without the "\\?\" prefix it comes with.
bool FinalPath(HANDLE handle, std::wstring& path)
{
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(
        handle, &buffer[0], DWORD(buffer.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= buffer.size()) {
        buffer.resize(length + 1);
        length = ::GetFinalPathNameByHandleW(
            handle, &buffer[0], DWORD(buffer.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= buffer.size())
        return false;
    buffer.resize(length);
    if (StartsWith(buffer, kLongUncPrefix))
        path = L"\\\\" + buffer.substr(wcslen(kLongUncPrefix));
    else if (StartsWith(buffer, kLongPrefix))
        path = buffer.substr(wcslen(kLongPrefix));
    else
        path = buffer;
    return true;
}

// Closes a handle on every path out of a function.
class Handle
{
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE)
        : m_handle(handle)
    {
    }
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE Get() const { return m_handle; }
    void Reset(HANDLE handle)
    {
        Close();
        m_handle = handle;
    }
    bool IsValid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    // Closes now and reports whether the close succeeded.
    bool Close()
    {
        const HANDLE handle = m_handle;
        m_handle = INVALID_HANDLE_VALUE;
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || ::CloseHandle(handle);
    }

private:
    HANDLE m_handle;
};

// Opens an existing file or folder only to ask about it, links followed; every sharing mode is
// granted so that nobody else's use is disturbed.
HANDLE OpenForQuery(const std::wstring& path)
{
    return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

// ---- Reading --------------------------------------------------------------------------------

InputFile::~InputFile()
{
    if (m_handle != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

bool InputFile::Open(const wxString& path)
{
    // Backup semantics let a folder be opened, so that it is refused as not a regular file, as
    // elsewhere; a device or pipe is opened without reading and refused the same way.
    const HANDLE handle = ::CreateFileW(SystemPath(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        m_error = ::GetLastError();
        return false;
    }
    m_handle = reinterpret_cast<intptr_t>(handle);
    BY_HANDLE_FILE_INFORMATION info;
    m_regular = ::GetFileType(handle) == FILE_TYPE_DISK
        && ::GetFileInformationByHandle(handle, &info)
        && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    if (m_regular)
        m_size = uint64_t(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    return true;
}

long long InputFile::Read(void* buffer, size_t size)
{
    DWORD got = 0;
    const DWORD ask = size > (1u << 30) ? DWORD(1u << 30) : DWORD(size);
    if (!::ReadFile(reinterpret_cast<HANDLE>(m_handle), buffer, ask, &got, nullptr)) {
        m_error = ::GetLastError();
        return -1;
    }
    return got;
}

// ---- Replacing ------------------------------------------------------------------------------

namespace {

// Temporary files are named ".stowlet-save-<pid>-<random>" in the target's folder, as on the other
// platforms, so that one left by a killed save can be told and removed.
const wchar_t kTempPrefix[] = L".stowlet-save-";

std::wstring TempName(const std::wstring& folder)
{
    static unsigned long counter = 0;
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    unsigned long long mix = (unsigned long long)now.QuadPart * 2654435761ull
        ^ (unsigned long long)::GetTickCount64() << 20 ^ ++counter * 40503ull;
    std::wstring name = folder + kTempPrefix + std::to_wstring(::GetCurrentProcessId()) + L"-";
    const wchar_t digits[] = L"0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 8; ++i, mix /= 36)
        name += digits[mix % 36];
    return name;
}

bool ProcessIsGone(DWORD pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool gone = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return gone;
}

// Removes the temporary files of saves whose process no longer runs (killed in the middle).
void RemoveStaleTemporaries(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileW((folder + kTempPrefix + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    const size_t prefixLength = wcslen(kTempPrefix);
    do {
        wchar_t* end = nullptr;
        const unsigned long pid = wcstoul(found.cFileName + prefixLength, &end, 10);
        if (pid == 0 || !end || *end != L'-' || pid == ::GetCurrentProcessId())
            continue;
        if (ProcessIsGone(DWORD(pid)))
            ::DeleteFileW((folder + found.cFileName).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool WriteAll(HANDLE file, const char* data, size_t size)
{
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? DWORD(1u << 30) : DWORD(size);
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Errors of a file that another process holds open for a moment (a virus scanner or an indexer
// that did not grant share-delete): worth a few more tries.
bool IsTransient(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION
        || error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Whether nobody holds the target in a way that stops its replacement (open without share-delete):
// asked by opening it for deletion, since a replace that fails may leave files of its own behind.
bool MayBeReplaced(const std::wstring& target)
{
    const HANDLE probe = ::CreateFileW(target.c_str(), DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(probe);
    return true;
}

// Puts the complete temporary file in the target's place: ReplaceFileW over an existing file (it
// keeps the file's attributes, security and streams), MoveFileExW with write-through for a new
// one. Retried for about a second while the target is held. False with the last error set.
bool PutInPlace(const std::wstring& temp, const std::wstring& target, bool& tempGone)
{
    tempGone = false;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 12; ++attempt) {
        if (attempt > 0)
            ::Sleep(DWORD(10 * attempt));
        const DWORD attributes = ::GetFileAttributesW(target.c_str());
        bool done;
        if (attributes != INVALID_FILE_ATTRIBUTES && !MayBeReplaced(target)) {
            error = ::GetLastError();
            done = false;
        } else if (attributes != INVALID_FILE_ATTRIBUTES) {
            done = ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr, nullptr);
            error = done ? ERROR_SUCCESS : ::GetLastError();
            if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
                // The old file is already gone and the new content is whole under the temporary
                // name: it must reach the target's name, or at least stay where it is.
                done = ::MoveFileExW(temp.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
                if (!done) {
                    error = ::GetLastError();
                    tempGone = true; // it must not be removed: it is all there is
                    ::SetLastError(error);
                    return false;
                }
            }
        } else {
            done = ::MoveFileExW(
                temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
            error = done ? ERROR_SUCCESS : ::GetLastError();
        }
        if (done) {
            tempGone = true;
            return true;
        }
        if (!IsTransient(error))
            break;
    }
    ::SetLastError(error);
    return false;
}

// The file a save must replace: where the path's links end when it exists, else the path.
std::wstring ResolveTarget(const std::wstring& path)
{
    Handle existing(OpenForQuery(path));
    std::wstring final;
    if (existing.IsValid() && FinalPath(existing.Get(), final))
        return SystemPath(final);
    return path;
}

} // namespace

bool SafelyReplaceFile(const wxString& path, const void* data, size_t size, bool /* unnamed */)
{
    const std::wstring target = ResolveTarget(SystemPath(path));
    const size_t slash = target.find_last_of(L'\\');
    const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);

    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        wxLogError(STOWLET_TR("Cannot save '%s': the file is read-only."), path);
        return false;
    }
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        wxLogSysError(long(ERROR_ACCESS_DENIED), STOWLET_TR("can't open file '%s'"), path);
        return false;
    }
    RemoveStaleTemporaries(folder);

    std::wstring temp;
    Handle file;
    for (int attempt = 0; attempt < 100 && !file.IsValid(); ++attempt) {
        temp = TempName(folder);
        file.Reset(::CreateFileW(
            temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.IsValid() && ::GetLastError() != ERROR_FILE_EXISTS
            && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (!file.IsValid()) {
        wxLogSysError(long(::GetLastError()), STOWLET_TR("can't create file '%s'"), path);
        return false;
    }
    auto fail = [&](const wxString& format, DWORD error, bool removeTemp) {
        file.Close();
        if (removeTemp)
            ::DeleteFileW(temp.c_str());
        wxLogSysError(long(error), format, path);
        return false;
    };

    if (!WriteAll(file.Get(), static_cast<const char*>(data), size))
        return fail(STOWLET_TR("can't write to file '%s'"), ::GetLastError(), true);
    if (!::FlushFileBuffers(file.Get()))
        return fail(STOWLET_TR("can't flush file '%s'"), ::GetLastError(), true);
    if (!file.Close())
        return fail(STOWLET_TR("can't close file '%s'"), ::GetLastError(), true);
    bool tempGone = false;
    if (!PutInPlace(temp, target, tempGone)) {
        const DWORD error = ::GetLastError();
        if (tempGone) {
            // Only reached when the system removed the old file and then refused the new name.
            wxLogError(STOWLET_TR("The new content of '%s' is kept in '%s'."), path,
                wxString(temp.c_str()));
        }
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return fail(
                STOWLET_TR("Cannot save '%s': another program keeps it open"), error, !tempGone);
        return fail(STOWLET_TR("can't write to file '%s'"), error, !tempGone);
    }
    return true;
}

// ---- Memory ---------------------------------------------------------------------------------

// Allocations start at the allocation granularity (64 KiB); a larger block is found by reserving
// twice its size and allocating again at the aligned address inside, which another thread may
// take in between, hence the tries.
void* AllocateAlignedBlock(size_t size)
{
    void* block = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!block || (reinterpret_cast<uintptr_t>(block) & (size - 1)) == 0)
        return block;
    ::VirtualFree(block, 0, MEM_RELEASE);
    for (int attempt = 0; attempt < 16; ++attempt) {
        void* reserved = ::VirtualAlloc(nullptr, 2 * size, MEM_RESERVE, PAGE_NOACCESS);
        if (!reserved)
            return nullptr;
        const uintptr_t aligned
            = (reinterpret_cast<uintptr_t>(reserved) + size - 1) & ~uintptr_t(size - 1);
        ::VirtualFree(reserved, 0, MEM_RELEASE);
        block = ::VirtualAlloc(
            reinterpret_cast<void*>(aligned), size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (block)
            return block;
    }
    return nullptr;
}

void FreeAlignedBlock(void* block, size_t /* size */) { ::VirtualFree(block, 0, MEM_RELEASE); }

// ---- Paths ----------------------------------------------------------------------------------

// Windows takes "." and ".." from the text before it follows any link (GetFullPathNameW), then
// the handle gives the path the links lead to.
bool ResolvePath(const wxString& path, wxString& resolved)
{
    Handle handle(OpenForQuery(SystemPath(path)));
    std::wstring final;
    if (!handle.IsValid() || !FinalPath(handle.Get(), final))
        return false;
    resolved = wxString(final.c_str());
    return true;
}

bool GetFileIdentity(const wxString& path, FileIdentity& identity)
{
    Handle handle(OpenForQuery(SystemPath(path)));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle.IsValid() || !::GetFileInformationByHandle(handle.Get(), &info))
        return false;
    identity.volume = info.dwVolumeSerialNumber;
    identity.file = uint64_t(info.nFileIndexHigh) << 32 | info.nFileIndexLow;
    return true;
}

} // namespace wxStowletPlatform

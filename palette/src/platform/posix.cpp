// The POSIX side of the platform layer (Linux and other Unix systems).
#include "platform.h"
#include "translate.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <wx/log.h>

namespace wxStowletPlatform {

// ---- Reading --------------------------------------------------------------------------------

InputFile::~InputFile()
{
    if (m_handle >= 0)
        ::close(int(m_handle));
}

bool InputFile::Open(const wxString& path)
{
    // O_NONBLOCK: opening a named pipe without a writer must not wait; it is refused as not
    // regular.
    const int fd = ::open(path.fn_str().data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        m_error = (unsigned long)errno;
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    m_handle = fd;
    m_regular = S_ISREG(st.st_mode);
    m_size = st.st_size > 0 ? uint64_t(st.st_size) : 0;
    return true;
}

long long InputFile::Read(void* buffer, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(int(m_handle), buffer, size);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            m_error = (unsigned long)errno;
            return -1;
        }
    }
}

// ---- Replacing ------------------------------------------------------------------------------

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and reports whether the close succeeded (a deferred write error shows here).
    bool Close()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// errno is saved around the log call so the caller's message names the right cause.
void LogSysError(const wxString& format, const wxString& path)
{
    int err = errno;
    wxLogSysError(err, format, path);
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// The file a save must replace: the path itself, or where its chain of symbolic links ends,
// also when that file does not exist yet (a dangling link is written through, creating the
// file it names). False, with errno ELOOP, for a chain that does not end.
bool ResolveTarget(const std::string& path, std::string& target)
{
    std::string current = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        std::vector<char> link(size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || size_t(length) >= link.size()) {
            target = current; // changed under us: the link itself is what can be replaced
            return true;
        }
        const std::string next(link.data(), size_t(length));
        const size_t slash = current.rfind('/');
        current = next[0] == '/' || slash == std::string::npos
            ? next
            : current.substr(0, slash + 1) + next;
    }
    errno = ELOOP;
    return false;
}

// Temporary files are named ".stowlet-save-<pid>-<random>" in the target's folder: short
// whatever the target's name, and telling which process made them.
const char kTempPrefix[] = ".stowlet-save-";

std::string TempName(const std::string& prefix)
{
    static unsigned long counter = 0;
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long mix = (unsigned long long)now.tv_nsec * 2654435761ull
        ^ (unsigned long long)now.tv_sec << 20 ^ ++counter * 40503ull;
    std::string name = prefix + kTempPrefix + std::to_string(::getpid()) + "-";
    const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < 8; ++i, mix /= 36)
        name += digits[mix % 36];
    return name;
}

// A save that was killed between linking its file in and renaming it leaves a temporary file
// (and without unnamed files, one killed at any moment does): those of processes that no
// longer exist are removed, so nothing left by a crash stays.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const size_t prefixLength = sizeof kTempPrefix - 1;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, kTempPrefix, prefixLength) != 0)
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name + prefixLength, &end, 10);
        if (pid <= 0 || !end || *end != '-' || pid == long(::getpid()))
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // its process still runs, maybe in the middle of a save
        ::unlink((prefix + name).c_str());
    }
    ::closedir(dir);
}

// Blocks SIGXFSZ on this thread while it lives: a write past a file-size limit then fails with
// EFBIG instead of killing the process. A signal raised meanwhile is taken off again, so it is
// not delivered once unblocked.
class FileSizeSignalGuard
{
public:
    FileSizeSignalGuard()
    {
        sigset_t pending;
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGXFSZ);
        m_wasPending = ::sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ);
        m_blocked = ::pthread_sigmask(SIG_BLOCK, &m_set, &m_old) == 0;
    }
    ~FileSizeSignalGuard()
    {
        if (!m_blocked)
            return;
        sigset_t pending;
        if (!m_wasPending && ::sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ)) {
            const struct timespec zero = { 0, 0 };
            ::sigtimedwait(&m_set, nullptr, &zero);
        }
        ::pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
    FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;

private:
    sigset_t m_set, m_old;
    bool m_wasPending = false;
    bool m_blocked = false;
};

// Gives an unnamed file (O_TMPFILE) the name path; false when neither way of naming it works.
bool LinkUnnamed(int fd, const std::string& path)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// Makes the rename itself durable; a folder that cannot be synced does not fail the save, as the
// file's content is already on disk.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool SafelyReplaceFile(const wxString& path, const void* data, size_t size, bool unnamed)
{
    std::string target;
    if (!ResolveTarget(std::string(path.fn_str().data()), target)) {
        LogSysError(STOWLET_TR("can't open file '%s'"), path);
        return false;
    }
    const size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string folder = prefix.empty() ? "." : prefix;

    // Replacing by rename would also succeed over a file the user may not write to; such a file
    // is refused as writing it in place would be.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        LogSysError(STOWLET_TR("can't open file '%s'"), path);
        return false;
    }
    RemoveStaleTemporaries(folder, prefix);

    FileSizeSignalGuard signalGuard;
    // The content goes into an unnamed file, which a crash leaves nothing of; it gets a name
    // only once complete. Where the file system has no unnamed files, a named one is made at
    // once. Either way it is created with 0666 and the kernel applies the umask, so the umask is
    // never changed to be read.
    FileDescriptor fd(
        unnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1);
    std::string tempName;
    if (fd.Get() < 0) {
        unnamed = false;
        for (int attempt = 0; attempt < 100 && fd.Get() < 0; ++attempt) {
            tempName = TempName(prefix);
            const int named
                = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (named < 0 && errno != EEXIST)
                break;
            fd.Reset(named);
        }
        if (fd.Get() < 0) {
            LogSysError(STOWLET_TR("can't create file '%s'"), path);
            return false;
        }
    }
    auto fail = [&](const wxString& format) {
        LogSysError(format, path);
        fd.Close();
        if (!tempName.empty())
            ::unlink(tempName.c_str());
        return false;
    };

    struct stat old;
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        // Keeps the owner when an administrator saves someone's skin; a plain user cannot, and
        // then the file simply becomes theirs, as with any editor that saves by replacing. The
        // owner comes first: changing it clears the set-user-id and set-group-id bits.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
                // not fatal: the content and the permission bits are what matters
            }
        }
        if (::fchmod(fd.Get(), old.st_mode & 07777) != 0)
            return fail(STOWLET_TR("can't create file '%s'"));
    }

    if (!WriteAll(fd.Get(), static_cast<const char*>(data), size))
        return fail(STOWLET_TR("can't write to file '%s'"));
    if (::fsync(fd.Get()) != 0)
        return fail(STOWLET_TR("can't flush file '%s'"));
    if (unnamed && !replacing && LinkUnnamed(fd.Get(), target)) {
        // A new file is linked in under its own name once complete, so no moment of the save
        // leaves a file a kill could strand. Over an existing file there is no call that links
        // an unnamed file in its place: it is named first and renamed over the old one.
        fd.Close();
        SyncFolder(folder);
        return true;
    }
    if (unnamed) {
        for (int attempt = 0; attempt < 100 && tempName.empty(); ++attempt) {
            const std::string name = TempName(prefix);
            if (LinkUnnamed(fd.Get(), name))
                tempName = name;
            else if (errno != EEXIST)
                break;
        }
        if (tempName.empty())
            return fail(STOWLET_TR("can't create file '%s'"));
    }
    if (!unnamed && !fd.Close())
        return fail(STOWLET_TR("can't close file '%s'"));
    if (::rename(tempName.c_str(), target.c_str()) != 0)
        return fail(STOWLET_TR("can't write to file '%s'"));
    // Closed only now, so a linked-in file has its temporary name for the two calls above alone;
    // its content was synced, so a late close error (it would be reported by fsync) loses nothing.
    fd.Close();
    SyncFolder(folder);
    return true;
}

// ---- Memory ---------------------------------------------------------------------------------

// Mapped twice the size, and the ends unmapped, so that what is left is aligned to its size.
void* AllocateAlignedBlock(size_t size)
{
    void* mapped
        = ::mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + size - 1) & ~uintptr_t(size - 1);
    if (aligned > start)
        ::munmap(mapped, aligned - start);
    const uintptr_t tail = aligned + size;
    if (start + 2 * size > tail)
        ::munmap(reinterpret_cast<void*>(tail), start + 2 * size - tail);
    return reinterpret_cast<void*>(aligned);
}

void FreeAlignedBlock(void* block, size_t size) { ::munmap(block, size); }

// ---- Paths ----------------------------------------------------------------------------------

bool ResolvePath(const wxString& path, wxString& resolved)
{
    std::unique_ptr<char, decltype(&std::free)> real(
        ::realpath(path.fn_str().data(), nullptr), &std::free);
    if (!real)
        return false;
    resolved = wxString(real.get(), *wxConvFileName);
    return true;
}

bool GetFileIdentity(const wxString& path, FileIdentity& identity)
{
    struct stat st;
    if (::stat(path.fn_str().data(), &st) != 0)
        return false;
    identity.volume = uint64_t(st.st_dev);
    identity.file = uint64_t(st.st_ino);
    return true;
}

} // namespace wxStowletPlatform

// The library's one interface to the operating system: reading a file without blocking on it,
// replacing a file safely, pages of memory for the event pool, resolving a path as the file system
// does and telling whether two paths name the same file. posix.cpp and win32.cpp implement it;
// they are the only files of the library that include system headers. Internal to the library.
#ifndef STOWLET_PLATFORM_H
#define STOWLET_PLATFORM_H

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

namespace wxStowletPlatform {

// A file opened for reading, closed when destroyed. Error() is the system's code for the last
// failed call, in the form wxLogSysError takes (errno, or GetLastError() on Windows).
class InputFile
{
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens path for reading without waiting on it (a named pipe without a writer is opened at
    // once and then found not to be a regular file). False when it cannot be opened.
    bool Open(const wxString& path);
    // What the file was when it was opened: a regular file (not a folder, device or pipe) and
    // its size in bytes.
    bool IsRegular() const { return m_regular; }
    uint64_t Size() const { return m_size; }
    // Reads at most size bytes into buffer: the count read, 0 at the end, -1 on an error.
    long long Read(void* buffer, size_t size);
    unsigned long Error() const { return m_error; }

private:
    intptr_t m_handle = -1;
    bool m_regular = false;
    uint64_t m_size = 0;
    unsigned long m_error = 0;
};

// Replaces path with exactly size bytes of data so that at every moment path holds either its
// complete old content or the complete new one; fileio.h says what is kept of the old file and
// how each platform does it. unnamed: on Linux, write into an unnamed file first where the file
// system has them (elsewhere it has no effect). Logs the error and returns false on failure,
// leaving the old file and no temporary file behind.
bool SafelyReplaceFile(const wxString& path, const void* data, size_t size, bool unnamed);

// Memory for the event pool: size bytes (a power of two, at least 64 KiB) aligned to size,
// zero-filled, or nullptr when none is left. FreeAlignedBlock gives it back.
void* AllocateAlignedBlock(size_t size);
void FreeAlignedBlock(void* block, size_t size);

// The absolute path of an existing file or folder as the file system finds it: symbolic links
// (and on Windows junctions) followed, "." and ".." taken where the file system takes them, on
// Windows with the drive letter form of the volume. False when path does not exist.
bool ResolvePath(const wxString& path, wxString& resolved);

// What makes a file the same file through symbolic links and hard links: the device and inode,
// or on Windows the volume serial number and the file index.
struct FileIdentity
{
    uint64_t volume = 0;
    uint64_t file = 0;

    bool operator==(const FileIdentity& other) const
    {
        return volume == other.volume && file == other.file;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
    bool operator<(const FileIdentity& other) const
    {
        return volume != other.volume ? volume < other.volume : file < other.file;
    }
};

// The identity of the file path names, links followed; false when it cannot be reached.
bool GetFileIdentity(const wxString& path, FileIdentity& identity);

} // namespace wxStowletPlatform

#endif

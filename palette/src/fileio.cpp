#include "fileio.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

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

// The file a save must replace: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (real) {
            std::string resolved(real);
            std::free(real);
            return resolved;
        }
    }
    return path;
}

mode_t NewFileMode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

bool StowletReadFile(const wxString& path, size_t maxBytes, const char* what, std::string& bytes)
{
    bytes.clear();
    const wxScopedCharBuffer name = path.fn_str();
    // O_NONBLOCK: opening a named pipe without a writer must not wait; it is refused below.
    FileDescriptor fd(::open(name.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        LogSysError(_("can't open file '%s'"), path);
        return false;
    }
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0) {
        LogSysError(_("can't open file '%s'"), path);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        wxLogError(_("Cannot read the %s '%s': it is not a regular file."), what, path);
        return false;
    }
    if (st.st_size < 0 || uint64_t(st.st_size) > maxBytes) {
        wxLogError(_("The %s '%s' is refused: it has %llu bytes, more than the limit of %llu."),
            what, path, (unsigned long long)st.st_size, (unsigned long long)maxBytes);
        return false;
    }
    // Read up to one byte past the limit: a file that grows while it is read is refused too.
    std::vector<char> buffer(size_t(st.st_size) + 1);
    size_t used = 0;
    for (;;) {
        if (used == buffer.size()) {
            if (buffer.size() > maxBytes) {
                wxLogError(_("The %s '%s' is refused: it has more than the limit of %llu bytes."),
                    what, path, (unsigned long long)maxBytes);
                return false;
            }
            buffer.resize(std::min(maxBytes + 1, buffer.size() * 2));
        }
        ssize_t got = ::read(fd.Get(), buffer.data() + used, buffer.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            LogSysError(_("can't read from file '%s'"), path);
            return false;
        }
        if (got == 0)
            break;
        used += size_t(got);
    }
    bytes.assign(buffer.data(), used);
    return true;
}

bool StowletWriteFileAtomically(const wxString& path, const void* data, size_t size)
{
    const std::string target = ResolveTarget(std::string(path.fn_str().data()));
    const size_t slash = target.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string folder = prefix.empty() ? "." : prefix;
    const std::string base = target.substr(prefix.size());

    // Replacing by rename would also succeed over a file the user may not write to; such a file
    // is refused as writing it in place would be.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
        LogSysError(_("can't open file '%s'"), path);
        return false;
    }

    // A hidden name in the same folder, so the rename never crosses a file system.
    const std::string temp = prefix + "." + base + ".XXXXXX";
    std::vector<char> tempName(temp.begin(), temp.end());
    tempName.push_back('\0');
    FileDescriptor fd(::mkostemp(tempName.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        LogSysError(_("can't create file '%s'"), path);
        return false;
    }
    auto fail = [&](const wxString& format) {
        LogSysError(format, path);
        fd.Close();
        ::unlink(tempName.data());
        return false;
    };

    struct stat old;
    if (::stat(target.c_str(), &old) == 0) {
        if (::fchmod(fd.Get(), old.st_mode & 07777) != 0)
            return fail(_("can't create file '%s'"));
        // Keeps the owner when an administrator saves someone's skin; a plain user cannot, and
        // then the file simply becomes theirs, as with any editor that saves by replacing.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            if (::fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
                // not fatal: the content and the permission bits are what matters
            }
        }
    } else if (::fchmod(fd.Get(), NewFileMode()) != 0) {
        return fail(_("can't create file '%s'"));
    }

    if (!WriteAll(fd.Get(), static_cast<const char*>(data), size))
        return fail(_("can't write to file '%s'"));
    if (::fsync(fd.Get()) != 0)
        return fail(_("can't flush file '%s'"));
    if (!fd.Close())
        return fail(_("can't close file '%s'"));
    if (::rename(tempName.data(), target.c_str()) != 0)
        return fail(_("can't write to file '%s'"));
    SyncFolder(folder);
    return true;
}

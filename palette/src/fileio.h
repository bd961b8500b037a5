// Reading and writing the control's files: bounded reads, so a hostile path cannot make the
// control swallow a device or a huge file, and an atomic replace, so a failed save loses nothing.
// Internal to the library.
#ifndef STOWLET_FILEIO_H
#define STOWLET_FILEIO_H

#include <cstddef>
#include <string>

#include <wx/string.h>

namespace wxStowletInternal {

// What a file is read as; the error messages name it.
enum class StowletFileKind { Skin, Image };

// Reads the whole of a regular file of at most maxBytes bytes into bytes. On failure (cannot be
// opened or read, not a regular file such as a folder or a device, larger than maxBytes) logs an
// error naming path and its kind ("the skin file ..."), and returns false.
bool StowletReadFile(
    const wxString& path, size_t maxBytes, StowletFileKind kind, std::string& bytes);

// Replaces path with exactly size bytes of data so that at every moment path holds either its
// complete old content or the complete new one: the data goes to an unnamed file in the same
// folder (a named temporary one where the file system has none), which is synced, named
// ".stowlet-save-<pid>-<random>" and renamed over path. A crash leaves at most such a file, which
// the next save into the folder removes once its process is gone. A file-size limit fails the
// save instead of killing the process. The new file keeps the old file's owner and mode bits,
// set-user-id and set-group-id included (a new file gets 0666 less the umask, which is not
// changed). A chain of symbolic links is followed to its end, also to a file that does not exist
// yet, and the links stay; a loop of links is refused. An existing file this process may not
// write is refused, as writing it in place would be. On any failure the temporary file is
// removed, the error is logged and false is returned. Without unnamed, a named temporary file is
// used as on a file system that has no unnamed files.
// On Windows the data goes to a named temporary file of the same name pattern, flushed
// (FlushFileBuffers), then put in place by ReplaceFileW over an existing file (which keeps its
// attributes and security) or MoveFileExW with write-through for a new one, retried for about a
// second while another process holds the file; a read-only file is refused; links are followed
// to an existing file only; unnamed has no effect.
bool StowletWriteFileAtomically(
    const wxString& path, const void* data, size_t size, bool unnamed = true);

} // namespace wxStowletInternal

#endif

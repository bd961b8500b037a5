/*
 * Loads a whole file into memory under a byte limit, and hands writing to the platform layer,
 * which replaces the target. A read opens the file, refuses what is not regular or already too
 * large, then fills a growing buffer until the end of the file. The caller's string receives the
 * data only after that loop has succeeded. The file kind changes nothing but the wording of the
 * refusals.
 */
#include "fileio.h"
#include "translate.h"

#include <algorithm>
#include <string>
#include <vector>

#include <wx/log.h>

#include "platform/platform.h"

namespace wxStowletInternal {

namespace {

// The refusals of StowletReadFile, one whole sentence for each kind of file.
struct ReadRefusals
{
    const char* notRegular; // path
    const char* tooLarge; // path, size, limit
    const char* grew; // path, limit
};

// The sentences are stored untranslated and go through StowletTr where they are logged, so these
// static tables do not fix a language.
const ReadRefusals& RefusalsOf(StowletFileKind kind)
{
    static const ReadRefusals skin = {
        STOWLET_TR_NOOP("Cannot read the skin file '%s': it is not a regular file."),
        STOWLET_TR_NOOP("The skin file '%s' is refused: it has %llu bytes, more than the limit of "
                        "%llu."),
        STOWLET_TR_NOOP("The skin file '%s' is refused: it has more than the limit of %llu bytes."),
    };
    static const ReadRefusals image = {
        STOWLET_TR_NOOP("Cannot read the image file '%s': it is not a regular file."),
        STOWLET_TR_NOOP("The image file '%s' is refused: it has %llu bytes, more than the limit of "
                        "%llu."),
        STOWLET_TR_NOOP(
            "The image file '%s' is refused: it has more than the limit of %llu bytes."),
    };
    return kind == StowletFileKind::Skin ? skin : image;
}

} // namespace

bool StowletReadFile(
    const wxString& path, size_t maxBytes, StowletFileKind kind, std::string& bytes)
{
    // Cleared before anything can fail, so a false return leaves bytes empty and not with an
    // earlier content.
    bytes.clear();
    wxStowletPlatform::InputFile file;
    if (!file.Open(path)) {
        wxLogSysError(long(file.Error()), STOWLET_TR("can't open file '%s'"), path);
        return false;
    }
    if (!file.IsRegular()) {
        wxLogError(StowletTr(RefusalsOf(kind).notRegular), path);
        return false;
    }
    if (file.Size() > maxBytes) {
        wxLogError(StowletTr(RefusalsOf(kind).tooLarge), path, (unsigned long long)file.Size(),
            (unsigned long long)maxBytes);
        return false;
    }
    // Read up to one byte past the limit: a file that grows while it is read is refused too.
    std::vector<char> buffer(size_t(file.Size()) + 1);
    size_t used = 0;
    for (;;) {
        // With maxBytes 100 and a reported size of 40 the buffer starts at 41. If the file keeps
        // growing, it becomes 82, then 101, and filling all 101 bytes proves the limit was passed.
        if (used == buffer.size()) {
            if (buffer.size() > maxBytes) {
                wxLogError(StowletTr(RefusalsOf(kind).grew), path, (unsigned long long)maxBytes);
                return false;
            }
            buffer.resize(std::min(maxBytes + 1, buffer.size() * 2));
        }
        // A short read just goes round again. The space asked for is at least one byte, since a
        // full buffer was enlarged or refused above, so 0 can only mean the end of the file.
        const long long got = file.Read(buffer.data() + used, buffer.size() - used);
        if (got < 0) {
            wxLogSysError(long(file.Error()), STOWLET_TR("can't read from file '%s'"), path);
            return false;
        }
        if (got == 0)
            break;
        used += size_t(got);
    }
    bytes.assign(buffer.data(), used);
    return true;
}

bool StowletWriteFileAtomically(const wxString& path, const void* data, size_t size, bool unnamed)
{
    return wxStowletPlatform::SafelyReplaceFile(path, data, size, unnamed);
}

} // namespace wxStowletInternal

// Image paths in a saved skin: a relative path is held relative to the working directory (the
// folder of the skin last loaded), so a skin written into another folder must name its pictures
// relative to that folder instead. Internal to the library.
#ifndef STOWLET_SKINPATHS_H
#define STOWLET_SKINPATHS_H

#include <wx/string.h>

namespace wxStowletInternal {

// Rewrites image paths held relative to one folder so that they name the same files from another.
class SkinPathRebaser
{
public:
    // fromFolder: the folder relative paths are held against (the working directory); toFolder:
    // the folder of the file being written. Both are made absolute; a folder that exists is taken
    // with its symbolic links resolved, so ".." climbs where the file system climbs.
    SkinPathRebaser(const wxString& fromFolder, const wxString& toFolder);

    // The path that names the same file as path from toFolder. Empty and absolute paths and every
    // path when both folders are the same are returned as given; otherwise a relative path when
    // the folders share an ancestor below the root ("../res/a.png", "a.png"), else the absolute
    // path of the file.
    wxString Rebase(const wxString& path) const;

private:
    wxString m_from;
    wxString m_to;
};

// The absolute folder a file name lies in, symbolic links of the folder resolved when it exists.
wxString SkinFolderOfFile(const wxString& fileName);

} // namespace wxStowletInternal

#endif

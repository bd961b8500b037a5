// Where a skin's pictures are, and what a saved skin calls them: paths found as the file system
// finds them, and names rebased onto the folder of the file written. Internal to the library.
#ifndef STOWLET_SKINPATHS_H
#define STOWLET_SKINPATHS_H

#include <wx/string.h>

namespace wxStowletInternal {

// Where the file system finds path from the working directory: the absolute path of its folder,
// symbolic links followed and ".." taken after them, then the path's own last name (so a link
// to a picture stays that link). False when nothing is there.
bool SkinLocateFile(const wxString& path, wxString& location);

// The folder a file name lies in, absolute, resolved as SkinLocateFile resolves folders (made
// absolute as text when it does not exist).
wxString SkinFolderOfFile(const wxString& fileName);

// The path that opens location (absolute, its folders resolved) from folder (absolute,
// resolved): relative ("../res/a.png", "a.png") when the two share a folder below the root of
// one volume, else location itself.
wxString SkinRelativePath(const wxString& location, const wxString& folder);

} // namespace wxStowletInternal

#endif

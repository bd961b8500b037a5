// Where a picture of the control was found: the path as given and the file it named then.
#ifndef WXSTOWLET_PICTUREORIGIN_H
#define WXSTOWLET_PICTUREORIGIN_H

#include <wx/string.h>

#include "wxstowlet/export.h"

// Recorded when a skin is loaded or a picture setter is called, so that what a picture is does
// not depend on the working directory of a later time: saving a skin names the file found here,
// from wherever the host stands then.
class WXSTOWLET_EXPORT wxStowletPictureOrigin
{
public:
    wxStowletPictureOrigin() = default; // no picture: every part empty
    // Records path as the file system finds it from the working directory now.
    explicit wxStowletPictureOrigin(const wxString& path);
    // The record of a path that named no file, whatever is there now (its folder unknown).
    static wxStowletPictureOrigin NotFound(const wxString& path);

    // The path as given (in a skin file, as written there).
    const wxString& GetPath() const;
    // The working directory the path was found from (absolute, resolved); empty for an empty
    // path and for NotFound.
    const wxString& GetFolder() const;
    // Where the file was found: an absolute path whose folders are resolved as the file system
    // resolves them (symbolic links followed, ".." taken after them), ending in the file's own
    // name as given (a link to a picture stays that link). Empty when no file was there.
    const wxString& GetLocation() const;
    bool IsFound() const; // whether a file was there (GetLocation is not empty)

    // The name a skin file in folder (absolute) gives this picture so that it opens the same file:
    // the path as given when it is empty, absolute, names no file, or folder is the one it was
    // found from; else relative to folder when the two share a folder below the root (of one
    // volume), else the absolute location.
    wxString NameFrom(const wxString& folder) const;

private:
    wxString m_path, m_folder, m_location;
};

#endif

// Where a skin's pictures are and what a saved skin calls them. Only existing folders are
// resolved, through the platform layer, so that ".." after a link climbs where the file system
// climbs; a relative name is then made between two resolved paths, where ".." is plain text.
#include "skinpaths.h"

#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "platform/platform.h"
#include "wxstowlet/pictureorigin.h"

namespace wxStowletInternal {

namespace {

// The folder part of path, with its volume: "." for a bare name, the root for a name at the root.
wxString FolderPart(const wxString& path)
{
    const wxFileName name(path);
    wxString folder = name.GetPath(wxPATH_GET_VOLUME);
    if (!folder.empty())
        return folder;
    // GetPath gave nothing although the name is absolute, so the root is built by hand: volume
    // "C:" gives "C:\", no volume gives just the separator.
    if (name.IsAbsolute()) {
        const wxString volume = name.GetVolume();
        return (volume.empty() ? volume : volume + wxFileName::GetVolumeSeparator())
            + wxFileName::GetPathSeparator();
    }
    return ".";
}

// Turns a failed lookup into an empty string, which the callers test for.
wxString Resolved(const wxString& path)
{
    wxString resolved;
    return wxStowletPlatform::ResolvePath(path, resolved) ? resolved : wxString();
}

// The folder must not be empty, since its last character is read. A root already ends in a
// separator, so "/" and "a.png" give "/a.png".
wxString Joined(const wxString& folder, const wxString& name)
{
    return wxFileName::IsPathSeparator(folder.Last())
        ? folder + name
        : folder + wxFileName::GetPathSeparator() + name;
}

bool SameName(const wxString& a, const wxString& b)
{
    return wxFileName::IsCaseSensitive() ? a == b : a.IsSameAs(b, false);
}

} // namespace

bool SkinLocateFile(const wxString& path, wxString& location)
{
    if (path.empty())
        return false;
    // Resolving the full path first establishes that something is there; on failure location is
    // left untouched.
    const wxString whole = Resolved(path);
    if (whole.empty())
        return false;
    const wxString own = wxFileName(path).GetFullName();
    // Only the folder is resolved, so the last name survives even if it is a link. With "link"
    // pointing to /x/y, "link/../a.png" gives /x/a.png. A path ending in a separator, "." or ".."
    // has no name of its own and takes the whole resolved path.
    const wxString folder
        = own.empty() || own == "." || own == ".." ? wxString() : Resolved(FolderPart(path));
    location = folder.empty() ? whole : Joined(folder, own);
    return true;
}

// Only the folder is looked up, so the file itself need not exist yet.
wxString SkinFolderOfFile(const wxString& fileName)
{
    wxFileName name(fileName);
    name.MakeAbsolute();
    const wxString folder = FolderPart(name.GetFullPath());
    const wxString resolved = Resolved(folder);
    if (!resolved.empty())
        return resolved;
    // DirName makes the last part count as a folder; parsed as a file name, it would be dropped by
    // GetPath.
    wxFileName text = wxFileName::DirName(folder);
    text.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return text.GetPath(wxPATH_GET_VOLUME);
}

wxString SkinRelativePath(const wxString& location, const wxString& folder)
{
    const wxFileName file(location);
    const wxFileName from = wxFileName::DirName(folder);
    // No relative path leads from one volume to another.
    if (!SameName(file.GetVolume(), from.GetVolume()))
        return location;
    const wxArrayString& to = file.GetDirs();
    const wxArrayString& here = from.GetDirs();
    size_t common = 0;
    while (common < to.size() && common < here.size() && SameName(to[common], here[common]))
        ++common;
    // Sharing only the root does not count, so the absolute location is kept.
    if (common == 0)
        return location;
    // One ".." for each folder left, then the folders entered. From /a/skins/dark to /a/res/p.png,
    // one folder is common, giving "../../res/p.png".
    wxString relative;
    for (size_t i = common; i < here.size(); ++i)
        relative += wxString("..") + wxFileName::GetPathSeparator();
    for (size_t i = common; i < to.size(); ++i)
        relative += to[i] + wxFileName::GetPathSeparator();
    return relative + file.GetFullName();
}

} // namespace wxStowletInternal

// --- wxStowletPictureOrigin ------------------------------------------------------------------

using namespace wxStowletInternal;

wxStowletPictureOrigin::wxStowletPictureOrigin(const wxString& path)
    : m_path(path)
{
    if (path.empty())
        return;
    // Records the working directory at this moment, because a relative path means something else
    // once it changes. It is resolved where possible so that NameFrom can compare it with another
    // resolved folder.
    m_folder = wxGetCwd();
    const wxString folder = Resolved(m_folder);
    if (!folder.empty())
        m_folder = folder;
    // The result is not needed: on failure m_location stays empty, which is what IsFound tests.
    SkinLocateFile(path, m_location);
}

// Records the path without looking at the disk.
wxStowletPictureOrigin wxStowletPictureOrigin::NotFound(const wxString& path)
{
    wxStowletPictureOrigin origin;
    origin.m_path = path;
    return origin;
}

const wxString& wxStowletPictureOrigin::GetPath() const { return m_path; }
const wxString& wxStowletPictureOrigin::GetFolder() const { return m_folder; }
const wxString& wxStowletPictureOrigin::GetLocation() const { return m_location; }
bool wxStowletPictureOrigin::IsFound() const { return !m_location.empty(); }

wxString wxStowletPictureOrigin::NameFrom(const wxString& folder) const
{
    // The path is kept as given when nothing was found, when it is absolute, or when folder is the
    // one it was relative to. Otherwise "img/a.png" set in /w/s and named from /w/t becomes
    // "../s/img/a.png".
    if (m_location.empty() || wxFileName(m_path).IsAbsolute() || SameName(folder, m_folder))
        return m_path;
    return SkinRelativePath(m_location, folder);
}

// Rebasing a skin's relative image paths from the working directory to the folder of the file
// being written. Paths are compared as lists of components; only folders that exist have their
// symbolic links resolved (an image path may name a file that is missing).
#include "skinpaths.h"

#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "platform/platform.h"

namespace wxStowletInternal {

namespace {

using Components = std::vector<wxString>;

bool IsAbsolutePath(const wxString& path) { return path.StartsWith("/"); }

// The folder with its symbolic links resolved, or unchanged when it does not exist.
wxString ResolvedFolder(const wxString& folder)
{
    wxString resolved;
    return wxStowletPlatform::ResolvePath(folder, resolved) ? resolved : folder;
}

// Appends the components of path to parts, "." dropped and ".." climbing (never above the root).
void AppendComponents(Components& parts, const wxString& path)
{
    size_t start = 0;
    while (start <= path.length()) {
        size_t end = path.find('/', start);
        if (end == wxString::npos)
            end = path.length();
        const wxString part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
}

Components AbsoluteComponents(const wxString& folder)
{
    Components parts;
    if (!IsAbsolutePath(folder))
        AppendComponents(parts, wxGetCwd());
    AppendComponents(parts, folder);
    return parts;
}

wxString JoinComponents(const Components& parts, size_t first, bool absolute)
{
    wxString text = absolute ? "/" : "";
    for (size_t i = first; i < parts.size(); ++i) {
        if (i > first)
            text += "/";
        text += parts[i];
    }
    return text;
}

wxString AbsoluteFolder(const wxString& folder)
{
    return ResolvedFolder(JoinComponents(AbsoluteComponents(folder), 0, true));
}

} // namespace

SkinPathRebaser::SkinPathRebaser(const wxString& fromFolder, const wxString& toFolder)
    : m_from(AbsoluteFolder(fromFolder))
    , m_to(AbsoluteFolder(toFolder))
{
}

wxString SkinPathRebaser::Rebase(const wxString& path) const
{
    if (path.empty() || IsAbsolutePath(path) || m_from == m_to)
        return path;

    // The image's own folder is resolved when it exists; its file name is kept as written.
    Components file = AbsoluteComponents(m_from);
    AppendComponents(file, path);
    if (file.empty())
        return "/";
    const wxString name = file.back();
    file.pop_back();
    Components target = AbsoluteComponents(ResolvedFolder(JoinComponents(file, 0, true)));
    target.push_back(name);

    const Components to = AbsoluteComponents(m_to);
    size_t common = 0;
    while (common < to.size() && common + 1 < target.size() && to[common] == target[common])
        ++common;
    if (common == 0)
        return JoinComponents(target, 0, true);
    wxString relative;
    for (size_t i = common; i < to.size(); ++i)
        relative += "../";
    return relative + JoinComponents(target, common, false);
}

wxString SkinFolderOfFile(const wxString& fileName)
{
    Components parts = AbsoluteComponents(fileName);
    if (!parts.empty())
        parts.pop_back();
    return AbsoluteFolder(JoinComponents(parts, 0, true));
}

} // namespace wxStowletInternal

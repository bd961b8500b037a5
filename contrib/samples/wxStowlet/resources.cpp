// Where the demo artwork is found. The editor reads it as "./res/..." relative to the working
// directory; an installed program starts anywhere, so it moves into its data folder first.
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "mainframe.h"

namespace {

// The absolute folder ./res named when it was first looked for: loading a skin changes the
// working directory afterwards.
wxString& ResourceFolder()
{
    static wxString folder;
    return folder;
}

void RememberResourceFolder()
{
    if (ResourceFolder().empty() && wxDirExists("res"))
        ResourceFolder() = wxFileName::DirName("res").GetAbsolutePath();
}

bool MoveToDemoResources()
{
    if (wxDirExists("res"))
        return true;
    wxFileName beside(wxStandardPaths::Get().GetExecutablePath());
    beside.RemoveLastDir();
    beside.AppendDir("share");
    beside.AppendDir("wxstowlet");
    wxArrayString candidates;
    candidates.Add(beside.GetPath());
#ifdef STOWLET_INSTALL_DATADIR
    candidates.Add(STOWLET_INSTALL_DATADIR);
#endif
    for (const wxString& folder : candidates) {
        if (wxDirExists(folder + "/res"))
            return wxSetWorkingDirectory(folder);
    }
    return false;
}

} // namespace

bool FindDemoResources()
{
    const bool found = MoveToDemoResources();
    RememberResourceFolder();
    return found;
}

wxString DemoResourcePath(const wxString& relative)
{
    RememberResourceFolder();
    return ResourceFolder().empty() ? wxString() : ResourceFolder() + relative;
}

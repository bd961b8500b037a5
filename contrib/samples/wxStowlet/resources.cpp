// Where the demo artwork is found. The editor reads it as "./res/..." relative to the working
// directory; an installed program starts anywhere, so it moves into its data folder first.
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "mainframe.h"

bool FindDemoResources()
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

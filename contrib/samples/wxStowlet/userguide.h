// The user guide: the editor's page of the README, shipped beside the artwork
// (res/guide/editor.html) and shown in a window of its own, with no browser needed.
#ifndef STOWLET_EDITOR_USERGUIDE_H
#define STOWLET_EDITOR_USERGUIDE_H

#include <wx/string.h>

class wxFrame;
class wxWindow;

// The guide's page: found in the demo resources' folder at start-up, empty when missing.
wxString UserGuidePage();
// Shows the guide (raising the window that shows it already); null, with a message to the user
// from the caller, when the page is missing.
wxFrame* ShowUserGuide(wxWindow* parent);

#endif

// Where the text of a one-line text control starts inside it: the toolkit's theme gives the
// entry a border and padding of its own. The caption editor is placed by it, so that its text
// lies over the caption's. Internal to the library.
#ifndef STOWLET_TEXTINSET_H
#define STOWLET_TEXTINSET_H

#include <wx/gdicmn.h>

class wxTextCtrl;

namespace wxStowletInternal {

// The offset from the control's top-left corner to where its first character is drawn
// horizontally (x) and its frame's inner top (y); (0, 0) where the toolkit does not say.
wxSize StowletTextInset(const wxTextCtrl& text);
// Makes the text start left pixels in where the toolkit allows (never less than the frame's own
// width); false where it does not, and nothing changes.
bool StowletSetTextInset(wxTextCtrl& text, int left);

} // namespace wxStowletInternal

#endif

// The in-place caption editor: a small text control, a hidden child of the palette control,
// shown over a tab caption or an item while its caption is edited.
#ifndef WXSTOWLET_CAPTIONEDITOR_H
#define WXSTOWLET_CAPTIONEDITOR_H

#include <wx/event.h>
#include <wx/textctrl.h>

#include "wxstowlet/export.h"

class wxStowletItem;

// The caption editor the control shows over the caption being edited (see wxStowlet::EditCaption).
class WXSTOWLET_EXPORT wxToolItemEditorTextCtrl : public wxTextCtrl
{
public:
    // Created hidden, with Enter reported to OnEnter; object is the one edited, usually null.
    wxToolItemEditorTextCtrl(wxWindow* parent, wxStowletItem* object, const wxPoint& pos,
        const wxSize& size, long style);

    // Enter writes the text into the edited object's caption and ends the edit.
    void OnEnter(wxCommandEvent& event);
    // Escape drops the edit (writing nothing) when the control has wxSTOWLET_KEYBOARD.
    void OnKeyDown(wxKeyEvent& event);

    wxStowletItem* editedObject; // the tab or item being edited; null when idle
};

#endif

// One of the open tab's two square scroll buttons: a plain record, not a window.
#ifndef WXSTOWLET_SCROLLBUTTON_H
#define WXSTOWLET_SCROLLBUTTON_H

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "wxstowlet/export.h"

class wxStowlet;

// Scroll direction codes, shared by the buttons and the scrolling operations.
enum {
    wxSTOWLET_SCROLL_UP = 5, // content moves down, earlier items come into view
    wxSTOWLET_SCROLL_DOWN = 6, // content moves up
};

// Where a scroll button is drawn and hit, its tooltip and its state.
struct WXSTOWLET_EXPORT wxStowletScrollButton
{
    // A size x size button at the origin with its tooltip "Scroll Up" or "Scroll Down".
    wxStowletScrollButton(wxStowlet* owner, int direction, int size);

    bool HitTest(int x, int y) const { return rect.Contains(x, y); } // edges inclusive

    wxRect rect; // TabHeight x TabHeight after every layout
    wxString toolTip; // "Scroll Up" or "Scroll Down"
    bool pressed = false; // the left button went down on it and is still held
    bool hover = false; // the mouse is over it
    int direction; // 5 up, 6 down
    wxStowlet* owner; // the control; not owning
};

#endif

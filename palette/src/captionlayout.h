// Where a caption's icon and text go, for a tab's caption bar and for an item in each style: the
// one answer painting, the best size, the caption editor and hit testing read. Internal to the
// library.
#ifndef STOWLET_CAPTIONLAYOUT_H
#define STOWLET_CAPTIONLAYOUT_H

#include <wx/gdicmn.h>

class wxStowlet;
class wxStowletItem;
class wxStowletTab;

namespace wxStowletInternal {

struct StowletCaptionLayout
{
    // Where the icon is drawn: the icon strip's size at its place. Empty (width 0) when the
    // object keeps no room for an icon; the room is kept for an index past the strip's end.
    wxRect icon;
    // Where the text is drawn: its top-left corner and the measured size. An icon grid draws
    // no text: its width and height are 0.
    wxRect text;
};

// From a caption bar's left edge to where its text starts, with or without an icon's room (the
// best size keeps as much room after the text as before it without one).
int StowletTabTextIndent(const wxStowlet& c, bool withIcon);
// A tab's caption bar drawn in r (its rect, one pixel lower and to the right while pressed), with
// a text of size text.
StowletCaptionLayout StowletTabCaptionLayout(
    const wxStowlet& c, const wxStowletTab& tab, const wxRect& r, const wxSize& text);
// An item drawn in r (its cell in control coordinates, moved as for a tab) in style (a
// wxSTOWLET_STYLE_ value; another one is a list), with a text of size text.
StowletCaptionLayout StowletItemCaptionLayout(
    const wxStowlet& c, const wxStowletItem& item, int style, const wxRect& r, const wxSize& text);

} // namespace wxStowletInternal

#endif

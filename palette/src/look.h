// The look an object is drawn in. Captions, items and scroll buttons each have a normal, a hover
// and a selected look; which one shows follows the object's flags, and what a look draws with is
// one row of a table that reads the control's settings. Internal to the library.
#ifndef STOWLET_LOOK_H
#define STOWLET_LOOK_H

#include "wxstowlet/control.h"

namespace wxStowletInternal {

enum StowletLookGroup { kStowletTabLooks, kStowletItemLooks, kStowletButtonLooks };
enum StowletLookState { kStowletNormalLook, kStowletHoverLook, kStowletSelectedLook };

// The frame around an object drawn with its fill colour (not from its bitmaps).
enum class StowletFrame { None, Raised, Sunken };

// What one object is drawn with now. The references are the control's own settings.
struct StowletLook
{
    StowletLookState state;
    const wxFont* font; // null for scroll buttons, which draw no text
    const wxColour* text; // the text colour; null for scroll buttons
    const wxColour* fill; // the fill drawn without a bitmap background
    const wxStowletBitmapSet* background;
    bool useBackground; // drawn from the bitmap set (or its pre-drawn cache), not filled
    bool transparent; // the fill is left out, so the control's background shows
    StowletFrame frame;
    int cache; // the pre-drawn background, full width; -1 for none
    int shortCache; // the caption's pre-drawn background beside a scroll button; -1 for none
};

// The look of a group in a state: the one table every painter reads.
StowletLook StowletLookOf(const wxStowlet& c, StowletLookGroup group, StowletLookState state);

// The look an object has now. A caption's follows the mouse only (the open tab has none of its
// own); an item's shows selected while selected or pressed; a button's, pressed.
StowletLook StowletLookOf(const wxStowlet& c, const wxStowletTab& tab);
StowletLook StowletLookOf(const wxStowlet& c, const wxStowletItem& item);
StowletLook StowletLookOf(const wxStowlet& c, const wxStowletScrollButton& button);

} // namespace wxStowletInternal

#endif

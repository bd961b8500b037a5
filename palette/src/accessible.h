// What the control tells assistive technologies: its tabs as a page-tab list, the open tab's
// items as a list, and the events when the open tab, the selection or the keyboard focus move.
// Only GTK has an implementation (accessible.cpp, through ATK); elsewhere Attach gives null and
// every call below is a pointer check. Internal to the library.
#ifndef STOWLET_ACCESSIBLE_H
#define STOWLET_ACCESSIBLE_H

#include <wx/event.h>

class wxStowlet;
class wxStowletItem;
class wxStowletTab;

namespace wxStowletInternal {

// The control's link to the platform's accessibility. The objects an assistive technology
// reads are made only when one first asks for the control's (inUse then turns true); until
// then no notification does more than read that flag.
struct StowletAccessible
{
    bool inUse = false;
};

// The link of a control whose window exists, or null where there is no implementation.
StowletAccessible* StowletAccessibleAttach(wxStowlet* control);
// Ends the link (the control is being destroyed): the objects readers still hold go defunct.
void StowletAccessibleDetach(StowletAccessible* link);

// The open tab changed from previous to the control's selected tab.
void StowletAccessibleTabOpened(StowletAccessible* link, wxStowletTab* previous);
// The selected item of tab moved from the item at previous (-1: none).
void StowletAccessibleSelectionMoved(StowletAccessible* link, wxStowletTab* tab, int previous);
// The control queued a notification (wxStowlet::SendStowletEvent's arguments): tabs added or
// deleted change the tree readers hold.
void StowletAccessibleNotified(
    StowletAccessible* link, wxEventType type, wxStowletTab* tab, int index);
// The caption of object, a tab or an item of control, was edited in place.
void StowletAccessibleRenamed(wxStowlet* control, const wxStowletItem* object);
// The control gained (focused) or lost the keyboard focus.
void StowletAccessibleFocusMoved(StowletAccessible* link, bool focused);

inline bool StowletAccessibleInUse(const StowletAccessible* link) { return link && link->inUse; }

} // namespace wxStowletInternal

#endif

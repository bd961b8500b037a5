// The private state of the control and of its tabs, behind one pointer in each public class
// (wxStowlet::m_impl, wxStowletTab::m_impl): what is here can change without changing the size
// or layout of a public class. Internal to the library.
#ifndef STOWLET_CONTROLIMPL_H
#define STOWLET_CONTROLIMPL_H

#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/timer.h>

#include "accessible.h"
#include "filter.h"
#include "settingkinds.h"
#include "systemlook.h"
#include "wxstowlet/bitmapset.h"
#include "wxstowlet/control.h"
#include "wxstowlet/objectrect.h"
#include "wxstowlet/settinglist.h"
#include "wxstowlet/toolobject.h"

class wxStowletEvent;

namespace wxStowletInternal {

// What the mouse is doing: nothing, holding the button on an object, dragging an item (out or
// to move it) or a caption, editing a caption, or waiting for the slide between two tabs.
enum class InteractionState { Idle, Pressed, DraggingItem, DraggingCaption, Editing, Sliding };

// The control's state beyond the public fields; made with the control object (settings may be
// set between the default constructor and Create), deleted by its destructor.
struct ControlImpl
{
    explicit ControlImpl(wxStowlet* control)
        : m_layoutGate(control)
    {
    }
    ControlImpl(const ControlImpl&) = delete;
    ControlImpl& operator=(const ControlImpl&) = delete;

    bool m_partsBlocked = false; // no parts are made: inside Create or the destructor
    StowletAccessible* m_accessible = nullptr; // owned; null without accessibility support

    // Notifications wait here in the order they were raised, from m_queuedHead on, behind one
    // carrier event in the control's pending events (m_carrierQueued while it is there): one
    // node in the toolkit's list in place of one for every notification. Owned.
    std::vector<wxStowletEvent*> m_queued;
    size_t m_queuedHead = 0;
    bool m_carrierQueued = false;

    // While frozen, AddItem into the open tab leaves its scroll-into-view to Thaw (or to the
    // next read of geometry): only the last one decides the result.
    wxStowletTab* m_pendingTab = nullptr;
    int m_animationSteps = 0; // steps of the running slide, which are bounded
    int m_pendingIndex = -1;
    // The one gate of deferred geometry, shut while m_pendingTab is set. What the deferred work
    // changes is the open tab's cells, behind the gate (every access to an item's rect passes
    // it, through its tab's cellShift), and that tab's visible range (ints: the accessors that
    // read it and layoutKey pass the gate); the rest of the layout is done when the deferral
    // starts (AddItem). What the work depends on (the tabs, the open tab, the size, a setting,
    // a hosted window) is changed only by operations that pass the gate before they change it.
    // Its address is fixed for the control's life: the tabs' shifts point at it.
    wxStowletLayoutGate m_layoutGate;

    bool m_editorHadFocus = false; // the editor had the focus when it was last hidden

    // The tooltip the host set on the control, shown off every object; the control is setting
    // one of its own (an object's) while m_settingToolTip.
    wxString m_hostToolTip;
    bool m_settingToolTip = false;

    // keyboard.cpp: type-ahead.
    wxString m_typeAhead; // the letters typed so far
    long long m_typeAheadTime = 0; // when the last one was typed (milliseconds)

    // Dragging items out: the item a press landed on and where, until the button goes up.
    wxToolObjectRef<wxStowletItem> m_dragItem;
    wxPoint m_dragOrigin;
    bool m_dragging = false;

    // reorder.cpp: moving by dragging.
    wxToolObjectRef<wxStowletItem> m_dragItemMoving; // the item whose drag runs, with the style
    wxToolObjectRef<wxStowletTab> m_pressedCaption; // a press on a caption, until released
    bool m_tabDragging = false;
    bool m_movedByDrop = false; // the running item drag was dropped inside and moved the item
    wxRect m_insertionMark;
    wxToolObjectRef<wxStowletTab> m_dropCaption;
    wxBitmap m_tabPicture; // the dragged caption as drawn, carried under the pointer
    wxPoint m_tabPictureHold; // where the press took hold of it
    wxRect m_tabPictureRect; // where it is drawn now; empty without a caption drag
    wxTimer* m_dragTimer = nullptr; // made by the first drag that needs it; owned by the control
    wxPoint m_dragPointer; // where the drag's pointer is, client coordinates
    wxToolObjectRef<wxStowletTab> m_hoverOpen; // the closed tab under the pointer
    long long m_hoverOpenSince = 0; // since when (milliseconds)

    // One member m_<member> for each entry of WXSTOWLET_SETTINGS (wxstowlet/settinglist.h).
    WXSTOWLET_SETTINGS(STOWLET_SETTING_MEMBER)
    // What the list's settings do not hold: the background picture, the bitmap sets and the
    // icon strips.
    wxBitmap m_backgroundBitmap;
    // Where the background and the icon strips were found, when their setters were called.
    wxStowletPictureOrigin m_backgroundOrigin, m_tabIconsOrigin, m_itemIconsOrigin;
    wxStowletBitmapSet m_tabNormalBackground, m_tabHoverBackground, m_tabSelectedBackground;
    wxString m_tabIconsPath;
    int m_tabIconWidth = 16;
    int m_tabIconHeight = 16;
    std::vector<wxBitmap> m_tabIcons;
    wxStowletBitmapSet m_itemNormalBackground, m_itemHoverBackground, m_itemSelectedBackground;
    wxString m_itemIconsPath;
    int m_itemIconWidth = 16;
    int m_itemIconHeight = 16;
    std::vector<wxBitmap> m_itemIcons;
    wxStowletBitmapSet m_buttonNormalBackground, m_buttonHoverBackground,
        m_buttonSelectedBackground;

    wxBitmap m_caches[wxStowlet::CacheCount];

    // systemlook.cpp: which colours follow the system, and the text colours derived from them.
    StowletSystemLook m_systemLook;

    // filter.cpp: the filter set (SetFilter), null for none.
    std::unique_ptr<StowletFilterState> m_filter;
    // searchfield.cpp: the field of wxSTOWLET_SEARCH; tracked, as a host may destroy children.
    // A host may destroy the control's children: it counts only while it is one of them (see
    // GetSearchField). Kept as a window, so the search control's header stays out of every file
    // that includes this one.
    wxWindow* m_searchField = nullptr;
};

// A tab's state beyond its public fields; made and deleted with the tab.
struct TabImpl
{
    TabImpl() = default;
    TabImpl(const TabImpl&) = delete;
    TabImpl& operator=(const TabImpl&) = delete;

    // What the items' rectangles are known to hold, so that layout can skip work already done:
    // items [0, count) sit at the closed-form cell of their index moved down by dy, all of the
    // given size. count 0 means nothing is known.
    struct LayoutKey
    {
        int count = 0;
        int style = 0;
        int itemHeight = 0;
        int perRow = 0;
        int dy = 0;
        wxSize size;
    };
    LayoutKey layoutKey;
    // filter.cpp: what the control's filter leaves of the tab, null while nothing is filtered.
    std::unique_ptr<StowletTabFilter> filter;
    // What every item's rect follows: scrolling and uniform resizes change it, not the items.
    // Whatever puts an item into items makes its rect follow it (AddItem does: Follow). Its
    // address is fixed for the tab's life.
    wxToolObjectShift cellShift;

    // What CaptionExtent measured last.
    wxString m_extentCaption;
    wxFont m_extentFont;
    double m_extentScale = 0;
    wxSize m_extent;
};

} // namespace wxStowletInternal

#endif

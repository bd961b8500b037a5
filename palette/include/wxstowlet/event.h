// The control's notifications: one command event class, sixteen event types. Queued on the
// control's event handler and delivered from the event loop after the operation that raised
// them; only BEGIN_DRAG is sent at once, so that its handler can veto the drag.
#ifndef WXSTOWLET_EVENT_H
#define WXSTOWLET_EVENT_H

#include <memory>

#include <wx/dnd.h>
#include <wx/event.h>

#include "wxstowlet/export.h"
#include "wxstowlet/toolobject.h"

// A notification of the palette control: a command event carrying the control's id and the
// control as its event object, so it travels up to the host's frame.
class WXSTOWLET_EXPORT wxStowletEvent : public wxCommandEvent
{
public:
    wxStowletEvent(wxEventType type = 0, int id = 0); // by name: type 0, id 0
    wxStowletEvent(const wxStowletEvent& other) = default; // all four fields

    wxEvent* Clone() const override { return new wxStowletEvent(*this); } // all four fields

    // Queued clones come from blocks of their own that go back to the system once the queue
    // has drained, instead of leaving holes between long-lived objects on the general heap.
    //@{
    static void* operator new(size_t size);
    static void operator delete(void* pointer, size_t size);
    static void* operator new(size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept { }
    //@}

    // The tab and item as they were when the event was queued. An object destroyed before
    // delivery reads as null, never as a dangling pointer.
    //@{
    wxStowletTab* GetTab() const { return tab.get(); }
    wxStowletItem* GetItem() const { return item.get(); }
    //@}
    int GetIndex() const { return index; } // -1 when the type carries no index
    int GetSecondIndex() const { return secondIndex; } // -1 when the type carries none

    // Used by the control when it queues the event.
    //@{
    void SetTab(wxStowletTab* value) { tab = value; }
    void SetItem(wxStowletItem* value) { item = value; }
    void SetIndex(int value) { index = value; }
    void SetSecondIndex(int value) { secondIndex = value; }
    //@}

    // BEGIN_DRAG is sent while the drag starts, like wxEVT_LIST_BEGIN_DRAG: a handler may veto
    // it (nothing is dragged) or hand over a data object of its own to drag instead of the
    // control's wxStowletItemDataObject. Other types ignore both.
    //@{
    void Veto() { allowed = false; }
    void Allow() { allowed = true; }
    bool IsAllowed() const { return allowed; }
    void SetDragData(wxDataObject* data) { dragData.reset(data); } // takes ownership
    wxDataObject* GetDragData() const { return dragData.get(); }
    //@}
    // ITEM_MOVED: the index of the tab the item came from (GetTab is the tab it went to).
    //@{
    int GetFromTabIndex() const { return int(GetExtraLong()); }
    void SetFromTabIndex(int value) { SetExtraLong(value); }
    //@}
    // END_DRAG: what the drop target did with the data (wxDragNone when it refused it);
    // wxDragMove when the item was dropped inside the control and moved there.
    //@{
    wxDragResult GetDragResult() const { return dragResult; }
    void SetDragResult(wxDragResult value) { dragResult = value; }
    //@}

    wxToolObjectRef<wxStowletTab> tab; // read through GetTab
    wxToolObjectRef<wxStowletItem> item; // read through GetItem
    int index = -1; // read through GetIndex
    int secondIndex = -1; // read through GetSecondIndex
    bool allowed = true; // read through IsAllowed
    std::shared_ptr<wxDataObject> dragData; // read through GetDragData; shared by clones
    wxDragResult dragResult = wxDragNone; // read through GetDragResult

private:
    wxDECLARE_DYNAMIC_CLASS(wxStowletEvent);
};

// A handler method of an event table entry or of Connect.
typedef void (wxEvtHandler::*wxStowletEventFunction)(wxStowletEvent&);
// Casts a handler method for Connect and the event table macros.
#define wxStowletEventHandler(func) wxEVENT_HANDLER_CAST(wxStowletEventFunction, func)

// What each type carries (fields not named stay null or -1):
//   TAB_SELECTED   tab: the tab that opened          ITEM_SELECTED  tab, item
//   TABS_SWAPPED   index, secondIndex as passed      ITEMS_SWAPPED  tab, index, secondIndex
//   TAB_ADDED      tab: the new tab                  ITEM_ADDED     tab, item: the stored copy
//   TAB_DELETED    index: the former index, no tab   ITEM_DELETED   tab, index: the former index
//   SKIN_LOADED, SKIN_SAVED: nothing
//   BEGIN_DRAG     tab, item, index: the item's, secondIndex: the tab's; sent, not queued
//   END_DRAG       the same, and the drag result
//   ITEM_ACTIVATED tab, item, index: Enter, Space or a double click on the item
//   ITEM_MOVED     tab: the item's tab now, item, index: its index now, secondIndex: its former
//                  index, GetFromTabIndex: the index of its former tab
//   TAB_MOVED      tab, index: its index now, secondIndex: its former index
//   FILTER_CHANGED index: the number of matching items, secondIndex: of tabs with a match
//                  (every item and every tab with items when the filter was cleared)
//@{
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_TAB_SELECTED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEM_SELECTED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_TABS_SWAPPED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEMS_SWAPPED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_TAB_ADDED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEM_ADDED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_TAB_DELETED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEM_DELETED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_SKIN_LOADED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_SKIN_SAVED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_BEGIN_DRAG, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_END_DRAG, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEM_ACTIVATED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_ITEM_MOVED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_TAB_MOVED, wxStowletEvent);
wxDECLARE_EXPORTED_EVENT(WXSTOWLET_EXPORT, wxEVT_STOWLET_FILTER_CHANGED, wxStowletEvent);
//@}

// Static event table entries, bound by window id: EVT_STOWLET(type, id, fn) for any type, and
// one macro per type.
//@{
#define EVT_STOWLET(type, id, fn) wx__DECLARE_EVT1(type, id, wxStowletEventHandler(fn))
#define EVT_STOWLET_TAB_SELECTED(id, fn) EVT_STOWLET(wxEVT_STOWLET_TAB_SELECTED, id, fn)
#define EVT_STOWLET_ITEM_SELECTED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEM_SELECTED, id, fn)
#define EVT_STOWLET_TABS_SWAPPED(id, fn) EVT_STOWLET(wxEVT_STOWLET_TABS_SWAPPED, id, fn)
#define EVT_STOWLET_ITEMS_SWAPPED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEMS_SWAPPED, id, fn)
#define EVT_STOWLET_TAB_ADDED(id, fn) EVT_STOWLET(wxEVT_STOWLET_TAB_ADDED, id, fn)
#define EVT_STOWLET_ITEM_ADDED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEM_ADDED, id, fn)
#define EVT_STOWLET_TAB_DELETED(id, fn) EVT_STOWLET(wxEVT_STOWLET_TAB_DELETED, id, fn)
#define EVT_STOWLET_ITEM_DELETED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEM_DELETED, id, fn)
#define EVT_STOWLET_SKIN_LOADED(id, fn) EVT_STOWLET(wxEVT_STOWLET_SKIN_LOADED, id, fn)
#define EVT_STOWLET_SKIN_SAVED(id, fn) EVT_STOWLET(wxEVT_STOWLET_SKIN_SAVED, id, fn)
#define EVT_STOWLET_BEGIN_DRAG(id, fn) EVT_STOWLET(wxEVT_STOWLET_BEGIN_DRAG, id, fn)
#define EVT_STOWLET_END_DRAG(id, fn) EVT_STOWLET(wxEVT_STOWLET_END_DRAG, id, fn)
#define EVT_STOWLET_ITEM_ACTIVATED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEM_ACTIVATED, id, fn)
#define EVT_STOWLET_ITEM_MOVED(id, fn) EVT_STOWLET(wxEVT_STOWLET_ITEM_MOVED, id, fn)
#define EVT_STOWLET_TAB_MOVED(id, fn) EVT_STOWLET(wxEVT_STOWLET_TAB_MOVED, id, fn)
#define EVT_STOWLET_FILTER_CHANGED(id, fn) EVT_STOWLET(wxEVT_STOWLET_FILTER_CHANGED, id, fn)
//@}

#endif

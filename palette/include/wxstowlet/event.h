// The control's notifications: one command event class, ten event types. Queued on the control's
// event handler and delivered from the event loop after the operation that raised them.
#ifndef WXSTOWLET_EVENT_H
#define WXSTOWLET_EVENT_H

#include <wx/event.h>

#include "wxstowlet/toolobject.h"

// A notification of the palette control: a command event carrying the control's id and the
// control as its event object, so it travels up to the host's frame.
class wxStowletEvent : public wxCommandEvent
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

    wxToolObjectRef<wxStowletTab> tab; // read through GetTab
    wxToolObjectRef<wxStowletItem> item; // read through GetItem
    int index = -1; // read through GetIndex
    int secondIndex = -1; // read through GetSecondIndex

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
//@{
wxDECLARE_EVENT(wxEVT_STOWLET_TAB_SELECTED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_ITEM_SELECTED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_TABS_SWAPPED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_ITEMS_SWAPPED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_TAB_ADDED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_ITEM_ADDED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_TAB_DELETED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_ITEM_DELETED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_SKIN_LOADED, wxStowletEvent);
wxDECLARE_EVENT(wxEVT_STOWLET_SKIN_SAVED, wxStowletEvent);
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
//@}

#endif

// The notification event class and its types.
#include "wxstowlet/event.h"

#include "eventpool.h"

// The class information registered here lets wxWidgets create the event by its class name, which
// requires a default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(wxStowletEvent, wxCommandEvent);

wxDEFINE_EVENT(wxEVT_STOWLET_TAB_SELECTED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEM_SELECTED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_TABS_SWAPPED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEMS_SWAPPED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_TAB_ADDED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEM_ADDED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_TAB_DELETED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEM_DELETED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_SKIN_LOADED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_SKIN_SAVED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_BEGIN_DRAG, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_END_DRAG, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEM_ACTIVATED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_ITEM_MOVED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_TAB_MOVED, wxStowletEvent);
wxDEFINE_EVENT(wxEVT_STOWLET_FILTER_CHANGED, wxStowletEvent);

wxStowletEvent::wxStowletEvent(wxEventType type, int id)
    : wxCommandEvent(type, id)
{
}

// A derived class that inherits this operator passes its own, possibly larger, size, and Allocate
// chooses between pool and ordinary heap by that size.
void* wxStowletEvent::operator new(size_t size) { return wxStowletEventPool::Allocate(size); }

// The size must equal the one given to operator new, because Free tells pool memory from heap
// memory by size alone. A wrong size could make it mask a heap address into a block that does not
// exist.
void wxStowletEvent::operator delete(void* pointer, size_t size)
{
    wxStowletEventPool::Free(pointer, size);
}

/*
 * Subscribes one handler to a fixed table of notification types and turns each delivery into a
 * snapshot appended to a list. Attach and Detach walk the same table, so what is bound is exactly
 * what gets unbound. The handler reads captions, indices and the selection at once, because later
 * steps may change or destroy those objects. Names and Count then work from the stored list alone.
 */
#include "eventrecorder.h"

namespace {

// Holds addresses, so the type values are read at use, not while statics are initialised.
const wxEventTypeTag<wxStowletEvent>* const kTypes[] = {
    &wxEVT_STOWLET_TAB_SELECTED,
    &wxEVT_STOWLET_ITEM_SELECTED,
    &wxEVT_STOWLET_TABS_SWAPPED,
    &wxEVT_STOWLET_ITEMS_SWAPPED,
    &wxEVT_STOWLET_TAB_ADDED,
    &wxEVT_STOWLET_ITEM_ADDED,
    &wxEVT_STOWLET_TAB_DELETED,
    &wxEVT_STOWLET_ITEM_DELETED,
    &wxEVT_STOWLET_SKIN_LOADED,
    &wxEVT_STOWLET_SKIN_SAVED,
    &wxEVT_STOWLET_END_DRAG,
    &wxEVT_STOWLET_ITEM_ACTIVATED,
    &wxEVT_STOWLET_ITEM_MOVED,
    &wxEVT_STOWLET_TAB_MOVED,
    &wxEVT_STOWLET_FILTER_CHANGED,
};

// Parallel to kTypes: entry i names type i, so both must grow together and in the same order.
const char* const kNames[] = { "TAB_SELECTED", "ITEM_SELECTED", "TABS_SWAPPED", "ITEMS_SWAPPED",
    "TAB_ADDED", "ITEM_ADDED", "TAB_DELETED", "ITEM_DELETED", "SKIN_LOADED", "SKIN_SAVED",
    "END_DRAG", "ITEM_ACTIVATED", "ITEM_MOVED", "TAB_MOVED", "FILTER_CHANGED" };

} // namespace

std::string EventName(wxEventType type)
{
    for (size_t i = 0; i < WXSIZEOF(kTypes); ++i)
        if (wxEventType(*kTypes[i]) == type)
            return kNames[i];
    return "?";
}

void EventRecorder::Attach(wxWindow* window, wxStowlet* control)
{
    // Without this, attaching twice to one window would record each event twice. Recorded events
    // stay.
    Detach();
    m_window = window;
    m_control = control;
    for (const auto* type : kTypes)
        m_window->Bind(*type, &EventRecorder::OnEvent, this);
}

void EventRecorder::Detach()
{
    // Makes a repeated call harmless, such as the destructor's after a test's tear-down. The
    // window must still exist here otherwise.
    if (!m_window)
        return;
    for (const auto* type : kTypes)
        m_window->Unbind(*type, &EventRecorder::OnEvent, this);
    m_window = nullptr;
    m_control = nullptr;
}

std::vector<std::string> EventRecorder::Names() const
{
    std::vector<std::string> names;
    for (const RecordedEvent& e : events)
        names.push_back(EventName(e.type));
    return names;
}

int EventRecorder::Count(wxEventType type) const
{
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const RecordedEvent& e : events)
        n += e.type == type;
    return n;
}

void EventRecorder::OnEvent(wxStowletEvent& event)
{
    RecordedEvent r;
    r.type = event.GetEventType();
    r.tab = event.GetTab();
    r.item = event.GetItem();
    r.index = event.GetIndex();
    r.secondIndex = event.GetSecondIndex();
    r.fromTabIndex = event.GetFromTabIndex();
    r.id = event.GetId();
    r.tabCaption = r.tab ? r.tab->GetCaption() : wxString();
    r.itemCaption = r.item ? r.item->GetCaption() : wxString();
    r.tabIndex = (r.tab && m_control) ? m_control->GetTabIndex(r.tab) : -1;
    // Found through the item's own parent tab, so it needs no control, unlike tabIndex.
    r.itemIndex = (r.item && r.item->parentTab) ? r.item->parentTab->GetItemIndex(r.item) : -1;
    r.tabCount = m_control ? m_control->GetTabCount() : -1;
    r.selectedTab = m_control ? m_control->GetSelectedTab() : nullptr;
    events.push_back(r);
    // Gets the local copy, so a callback that clears events leaves its argument valid.
    if (onEvent)
        onEvent(r);
}

// Records every notification the control sends, with what a handler could read at delivery.
#ifndef STOWLET_TEST_EVENTRECORDER_H
#define STOWLET_TEST_EVENTRECORDER_H

#include <functional>
#include <string>
#include <vector>

#include <wxstowlet/stowlet.h>

struct RecordedEvent
{
    wxEventType type;
    wxStowletTab* tab; // as delivered (null when the event carried none or it was destroyed)
    wxStowletItem* item;
    int index;
    int secondIndex;
    int fromTabIndex; // ITEM_MOVED: the tab the item came from
    int id;
    // What the handler could read at delivery.
    wxString tabCaption; // tab's caption, empty without a tab
    wxString itemCaption; // item's caption, empty without an item
    int tabIndex; // GetTabIndex(tab) on the control, -1 without a tab
    int itemIndex; // the item's index in its tab, -1 without an item
    int tabCount;
    wxStowletTab* selectedTab;
};

// Short name of a notification type ("TAB_SELECTED", ...), "?" for others.
std::string EventName(wxEventType type);

class EventRecorder
{
public:
    // Binds the queued notification types on window (usually the control's parent).
    void Attach(wxWindow* window, wxStowlet* control);
    void Detach();
    ~EventRecorder() { Detach(); }

    void Clear() { events.clear(); }
    // Names of the recorded events in delivery order, e.g. {"TAB_SELECTED", "TAB_ADDED"}.
    std::vector<std::string> Names() const;
    int Count(wxEventType type) const;

    std::vector<RecordedEvent> events;
    // Called with each event as it is recorded, while the handler still runs: a check that must
    // see the control's state at delivery, not after later steps, goes here.
    std::function<void(const RecordedEvent&)> onEvent;

private:
    void OnEvent(wxStowletEvent& event);
    wxWindow* m_window = nullptr;
    wxStowlet* m_control = nullptr;
};

#endif

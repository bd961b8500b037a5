// Notifications in bulk: thousands of queued events fill many of the memory blocks they are cut
// from, and still arrive in order with their fields; events that outlive their neighbours keep
// their block alive; destroyed tabs and items still read null at delivery.
#include <memory>
#include <thread>
#include <vector>

#include <wx/app.h>

#include "fixture.h"

namespace {

class EventPoolTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        AddTabs(2);
        ctrl->GetTab(0)->Select(true); // tab 0 open, tab 1 closed
        ASSERT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(0));
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Deliver();
        recorder.Clear();
    }

    static wxString Caption(int i) { return wxString::Format("Item %d", i); }
};

// A derived event, larger than the base, as a host might queue through the control.
struct TaggedEvent : wxStowletEvent
{
    TaggedEvent(int value)
        : wxStowletEvent(wxEVT_STOWLET_SKIN_SAVED, 10001)
        , tag(value)
    {
    }
    wxEvent* Clone() const override { return new TaggedEvent(*this); }
    int tag;
    char payload[200] = {};
};

TEST_F(EventPoolTest, ThousandsArriveInOrderAndKeptEventsSurviveTheirBlocks)
{
    const int n = 3000;
    wxStowletTab* open = ctrl->GetTab(0);
    wxStowletTab* closed = ctrl->GetTab(1);
    // Events held by the host across the whole run, made among the queued ones so that they
    // share blocks with events that go away long before them.
    std::vector<std::unique_ptr<wxStowletEvent>> kept;
    std::vector<wxStowletItem*> keptItems;
    ctrl->Freeze();
    for (int i = 0; i < n; ++i) {
        open->AddItem(wxStowletItem(Caption(i), i));
        closed->AddItem(wxStowletItem(Caption(i), i));
        if (i % 2 == 1)
            open->SwapItems(i, i - 1);
        if (i % 400 == 0) {
            kept.emplace_back(new wxStowletEvent(wxEVT_STOWLET_ITEMS_SWAPPED, i));
            kept.back()->SetIndex(i);
            keptItems.push_back(open->GetItem(i));
            kept.back()->SetItem(keptItems.back());
        }
    }
    ctrl->Thaw();
    Deliver();

    int added = 0, swapped = 0, selected = 0;
    for (const RecordedEvent& e : recorder.events) {
        if (e.type == wxEVT_STOWLET_ITEM_ADDED) {
            // One add into the open tab, then one into the closed tab, for every i.
            const int i = added / 2;
            // Swaps trade contents between cells, so the open tab's item is known by its place.
            if (added % 2 == 0) {
                ASSERT_EQ(e.tab, open) << "add " << added;
                ASSERT_EQ(e.itemIndex, i);
            } else {
                ASSERT_EQ(e.tab, closed) << "add " << added;
                ASSERT_EQ(e.itemCaption, Caption(i));
                ASSERT_EQ(e.item->GetId(), i);
            }
            ++added;
        } else if (e.type == wxEVT_STOWLET_ITEMS_SWAPPED) {
            const int i = 2 * swapped + 1;
            ASSERT_EQ(added, 2 * (i + 1)) << "swap " << i << " out of order";
            ASSERT_EQ(e.index, i);
            ASSERT_EQ(e.secondIndex, i - 1);
            ASSERT_EQ(e.tab, open);
            ++swapped;
        } else {
            ASSERT_EQ(e.type, wxEVT_STOWLET_ITEM_SELECTED);
            ASSERT_TRUE(e.tab == open || e.tab == closed);
            ++selected;
        }
    }
    EXPECT_EQ(added, 2 * n);
    EXPECT_EQ(swapped, n / 2);
    EXPECT_GE(selected, n);

    ASSERT_EQ(kept.size(), size_t((n + 399) / 400));
    for (size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k]->GetIndex(), int(k) * 400);
        EXPECT_EQ(kept[k]->GetId(), int(k) * 400);
        EXPECT_EQ(kept[k]->GetItem(), keptItems[k]);
    }
    kept.clear();

    // The memory freed by the drained queue is used again, one event at a time.
    recorder.Clear();
    for (int i = 0; i < 300; ++i) {
        closed->AddItem(wxStowletItem(Caption(n + i), n + i));
        Deliver();
        ASSERT_EQ(recorder.events.size(), size_t(i + 1));
        ASSERT_EQ(recorder.events.back().itemCaption, Caption(n + i));
    }
}

TEST_F(EventPoolTest, DestroyedTabsAndItemsReadNullAfterThousandsOfAdds)
{
    const int n = 2000;
    wxStowletTab* open = ctrl->GetTab(0);
    ctrl->Freeze();
    for (int i = 0; i < n; ++i) {
        open->AddItem(wxStowletItem(Caption(i), i));
        ctrl->GetTab(1)->AddItem(wxStowletItem(Caption(i), i));
    }
    // Every other item of the open tab, then the whole closed tab, before delivery.
    for (int i = n - 1; i >= 0; i -= 2)
        ASSERT_TRUE(open->DeleteItem(i));
    ASSERT_TRUE(ctrl->DeleteTab(1));
    ctrl->Thaw();
    Deliver();

    int openAdds = 0, closedAdds = 0;
    for (const RecordedEvent& e : recorder.events) {
        if (e.type != wxEVT_STOWLET_ITEM_ADDED)
            continue;
        if (e.tab == open) {
            const bool survives = openAdds % 2 == 0;
            ASSERT_EQ(e.item != nullptr, survives) << "item " << openAdds;
            if (survives) {
                ASSERT_EQ(e.itemCaption, Caption(openAdds));
            }
            ++openAdds;
        } else {
            ASSERT_EQ(e.tab, nullptr);
            ASSERT_EQ(e.item, nullptr);
            ++closedAdds;
        }
    }
    EXPECT_EQ(openAdds, n);
    EXPECT_EQ(closedAdds, n);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_DELETED), n / 2);
    ASSERT_EQ(recorder.events.back().type, wxEVT_STOWLET_TAB_DELETED);
    EXPECT_EQ(recorder.events.back().index, 1);
}

// What handlers may do while the queued notifications are delivered: raise more (they come after
// the waiting ones), run a nested event loop (it delivers the rest, as the toolkit's own queue
// would), or destroy the control (nothing more arrives, nothing is touched).
TEST_F(EventPoolTest, HandlersRaiseMoreNestLoopsOrDestroyTheControl)
{
    std::vector<int> seen;
    std::vector<int> seenByNestedLoop;
    wxStowlet* own = nullptr;
    ctrl->Bind(wxEVT_STOWLET_SKIN_SAVED, [&](wxStowletEvent& event) {
        event.Skip(); // on to the frame's recorder
        seen.push_back(event.GetIndex());
        if (event.GetIndex() == 2)
            ctrl->SendStowletEvent(wxEVT_STOWLET_SKIN_SAVED, nullptr, nullptr, 10);
        if (event.GetIndex() == 1) {
            for (int guard = 0; guard < 100 && wxTheApp->HasPendingEvents(); ++guard)
                wxTheApp->ProcessPendingEvents();
            seenByNestedLoop = seen;
        }
    });
    for (int i = 0; i < 4; ++i)
        ctrl->SendStowletEvent(wxEVT_STOWLET_SKIN_SAVED, nullptr, nullptr, i);
    ASSERT_TRUE(wxTheApp->HasPendingEvents());
    Deliver();
    EXPECT_EQ(seen, (std::vector<int> { 0, 1, 2, 3, 10 }));
    EXPECT_EQ(seenByNestedLoop, seen);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 5);

    seen.clear();
    for (int end = 0; end < 2; ++end) {
        own = new wxStowlet(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
        own->Bind(wxEVT_STOWLET_SKIN_SAVED, [&, end](wxStowletEvent& event) {
            seen.push_back(100 * (end + 1) + event.GetIndex());
            if (event.GetIndex() == 1) {
                if (end == 0)
                    own->Destroy();
                else
                    delete own;
            }
        });
        for (int i = 0; i < 4; ++i)
            own->SendStowletEvent(wxEVT_STOWLET_SKIN_SAVED, nullptr, nullptr, i);
        Deliver();
    }
    EXPECT_EQ(seen, (std::vector<int> { 100, 101, 200, 201 }));
}

// Derived events of another size, queued by the host on the control and freed through the
// base class; and events made and freed on two threads at once.
TEST_F(EventPoolTest, DerivedEventsAndOtherThreads)
{
    std::vector<int> tags;
    ctrl->Bind(wxEVT_STOWLET_SKIN_SAVED, [&](wxStowletEvent& event) {
        if (auto* tagged = dynamic_cast<TaggedEvent*>(&event))
            tags.push_back(tagged->tag);
    });
    for (int i = 0; i < 1000; ++i) {
        ctrl->GetEventHandler()->AddPendingEvent(TaggedEvent(i));
        ctrl->GetTab(1)->AddItem(wxStowletItem(Caption(i), i));
    }
    Deliver();
    ASSERT_EQ(tags.size(), 1000u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(tags[i], i);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_ADDED), 1000);

    const wxStowletEvent model(wxEVT_STOWLET_ITEM_ADDED, 10001);
    auto churn = [&model](int mark, bool& ok) {
        for (int round = 0; round < 20; ++round) {
            std::vector<std::unique_ptr<wxEvent>> batch;
            for (int i = 0; i < 500; ++i) {
                batch.emplace_back(model.Clone());
                static_cast<wxStowletEvent*>(batch.back().get())->SetIndex(mark + i);
            }
            for (int i = 0; i < 500; ++i)
                ok = ok && static_cast<wxStowletEvent*>(batch[i].get())->GetIndex() == mark + i;
        }
    };
    bool workerOk = true, mainOk = true;
    std::thread worker(churn, 1000000, std::ref(workerOk));
    churn(0, mainOk);
    worker.join();
    EXPECT_TRUE(workerOk);
    EXPECT_TRUE(mainOk);
}

} // namespace

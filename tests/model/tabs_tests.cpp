// Tab and item management through the real control: selection rules, the order of the queued
// notifications, refusals, and what a handler finds at delivery.
#include <wx/log.h>

#include "fixture.h"

namespace {

using Names = std::vector<std::string>;

class TabsTest : public StowletTest
{
protected:
    // Runs the loop until the slide animation has ended, so layouts are final.
    void FinishAnimation()
    {
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    }

    int OpenCount() const
    {
        // Counts the tabs' own flags instead of asking for the selected tab, so a flag left on a
        // second tab shows up as 2.
        int open = 0;
        for (int i = 0; i < ctrl->GetTabCount(); ++i)
            open += ctrl->GetTab(i)->selected;
        return open;
    }

    // Delivers what is queued, then empties the recorder, so each call returns just the
    // notifications since the previous one. Tests that need an event's fields call Deliver() and
    // read the recorder before clearing it.
    Names Take()
    {
        Deliver();
        Names names = recorder.Names();
        recorder.Clear();
        return names;
    }
};

TEST_F(TabsTest, FirstAndLaterAddTabOrder)
{
    EXPECT_EQ(ctrl->AddTab(nullptr), -1);
    EXPECT_EQ(ctrl->AddTab(new wxStowletTab("A")), 0);
    // The first tab is selected before its addition is announced; later tabs are announced first.
    // The exact list also shows that the refused null queued nothing.
    EXPECT_EQ(Take(), Names({ "TAB_SELECTED", "TAB_ADDED" }));
    EXPECT_EQ(ctrl->AddTab(new wxStowletTab("B")), 1);
    EXPECT_EQ(Take(), Names({ "TAB_ADDED", "TAB_SELECTED" }));
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(1));
    EXPECT_EQ(ctrl->previousTab, ctrl->GetTab(0));

    // From here on new tabs are appended without opening, so B stays selected and each addition
    // sends a single event.
    ctrl->SetSelectNewTab(false);
    EXPECT_EQ(ctrl->AddTab(new wxStowletTab("C")), 2);
    EXPECT_EQ(Take(), Names({ "TAB_ADDED" }));
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(1));
    EXPECT_EQ(OpenCount(), 1);

    // Handlers see the state after the whole operation, and the control's id.
    ASSERT_TRUE(ctrl->AddTab(new wxStowletTab("D")) == 3);
    Deliver();
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].tabCaption, "D");
    EXPECT_EQ(recorder.events[0].tabIndex, 3);
    EXPECT_EQ(recorder.events[0].id, 10001);

    // A tab already owned by a control is refused instead of being owned twice.
    EXPECT_EQ(ctrl->AddTab(ctrl->GetTab(0)), -1);
    EXPECT_EQ(ctrl->GetTabCount(), 4);
}

TEST_F(TabsTest, AddTabClearsAStaleSelectedFlag)
{
    AddTabs(1);
    auto* flagged = new wxStowletTab("F");
    flagged->Select(true); // no owner yet: only the flag
    // With new tabs not being selected, nothing else would settle the flag: left set, it would
    // make two tabs look open.
    ctrl->SetSelectNewTab(false);
    ctrl->AddTab(flagged);
    EXPECT_FALSE(flagged->selected);
    EXPECT_EQ(OpenCount(), 1);
}

TEST_F(TabsTest, FirstItemIntoOpenTabSelectsTwiceLaterOnce)
{
    AddTabs(1);
    Take();
    wxStowletTab* tab = ctrl->GetTab(0);
    EXPECT_EQ(tab->AddItem(wxStowletItem("a", 1)), 0);
    // The second ITEM_SELECTED comes only with the first item of an open tab; "b" below produces
    // one.
    EXPECT_EQ(Take(), Names({ "ITEM_ADDED", "ITEM_SELECTED", "ITEM_SELECTED" }));
    EXPECT_EQ(tab->AddItem(wxStowletItem("b", 2)), 1);
    Deliver();
    EXPECT_EQ(recorder.Names(), Names({ "ITEM_ADDED", "ITEM_SELECTED" }));
    EXPECT_EQ(recorder.events[0].itemCaption, "b");
    EXPECT_EQ(recorder.events[0].tab, tab);
    EXPECT_EQ(recorder.events[1].itemIndex, 1);
    recorder.Clear();
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    EXPECT_FALSE(tab->GetItem(0)->selected);
    EXPECT_TRUE(tab->GetItem(1)->selected);
    // The stored copy belongs to the tab and points back at it.
    EXPECT_EQ(tab->GetItem(1)->parentTab, tab);
    EXPECT_EQ(tab->GetItem(1)->owner, ctrl);

    // With this setting off, the first item of an open tab sends ITEM_SELECTED once instead of
    // twice.
    ctrl->SetShowSelectionAlways(false);
    AddTabs(1);
    FinishAnimation();
    Take();
    ctrl->GetTab(1)->AddItem(wxStowletItem("c"));
    EXPECT_EQ(Take(), Names({ "ITEM_ADDED", "ITEM_SELECTED" }));
}

TEST_F(TabsTest, AddItemToClosedTabKeepsSelectionAndCellUntilLayout)
{
    AddTabs(2);
    FinishAnimation();
    Take();
    wxStowletTab* closed = ctrl->GetTab(0);
    closed->AddItem(wxStowletItem("a"));
    closed->AddItem(wxStowletItem("b"));
    // In a closed tab only the first item becomes selected. The second adds no ITEM_SELECTED, and
    // the index stays 0.
    EXPECT_EQ(Take(), Names({ "ITEM_ADDED", "ITEM_SELECTED", "ITEM_ADDED" }));
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(1));
    EXPECT_EQ(closed->GetSelectedIndex(), 0);
    // The new item still has its default empty rect; the explicit layout below assigns the cell.
    EXPECT_EQ(closed->GetItem(1)->rect, wxRect());
    ctrl->UpdateLayout();
    EXPECT_EQ(closed->GetItem(1)->rect, wxRect(0, 21, 158, 20));
}

TEST_F(TabsTest, DeleteTabReopensNeighbourWithoutSelectionEvent)
{
    // The tab before the deleted one (the new first tab for index 0) opens, whichever was open.
    const struct
    {
        // In { 2, 1 } the open tab survives, yet tab 0 takes over because it precedes the deleted
        // one. In { 2, 0 } nothing precedes it, so the former tab 1 opens.
        int open, deleted;
    } cases[] = { { 2, 0 }, { 2, 2 }, { 0, 0 }, { 1, 2 }, { 0, 1 }, { 2, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << " deleted " << c.deleted);
        CreateControl();
        AddTabs(3);
        ctrl->GetTab(c.open)->Select(true);
        FinishAnimation();
        Take();
        // Looked up before the deletion, while the old indexes still hold.
        wxStowletTab* expected = ctrl->GetTab(c.deleted > 0 ? c.deleted - 1 : 1);
        ASSERT_TRUE(ctrl->DeleteTab(c.deleted));
        EXPECT_EQ(ctrl->GetSelectedTab(), expected);
        EXPECT_TRUE(expected->selected);
        EXPECT_EQ(OpenCount(), 1);
        // Checked without running the event loop, so the reopened tab must already have its area
        // when DeleteTab returns.
        EXPECT_GT(expected->clientRect.height, 0);
        Deliver();
        ASSERT_EQ(recorder.Names(), Names({ "TAB_DELETED" }));
        // The tab is gone by delivery, so the index is what tells a handler which one it was.
        EXPECT_EQ(recorder.events[0].tab, nullptr);
        EXPECT_EQ(recorder.events[0].index, c.deleted);
    }
    // The last tab goes: no tab, no open tab; the next AddTab opens again.
    CreateControl();
    AddTabs(1);
    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_EQ(ctrl->GetSelectedTab(), nullptr);
    AddTabs(1);
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(0));
}

TEST_F(TabsTest, RefusalsChangeNothingAndSendNothing)
{
    AddTabs(2);
    AddItems(1, 2);
    FinishAnimation();
    Take();
    wxStowletTab* tab = ctrl->GetTab(1);
    // These flags are behind three of the refusals below: DeleteTab(0), SwapItems(0, 1) and
    // DeleteItem(1). The other refused deletions and swaps use an index out of range.
    ctrl->GetTab(0)->deletable = false;
    tab->GetItem(0)->movable = false;
    tab->GetItem(1)->deletable = false;
    EXPECT_FALSE(ctrl->DeleteTab(-1));
    EXPECT_FALSE(ctrl->DeleteTab(2));
    EXPECT_FALSE(ctrl->DeleteTab(0));
    EXPECT_FALSE(ctrl->SwapTabs(0, 2));
    EXPECT_FALSE(ctrl->SwapTabs(-1, 0));
    // Item 1 is still movable; one immovable item is enough to refuse the swap.
    EXPECT_FALSE(tab->SwapItems(0, 1));
    EXPECT_FALSE(tab->SwapItems(1, 2));
    EXPECT_FALSE(tab->DeleteItem(1));
    EXPECT_FALSE(tab->DeleteItem(2));
    EXPECT_FALSE(tab->DeleteItem(-1));
    EXPECT_EQ(ctrl->GetTab(2), nullptr);
    EXPECT_EQ(ctrl->GetTab(-1), nullptr);
    EXPECT_EQ(ctrl->GetTabIndex(nullptr), -1);
    EXPECT_EQ(ctrl->GetTabCount(), 2);
    EXPECT_EQ(tab->GetItemCount(), 2);
    EXPECT_EQ(Take(), Names());
}

TEST_F(TabsTest, SwapTabsKeepsTheOpenTabObject)
{
    AddTabs(3);
    FinishAnimation();
    Take();
    wxStowletTab* open = ctrl->GetSelectedTab();
    // The open tab is the last one added, at index 2, so the swap carries it to the top.
    ASSERT_TRUE(ctrl->SwapTabs(2, 0));
    EXPECT_EQ(ctrl->GetSelectedTab(), open);
    EXPECT_EQ(ctrl->GetTabIndex(open), 0);
    EXPECT_EQ(open->rect.y, 0);
    // Swapping a tab with itself succeeds and is announced like any other swap.
    EXPECT_TRUE(ctrl->SwapTabs(1, 1));
    Deliver();
    ASSERT_EQ(recorder.Names(), Names({ "TABS_SWAPPED", "TABS_SWAPPED" }));
    // The event keeps the indexes in the order the caller gave them, not sorted.
    EXPECT_EQ(recorder.events[0].index, 2);
    EXPECT_EQ(recorder.events[0].secondIndex, 0);
    EXPECT_EQ(recorder.events[1].index, 1);
    EXPECT_EQ(recorder.events[1].secondIndex, 1);
}

TEST_F(TabsTest, SwapItemsKeepsCellsWhileContentsTrade)
{
    AddTabs(1);
    AddItems(0, 3);
    wxStowletTab* tab = ctrl->GetTab(0);
    tab->UpdateNewItem(0); // select item 0
    Take();
    // Kept to show that the item object stays at index 0 while its caption and selection move to
    // index 1.
    wxStowletItem* slot0 = tab->GetItem(0);
    const wxRect cell0 = slot0->rect, cell1 = tab->GetItem(1)->rect;
    slot0->hover = true;
    // What a host's handler finds at the first index when the notification arrives.
    wxString atFirstIndex;
    auto handler = [&](wxStowletEvent& event) {
        atFirstIndex = event.GetTab()->GetItem(event.GetIndex())->GetCaption();
        event.Skip(); // the recorder sees it too
    };
    frame->Bind(wxEVT_STOWLET_ITEMS_SWAPPED, handler);
    ASSERT_TRUE(tab->SwapItems(0, 1));
    EXPECT_EQ(tab->GetItem(0), slot0);
    EXPECT_EQ(slot0->rect, cell0);
    EXPECT_EQ(tab->GetItem(1)->rect, cell1);
    EXPECT_EQ(slot0->GetCaption(), "Item 1");
    EXPECT_EQ(tab->GetItem(1)->GetCaption(), "Item 0");
    EXPECT_TRUE(tab->GetItem(1)->selected);
    EXPECT_FALSE(slot0->selected);
    // Hover does not travel with the contents, unlike the selected flag checked above.
    EXPECT_FALSE(tab->GetItem(1)->hover);
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    Deliver();
    ASSERT_EQ(recorder.Names(), Names({ "ITEMS_SWAPPED" }));
    // Unbind finds a functor by its identity, so it needs the same object that was bound; hence
    // the named lambda.
    frame->Unbind(wxEVT_STOWLET_ITEMS_SWAPPED, handler);
    // The handler ran at delivery, after the trade, so index 0 already held the former second
    // item.
    EXPECT_EQ(atFirstIndex, "Item 1");
    EXPECT_EQ(recorder.events[0].tab, tab);
    EXPECT_EQ(recorder.events[0].index, 0);
    EXPECT_EQ(recorder.events[0].secondIndex, 1);
}

TEST_F(TabsTest, DeleteItemSelectionRules)
{
    AddTabs(1);
    AddItems(0, 3);
    wxStowletTab* tab = ctrl->GetTab(0);
    Take();
    // Items above a deleted one should keep their cells, so item 1's is noted here for comparison.
    const wxRect lastCell = tab->GetItem(1)->rect;
    // The selected last item goes: the new last one is selected after the deletion notice.
    ASSERT_EQ(tab->GetSelectedIndex(), 2);
    ASSERT_TRUE(tab->DeleteItem(2));
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    EXPECT_TRUE(tab->GetItem(1)->selected);
    EXPECT_EQ(tab->GetItem(1)->rect, lastCell);
    EXPECT_EQ(Take(), Names({ "ITEM_DELETED", "ITEM_SELECTED" }));

    // A deletion before the selected item moves the selection with it, silently.
    ASSERT_TRUE(tab->DeleteItem(0));
    // The selected item is still "Item 1"; only its index went from 1 to 0, which is why no
    // ITEM_SELECTED follows.
    EXPECT_EQ(tab->GetSelectedIndex(), 0);
    EXPECT_EQ(tab->GetItem(0)->GetCaption(), "Item 1");
    EXPECT_EQ(tab->GetItem(0)->rect.GetPosition(), wxPoint(0, 1));
    EXPECT_EQ(Take(), Names({ "ITEM_DELETED" }));

    ASSERT_TRUE(tab->DeleteItem(0));
    EXPECT_EQ(tab->GetSelectedIndex(), -1);
    // An emptied tab has no visible range, and both ends go back to -1 along with the selection.
    EXPECT_EQ(tab->firstVisible, -1);
    EXPECT_EQ(tab->lastVisible, -1);
    Deliver();
    ASSERT_EQ(recorder.Names(), Names({ "ITEM_DELETED" }));
    EXPECT_EQ(recorder.events[0].index, 0);
    EXPECT_EQ(recorder.events[0].tab, tab);
}

TEST_F(TabsTest, DeleteItemWithoutShowSelectionAlwaysKeepsFlagAndIndexAgreeing)
{
    ctrl->SetShowSelectionAlways(false);
    AddTabs(1);
    AddItems(0, 4);
    wxStowletTab* tab = ctrl->GetTab(0);
    // Selects item 2 of 4. The deletions below then take the selected index from 2 to 1, leave it
    // at 1, and finally clear it to -1.
    tab->UpdateNewItem(2);
    // Exactly the item at the selected index may carry the flag; with an index of -1 no item may.
    auto agree = [&] {
        for (int i = 0; i < tab->GetItemCount(); ++i)
            if (tab->GetItem(i)->selected != (i == tab->GetSelectedIndex()))
                return false;
        return true;
    };
    ASSERT_TRUE(tab->DeleteItem(0)); // before the selected item
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    EXPECT_TRUE(agree());
    ASSERT_TRUE(tab->DeleteItem(2)); // after it
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    EXPECT_TRUE(agree());
    // Unlike in the default mode, no neighbour takes over the selection, although one item is
    // left.
    ASSERT_TRUE(tab->DeleteItem(1)); // the selected one: nothing is selected now
    EXPECT_EQ(tab->GetSelectedIndex(), -1);
    EXPECT_TRUE(agree());
    Take();
}

TEST_F(TabsTest, DeleteItemKeepsHoverIndexOnTheSameItem)
{
    AddTabs(1);
    AddItems(0, 4);
    wxStowletTab* tab = ctrl->GetTab(0);
    // The hover state is set directly, index and flag together, so the test needs no mouse events.
    tab->hoverIndex = 3;
    tab->GetItem(3)->hover = true;
    ASSERT_TRUE(tab->DeleteItem(1));
    // Removing item 1 shifts the hovered item from 3 to 2.
    EXPECT_EQ(tab->hoverIndex, 2);
    EXPECT_TRUE(tab->GetItem(2)->hover);
    ASSERT_TRUE(tab->DeleteItem(2));
    // The hovered item itself was removed, and its successor does not inherit the hover.
    EXPECT_EQ(tab->hoverIndex, -1);
}

// A notification whose tab or item was destroyed before delivery carries null there; the other
// fields arrive unchanged.
TEST_F(TabsTest, StalePointersArriveAsNull)
{
    AddTabs(2);
    FinishAnimation();
    Take();
    ctrl->AddTab(new wxStowletTab("Doomed"));
    // Deleted before anything is delivered, so all three queued notifications refer to a tab that
    // no longer exists.
    ASSERT_TRUE(ctrl->DeleteTab(2));
    Deliver();
    ASSERT_EQ(recorder.Names(), Names({ "TAB_ADDED", "TAB_SELECTED", "TAB_DELETED" }));
    for (const RecordedEvent& e : recorder.events)
        EXPECT_EQ(e.tab, nullptr);
    EXPECT_EQ(recorder.events[2].index, 2);
    recorder.Clear();

    wxStowletTab* tab = ctrl->GetTab(1);
    tab->AddItem(wxStowletItem("a"));
    tab->AddItem(wxStowletItem("b"));
    ASSERT_TRUE(tab->DeleteItem(1));
    Deliver();
    // Adding "a" gives the first three events and adding "b" the next two. Deleting "b" gives the
    // last two, as the selection falls back to "a".
    ASSERT_EQ(recorder.Names(),
        Names({ "ITEM_ADDED", "ITEM_SELECTED", "ITEM_SELECTED", "ITEM_ADDED", "ITEM_SELECTED",
            "ITEM_DELETED", "ITEM_SELECTED" }));
    // "a" still exists, so its event keeps the item while the two for "b" lose theirs.
    EXPECT_EQ(recorder.events[0].itemCaption, "a");
    EXPECT_EQ(recorder.events[3].item, nullptr); // "b" is gone
    EXPECT_EQ(recorder.events[3].tab, tab);
    EXPECT_EQ(recorder.events[4].item, nullptr);
    EXPECT_EQ(recorder.events[5].index, 1);
    recorder.Clear();

    // Items of a deleted tab, and the tab itself.
    tab->AddItem(wxStowletItem("c"));
    // The local tab pointer dangles after this call and is not used again.
    ASSERT_TRUE(ctrl->DeleteTab(1));
    Deliver();
    ASSERT_EQ(recorder.Names(), Names({ "ITEM_ADDED", "ITEM_SELECTED", "TAB_DELETED" }));
    EXPECT_EQ(recorder.events[0].tab, nullptr);
    EXPECT_EQ(recorder.events[0].item, nullptr);
}

TEST_F(TabsTest, DestroyingTheControlWithQueuedEventsIsSafe)
{
    AddTabs(2);
    AddItems(1, 3);
    // Nothing has been delivered yet, so the notifications from the tabs and items added above are
    // still pending when their control goes away.
    ctrl->Destroy();
    ctrl = nullptr;
    Deliver();
    CreateControl();
    // The late delivery must leave nothing behind that shows up in a newly created control.
    EXPECT_EQ(ctrl->GetTabCount(), 0);
}

} // namespace

namespace {

// Keeps the messages of one log component while it is the active target.
class ComponentLog : public wxLog
{
public:
    explicit ComponentLog(const char* component)
        : m_component(component)
    {
    }
    std::vector<wxString> messages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo& info) override
    {
        // Messages logged without a component carry a null pointer here, which must not reach the
        // string comparison.
        if (info.component && m_component == info.component)
            messages.push_back(message);
    }

private:
    std::string m_component;
};

// Every message level on, as in a host built with the toolkit's debug logging: the traces stay
// silent until the host turns their mask on, and the component's level still hides them then.
TEST_F(TabsTest, TheControlsTracesAreSilentUntilTheHostTurnsTheirMaskOn)
{
    ctrl->AddTab(new wxStowletTab("A"));
    FinishAnimation();
    ComponentLog* log = new ComponentLog("wxstowlet");
    // The previous target is returned to the caller, who then owns it and has to put it back. The
    // same goes for deleting the temporary one.
    wxLog* previous = wxLog::SetActiveTarget(log);
    const wxLogLevel level = wxLog::GetLogLevel();
    wxLog::SetLogLevel(wxLOG_Max);
    ctrl->GetTab(0)->AddItem(wxStowletItem("quiet"));
    const size_t quiet = log->messages.size();
    wxLog::AddTraceMask("wxstowlet");
    ctrl->GetTab(0)->AddItem(wxStowletItem("traced"));
    // The log only grows, so earlier counts are subtracted. Totals of 0, 1 and 1 after the three
    // additions give quiet 0, traced 1 and hidden 0.
    const size_t traced = log->messages.size() - quiet;
    // The mask is still on here; the component's level alone must stop the trace.
    wxLog::SetComponentLevel("wxstowlet", wxLOG_Info);
    ctrl->GetTab(0)->AddItem(wxStowletItem("hidden"));
    const size_t hidden = log->messages.size() - quiet - traced;
    // Levels, masks and the target are global to wxLog, so they are reset before the checks to
    // keep later tests unaffected.
    wxLog::SetComponentLevel("wxstowlet", wxLOG_Max);
    wxLog::RemoveTraceMask("wxstowlet");
    wxLog::SetLogLevel(level);
    wxLog::SetActiveTarget(previous);
    delete log;
    // The counts are plain copies, so they can be checked after the log has been deleted.
    EXPECT_EQ(quiet, 0u);
    EXPECT_EQ(traced, 1u);
    EXPECT_EQ(hidden, 0u);
}

} // namespace

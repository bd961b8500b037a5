// MoveItem and MoveTab: what they refuse, what a moved item keeps, and what they report. (Their
// geometry against the step-by-step model is in equivalence_tests.cpp.)
#include "fixture.h"

namespace {

using Names = std::vector<std::string>;

// Each test starts with tab 0 open and settled, holding items 0 to 5, tab 1 holding items 0 to 3,
// and tab 2 empty. Ids repeat between tabs, so an id names an item only together with its tab.
class MoveTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        AddTabs(3);
        AddItems(0, 6);
        AddItems(1, 4);
        ctrl->GetTab(0)->Select(true);
        // Selecting a tab starts an animation, so the loop runs until rectangles stop moving.
        // Deliver must come before Clear, or notifications from the set-up would be counted in the
        // test.
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        ctrl->UpdateLayout();
        Deliver();
        recorder.Clear();
    }

    wxStowletTab* Tab(int i) { return ctrl->GetTab(i); }

    // The ids of a tab's items in order.
    std::vector<int> Ids(int tab)
    {
        // Ids start out equal to indexes, so the returned list shows directly which item went
        // where.
        std::vector<int> ids;
        for (wxStowletItem* item : Tab(tab)->items)
            ids.push_back(item->GetId());
        return ids;
    }
};

TEST_F(MoveTest, RefusalsChangeNothingAndSendNothing)
{
    // These two changes prepare the last two rows of the table: item 2 is refused for its flag,
    // item 4 for the edit in progress.
    Tab(0)->items[2]->movable = false;
    ctrl->EditCaption(Tab(0)->items[4]);
    // The upper limit differs by target. Within tab 0, with six items, the last place is 5, so 6
    // is refused. In tab 1, with four items, 4 would still append, so the first refused place is
    // 5.
    const struct
    {
        int fromTab, fromIndex, toTab, toIndex;
        const char* why;
    } cases[] = {
        { -1, 0, 0, 0, "no such source tab" },
        { 3, 0, 0, 0, "no such source tab" },
        { 0, 6, 0, 0, "no such item" },
        { 0, -1, 0, 0, "no such item" },
        { 0, 0, 3, 0, "no such target tab" },
        { 0, 0, 0, 6, "past the last place within its own tab" },
        { 0, 0, 1, 5, "past the place after the last of another tab" },
        { 0, 0, 1, -1, "before the first place" },
        { 0, 2, 0, 0, "not movable" },
        { 0, 4, 1, 0, "under caption edit" },
    };
    const std::vector<int> before0 = Ids(0), before1 = Ids(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(ctrl->MoveItem(c.fromTab, c.fromIndex, c.toTab, c.toIndex));
    }
    EXPECT_FALSE(ctrl->MoveTab(0, 3));
    EXPECT_FALSE(ctrl->MoveTab(-1, 0));
    EXPECT_EQ(Ids(0), before0);
    EXPECT_EQ(Ids(1), before1);
    // Pending notifications must arrive first, otherwise the empty list would prove nothing.
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(ctrl->GetEditedObject(), Tab(0)->items[4]) << "the edit goes on";
}

TEST_F(MoveTest, ASelectedItemTakesItsSelectionToAnotherTab)
{
    // The last item is chosen so that tab 0 has no item at the vacated index afterwards and must
    // fall back from 5 to 4.
    Tab(0)->UpdateNewItem(5);
    wxStowletItem* item = Tab(0)->items[5];
    // Taken by value, because the move changes the item's own rectangle.
    const wxRect cell = item->rect;
    wxStowletItem* formerTarget = Tab(1)->GetItem(Tab(1)->GetSelectedIndex());
    ASSERT_TRUE(formerTarget);
    Deliver();
    recorder.Clear();

    ASSERT_TRUE(ctrl->MoveItem(0, 5, 1, 1));
    EXPECT_EQ(Ids(0), std::vector<int>({ 0, 1, 2, 3, 4 }));
    EXPECT_EQ(Ids(1), std::vector<int>({ 0, 5, 1, 2, 3 }));
    EXPECT_EQ(Tab(1)->items[1], item) << "the same object, not a copy";
    EXPECT_EQ(item->GetCaption(), "Item 5");
    EXPECT_EQ(item->parentTab, Tab(1));
    EXPECT_TRUE(item->IsSelected());
    EXPECT_EQ(Tab(1)->GetSelectedIndex(), 1);
    EXPECT_FALSE(formerTarget->IsSelected()) << "one selected item per tab";
    // Its old tab selects the last item, as DeleteItem of the last would.
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 4);
    EXPECT_TRUE(Tab(0)->items[4]->IsSelected());
    EXPECT_NE(wxRect(item->rect), cell) << "the item takes its new tab's cell";

    Deliver();
    // One selection event only: the moved item never loses its flag and deselecting the former
    // target is silent, so just the replacement in tab 0 turns on.
    ASSERT_EQ(recorder.Names(), Names({ "ITEM_MOVED", "ITEM_SELECTED" }));
    const RecordedEvent& moved = recorder.events[0];
    EXPECT_EQ(moved.tab, Tab(1));
    EXPECT_EQ(moved.item, item);
    EXPECT_EQ(moved.index, 1);
    // The second index is the place the item left, here 5 in tab 0.
    EXPECT_EQ(moved.secondIndex, 5);
    EXPECT_EQ(moved.fromTabIndex, 0);
    EXPECT_EQ(recorder.events[1].item, Tab(0)->items[4]);
}

TEST_F(MoveTest, WithinATabTheSelectionFollowsItsItemAndCellsStay)
{
    Tab(0)->UpdateNewItem(3);
    // Cells belong to places, not to items: after each move the item now at place i must have the
    // rectangle recorded for i.
    std::vector<wxRect> cells;
    for (wxStowletItem* item : Tab(0)->items)
        cells.push_back(item->rect);
    Deliver();
    recorder.Clear();

    ASSERT_TRUE(ctrl->MoveItem(0, 3, 0, 0));
    EXPECT_EQ(Ids(0), std::vector<int>({ 3, 0, 1, 2, 4, 5 }));
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 0);
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(wxRect(Tab(0)->items[i]->rect), cells[i]) << "place " << i;
    // Item 0 passes 1, 2, 4 and 5. The selected item at place 0 lies outside the range 1 to 5, so
    // its index stays.
    ASSERT_TRUE(ctrl->MoveItem(0, 1, 0, 5));
    EXPECT_EQ(Ids(0), std::vector<int>({ 3, 1, 2, 4, 5, 0 }));
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 0);
    // A move to the same place succeeds and is announced like the others, hence three events
    // below.
    ASSERT_TRUE(ctrl->MoveItem(0, 2, 0, 2)) << "onto itself";
    Deliver();
    EXPECT_EQ(recorder.Names(), Names({ "ITEM_MOVED", "ITEM_MOVED", "ITEM_MOVED" }));
    EXPECT_EQ(recorder.events[1].fromTabIndex, 0);
}

TEST_F(MoveTest, MovedTabsKeepTheOpenTabOpen)
{
    wxStowletTab* open = Tab(0);
    ASSERT_TRUE(ctrl->MoveTab(0, 2));
    EXPECT_EQ(Tab(2), open);
    EXPECT_EQ(Tab(0)->GetId(), 1);
    EXPECT_EQ(Tab(1)->GetId(), 2);
    EXPECT_EQ(ctrl->GetSelectedTab(), open);
    EXPECT_FALSE(ctrl->IsAnimating()) << "moving is not opening";
    // No open tab lies above it now, so its heading follows directly after the one at index 1.
    EXPECT_EQ(open->rect.y, ctrl->GetTab(1)->rect.y + ctrl->GetTabHeight() + ctrl->GetTabSpacing());
    EXPECT_FALSE(open->clientRect.IsEmpty());
    ASSERT_TRUE(ctrl->MoveTab(2, 1));
    Deliver();
    // The first move passes two tabs, yet each call reports a single event, with the new index
    // first and the old one second.
    ASSERT_EQ(recorder.Names(), Names({ "TAB_MOVED", "TAB_MOVED" }));
    EXPECT_EQ(recorder.events[0].tab, open);
    EXPECT_EQ(recorder.events[0].index, 2);
    EXPECT_EQ(recorder.events[0].secondIndex, 0);
    EXPECT_EQ(recorder.events[1].index, 1);
    EXPECT_EQ(recorder.events[1].secondIndex, 2);
}

} // namespace

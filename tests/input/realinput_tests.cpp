// The main paths through real input: the pointer, buttons and wheel of the X server, delivered
// by the toolkit's event loop, with bounded waits for the result.
#include <set>

#include "inputsupport.h"

namespace {

using RealInput = InputTest;

TEST_F(RealInput, ClickOnACaptionOpensTheTabWithNotificationAndSlide)
{
    wxStowletTab* tab2 = ctrl->GetTab(2);
    wxStowletTab* tab1 = ctrl->GetTab(1);
    ClickAt(CentreOf(tab2));
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetSelectedTab() == tab2; }));
    // The tab opens on the press; the captions between slide up step by step.
    std::set<int> seen;
    EXPECT_TRUE(ctrl->IsAnimating());
    // The condition is also the sampler: each check notes where the middle caption stands until
    // the slide is over.
    ASSERT_TRUE(RunLoopUntil([&] {
        seen.insert(tab1->rect.y);
        return !ctrl->IsAnimating();
    }));
    // The start at 258 and the end at 21 make two values, so a third proves that the caption was
    // seen on its way.
    EXPECT_GT(seen.size(), 2u) << "intermediate caption positions";
    Deliver();
    ASSERT_EQ(recorder.Names(), std::vector<std::string> { "TAB_SELECTED" });
    EXPECT_EQ(recorder.events[0].tab, tab2);
    // Final layout: the lower captions at the top, the open one last.
    EXPECT_EQ(tab1->rect.y, 21);
    // Two captions lie above it, each taking 21 rows: 2 * 21 = 42.
    EXPECT_EQ(tab2->rect.y, 42);
    EXPECT_TRUE(RunLoopUntil([&] { return !tab2->pressed; })) << "released";
}

TEST_F(RealInput, ClickOnAnItemSelectsIt)
{
    wxStowletItem* item = tab0->items[3];
    ClickAt(CentreOf(item));
    ASSERT_TRUE(RunLoopUntil([&] { return tab0->selectedIndex == 3; }));
    // The item is selected on the press, and the release comes as a separate event that needs its
    // own wait.
    ASSERT_TRUE(RunLoopUntil([&] { return !item->pressed; })) << "released";
    Deliver();
    ASSERT_EQ(recorder.Names(), std::vector<std::string> { "ITEM_SELECTED" });
    EXPECT_EQ(recorder.events[0].item, item);
    EXPECT_TRUE(item->selected);
    // Counting the flags shows that the item selected before, if there was one, has lost its
    // selected look.
    int selectedCount = 0;
    for (int i = 0; i < tab0->GetItemCount(); ++i)
        selectedCount += tab0->items[i]->selected;
    EXPECT_EQ(selectedCount, 1);
}

TEST_F(RealInput, ScrollButtonsAndWheelScrollByOneStep)
{
    const int step = ctrl->GetItemHeight() + ctrl->GetItemSpacing();
    const int top = FirstItemY();
    ClickAt(CentreOf(ctrl->downButton));
    ASSERT_TRUE(RunLoopUntil([&] { return FirstItemY() == top - step; })) << FirstItemY();
    // The list scrolls on the press, so the release is awaited before the pointer goes on to the
    // other button.
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->downButton->pressed; })) << "released";
    ClickAt(CentreOf(ctrl->upButton));
    ASSERT_TRUE(RunLoopUntil([&] { return FirstItemY() == top; })) << FirstItemY();

    // The X server sends wheel turns to the window under the pointer, so the pointer must be over
    // the items first.
    MoveTo(CentreOf(tab0->items[2]));
    // The scroll buttons have been checked by now, so a missing tool skips only the wheel part.
    if (!WheelNotch(false))
        GTEST_SKIP() << "xdotool is needed to turn the wheel through the X server";
    ASSERT_TRUE(RunLoopUntil([&] { return FirstItemY() == top - step; })) << FirstItemY();
    ASSERT_TRUE(WheelNotch(true));
    ASSERT_TRUE(RunLoopUntil([&] { return FirstItemY() == top; })) << FirstItemY();
    Deliver();
    EXPECT_TRUE(recorder.events.empty()) << "scrolling sends nothing";
}

TEST_F(RealInput, HoverShowsTheTooltipOfTheItemCaptionOrButtonUnderThePointer)
{
    // No two neighbouring stops share a tooltip, so a wait cannot be met by the text left from the
    // stop before. The points can be worked out in advance because nothing scrolls or slides
    // meanwhile.
    const struct
    {
        const char* name;
        wxPoint point;
        wxString tip;
    } stops[] = {
        { "item 2", CentreOf(tab0->items[2]), "Tip 2" },
        { "item 3", CentreOf(tab0->items[3]), "Tip 3" },
        { "a caption", CentreOf(ctrl->GetTab(2)), "Tab tip 2" },
        { "the down button", CentreOf(ctrl->downButton), "Scroll Down" },
        { "item 5", CentreOf(tab0->items[5]), "Tip 5" },
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.name);
        MoveTo(stop.point);
        EXPECT_TRUE(RunLoopUntil([&] { return ctrl->GetToolTipText() == stop.tip; }))
            << ctrl->GetToolTipText();
    }
    // Only the item under the pointer is lit.
    for (int i = 0; i < tab0->GetItemCount(); ++i)
        EXPECT_EQ(tab0->items[i]->hover, i == 5) << i;
    // The pointer rests at the last stop, item 5, and the four places visited before it must have
    // given up their hover.
    EXPECT_EQ(tab0->hoverIndex, 5);
    EXPECT_FALSE(ctrl->downButton->hover);
}

TEST_F(RealInput, TypedCaptionIsTakenByEnterOrByAClickOnTheControl)
{
    wxStowletItem* item = tab0->items[4];
    MoveTo(CentreOf(item)); // keyboard input follows the pointer on a bare X server
    ctrl->EditCaption(item);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->editor->IsShown() && ctrl->editor->HasFocus(); }));
    // With the old caption selected, the typed text replaces it instead of being added to it.
    ctrl->editor->SelectAll();
    sim.Text("Renamed");
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return item->caption == "Renamed"; })) << item->caption;
    EXPECT_FALSE(ctrl->editor->IsShown());
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);

    wxStowletTab* tab2 = ctrl->GetTab(2);
    // Editing the caption of a closed tab does not open it, so the items of tab 0 stay available
    // for the click below.
    ctrl->EditCaption(tab2);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->editor->IsShown() && ctrl->editor->HasFocus(); }));
    ctrl->editor->SelectAll();
    sim.Text("Shapes");
    // The whole word must be in the editor before the click, which would otherwise take a
    // half-typed caption.
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->editor->GetValue() == "Shapes"; }));
    // One click has two effects: it ends the editing and keeps the text, and it still selects the
    // item it hits.
    ClickAt(CentreOf(tab0->items[8]));
    ASSERT_TRUE(RunLoopUntil([&] { return tab2->caption == "Shapes"; })) << tab2->caption;
    EXPECT_FALSE(ctrl->editor->IsShown());
    ASSERT_TRUE(RunLoopUntil([&] { return tab0->selectedIndex == 8; })) << "the click goes on";
}

} // namespace

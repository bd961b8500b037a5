// Real input meets the shared hit test: a row partly scrolled out is clicked where it is drawn,
// and a right click reaches the host with the object under the pointer.
#include "inputsupport.h"

namespace {

using HitTestInput = InputTest;

TEST_F(HitTestInput, APartlyScrolledOutRowIsSelectedWhereItIsDrawn)
{
    // Half a row up: item 0 keeps its lower half on rows 20..29 of the open area.
    tab0->ScrollItems(-10, true);
    Settle();
    const wxRect visible = tab0->items[0]->GetControlRect().Intersect(tab0->GetItemArea());
    ASSERT_EQ(visible, wxRect(1, 20, 158, 10));
    // The caption's last row belongs to the caption, even with an item cell under it.
    EXPECT_EQ(ctrl->HitTestObject(wxPoint(80, 19)), tab0);
    EXPECT_EQ(ctrl->HitTestObject(wxPoint(80, 20)), tab0->items[0]);
    EXPECT_EQ(ctrl->HitTestObject(wxPoint(80, 30)), tab0->items[1]);
    EXPECT_EQ(ctrl->HitTestObject(CentreOf(ctrl->GetTab(2))), ctrl->GetTab(2));
    EXPECT_EQ(ctrl->HitTestObject(CentreOf(ctrl->downButton)), nullptr);
    EXPECT_EQ(ctrl->HitTestObject(wxPoint(-5, 40)), nullptr);

    ClickAt(wxPoint(80, 25));
    ASSERT_TRUE(RunLoopUntil([&] { return tab0->selectedIndex == 0 && !tab0->items[0]->pressed; }))
        << tab0->selectedIndex;
    Deliver();
    ASSERT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_SELECTED), 1);
    EXPECT_EQ(recorder.events.back().item, tab0->items[0]);
}

TEST_F(HitTestInput, ARightClickReachesTheHostWithTheObjectUnderIt)
{
    std::vector<wxStowletItem*> clicked;
    auto onMenu = [&](wxContextMenuEvent& event) {
        clicked.push_back(ctrl->HitTestObject(ctrl->ScreenToClient(event.GetPosition())));
    };
    frame->Bind(wxEVT_CONTEXT_MENU, onMenu);
    for (wxStowletItem* target : { tab0->items[4], (wxStowletItem*)ctrl->GetTab(1) }) {
        const size_t before = clicked.size();
        MoveTo(CentreOf(target));
        sim.MouseClick(wxMOUSE_BTN_RIGHT);
        ASSERT_TRUE(RunLoopUntil([&] { return clicked.size() > before; }))
            << "the context menu event reached the frame";
        EXPECT_EQ(clicked.back(), target);
    }
    frame->Unbind(wxEVT_CONTEXT_MENU, onMenu);
    EXPECT_EQ(tab0->selectedIndex, 29) << "a right click selects nothing";
}

} // namespace

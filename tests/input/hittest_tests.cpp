// Real input meets the shared hit test: the part under each kind of point, a row partly
// scrolled out is clicked where it is drawn, and a right click reaches the host with the object
// under the pointer.
#include "inputsupport.h"

namespace {

using HitTestInput = InputTest;

// One part for every point, with the tab and index it belongs to; the buttons lie over the open
// tab's caption and items, and come first.
TEST_F(HitTestInput, HitTestNamesThePartWithItsTabAndIndex)
{
    // Two items left, so that the open area has room without items.
    while (tab0->GetItemCount() > 2)
        ASSERT_TRUE(tab0->DeleteItem(2));
    Settle();
    wxStowletTab* tab1 = ctrl->GetTab(1);
    const struct
    {
        const char* where;
        wxPoint point;
        int flags;
        wxStowletTab* tab;
        int index;
    } cases[] = {
        { "outside", wxPoint(-5, 40), wxSTOWLET_HITTEST_NOWHERE, nullptr, -1 },
        { "below the window", wxPoint(40, 300), wxSTOWLET_HITTEST_NOWHERE, nullptr, -1 },
        { "open caption", wxPoint(40, 10), wxSTOWLET_HITTEST_ONCAPTION, tab0, -1 },
        { "closed caption", CentreOf(tab1), wxSTOWLET_HITTEST_ONCAPTION, tab1, -1 },
        { "up button over the caption", CentreOf(ctrl->upButton), wxSTOWLET_HITTEST_ONUPBUTTON,
            tab0, -1 },
        { "down button over the next caption", CentreOf(ctrl->downButton),
            wxSTOWLET_HITTEST_ONDOWNBUTTON, tab0, -1 },
        { "first item", wxPoint(80, 25), wxSTOWLET_HITTEST_ONITEM, tab0, 0 },
        { "second item", wxPoint(80, 45), wxSTOWLET_HITTEST_ONITEM, tab0, 1 },
        { "open area below the items", wxPoint(80, 150), wxSTOWLET_HITTEST_ONOPENAREA, tab0, -1 },
        { "left of the open area", wxPoint(0, 150), wxSTOWLET_HITTEST_ONBACKGROUND, nullptr, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const wxStowletHitTestResult hit = ctrl->HitTest(c.point);
        EXPECT_EQ(hit.flags, c.flags);
        EXPECT_EQ(hit.tab, c.tab);
        EXPECT_EQ(hit.index, c.index);
        EXPECT_EQ(hit.dropTab, nullptr) << "no drag runs";
        const wxStowletItem* object = c.flags == wxSTOWLET_HITTEST_ONCAPTION ? c.tab
            : c.flags == wxSTOWLET_HITTEST_ONITEM ? c.tab->GetItem(c.index)
                                                  : nullptr;
        EXPECT_EQ(hit.GetObject(), object);
        EXPECT_EQ(ctrl->HitTestObject(c.point), object);
    }
}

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

// Edge cases of the mouse handling, with mouse events handed straight to the control.
#include "inputsupport.h"

namespace {

using MouseEdges = InputTest;

// Each case starts where the previous one left the list, so their order matters: the upward cases
// need the steps scrolled down before them.
TEST_F(MouseEdges, WheelStepsByTheSignOfTheRotation)
{
    const int step = ctrl->GetItemHeight() + ctrl->GetItemSpacing();
    const int top = FirstItemY();
    const struct
    {
        const char* name;
        int rotation;
        wxMouseWheelAxis axis;
        int moved; // change of the first item's y
    } cases[] = {
        { "one notch down", -120, wxMOUSE_WHEEL_VERTICAL, -step },
        { "a large turn is still one step", -600, wxMOUSE_WHEEL_VERTICAL, -step },
        { "zero rotation counts as down", 0, wxMOUSE_WHEEL_VERTICAL, -step },
        { "half a notch up is up", 60, wxMOUSE_WHEEL_VERTICAL, step },
        { "one notch up", 120, wxMOUSE_WHEEL_VERTICAL, step },
        { "sideways does nothing", -120, wxMOUSE_WHEEL_HORIZONTAL, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The move is measured from the position just before the event, because the list does not
        // return to the top between cases.
        const int before = FirstItemY();
        Send(wxEVT_MOUSEWHEEL, CentreOf(tab0->items[2]), c.rotation, c.axis);
        EXPECT_EQ(FirstItemY() - before, c.moved);
    }
    // Three steps down, two up and one sideways turn add up to -3 + 2 + 0 = -1 step.
    EXPECT_EQ(FirstItemY(), top - step);
    // At the top nothing more scrolls up.
    Send(wxEVT_MOUSEWHEEL, CentreOf(tab0->items[2]), 120);
    // The first upward notch used up the one step left, so this one and the next would push the
    // first item below its top position if scrolling did not stop there.
    Send(wxEVT_MOUSEWHEEL, CentreOf(tab0->items[2]), 120);
    Send(wxEVT_MOUSEWHEEL, CentreOf(tab0->items[2]), 120);
    EXPECT_EQ(FirstItemY(), top);
}

TEST_F(MouseEdges, PressesAndMotionDuringTheSlideAreIgnored)
{
    wxStowletTab* tab2 = ctrl->GetTab(2);
    tab2->Select(true);
    // The events below must arrive while the slide runs; after it, a press on this caption would
    // open its tab.
    ASSERT_TRUE(ctrl->IsAnimating());
    // Whatever the selection itself sent is delivered and dropped here, so the empty recorder at
    // the end speaks for the mouse events alone.
    Deliver();
    recorder.Clear();
    const wxPoint onTab0 = CentreOf(tab0);
    Send(wxEVT_LEFT_DOWN, onTab0);
    Send(wxEVT_MOTION, onTab0);
    EXPECT_EQ(ctrl->GetSelectedTab(), tab2);
    EXPECT_FALSE(tab0->pressed);
    EXPECT_FALSE(tab0->hover);
    Send(wxEVT_LEFT_UP, onTab0);
    // The slide ends before the last check, so a notification merely held back until then would be
    // found too.
    FinishAnimation();
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
}

// The press is ended by a release that hits no object, so it has to work from the item pressed
// earlier and not from the one under the pointer.
TEST_F(MouseEdges, ReleaseOutsideEndsThePressAndScrollsTheItemBackIntoView)
{
    wxStowletItem* item = tab0->items[2];
    Send(wxEVT_LEFT_DOWN, CentreOf(item));
    ASSERT_TRUE(item->pressed && item->selected);
    // Item 2 starts two rows below the top, so three steps take it one row above the area: 2 - 3 =
    // -1.
    for (int i = 0; i < 3; ++i)
        tab0->ScrollStep(wxSTOWLET_SCROLL_DOWN, true); // the item goes out above
    ASSERT_LT(item->rect.y, 0);
    Send(wxEVT_LEFT_UP, wxPoint(-10, -10));
    EXPECT_FALSE(item->pressed);
    EXPECT_TRUE(item->selected);
    EXPECT_GE(item->rect.y, 0) << "scrolled fully into view";
    Deliver();
    // The single notification comes from the press; the release and the scrolling back add none.
    EXPECT_EQ(recorder.Names(), std::vector<std::string> { "ITEM_SELECTED" });
}

TEST_F(MouseEdges, PressedCaptionIsReleasedAnywhere)
{
    wxStowletTab* tab2 = ctrl->GetTab(2);
    Send(wxEVT_LEFT_DOWN, CentreOf(tab2));
    EXPECT_TRUE(tab2->pressed);
    EXPECT_EQ(ctrl->GetSelectedTab(), tab2) << "opened on the press";
    // This point lies outside the control, so no hit test can lead back to the caption.
    Send(wxEVT_LEFT_UP, wxPoint(500, 500));
    EXPECT_FALSE(tab2->pressed);
}

TEST_F(MouseEdges, ClickOnTheSelectedItemChangesNothing)
{
    Send(wxEVT_LEFT_DOWN, CentreOf(tab0->items[1]));
    Send(wxEVT_LEFT_UP, CentreOf(tab0->items[1]));
    Deliver();
    // The first click did select the item and notify. Dropping that leaves the recorder to show
    // whether the second click sends anything.
    recorder.Clear();
    Send(wxEVT_LEFT_DOWN, CentreOf(tab0->items[1]));
    EXPECT_FALSE(tab0->items[1]->pressed);
    EXPECT_TRUE(tab0->items[1]->selected);
    EXPECT_EQ(tab0->selectedIndex, 1);
    Send(wxEVT_LEFT_UP, CentreOf(tab0->items[1]));
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(MouseEdges, ScrollButtonShowsPressedUntilReleaseEvenWithNothingToScroll)
{
    // The limit of 100 only keeps a broken CanScroll from looping forever; 30 rows with about 11
    // in view need about 19 steps.
    for (int i = 0; tab0->CanScroll(wxSTOWLET_SCROLL_DOWN) && i < 100; ++i)
        tab0->ScrollStep(wxSTOWLET_SCROLL_DOWN, false);
    const int bottom = FirstItemY();
    Send(wxEVT_LEFT_DOWN, CentreOf(ctrl->downButton));
    EXPECT_TRUE(ctrl->downButton->pressed);
    EXPECT_EQ(FirstItemY(), bottom);
    Send(wxEVT_LEFT_UP, CentreOf(ctrl->downButton));
    EXPECT_FALSE(ctrl->downButton->pressed);
}

TEST_F(MouseEdges, LeavingTheWindowClearsEveryHoverAndPress)
{
    Send(wxEVT_MOTION, CentreOf(tab0->items[3]));
    ASSERT_TRUE(tab0->items[3]->hover);
    // One pointer cannot hover over an item, a button and another caption at once, so these flags
    // are set by hand. Leaving must clear them all, not just the object last under the pointer.
    ctrl->upButton->pressed = ctrl->upButton->hover = true;
    ctrl->GetTab(1)->hover = ctrl->GetTab(1)->pressed = true;
    Send(wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
    EXPECT_FALSE(tab0->items[3]->hover);
    EXPECT_EQ(tab0->hoverIndex, -1);
    EXPECT_FALSE(ctrl->upButton->pressed || ctrl->upButton->hover);
    EXPECT_FALSE(ctrl->GetTab(1)->hover || ctrl->GetTab(1)->pressed);
}

TEST_F(MouseEdges, MotionOverAButtonTakesTheHoverFromItemAndCaption)
{
    Send(wxEVT_MOTION, CentreOf(tab0->items[3]));
    ASSERT_TRUE(tab0->items[3]->hover);
    Send(wxEVT_MOTION, CentreOf(ctrl->upButton));
    EXPECT_TRUE(ctrl->upButton->hover);
    EXPECT_FALSE(tab0->items[3]->hover);
    // The hover is kept twice, as the item's flag and as the tab's index, with -1 for none; both
    // have to change together.
    EXPECT_EQ(tab0->hoverIndex, -1);
    EXPECT_FALSE(tab0->hover);
    EXPECT_EQ(ctrl->GetToolTipText(), "Scroll Up");
    Send(wxEVT_MOTION, CentreOf(tab0->items[4]));
    EXPECT_FALSE(ctrl->upButton->hover);
    EXPECT_TRUE(tab0->items[4]->hover);
    EXPECT_EQ(ctrl->GetToolTipText(), "Tip 4");
}

TEST_F(MouseEdges, MouseOnAControlWithoutTabsDoesNothing)
{
    // The new control has none of the tabs that SetUp added, so a fixed point is used instead of
    // the centre of an object.
    CreateControl();
    const wxPoint point(50, 50);
    Send(wxEVT_LEFT_DOWN, point);
    Send(wxEVT_MOTION, point);
    Send(wxEVT_MOUSEWHEEL, point, -120);
    Send(wxEVT_LEFT_UP, point);
    Send(wxEVT_LEAVE_WINDOW, point);
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
}

} // namespace

/*
 * Builds a palette of three tabs with 30 items each and gives tests two ways to drive it. MoveTo,
 * ClickAt and WheelNotch go through the X server, so a test has to wait for the outcome, while
 * Send runs the control's handlers before it returns. SetUp ends with the first tab open, its
 * slide finished and the recorder empty, and checks the geometry that fixed coordinates in the
 * tests rely on.
 */
#include "inputsupport.h"

#include <cstdlib>

void InputTest::SetUp()
{
    // A pointer left resting over an item by the previous test would pop up that item's
    // tooltip under itself while this test builds, and the tooltip takes the next motion.
    sim.MouseMove(0, 0);
    RunLoopUntil([] { return wxGetMousePosition() == wxPoint(0, 0); }, 2000);
    StowletTest::SetUp();
    for (int t = 0; t < 3; ++t) {
        wxStowletTab* tab = new wxStowletTab(wxString::Format("Tab %d", t), t, -1);
        tab->SetToolTip(wxString::Format("Tab tip %d", t));
        ctrl->AddTab(tab);
        for (int i = 0; i < 30; ++i) {
            wxStowletItem item(wxString::Format("Item %d", i), i, -1);
            item.SetToolTip(wxString::Format("Tip %d", i));
            tab->AddItem(item);
        }
    }
    tab0 = ctrl->GetTab(0);
    tab0->Select(true);
    FinishAnimation();
    // The notification of opening the tab must arrive before the recorder is cleared, or it would
    // show up in the test.
    Deliver();
    recorder.Clear();
    ASSERT_EQ(ctrl->GetSelectedTab(), tab0);
    ASSERT_EQ(ctrl->GetTab(1)->rect.y, 258);
    ASSERT_EQ(tab0->items[0]->GetControlRect(), wxRect(1, 20, 158, 20));
}

void InputTest::FinishAnimation()
{
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    Settle();
}

wxPoint InputTest::CentreOf(const wxToolObject* object) const
{
    const wxStowletItem* item = static_cast<const wxStowletItem*>(object);
    // A caption's rect is already in control coordinates, while an item's is relative to the open
    // area and needs converting. Item 0 at (1, 20, 158, 20) gives the centre (80, 30).
    const wxRect r = item->IsTab() ? wxRect(item->rect) : item->GetControlRect();
    return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
}

wxPoint InputTest::CentreOf(const wxStowletScrollButton* button) const
{
    return wxPoint(
        button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2);
}

void InputTest::MoveTo(const wxPoint& point)
{
    const wxPoint target = ctrl->ClientToScreen(point);
    sim.MouseMove(target);
    // The pointer is where it was sent once the toolkit reports it there.
    RunLoopUntil([&] { return wxGetMousePosition() == target; }, 2000);
    Settle();
}

void InputTest::ClickAt(const wxPoint& point)
{
    MoveTo(point);
    sim.MouseClick();
}

bool InputTest::WheelNotch(bool up)
{
    return std::system(up ? "xdotool click 4" : "xdotool click 5") == 0;
}

void InputTest::Send(wxEventType type, const wxPoint& point, int rotation, wxMouseWheelAxis axis)
{
    wxMouseEvent event(type);
    event.SetEventObject(ctrl);
    event.SetId(ctrl->GetId());
    event.SetPosition(point);
    // Only wheel events carry these fields; for other types the rotation and axis arguments are
    // ignored.
    if (type == wxEVT_MOUSEWHEEL) {
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_wheelAxis = axis;
    }
    ctrl->GetEventHandler()->ProcessEvent(event);
}

int InputTest::FirstItemY() const
{
    const wxStowletTab* open = ctrl->GetSelectedTab();
    // Without an open tab, or with an empty one, the answer is 0.
    return open && open->GetItemCount() ? open->items[0]->rect.y : 0;
}

// Faults the random sequences found, each as the shortest sequence that shows it.
#include "fixture.h"

namespace {

class RegressionTest : public StowletTest
{
protected:
    void Press(const wxPoint& at, bool release)
    {
        wxMouseEvent down(wxEVT_LEFT_DOWN);
        down.SetEventObject(ctrl);
        down.SetPosition(at);
        down.m_leftDown = true;
        ctrl->GetEventHandler()->ProcessEvent(down);
        if (!release)
            return;
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetEventObject(ctrl);
        up.SetPosition(at);
        ctrl->GetEventHandler()->ProcessEvent(up);
    }
    wxPoint Centre(const wxStowletItem* item) const
    {
        const wxRect r = item->GetControlRect();
        return r.GetPosition() + r.GetSize() / 2;
    }
};

// An item held down while an addition took the selection kept its pressed flag, so it was
// still drawn selected, and pressing it again made it the selected index without selecting it.
TEST_F(RegressionTest, PressingAnItemThatLostItsSelectionSelectsItAgain)
{
    AddTabs(1);
    AddItems(0, 4);
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    wxStowletTab* tab = ctrl->GetTab(0);
    Press(Centre(tab->GetItem(1)), false);
    ASSERT_EQ(tab->GetSelectedIndex(), 1);
    AddItems(0, 1); // the new item takes the selection while item 1 is still held
    ASSERT_EQ(tab->GetSelectedIndex(), 4);
    EXPECT_FALSE(tab->GetItem(1)->pressed) << "item 1 would still be drawn selected";
    Deliver();
    recorder.Clear();
    Press(Centre(tab->GetItem(1)), true);
    EXPECT_EQ(tab->GetSelectedIndex(), 1);
    EXPECT_TRUE(tab->GetItem(1)->IsSelected());
    EXPECT_FALSE(tab->GetItem(4)->IsSelected());
    Deliver();
    EXPECT_EQ(recorder.Names(), std::vector<std::string> { "ITEM_SELECTED" });
}

} // namespace

// In a control narrower than the caption indent the editor's rectangle has a negative width,
// which the toolkit refuses with a critical warning; the editor is given no width instead.
TEST_F(RegressionTest, EditorInAControlNarrowerThanTheIndentGetsNoNegativeSize)
{
    CreateControl(12, 300);
    AddTabs(1);
    AddItems(0, 2);
    ctrl->EditCaption(ctrl->GetTab(0));
    EXPECT_EQ(ctrl->GetEditedObject(), ctrl->GetTab(0));
    EXPECT_GE(ctrl->editor->GetSize().x, 0);
    ctrl->EditCaption(ctrl->GetTab(0)->GetItem(1));
    EXPECT_EQ(ctrl->GetEditedObject(), ctrl->GetTab(0)->GetItem(1));
    EXPECT_GE(ctrl->editor->GetSize().x, 0);
    EXPECT_TRUE(ctrl->CloseEditor(true));
}

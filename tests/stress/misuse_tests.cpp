// The public interface misused as a careless or hostile host would: indexes out of range, objects
// of another control or copies of the control's own, windows the control cannot host, and its
// children destroyed from outside. Each is refused and leaves the control working; under the
// sanitizers nothing reads freed or foreign memory.
#include <wx/panel.h>

#include "fixture.h"

namespace {

class MisuseTest : public StowletTest
{
protected:
    // A second control in the same frame, with one tab of its own.
    wxStowlet* OtherControl()
    {
        auto* other = new wxStowlet(frame, wxID_ANY, wxPoint(0, 0), wxSize(80, 80), wxBORDER_NONE);
        other->AddTab(new wxStowletTab("Other", 99));
        return other;
    }
};

TEST_F(MisuseTest, CachedBackgroundOutsideTheNineIsNull)
{
    ctrl->SetUseTabBackground(true);
    ctrl->PreDrawBackgroundBitmaps();
    for (int index : { -1, int(wxStowlet::CacheCount), 99, INT_MIN, INT_MAX })
        EXPECT_FALSE(ctrl->GetCachedBackground(index).IsOk()) << index;
}

// A tab of another control, or of none, never becomes the open tab: it would be left behind,
// dangling, when its owner deletes it.
TEST_F(MisuseTest, ForeignTabsNeverOpen)
{
    AddTabs(2);
    wxStowletTab* open = ctrl->GetSelectedTab();
    wxStowlet* other = OtherControl();
    auto* loose = new wxStowletTab("Loose", 7);

    ctrl->SetSelectedTab(other->GetTab(0));
    ctrl->SetSelectedTab(loose);
    EXPECT_EQ(ctrl->GetSelectedTab(), open);
    EXPECT_TRUE(open->selected);

    delete loose;
    other->Destroy();
    Deliver();
    ctrl->GetTab(1)->Select(true);
    EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(1));
}

// A copy of an item names the item's tab but is not in it; editing it would write into the copy
// after it is gone.
TEST_F(MisuseTest, CopiesOfItemsAreNotEdited)
{
    AddTabs(1);
    AddItems(0, 3);
    {
        wxStowletItem copy(*ctrl->GetTab(0)->GetItem(1));
        ctrl->EditCaption(&copy);
        EXPECT_EQ(ctrl->GetEditedObject(), nullptr);
        EXPECT_FALSE(ctrl->editor->IsShown());
    }
    ctrl->CommitEdit();
    EXPECT_EQ(ctrl->GetTab(0)->GetItem(1)->GetCaption(), "Item 1");

    // The item itself is still edited as before.
    ctrl->EditCaption(ctrl->GetTab(0)->GetItem(1));
    EXPECT_EQ(ctrl->GetEditedObject(), ctrl->GetTab(0)->GetItem(1));
}

// The control, an ancestor of it and its caption editor cannot be hosted by a tab, neither set
// on a tab of the control nor brought along by an added tab.
TEST_F(MisuseTest, WindowsTheControlCannotHostAreRefused)
{
    AddTabs(2);
    wxStowletTab* tab = ctrl->GetTab(1);
    auto* panel = new wxPanel(ctrl);
    tab->SetWindow(panel);
    for (wxWindow* window : { static_cast<wxWindow*>(ctrl->editor), static_cast<wxWindow*>(ctrl),
             static_cast<wxWindow*>(frame) }) {
        tab->SetWindow(window);
        EXPECT_EQ(tab->GetWindow(), panel);
    }
    for (wxWindow* window :
        { static_cast<wxWindow*>(ctrl->editor), static_cast<wxWindow*>(ctrl) }) {
        auto* added = new wxStowletTab("Brings a window");
        added->SetWindow(window); // a tab of no control only hides it
        EXPECT_EQ(ctrl->AddTab(added), -1);
        added->window = nullptr; // not the tab's to destroy
        delete added;
    }
    ctrl->Show();
    EXPECT_EQ(ctrl->GetTabCount(), 2);
    EXPECT_EQ(ctrl->editor->GetParent(), ctrl);
    EXPECT_EQ(panel->GetParent(), ctrl);
}

// What a generic window test does to every window: all of the control's children destroyed
// from outside, the caption editor and hosted windows among them. The control notices, makes a
// new editor when it needs one, and is destroyed cleanly.
TEST_F(MisuseTest, ChildrenDestroyedFromOutside)
{
    AddTabs(2);
    AddItems(0, 3);
    ctrl->GetTab(1)->SetWindow(new wxPanel(ctrl));
    ctrl->EditCaption(ctrl->GetTab(0)->GetItem(0));

    ctrl->DestroyChildren();
    EXPECT_EQ(ctrl->editor, nullptr);
    EXPECT_EQ(ctrl->GetTab(1)->GetWindow(), nullptr);
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);

    EXPECT_EQ(ctrl->AddTab(new wxStowletTab("After")), 2);
    AddItems(2, 2);
    ctrl->GetTab(1)->Select(true);
    EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    ctrl->UpdateLayout();
    ctrl->EditCaption(ctrl->GetTab(2)->GetItem(1));
    ASSERT_NE(ctrl->editor, nullptr);
    EXPECT_TRUE(ctrl->editor->IsShown());
    ctrl->editor->ChangeValue("Renamed");
    ctrl->CommitEdit();
    EXPECT_EQ(ctrl->GetTab(2)->GetItem(1)->GetCaption(), "Renamed");

    ctrl->DestroyChildren();
    recorder.Detach();
    ctrl->Destroy();
    ctrl = nullptr;
    Deliver();
}

} // namespace

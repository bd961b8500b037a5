// Tool objects on their own and inside a control: copy rules, selection, hosted windows, hit
// testing, and the event class.
#include <wx/panel.h>
#include <wx/weakref.h>

#include "fixture.h"

namespace {

TEST(ToolObject, CopyKeepsEveryFieldAndSelectionRules)
{
    wxStowletItem item("Caption", 7, 3);
    EXPECT_EQ(item.GetId(), 7);
    EXPECT_EQ(item.GetIconIndex(), 3);
    EXPECT_TRUE(item.movable);
    EXPECT_TRUE(item.deletable);
    EXPECT_FALSE(item.IsTab());

    // Without an owner Select only changes the flag.
    item.Select(true);
    // The fields get values that differ from a new item's, so a field the copy missed would show
    // up.
    item.rect = wxRect(1, 2, 3, 4);
    item.toolTip = "tip";
    item.hover = item.pressed = true;
    item.movable = false;
    wxStowletItem copy(item);
    EXPECT_TRUE(copy.selected);
    EXPECT_EQ(copy.rect, wxRect(1, 2, 3, 4));
    EXPECT_EQ(copy.toolTip, "tip");
    EXPECT_TRUE(copy.hover && copy.pressed);
    EXPECT_FALSE(copy.movable);

    wxStowletTab tab("Tab", 1, 0);
    EXPECT_TRUE(tab.IsTab());
    // An index of -1 means none, and GetItem answers it with null, so the selected index can be
    // passed on unchecked.
    EXPECT_EQ(tab.GetSelectedIndex(), -1);
    EXPECT_EQ(tab.firstVisible, -1);
    EXPECT_EQ(tab.GetItem(-1), nullptr);
    EXPECT_EQ(tab.GetItem(0), nullptr);
    // A tab that belongs to no control stores nothing.
    EXPECT_EQ(tab.AddItem(wxStowletItem("x")), -1);
    EXPECT_EQ(tab.GetItemCount(), 0);
}

TEST(StowletEvent, CloneAndCreationByName)
{
    wxStowletTab tab("T");
    wxStowletItem item("I");
    wxStowletEvent event(wxEVT_STOWLET_ITEMS_SWAPPED, 42);
    event.SetTab(&tab);
    event.SetItem(&item);
    event.SetIndex(3);
    event.SetSecondIndex(5);
    // Clone hands back a new object that the caller owns. The tab and item inside it are the same
    // pointers, not copies.
    std::unique_ptr<wxEvent> clone(event.Clone());
    auto* copy = dynamic_cast<wxStowletEvent*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetEventType(), wxEVT_STOWLET_ITEMS_SWAPPED);
    EXPECT_EQ(copy->GetId(), 42);
    EXPECT_EQ(copy->GetTab(), &tab);
    EXPECT_EQ(copy->GetItem(), &item);
    EXPECT_EQ(copy->GetIndex(), 3);
    EXPECT_EQ(copy->GetSecondIndex(), 5);

    // Creation by name goes through the class information of wxWidgets and the default
    // constructor, so this checks the values an event has before anything is set: null objects and
    // -1 for both indexes.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("wxStowletEvent"));
    auto* created = dynamic_cast<wxStowletEvent*>(byName.get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetEventType(), 0);
    EXPECT_EQ(created->GetId(), 0);
    EXPECT_EQ(created->GetTab(), nullptr);
    EXPECT_EQ(created->GetIndex(), -1);
    EXPECT_EQ(created->GetSecondIndex(), -1);

    // The control can be constructed without a parent window and destroyed again without ever
    // being created.
    std::unique_ptr<wxObject> control(wxCreateDynamicObject("wxStowlet"));
    EXPECT_NE(dynamic_cast<wxStowlet*>(control.get()), nullptr);
}

using ObjectTest = StowletTest;

TEST_F(ObjectTest, ItemSelectNotifiesOnlyWhenTheFlagTurnsOn)
{
    AddTabs(1);
    AddItems(0, 2);
    Deliver();
    recorder.Clear();
    wxStowletItem* item = ctrl->GetTab(0)->GetItem(0);
    // Item 0 is already off, since item 1 was added last and took the selection. Of the three
    // calls only the second changes the flag, so one event is expected.
    item->Select(false);
    item->Select(true);
    item->Select(true);
    Deliver();
    ASSERT_EQ(recorder.Names(), std::vector<std::string>({ "ITEM_SELECTED" }));
    EXPECT_EQ(recorder.events[0].item, item);
    EXPECT_EQ(recorder.events[0].tab, ctrl->GetTab(0));
    // Programmatic selection changes the flag only, never the tab's selected index.
    EXPECT_EQ(ctrl->GetTab(0)->GetSelectedIndex(), 1);
}

TEST_F(ObjectTest, HostedWindowIsOwnedPlacedAndDestroyed)
{
    AddTabs(2);
    wxStowletTab* tab = ctrl->GetTab(1); // open: the last tab added
    ASSERT_EQ(ctrl->GetSelectedTab(), tab);
    // The window is compared with the tab's client area, which is final only once the animation
    // has ended.
    RunLoopUntil([&] { return !ctrl->IsAnimating(); });

    // A weak reference turns null when its window is destroyed, so testing it shows destruction
    // without touching a dead pointer.
    wxWeakRef<wxWindow> first = new wxPanel(ctrl);
    tab->SetWindow(first);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(first->GetPosition(), tab->clientRect.GetPosition());
    EXPECT_EQ(first->GetSize(), tab->clientRect.GetSize());

    // Replacing destroys the old window; the same window again is kept.
    wxWeakRef<wxWindow> second = new wxPanel(ctrl);
    tab->SetWindow(second);
    EXPECT_FALSE(first);
    tab->SetWindow(second);
    EXPECT_TRUE(second);

    // Closing the tab hides its window.
    ctrl->GetTab(0)->Select(true);
    EXPECT_FALSE(second->IsShown());

    // A tab of the control adopts a window created under another parent.
    wxWeakRef<wxWindow> third = new wxPanel(frame);
    ctrl->GetTab(0)->SetWindow(third);
    EXPECT_EQ(third->GetParent(), ctrl);

    // Moved to another tab, a window has one owner only.
    ctrl->GetTab(0)->SetWindow(second);
    EXPECT_EQ(tab->GetWindow(), nullptr);
    EXPECT_TRUE(third == nullptr); // replaced, so destroyed
    tab->SetWindow(second);
    EXPECT_EQ(ctrl->GetTab(0)->GetWindow(), nullptr);
    // The earlier panel is gone, so the reference gets a new one for the DeleteTab check at the
    // end.
    third = new wxPanel(ctrl);
    ctrl->GetTab(0)->SetWindow(third);

    // Setting null destroys the hosted window; ReleaseWindow is the way to keep it alive.
    tab->SetWindow(nullptr);
    EXPECT_FALSE(second);
    EXPECT_EQ(tab->GetWindow(), nullptr);

    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_FALSE(third);
}

TEST_F(ObjectTest, AReleasedWindowOutlivesItsTab)
{
    AddTabs(2);
    wxStowletTab* open = ctrl->GetTab(1);
    RunLoopUntil([&] { return !ctrl->IsAnimating(); });
    wxWeakRef<wxWindow> window = new wxPanel(ctrl);
    open->SetWindow(window);
    ASSERT_TRUE(window->IsShown());

    // Releasing hands the window back and clears the tab's pointer, so a second call gets null.
    EXPECT_EQ(open->ReleaseWindow(), window.get());
    EXPECT_EQ(open->GetWindow(), nullptr);
    EXPECT_EQ(open->ReleaseWindow(), nullptr);
    ASSERT_TRUE(window);
    // A released window is hidden but remains a child of the control, which is why it can be given
    // to another tab later.
    EXPECT_FALSE(window->IsShown());
    EXPECT_EQ(window->GetParent(), ctrl);
    ASSERT_TRUE(ctrl->DeleteTab(1));
    ASSERT_TRUE(window) << "destroyed with the tab that gave it up";

    // Given to another tab it is hosted again, and goes with that tab.
    ctrl->GetTab(0)->SetWindow(window);
    RunLoopUntil([&] { return !ctrl->IsAnimating(); });
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetRect(), ctrl->GetTab(0)->clientRect);
    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_FALSE(window);
}

TEST_F(ObjectTest, HitTestAndControlRectUseTheClientOffset)
{
    AddTabs(1);
    AddItems(0, 1);
    wxStowletTab* tab = ctrl->GetTab(0);
    wxStowletItem* item = tab->GetItem(0);
    const wxRect r = item->GetControlRect();
    // An item's rectangle counts from the corner of its tab's client area. With that corner at (1,
    // 19) and an item at (4, 2), the control rectangle starts at (5, 21).
    EXPECT_EQ(r,
        wxRect(tab->clientRect.x + item->rect.x, tab->clientRect.y + item->rect.y, item->rect.width,
            item->rect.height));
    EXPECT_TRUE(item->HitTest(r.x, r.y));
    // GetRight and GetBottom give the last pixel inside the rectangle, so that corner still hits
    // and one pixel further misses.
    EXPECT_TRUE(item->HitTest(r.GetRight(), r.GetBottom()));
    EXPECT_FALSE(item->HitTest(r.GetRight() + 1, r.y));
    EXPECT_TRUE(tab->HitTest(0, 0));
    // For a tab only the heading counts; the client area below it is not a hit.
    EXPECT_FALSE(tab->HitTest(0, tab->rect.GetBottom() + 1));
}

} // namespace

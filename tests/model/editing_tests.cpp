// In-place caption editing: where the editor opens, how an edit ends (Enter typed for real,
// commit, drop), and the structural operations that end it first.
#include <wx/uiaction.h>

#include "fixture.h"

namespace {

class EditingTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        AddTabs(2);
        AddItems(0, 30);
        AddItems(1, 3);
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Deliver();
        recorder.Clear();
    }
    wxToolItemEditorTextCtrl* Editor() { return ctrl->editor; }
    // The editor lies over r from some point of it to its right end, in its rows.
    void ExpectOver(const wxRect& r)
    {
        const wxRect box = Editor()->GetRect();
        EXPECT_EQ(box.y, r.y);
        EXPECT_EQ(box.height, r.height);
        EXPECT_EQ(box.GetRight(), r.GetRight());
        EXPECT_GE(box.x, r.x);
        EXPECT_LT(box.x, r.x + r.width / 2);
    }
};

TEST_F(EditingTest, EditingATabCaptionAndCommitting)
{
    wxStowletTab* tab = ctrl->GetTab(0);
    ctrl->EditCaption(tab);
    ASSERT_TRUE(Editor()->IsShown());
    EXPECT_EQ(ctrl->GetEditedObject(), tab);
    EXPECT_EQ(Editor()->GetValue(), "Tab 0");
    // Over the caption, from where its text lies (the pixel tests check where that is) to the
    // right end.
    ExpectOver(tab->rect);
    Editor()->ChangeValue("Renamed");
    ctrl->CommitEdit();
    EXPECT_EQ(tab->GetCaption(), "Renamed");
    EXPECT_FALSE(Editor()->IsShown());
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);

    // Dropping leaves the caption alone; closing an idle editor is harmless.
    ctrl->EditCaption(tab);
    Editor()->ChangeValue("Dropped");
    EXPECT_TRUE(ctrl->CloseEditor(false));
    EXPECT_EQ(tab->GetCaption(), "Renamed");
    EXPECT_TRUE(ctrl->CloseEditor(true));
    ctrl->CommitEdit();
    ctrl->EditCaption(nullptr);
    EXPECT_FALSE(Editor()->IsShown());
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(EditingTest, EnterTypedInTheEditorCommits)
{
    wxStowletItem* item = ctrl->GetTab(1)->GetItem(1);
    ctrl->EditCaption(item);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor()->HasFocus(); }));
    Editor()->SelectAll();
    wxUIActionSimulator input;
    input.Text("typed");
    input.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return !Editor()->IsShown(); }));
    EXPECT_EQ(item->GetCaption(), "typed");
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);

    // An empty text is taken as it is.
    ctrl->EditCaption(item);
    ASSERT_TRUE(RunLoopUntil([&] { return Editor()->HasFocus(); }));
    Editor()->Clear();
    input.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return !Editor()->IsShown(); }));
    EXPECT_EQ(item->GetCaption(), "");
    // After Enter the item can be deleted.
    EXPECT_TRUE(ctrl->GetTab(1)->DeleteItem(1));
}

TEST_F(EditingTest, ItemOfAClosedTabOpensItWithoutAnimationAndScrolls)
{
    wxStowletTab* tab = ctrl->GetTab(0);
    ASSERT_NE(ctrl->GetSelectedTab(), tab);
    wxStowletItem* item = tab->GetItem(25);
    ctrl->EditCaption(item);
    EXPECT_EQ(ctrl->GetSelectedTab(), tab);
    EXPECT_FALSE(ctrl->IsAnimating());
    EXPECT_GE(item->rect.y, 0);
    EXPECT_LE(item->rect.GetBottom(), tab->clientRect.height);
    ExpectOver(item->GetControlRect());
    Deliver();
    EXPECT_EQ(recorder.Names(), std::vector<std::string>({ "TAB_SELECTED" }));

    // A new edit abandons the one in progress without committing it.
    Editor()->ChangeValue("lost");
    ctrl->EditCaption(tab->GetItem(0));
    EXPECT_EQ(item->GetCaption(), "Item 25");
    EXPECT_EQ(ctrl->GetEditedObject(), tab->GetItem(0));
}

TEST_F(EditingTest, StructuralOperationsEndTheEdit)
{
    wxStowletTab* open = ctrl->GetTab(1);
    wxStowletItem* item = open->GetItem(0);
    ctrl->EditCaption(item);
    EXPECT_FALSE(open->DeleteItem(0)); // the item under edit is refused
    EXPECT_EQ(open->GetItemCount(), 3);
    Editor()->ChangeValue("kept");
    open->AddItem(wxStowletItem("new")); // commits first
    EXPECT_EQ(item->GetCaption(), "kept");
    EXPECT_FALSE(Editor()->IsShown());

    ctrl->EditCaption(open->GetItem(2));
    Editor()->ChangeValue("also kept");
    ctrl->AddTab(new wxStowletTab("T"));
    EXPECT_EQ(open->GetItem(2)->GetCaption(), "also kept");

    // An edit following its caption through a swap writes where the text came from.
    ctrl->EditCaption(open->GetItem(0));
    Editor()->ChangeValue("swapped");
    ASSERT_TRUE(open->SwapItems(0, 1));
    ctrl->CommitEdit();
    EXPECT_EQ(open->GetItem(1)->GetCaption(), "swapped");
}

// Deleting a tab whose caption or item is under edit drops the edit: nothing is written into
// the destroyed objects (a memory checker run of the suite would flag a write).
TEST_F(EditingTest, DeletingTheEditedTabOrItsItemsTabDropsTheEdit)
{
    ctrl->EditCaption(ctrl->GetTab(1)->GetItem(2));
    Editor()->ChangeValue("never written");
    ASSERT_TRUE(ctrl->DeleteTab(1));
    EXPECT_FALSE(Editor()->IsShown());
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);

    ctrl->EditCaption(ctrl->GetTab(0));
    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);
    ctrl->CommitEdit();
    AddTabs(1);
    EXPECT_EQ(ctrl->GetTab(0)->GetCaption(), "Tab 0");
}

} // namespace

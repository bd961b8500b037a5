// Moves made by dragging are undone and redone like the command panel's changes; a deleted
// item comes back in one step, with one log line that names it.
#include <algorithm>
#include <atomic>

#include <wx/cmdproc.h>
#include <wx/menu.h>

#include "dragdriver.h"
#include "editorfixture.h"

namespace {

std::vector<wxString> Captions(const wxStowletTab* tab)
{
    std::vector<wxString> captions;
    for (int i = 0; i < tab->GetItemCount(); ++i)
        captions.push_back(tab->GetItem(i)->GetCaption());
    return captions;
}

} // namespace

TEST_F(EditorTest, AnItemMovedByDragIsUndoneAndRedone)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 8);
    const std::vector<wxString> before = Captions(tab);
    wxStowletItem* item = tab->GetItem(2);
    std::atomic<bool> begun { false };
    auto onBegin = [&](wxStowletEvent& event) {
        begun = true;
        event.Skip();
    };
    palette()->Bind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
    const wxRect cell = item->GetControlRect();
    const wxRect sixth = tab->GetItem(6)->GetControlRect();
    DragThroughXServer(palette()->ClientToScreen(wxPoint(cell.x + 30, cell.y + cell.height / 2)),
        palette()->ClientToScreen(wxPoint(sixth.x + 30, sixth.y + 3)),
        [&] { return begun.load(); });
    RunLoopUntil([&] { return !palette()->IsDragging(); });
    Deliver();
    palette()->Unbind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
    ASSERT_EQ(tab->GetItemIndex(item), 5);
    const std::vector<wxString> moved = Captions(tab);
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Move item");

    MarkLog();
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(Captions(tab), before);
    EXPECT_EQ(NewLogLines().size(), 1u) << "one ITEM_MOVED line";
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(Captions(tab), moved);
    EXPECT_FALSE(frame->IsModified()) << "moves are not part of the skin file";
    // Undoing the redone move records no new step: the redo is still there afterwards.
    ChooseMenu(wxID_UNDO);
    EXPECT_TRUE(frame->GetHistory()->CanRedo());
    EXPECT_EQ(Captions(tab), before);
}

// A tab moved as a drag moves it (the control's own move, which the editor did not make).
TEST_F(EditorTest, ATabMoveIsUndoneAndRedone)
{
    const wxString first = palette()->GetTab(0)->GetCaption();
    ASSERT_TRUE(palette()->MoveTab(0, 2));
    Deliver();
    ASSERT_EQ(palette()->GetTab(2)->GetCaption(), first);
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetTab(0)->GetCaption(), first);
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(palette()->GetTab(2)->GetCaption(), first);
}

TEST_F(EditorTest, UndoingADeleteBringsTheItemBackWithOneLine)
{
    wxStowletTab* tab = palette()->GetTab(1);
    ASSERT_GT(tab->GetItemCount(), 4);
    const std::vector<wxString> before = Captions(tab);
    frame->m_itemTab->SetValue(1);
    frame->m_itemIndex->SetValue(2);
    Press(ID_ITEM_DELETE);
    MarkLog();
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(Captions(tab), before);
    EXPECT_EQ(NewLogLines(), std::vector<std::string> { "ITEM_ADDED: " + before[2].ToStdString() });
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(tab->GetItemCount(), int(before.size()) - 1);
}

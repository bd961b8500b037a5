// Moves made by dragging are undone and redone like the command panel's changes; a deleted
// item comes back in one step, with one log line that names it.
#include <algorithm>
#include <atomic>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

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

// Runs what after the handlers of the event being handled, the frame's static ones included.
void CallAfterFrame(std::function<void()> what) { wxTheApp->CallAfter(std::move(what)); }

} // namespace

TEST_F(EditorTest, AnItemMovedByDragIsUndoneAndRedone)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 8);
    const std::vector<wxString> before = Captions(tab);
    wxStowletItem* item = tab->GetItem(2);
    const wxRect cell = item->GetControlRect();
    const wxRect sixth = tab->GetItem(6)->GetControlRect();
    ASSERT_TRUE(DragInPalette(
        wxPoint(cell.x + 30, cell.y + cell.height / 2), wxPoint(sixth.x + 30, sixth.y + 3)));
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

// The tooltip of what the pointer rested on closes when another tab opens and when a drag
// starts (the control gives the next object under the pointer its own).
TEST_F(EditorTest, TooltipsCloseOnATabChangeAndWhenADragStarts)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 3);
    auto pointAt = [&](wxStowletTab* owner, int index) {
        const wxRect cell = owner->GetItem(index)->GetControlRect();
        return palette()->ClientToScreen(wxPoint(cell.x + 20, cell.y + cell.height / 2));
    };
    wxUIActionSimulator sim;
    sim.MouseMove(pointAt(tab, 1));
    ASSERT_TRUE(RunLoopUntil([&] { return !palette()->GetToolTipText().empty(); }));

    // What the tooltip is once the frame has handled the notification.
    wxString tipAfter = "(not sent)";
    auto afterFrame = [&](wxStowletEvent& event) {
        event.Skip();
        CallAfterFrame([&] { tipAfter = palette()->GetToolTipText(); });
    };
    palette()->Bind(wxEVT_STOWLET_TAB_SELECTED, afterFrame);
    wxStowletTab* other = palette()->GetTab(palette()->GetTabIndex(tab) == 0 ? 1 : 0);
    ASSERT_GT(other->GetItemCount(), 3);
    other->Select(true);
    Deliver();
    palette()->Unbind(wxEVT_STOWLET_TAB_SELECTED, afterFrame);
    EXPECT_EQ(tipAfter, "") << "closed on the tab change";

    // Over another item the tooltip comes back; a drag of it closes it.
    sim.MouseMove(pointAt(other, 3));
    ASSERT_TRUE(RunLoopUntil([&] { return !palette()->GetToolTipText().empty(); }));
    wxString tipAtEnd = "(no end)";
    auto onEnd = [&](wxStowletEvent& event) {
        tipAtEnd = palette()->GetToolTipText();
        event.Skip();
    };
    palette()->Bind(wxEVT_STOWLET_END_DRAG, onEnd);
    const wxRect first = other->GetItem(0)->GetControlRect();
    EXPECT_TRUE(DragInPalette(
        palette()->ScreenToClient(pointAt(other, 3)), wxPoint(first.x + 20, first.y + 2)));
    palette()->Unbind(wxEVT_STOWLET_END_DRAG, onEnd);
    EXPECT_EQ(tipAtEnd, "");
}

// A drag that starts on a closed caption moves that caption: the press does not open its tab
// (whose slide would carry the captions away under the pointer); a click still opens it.
TEST_F(EditorTest, AClosedCaptionDraggedMovesAndAClickOpensIt)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    wxStowletTab* open = palette()->GetSelectedTab();
    wxStowletTab* first = palette()->GetTab(0);
    ASSERT_NE(open, first);
    const int last = palette()->GetTabCount() - 1;
    const wxRect from = first->rect, to = palette()->GetTab(last)->rect;
    DragThroughXServer(palette()->ClientToScreen(wxPoint(from.x + 30, from.y + from.height / 2)),
        palette()->ClientToScreen(wxPoint(to.x + 30, to.GetBottom() - 2)),
        [&] { return palette()->IsMovingTab(); });
    RunLoopUntil([&] { return !palette()->IsMovingTab() && !palette()->IsAnimating(); });
    Deliver();
    EXPECT_EQ(palette()->GetTabIndex(first), last);
    EXPECT_EQ(palette()->GetSelectedTab(), open) << "the press opened the dragged tab";
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Move tab");

    // A click on it (press and release in place) opens it.
    const wxRect moved = first->rect;
    wxUIActionSimulator sim;
    sim.MouseMove(palette()->ClientToScreen(wxPoint(moved.x + 30, moved.y + moved.height / 2)));
    Settle();
    sim.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] { return palette()->GetSelectedTab() == first; }));
}

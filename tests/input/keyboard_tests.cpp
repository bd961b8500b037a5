// Keyboard navigation through the X server (wxSTOWLET_KEYBOARD): the keys move the selection,
// open tabs, activate, edit and cancel, search by typed letters, leave with Tab; unused keys
// reach the host; the focus mark shows only with the focus. Without the style keys pass by.
#include <wx/button.h>
#include <wx/settings.h>

#include "inputsupport.h"
#include "pixels.h"

namespace {

// Each test starts with item 5 selected, the focus in the control and no recorded events. The
// button gives the focus somewhere else to go.
class Keyboard : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() | wxSTOWLET_KEYBOARD);
        // A second window to move the focus to; the frame no longer stretches the control.
        button = new wxButton(frame, wxID_ANY, "After", wxPoint(170, 10));
        ctrl->SetSize(0, 0, 160, 300);
        frame->SetClientSize(260, 300);
        ASSERT_TRUE(RunLoopUntil([&] { return button->IsShownOnScreen(); }));
        // A click selects item 5 and gives the control the focus.
        ClickAt(CentreOf(tab0->items[5]));
        // The selection changes on the press, so the wait also covers the release; otherwise the
        // first key could arrive with the item still held down.
        ASSERT_TRUE(RunLoopUntil([&] {
            return tab0->selectedIndex == 5 && ctrl->HasFocus() && !tab0->items[5]->pressed;
        }));
        Deliver();
        recorder.Clear();
    }

    // Presses a key (with modifiers) through the X server and lets the result arrive.
    void Press(int key, int modifiers = wxMOD_NONE)
    {
        sim.Char(key, modifiers);
        Settle();
        // A key may open a tab, so the slide is waited out before the result is read. A test that
        // wants to see the slide itself has to call sim.Char directly.
        RunLoopUntil([&] { return !ctrl->IsAnimating(); });
        Deliver();
    }

    wxButton* button = nullptr;
};

TEST_F(Keyboard, KeysMoveTheSelectionInTheOpenTab)
{
    // This gives 238 / 21 = 11, so Page Up from item 29 lands on 18 and Page Down from item 0
    // lands on 11.
    const int rows = (258 - 20) / 21; // the rows the open area shows
    // Each step goes on from the selection the previous one left, so a step cannot be moved or
    // dropped without changing the expected values after it.
    const struct
    {
        const char* name;
        int key, modifiers;
        int selected;
    } steps[] = {
        { "Down", WXK_DOWN, wxMOD_NONE, 6 },
        { "Up", WXK_UP, wxMOD_NONE, 5 },
        { "End", WXK_END, wxMOD_NONE, 29 },
        { "Page Up", WXK_PAGEUP, wxMOD_NONE, 29 - rows },
        { "Home", WXK_HOME, wxMOD_NONE, 0 },
        { "Up at the top", WXK_UP, wxMOD_NONE, 0 },
        { "Page Down", WXK_PAGEDOWN, wxMOD_NONE, rows },
        { "Left in a list", WXK_LEFT, wxMOD_NONE, rows },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Press(s.key, s.modifiers);
        EXPECT_EQ(tab0->selectedIndex, s.selected);
        // The selection is in view, and only one item shows selected.
        const wxRect cell = tab0->items[s.selected]->GetControlRect();
        EXPECT_TRUE(tab0->GetItemArea().Contains(cell)) << cell.y;
        // The flags of all items are added up, because selectedIndex alone would not reveal an
        // item that kept its selected look.
        int flagged = 0;
        for (int i = 0; i < tab0->GetItemCount(); ++i)
            flagged += tab0->items[i]->selected;
        EXPECT_EQ(flagged, 1);
    }
    // Each move that changed the selection sent ITEM_SELECTED, as a click does.
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_SELECTED), 6);
}

TEST_F(Keyboard, IconGridMovesByColumnsAndRows)
{
    ctrl->SetStyle(wxSTOWLET_STYLE_ICONS);
    ctrl->UpdateLayout();
    Settle();
    // With an item height of 20 this is 150 / 20 = 7 cells in a row, and the selection then goes
    // 5, 6, 13, 12 and back to 5.
    const int perRow = (160 - 6 - 4) / ctrl->GetItemHeight();
    Press(WXK_RIGHT);
    EXPECT_EQ(tab0->selectedIndex, 6);
    Press(WXK_DOWN);
    EXPECT_EQ(tab0->selectedIndex, 6 + perRow);
    Press(WXK_LEFT);
    EXPECT_EQ(tab0->selectedIndex, 5 + perRow);
    Press(WXK_UP);
    EXPECT_EQ(tab0->selectedIndex, 5);
}

TEST_F(Keyboard, CtrlUpAndDownOpenTheNeighbouringTabsWithTheirSlide)
{
    wxStowletTab* tab1 = ctrl->GetTab(1);
    // Press would return only after the slide had ended, so the key is sent directly here.
    sim.Char(WXK_DOWN, wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetSelectedTab() == tab1; }));
    EXPECT_TRUE(ctrl->IsAnimating()) << "it slides";
    // This key is sent without waiting for the slide to end, and it still has to open the next
    // tab.
    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(2));
    Press(WXK_DOWN, wxMOD_CONTROL); // no tab after the last
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(2));
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    Press(WXK_UP, wxMOD_CONTROL);
    EXPECT_EQ(ctrl->GetSelectedTab(), tab0);
    // The four are tab 1, tab 2, tab 1 again and tab 0; the key pressed on the last tab adds none.
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_TAB_SELECTED), 4);
}

TEST_F(Keyboard, EnterSpaceAndADoubleClickActivate)
{
    Press(WXK_RETURN);
    Press(WXK_SPACE);
    ASSERT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_ACTIVATED), 2);
    EXPECT_EQ(recorder.events[0].item, tab0->items[5]);
    EXPECT_EQ(recorder.events[0].index, 5);
    recorder.Clear();
    MoveTo(CentreOf(tab0->items[7]));
    sim.MouseDblClick();
    // The two clicks come in through the event loop, so notifications are delivered again on each
    // check until the activation is recorded.
    ASSERT_TRUE(RunLoopUntil([&] {
        Deliver();
        return recorder.Count(wxEVT_STOWLET_ITEM_ACTIVATED) == 1;
    }));
    // The activation is the last event, since the first press of the double click already selected
    // item 7.
    const RecordedEvent& activated = recorder.events.back();
    EXPECT_EQ(activated.item, tab0->items[7]);
    EXPECT_EQ(tab0->selectedIndex, 7);
}

TEST_F(Keyboard, F2EditsTheSelectedCaptionAndEscapeCancelsWritingNothing)
{
    wxStowletItem* item = tab0->items[5];
    Press(WXK_F2);
    // The editor must have the focus before typing starts, or the letters would go to the control
    // and search the captions.
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->editor->IsShown() && ctrl->editor->HasFocus(); }));
    EXPECT_EQ(ctrl->GetEditedObject(), item);
    sim.Text("zz");
    Settle();
    Press(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->editor->IsShown(); }));
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);
    // The typed letters reached only the editor, so the caption is the one SetUp gave it.
    EXPECT_EQ(item->GetCaption(), "Item 5");
    EXPECT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); })) << "the focus comes back";
}

TEST_F(Keyboard, TypedLettersSelectTheNextMatchingCaption)
{
    // All other captions start with "Item", so only these three can match a "p".
    tab0->items[12]->SetCaption("Pencil");
    tab0->items[20]->SetCaption("Pen");
    tab0->items[25]->SetCaption("Paper");
    // One letter looks past the selection (5); more letters refine from there, wrapping.
    sim.Text("p");
    ASSERT_TRUE(RunLoopUntil([&] { return tab0->selectedIndex == 12; })) << tab0->selectedIndex;
    // The letters now make "pa", which rules out Pencil at 12 and Pen at 20 and leaves Paper at
    // 25.
    sim.Text("a");
    ASSERT_TRUE(RunLoopUntil([&] { return tab0->selectedIndex == 25; })) << tab0->selectedIndex;
    sim.Text("x");
    // No change is expected, so there is no condition to wait for; the key is only given time to
    // arrive.
    Settle();
    EXPECT_EQ(tab0->selectedIndex, 25) << "no caption starts with \"pax\"";
}

TEST_F(Keyboard, TabLeavesTheControlAndUnusedKeysReachTheHost)
{
    int hostKeys = 0;
    // The accelerator turns F5 into a menu event of the frame, which comes only if the control
    // lets the key through.
    wxAcceleratorEntry entry(wxACCEL_NORMAL, WXK_F5, wxID_REFRESH);
    frame->SetAcceleratorTable(wxAcceleratorTable(1, &entry));
    auto onMenu = [&](wxCommandEvent&) { ++hostKeys; };
    frame->Bind(wxEVT_MENU, onMenu, wxID_REFRESH);
    Press(WXK_F5);
    EXPECT_TRUE(RunLoopUntil([&] { return hostKeys == 1; })) << "F5 reached the frame";

    Press(WXK_TAB);
    EXPECT_TRUE(RunLoopUntil([&] { return button->HasFocus(); }));
    Press(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    // Unbind recognises a lambda by its address, so the same named object is passed both times. It
    // must go before the test ends, because it refers to a local counter.
    frame->Unbind(wxEVT_MENU, onMenu, wxID_REFRESH);
}

TEST_F(Keyboard, TheFocusMarkShowsOnlyWithTheFocus)
{
    const wxRect cell = tab0->items[5]->GetControlRect();
    EXPECT_EQ(ctrl->GetFocusMarkRect(), cell);
    // The theme's focus colour, which shows on the default selected fill.
    const wxColour mark = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    auto marked = [&] {
        const wxImage image = RenderControl(ctrl);
        return PixelIs(image, cell.x + cell.width / 2, cell.y + 1, mark)
            && PixelIs(image, cell.x + 1, cell.y + cell.height / 2, mark);
    };
    EXPECT_TRUE(marked());
    button->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return button->HasFocus(); }));
    EXPECT_TRUE(ctrl->GetFocusMarkRect().IsEmpty());
    EXPECT_FALSE(marked());
}

TEST_F(Keyboard, WithoutTheStyleKeysPassBy)
{
    ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() & ~long(wxSTOWLET_KEYBOARD));
    // The control gets the focus, so that keys without effect are due to the missing style and not
    // to a lost focus.
    ctrl->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    // With the style set, these keys would move the selection, activate the item and open the
    // editor.
    for (int key : { WXK_DOWN, WXK_END, WXK_RETURN, WXK_F2 })
        Press(key);
    EXPECT_EQ(tab0->selectedIndex, 5);
    EXPECT_FALSE(ctrl->editor->IsShown());
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(ctrl->GetFocusMarkRect().IsEmpty());
}

} // namespace

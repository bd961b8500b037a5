// Keyboard focus beside the toolkit's own controls, through the X server: in a panel with a list
// box, a list control and a tree, Tab passes a palette without wxSTOWLET_KEYBOARD by
// (no key has a meaning there) and stops at one with the style, in both directions; a click
// gives either palette the focus, as it gives the list box and the list control theirs. The style
// set or cleared later counts as the one given at creation.
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "fixture.h"

namespace {

class FocusBesideToolkit : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "focus", wxPoint(20, 20), wxSize(900, 300));
        wxPanel* panel = new wxPanel(frame);
        wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
        listBox = new wxListBox(panel, wxID_ANY);
        listBox->Append("one");
        plain = new wxStowlet(panel, wxID_ANY, wxDefaultPosition, wxSize(120, 200));
        listCtrl = new wxListCtrl(panel, wxID_ANY, wxDefaultPosition, wxSize(120, 200), wxLC_LIST);
        listCtrl->InsertItem(0, "one");
        keyboard = new wxStowlet(
            panel, wxID_ANY, wxDefaultPosition, wxSize(120, 200), wxSTOWLET_KEYBOARD);
        tree = new wxTreeCtrl(panel, wxID_ANY, wxDefaultPosition, wxSize(120, 200));
        tree->AddRoot("root");
        for (wxStowlet* palette : { plain, keyboard }) {
            wxStowletTab* tab = new wxStowletTab("Tab");
            palette->AddTab(tab);
            tab->AddItem(wxStowletItem("Item"));
        }
        for (wxWindow* w :
            std::initializer_list<wxWindow*> { listBox, plain, listCtrl, keyboard, tree })
            row->Add(w, 1, wxEXPAND | wxALL, 4);
        panel->SetSizer(row);
        frame->Show();
        ASSERT_TRUE(RunLoopUntil([&] { return tree->IsShownOnScreen(); }));
        Settle();
    }
    void TearDown() override
    {
        DestroyNow(frame);
        DeliverQueuedEvents();
    }

    // Presses Tab (or Shift+Tab) through the X server and waits until the focus is on expected.
    bool TabTo(wxWindow* expected, bool backwards = false)
    {
        sim.Char(WXK_TAB, backwards ? wxMOD_SHIFT : wxMOD_NONE);
        return RunLoopUntil([&] { return wxWindow::FindFocus() == expected; });
    }
    bool ClickInto(wxWindow* window)
    {
        const wxRect r = window->GetScreenRect();
        sim.MouseMove(r.x + r.width / 2, r.y + 30);
        sim.MouseClick();
        return RunLoopUntil([&] { return wxWindow::FindFocus() == window; });
    }

    wxFrame* frame = nullptr;
    wxListBox* listBox = nullptr;
    wxStowlet* plain = nullptr;
    wxListCtrl* listCtrl = nullptr;
    wxStowlet* keyboard = nullptr;
    wxTreeCtrl* tree = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(FocusBesideToolkit, TabStopsOnlyAtAPaletteWithTheKeyboardStyle)
{
    ASSERT_TRUE(ClickInto(listBox));
    EXPECT_TRUE(TabTo(listCtrl)) << "passes the palette without the style by";
    EXPECT_TRUE(TabTo(keyboard)) << "stops at the one with it, as at the toolkit's own controls";
    EXPECT_TRUE(TabTo(tree));
    EXPECT_TRUE(TabTo(keyboard, true));
    EXPECT_TRUE(TabTo(listCtrl, true));
    EXPECT_TRUE(TabTo(listBox, true));
    EXPECT_FALSE(plain->AcceptsFocusFromKeyboard());
    EXPECT_TRUE(keyboard->AcceptsFocusFromKeyboard());
}

// The style set and cleared after creation: Tab follows the style the palettes have now, not
// the one they were made with.
TEST_F(FocusBesideToolkit, TabFollowsTheKeyboardStyleChangedAfterCreation)
{
    plain->SetWindowStyleFlag(plain->GetWindowStyleFlag() | wxSTOWLET_KEYBOARD);
    keyboard->SetWindowStyleFlag(keyboard->GetWindowStyleFlag() & ~wxSTOWLET_KEYBOARD);
    Settle(); // the panel makes its list of windows Tab visits again when idle
    ASSERT_TRUE(ClickInto(listBox));
    EXPECT_TRUE(TabTo(plain)) << "stops at the palette given the style";
    EXPECT_TRUE(TabTo(listCtrl));
    EXPECT_TRUE(TabTo(tree)) << "passes the one that lost it by";
    EXPECT_TRUE(TabTo(listCtrl, true));
    EXPECT_TRUE(TabTo(plain, true));
    EXPECT_TRUE(plain->AcceptsFocusFromKeyboard());
    EXPECT_FALSE(keyboard->AcceptsFocusFromKeyboard());
    EXPECT_TRUE(ClickInto(keyboard)) << "a click still gives it the focus";
}

TEST_F(FocusBesideToolkit, AClickGivesEitherPaletteTheFocusAsItGivesTheListsTheirs)
{
    EXPECT_TRUE(ClickInto(listCtrl));
    EXPECT_TRUE(ClickInto(plain));
    EXPECT_TRUE(ClickInto(listBox));
    EXPECT_TRUE(ClickInto(keyboard));
}

} // namespace

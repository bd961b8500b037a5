// The search field of wxSTOWLET_SEARCH: laid out above the captions as part of the control, its
// text the filter, and with wxSTOWLET_KEYBOARD real keys through the X server moving between it
// and the palette.
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/srchctrl.h>
#include <wx/uiaction.h>

#include "fixture.h"

namespace {

class SearchField : public StowletTest
{
protected:
    void SetUp() override
    {
        sim.MouseMove(0, 0);
        StowletTest::SetUp();
        for (int t = 0; t < 2; ++t) {
            ctrl->AddTab(new wxStowletTab(wxString::Format("Tab %d", t), t, -1));
            for (const char* caption : { "Button", "Check box", "Radio button", "Label" })
                ctrl->GetTab(t)->AddItem(wxStowletItem(caption, 0, -1));
        }
        ctrl->GetTab(0)->Select(true);
        Finish();
        plainCaption = ctrl->GetTab(1)->rect;
        ctrl->SetMinSize(wxDefaultSize); // the best size itself, not the size made with
        plainBest = ctrl->GetBestSize();
        ctrl->SetWindowStyleFlag(
            ctrl->GetWindowStyleFlag() | wxSTOWLET_SEARCH | wxSTOWLET_KEYBOARD);
        ctrl->UpdateLayout();
        ctrl->Refresh();
        field = wxDynamicCast(ctrl->GetSearchField(), wxSearchCtrl);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(RunLoopUntil([&] { return field->IsShownOnScreen(); }));
        Settle();
        recorder.Clear();
    }

    void Finish()
    {
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Deliver();
    }

    // Gives the palette the focus with a real click on the open tab's caption.
    void FocusPalette()
    {
        const wxRect caption = ctrl->GetTab(0)->rect;
        sim.MouseMove(
            ctrl->ClientToScreen(wxPoint(caption.x + 30, caption.y + caption.height / 2)));
        sim.MouseClick();
        ASSERT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    }

    // True once the focus is in the search field (its own entry, on some toolkits a child).
    bool FieldHasFocus() const
    {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            if (w == field)
                return true;
        return false;
    }

    wxSearchCtrl* field = nullptr;
    wxUIActionSimulator sim;
    wxRect plainCaption;
    wxSize plainBest;
};

} // namespace

TEST_F(SearchField, TheFieldSitsAboveTheCaptionsAsPartOfTheControl)
{
    const int height = ctrl->GetSearchFieldHeight();
    ASSERT_GT(height, 0);
    EXPECT_EQ(field->GetParent(), ctrl);
    EXPECT_EQ(field->GetRect(), wxRect(0, 0, ctrl->GetClientSize().x, height));
    // Every caption and the open area moved down by the field's height, nothing else changed.
    EXPECT_EQ(ctrl->GetTab(0)->rect.y, height);
    EXPECT_EQ(wxRect(ctrl->GetTab(1)->rect), plainCaption);
    EXPECT_EQ(ctrl->GetBestSize(), plainBest + wxSize(0, height));
    // The strip holds no part of the palette, and a tab cannot host the field.
    EXPECT_EQ(ctrl->HitTestObject(wxPoint(20, height / 2)), nullptr);
    wxStowletTab* tab = ctrl->GetTab(1);
    tab->SetWindow(field);
    EXPECT_EQ(tab->GetWindow(), nullptr);
    // A resize keeps it across the width; the style taken away takes it away.
    frame->SetClientSize(200, 300);
    ASSERT_TRUE(RunLoopUntil([&] { return field->GetSize().x == 200; }));
    ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() & ~wxSTOWLET_SEARCH);
    ctrl->UpdateLayout();
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetSearchField() == nullptr; }));
    EXPECT_EQ(ctrl->GetTab(0)->rect.y, 0);
}

TEST_F(SearchField, RealKeysMoveBetweenTheFieldAndThePalette)
{
    FocusPalette();
    // A letter typed in the palette starts the search; the rest follows in the field.
    sim.Char('r');
    ASSERT_TRUE(RunLoopUntil([&] { return FieldHasFocus() && ctrl->GetFilter() == "r"; }))
        << ctrl->GetFilter();
    sim.Text("a bu");
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetFilter() == "ra bu"; })) << ctrl->GetFilter();
    Finish();
    wxStowletTab* tab = ctrl->GetTab(0);
    EXPECT_EQ(tab->GetShownCount(), 1);
    EXPECT_EQ(tab->GetSelectedIndex(), 2);
    // Enter activates the selected match, named by its index in the tab.
    recorder.Clear();
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] {
        DeliverQueuedEvents();
        return recorder.Count(wxEVT_STOWLET_ITEM_ACTIVATED) == 1;
    }));
    EXPECT_EQ(recorder.events.back().itemIndex, 2);
    // Down goes to the first match in the palette.
    sim.Char(WXK_DOWN);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    EXPECT_EQ(tab->GetSelectedIndex(), 2);
    // Ctrl+F goes back; Escape clears the filter, a second one returns to the palette.
    sim.Char('f', wxMOD_CONTROL);
    ASSERT_TRUE(RunLoopUntil([&] { return FieldHasFocus(); }));
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetFilter().empty() && !ctrl->IsFiltered(); }))
        << ctrl->GetFilter();
    EXPECT_TRUE(FieldHasFocus());
    EXPECT_EQ(tab->GetShownCount(), 4);
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_FILTER_CHANGED), 1); // cleared
}

// The README's picture of a filtered palette, written where STOWLET_FILTER_PICTURE names (a
// PNG), from what the X server shows: the demo skin, the search field and a filter.
TEST(FilterPicture, WrittenWhenAsked)
{
    const char* out = std::getenv("STOWLET_FILTER_PICTURE");
    if (!out)
        GTEST_SKIP() << "set STOWLET_FILTER_PICTURE to a PNG path to write the picture";
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "wxStowlet filter", wxPoint(40, 40));
    wxStowlet* palette = new wxStowlet(frame, wxID_ANY, wxDefaultPosition, wxSize(200, 330),
        wxBORDER_NONE | wxSTOWLET_KEYBOARD | wxSTOWLET_SEARCH);
    frame->SetClientSize(200, 330);
    ASSERT_TRUE(palette->LoadSkin(STOWLET_RES_DIR "/skins/demo.xml"));
    const struct
    {
        const char* tab;
        std::vector<const char*> items;
    } tabs[] = {
        { "Common controls", { "Button", "Check box", "Radio button", "Label", "Text field" } },
        { "Containers", { "Panel", "Group box", "Notebook", "Splitter" } },
        { "Menus and toolbars", { "Menu bar", "Tool bar", "Tool bar button", "Status bar" } },
        { "Data views", { "List box", "Tree view", "Grid" } },
    };
    int icon = 0;
    for (const auto& t : tabs) {
        wxStowletTab* tab = new wxStowletTab(t.tab, 0, icon % 4);
        palette->AddTab(tab);
        for (const char* caption : t.items)
            tab->AddItem(wxStowletItem(caption, 0, icon++ % 4));
    }
    palette->GetTab(1)->Select(true);
    frame->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return palette->IsShownOnScreen(); }));
    wxDynamicCast(palette->GetSearchField(), wxSearchCtrl)->SetValue("bu");
    ASSERT_TRUE(RunLoopUntil([&] { return !palette->IsAnimating() && palette->IsFiltered(); }));
    Settle();
    // The whole palette painted once more, as it stands after the slide.
    palette->Refresh();
    palette->Update();
    Settle();
    wxSize size = palette->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        wxScreenDC screen;
        const wxPoint origin = palette->ClientToScreen(wxPoint(0, 0));
        dc.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG));
    DestroyNow(frame);
}

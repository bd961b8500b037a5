// The property sheet gets the width: every pixel the palette and the command panel do not need,
// booleans as check boxes; the panes and the window are kept between runs, and View > Reset
// layout puts the panes back.
#include <wx/dcclient.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "editorfixture.h"

TEST_F(EditorTest, TheSheetGetsTheWidthTheOtherPanesDoNotNeed)
{
    ASSERT_EQ(frame->GetSize(), frame->FromDIP(wxSize(900, 680)));
    wxWindow* panel = frame->m_commandPanel;
    const int needed = panel->GetSizer()->GetMinSize().x;
    EXPECT_LE(panel->GetClientSize().x, needed + frame->FromDIP(40)) << "the panel takes no more";
    EXPECT_GE(frame->m_propertyGrid->GetParent()->GetSize().x, frame->FromDIP(300));
    // Booleans are check boxes, which need no room for "False".
    int flags = 0;
    for (wxPropertyGridIterator it = frame->m_propertyGrid->GetIterator(); !it.AtEnd(); ++it) {
        if ((*it)->IsKindOf(wxCLASSINFO(wxBoolProperty))) {
            ++flags;
            EXPECT_TRUE((*it)->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool()) << (*it)->GetName();
        }
    }
    EXPECT_GT(flags, 10);
}

TEST_F(EditorTest, AWiderWindowWidensTheSheetNotTheCommandPanel)
{
    wxWindow* sheet = frame->m_propertyGrid->GetParent();
    const int sheetWidth = sheet->GetSize().x;
    const int panelWidth = frame->m_commandPanel->GetSize().x;
    const int extra = frame->FromDIP(200);
    frame->SetSize(frame->GetSize() + wxSize(extra, 0));
    ASSERT_TRUE(RunLoopUntil([&] { return sheet->GetSize().x >= sheetWidth + extra; }))
        << sheet->GetSize().x << " from " << sheetWidth;
    EXPECT_EQ(frame->m_commandPanel->GetSize().x, panelWidth);
    frame->SetSize(frame->FromDIP(wxSize(900, 680)));
    ASSERT_TRUE(RunLoopUntil([&] { return sheet->GetSize().x == sheetWidth; }))
        << sheet->GetSize().x << " back from " << sheetWidth + extra;
    EXPECT_EQ(frame->m_commandPanel->GetSize().x, panelWidth);
}

TEST_F(EditorTest, PanesAndWindowAreKeptBetweenRunsAndResetLayoutPutsThemBack)
{
    TempFolder folder;
    wxFileConfig* config = new wxFileConfig("editor", "", folder.File("editor.ini"));
    delete wxConfigBase::Set(config);
    StowletTestFrame* first = new StowletTestFrame(nullptr);
    first->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return first->IsShownOnScreen(); }));
    first->TogglePane("Canvas");
    const wxSize size = first->FromDIP(wxSize(1000, 720));
    first->SetSize(size);
    DeliverQueuedEvents();
    DestroyNow(first);
    DeliverQueuedEvents();
    config->Flush();

    StowletTestFrame* second = new StowletTestFrame(nullptr);
    second->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return second->IsShownOnScreen(); }));
    EXPECT_FALSE(second->IsPaneShown("Canvas"));
    EXPECT_EQ(second->GetSize(), size);
    EXPECT_EQ(second->m_manager.GetPane("Canvas").caption, "Canvas");
    ASSERT_TRUE(second->ProcessCommand(ID_VIEW_RESET_LAYOUT));
    EXPECT_TRUE(second->IsPaneShown("Canvas"));
    DestroyNow(second);
    DeliverQueuedEvents();
    delete wxConfigBase::Set(nullptr);
}

// At the default size every row shows its name and its value whole (measured in the grid's font,
// names in bold as modified rows are drawn), and the command panel, narrower than its widgets
// need, scrolls each of them wholly into view.
TEST_F(EditorTest, EveryValueOfTheDemoSkinShowsWholeAtTheDefaultSize)
{
    ASSERT_EQ(frame->GetSize(), frame->FromDIP(wxSize(900, 680)));
    wxPropertyGrid* grid = frame->m_propertyGrid;
    wxClientDC dc(grid);
    const int splitter = grid->GetSplitterPosition();
    const int right = grid->GetClientSize().x;
    int rows = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it) {
        wxPGProperty* row = *it;
        if (row->IsCategory())
            continue;
        ++rows;
        dc.SetFont(grid->GetFont().Bold());
        const int labelStart = grid->GetMarginWidth() + static_cast<int>(row->GetDepth() - 1) * 10
            + wxPG_XBEFORETEXT;
        EXPECT_LE(labelStart + dc.GetTextExtent(row->GetLabel()).x, splitter) << row->GetName();
        // A check box; a row with sub-rows (a font, a bitmap set) joins their values, each of
        // which is checked on its own row.
        if (row->IsKindOf(wxCLASSINFO(wxBoolProperty)) || row->GetChildCount() > 0)
            continue;
        dc.SetFont(grid->GetFont());
        const wxString shown = row->GetDisplayedString();
        const wxRect image = grid->GetImageRect(row, -1);
        const int valueStart
            = (image.width > 0 ? image.GetRight() + 1 : splitter) + wxPG_XBEFORETEXT;
        EXPECT_LE(valueStart + dc.GetTextExtent(shown).x, right)
            << row->GetName() << " shows \"" << shown << "\"";
    }
    EXPECT_GT(rows, 40);

    // The panel is narrower than its widgets but scrolls each into view whole.
    auto* panel = dynamic_cast<wxScrolled<wxPanel>*>(frame->m_commandPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_LT(panel->GetClientSize().x, panel->GetVirtualSize().x);
    int unitX = 0, unitY = 0;
    panel->GetScrollPixelsPerUnit(&unitX, &unitY);
    ASSERT_GT(unitX, 0);
    ASSERT_GT(unitY, 0);
    int widgets = 0;
    for (wxWindow* child : panel->GetChildren()) {
        if (!child->IsShown() || child->IsKindOf(wxCLASSINFO(wxStaticBox)))
            continue; // a group's frame holds no input of its own
        ++widgets;
        const wxPoint at = panel->CalcUnscrolledPosition(child->GetPosition());
        panel->Scroll(at.x / unitX, at.y / unitY);
        DeliverQueuedEvents();
        const wxRect shown = child->GetRect();
        EXPECT_TRUE(panel->GetClientRect().Contains(shown))
            << child->GetName() << " " << child->GetLabel() << " at " << shown.x << "," << shown.y
            << " " << shown.width << "x" << shown.height;
    }
    EXPECT_GT(widgets, 20);
    panel->Scroll(0, 0);
}

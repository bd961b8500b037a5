// The property sheet tells the truth: colour rows refuse text that names no colour, sizes stay
// in the range the control paints (and say so), every name fits its column and has a
// description, the image dialog opens on every image, and the preview shows the four looks.
#include <wx/dcclient.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "advimageproperty.h"
#include "colourtextproperty.h"
#include "editorfixture.h"
#include "skinpreview.h"

class SheetTruthTest : public EditorTest
{
protected:
    wxPGProperty* Row(const char* name)
    {
        wxPGProperty* row = frame->m_propertyGrid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << name;
        return row;
    }
    // A command of the log's context menu, as the popup sends it.
    bool Choose(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        return frame->ProcessWindowEvent(event);
    }
    void Edit(const char* name, const wxVariant& value)
    {
        ASSERT_TRUE(frame->m_propertyGrid->ChangePropertyValue(Row(name), value));
        Deliver();
    }
};

TEST_F(SheetTruthTest, ColourRowsTakeOnlyTextThatNamesAColour)
{
    auto* row = dynamic_cast<StrictColourProperty*>(Row("TabTextColour"));
    ASSERT_NE(row, nullptr);
    const std::pair<const char*, bool> texts[] = { { "banana", false }, { "", false },
        { "(300,0,0)", false }, { "(1,2)", false }, { "1,2,x", false }, { "(1,2,3)", true },
        { " 10, 20, 30 ", true }, { "#ff8000", true }, { "red", true }, { "Black", true } };
    for (const auto& [text, valid] : texts) {
        SCOPED_TRACE(text);
        wxVariant value = row->GetValue();
        EXPECT_EQ(row->StringToValue(value, text), valid);
    }
    // The grid's own validation refuses the edit: the control keeps its colour.
    const wxColour before = palette()->GetTabTextColour();
    wxVariant value = row->GetValue();
    EXPECT_FALSE(row->StringToValue(value, "banana"));
    EXPECT_EQ(palette()->GetTabTextColour(), before);
}

// Typed sizes are read as 64-bit numbers, made positive and kept to 0..4096 before they reach
// the control, so nothing is truncated to 32 bits on the way; a clamp is reported.
TEST_F(SheetTruthTest, SizesStayInThePaintableRangeAndAClampIsReported)
{
    struct Case
    {
        long long typed;
        int kept;
        bool reported;
    };
    const Case cases[] = { { 30, 30, false }, { -12, 12, false }, { 4096, 4096, false },
        { 4097, 4096, true }, { 4294967297LL, 4096, true }, { -9000000000LL, 4096, true } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frame->GetStatusBar()->SetStatusText("", 0);
        Edit("ItemHeight", wxVariant(wxLongLong(c.typed)));
        EXPECT_EQ(palette()->GetItemHeight(), c.kept);
        EXPECT_EQ(Row("ItemHeight")->GetValue().GetLong(), c.kept);
        const wxString status = frame->GetStatusBar()->GetStatusText(0);
        EXPECT_EQ(status.Contains("ItemHeight"), c.reported) << status;
    }
}

TEST_F(SheetTruthTest, EveryNameFitsItsColumnAndHasADescription)
{
    wxPropertyGrid* grid = frame->m_propertyGrid;
    wxClientDC dc(grid);
    dc.SetFont(grid->GetFont().Bold()); // a modified row's name is drawn bold
    int rows = 0;
    for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it) {
        wxPGProperty* row = *it;
        if (row->IsCategory())
            continue;
        ++rows;
        SCOPED_TRACE(row->GetName().ToStdString());
        EXPECT_LE(dc.GetTextExtent(row->GetLabel()).x, grid->GetSplitterPosition());
        EXPECT_FALSE(row->GetHelpString().empty());
    }
    EXPECT_EQ(rows, 45);

    // Selecting a row shows its description under the sheet.
    wxPropertyGridEvent event(wxEVT_PG_SELECTED, grid->GetId());
    event.SetEventObject(grid);
    event.SetProperty(Row("TabHeight"));
    grid->HandleWindowEvent(event);
    // Wrapped to the pane's width, the line keeps every word.
    auto shownHelp = [&] {
        wxString shown = frame->m_sheetHelp->GetLabel();
        shown.Replace("\n", " ");
        return shown;
    };
    EXPECT_EQ(shownHelp(), Row("TabHeight")->GetHelpString());

    // A colour that a flag hides says which flags.
    event.SetProperty(Row("ItemHoverColour"));
    grid->HandleWindowEvent(event);
    const wxString shown = shownHelp();
    EXPECT_EQ(shown, Row("ItemHoverColour")->GetHelpString());
    for (const char* flag : { "ItemsTransparent", "UseItemHoverBackground" })
        EXPECT_TRUE(shown.Contains(flag)) << shown;
    EXPECT_TRUE(Row("ItemsTransparent")->GetHelpString().Contains("hover"));
}

TEST_F(SheetTruthTest, TheImageDialogOpensOnAllImageFiles)
{
    const wxString wildcard = AllImagesWildcard();
    EXPECT_TRUE(wildcard.StartsWith("All image files (")) << wildcard;
    const wxString first = wildcard.BeforeFirst('|', nullptr);
    const wxString patterns = wildcard.AfterFirst('|').BeforeFirst('|');
    for (const char* pattern : { "*.png", "*.PNG", "*.xpm" })
        EXPECT_TRUE((";" + patterns + ";").Contains(wxString(";") + pattern + ";")) << patterns;
    EXPECT_TRUE(first.Contains("*.png"));
}

// One caption and one item in each look; each look shows its own colour.
TEST_F(SheetTruthTest, ThePreviewShowsEveryLookWithTheEditedSkin)
{
    SkinPreview* preview = frame->m_preview;
    ASSERT_NE(preview, nullptr);
    Edit("UseItemSelectedBackground", false);
    Edit("SelectedItemTransparent", false);
    Edit("ItemSelectedColour", WXVARIANT(wxColour(0, 255, 0)));
    Edit("ItemsTransparent", false);
    Edit("ItemHoverColour", WXVARIANT(wxColour(255, 0, 255)));
    preview->Sync();
    const wxImage image = preview->RenderLooks();
    const int w = image.GetWidth() / SkinPreview::kColumns;
    const int h = image.GetHeight() / SkinPreview::kRows;
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 10);
    // Pixels of one colour in one look's cell (0 normal, 1 hover, 2 selected, 3 pressed).
    auto count = [&](int look, const wxColour& colour) {
        int n = 0;
        const int x0 = (look % SkinPreview::kColumns) * w, y0 = (look / SkinPreview::kColumns) * h;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                n += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green()
                    && image.GetBlue(x, y) == colour.Blue();
        return n;
    };
    const wxColour green(0, 255, 0), magenta(255, 0, 255);
    EXPECT_EQ(count(0, green), 0);
    EXPECT_EQ(count(0, magenta), 0);
    EXPECT_GT(count(1, magenta), 20);
    EXPECT_GT(count(2, green), 20);
    EXPECT_GT(count(3, green), 20);

    // Each look is as tall as a caption and an item of the skin.
    Edit("TabHeight", 40L);
    EXPECT_EQ(preview->GetMinSize().y,
        SkinPreview::kRows * (40 + palette()->GetItemHeight() + 6 + preview->GetCharHeight() + 2));

    // Each look carries its name under it, drawn in the strip's text colour.
    const wxImage named = preview->RenderLooks();
    const wxColour ink = preview->GetParent()->GetForegroundColour();
    for (int look = 0; look < SkinPreview::kLooks; ++look) {
        const wxRect label = preview->LabelRect(look);
        int n = 0;
        for (int y = label.y; y < label.GetBottom() && y < named.GetHeight(); ++y)
            for (int x = label.x; x < label.GetRight() && x < named.GetWidth(); ++x)
                n += named.GetRed(x, y) == ink.Red() && named.GetGreen(x, y) == ink.Green()
                    && named.GetBlue(x, y) == ink.Blue();
        EXPECT_GT(n, 10) << SkinPreview::LookName(look);
    }
    EXPECT_EQ(SkinPreview::LookName(2), "Selected");
}

// The captions' three-part pictures reach the preview too, in every look (the preview takes the
// control's decoded pictures rather than reading the files again).
TEST_F(SheetTruthTest, ThePreviewShowsTheControlsCaptionPictures)
{
    const wxString file = wxFileName::CreateTempFileName("stowlet-red") + ".png";
    wxImage red(4, 4);
    red.SetRGB(wxRect(0, 0, 4, 4), 255, 0, 0);
    ASSERT_TRUE(red.SaveFile(file, wxBITMAP_TYPE_PNG));
    const wxStowletBitmapSet set(file, file, file);
    ASSERT_TRUE(set.left.IsOk());
    palette()->SetTabBackground(set, set, set);
    palette()->SetUseTabBackground(true);
    SkinPreview* preview = frame->m_preview;
    preview->Sync();
    const wxImage image = preview->RenderLooks();
    wxRemoveFile(file);
    const int w = image.GetWidth() / SkinPreview::kColumns;
    const int h = image.GetHeight() / SkinPreview::kRows;
    for (int look = 0; look < SkinPreview::kLooks; ++look) {
        // The caption's band, at the top of the look's cell.
        const int x0 = (look % SkinPreview::kColumns) * w, y0 = (look / SkinPreview::kColumns) * h;
        int n = 0;
        for (int y = y0; y < y0 + palette()->GetTabHeight() && y < image.GetHeight(); ++y)
            for (int x = x0; x < x0 + w; ++x)
                n += image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0
                    && image.GetBlue(x, y) == 0;
        EXPECT_GT(n, w) << "look " << look;
    }
}

TEST_F(SheetTruthTest, TheLogMenuClearsAndSavesTheLog)
{
    std::unique_ptr<wxMenu> menu(frame->CreateLogMenu());
    ASSERT_EQ(menu->GetMenuItemCount(), 2u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabelText(), "Clear");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetItemLabelText(), "Save log...");

    const wxString file = wxFileName::CreateTempFileName("stowlet-log");
    StowletTestFrame::chooseLogFile = [&](wxWindow*) { return std::optional<wxString>(file); };
    const wxString text = frame->m_log->GetValue();
    ASSERT_TRUE(Choose(ID_LOG_SAVE));
    wxString saved;
    ASSERT_TRUE(wxFFile(file).ReadAll(&saved, wxConvUTF8));
    EXPECT_EQ(saved, text);
    wxRemoveFile(file);

    ASSERT_TRUE(Choose(ID_LOG_CLEAR));
    EXPECT_EQ(frame->m_log->GetValue(), "LOG Messages:\r\n");
    StowletTestFrame::chooseLogFile = &StowletTestFrame::ShowSaveLogDialog;

    // A file that cannot be written is reported, naming it.
    StowletTestFrame::chooseLogFile
        = [](wxWindow*) { return std::optional<wxString>("/no/such/folder/log.txt"); };
    ASSERT_TRUE(Choose(ID_LOG_SAVE));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].Contains("/no/such/folder/log.txt"));
    StowletTestFrame::chooseLogFile = &StowletTestFrame::ShowSaveLogDialog;
}

// Text typed into a colour row that names no colour is refused with the reason, in the status
// bar and under the sheet; the row and the control keep their colour.
TEST_F(SheetTruthTest, ARefusedValueSaysWhyAndTheOldValueStays)
{
    wxPropertyGrid* grid = frame->m_propertyGrid;
    wxPGProperty* row = Row("TabTextColour");
    const wxColour before = palette()->GetTabTextColour();
    const wxString shown = row->GetValueAsString();
    ASSERT_TRUE(grid->SelectProperty(row, true));
    wxWindow* editor = grid->GetEditorControl();
    ASSERT_NE(editor, nullptr);
    auto* field = wxDynamicCast(editor, wxTextCtrl);
    ASSERT_NE(field, nullptr) << editor->GetClassInfo()->GetClassName();
    // Keyboard input follows the pointer on a bare X server.
    wxUIActionSimulator sim;
    const wxRect rect = field->GetScreenRect();
    sim.MouseMove(wxPoint(rect.x + 10, rect.y + rect.height / 2));
    field->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return field->HasFocus(); }));
    field->SelectAll();
    sim.Text("(300,0,0)");
    ASSERT_TRUE(RunLoopUntil([&] { return field->GetValue() == "(300,0,0)"; }))
        << field->GetValue();
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] {
        return frame->GetStatusBar()->GetStatusText(0).Contains("not a colour");
    })) << frame->GetStatusBar()->GetStatusText(0);
    const wxString message = frame->GetStatusBar()->GetStatusText(0);
    EXPECT_TRUE(message.Contains("TabTextColour")) << message;
    EXPECT_TRUE(message.Contains("(300,0,0)")) << message;
    wxString help = frame->m_sheetHelp->GetLabel();
    help.Replace("\n", " ");
    EXPECT_EQ(help, message);
    Deliver();
    EXPECT_EQ(palette()->GetTabTextColour(), before);
    EXPECT_EQ(row->GetValueAsString(), shown);
    EXPECT_FALSE(frame->IsModified());
}

// A colour row's list offers the system colours; picking one makes the control follow it by
// name, and a plain colour afterwards ends that.
TEST_F(SheetTruthTest, AColourRowOffersTheSystemColoursWhichTheControlThenFollows)
{
    auto* row = dynamic_cast<StrictColourProperty*>(Row("ItemHoverColour"));
    ASSERT_NE(row, nullptr);
    const int index = row->GetChoices().Index("System: Highlight");
    ASSERT_NE(index, wxNOT_FOUND);
    wxVariant value;
    ASSERT_TRUE(row->IntToValue(value, index));
    Edit("ItemHoverColour", value);
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "Highlight");
    EXPECT_EQ(palette()->GetItemHoverColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    Edit("ItemHoverColour", WXVARIANT(wxColour(1, 2, 3)));
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "");
    EXPECT_EQ(palette()->GetItemHoverColour(), wxColour(1, 2, 3));
}

// A row whose colour follows a system colour shows its name, also one whose value equals a named
// colour ("System: Window" is white in a light theme); undo and redo bring the name back with
// the value, and a row that no longer follows shows no system name.
TEST_F(SheetTruthTest, AColourRowShowsTheSystemColourItFollowsThroughUndoAndRedo)
{
    auto* row = dynamic_cast<StrictColourProperty*>(Row("ItemHoverColour"));
    ASSERT_NE(row, nullptr);
    for (const char* name : { "Window", "Highlight" }) {
        SCOPED_TRACE(name);
        const wxString label = wxString("System: ") + name;
        wxVariant value;
        ASSERT_TRUE(row->IntToValue(value, row->GetChoices().Index(label)));
        Edit("ItemHoverColour", value);
        EXPECT_EQ(row->GetValueAsString(), label);
    }
    Edit("ItemHoverColour", WXVARIANT(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "");
    EXPECT_FALSE(row->GetValueAsString().StartsWith("System:")) << row->GetValueAsString();

    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "Highlight");
    EXPECT_EQ(row->GetValueAsString(), "System: Highlight");
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "Window");
    EXPECT_EQ(row->GetValueAsString(), "System: Window");
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "Highlight");
    EXPECT_EQ(row->GetValueAsString(), "System: Highlight");
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(palette()->GetSystemColour("ItemHoverColour"), "");
    EXPECT_FALSE(row->GetValueAsString().StartsWith("System:")) << row->GetValueAsString();
}

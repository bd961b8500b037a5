// What a desktop program on GTK does: Ctrl+Q and Alt+F4 quit, F1 opens the user guide, Help >
// About names the version and the licence, the keyboard starts in the palette, the dialogs
// start where the user's skins are and keep what was typed, a recent skin that is gone is
// offered for removal.
#include <wx/aboutdlg.h>
#include <wx/filedlg.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include "advimageproperty.h"
#include "editorfixture.h"

namespace {

const wxString kSkins = STOWLET_RES_DIR "/skins";

wxString NoSeparator(wxString folder)
{
    while (folder.EndsWith("/"))
        folder.RemoveLast();
    return folder;
}

} // namespace

class HabitsTest : public EditorTest
{
protected:
    // Keyboard input follows the pointer on a bare X server: the pointer rests on the palette.
    void PointAtThePalette()
    {
        const wxPoint at = palette()->GetScreenRect().GetTopLeft() + wxPoint(20, 5);
        sim.MouseMove(at);
        RunLoopUntil([&] { return wxGetMousePosition() == at; }, 2000);
    }
    wxUIActionSimulator sim;
};

TEST_F(HabitsTest, CtrlQAndAltF4QuitThroughTheCloseQuestion)
{
    ASSERT_TRUE(frame->m_propertyGrid->ChangePropertyValue(
        frame->m_propertyGrid->GetPropertyByName("TabHeight"), 33L));
    Deliver();
    ASSERT_TRUE(frame->IsModified());
    changesAnswer = wxID_CANCEL; // the frame stays for the test
    PointAtThePalette();
    sim.Char('q', wxMOD_CONTROL);
    EXPECT_TRUE(RunLoopUntil([&] { return changesAsked == 1; })) << "Ctrl+Q";
    sim.Char(WXK_F4, wxMOD_ALT);
    EXPECT_TRUE(RunLoopUntil([&] { return changesAsked == 2; })) << "Alt+F4";
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(HabitsTest, F1OpensTheUserGuideAndAboutNamesVersionAndLicence)
{
    PointAtThePalette();
    sim.Char(WXK_F1);
    wxWindow* guide = nullptr;
    ASSERT_TRUE(RunLoopUntil([&] {
        guide = wxWindow::FindWindowByName("userguide", frame);
        return guide && guide->IsShown();
    })) << "F1";
    auto* page = dynamic_cast<wxHtmlWindow*>(wxWindow::FindWindowByName("guidepage", guide));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetOpenedPageTitle(), "wxStowlet SkinEditor - User guide");
    EXPECT_TRUE(page->ToText().Contains("Save skin as")) << page->ToText();
    ChooseMenu(wxID_HELP);
    EXPECT_EQ(wxWindow::FindWindowByName("userguide", frame), guide) << "raised, not opened twice";
    guide->Destroy();
    DeliverQueuedEvents();

    ChooseMenu(wxID_ABOUT);
    EXPECT_TRUE(aboutShown.StartsWith("wxStowlet SkinEditor\n" WXSTOWLET_VERSION_STRING "\n"))
        << aboutShown;
    EXPECT_TRUE(aboutShown.Contains("wxWindows Library Licence, Version 3.1")) << aboutShown;
    EXPECT_TRUE(aboutShown.Contains("LGPL-2.0-or-later WITH WxWindows-exception-3.1"));
    EXPECT_FALSE(StowletTestFrame::AboutInfo().GetDevelopers().empty());
}

TEST_F(HabitsTest, TheKeyboardStartsInThePalette)
{
    ASSERT_TRUE(RunLoopUntil([&] { return wxWindow::FindFocus() == palette(); }))
        << "focus in " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : "nothing");
    EXPECT_FALSE(frame->m_tabName->HasFocus());
}

// Load starts in the last skin folder (the gallery the first time), Save as in the current
// file's folder with its name, the picture filter lists every format the loader takes, and the
// log's dialog does not add ".txt" to a typed extension.
TEST_F(HabitsTest, DialogsStartWhereTheSkinsAreAndKeepWhatWasTyped)
{
    StowletTestFrame::SetLastSkinFolder(wxEmptyString);
    std::unique_ptr<wxFileDialog> load(StowletTestFrame::CreateSkinFileDialog(frame));
    EXPECT_EQ(NoSeparator(load->GetDirectory()), kSkins);
    std::unique_ptr<wxFileDialog> save(StowletTestFrame::CreateSaveSkinDialog(frame));
    frame->PrepareSaveDialog(*save);
    EXPECT_EQ(save->GetFilename(), "Untitled.xml");

    TempFolder mine;
    ASSERT_TRUE(wxCopyFile(kSkins + "/meadow.xml", mine.File("meadow2.xml")));
    ASSERT_TRUE(frame->OpenSkin(mine.File("meadow2.xml")));
    Deliver();
    load.reset(StowletTestFrame::CreateSkinFileDialog(frame));
    EXPECT_EQ(NoSeparator(load->GetDirectory()), mine.path);
    save.reset(StowletTestFrame::CreateSaveSkinDialog(frame));
    frame->PrepareSaveDialog(*save);
    EXPECT_EQ(save->GetFilename(), "meadow2.xml");
    EXPECT_EQ(NoSeparator(save->GetDirectory()), mine.path);

    const wxString pictures = AllImagesWildcard();
    const wxString all = pictures.AfterFirst('|').BeforeFirst('|');
    for (const char* pattern :
        { "*.png", "*.jpg", "*.jpeg", "*.JPG", "*.bmp", "*.ico", "*.cur", "*.xpm", "*.PNG" })
        EXPECT_TRUE((";" + all + ";").Contains(wxString(";") + pattern + ";")) << pattern;
    for (const char* refused : { "*.gif", "*.tif", "*.pcx" })
        EXPECT_FALSE(pictures.Contains(refused)) << refused << " is not taken by the loader";

    std::unique_ptr<wxFileDialog> log(StowletTestFrame::CreateSaveLogDialog(frame));
    EXPECT_TRUE(log->GetWildcard().StartsWith("All files (*)|*|")) << log->GetWildcard();
    EXPECT_EQ(log->GetFilterIndex(), 0);
}

TEST_F(HabitsTest, ARecentSkinThatIsGoneIsOfferedForRemoval)
{
    TempFolder mine;
    const wxString gone = mine.File("gone.xml");
    ASSERT_TRUE(wxCopyFile(kSkins + "/meadow.xml", gone));
    ASSERT_TRUE(frame->OpenSkin(gone));
    Deliver();
    ChooseMenu(wxID_NEW);
    ASSERT_TRUE(wxRemoveFile(gone));
    ASSERT_NE(frame->GetMenuBar()->FindItem(wxID_FILE1), nullptr);
    ChooseMenu(wxID_FILE1);
    EXPECT_EQ(removeQuestions, std::vector<wxString> { gone });
    EXPECT_TRUE(errors.empty());
    wxMenuItem* first = frame->GetMenuBar()->FindItem(wxID_FILE1);
    EXPECT_TRUE(!first || !first->GetItemLabelText().Contains("gone.xml"));
    EXPECT_EQ(frame->GetTitle(), "wxStowlet SkinEditor - Untitled");
}

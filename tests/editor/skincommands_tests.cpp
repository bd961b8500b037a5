// Loading and saving skins through the frame's handlers, with the file dialog replaced by a
// chooser that answers like a user would.
#include <optional>

#include <unistd.h>

#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <wx/panel.h>

#include "editorfixture.h"

namespace {

// A folder of its own for each test, removed afterwards.
class TempDir
{
public:
    TempDir()
        : path(wxFileName::CreateTempFileName("editor"))
    {
        wxRemoveFile(path);
        wxMkdir(path);
        EXPECT_EQ(symlink(STOWLET_SOURCE_DIR "/res", File("res").utf8_str()), 0);
    }
    ~TempDir()
    {
        // The link goes first, so removing the folder can never reach the artwork itself.
        unlink(File("res").utf8_str());
        wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
    }
    wxString File(const wxString& name) const { return path + "/" + name; }
    wxString path;
};

wxString ReadFile(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

std::vector<int> ItemIcons(const wxStowlet* palette)
{
    std::vector<int> icons;
    for (int t = 0; t < palette->GetTabCount(); ++t)
        for (int i = 0; i < palette->GetTab(t)->GetItemCount(); ++i)
            icons.push_back(palette->GetTab(t)->GetItem(i)->GetIconIndex());
    return icons;
}

} // namespace

class SkinCommandTest : public EditorTest
{
protected:
    // Every later dialog answers with path (nothing: cancelled) and counts its showings.
    void Answer(std::optional<wxString> path)
    {
        StowletTestFrame::chooseSkinFile = [this, path](wxWindow* parent) {
            EXPECT_EQ(parent, frame);
            ++dialogs;
            return path;
        };
        StowletTestFrame::chooseSaveFile = StowletTestFrame::chooseSkinFile;
    }
    int dialogs = 0;
    TempDir dir;
};

TEST_F(SkinCommandTest, TheDialogIsAnOpenDialogForSkinFiles)
{
    wxFileDialog* dialog = StowletTestFrame::CreateSkinFileDialog(frame);
    EXPECT_EQ(dialog->GetMessage(), "Select a file");
    EXPECT_EQ(dialog->GetWildcard(), "wxStowlet XML Skin-files (*.xml)|*.xml");
    // The name "filedlg" is passed, but the GTK port names every file dialog "filedialog".
    EXPECT_EQ(dialog->GetParent(), frame);
    // It starts in the last skin folder (the gallery at first).
    EXPECT_EQ(dialog->GetDirectory(), StowletTestFrame::LastSkinFolder());
    EXPECT_EQ(dialog->GetFilename(), "");
    EXPECT_FALSE(dialog->HasFlag(wxFD_SAVE));
    EXPECT_FALSE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
    EXPECT_FALSE(dialog->HasFlag(wxFD_FILE_MUST_EXIST));
    dialog->Destroy();
}

// Save asks for a file the first time only; Load asks every time.
TEST_F(SkinCommandTest, ButtonAndMenuItemReachTheSameCommands)
{
    const wxString path = dir.File("skin.xml");
    Answer(path);
    Press(5003);
    ChooseMenu(5003);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(NewLogLines(), (std::vector<std::string> { "SKIN_SAVED", "SKIN_SAVED" }));

    MarkLog();
    Press(5000);
    ChooseMenu(5000);
    EXPECT_EQ(dialogs, 3);
    EXPECT_EQ(NewLogLines(), (std::vector<std::string> { "SKIN_LOADED", "SKIN_LOADED" }));
}

TEST_F(SkinCommandTest, TheSaveDialogAsksBeforeAnOverwrite)
{
    wxFileDialog* dialog = StowletTestFrame::CreateSaveSkinDialog(frame);
    EXPECT_EQ(dialog->GetMessage(), "Select a file");
    EXPECT_EQ(dialog->GetWildcard(), "wxStowlet XML Skin-files (*.xml)|*.xml");
    EXPECT_TRUE(dialog->HasFlag(wxFD_SAVE));
    EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
    dialog->Destroy();
    const std::pair<const char*, const char*> names[] = { { "/a/skin", "/a/skin.xml" },
        { "/a/skin.xml", "/a/skin.xml" }, { "/a/skin.XML", "/a/skin.XML" },
        { "/a.b/skin", "/a.b/skin.xml" }, { "/a/skin.old", "/a/skin.old" } };
    for (const auto& [typed, used] : names)
        EXPECT_EQ(StowletTestFrame::WithSkinExtension(typed), used);
}

TEST_F(SkinCommandTest, SaveAsWritesTheChosenFileAndMakesItCurrent)
{
    const wxString path = dir.File("first.xml");
    Answer(path);
    const int tabs = palette()->GetTabCount();
    ChooseMenu(wxID_SAVEAS);
    const wxString text = ReadFile(path);
    EXPECT_TRUE(text.Contains("<wxStowletSkin")) << text;
    // The artwork lies in another tree than the chosen folder: named by its absolute path, or
    // relative to the folder when both share a parent (a checkout in the temporary folder);
    // either way the name leads from the saved file to the artwork.
    const wxString picture = "TAB_Skin_Left.PNG\"";
    const size_t end = text.find(picture);
    ASSERT_NE(end, wxString::npos) << text;
    const size_t start = text.rfind('"', end) + 1;
    wxFileName named(text.substr(start, end + picture.length() - 1 - start));
    named.MakeAbsolute(dir.path);
    EXPECT_TRUE(named.SameAs(wxFileName(STOWLET_SOURCE_DIR "/res/TAB_Skin_Left.PNG")))
        << named.GetFullPath() << "\n"
        << text;
    EXPECT_EQ(NewLogLines(), std::vector<std::string> { "SKIN_SAVED" });
    EXPECT_EQ(palette()->GetTabCount(), tabs);
    EXPECT_EQ(frame->GetSkinFile(), path);
    EXPECT_EQ(frame->GetTitle(), "wxStowlet SkinEditor - first.xml");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), path) << "the status bar names the file";

    // Save as again: a second file, which becomes the current one.
    Answer(dir.File("second.xml"));
    ChooseMenu(wxID_SAVEAS);
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(wxFileExists(dir.File("second.xml")));
    EXPECT_EQ(frame->GetTitle(), "wxStowlet SkinEditor - second.xml");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SkinCommandTest, CancelledSaveWritesNothing)
{
    Answer(std::nullopt);
    Press(5003);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(NewLogLines().empty());
    EXPECT_EQ(frame->GetSkinFile(), "");
}

TEST_F(SkinCommandTest, LoadAppliesTheSkinThenRefreshesTheSheet)
{
    // A skin without any background: save it with the skin switched off.
    const wxString path = dir.File("plain.xml");
    Press(10023);
    Answer(path);
    Press(5003);
    Press(10023);
    ASSERT_TRUE(palette()->GetUseTabBackground());
    ASSERT_TRUE(frame->m_toggleSkin->GetValue());
    MarkLog();

    Press(5000);
    EXPECT_EQ(NewLogLines(), std::vector<std::string> { "SKIN_LOADED" });
    EXPECT_FALSE(palette()->GetUseTabBackground());
    EXPECT_FALSE(palette()->GetUseButtonBackground());
    EXPECT_FALSE(frame->m_toggleSkin->GetValue()) << "the check box follows the loaded skin";
    // The skin's folder is the working directory now, so its relative paths resolve there.
    EXPECT_EQ(
        wxFileName::DirName(wxGetCwd()).GetFullPath(), wxFileName::DirName(dir.path).GetFullPath());
    EXPECT_GT(palette()->GetItemIconCount(), 0);
}

TEST_F(SkinCommandTest, LoadGivesEveryItemANewIconEvenWhenCancelledOrFailing)
{
    const int icons = palette()->GetItemIconCount();
    ASSERT_GT(icons, 1);
    for (std::optional<wxString> answer :
        { std::optional<wxString>(), std::optional<wxString>(dir.File("missing.xml")) }) {
        SCOPED_TRACE(answer ? "failing load" : "cancelled");
        MarkLog();
        const std::vector<int> before = ItemIcons(palette());
        Answer(answer);
        Press(5000);
        const std::vector<int> after = ItemIcons(palette());
        ASSERT_EQ(after.size(), before.size());
        EXPECT_NE(after, before); // 120 draws: all equal by chance is out of the question
        for (int icon : after)
            EXPECT_TRUE(icon >= 0 && icon < icons) << icon;
        EXPECT_TRUE(NewLogLines().empty()) << "no notification, no line";
        EXPECT_EQ(palette()->GetTabCount(), 5);
    }
}

TEST_F(SkinCommandTest, LoadWithoutItemIconsLeavesTheIndexesAlone)
{
    palette()->SetItemIcons("", 16, 16, true);
    ASSERT_EQ(palette()->GetItemIconCount(), 0);
    const std::vector<int> before = ItemIcons(palette());
    Answer(std::nullopt);
    Press(5000);
    EXPECT_EQ(ItemIcons(palette()), before);
}

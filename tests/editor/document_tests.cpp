// The skin as a document: title and modified mark, the question about unsaved changes before
// load, New, Revert and close, the refusal of files that are not skins, error messages, undo and
// redo of sheet edits and loads, copying the pictures on "Save skin as...", the recent skins.
#include <optional>

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/dnd.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include "editorfixture.h"
#include "pixels.h"

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
struct Folder
{
    Folder()
        : path(wxFileName::CreateTempFileName("document"))
    {
        wxRemoveFile(path);
        wxMkdir(path);
    }
    ~Folder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }
    wxString File(const wxString& name) const { return path + "/" + name; }
    wxString path;
};

// The number of pixels in which two renderings differ (all of them when the sizes differ).
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return a.GetWidth() * a.GetHeight();
    int differing = 0;
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i)
        differing += !std::equal(a.GetData() + 3 * i, a.GetData() + 3 * i + 3, b.GetData() + 3 * i);
    return differing;
}

wxString ReadFile(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

void WriteFile(const wxString& path, const char* text)
{
    ASSERT_TRUE(wxFFile(path, "w").Write(text));
}

} // namespace

class DocumentTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StowletTestFrame::chooseSkinFile = [this](wxWindow*) { return nextFile; };
        StowletTestFrame::chooseSaveFile = StowletTestFrame::chooseSkinFile;
    }
    // Changes a row as the user does: the grid's change event reaches the frame.
    void Edit(const char* row, const wxVariant& value)
    {
        wxPGProperty* property = frame->m_propertyGrid->GetPropertyByName(row);
        ASSERT_NE(property, nullptr) << row;
        ASSERT_TRUE(frame->m_propertyGrid->ChangePropertyValue(property, value));
        Deliver();
    }
    long RowLong(const char* row)
    {
        return frame->m_propertyGrid->GetPropertyByName(row)->GetValue().GetLong();
    }
    wxString Title() const { return frame->GetTitle(); }
    // A load gives every item a random icon; these put the icons back for pixel comparisons.
    std::vector<int> ItemIcons() const
    {
        std::vector<int> icons;
        for (int t = 0; t < palette()->GetTabCount(); ++t)
            for (int i = 0; i < palette()->GetTab(t)->GetItemCount(); ++i)
                icons.push_back(palette()->GetTab(t)->GetItem(i)->GetIconIndex());
        return icons;
    }
    void SetItemIcons(const std::vector<int>& icons)
    {
        size_t n = 0;
        for (int t = 0; t < palette()->GetTabCount(); ++t)
            for (int i = 0; i < palette()->GetTab(t)->GetItemCount() && n < icons.size(); ++i)
                palette()->GetTab(t)->GetItem(i)->SetIconIndex(icons[n++]);
    }

    std::optional<wxString> nextFile;
    Folder folder;
};

TEST_F(DocumentTest, TheTitleNamesTheFileAndMarksChanges)
{
    EXPECT_EQ(Title(), "wxStowlet SkinEditor");
    EXPECT_FALSE(frame->IsModified());
    Edit("TabHeight", 40L);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - Untitled*");
    nextFile = folder.File("look.xml");
    ChooseMenu(wxID_SAVE);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - look.xml");
    EXPECT_FALSE(
        frame->m_propertyGrid->GetPropertyByName("TabHeight")->HasFlag(wxPG_PROP_MODIFIED));
    Edit("TabHeight", 30L);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - look.xml*");
    // Undoing back to the saved state clears the mark; redoing sets it again.
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - look.xml");
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - look.xml*");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), folder.File("look.xml"));
}

TEST_F(DocumentTest, UndoAndRedoRestoreTheControlTheRowAndThePixels)
{
    const wxImage start = RenderControl(palette());
    const long height = palette()->GetTabHeight();
    Edit("TabHeight", 44L);
    palette()->UpdateLayout(); // as after an undo or redo, which lay the control out anew
    const wxImage edited = RenderControl(palette());
    ASSERT_EQ(palette()->GetTabHeight(), 44);
    wxMenuItem* undo = frame->GetMenuBar()->FindItem(wxID_UNDO);
    EXPECT_EQ(undo->GetItemLabelText(), "Undo TabHeight");
    EXPECT_TRUE(undo->IsEnabled());

    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetTabHeight(), height);
    EXPECT_EQ(RowLong("TabHeight"), height);
    const wxImage undone = RenderControl(palette());
    EXPECT_EQ(DifferingPixels(undone, start), 0);
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_REDO)->GetItemLabelText(), "Redo TabHeight");

    ChooseMenu(wxID_REDO);
    EXPECT_EQ(palette()->GetTabHeight(), 44);
    EXPECT_EQ(RowLong("TabHeight"), 44);
    const wxImage redone = RenderControl(palette());
    EXPECT_EQ(DifferingPixels(redone, edited), 0);
}

// The pre-drawn backgrounds are made again from the restored sizes, not from the undone ones.
TEST_F(DocumentTest, UndoRedrawsThePreDrawnBackgroundsAtTheRestoredSizes)
{
    palette()->SetPreDrawBackgrounds(true);
    const int tabHeight = palette()->GetTabHeight(), itemHeight = palette()->GetItemHeight();
    Edit("TabHeight", 44L);
    Edit("ItemHeight", 33L);
    ChooseMenu(wxID_UNDO);
    ChooseMenu(wxID_UNDO);
    ASSERT_EQ(palette()->GetTabHeight(), tabHeight);
    ASSERT_EQ(palette()->GetItemHeight(), itemHeight);
    EXPECT_EQ(palette()->GetCachedBackground(wxStowlet::CacheTabNormal).GetHeight(), tabHeight);
    EXPECT_EQ(palette()->GetCachedBackground(wxStowlet::CacheItemNormal).GetHeight(), itemHeight);
}

// A load is one step: undoing it brings back every setting, the folder and the rows.
TEST_F(DocumentTest, ALoadIsUndoneAsAWhole)
{
    const wxString cwd = wxGetCwd();
    const wxString background = palette()->GetBackground();
    nextFile = wxString(STOWLET_RES_DIR "/skins/classic.xml");
    Edit("TabHeight", 31L);
    ChooseMenu(wxID_OPEN);
    ASSERT_EQ(frame->GetSkinFile(), *nextFile);
    EXPECT_FALSE(frame->m_propertyGrid->GetPropertyByName("TabHeight")->HasFlag(wxPG_PROP_MODIFIED))
        << "a load clears the modified marks";
    ASSERT_NE(palette()->GetBackground(), background);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - classic.xml");
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetBackground(), background);
    EXPECT_TRUE(palette()->GetBackgroundBitmap().IsOk());
    EXPECT_EQ(wxGetCwd(), cwd);
    EXPECT_EQ(frame->m_propertyGrid->GetPropertyByName("UseTabBackground")->GetValue().GetBool(),
        palette()->GetUseTabBackground());
    EXPECT_TRUE(frame->IsModified()) << "the control no longer holds what the file says";
}

// The file follows the undo stack: undoing a load shows the skin before it with its own file
// and saved state, and Save writes the shown skin only to the file it came from.
TEST_F(DocumentTest, TheSkinsFileFollowsUndoAndRedo)
{
    const wxString a = folder.File("a.xml"), b = folder.File("b.xml");
    ASSERT_TRUE(wxCopyFile(STOWLET_RES_DIR "/skins/classic.xml", a));
    ASSERT_TRUE(wxCopyFile(STOWLET_RES_DIR "/skins/midnight.xml", b));
    const wxString aText = ReadFile(a), bText = ReadFile(b);
    nextFile = a;
    ChooseMenu(wxID_OPEN);
    const long aHeight = palette()->GetTabHeight();
    nextFile = b;
    ChooseMenu(wxID_OPEN);
    ASSERT_EQ(frame->GetSkinFile(), b);
    ASSERT_NE(palette()->GetTabHeight(), aHeight) << "the two skins must differ";

    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetTabHeight(), aHeight);
    EXPECT_EQ(frame->GetSkinFile(), a);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - a.xml");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), a);
    EXPECT_FALSE(frame->IsModified()) << "a was shown as it was loaded";
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(wxID_REVERT_TO_SAVED)->IsEnabled());

    // An edit of a, saved: only a changes on disk.
    Edit("TabHeight", 41L);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - a.xml*");
    ChooseMenu(wxID_SAVE);
    EXPECT_EQ(ReadFile(b), bText);
    EXPECT_NE(ReadFile(a), aText);
    EXPECT_TRUE(ReadFile(a).Contains("Height=\"41\"")) << ReadFile(a);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - a.xml");

    // Undoing the edit: a's file no longer holds the skin shown.
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - a.xml*");
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(frame->GetSkinFile(), "") << "back to the start-up skin, which has no file";
    ChooseMenu(wxID_REDO);
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(frame->GetSkinFile(), a);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - a.xml");
    EXPECT_EQ(palette()->GetTabHeight(), 41);
    ChooseMenu(wxID_SAVE);
    EXPECT_EQ(ReadFile(b), bText);
    EXPECT_EQ(changesAsked, 0);
}

// Load, undo and redo of a load, New, Recent skins, a drop and the command line: after each,
// every demo item's icon index lies within the item icon strip of the skin shown.
TEST_F(DocumentTest, EveryWayOfOpeningGivesIconsOfTheShownStrip)
{
    auto iconsValid = [&] {
        const int count = palette()->GetItemIconCount();
        for (int t = 0; t < palette()->GetTabCount(); ++t)
            for (int i = 0; i < palette()->GetTab(t)->GetItemCount(); ++i) {
                const int icon = palette()->GetTab(t)->GetItem(i)->GetIconIndex();
                if (count > 0 && (icon < 0 || icon >= count))
                    return testing::AssertionFailure()
                        << "tab " << t << " item " << i << ": icon " << icon << " of " << count;
            }
        return testing::AssertionSuccess();
    };
    const int demoIcons = palette()->GetItemIconCount();
    const wxString meadow = STOWLET_RES_DIR "/skins/meadow.xml";
    // Icons beyond the meadow strip, as the demo skin leaves them.
    for (int t = 0; t < palette()->GetTabCount(); ++t)
        for (int i = 0; i < palette()->GetTab(t)->GetItemCount(); ++i)
            palette()->GetTab(t)->GetItem(i)->SetIconIndex(demoIcons - 1);
    ASSERT_TRUE(frame->OpenSkin(meadow)); // the command line's way
    Deliver();
    ASSERT_LT(palette()->GetItemIconCount(), demoIcons);
    EXPECT_TRUE(iconsValid());
    ChooseMenu(wxID_UNDO);
    EXPECT_TRUE(iconsValid());
    ChooseMenu(wxID_REDO);
    EXPECT_TRUE(iconsValid());
    ChooseMenu(wxID_NEW);
    EXPECT_TRUE(iconsValid());
    ChooseMenu(wxID_FILE1); // the recent skin: meadow
    ASSERT_EQ(frame->GetSkinFile(), meadow);
    EXPECT_TRUE(iconsValid());
    ChooseMenu(wxID_UNDO);
    wxArrayString files;
    files.Add(meadow);
    ASSERT_TRUE(dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget())->OnDropFiles(5, 5, files));
    RunLoopUntil([&] { return !frame->GetSkinFile().empty(); });
    Deliver();
    EXPECT_TRUE(iconsValid());
}

struct QuestionCase
{
    int answer;
    bool loaded; // the other skin was loaded
    bool saved; // the changed skin was written first
};

// Load, New and Revert ask when the skin has changed; Cancel keeps everything.
TEST_F(DocumentTest, UnsavedChangesAreAskedAboutBeforeTheyAreDropped)
{
    const QuestionCase cases[]
        = { { wxID_CANCEL, false, false }, { wxID_NO, true, false }, { wxID_YES, true, true } };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.answer);
        nextFile = folder.File("mine.xml");
        ChooseMenu(wxID_SAVE);
        Edit("TabHeight", 33L);
        const wxString before = ReadFile(*nextFile);
        changesAnswer = c.answer;
        changesAsked = 0;
        nextFile = wxString(STOWLET_RES_DIR "/skins/classic.xml");
        ChooseMenu(wxID_OPEN);
        EXPECT_EQ(changesAsked, 1);
        EXPECT_EQ(frame->GetSkinFile().EndsWith("classic.xml"), c.loaded);
        EXPECT_EQ(palette()->GetTabHeight() == 33, !c.loaded);
        EXPECT_EQ(ReadFile(folder.File("mine.xml")) != before, c.saved);
        // Unchanged: no question.
        changesAsked = 0;
        ChooseMenu(wxID_NEW);
        EXPECT_EQ(changesAsked, c.loaded ? 0 : 1);
        changesAnswer = wxID_NO;
        ChooseMenu(wxID_NEW);
    }
}

TEST_F(DocumentTest, NewSkinGoesBackToTheStartUpLookAndRevertRereadsTheFile)
{
    const wxImage start = RenderControl(palette());
    const std::vector<int> icons = ItemIcons();
    nextFile = wxString(STOWLET_RES_DIR "/skins/midnight.xml");
    ChooseMenu(wxID_OPEN);
    Edit("TabHeight", 50L);
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(wxID_REVERT_TO_SAVED)->IsEnabled());
    // Revert asks whether to drop the changes, never whether to save them first.
    revertAnswer = false;
    ChooseMenu(wxID_REVERT_TO_SAVED);
    EXPECT_EQ(palette()->GetTabHeight(), 50) << "cancelled";
    revertAnswer = true;
    ChooseMenu(wxID_REVERT_TO_SAVED);
    EXPECT_EQ(changesAsked, 0);
    EXPECT_EQ(
        revertQuestions, std::vector<wxString>(2, wxString(STOWLET_RES_DIR "/skins/midnight.xml")));
    EXPECT_NE(palette()->GetTabHeight(), 50);
    EXPECT_FALSE(frame->IsModified());
    ChooseMenu(wxID_NEW);
    EXPECT_EQ(frame->GetSkinFile(), "");
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - Untitled");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "");
    frame->GetMenuBar()->UpdateMenus();
    EXPECT_FALSE(frame->GetMenuBar()->FindItem(wxID_REVERT_TO_SAVED)->IsEnabled())
        << "nothing to revert to without a file";
    SetItemIcons(icons);
    const wxImage fresh = RenderControl(palette());
    EXPECT_EQ(DifferingPixels(fresh, start), 0);
}

TEST_F(DocumentTest, ClosingWithChangesAsksAndCancelKeepsTheWindow)
{
    Edit("TabHeight", 35L);
    changesAnswer = wxID_CANCEL;
    EXPECT_FALSE(frame->Close(false));
    Deliver();
    EXPECT_EQ(changesAsked, 1);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(palette()->GetTabHeight(), 35);

    changesAnswer = wxID_NO;
    wxWeakRef<wxWindow> alive(frame);
    EXPECT_TRUE(frame->Close(false));
    RunLoopUntil([&] { return !alive; });
    EXPECT_FALSE(alive);
    frame = nullptr;
}

// Files that are not skins are refused before anything changes, with a message naming them.
TEST_F(DocumentTest, FilesThatAreNotSkinsAreRefusedWithAMessage)
{
    WriteFile(folder.File("other.xml"), "<?xml version=\"1.0\"?>\n<!-- x -->\n<project a='1'/>");
    WriteFile(folder.File("text.xml"), "plain text");
    WriteFile(folder.File("broken.xml"), "<wxStowletSkin><Style");
    const wxString cwd = wxGetCwd();
    const std::pair<wxString, const char*> cases[] = {
        { folder.File("other.xml"), "\"project\"" },
        { folder.File("text.xml"), "not an XML document" },
        { folder.File("missing.xml"), "does not exist" },
        { folder.path, "does not exist" },
        { folder.File("broken.xml"), "not a valid skin" },
    };
    for (const auto& [file, why] : cases) {
        SCOPED_TRACE(file.ToStdString());
        errors.clear();
        MarkLog();
        nextFile = file;
        ChooseMenu(wxID_OPEN);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].Contains(file)) << errors[0];
        EXPECT_TRUE(errors[0].Contains(why)) << errors[0];
        EXPECT_TRUE(NewLogLines().empty());
        EXPECT_EQ(frame->GetSkinFile(), "");
        EXPECT_EQ(wxGetCwd(), cwd);
        EXPECT_FALSE(frame->IsModified());
    }
}

TEST_F(DocumentTest, AFailedSaveNamesTheFileAndKeepsTheMark)
{
    Edit("TabHeight", 36L);
    nextFile = folder.File("no/such/folder/skin.xml");
    ChooseMenu(wxID_SAVE);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].Contains(*nextFile)) << errors[0];
    EXPECT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->GetSkinFile(), "");
}

// With the copy chosen, the new folder holds every picture and the file names them plainly;
// the copy draws exactly like the original.
TEST_F(DocumentTest, SaveAsCanCopyThePicturesNextToTheFile)
{
    const wxImage before = RenderControl(palette());
    const std::vector<int> icons = ItemIcons();
    StowletTestFrame::askCopyPictures = [](wxWindow*) { return true; };
    nextFile = folder.File("shared.xml");
    ChooseMenu(wxID_SAVEAS);
    ASSERT_TRUE(errors.empty()) << errors[0];
    const wxString text = ReadFile(*nextFile);
    EXPECT_TRUE(text.Contains("<Background Path=\"Background.png\"/>")) << text;
    EXPECT_TRUE(text.Contains("Left=\"TAB_Skin_Left.PNG\"")) << text;
    EXPECT_TRUE(wxFileExists(folder.File("Background.png")));
    EXPECT_TRUE(wxFileExists(folder.File("TAB_Skin_Right_Sel.PNG")));
    EXPECT_FALSE(frame->IsModified());

    ChooseMenu(wxID_NEW);
    ChooseMenu(wxID_OPEN);
    SetItemIcons(icons);
    const wxImage after = RenderControl(palette());
    EXPECT_EQ(DifferingPixels(after, before), 0);
}

TEST_F(DocumentTest, SavedAndLoadedSkinsAreOfferedAgainInTheRecentMenu)
{
    nextFile = folder.File("recent.xml");
    ChooseMenu(wxID_SAVE);
    wxMenuItem* first = frame->GetMenuBar()->FindItem(wxID_FILE1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetItemLabelText().Contains("recent.xml"));
    ChooseMenu(wxID_NEW);
    ChooseMenu(wxID_FILE1);
    EXPECT_EQ(frame->GetSkinFile(), *nextFile);
}

// The command panel's changes of tabs and items are undone and redone as well; they do not mark
// the skin as modified (the file does not hold them).
TEST_F(DocumentTest, CommandPanelChangesAreUndoneAndRedone)
{
    auto captions = [&] {
        std::string out;
        for (int i = 0; i < palette()->GetTabCount(); ++i)
            out += (i ? "," : "") + palette()->GetTab(i)->GetCaption().utf8_string();
        return out;
    };
    const std::string start = captions();
    auto press = [&](int id) {
        wxWindow* button = frame->FindWindow(id);
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(button);
        button->HandleWindowEvent(event);
        Deliver();
    };
    frame->m_tabName->SetValue("Added");
    press(ID_TAB_ADD);
    frame->m_tabIndex->SetValue(0);
    frame->m_tabName->SetValue("First");
    press(ID_TAB_RENAME);
    frame->m_swapTabFirst->SetValue(0);
    frame->m_swapTabSecond->SetValue(1);
    press(ID_SWAP_TABS);
    frame->m_tabIndex->SetValue(2);
    press(ID_TAB_DELETE);
    const std::string edited = captions();
    EXPECT_EQ(edited, "Tab 2,First,wxTreeCtrl inside tab,Tab 4,Added");
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Delete tab");

    for (int i = 0; i < 4; ++i)
        ChooseMenu(wxID_UNDO);
    EXPECT_EQ(captions(), start);
    // The deleted tab came back whole, with its items.
    EXPECT_EQ(palette()->GetTab(2)->GetItemCount(), 30);
    for (int i = 0; i < 4; ++i)
        ChooseMenu(wxID_REDO);
    EXPECT_EQ(captions(), edited);

    // Items: an added one goes on undo, a deleted one comes back at its place.
    wxStowletTab* tab = palette()->GetTab(1);
    const wxString third = tab->GetItem(2)->GetCaption();
    frame->m_itemTab->SetValue(1);
    frame->m_itemIndex->SetValue(2);
    press(ID_ITEM_DELETE);
    EXPECT_NE(tab->GetItem(2)->GetCaption(), third);
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(tab->GetItem(2)->GetCaption(), third);
    const int count = tab->GetItemCount();
    frame->m_itemName->SetValue("New one");
    press(ID_ITEM_ADD);
    EXPECT_EQ(tab->GetItemCount(), count + 1);
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(tab->GetItemCount(), count);
    EXPECT_FALSE(frame->IsModified());

    // A skin edit after them still marks the skin, and undoing just that clears the mark.
    Edit("TabHeight", 39L);
    EXPECT_TRUE(frame->IsModified());
    ChooseMenu(wxID_UNDO);
    EXPECT_FALSE(frame->IsModified());
}

// The tab hosting the tree control comes back with that very window; the window lives while
// an undo step can still give it back, and goes with the last such step.
TEST_F(DocumentTest, ADeletedTabComesBackWithItsHostedWindow)
{
    wxStowletTab* treeTab = palette()->GetTab(3);
    wxWeakRef<wxWindow> tree(treeTab->GetWindow());
    ASSERT_TRUE(tree);
    treeTab->Select(true);
    Deliver();
    ASSERT_TRUE(tree->IsShown());
    frame->m_tabIndex->SetValue(3);
    Press(ID_TAB_DELETE);
    ASSERT_EQ(palette()->GetTabCount(), 4);
    ASSERT_TRUE(tree) << "destroyed with its tab";
    EXPECT_FALSE(tree->IsShown());
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Delete tab");

    ChooseMenu(wxID_UNDO);
    ASSERT_EQ(palette()->GetTabCount(), 5);
    wxStowletTab* back = palette()->GetTab(3);
    EXPECT_EQ(back->GetCaption(), "wxTreeCtrl inside tab");
    EXPECT_EQ(back->GetWindow(), tree.get());
    back->Select(true);
    Deliver();
    EXPECT_TRUE(tree->IsShown());
    EXPECT_EQ(tree->GetRect(), back->clientRect);

    // Redo takes it out again; dropping the steps destroys it.
    ChooseMenu(wxID_REDO);
    EXPECT_EQ(palette()->GetTabCount(), 4);
    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->IsShown());
    frame->GetHistory()->ClearCommands();
    EXPECT_FALSE(tree);
}

// A skin file dropped on the window is loaded once the drop is over.
TEST_F(DocumentTest, ASkinDroppedOnTheWindowIsLoaded)
{
    auto* target = dynamic_cast<wxFileDropTarget*>(frame->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString files;
    files.Add(STOWLET_RES_DIR "/skins/meadow.xml");
    EXPECT_TRUE(target->OnDropFiles(10, 10, files));
    RunLoopUntil([&] { return !frame->GetSkinFile().empty(); });
    Deliver();
    EXPECT_EQ(frame->GetSkinFile(), files[0]);
    EXPECT_EQ(Title(), "wxStowlet SkinEditor - meadow.xml");
}

// The status bar names what the pointer is over in the palette, from the control's own rects.
TEST_F(DocumentTest, TheStatusBarNamesWhatThePointerIsOver)
{
    auto move = [&](const wxPoint& at) {
        wxMouseEvent event(wxEVT_MOTION);
        event.SetPosition(at);
        event.SetEventObject(palette());
        palette()->HandleWindowEvent(event);
        return frame->GetStatusBar()->GetStatusText(0);
    };
    const wxStowletTab* second = palette()->GetTab(1);
    EXPECT_EQ(move(second->rect.GetPosition() + wxPoint(5, 5)), "Tab 1: Tab 2");
    const wxStowletTab* open = palette()->GetSelectedTab();
    const wxStowletItem* item = open->GetItem(open->firstVisible);
    const wxString over = move(item->GetControlRect().GetPosition() + wxPoint(30, 3));
    EXPECT_TRUE(over.Contains(item->GetCaption())) << over;
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    palette()->HandleWindowEvent(leave);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "");
}

// A caption edited in place ends without a notification: once the loop is idle the Name field
// shows the new caption and the rename is one undoable step.
TEST_F(DocumentTest, AnInPlaceRenameIsShownAndUndoable)
{
    wxStowletTab* tab = palette()->GetTab(1);
    frame->m_tabIndex->SetValue(1);
    palette()->EditCaption(tab);
    wxTheApp->ProcessIdle();
    ASSERT_EQ(palette()->GetEditedObject(), tab);
    ASSERT_TRUE(palette()->editor);
    palette()->editor->SetValue("Edited in place");
    palette()->CommitEdit();
    Deliver();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(tab->GetCaption(), "Edited in place");
    EXPECT_EQ(frame->m_tabName->GetValue(), "Edited in place");
    EXPECT_EQ(frame->GetMenuBar()->FindItem(wxID_UNDO)->GetItemLabelText(), "Undo Rename");
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(tab->GetCaption(), "Tab 2");
}

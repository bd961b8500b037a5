// The image-file property: the shared list of names, thumbnails and their sizes, painting and
// measuring, and choosing a file from the dropdown or through the button.
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/odcombo.h>
#include <wx/uiaction.h>

#include "advimageproperty.h"
#include "sheetfixture.h"

namespace {

// Fixture for tests that add image properties to a grid and look at wxAdvImageList. That list is
// static and keeps the entries of earlier tests, so a test takes the counts before it acts and
// compares differences, and it names its files with UniqueName to avoid meeting an older entry.
class ImagePropertyTest : public GridTest
{
protected:
    void TearDown() override
    {
        // The hook is static and BrowseTest stores a lambda in it that captures the fixture, so it
        // must be cleared before the fixture object goes away.
        wxAdvImageFileProperty::chooseFile = nullptr;
        GridTest::TearDown();
    }

    wxAdvImageFileProperty* Add(const wxString& label, const wxString& value = wxEmptyString)
    {
        // The grid owns the property. With wxPG_LABEL the label is also the property's name, so
        // labels within one test must differ.
        return static_cast<wxAdvImageFileProperty*>(
            grid->Append(new wxAdvImageFileProperty(label, wxPG_LABEL, value)));
    }

    // Paints a value cell (item -1) or dropdown entry into a black bitmap and returns it.
    static wxImage Paint(
        wxAdvImageFileProperty* property, int item, const wxRect& rect, int* drawnWidth = nullptr)
    {
        // Larger than the cells and thumbnails painted here, so that pixels beside them stay black
        // and painting too far shows up.
        wxBitmap bitmap(160, 100, 24);
        {
            // The DC must be gone before the bitmap is converted, hence the inner block.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            dc.SetPen(*wxTRANSPARENT_PEN);
            wxPGPaintData data;
            data.m_parent = nullptr;
            data.m_choiceItem = item;
            data.m_drawnWidth = 0;
            data.m_drawnHeight = 0;
            property->OnCustomPaint(dc, rect, data);
            // OnCustomPaint reports the width it used here. It starts at 0, so another value comes
            // from the painting.
            if (drawnWidth)
                *drawnWidth = data.m_drawnWidth;
        }
        return bitmap.ConvertToImage();
    }

    static bool IsColour(const wxImage& image, int x, int y, const wxColour& colour)
    {
        return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green()
            && image.GetBlue(x, y) == colour.Blue();
    }

    // Googletest makes a new fixture object for each test, so no test sees the folder object of
    // another.
    TempFolder folder;
};

// ---- registration and thumbnails ------------------------------------------------------------

TEST_F(ImagePropertyTest, LargeThumbnailsAreAtMost64HighAndProportional)
{
    // A picture higher than 64 is scaled to that height and its width rounded down: 300 x 200
    // gives 300 * 64 / 200 = 96, and 50 x 300 gives 10.67, so 10. The width of 1 x 300 would come
    // to 0 and is kept at 1. Width alone causes no scaling, as 100 x 50 shows; 65 and 64 test both
    // sides of the limit.
    const struct
    {
        int width, height;
        wxSize thumbnail;
    } cases[] = {
        { 300, 200, wxSize(96, 64) },
        { 100, 50, wxSize(100, 50) },
        { 50, 300, wxSize(10, 64) },
        { 65, 65, wxSize(64, 64) },
        { 64, 64, wxSize(64, 64) },
        { 1, 300, wxSize(1, 64) },
    };
    for (const auto& c : cases) {
        const wxString path = folder.WriteImage(UniqueName("size"), c.width, c.height);
        wxAdvImageFileProperty* property = Add(wxFileName(path).GetName(), path);
        wxAdvImageEntry* entry = wxAdvImageList::GetEntry(property->GetIndex());
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->HasThumbnails()) << c.width << " x " << c.height;
        EXPECT_EQ(entry->largeThumbnail->GetSize(), c.thumbnail) << c.width << " x " << c.height;
    }
}

TEST_F(ImagePropertyTest, RegistersTheFileNameAndShowsItWithoutFolder)
{
    const wxString name = UniqueName("shown");
    const wxString path = folder.WriteImage(name, 8, 8);
    const int countBefore = wxAdvImageList::GetCount();
    wxAdvImageFileProperty* property = Add("Background", path);

    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore + 1);
    // Indexes start at 0 and new entries go to the end, so the new index equals the old count.
    EXPECT_EQ(property->GetIndex(), countBefore);
    EXPECT_EQ(wxAdvImageList::Find(name), countBefore);
    // Names are matched with regard to case.
    EXPECT_EQ(wxAdvImageList::Find(name.Upper()), -1);
    EXPECT_EQ(wxAdvImageList::GetEntry(countBefore)->path, path);
    EXPECT_EQ(property->GetValueAsString(), name);
    EXPECT_EQ(property->GetValueAsString(wxPG_FULL_VALUE), path);
    EXPECT_EQ(grid->GetPropertyByName("Background")->GetDisplayedString(), name);
}

TEST_F(ImagePropertyTest, EmptyValueRegistersNothingAndPaintsWhite)
{
    const int countBefore = wxAdvImageList::GetCount();
    wxAdvImageFileProperty* property = Add("Empty");
    // Sets the empty value once more through the grid, so that both the constructor and a later
    // change are covered.
    grid->SetPropertyValue(property, wxString());
    EXPECT_EQ(property->GetIndex(), -1);
    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore);
    EXPECT_EQ(property->GetValueAsString(), "");
    const wxImage image = Paint(property, -1, wxRect(2, 2, 20, 17));
    // The cell covers columns 2 to 21: column 10 lies inside it and column 23 outside.
    EXPECT_TRUE(IsColour(image, 10, 10, *wxWHITE));
    EXPECT_TRUE(IsColour(image, 23, 10, *wxBLACK)) << "painted outside its cell";
}

// Entries are found by file name without folder, so the first path registered under a name
// supplies the picture for later ones. The second property keeps its own path as its value but
// paints the first file.
TEST_F(ImagePropertyTest, SameNameInTwoFoldersSharesTheFirstEntry)
{
    const wxString name = UniqueName("twin");
    // Size and colour differ between the two files, so the checks below can tell which one was
    // loaded.
    const wxString first = folder.WriteImage(name, 10, 10, *wxRED, "one");
    const wxString second = folder.WriteImage(name, 30, 30, *wxBLUE, "two");
    const int countBefore = wxAdvImageList::GetCount();
    const long decodesBefore = wxAdvImageList::GetDecodeCount();

    wxAdvImageFileProperty* a = Add("A", first);
    wxAdvImageFileProperty* b = Add("B", second);

    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore + 1);
    EXPECT_EQ(a->GetIndex(), b->GetIndex());
    EXPECT_EQ(b->GetValue().GetString(), second);
    wxAdvImageEntry* entry = wxAdvImageList::GetEntry(a->GetIndex());
    EXPECT_EQ(entry->path, first);
    EXPECT_EQ(entry->largeThumbnail->GetSize(), wxSize(10, 10));
    EXPECT_TRUE(IsColour(Paint(b, -1, wxRect(0, 0, 20, 17)), 5, 5, *wxRED));
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 1);
}

TEST_F(ImagePropertyTest, RelativePathsAreRegisteredWithTheirFolder)
{
    const wxString name = UniqueName("relative");
    folder.WriteImage(name, 4, 4);
    const wxString startDir = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(folder.Path("")));
    wxAdvImageFileProperty* property = Add("Relative", name);
    // The working directory belongs to the whole process, so it is put back at once. The entry
    // must have taken the full path while the property was being added, as the name no longer
    // resolves from here.
    wxSetWorkingDirectory(startDir);

    EXPECT_EQ(property->GetValue().GetString(), name);
    EXPECT_EQ(wxAdvImageList::GetEntry(property->GetIndex())->path, folder.Path(name));
}

// ---- painting -------------------------------------------------------------------------------

TEST_F(ImagePropertyTest, ValueCellAndDropdownEntryShowTheirThumbnails)
{
    const wxString path = folder.WriteImage(UniqueName("paint"), 300, 200, *wxGREEN);
    wxAdvImageFileProperty* property = Add("Paint", path);
    const int index = property->GetIndex();

    int width = 0;
    // The cell spans columns 3 to 22 and rows 1 to 17. Its opposite corners must be green and the
    // next column and row still black, so the thumbnail fills the cell exactly.
    const wxImage cell = Paint(property, -1, wxRect(3, 1, 20, 17), &width);
    EXPECT_EQ(width, 20);
    EXPECT_TRUE(IsColour(cell, 3, 1, *wxGREEN));
    EXPECT_TRUE(IsColour(cell, 22, 17, *wxGREEN));
    EXPECT_TRUE(IsColour(cell, 23, 10, *wxBLACK));
    EXPECT_TRUE(IsColour(cell, 10, 18, *wxBLACK));

    // A dropdown entry is drawn at the thumbnail's own size, not the rectangle's: 300 x 200
    // becomes 96 x 64, so from (4, 2) the last pixel is (99, 65).
    const wxImage entry = Paint(property, index, wxRect(4, 2, 20, 17), &width);
    EXPECT_EQ(width, 96);
    EXPECT_TRUE(IsColour(entry, 4 + 95, 2 + 63, *wxGREEN));
    EXPECT_EQ(property->OnMeasureImage(index), wxSize(96, 64));
    // Item -1, the value cell, leaves the size to the grid's default.
    EXPECT_EQ(property->OnMeasureImage(-1), wxPG_DEFAULT_IMAGE_SIZE);
}

TEST_F(ImagePropertyTest, UndecodableFileIsWhiteAndSixteenHighAndTriedAgainAtEachPaint)
{
    const wxString junk = folder.WriteJunk(UniqueName("junk"));
    // Must exist before the property is added, since setting the value already logs the failure.
    LogCapture log;
    const long decodesBefore = wxAdvImageList::GetDecodeCount();
    wxAdvImageFileProperty* property = Add("Junk", junk);
    const int index = property->GetIndex();
    ASSERT_GE(index, 0);
    // The image loader reports the bad file once, when the value is set; painting stays quiet.
    const size_t reported = log.messages.size();
    EXPECT_GE(reported, 1u);
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 1);

    EXPECT_EQ(property->OnMeasureImage(index).y, 16);
    EXPECT_TRUE(IsColour(Paint(property, index, wxRect(0, 0, 20, 16)), 10, 8, *wxWHITE));
    EXPECT_TRUE(IsColour(Paint(property, -1, wxRect(0, 0, 20, 17)), 10, 8, *wxWHITE));
    // One attempt when the value was set, then one each for the measuring and the two paints. A
    // failed decode is not remembered as final.
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 4);
    EXPECT_EQ(log.messages.size(), reported);

    // Repaired on disk: the next paint decodes it, with no new value.
    folder.WriteImage(wxFileName(junk).GetFullName(), 5, 5, *wxBLUE);
    EXPECT_TRUE(IsColour(Paint(property, -1, wxRect(0, 0, 20, 17)), 10, 8, *wxBLUE));
    EXPECT_EQ(property->OnMeasureImage(index), wxSize(5, 5));
    // The paint decoded the repaired file and the measuring used its result, so the two calls add
    // only one.
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 5);
}

// A file that does not exist costs no decode attempt when the value is set, yet its name gets an
// index. The first paint after the file appears loads it.
TEST_F(ImagePropertyTest, MissingFileIsRegisteredButNotDecodedUntilPainted)
{
    const wxString name = UniqueName("later");
    const long decodesBefore = wxAdvImageList::GetDecodeCount();
    wxAdvImageFileProperty* property = Add("Later", folder.Path(name));
    EXPECT_GE(property->GetIndex(), 0);
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore);

    folder.WriteImage(name, 7, 7, *wxBLUE);
    EXPECT_TRUE(IsColour(Paint(property, -1, wxRect(0, 0, 20, 17)), 10, 8, *wxBLUE));
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 1);
}

TEST_F(ImagePropertyTest, RepaintingAndOpeningTheDropdownDecodeNothing)
{
    const wxString path = folder.WriteImage(UniqueName("cached"), 40, 40);
    const long decodesBefore = wxAdvImageList::GetDecodeCount();
    wxAdvImageFileProperty* first = Add("First", path);
    Add("Second", path);
    Add("Third", path);
    // Three properties with the same path share one entry and therefore one decode.
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesBefore + 1);

    // The grid creates the editor controls only for the selected property.
    grid->SelectProperty(first, true);
    auto* combo = wxDynamicCast(grid->GetEditorControl(), wxOwnerDrawnComboBox);
    ASSERT_NE(combo, nullptr);
    // Settling after Popup lets the list really paint its entries before it is closed; otherwise
    // the count would prove nothing.
    auto showEverything = [&] {
        Repaint();
        combo->Popup();
        Settle();
        combo->Dismiss();
        Settle();
    };
    // The first opening may try names of earlier tests whose files are missing, once each.
    showEverything();
    // Taken after the first opening because the dropdown lists every shared name, not just this
    // test's. From here on the number must stand still.
    const long decodesShown = wxAdvImageList::GetDecodeCount();
    showEverything();
    showEverything();
    EXPECT_EQ(wxAdvImageList::GetDecodeCount(), decodesShown);
}

// ---- choosing a file ------------------------------------------------------------------------

TEST_F(ImagePropertyTest, DropdownListsTheSharedNamesAndKeepsTheFullPath)
{
    const wxString far = folder.WriteImage(UniqueName("far"), 6, 6, *wxRED, "elsewhere");
    Add("Source", far);
    wxAdvImageFileProperty* target = Add("Target");
    grid->SelectProperty(target, true);
    auto* combo = wxDynamicCast(grid->GetEditorControl(), wxOwnerDrawnComboBox);
    ASSERT_NE(combo, nullptr);
    // The dropdown holds the shared names in list order, so an index into wxAdvImageList also
    // serves as an index into the combo box.
    ASSERT_EQ(int(combo->GetCount()), wxAdvImageList::GetCount());
    const int index = wxAdvImageList::Find(wxFileName(far).GetFullName());
    EXPECT_EQ(combo->GetString(index), wxFileName(far).GetFullName());
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);

    // SetSelection sends no event, so the choice a user would make is completed by sending
    // wxEVT_COMBOBOX by hand.
    combo->SetSelection(index);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(index);
    combo->HandleWindowEvent(event);
    DeliverQueuedEvents();

    // The combo box shows bare names, so the full path has to come from the shared entry at that
    // index.
    EXPECT_EQ(target->GetValue().GetString(), far);
    EXPECT_EQ(target->GetIndex(), index);
    EXPECT_THAT(changed, testing::ElementsAre("Target"));
}

// Drives the button beside the editor with real mouse input while chooseFile stands in for the
// file dialog. An answer of std::nullopt means the dialog was cancelled.
class BrowseTest : public ImagePropertyTest
{
protected:
    // Selects the row so that its dropdown and button exist, then clicks the button with the
    // mouse, answering the file dialog with answer.
    void Browse(wxAdvImageFileProperty* property, std::optional<wxString> answer)
    {
        // The answer is captured by value, so the hook stays usable after Browse returns. The
        // fixture is captured by pointer, which is why TearDown clears the hook.
        wxAdvImageFileProperty::chooseFile
            = [this, answer](wxAdvImageFileProperty&, wxPropertyGrid*) {
                  ++dialogs;
                  return answer;
              };
        grid->SelectProperty(property, true);
        combo = wxDynamicCast(grid->GetEditorControl(), wxOwnerDrawnComboBox);
        wxWindow* button = grid->GetEditorControlSecondary();
        ASSERT_NE(combo, nullptr);
        ASSERT_NE(button, nullptr);
        // Gives the new controls time to get their place on screen before the button's position is
        // read.
        Settle();
        wxUIActionSimulator mouse;
        mouse.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        mouse.MouseClick();
        // The click travels through the window system and arrives later, so the event loop must
        // run until the hook is called.
        ASSERT_TRUE(RunLoopUntil([&] { return dialogs > 0; }));
        // The new value and its change event may still be queued when the hook returns; a second
        // dialog would also be counted here.
        DeliverQueuedEvents();
    }

    int dialogs = 0;
    // Belongs to the grid's editor, so it is usable only while the row stays selected.
    wxOwnerDrawnComboBox* combo = nullptr;
};

TEST_F(BrowseTest, NewFileIsAppendedToTheOpenDropdownAndSelected)
{
    wxAdvImageFileProperty* property
        = Add("Background", folder.WriteImage(UniqueName("old"), 4, 4));
    const wxString chosen = folder.WriteImage(UniqueName("new"), 4, 4, *wxBLUE, "picked");
    const int countBefore = wxAdvImageList::GetCount();

    Browse(property, chosen);

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore + 1);
    // The same combo box that existed before the click must gain the entry: with 7 names before,
    // it now has 8 and selects index 7.
    ASSERT_EQ(int(combo->GetCount()), countBefore + 1);
    EXPECT_EQ(combo->GetString(countBefore), wxFileName(chosen).GetFullName());
    EXPECT_EQ(combo->GetSelection(), countBefore);
    EXPECT_EQ(property->GetValue().GetString(), chosen);
    EXPECT_EQ(property->GetValueAsString(), wxFileName(chosen).GetFullName());
    EXPECT_THAT(changed, testing::ElementsAre("Background"));
}

TEST_F(BrowseTest, KnownNameAddsNothing)
{
    const wxString known = folder.WriteImage(UniqueName("known"), 4, 4);
    Add("Other", known);
    // Starts empty, so taking a known file is a real change of value and must be reported although
    // the list does not grow.
    wxAdvImageFileProperty* property = Add("Background");
    const int countBefore = wxAdvImageList::GetCount();

    Browse(property, known);

    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore);
    EXPECT_EQ(int(combo->GetCount()), countBefore);
    EXPECT_EQ(combo->GetSelection(), wxAdvImageList::Find(wxFileName(known).GetFullName()));
    EXPECT_EQ(property->GetValue().GetString(), known);
    EXPECT_THAT(changed, testing::ElementsAre("Background"));
}

TEST_F(BrowseTest, CancellingChangesNothingAndOpensNoSecondDialog)
{
    const wxString path = folder.WriteImage(UniqueName("kept"), 4, 4);
    wxAdvImageFileProperty* property = Add("Background", path);
    const int countBefore = wxAdvImageList::GetCount();

    Browse(property, std::nullopt);

    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(property->GetValue().GetString(), path);
    EXPECT_EQ(wxAdvImageList::GetCount(), countBefore);
    // A cancelled dialog must not even report a change to the same value.
    EXPECT_TRUE(changed.empty());
}

// Here the dialog is answered, unlike when it is cancelled, but with the path the property already
// holds, so no change event may follow.
TEST_F(BrowseTest, ChoosingTheCurrentFileChangesNothing)
{
    const wxString path = folder.WriteImage(UniqueName("same"), 4, 4);
    wxAdvImageFileProperty* property = Add("Background", path);

    Browse(property, path);

    EXPECT_EQ(property->GetValue().GetString(), path);
    EXPECT_TRUE(changed.empty());
}

} // namespace

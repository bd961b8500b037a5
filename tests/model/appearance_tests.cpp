// Appearance settings: defaults, what the setters store and do, icon strips cut from real files,
// the background picture, bitmap sets and the skin switch.
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include "fixture.h"

namespace {

// Fixture for the appearance tests. Each test gets the control from the base fixture and a
// temporary folder of its own. Tests draw plain pictures into that folder with WriteImage and hand
// the paths to the control or to a bitmap set, so loading is exercised on real files. The size of
// a picture, not its colour, is what the tests check afterwards.
class AppearanceTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        // CreateTempFileName yields a unique name by creating an empty file under it. That file
        // has to go before a directory can take the same name.
        folder = wxFileName::CreateTempFileName("stowlet-appearance");
        wxRemoveFile(folder);
        wxMkdir(folder);
    }
    void TearDown() override
    {
        // The recursive flag is needed because the folder still holds the pictures the test wrote.
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        StowletTest::TearDown();
    }
    // Writes a PNG of the given size, filled with one colour.
    wxString WriteImage(const wxString& name, int width, int height, const wxColour& colour)
    {
        // Saving needs wxWidgets' PNG handler to be registered beforehand. A failed save is
        // reported with EXPECT rather than ASSERT, since ASSERT cannot be used in a function that
        // returns a value; the path is returned either way and the test goes on.
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
        const wxString path = folder + "/" + name;
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }

    wxString folder;
};

TEST_F(AppearanceTest, DefaultsOfEverySetting)
{
    // Read before anything changes: these two are the reference for the copied colours and fonts
    // below, and the background is compared once more at the end, after the window's own colour
    // has changed.
    const wxColour background = ctrl->GetBackgroundColour();
    const wxFont font = ctrl->GetFont();
    EXPECT_EQ(ctrl->GetName(), "control");
    EXPECT_EQ(ctrl->GetStyle(), 0);
    EXPECT_EQ(ctrl->GetBackground(), "");
    EXPECT_FALSE(ctrl->GetBackgroundBitmap().IsOk());
    EXPECT_TRUE(ctrl->GetUseBackground());
    EXPECT_EQ(ctrl->GetBorderHighlightColour(), wxColour(255, 255, 255));
    EXPECT_EQ(ctrl->GetBorderShadowColour(), wxColour(128, 128, 128));
    EXPECT_EQ(ctrl->GetBorderShadowPen().GetWidth(), 1);
    EXPECT_FALSE(ctrl->GetItemsTransparent());
    EXPECT_FALSE(ctrl->GetSelectedItemTransparent());
    EXPECT_TRUE(ctrl->GetUseStdArrows());
    EXPECT_FALSE(ctrl->GetPreDrawBackgrounds());
    EXPECT_TRUE(ctrl->GetSelectNewTab());
    EXPECT_TRUE(ctrl->GetShowSelectionAlways());

    EXPECT_EQ(ctrl->GetTabHeight(), 20);
    EXPECT_EQ(ctrl->GetTabSpacing(), 1);
    EXPECT_EQ(ctrl->GetTabCaptionSpacing(), 2);
    // These seven start as copies of the window background. The hover and selected colours of
    // items are left out because they come from the system palette, checked further down.
    for (const wxColour& c :
        { ctrl->GetTabNormalColour(), ctrl->GetTabHoverColour(), ctrl->GetTabSelectedColour(),
            ctrl->GetItemNormalColour(), ctrl->GetButtonNormalColour(),
            ctrl->GetButtonHoverColour(), ctrl->GetButtonSelectedColour() })
        EXPECT_EQ(c, background);
    EXPECT_EQ(ctrl->GetTabTextColour(), wxColour(0, 0, 0));
    EXPECT_EQ(ctrl->GetItemTextColour(), wxColour(0, 0, 0));
    for (const wxFont& f :
        { ctrl->GetTabNormalFont(), ctrl->GetTabHoverFont(), ctrl->GetTabSelectedFont(),
            ctrl->GetItemNormalFont(), ctrl->GetItemHoverFont(), ctrl->GetItemSelectedFont() })
        EXPECT_EQ(f, font);
    EXPECT_EQ(ctrl->GetItemHoverColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    EXPECT_EQ(
        ctrl->GetItemSelectedColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    EXPECT_FALSE(ctrl->GetUseTabBackground());
    EXPECT_FALSE(ctrl->GetUseItemNormalBackground() || ctrl->GetUseItemHoverBackground()
        || ctrl->GetUseItemSelectedBackground() || ctrl->GetUseButtonBackground());
    EXPECT_EQ(ctrl->GetItemHeight(), 20);
    EXPECT_EQ(ctrl->GetItemSpacing(), 1);
    EXPECT_EQ(ctrl->GetItemCaptionSpacing(), 1);
    // The starting values differ from the expected results on purpose: "x" and the zeros must be
    // overwritten, so a getter that left its output arguments alone would fail.
    wxString path = "x";
    int width = 0, height = 0;
    ctrl->GetTabIcons(path, width, height);
    EXPECT_EQ(path, "");
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
    EXPECT_EQ(ctrl->GetItemIconWidth(), 16);
    EXPECT_EQ(ctrl->GetTabIconCount(), 0);

    // The scroll buttons, the editor and the timer.
    // The size handler already put the buttons in the right-hand corners.
    EXPECT_EQ(ctrl->upButton->rect, wxRect(140, 0, 20, 20));
    EXPECT_EQ(ctrl->upButton->toolTip, "Scroll Up");
    EXPECT_EQ(ctrl->downButton->toolTip, "Scroll Down");
    EXPECT_EQ(ctrl->downButton->direction, 6);
    EXPECT_EQ(ctrl->upButton->owner, ctrl);
    // ASSERT stops the test here, because the next lines dereference the editor.
    ASSERT_NE(ctrl->editor, nullptr);
    EXPECT_FALSE(ctrl->editor->IsShown());
    EXPECT_EQ(ctrl->editor->GetName(), "text");
    EXPECT_EQ(ctrl->editor->GetParent(), ctrl);
    EXPECT_TRUE(ctrl->editor->HasFlag(wxBORDER_SIMPLE));
    EXPECT_EQ(ctrl->GetEditedObject(), nullptr);
    EXPECT_EQ(ctrl->timer->GetId(), 11001);
    EXPECT_FALSE(ctrl->timer->IsRunning());

    // Colours copied at construction do not follow the window's own later.
    ctrl->SetBackgroundColour(*wxRED);
    EXPECT_EQ(ctrl->GetTabNormalColour(), background);
}

TEST_F(AppearanceTest, SettersStoreWhatTheyAreGiven)
{
    ctrl->SetTabCaptionSpacing(7);
    ctrl->SetItemCaptionSpacing(9);
    EXPECT_EQ(ctrl->GetTabCaptionSpacing(), 7);
    EXPECT_EQ(ctrl->GetItemCaptionSpacing(), 9);

    // One row a setting: setter and getter through plain function pointers.
#define COLOUR_ROW(name)                                                                           \
    {                                                                                              \
        [](wxStowlet* c, const wxColour& v) { c->Set##name(v); },                                  \
            [](const wxStowlet* c) { return wxColour(c->Get##name()); }                            \
    }
// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// the table. The control therefore has to arrive as a parameter; using ctrl inside them would not
// compile.
#define FLAG_ROW(name)                                                                             \
    {                                                                                              \
        [](wxStowlet* c, bool v) { c->Set##name(v); },                                             \
            [](const wxStowlet* c) { return c->Get##name(); }                                      \
    }
    const struct
    {
        void (*set)(wxStowlet*, const wxColour&);
        wxColour (*get)(const wxStowlet*);
    } colours[] = {
        COLOUR_ROW(TabNormalColour),
        COLOUR_ROW(TabHoverColour),
        COLOUR_ROW(TabSelectedColour),
        COLOUR_ROW(TabTextColour),
        COLOUR_ROW(ItemNormalColour),
        COLOUR_ROW(ItemHoverColour),
        COLOUR_ROW(ItemSelectedColour),
        COLOUR_ROW(ItemTextColour),
        COLOUR_ROW(ButtonNormalColour),
        COLOUR_ROW(ButtonHoverColour),
        COLOUR_ROW(ButtonSelectedColour),
    };
    // Each row gets a colour of its own: the first is (10, 245, 5), the second (30, 225, 15), and
    // the eleventh (210, 45, 105). With a step of 20 the components stay within 0 to 255 for up to
    // thirteen rows.
    int shade = 10;
    for (const auto& c : colours) {
        const wxColour colour(shade, 255 - shade, shade / 2);
        c.set(ctrl, colour);
        shade += 20;
        EXPECT_EQ(c.get(ctrl), colour);
    }
    // Each colour went to its own setting: none was overwritten by a later setter.
    shade = 10;
    // Replays the same sequence of shades, so the start value and the step must match those of the
    // first loop. Reading back only after every setter has run is what reveals two settings that
    // share storage.
    for (const auto& c : colours) {
        EXPECT_EQ(c.get(ctrl), wxColour(shade, 255 - shade, shade / 2));
        shade += 20;
    }

    const struct
    {
        void (*set)(wxStowlet*, bool);
        bool (*get)(const wxStowlet*);
    } flags[] = {
        FLAG_ROW(UseBackground),
        FLAG_ROW(ItemsTransparent),
        FLAG_ROW(SelectedItemTransparent),
        FLAG_ROW(UseStdArrows),
        FLAG_ROW(PreDrawBackgrounds),
        FLAG_ROW(UseTabBackground),
        FLAG_ROW(UseItemNormalBackground),
        FLAG_ROW(UseItemHoverBackground),
        FLAG_ROW(UseItemSelectedBackground),
        FLAG_ROW(UseButtonBackground),
    };
#undef COLOUR_ROW
#undef FLAG_ROW
    for (const auto& f : flags) {
        // The flag is inverted relative to its present value, not set to a fixed one, because the
        // defaults differ: UseStdArrows starts true and UseTabBackground false. A setter that did
        // nothing would fail in both cases.
        const bool before = f.get(ctrl);
        f.set(ctrl, !before);
        EXPECT_EQ(f.get(ctrl), !before);
    }

    wxFont bold = ctrl->GetFont().Bold();
    ctrl->SetItemHoverFont(bold);
    EXPECT_EQ(ctrl->GetItemHoverFont(), bold);
    // The normal font still differs from the bold one, so the hover font was not written to both.
    EXPECT_NE(ctrl->GetItemNormalFont(), bold);

    // The colour setter is observed through the pen: it must carry the new colour and still be
    // solid and one pixel wide.
    ctrl->SetBorderHighlightColour(wxColour(1, 2, 3));
    EXPECT_EQ(ctrl->GetBorderHighlightPen().GetColour(), wxColour(1, 2, 3));
    EXPECT_EQ(ctrl->GetBorderHighlightPen().GetWidth(), 1);
    EXPECT_EQ(ctrl->GetBorderHighlightPen().GetStyle(), wxPENSTYLE_SOLID);
}

// Two values of each kind of the settings list, the first also that of a Path (a picture written
// by the test) and of a Font.
wxString pictureA, pictureB;
// ENTRY below builds these names by pasting the Kind column of the settings list onto VALUE_A_ and
// VALUE_B_. A kind new to the list needs both macros here or the test does not compile, and the
// two values must compare unequal, or isB could not tell them apart.
#define VALUE_A_Flag false
#define VALUE_B_Flag true
#define VALUE_A_Number 5
#define VALUE_B_Number 9
#define VALUE_A_Choice 0
#define VALUE_B_Choice 1
#define VALUE_A_Path pictureA
#define VALUE_B_Path pictureB
#define VALUE_A_Colour wxColour(1, 2, 3)
#define VALUE_B_Colour wxColour(4, 5, 6)
// A Pen entry is set with a colour and its getter is compared with a colour, so it shares the
// colour values.
#define VALUE_A_Pen VALUE_A_Colour
#define VALUE_B_Pen VALUE_B_Colour
#define VALUE_A_Font wxFont(wxFontInfo(8))
#define VALUE_B_Font wxFont(wxFontInfo(12).Bold())

// Every entry of the list, the ones added later too, has a setter and a getter of its own: setting
// one entry to its second value leaves every other entry at its first.
TEST_F(AppearanceTest, EachEntryOfTheSettingsListKeepsItsOwnValue)
{
    // Both paths must be filled in before any row runs. The row lambdas capture nothing, so they
    // read these namespace-level variables at the moment they are called.
    pictureA = WriteImage("a.png", 4, 4, *wxRED);
    pictureB = WriteImage("b.png", 6, 6, *wxBLUE);
    const struct
    {
        // The entry's name, turned into a string by the macro; it serves only the failure message.
        const char* name;
        void (*setA)(wxStowlet*);
        void (*setB)(wxStowlet*);
        // Tells whether the entry now reads as its second value. One predicate is enough: false is
        // expected for every entry except the one just changed.
        bool (*isB)(const wxStowlet*);
    } entries[] = {
#define ENTRY(Name, member, Kind, Default, Effect)                                                 \
    { #Name, [](wxStowlet* c) { c->Set##Name(VALUE_A_##Kind); },                                   \
        [](wxStowlet* c) { c->Set##Name(VALUE_B_##Kind); },                                        \
        [](const wxStowlet* c) { return c->Get##Name() == VALUE_B_##Kind; } },
        WXSTOWLET_SETTINGS(ENTRY)
#undef ENTRY
    };
    // Every pass first puts all entries back to their first value, which also undoes the previous
    // pass, then changes one and reads them all. If two entries shared a member, changing one
    // would make the other read as its second value too, and the message names both. Comparing
    // addresses works because both loops bind references into the same array; iterating by value
    // would break it.
    for (const auto& changed : entries) {
        for (const auto& entry : entries)
            entry.setA(ctrl);
        changed.setB(ctrl);
        for (const auto& entry : entries)
            EXPECT_EQ(entry.isB(ctrl), &entry == &changed)
                << "set " << changed.name << ", read " << entry.name;
    }
}

TEST_F(AppearanceTest, EnableSkinSwitchesTheSixBackgroundFlags)
{
    // Both flags are on by default and are turned off first. UseBackground can then show that
    // EnableSkin(true) really sets it, and UseStdArrows that the switch leaves it alone.
    ctrl->SetUseStdArrows(false);
    ctrl->SetUseBackground(false);
    ctrl->EnableSkin(true);
    EXPECT_TRUE(ctrl->GetUseBackground() && ctrl->GetUseTabBackground()
        && ctrl->GetUseItemNormalBackground() && ctrl->GetUseItemHoverBackground()
        && ctrl->GetUseItemSelectedBackground() && ctrl->GetUseButtonBackground());
    EXPECT_FALSE(ctrl->GetUseStdArrows());
    ctrl->EnableSkin(false);
    EXPECT_FALSE(ctrl->GetUseBackground() || ctrl->GetUseTabBackground()
        || ctrl->GetUseItemNormalBackground() || ctrl->GetUseItemHoverBackground()
        || ctrl->GetUseItemSelectedBackground() || ctrl->GetUseButtonBackground());
}

TEST_F(AppearanceTest, IconStripsAreCutFromTheLeft)
{
    // Cutting 40 pixels into steps of 16 gives pieces starting at 0, 16 and 32. The last has only
    // 8 pixels left and is kept at that width, hence three icons and not two.
    const wxString strip = WriteImage("strip.png", 40, 16, *wxBLUE);
    ctrl->SetItemIcons(strip, 16, 16, true);
    ASSERT_EQ(ctrl->GetItemIconCount(), 3);
    EXPECT_EQ(ctrl->GetItemIcon(0).GetSize(), wxSize(16, 16));
    EXPECT_EQ(ctrl->GetItemIcon(2).GetSize(), wxSize(8, 16));
    // An index past the end or below zero yields an invalid bitmap instead of failing.
    EXPECT_FALSE(ctrl->GetItemIcon(3).IsOk());
    EXPECT_FALSE(ctrl->GetItemIcon(-1).IsOk());
    EXPECT_EQ(ctrl->GetItemIconsPath(), strip);

    ctrl->SetItemIcons(strip, 16, 16, false); // appends
    EXPECT_EQ(ctrl->GetItemIconCount(), 6);
    // With true as the last argument the six icons are replaced, so the count falls back to three.
    ctrl->SetItemIcons(strip, 16, 16, true);
    EXPECT_EQ(ctrl->GetItemIconCount(), 3);

    // Icons no taller than the strip or the icon height; a width beyond the strip gives one
    // piece of the strip's width.
    ctrl->SetTabIcons(strip, 100, 10, true);
    // The single piece is 40 wide, limited by the strip, and 10 high, limited by the requested
    // height. The width and height getters still report the requested 100 and 10.
    ASSERT_EQ(ctrl->GetTabIconCount(), 1);
    EXPECT_EQ(ctrl->GetTabIcon(0).GetSize(), wxSize(40, 10));
    EXPECT_EQ(ctrl->GetTabIconWidth(), 100);
    EXPECT_EQ(ctrl->GetTabIconHeight(), 10);

    // Nothing is cut for a non-positive size or an image that did not load; the rest is kept.
    for (wxSize size : { wxSize(0, 16), wxSize(16, -1), wxSize(INT_MAX, 16) }) {
        // The icon left over from the call above is gone after the first round even though nothing
        // new is cut: replacing empties the list first. INT_MAX is a valid width like 100 before
        // it, so it gives one piece.
        ctrl->SetTabIcons(strip, size.x, size.y, true);
        EXPECT_EQ(ctrl->GetTabIconCount(), size.x == INT_MAX ? 1 : 0);
    }
    // The INT_MAX round left one icon, so a count of zero shows that a failed load clears the list
    // as well. The path is stored all the same.
    ctrl->SetTabIcons(folder + "/missing.png", 16, 16, true);
    EXPECT_EQ(ctrl->GetTabIconCount(), 0);
    EXPECT_EQ(ctrl->GetTabIconsPath(), folder + "/missing.png");
}

TEST_F(AppearanceTest, BackgroundPictureAndBitmapSets)
{
    const wxString tile = WriteImage("tile.png", 8, 6, *wxGREEN);
    ctrl->SetBackground(tile);
    EXPECT_EQ(ctrl->GetBackground(), tile);
    EXPECT_EQ(ctrl->GetBackgroundBitmap().GetSize(), wxSize(8, 6));
    // An empty path removes the picture loaded before, bitmap included.
    ctrl->SetBackground("");
    EXPECT_EQ(ctrl->GetBackground(), "");
    EXPECT_FALSE(ctrl->GetBackgroundBitmap().IsOk());
    ctrl->SetBackground(folder + "/none.png");
    EXPECT_FALSE(ctrl->GetBackgroundBitmap().IsOk());

    // The widths 3 and 5 identify which picture ended up in which part of the set.
    const wxString left = WriteImage("l.png", 3, 20, *wxRED);
    const wxString middle = WriteImage("m.png", 5, 20, *wxRED);
    wxStowletBitmapSet set(left, middle, "");
    EXPECT_EQ(set.GetLeft(), left);
    EXPECT_EQ(set.left.GetWidth(), 3);
    EXPECT_EQ(set.middle.GetWidth(), 5);
    EXPECT_FALSE(set.right.IsOk());
    // The setters reload only their own part: the right part goes from invalid to 3 pixels wide,
    // and the middle is then emptied.
    set.SetRight(left);
    EXPECT_EQ(set.right.GetWidth(), 3);
    set.SetMiddle("");
    EXPECT_EQ(set.GetMiddle(), "");
    EXPECT_FALSE(set.middle.IsOk());

    // The empty set sits between two filled ones, so mixed-up arguments would show in the hover
    // result. The tab and button calls below place the filled set in the hover and selected
    // positions for the same reason.
    ctrl->SetItemBackground(set, wxStowletBitmapSet(), set);
    wxStowletBitmapSet normal, hover, selected;
    ctrl->GetItemBackground(normal, hover, selected);
    EXPECT_EQ(normal.GetRight(), left);
    EXPECT_TRUE(normal.left.IsSameAs(set.left)); // shared, not reloaded
    EXPECT_EQ(hover.GetLeft(), "");
    EXPECT_EQ(ctrl->GetItemSelectedBackground().GetLeft(), left);
    ctrl->SetTabBackground(wxStowletBitmapSet(), set, wxStowletBitmapSet());
    EXPECT_EQ(ctrl->GetTabHoverBackground().GetLeft(), left);
    ctrl->SetButtonBackground(wxStowletBitmapSet(), wxStowletBitmapSet(), set);
    EXPECT_EQ(ctrl->GetButtonSelectedBackground().GetLeft(), left);
}

TEST_F(AppearanceTest, StyleReachesEveryTab)
{
    AddTabs(2);
    ctrl->SetStyle(2);
    EXPECT_EQ(ctrl->GetTab(0)->style, 2);
    EXPECT_EQ(ctrl->GetTab(1)->style, 2);
    // The control reports 7 as given while the tab falls back to style 0. As the tab held 2
    // before, the 0 was written by this call and is not a leftover.
    ctrl->SetStyle(7);
    EXPECT_EQ(ctrl->GetStyle(), 7);
    EXPECT_EQ(ctrl->GetTab(0)->style, 0);
}

} // namespace

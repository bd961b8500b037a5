// The sheet of the real main frame: its categories and rows as shown, the values it takes from
// the palette control when built and after a skin load, and every edit reaching the control.
#include <cstdlib>
#include <functional>

#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/propgrid/advprops.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <wxstowlet/stowlet.h>

#include "advimageproperty.h"
#include "bitmapsetinfo.h"
#include "mainframe.h"
#include "pixels.h"
#include "sheetfixture.h"

namespace {

using testing::ElementsAreArray;

// Each test runs on its own real main frame. SetUp builds it and hands out two borrowed pointers,
// the property grid and the palette control, which die with the frame. The sheet is checked in
// both directions: Edit drives grid to control, while LoadSkin or frame->UpdatePropertyGrid drives
// control to grid. The changed list tells the two apart, since an edit adds a row name to it and a
// refresh from code must leave it empty.
class SheetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The working directory belongs to the whole process, so it is saved here for TearDown. It
        // has to be switched before the frame is constructed if relative paths opened during
        // construction are to resolve against the source folder.
        startDir = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(STOWLET_SOURCE_DIR));
        frame = new StowletTestFrame(nullptr);
        frame->Show(true);
        grid = frame->m_propertyGrid;
        control = frame->m_palette;
        // Showing a window can complete asynchronously, so the event loop runs until the grid is
        // really on screen; the forced paint below would do nothing on a hidden window.
        ASSERT_TRUE(RunLoopUntil([&] { return grid->IsShownOnScreen(); }));
        // The grid sorts its rows when it first draws them.
        grid->Refresh();
        // Update paints immediately instead of leaving the invalidated area for a later pass of
        // the event loop, so the sorted order is in place before a test reads it.
        grid->Update();
        DeliverQueuedEvents();
        // Bound last, so notifications raised while the frame was being set up are not recorded. A
        // handler added with Bind runs before the frame's event table sees the event; without Skip
        // the event would stop here and no edit would reach the control.
        grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
            changed.push_back(event.GetPropertyName().utf8_string());
            event.Skip();
        });
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp, so the frame may not
        // exist yet.
        if (frame)
            DestroyNow(frame);
        DeliverQueuedEvents();
        wxSetWorkingDirectory(startDir);
    }

    wxPGProperty* Row(const char* name)
    {
        // ASSERT macros need a function returning void, so a missing row is reported with EXPECT
        // and comes back as null. Tests that loop over a table check for null before they
        // dereference it.
        wxPGProperty* row = grid->GetPropertyByName(name);
        EXPECT_NE(row, nullptr) << "no row " << name;
        return row;
    }

    // An edit as the user makes it: the grid raises its change notification, which reaches the
    // frame's handler through the event table.
    void Edit(wxPGProperty* row, const wxVariant& value)
    {
        // A failed ASSERT leaves this helper and not the calling test, so the caller's own
        // expectations still run and may add further failures.
        ASSERT_TRUE(grid->ChangePropertyValue(row, value)) << row->GetName();
        DeliverQueuedEvents();
    }

    void LoadSkin(const wxString& path)
    {
        // The queue is drained after the load, so whatever it posted has been handled by the time
        // the caller compares rows with the control.
        ASSERT_TRUE(control->LoadSkin(path));
        DeliverQueuedEvents();
    }

    wxString startDir;
    StowletTestFrame* frame = nullptr;
    wxPropertyGrid* grid = nullptr;
    wxStowlet* control = nullptr;
    // Names of the changed rows in the order of their notifications. For an edited sub-row this is
    // the name of the outermost row, as the font test below expects.
    std::vector<std::string> changed;
    // As a member of the fixture it is destroyed after TearDown has run, so the images and skins
    // written into it outlive the frame that uses them.
    TempFolder folder;
};

// ---- layout ---------------------------------------------------------------------------------

TEST_F(SheetTest, ShowsFourSortedCategoriesOfSortedRows)
{
    const std::vector<std::vector<std::string>> expected = {
        { "Appearance", "Background", "BackgroundColour", "BorderHighlightColour",
            "BorderShadowColour", "ItemsTransparent", "PreDrawBackgrounds", "SelectNewTab",
            "SelectedItemTransparent", "ShowSelectionAlways", "Style", "UseBackground",
            "UseStdArrows" },
        { "Buttons", "Button Background", "ButtonHoverColour", "ButtonNormalColour",
            "ButtonSelectedColour", "UseButtonBackground" },
        { "Items", "FilterHighlightColour", "FilterHighlightTextColour", "Item Background",
            "ItemCaptionSpacing", "ItemHeight", "ItemHoverColour", "ItemHoverFont",
            "ItemNormalColour", "ItemNormalFont", "ItemSelectedColour", "ItemSelectedFont",
            "ItemSpacing", "ItemTextColour", "UseItemHoverBackground", "UseItemNormalBackground",
            "UseItemSelectedBackground" },
        { "Tabs", "Tab Background", "TabCaptionSpacing", "TabHeight", "TabHoverColour",
            "TabHoverFont", "TabNormalColour", "TabNormalFont", "TabSelectedColour",
            "TabSelectedFont", "TabSpacing", "TabTextColour", "UseTabBackground" },
    };
    wxPGProperty* root = grid->GetRoot();
    std::vector<std::vector<std::string>> shown;
    for (unsigned i = 0; i < root->GetChildCount(); ++i) {
        wxPGProperty* category = root->Item(i);
        EXPECT_TRUE(category->IsCategory()) << category->GetLabel();
        std::vector<std::string> rows = { category->GetLabel().utf8_string() };
        for (unsigned j = 0; j < category->GetChildCount(); ++j) {
            wxPGProperty* row = category->Item(j);
            EXPECT_EQ(row->GetName(), row->GetLabel());
            rows.push_back(row->GetLabel().utf8_string());
        }
        shown.push_back(rows);
    }
    EXPECT_EQ(shown, expected);
    // Children of the background rows keep their own order.
    wxPGProperty* background = Row("Tab Background");
    EXPECT_EQ(background->Item(0)->GetLabel(), "Normal");
    EXPECT_EQ(background->Item(2)->GetLabel(), "Selected");
    EXPECT_EQ(background->Item(1)->Item(0)->GetLabel(), "Left");
    EXPECT_EQ(background->Item(1)->Item(2)->GetLabel(), "Right");
}

// A setting added to the control's list is not forgotten in the sheet's layout.
TEST_F(SheetTest, EveryEntryOfTheSettingsListHasARow)
{
// The settings list is a macro that applies its argument to each entry. This one keeps the
// stringized name and a comma and drops the other four parameters, so the expansion is an
// initializer list of row names and a new entry is covered without touching the test.
#define NAME(Name, member, Kind, Default, Effect) #Name,
    for (const char* name : { WXSTOWLET_SETTINGS(NAME) })
        EXPECT_NE(grid->GetPropertyByName(name), nullptr) << name;
#undef NAME
}

TEST_F(SheetTest, RowsAreOfTheirKinds)
{
    const struct
    {
        const char* row;
        const char* className;
    } cases[] = {
        { "Style", "wxEnumProperty" },
        { "UseStdArrows", "wxBoolProperty" },
        { "BorderShadowColour", "wxColourProperty" },
        { "ItemHoverFont", "wxFontProperty" },
        { "TabSpacing", "wxIntProperty" },
        { "Background", "wxAdvImageFileProperty" },
        { "Button Background", "wxToolObjectBackgroundInfoProperty" },
    };
    for (const auto& c : cases) {
        wxPGProperty* row = Row(c.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(wxString(row->GetClassInfo()->GetClassName()), c.className) << c.row;
    }
    // The value behind a choice is what an edit passes to SetStyle, so label and number must
    // agree: Thumbnails at index 1 carries the value 1. With just two choices, other styles have
    // no entry to show.
    const wxPGChoices& choices = Row("Style")->GetChoices();
    ASSERT_EQ(choices.GetCount(), 2u);
    EXPECT_EQ(choices.GetLabel(0), "List");
    EXPECT_EQ(choices.GetLabel(1), "Thumbnails");
    EXPECT_EQ(choices.GetValue(1), 1);
}

// ---- every setting: its row, the control's getter and setter --------------------------------

enum class Kind { Style, Flag, Colour, Font, Length, Image, Background };

// One line of the table that drives most tests below. The read function turns the control's getter
// result into the kind of variant the row holds, and write does the reverse, so that sheet and
// control can be compared without a test for each setting.
struct Setting
{
    const char* row;
    Kind kind;
    std::function<wxVariant(const wxStowlet&)> read;
    std::function<void(wxStowlet&, const wxVariant&)> write;
};

// The control and the sheet have separate types for a left, middle and right image. This direction
// serves the readers of the background settings, Bitmaps below serves their writers.
wxBitmapSetInfo Paths(const wxStowletBitmapSet& set)
{
    return wxBitmapSetInfo(set.GetLeft(), set.GetMiddle(), set.GetRight());
}

wxStowletBitmapSet Bitmaps(const wxBitmapSetInfo& info)
{
    return wxStowletBitmapSet(info.Left, info.Middle, info.Right);
}

// clang-format off
#define FLAG(Name) { #Name, Kind::Flag, \
    [](const wxStowlet& c) { return wxVariant(c.Get##Name()); }, \
    [](wxStowlet& c, const wxVariant& v) { c.Set##Name(v.GetBool()); } }
// The getter's result is copied into a wxColour so that WXVARIANT gets an object of exactly that
// type; on the way back the shift operator extracts it from the variant. The fonts follow the same
// pattern.
#define COLOUR(Name) { #Name, Kind::Colour, \
    [](const wxStowlet& c) { return WXVARIANT(wxColour(c.Get##Name())); }, \
    [](wxStowlet& c, const wxVariant& v) { wxColour x; x << v; c.Set##Name(x); } }
#define FONT(Name) { #Name, Kind::Font, \
    [](const wxStowlet& c) { return WXVARIANT(wxFont(c.Get##Name())); }, \
    [](wxStowlet& c, const wxVariant& v) { wxFont x; x << v; c.Set##Name(x); } }
// wxVariant stores whole numbers as long, hence the cast in each direction around the control's
// int.
#define LENGTH(Name) { #Name, Kind::Length, \
    [](const wxStowlet& c) { return wxVariant(long(c.Get##Name())); }, \
    [](wxStowlet& c, const wxVariant& v) { c.Set##Name(int(v.GetLong())); } }
// The row name contains a space and cannot be made from the group by stringizing, so both are
// passed. Writing hands over all nine images in one setter call, and it dereferences the extracted
// pointer, so the variant must hold a wxToolObjectBackgroundInfo.
#define BACKGROUND(Row, Group) { Row, Kind::Background, \
    [](const wxStowlet& c) { return WXVARIANT(wxToolObjectBackgroundInfo( \
        Paths(c.Get##Group##NormalBackground()), Paths(c.Get##Group##HoverBackground()), \
        Paths(c.Get##Group##SelectedBackground()))); }, \
    [](wxStowlet& c, const wxVariant& v) { \
        const wxToolObjectBackgroundInfo& i = *wxToolObjectBackgroundInfoFromVariant(v); \
        c.Set##Group##Background(Bitmaps(i.Normal), Bitmaps(i.Hover), Bitmaps(i.Selected)); } }

// The position in this table is the number that Distinct turns into a value. Style is 0, the flags
// are 2 to 13, the colours 14 to 27, the fonts 28 to 33, the lengths 34 to 39 and the backgrounds
// 40 to 42. Adding or moving entries shifts these ranges, so check that the formulas in Distinct
// still give different values within each kind.
const Setting kSettings[] = {
    { "Style", Kind::Style,
      [](const wxStowlet& c) { return wxVariant(long(c.GetStyle())); },
      [](wxStowlet& c, const wxVariant& v) { c.SetStyle(int(v.GetLong())); } },
    { "Background", Kind::Image,
      [](const wxStowlet& c) { return wxVariant(c.GetBackground()); },
      [](wxStowlet& c, const wxVariant& v) { c.SetBackground(v.GetString()); } },
    FLAG(UseBackground), FLAG(UseTabBackground), FLAG(UseItemNormalBackground),
    FLAG(UseItemHoverBackground), FLAG(UseItemSelectedBackground), FLAG(UseButtonBackground),
    FLAG(UseStdArrows), FLAG(SelectNewTab), FLAG(ShowSelectionAlways), FLAG(PreDrawBackgrounds),
    FLAG(ItemsTransparent), FLAG(SelectedItemTransparent),
    COLOUR(BackgroundColour), COLOUR(BorderHighlightColour), COLOUR(BorderShadowColour),
    COLOUR(TabNormalColour), COLOUR(TabHoverColour), COLOUR(TabSelectedColour),
    COLOUR(TabTextColour), COLOUR(ItemNormalColour), COLOUR(ItemHoverColour),
    COLOUR(ItemSelectedColour), COLOUR(ItemTextColour), COLOUR(ButtonNormalColour),
    COLOUR(ButtonHoverColour), COLOUR(ButtonSelectedColour),
    FONT(TabNormalFont), FONT(TabHoverFont), FONT(TabSelectedFont),
    FONT(ItemNormalFont), FONT(ItemHoverFont), FONT(ItemSelectedFont),
    LENGTH(TabHeight), LENGTH(TabSpacing), LENGTH(TabCaptionSpacing),
    LENGTH(ItemHeight), LENGTH(ItemSpacing), LENGTH(ItemCaptionSpacing),
    BACKGROUND("Tab Background", Tab), BACKGROUND("Item Background", Item),
    BACKGROUND("Button Background", Button),
};
// clang-format on

#undef FLAG
#undef COLOUR
#undef FONT
#undef LENGTH
#undef BACKGROUND

// What the row shows as a value the test can compare (a style the row cannot show is null).
wxVariant Shown(wxPGProperty* row, Kind kind)
{
    wxVariant value = row->GetValue();
    // The plain text of an image row is the bare file name. The full-value flag is needed to
    // compare it with the whole path the control returns.
    if (kind == Kind::Image)
        return row->GetValueAsString(wxPG_FULL_VALUE);
    return value;
}

// Reduces a variant to text so that values of different kinds can be compared with one EXPECT_EQ
// and are readable in a failure message. The custom type is tried first; its extractor returns
// null for other variants, which then fall through to the cases below.
std::string Text(const wxVariant& value)
{
    if (const wxToolObjectBackgroundInfo* info = wxToolObjectBackgroundInfoFromVariant(value)) {
        wxString text;
        for (int i = 0; i < 3; ++i) {
            // Set is not a const member, so the cast is needed to index the three states; the
            // object is only read here. Three empty states give "[||][||][||]".
            const wxBitmapSetInfo& set = const_cast<wxToolObjectBackgroundInfo*>(info)->Set(i);
            text += "[" + set.Left + "|" + set.Middle + "|" + set.Right + "]";
        }
        return text.utf8_string();
    }
    if (value.GetType() == "wxFont") {
        wxFont font;
        font << value;
        // The native description covers size, weight, slant and face together, so a font that
        // differs in just one of them gives a different text.
        return font.GetNativeFontInfoDesc().utf8_string();
    }
    if (value.GetType() == "wxColour") {
        wxColour colour;
        colour << value;
        return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
    }
    // Numbers, flags and strings have a usable text of their own. A null variant gives an empty
    // string, so an unspecified row does not match a control that holds a number.
    return value.MakeString().utf8_string();
}

// A value for setting number i that differs from every other setting's and from the demo's.
class Distinct
{
public:
    explicit Distinct(TempFolder& folder)
        : m_folder(folder)
    {
    }

    // Styles and flags are derived from what the control holds at the moment, so the value must be
    // requested right before it is written or edited; the other kinds depend on the number i
    // alone.
    wxVariant For(const Setting& setting, int i, const wxStowlet& control)
    {
        switch (setting.kind) {
        case Kind::Style:
            return wxVariant(long(control.GetStyle() == 1 ? 0 : 1));
        case Kind::Flag:
            // A flag has just two values, so the only one sure to be a change is the opposite of
            // the current one.
            return wxVariant(!setting.read(control).GetBool());
        case Kind::Colour:
            // For BackgroundColour, number 14, this is (24, 172, 42); for the last colour, number
            // 27, it is (37, 146, 81). All components stay within 0 to 255 for the colours of the
            // table.
            return WXVARIANT(wxColour(10 + i, 200 - 2 * i, 3 * i));
        case Kind::Font:
            // The fonts 28 to 33 get the sizes 8 to 13. Number 28 is neither italic nor bold,
            // while number 33 is both, so a mix-up also shows in the style.
            return WXVARIANT(wxFont(wxFontInfo(7 + i % 9).Italic(i % 2).Bold(i % 3 == 0)));
        case Kind::Length:
            // The lengths 34 to 39 become 17 to 22. The remainder repeats after twenty numbers, so
            // the lengths must not be spread wider than that in the table.
            return wxVariant(long(3 + i % 20));
        case Kind::Image:
            return Image(i, 0);
        case Kind::Background: {
            wxToolObjectBackgroundInfo info;
            // The quotient picks the state and the remainder the piece: j = 5 is Set(1).Field(2),
            // the right image of Hover, in a file such as s40-5.png.
            for (int j = 0; j < 9; ++j)
                info.Set(j / 3).Field(j % 3) = Image(i, j);
            return WXVARIANT(info);
        }
        }
        return wxVariant();
    }

private:
    wxString Image(int i, int j)
    {
        return m_folder.WriteImage(
            wxString::Format("s%d-%d.png", i, j), 6, 6, wxColour(20 * j, 7 * i, 100));
    }

    TempFolder& m_folder;
};

// From the start every row shows what the control holds: the fonts (the bold tab hover font),
// the background picture and the three backgrounds included.
TEST_F(SheetTest, WhenBuiltEveryRowShowsTheControl)
{
    // The expected label "List" further down depends on style 0, and an empty background path
    // would make the comparison of that row meaningless.
    ASSERT_EQ(control->GetStyle(), 0);
    ASSERT_FALSE(control->GetBackground().empty());
    for (const Setting& setting : kSettings) {
        wxPGProperty* row = Row(setting.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(Shown(row, setting.kind)), Text(setting.read(*control))) << setting.row;
    }
    EXPECT_EQ(Row("Style")->GetDisplayedString(), "List");
    // Item(0) is Normal and its Item(1) is Middle. The row displays the file name alone, so the
    // folder is stripped from the control's path before comparing.
    EXPECT_EQ(Row("Tab Background")->Item(0)->Item(1)->GetValueAsString(),
        wxFileName(control->GetTabNormalBackground().GetMiddle()).GetFullName());
    EXPECT_TRUE(changed.empty());
}

TEST_F(SheetTest, FirstBackgroundEditChangesOnlyTheEditedImage)
{
    // Only the edited piece reaches the control: the demo's other images stay.
    wxStowletBitmapSet normal, hover, selected;
    // The three sets are copied out before the edit, so the expectations below compare with the
    // state the edit started from.
    control->GetTabBackground(normal, hover, selected);
    // If the images were empty to begin with, an edit that wiped them would go unnoticed.
    ASSERT_FALSE(normal.GetLeft().empty());
    const wxString piece = folder.WriteImage("edited.png", 4, 26, *wxRED);

    Edit(grid->GetPropertyByName("Tab Background.Hover.Middle"), wxVariant(piece));

    EXPECT_EQ(control->GetTabHoverBackground().GetMiddle(), piece);
    EXPECT_EQ(control->GetTabHoverBackground().GetLeft(), hover.GetLeft());
    EXPECT_EQ(control->GetTabNormalBackground().GetLeft(), normal.GetLeft());
    EXPECT_EQ(control->GetTabSelectedBackground().GetRight(), selected.GetRight());

    // A second edit of the same row, clearing what the first set, goes through too.
    Edit(grid->GetPropertyByName("Tab Background.Hover.Middle"), wxVariant(wxString()));
    EXPECT_EQ(control->GetTabHoverBackground().GetMiddle(), "");
    EXPECT_EQ(control->GetTabHoverBackground().GetLeft(), hover.GetLeft());
}

TEST_F(SheetTest, AfterASkinLoadEveryRowShowsTheLoadedValue)
{
    // The control takes distinct values and saves them; the sheet still shows the demo skin.
    Distinct distinct(folder);
    int i = 0;
    // Each value is computed from the control just before it is written, and the counter follows
    // the table order, so every setting gets the number of its position.
    for (const Setting& setting : kSettings)
        setting.write(*control, distinct.For(setting, i++, *control));
    const wxString skin = folder.Path("distinct.xml");
    ASSERT_TRUE(control->SaveSkin(skin));
    DeliverQueuedEvents();
    // Guards the test itself. TabCaptionSpacing is number 36, so the control now holds 19; if the
    // row already showed that, the comparison after the load could pass without any refresh.
    ASSERT_NE(Text(Row("TabCaptionSpacing")->GetValue()),
        Text(wxVariant(long(control->GetTabCaptionSpacing()))));

    LoadSkin(skin);

    for (const Setting& setting : kSettings) {
        wxPGProperty* row = Row(setting.row);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(Shown(row, setting.kind)), Text(setting.read(*control))) << setting.row;
    }
    EXPECT_TRUE(changed.empty()) << "the refresh wrote back into the control";
}

TEST_F(SheetTest, RefreshingChangesNothingInTheControl)
{
    Distinct distinct(folder);
    int i = 0;
    for (const Setting& setting : kSettings)
        setting.write(*control, distinct.For(setting, i++, *control));
    // Kept as texts and not as references into the control, so a later change cannot alter the
    // snapshot.
    std::vector<std::string> before;
    for (const Setting& setting : kSettings)
        before.push_back(Text(setting.read(*control)));

    // The second call starts from rows that were already refreshed, so it would reveal a value
    // that shifts a little each time it is carried over.
    frame->UpdatePropertyGrid();
    frame->UpdatePropertyGrid();
    DeliverQueuedEvents();

    std::vector<std::string> after;
    for (const Setting& setting : kSettings)
        after.push_back(Text(setting.read(*control)));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(changed.empty());
}

TEST_F(SheetTest, ToggleSkinIsTickedWhenAnyOfTheSixBackgroundFlagsIsOn)
{
    using Setter = void (wxStowlet::*)(bool);
    const Setter flags[] = { &wxStowlet::SetUseBackground, &wxStowlet::SetUseTabBackground,
        &wxStowlet::SetUseButtonBackground, &wxStowlet::SetUseItemNormalBackground,
        &wxStowlet::SetUseItemHoverBackground, &wxStowlet::SetUseItemSelectedBackground };
    // A local copy lets the lambda capture the pointer by value without capturing the fixture.
    wxStowlet* palette = control;
    auto setAll = [palette, &flags](bool value) {
        for (Setter flag : flags)
            (palette->*flag)(value);
    };

    setAll(false);
    // This flag has a similar name but is not one of the six. It is switched on while they are all
    // off, so counting it by mistake would tick the box.
    control->SetUseStdArrows(true);
    frame->UpdatePropertyGrid();
    EXPECT_FALSE(frame->m_toggleSkin->GetValue()) << "UseStdArrows plays no part";
    EXPECT_FALSE(Row("UseItemHoverBackground")->GetValue().GetBool());

    for (int i = 0; i < 6; ++i) {
        // Clearing all six first leaves exactly one flag on in each round, so no flag can hide
        // behind another.
        setAll(false);
        (control->*flags[i])(true);
        frame->UpdatePropertyGrid();
        EXPECT_TRUE(frame->m_toggleSkin->GetValue()) << "flag " << i;
        // Unticked by hand so that the next round must set the tick again; otherwise it would
        // still be there from this one.
        frame->m_toggleSkin->SetValue(false);
    }
}

TEST_F(SheetTest, AnUnsetBorderColourShowsAsUnspecified)
{
    control->SetBorderShadowColour(wxNullColour);
    frame->UpdatePropertyGrid();
    EXPECT_TRUE(Row("BorderShadowColour")->IsValueUnspecified());
    // The row holds no value at this point, so this also covers an edit that starts from the
    // unspecified state.
    Edit(Row("BorderShadowColour"), WXVARIANT(*wxRED));
    EXPECT_EQ(control->GetBorderShadowColour(), *wxRED);
}

TEST_F(SheetTest, ARowThatIsMissingIsSkipped)
{
    // The refresh must pass over the deleted row and go on: ItemHeight still has to reach 31 and
    // the tick still has to be recomputed.
    grid->DeleteProperty(Row("TabHeight"));
    control->SetItemHeight(31);
    control->SetUseBackground(false);
    control->SetUseTabBackground(false);
    control->SetUseButtonBackground(false);
    frame->UpdatePropertyGrid();
    EXPECT_EQ(Row("ItemHeight")->GetValue().GetLong(), 31);
    // Only three of the six flags were cleared above, so this expectation also relies on the three
    // item flags being off in the skin the frame starts with.
    EXPECT_FALSE(frame->m_toggleSkin->GetValue());
}

// ---- edits ----------------------------------------------------------------------------------

TEST_F(SheetTest, EveryEditReachesItsSetter)
{
    Distinct distinct(folder);
    int i = 0;
    for (const Setting& setting : kSettings) {
        const wxVariant value = distinct.For(setting, i++, *control);
        wxPGProperty* row = Row(setting.row);
        ASSERT_NE(row, nullptr);
        // Cleared in every round, so the comparison below requires exactly one notification for
        // this edit, for the composite background rows as well.
        changed.clear();
        Edit(row, value);
        EXPECT_EQ(Text(setting.read(*control)), Text(value)) << setting.row;
        EXPECT_EQ(changed, std::vector<std::string> { setting.row });
    }
}

TEST_F(SheetTest, NegativeLengthsBecomePositiveInRowAndControl)
{
    const char* rows[] = { "TabHeight", "TabSpacing", "ItemHeight", "ItemSpacing",
        "TabCaptionSpacing", "ItemCaptionSpacing" };
    const Setting* settings = kSettings;
    for (const char* name : rows) {
        const Setting* setting = std::find_if(settings, settings + std::size(kSettings),
            [&](const Setting& s) { return s.row == name; });
        for (long typed : { -7L, 0L }) {
            // Typing -7 must leave 7 in the row and in the control, and 0 must stay 0. Correcting
            // the control alone would leave the sheet showing a number the control does not hold.
            Edit(Row(name), wxVariant(typed));
            EXPECT_EQ(Row(name)->GetValue().GetLong(), std::labs(typed)) << name;
            EXPECT_EQ(setting->read(*control).GetLong(), std::labs(typed)) << name;
        }
    }
}

TEST_F(SheetTest, StyleChoicesAndAStyleTheRowCannotShow)
{
    Edit(Row("Style"), wxVariant(1L));
    EXPECT_EQ(control->GetStyle(), 1);
    EXPECT_EQ(Row("Style")->GetDisplayedString(), "Thumbnails");
    Edit(Row("Style"), wxVariant(0L));
    EXPECT_EQ(control->GetStyle(), 0);

    // This style has no entry among the two choices. The row has to become unspecified, since
    // keeping the previous label would show a style that is not in effect.
    control->SetStyle(wxSTOWLET_STYLE_ICONS);
    frame->UpdatePropertyGrid();
    EXPECT_TRUE(Row("Style")->IsValueUnspecified());
    EXPECT_EQ(Row("Style")->GetDisplayedString(), "");
    Edit(Row("Style"), wxVariant(1L));
    EXPECT_EQ(control->GetStyle(), 1);
}

TEST_F(SheetTest, FontSubRowEditPassesTheWholeFont)
{
    wxFont before;
    before << Row("TabHoverFont")->GetValue();
    wxPGProperty* size = grid->GetPropertyByName("TabHoverFont.Point Size");
    ASSERT_NE(size, nullptr);
    // Changing the size by 5 makes the new font differ from the old one, while weight and face
    // must come through from the row unchanged.
    Edit(size, wxVariant(long(before.GetPointSize() + 5)));

    // The row's whole font, with the new size: until a skin load that is the normal GUI font.
    EXPECT_EQ(control->GetTabHoverFont().GetPointSize(), before.GetPointSize() + 5);
    EXPECT_EQ(control->GetTabHoverFont().GetWeight(), before.GetWeight());
    EXPECT_EQ(control->GetTabHoverFont().GetFaceName(), before.GetFaceName());
    // The notification names the whole font row, not the sub-row that was edited, and that is the
    // name the frame's handler has to match.
    EXPECT_EQ(changed, std::vector<std::string> { "TabHoverFont" });
}

TEST_F(SheetTest, BackgroundPassesTheFullPathAndClearingPassesEmpty)
{
    const wxString path = folder.WriteImage("Backdrop.png", 12, 12, *wxBLUE, "far");
    Edit(Row("Background"), wxVariant(path));
    EXPECT_EQ(control->GetBackground(), path);
    EXPECT_EQ(Row("Background")->GetDisplayedString(), "Backdrop.png");

    Edit(Row("Background"), wxVariant(wxString()));
    EXPECT_EQ(control->GetBackground(), "");
}

TEST_F(SheetTest, EditsOfUnlistedRowsAreIgnored)
{
    grid->Append(new wxIntProperty("NoSuchSetting", wxPG_LABEL, 1));
    const wxString skin = folder.Path("before.xml");
    const wxString again = folder.Path("after.xml");
    // A saved skin serves as a picture of the control's state: the texts before and after the edit
    // must be identical.
    ASSERT_TRUE(control->SaveSkin(skin));
    Edit(Row("NoSuchSetting"), wxVariant(2L));
    ASSERT_TRUE(control->SaveSkin(again));
    wxFFile a(skin), b(again);
    wxString first, second;
    a.ReadAll(&first);
    b.ReadAll(&second);
    EXPECT_EQ(first, second);
}

// ---- backgrounds show at once ---------------------------------------------------------------

TEST_F(SheetTest, BackgroundEditsRepaintFromTheNewImages)
{
    const wxColour green(0, 200, 0);
    const wxString piece = folder.WriteImage("green.png", 4, 40, green);
    // The pixel checks need a selected tab with at least one item, so both are required before
    // anything is set up.
    wxStowletTab* tab = control->GetSelectedTab();
    ASSERT_NE(tab, nullptr);
    ASSERT_GT(tab->GetItemCount(), 0);
    control->SetPreDrawBackgrounds(true);
    control->SetItemsTransparent(false);
    control->SetUseItemNormalBackground(true);
    control->SetUseItemHoverBackground(true);
    control->SetUseItemSelectedBackground(true);
    frame->UpdatePropertyGrid();

    // Middle pieces only: the tab caption's and every item's middle turn green.
    for (const char* row : { "Tab Background", "Item Background" }) {
        // All three states get the same piece, so the sampled pixels are green whether the item or
        // caption is drawn as normal, hovered or selected.
        for (const char* state : { "Normal", "Hover", "Selected" }) {
            Edit(
                grid->GetPropertyByName(wxString(row) + "." + state + ".Middle"), wxVariant(piece));
        }
    }
    EXPECT_EQ(control->GetItemNormalBackground().GetMiddle(), piece);
    EXPECT_EQ(control->GetTabSelectedBackground().GetMiddle(), piece);

    const wxImage image = RenderControl(control);
    const wxRect caption = tab->rect;
    // Takes the second item if there is one and the first otherwise. GetItemCount was checked to
    // be above zero, so index 0 is valid.
    const wxRect item = tab->GetItem(tab->GetItemCount() > 1 ? 1 : 0)->GetControlRect();
    EXPECT_TRUE(
        PixelIs(image, caption.x + caption.width / 2, caption.y + caption.height / 2, green))
        << PixelText(image, caption.x + caption.width / 2, caption.y + caption.height / 2);
    EXPECT_TRUE(PixelIs(image, item.x + item.width / 2, item.y + 1, green))
        << PixelText(image, item.x + item.width / 2, item.y + 1);
}

// ---- one edit by real input -----------------------------------------------------------------

TEST_F(SheetTest, TypingATabHeightChangesTheControl)
{
    wxPGProperty* row = Row("TabHeight");
    const int height = control->GetTabHeight();
    const wxImage before = RenderControl(control);

    grid->EnsureVisible(row);
    Settle();
    const wxRect rect = grid->GetPropertyRect(row, row); // in scrolled coordinates
    const wxPoint cell = grid->CalcScrolledPosition(
        wxPoint(grid->GetSplitterPosition() + 20, rect.y + rect.height / 2));
    wxUIActionSimulator input;
    input.MouseMove(grid->ClientToScreen(cell));
    input.MouseClick();
    ASSERT_TRUE(RunLoopUntil([&] {
        return grid->GetSelection() == row && grid->GetEditorControl()
            && grid->GetEditorControl()->HasFocus();
    }));
    auto* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(text, nullptr);
    text->SelectAll();
    input.Text(wxString::Format("%d", height + 9).utf8_str());
    input.Char(WXK_RETURN);
    ASSERT_TRUE(RunLoopUntil([&] { return control->GetTabHeight() == height + 9; }));
    DeliverQueuedEvents();

    EXPECT_EQ(changed, std::vector<std::string> { "TabHeight" });
    const wxImage after = RenderControl(control);
    int differing = 0;
    const int top = control->GetSearchFieldHeight(); // the first caption starts below the field
    for (int y = top + height; y < top + height + 9; ++y) {
        for (int x = 0; x < after.GetWidth(); ++x)
            differing += PixelText(before, x, y) != PixelText(after, x, y);
    }
    EXPECT_GT(differing, after.GetWidth() / 2) << "the first caption did not grow";
}

} // namespace

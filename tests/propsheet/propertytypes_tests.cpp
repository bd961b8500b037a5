// The value types and the two composite properties: equality, variant plumbing and its
// warnings, the child tree, the composed value texts and how edits travel up and down.
#include <type_traits>

#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include "advimageproperty.h"
#include "backgroundproperty.h"
#include "bitmapsetinfo.h"
#include "bitmapsetproperty.h"
#include "sheetfixture.h"

namespace {

using testing::ElementsAre;

// Shortens the tables below; the arguments are in the order left, middle, right.
wxBitmapSetInfo Set(const char* left, const char* middle, const char* right)
{
    return wxBitmapSetInfo(left, middle, right);
}

// ---- equality -------------------------------------------------------------------------------

struct EqualityCase
{
    wxBitmapSetInfo a, b;
    bool equal;
};

TEST(BitmapSetInfo, EqualityIsPerFieldAndCaseSensitive)
{
    // Besides plain equality the rows cover a difference in case in a name and in an extension, a
    // trailing space, and the same name in another position. The last one would pass as equal if
    // the fields were compared joined together.
    const EqualityCase cases[] = {
        { Set("a.png", "b.png", "c.png"), Set("a.png", "b.png", "c.png"), true },
        { Set("", "", ""), wxBitmapSetInfo(), true },
        { Set("a.png", "b.png", "c.png"), Set("A.png", "b.png", "c.png"), false },
        { Set("a.png", "b.png", "c.png"), Set("a.png", "b.PNG", "c.png"), false },
        { Set("a.png", "b.png", "c.png"), Set("a.png", "b.png", "c.png "), false },
        { Set("a.png", "", ""), Set("", "a.png", ""), false },
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.Left << "|" << c.a.Middle << "|" << c.a.Right;
        // Checked separately because the two operators are separate functions and could disagree.
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(ToolObjectBackgroundInfo, EqualWhenAllThreeSetsAreEqual)
{
    const wxToolObjectBackgroundInfo base(
        Set("a", "b", "c"), Set("d", "e", "f"), Set("g", "h", "i"));
    // Constructed empty and then assigned, so that the assignment operator is exercised and not
    // the copy constructor.
    wxToolObjectBackgroundInfo copy;
    copy = base;
    EXPECT_TRUE(copy == base);
    for (int i = 0; i < 3; ++i) {
        wxToolObjectBackgroundInfo other = base;
        // The right images of base are "c", "f" and "i". For the third set the new value differs
        // in case alone, so this also shows that the comparison stays case sensitive inside the
        // larger type.
        other.Set(i).Right = "I";
        EXPECT_FALSE(other == base) << "set " << i;
    }
    EXPECT_TRUE(wxToolObjectBackgroundInfo()
        == wxToolObjectBackgroundInfo(wxBitmapSetInfo(), wxBitmapSetInfo(), wxBitmapSetInfo()));
}

// ---- variant plumbing -----------------------------------------------------------------------

TEST(VariantData, CarriesTheTypeNamesAndComparesThroughVariants)
{
    // WXVARIANT wraps the value in its own variant data class, and the type name reported by that
    // class is what the properties check before they accept a value.
    const wxVariant set = WXVARIANT(Set("a", "b", "c"));
    const wxVariant background = WXVARIANT(wxToolObjectBackgroundInfo());
    EXPECT_EQ(set.GetType(), "wxBitmapSetInfo");
    EXPECT_EQ(background.GetType(), "wxToolObjectBackgroundInfo");
    EXPECT_TRUE(set == WXVARIANT(Set("a", "b", "c")));
    EXPECT_FALSE(set == WXVARIANT(Set("a", "b", "C")));
    ASSERT_NE(wxBitmapSetInfoFromVariant(set), nullptr);
    EXPECT_EQ(wxBitmapSetInfoFromVariant(set)->Middle, "b");
    // The extractors answer a variant of another type, or a null one, with a null pointer and not
    // with an error, so callers can use them to test for the type.
    EXPECT_EQ(wxBitmapSetInfoFromVariant(background), nullptr);
    EXPECT_EQ(wxToolObjectBackgroundInfoFromVariant(wxVariant()), nullptr);
}

TEST(VariantData, MismatchesAreUnequalAndWarned)
{
    LogCapture log;
    // These data objects live on the stack and must not be handed to a wxVariant, which would take
    // ownership and delete them when it is done.
    wxVariantData_wxBitmapSetInfo set(Set("a", "b", "c"));
    wxVariantData_wxToolObjectBackgroundInfo background;
    wxVariantData_wxBitmapSetInfo target;

    EXPECT_FALSE(set.Eq(background));
    EXPECT_FALSE(background.Eq(set));
    EXPECT_FALSE(set.Copy(background));
    EXPECT_FALSE(background.Copy(set));
    // Copy writes into its argument: the source is the object it is called on, so target receives
    // the three names.
    EXPECT_TRUE(set.Copy(target));
    EXPECT_EQ(target.GetValue(), Set("a", "b", "c"));
    // Four mismatched calls give exactly four warnings in the order of the calls. The successful
    // copy between them adds none.
    EXPECT_THAT(log.messages,
        ElementsAre("wxVariantData_wxBitmapSetInfo::Eq: argument mismatch",
            "wxVariantData_wxToolObjectBackgroundInfo::Eq: argument mismatch",
            "wxVariantData_wxBitmapSetInfo::Copy: Can't copy to this type of data",
            "wxVariantData_wxToolObjectBackgroundInfo::Copy: Can't copy to this "
            "type of data"));
}

// Variant data that claims a value type's name without being its data.
class Impostor : public wxVariantData
{
public:
    explicit Impostor(const wxString& type)
        : m_type(type)
    {
    }
    bool Eq(wxVariantData&) const override { return false; }
    // Returning the name of a real value type gets past a check by name, so the refusal has to
    // come from the check of the data object's class.
    wxString GetType() const override { return m_type; }
    // Required because a variant may clone its data; the copy keeps the claimed name.
    wxVariantData* Clone() const override { return new Impostor(m_type); }

private:
    wxString m_type;
};

class CompositeTest : public GridTest
{
protected:
    wxBitmapSetInfoProperty* AddSet(const wxBitmapSetInfo& value = wxBitmapSetInfo())
    {
        // The grid takes ownership of the property and returns the same pointer, so the cast back
        // to the concrete type is valid. It stays usable as long as the row is in the grid.
        return static_cast<wxBitmapSetInfoProperty*>(
            grid->Append(new wxBitmapSetInfoProperty("Set", wxPG_LABEL, value)));
    }
    wxToolObjectBackgroundInfoProperty* AddBackground(
        const wxToolObjectBackgroundInfo& value = wxToolObjectBackgroundInfo())
    {
        return static_cast<wxToolObjectBackgroundInfoProperty*>(grid->Append(
            new wxToolObjectBackgroundInfoProperty("Tab Background", wxPG_LABEL, value)));
    }
    // Nine different names, so an image that ends up in the wrong state or position changes the
    // result.
    static wxToolObjectBackgroundInfo Nine()
    {
        return wxToolObjectBackgroundInfo(Set("a.png", "b.png", "c.png"),
            Set("d.png", "e.png", "f.png"), Set("g.png", "h.png", "i.png"));
    }
};

TEST_F(CompositeTest, SettingAValueOfTheWrongTypeIsRefusedWithAWarning)
{
    wxBitmapSetInfoProperty* set = AddSet(Set("a.png", "b.png", "c.png"));
    wxToolObjectBackgroundInfoProperty* background = AddBackground(Nine());
    // The variant owns the object it is given, so nothing needs to be deleted here.
    wxVariant impostor(new Impostor("wxBitmapSetInfo"));
    wxVariant backgroundImpostor(new Impostor("wxToolObjectBackgroundInfo"));

    LogCapture log;
    // The string resembles the composed text of the row, but setting a value from code does not
    // parse it; a variant must already hold the property's own type.
    grid->SetPropertyValue(set, wxVariant("a.png; b.png"));
    grid->SetPropertyValue(set, WXVARIANT(Nine()));
    grid->SetPropertyValue(set, impostor);
    grid->SetPropertyValue(background, WXVARIANT(Set("x", "y", "z")));
    grid->SetPropertyValue(background, backgroundImpostor);

    // Two texts tell the stages apart. A foreign type name fails the first check with "type
    // mismatch", while an impostor passes it and fails at the data object with "wxVariantData
    // mismatch".
    EXPECT_THAT(log.messages,
        ElementsAre("SetValueFromVariant: wxVariant type mismatch.",
            "SetValueFromVariant: wxVariant type mismatch.",
            "SetValueFromVariant: wxVariantData mismatch.",
            "SetValueFromVariant: wxVariant type mismatch.",
            "SetValueFromVariant: wxVariantData mismatch."));
    // A refused value must leave nothing half changed: the stored structure, the row's variant and
    // the child rows are each looked at.
    EXPECT_EQ(set->GetInfo(), Set("a.png", "b.png", "c.png"));
    EXPECT_EQ(*wxBitmapSetInfoFromVariant(set->GetValue()), Set("a.png", "b.png", "c.png"));
    EXPECT_EQ(background->GetInfo(), Nine());
    EXPECT_EQ(set->Item(1)->GetValue().GetString(), "b.png");
}

// ---- the tree and its texts -----------------------------------------------------------------

TEST_F(CompositeTest, BackgroundHasThreeSetsOfThreeImageFiles)
{
    wxToolObjectBackgroundInfoProperty* background = AddBackground();
    // The class name is a wide string, hence the L prefix and a comparison of contents instead of
    // pointers.
    EXPECT_STREQ(background->GetClassInfo()->GetClassName(), L"wxToolObjectBackgroundInfoProperty");
    ASSERT_EQ(background->GetChildCount(), 3u);
    const char* sets[] = { "Normal", "Hover", "Selected" };
    const char* parts[] = { "Left", "Middle", "Right" };
    for (unsigned i = 0; i < 3; ++i) {
        wxPGProperty* set = background->Item(i);
        EXPECT_EQ(set->GetLabel(), sets[i]);
        // The base name is the row's own part of the name. The full name is joined with dots, as
        // in "Tab Background.Hover.Middle", which is how a nested row is looked up.
        EXPECT_EQ(set->GetBaseName(), sets[i]);
        EXPECT_STREQ(set->GetClassInfo()->GetClassName(), L"wxBitmapSetInfoProperty");
        ASSERT_EQ(set->GetChildCount(), 3u);
        for (unsigned j = 0; j < 3; ++j) {
            EXPECT_EQ(set->Item(j)->GetLabel(), parts[j]);
            EXPECT_EQ(set->Item(j)->GetBaseName(), parts[j]);
            EXPECT_STREQ(set->Item(j)->GetClassInfo()->GetClassName(), L"wxAdvImageFileProperty");
            EXPECT_EQ(set->Item(j)->GetChildCount(), 0u);
        }
    }
}

// The property classes answer to their longer names too.
static_assert(std::is_same_v<wxAdvImageFilePropertyClass, wxAdvImageFileProperty>);
static_assert(std::is_base_of_v<wxFileProperty, wxAdvImageFilePropertyClass>);
static_assert(std::is_same_v<wxBitmapSetInfoPropertyClass, wxBitmapSetInfoProperty>);
// Checked by the compiler, so an alias that names another class stops the build before any test
// runs.
static_assert(
    std::is_same_v<wxToolObjectBackgroundInfoPropertyClass, wxToolObjectBackgroundInfoProperty>);

TEST_F(CompositeTest, CreatableByClassName)
{
    for (const wxChar* name : { L"wxAdvImageFileProperty", L"wxBitmapSetInfoProperty",
             L"wxToolObjectBackgroundInfoProperty" }) {
        // Creation by name uses the class information wxWidgets keeps at run time. It yields null
        // for a name that is not registered and needs a constructor without arguments.
        wxObject* object = wxCreateDynamicObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_NE(wxDynamicCast(object, wxPGProperty), nullptr) << name;
        // The object was not added to a grid, so the test still owns it and has to delete it.
        delete object;
    }
}

struct TextCase
{
    wxToolObjectBackgroundInfo value;
    const char* setText; // of the Normal set alone
    const char* backgroundText; // of the whole background
};

TEST_F(CompositeTest, ComposedTextsJoinChildrenWithSeparatorsAndBrackets)
{
    // Empty images keep their separators, so a text always has its three places: an empty set
    // reads "; ; ". The last case shows that the folder is dropped, with /far/away/c.png appearing
    // as c.png.
    const TextCase cases[] = {
        { Nine(), "a.png; b.png; c.png",
            "[a.png; b.png; c.png] [d.png; e.png; f.png] [g.png; h.png; i.png]" },
        { wxToolObjectBackgroundInfo(), "; ; ", "[; ; ] [; ; ] [; ; ]" },
        { wxToolObjectBackgroundInfo(
              Set("a.png", "", ""), Set("", "b.png", ""), Set("/far/away/c.png", "", "")),
            "a.png; ; ", "[a.png; ; ] [; b.png; ] [c.png; ; ]" },
    };
    wxBitmapSetInfoProperty* set = AddSet();
    wxToolObjectBackgroundInfoProperty* background = AddBackground();
    for (const TextCase& c : cases) {
        grid->SetPropertyValue(set, WXVARIANT(c.value.Normal));
        grid->SetPropertyValue(background, WXVARIANT(c.value));
        EXPECT_EQ(set->GetValueAsString(), c.setText);
        EXPECT_EQ(background->GetValueAsString(), c.backgroundText);
        // A set inside a background composes the same text as a set on its own. The brackets are
        // added by the background row around each child's text.
        EXPECT_EQ(background->Item(0)->GetValueAsString(), c.setText);
    }
}

TEST_F(CompositeTest, FullValueTextKeepsTheFolders)
{
    wxBitmapSetInfoProperty* set = AddSet(Set("/skins/a.png", "", "rel/c.png"));
    // The full-value flag has to be passed on to the children, because the composed text is made
    // of theirs. A relative path stays relative.
    EXPECT_EQ(set->GetValueAsString(wxPG_FULL_VALUE), "/skins/a.png; ; rel/c.png");
    EXPECT_EQ(set->Item(0)->GetValueAsString(wxPG_FULL_VALUE), "/skins/a.png");
}

// ---- values travel down and up --------------------------------------------------------------

TEST_F(CompositeTest, SettingABackgroundFromCodeFillsAllNineFilesWithoutNotifying)
{
    wxToolObjectBackgroundInfoProperty* background = AddBackground();
    // The image list is shared by all rows and may hold names from earlier tests. New names are
    // needed for the indices below to count up from countBefore without gaps.
    const wxString names[] = { UniqueName("n-left"), UniqueName("n-mid"), UniqueName("n-right"),
        UniqueName("h-left"), UniqueName("h-mid"), UniqueName("h-right"), UniqueName("s-left"),
        UniqueName("s-mid"), UniqueName("s-right") };
    const int countBefore = wxAdvImageList::GetCount();
    wxToolObjectBackgroundInfo value(Set("", "", ""), Set("", "", ""), Set("", "", ""));
    // Fills state by state: i = 5 is the right image of Hover, which gets the name with h-right.
    // The assertions below use the same arithmetic on the rows.
    for (int i = 0; i < 9; ++i)
        value.Set(i / 3).Field(i % 3) = "/nowhere/" + names[i];
    grid->SetPropertyValue(background, WXVARIANT(value));
    DeliverQueuedEvents();

    EXPECT_EQ(background->GetInfo(), value);
    for (int i = 0; i < 9; ++i) {
        auto* file = static_cast<wxAdvImageFileProperty*>(background->Item(i / 3)->Item(i % 3));
        EXPECT_EQ(file->GetValue().GetString(), "/nowhere/" + names[i]);
        EXPECT_EQ(file->GetValueAsString(), names[i]);
        // The index follows the order in which the nine rows received their values, so this also
        // fixes that order as Normal, Hover, Selected with left to right inside each.
        EXPECT_EQ(file->GetIndex(), countBefore + i);
        EXPECT_EQ(wxAdvImageList::GetName(countBefore + i), names[i]);
    }
    EXPECT_EQ(*wxBitmapSetInfoFromVariant(background->Item(2)->GetValue()), value.Selected);
    // SetPropertyValue raises no change notification, unlike ChangePropertyValue, so values set
    // from code are not mistaken for user edits.
    EXPECT_TRUE(changed.empty());
}

TEST_F(CompositeTest, EditingAGrandchildChangesOneFieldAndNamesTheOutermostRow)
{
    wxToolObjectBackgroundInfoProperty* background = AddBackground(Nine());
    wxPGProperty* selectedRight = background->Item(2)->Item(2);

    ASSERT_TRUE(grid->ChangePropertyValue(selectedRight, wxVariant("/other/z.png")));
    DeliverQueuedEvents();

    wxToolObjectBackgroundInfo expected = Nine();
    expected.Selected.Right = "/other/z.png";
    // The value is held at several levels: in the background's own structure, in its variant and
    // in the variant of the set between them. An edit at the bottom has to bring them all up to
    // date.
    EXPECT_EQ(background->GetInfo(), expected);
    EXPECT_EQ(*wxToolObjectBackgroundInfoFromVariant(background->GetValue()), expected);
    EXPECT_EQ(*wxBitmapSetInfoFromVariant(background->Item(2)->GetValue()), expected.Selected);
    EXPECT_THAT(changed, ElementsAre("Tab Background"));
}

TEST_F(CompositeTest, TypedComposedTextReachesTheChildren)
{
    wxToolObjectBackgroundInfoProperty* background = AddBackground(wxToolObjectBackgroundInfo(
        Set("/skin/a.png", "/skin/b.png", "/skin/c.png"), wxBitmapSetInfo(), wxBitmapSetInfo()));
    // The second argument moves the focus to the row. Selecting it creates the editor control,
    // which is the text field used here.
    grid->SelectProperty(background, true);
    auto* text = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetValue(), "[a.png; b.png; c.png] [; ; ] [; ; ]");
    // Four files change at once: the first is cleared, the second and third are replaced, and the
    // last of Selected is filled. The notification at the end must nevertheless come just once,
    // for the whole row.
    text->SetValue("[; x.png; /new/q.png] [; ; ] [; ; y.png]");
    ASSERT_TRUE(grid->CommitChangesFromEditor());
    DeliverQueuedEvents();

    // A bare name keeps the folder of the file it replaces; an empty part clears its file.
    EXPECT_EQ(background->GetInfo(),
        wxToolObjectBackgroundInfo(
            Set("", "/skin/x.png", "/new/q.png"), wxBitmapSetInfo(), Set("", "", "y.png")));
    EXPECT_THAT(changed, ElementsAre("Tab Background"));
}

TEST_F(CompositeTest, EditingAChildOfABitmapSetUsesItsPosition)
{
    wxBitmapSetInfoProperty* set = AddSet(Set("a.png", "b.png", "c.png"));
    // The cases build on each other, since the row is not reset between them: after child 0 the
    // set is x, b, c, and child 1 turns that into x, x, c. Their order therefore matters.
    const struct
    {
        int child;
        wxBitmapSetInfo expected;
    } cases[] = {
        { 0, Set("x.png", "b.png", "c.png") },
        { 1, Set("x.png", "x.png", "c.png") },
        { 2, Set("x.png", "x.png", "x.png") },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(grid->ChangePropertyValue(set->Item(c.child), wxVariant("x.png")));
        EXPECT_EQ(set->GetInfo(), c.expected) << "child " << c.child;
    }
    DeliverQueuedEvents();
    // Each edit of a child is reported once under the name of the set, so three edits leave three
    // equal entries.
    EXPECT_THAT(changed, ElementsAre("Set", "Set", "Set"));
}

} // namespace

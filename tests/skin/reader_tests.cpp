// The lenient reader: defaults, conversions, missing and repeated elements, image paths, the
// loaded notification and the round trip of the demo skin.
#include <climits>
#include <functional>
#include <map>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "fixture.h"
#include "pixels.h"
#include "skinsupport.h"

namespace {

// Leaves alpha out, so a table row compares the three channels only;
// ColourChannelsKeepTheirLowEightBits checks alpha on its own.
wxString Rgb(const wxColour& c)
{
    return wxString::Format("%d,%d,%d", c.Red(), c.Green(), c.Blue());
}

// Flags go through here too: a bool converts to int, so true reads "1" and false "0", the texts
// the flag rows expect.
wxString Num(int value) { return wxString::Format("%d", value); }

using Reader = std::function<wxString(const wxStowlet&)>;

// One attribute the reader knows (a colour row covers Red, Green and Blue): a value other than
// the default with what it reads as, and what a missing and an empty attribute read as (null: not
// checked, as the result is the platform's).
struct DefaultRow
{
    // Together with the element it forms the key under which DocumentOf merges rows, so rows
    // sharing both become attributes of one XML element.
    std::string parent; // "" for the root
    std::string element;
    std::string attribute; // "" for a colour
    std::string other;
    // May be an empty function: the attribute is then still written to the document, but its
    // result is not compared.
    Reader read;
    wxString readsOther;
    wxString readsDefault;
    const char* readsEmpty;
};

// Builds the table that both writes the test documents and holds the expected results. The helpers
// below each add rows of one kind. Every getter is captured by value, because the rows outlive
// this function's locals. A new attribute of the reader needs a row here to be covered.
std::vector<DefaultRow> DefaultRows()
{
    using S = wxStowlet;
    std::vector<DefaultRow> rows;
    // The text 263 does not fit a channel: its low eight bits are 263 - 256 = 7, so the row also
    // shows the wrapping. Missing channels read as 192 each, empty ones as 0.
    auto colour = [&](const std::string& parent, const std::string& element,
                      std::function<wxColour(const S&)> get) {
        rows.push_back({ parent, element, "", "263", [get](const S& c) { return Rgb(get(c)); },
            "7,7,7", "192,192,192", "0,0,0" });
    };
    // The text written doubles as the expected result, so it must be a plain decimal that prints
    // back the same: "33" works, "033" would not.
    auto number = [&](const std::string& parent, const std::string& element,
                      const std::string& attribute, const std::string& other,
                      std::function<int(const S&)> get, const char* readsDefault) {
        rows.push_back({ parent, element, attribute, other,
            [get](const S& c) { return Num(get(c)); }, other, readsDefault, "0" });
    };
    // The value written is always the opposite of the default, or the first pass could succeed
    // without the attribute being read. A flag that is off by default gets "5" and must read as 1,
    // which shows that any non-zero number counts as true.
    auto flag
        = [&](const std::string& parent, const std::string& element, const std::string& attribute,
              bool byDefault, std::function<bool(const S&)> get) {
              rows.push_back({ parent, element, attribute, byDefault ? "0" : "5",
                  [get](const S& c) { return Num(get(c)); }, byDefault ? "0" : "1",
                  byDefault ? "1" : "0", "0" });
          };
    // The image is not there to load; the getter must still return the path as written. For
    // TabIcons the text is "missing/TabIconsPath.png". A missing and an empty attribute both give
    // an empty path.
    auto path = [&](const std::string& parent, const std::string& element,
                    const std::string& attribute, std::function<wxString(const S&)> get) {
        rows.push_back({ parent, element, attribute, "missing/" + element + attribute + ".png", get,
            "missing/" + element + attribute + ".png", "", "" });
    };

    number(
        "", "Style", "StyleValue", "2", [](const S& c) { return c.GetStyle(); }, "0");
    colour("", "BackgroundColour", [](const S& c) { return c.GetBackgroundColour(); });
    colour("", "BorderHighlightColour", [](const S& c) { return c.GetBorderHighlightColour(); });
    colour("", "BorderShadowColour", [](const S& c) { return c.GetBorderShadowColour(); });
    path("", "Background", "Path", [](const S& c) { return c.GetBackground(); });
    path("", "TabIcons", "Path", [](const S& c) { return c.GetTabIconsPath(); });
    number(
        "", "TabIcons", "ImageWidth", "5", [](const S& c) { return c.GetTabIconWidth(); }, "16");
    number(
        "", "TabIcons", "ImageHeight", "6", [](const S& c) { return c.GetTabIconHeight(); }, "16");
    path("", "ItemIcons", "Path", [](const S& c) { return c.GetItemIconsPath(); });
    number(
        "", "ItemIcons", "ImageWidth", "7", [](const S& c) { return c.GetItemIconWidth(); }, "16");
    number(
        "", "ItemIcons", "ImageHeight", "8", [](const S& c) { return c.GetItemIconHeight(); },
        "16");
    flag("", "Flags", "ItemsTransparent", true, [](const S& c) { return c.GetItemsTransparent(); });
    flag("", "Flags", "SelectedItemTransparent", true,
        [](const S& c) { return c.GetSelectedItemTransparent(); });
    flag("", "Flags", "UseBackground", true, [](const S& c) { return c.GetUseBackground(); });
    flag("", "Flags", "UseStdArrows", true, [](const S& c) { return c.GetUseStdArrows(); });
    flag("", "Flags", "SelectNewTab", true, [](const S& c) { return c.GetSelectNewTab(); });
    flag("", "Flags", "PreDrawBackgrounds", false,
        [](const S& c) { return c.GetPreDrawBackgrounds(); });
    flag("", "Flags", "ShowSelectionAlways", false,
        [](const S& c) { return c.GetShowSelectionAlways(); });

    colour("Buttons", "ButtonNormalColour", [](const S& c) { return c.GetButtonNormalColour(); });
    colour("Buttons", "ButtonHoverColour", [](const S& c) { return c.GetButtonHoverColour(); });
    colour(
        "Buttons", "ButtonSelectedColour", [](const S& c) { return c.GetButtonSelectedColour(); });
    flag("Buttons", "Flags", "UseButtonBackground", true,
        [](const S& c) { return c.GetUseButtonBackground(); });

    colour("Tabs", "TabNormalColour", [](const S& c) { return c.GetTabNormalColour(); });
    colour("Tabs", "TabHoverColour", [](const S& c) { return c.GetTabHoverColour(); });
    colour("Tabs", "TabSelectedColour", [](const S& c) { return c.GetTabSelectedColour(); });
    colour("Tabs", "TabTextColour", [](const S& c) { return c.GetTabTextColour(); });
    flag("Tabs", "Flags", "UseTabBackground", true,
        [](const S& c) { return c.GetUseTabBackground(); });
    number(
        "Tabs", "Sizes", "TabHeight", "33", [](const S& c) { return c.GetTabHeight(); }, "20");
    number(
        "Tabs", "Sizes", "TabSpacing", "4", [](const S& c) { return c.GetTabSpacing(); }, "1");

    colour("Items", "ItemNormalColour", [](const S& c) { return c.GetItemNormalColour(); });
    colour("Items", "ItemHoverColour", [](const S& c) { return c.GetItemHoverColour(); });
    colour("Items", "ItemSelectedColour", [](const S& c) { return c.GetItemSelectedColour(); });
    colour("Items", "ItemTextColour", [](const S& c) { return c.GetItemTextColour(); });
    flag("Items", "Flags", "UseItemNormalBackground", false,
        [](const S& c) { return c.GetUseItemNormalBackground(); });
    flag("Items", "Flags", "UseItemHoverBackground", true,
        [](const S& c) { return c.GetUseItemHoverBackground(); });
    flag("Items", "Flags", "UseItemSelectedBackground", true,
        [](const S& c) { return c.GetUseItemSelectedBackground(); });
    number(
        "Items", "Sizes", "ItemHeight", "34", [](const S& c) { return c.GetItemHeight(); }, "20");
    number(
        "Items", "Sizes", "ItemSpacing", "5", [](const S& c) { return c.GetItemSpacing(); }, "1");

    // The nine bitmap sets, three paths each.
    using SetGetter = const wxStowletBitmapSet& (S::*)() const;
    // The order matters: three sets for each parent, in the order normal, hover, selected, because
    // the loop takes the element name from the index alone.
    const std::pair<const char*, SetGetter> sets[] = {
        { "Buttons", &S::GetButtonNormalBackground },
        { "Buttons", &S::GetButtonHoverBackground },
        { "Buttons", &S::GetButtonSelectedBackground },
        { "Tabs", &S::GetTabNormalBackground },
        { "Tabs", &S::GetTabHoverBackground },
        { "Tabs", &S::GetTabSelectedBackground },
        { "Items", &S::GetItemNormalBackground },
        { "Items", &S::GetItemHoverBackground },
        { "Items", &S::GetItemSelectedBackground },
    };
    const char* const states[] = { "NormalBackground", "HoverBackground", "SelectedBackground" };
    // The remainder picks the state: for i = 4 the getter is GetTabHoverBackground and 4 % 3 = 1
    // gives HoverBackground, under Tabs.
    for (int i = 0; i < 9; ++i) {
        const SetGetter get = sets[i].second;
        path(sets[i].first, states[i % 3], "Left",
            [get](const S& c) { return (c.*get)().GetLeft(); });
        path(sets[i].first, states[i % 3], "Middle",
            [get](const S& c) { return (c.*get)().GetMiddle(); });
        path(sets[i].first, states[i % 3], "Right",
            [get](const S& c) { return (c.*get)().GetRight(); });
    }

    // The six fonts, seven attributes each.
    using FontGetter = const wxFont& (S::*)() const;
    // Here the name is the element itself, and the position decides the parent: the first three
    // belong to Tabs, the last three to Items.
    const std::pair<const char*, FontGetter> fonts[] = {
        { "TabNormalFont", &S::GetTabNormalFont },
        { "TabHoverFont", &S::GetTabHoverFont },
        { "TabSelectedFont", &S::GetTabSelectedFont },
        { "ItemNormalFont", &S::GetItemNormalFont },
        { "ItemHoverFont", &S::GetItemHoverFont },
        { "ItemSelectedFont", &S::GetItemSelectedFont },
    };
    for (int i = 0; i < 6; ++i) {
        const std::string parent = i < 3 ? "Tabs" : "Items";
        const std::string element = fonts[i].first;
        const FontGetter get = fonts[i].second;
        // Joins two steps into one Reader: fetch this font from the control, then turn one part of
        // it into text. Both functions are copied into the result, as it is called long after this
        // loop has ended.
        auto font = [get](std::function<wxString(const wxFont&)> part) {
            return [get, part](const S& c) { return part((c.*get)()); };
        };
        // An empty face name is not compared, nor is an empty point size below; what the font then
        // reports is up to the platform.
        rows.push_back({ parent, element, "FaceName", "DejaVu Serif",
            font([](const wxFont& f) { return f.GetFaceName(); }), "DejaVu Serif", "MS Shell Dlg 2",
            nullptr });
        rows.push_back({ parent, element, "PointSize", "13",
            font([](const wxFont& f) { return Num(f.GetPointSize()); }), "13", "8", nullptr });
        // An empty style falls back to 90, the same as a missing one, unlike the plain number rows
        // where empty means 0.
        rows.push_back({ parent, element, "Style", "93",
            font([](const wxFont& f) { return Num(f.GetStyle()); }), "93", "90", "90" });
        rows.push_back({ parent, element, "Underlined", "1",
            font([](const wxFont& f) { return Num(f.GetUnderlined()); }), "1", "0", "0" });
        // The file's number and the one compared differ: 92 is written, but the font's numeric
        // weight is read back as 700. Missing and empty both give 400.
        rows.push_back({ parent, element, "Weight", "92",
            font([](const wxFont& f) { return Num(f.GetNumericWeight()); }), "700", "400", "400" });
        // The family and encoding a font reports come from the platform's font matching; they
        // are exercised by the round trip, not compared here.
        rows.push_back({ parent, element, "Family", "75", Reader(), "", "", nullptr });
        rows.push_back({ parent, element, "DefaultEncoding", "1", Reader(), "", "", nullptr });
    }
    return rows;
}

// In all three cases the elements themselves are written; only their attributes change. That
// matters for Missing: an element left out altogether mostly keeps the control's settings, while
// one present without attributes takes the defaults.
enum class Fill { Other, Missing, Empty };

// A skin naming every element of the rows, each attribute filled as asked.
std::string DocumentOf(const std::vector<DefaultRow>& rows, Fill fill)
{
    // Top-level entries in the order their first row appears. It mixes two kinds of key: "/Style"
    // for an element of the root and "Tabs" for a group. The slash keeps them apart.
    std::vector<std::string> order;
    // Attribute text by "parent/element", so the Flags of the root, of Buttons, of Tabs and of
    // Items stay four separate elements.
    std::map<std::string, std::string> attributes;
    std::vector<std::string> groups;
    std::map<std::string, std::vector<std::string>> children;
    for (const DefaultRow& row : rows) {
        const std::string key = row.parent + "/" + row.element;
        // Only the first row of an element registers it; later rows just add attributes. TabHeight
        // and TabSpacing thus end up in a single Sizes element, which they must, since a second
        // Sizes would reset what the first one set.
        if (!attributes.count(key)) {
            attributes[key] = "";
            if (row.parent.empty()) {
                order.push_back(key);
            } else {
                // A group takes its place in the document from its first row, and all later
                // children join it there, even if rows of other parents came between.
                if (!children.count(row.parent)) {
                    order.push_back(row.parent);
                    children[row.parent];
                }
                children[row.parent].push_back(key);
            }
        }
        // Must come after the registration above, or the element would vanish from the document
        // along with its attributes.
        if (fill == Fill::Missing)
            continue;
        // Goes into the XML unescaped, so a row's value must not contain quotes, ampersands or
        // angle brackets.
        const std::string value = fill == Fill::Other ? row.other : "";
        // A colour row stands for three attributes given the same value, which is why it expects
        // three equal channels.
        if (row.attribute.empty())
            attributes[key]
                += " Red=\"" + value + "\" Green=\"" + value + "\" Blue=\"" + value + "\"";
        else
            attributes[key] += " " + row.attribute + "=\"" + value + "\"";
    }
    // Cuts the parent off a key: "Tabs/Sizes" gives "Sizes", and "/Style", whose slash is at
    // position 0, gives "Style".
    auto name = [](const std::string& key) { return key.substr(key.find('/') + 1); };
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<wxStowletSkin>\n";
    for (const std::string& entry : order) {
        // Only group names are keys of this map, so the lookup tells a group with nested elements
        // from a single element of the root.
        if (children.count(entry)) {
            xml += "  <" + entry + ">\n";
            for (const std::string& key : children[entry])
                xml += "    <" + name(key) + attributes[key] + "/>\n";
            xml += "  </" + entry + ">\n";
        } else {
            xml += "  <" + name(entry) + attributes[entry] + "/>\n";
        }
    }
    return xml + "</wxStowletSkin>\n";
}

// Labels a failure, for example "Tabs/Sizes TabHeight", or "BackgroundColour colour" for a row
// without an attribute name.
std::string RowName(const DefaultRow& row)
{
    return (row.parent.empty() ? "" : row.parent + "/") + row.element + " "
        + (row.attribute.empty() ? "colour" : row.attribute);
}

} // namespace

// Each test writes its skins to a scratch folder and loads them from there. LoadSkin leaves the
// process in the skin's folder, as tests below check, so the fixture also holds a guard for the
// working folder.
class SkinReaderTest : public StowletTest
{
protected:
    // Writes the text and loads it into the current control, returning what LoadSkin returns.
    // Repeated calls overwrite the same file unless given another name, and they do not reset the
    // control: settings from an earlier load carry over.
    bool LoadText(const std::string& xml, const wxString& name = "skin.xml")
    {
        WriteBytes(dir.File(name), xml);
        return ctrl->LoadSkin(dir.File(name));
    }

    WorkingDirGuard cwd;
    ScratchDir dir;
};

// One row per element and attribute: a value other than the default is read, a missing attribute
// takes the reader's default (over whatever the control held), a present but empty one is 0.
TEST_F(SkinReaderTest, EveryAttributeHasItsDefault)
{
    const std::vector<DefaultRow> rows = DefaultRows();
    // The order is part of the test. Each pass with other values puts the control in a non-default
    // state, so the next pass must really replace it. Without the second one, a flag defaulting to
    // 0 would still be 0 from the missing pass, and an empty attribute that was ignored would go
    // unnoticed.
    const struct
    {
        Fill fill;
        const char* what;
    } passes[] = { { Fill::Other, "other values" }, { Fill::Missing, "missing attributes" },
        { Fill::Other, "other values again" }, { Fill::Empty, "empty attributes" } };
    for (const auto& pass : passes) {
        ASSERT_TRUE(LoadText(DocumentOf(rows, pass.fill))) << pass.what;
        for (const DefaultRow& row : rows) {
            // Family and DefaultEncoding have no reader; loading them without failure is all that
            // is asked here.
            if (!row.read)
                continue;
            if (pass.fill == Fill::Empty && !row.readsEmpty)
                continue;
            const wxString expected = pass.fill == Fill::Other ? row.readsOther
                : pass.fill == Fill::Missing                   ? row.readsDefault
                                                               : wxString(row.readsEmpty);
            EXPECT_EQ(row.read(*ctrl), expected) << pass.what << ": " << RowName(row);
        }
    }
}

TEST_F(SkinReaderTest, NumbersConvertLeniently)
{
    // Leading white space and one sign are taken, then digits up to the first other character:
    // "1e3" gives 1 and "0x10" gives 0. The sign must touch its digits, so "- 5" is 0, as is any
    // text without a leading number. Values outside the int range stop at its ends instead of
    // wrapping.
    const struct
    {
        const char* text;
        int number;
    } cases[] = {
        { "42", 42 },
        { " \t\n42px", 42 },
        { "+7", 7 },
        { "-12", -12 },
        { "- 5", 0 },
        { "abc", 0 },
        { "", 0 },
        { "0x10", 0 },
        { "1e3", 1 },
        { "2147483647", INT_MAX },
        { "2147483648", INT_MAX },
        { "4294967295", INT_MAX },
        { "99999999999999999999999999999999", INT_MAX },
        { "-2147483648", INT_MIN },
        { "-4294967296", INT_MIN },
        { "-99999999999999999999999999999999", INT_MIN },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadText(std::string("<s><TabIcons ImageWidth=\"") + c.text + "\"/></s>"));
        EXPECT_EQ(ctrl->GetTabIconWidth(), c.number) << "'" << c.text << "'";
    }
}

// A negative size is written as its unsigned form and comes back clamped to the signed range;
// the control still lays out and paints with it.
TEST_F(SkinReaderTest, NegativeSizesComeBackClampedAndStillDraw)
{
    AddTabs(3);
    AddItems(1, 20);
    // With a 32-bit int, -1 is saved as 4294967295, which is above INT_MAX and so loads as
    // INT_MAX.
    ctrl->SetTabSpacing(-1);
    ctrl->SetItemSpacing(-1);
    const wxString path = dir.File("negative.xml");
    ASSERT_TRUE(ctrl->SaveSkin(path));
    ASSERT_TRUE(ctrl->LoadSkin(path));
    EXPECT_EQ(ctrl->GetTabSpacing(), INT_MAX);
    EXPECT_EQ(ctrl->GetItemSpacing(), INT_MAX);
    // From here on the point is to survive: selecting, layout, scrolling and painting all have to
    // cope with a spacing of INT_MAX, where adding anything to it would leave the int range.
    ctrl->GetTab(1)->Select(true);
    ctrl->UpdateLayout();
    ctrl->GetTab(1)->ScrollStep(wxSTOWLET_SCROLL_DOWN, true);
    RenderControl(ctrl);
    ctrl->GetTab(2)->Select(true);
    // The animation must also come to an end; one that never reaches its target fails here by
    // running out of time.
    EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }, 3000));
    // The same for a huge height. This Sizes has no TabSpacing, so the tab spacing returns to 1,
    // while the item spacing stays at INT_MAX because the document has no Items.
    ASSERT_TRUE(LoadText("<s><Tabs><Sizes TabHeight=\"99999999999\"/></Tabs></s>"));
    EXPECT_EQ(ctrl->GetTabHeight(), INT_MAX);
    ctrl->UpdateLayout();
    RenderControl(ctrl);
    ctrl->GetTab(0)->Select(true);
    EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }, 3000));
}

TEST_F(SkinReaderTest, ColourChannelsKeepTheirLowEightBits)
{
    // 300 is 256 + 44 and leaves 44; 256 leaves 0. 4294967295 is first limited to INT_MAX, whose
    // low eight bits are all set, hence 255.
    const struct
    {
        const char* text;
        int channel;
    } cases[] = { { "300", 44 }, { "-1", 255 }, { "256", 0 }, { "x", 0 }, { "4294967295", 255 } };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadText(std::string("<s><BackgroundColour Red=\"") + c.text
            + "\" Green=\"1\" Blue=\"2\"/></s>"));
        EXPECT_EQ(ctrl->GetBackgroundColour().Red(), c.channel) << c.text;
        EXPECT_EQ(ctrl->GetBackgroundColour().Alpha(), wxALPHA_OPAQUE);
    }
}

// A missing element leaves its settings, except the display style (back to 0) and the bitmap
// sets (emptied): loading a single colour changes exactly that, the style and the sets.
TEST_F(SkinReaderTest, MissingElementsChangeOnlyStyleAndBitmapSets)
{
    ApplyKnownSettings(*ctrl);
    ASSERT_TRUE(LoadText("<s><Tabs><TabNormalColour Red='1' Green='2' Blue='3'/></Tabs></s>"));

    // The expected state is built through the setters on a second control, and the two are
    // compared by their saved bytes, so a change to any setting the format stores shows up, not
    // just those named here.
    wxStowlet* expected = new wxStowlet(frame, wxID_ANY);
    ApplyKnownSettings(*expected);
    expected->SetStyle(0);
    // Empty sets replace all nine that ApplyKnownSettings may have filled, as the loaded document
    // names none of them.
    const wxStowletBitmapSet none;
    expected->SetButtonBackground(none, none, none);
    expected->SetTabBackground(none, none, none);
    expected->SetItemBackground(none, none, none);
    expected->SetTabNormalColour(wxColour(1, 2, 3));
    EXPECT_EQ(SkinBytes(*ctrl), SkinBytes(*expected));
    // Reached even when the comparison fails, since EXPECT_EQ does not end the test.
    expected->Destroy();
}

TEST_F(SkinReaderTest, ARepeatedElementIsAppliedAgainAndUnknownNamesAreSkipped)
{
    // For the repeated Style and TabHeight the last value wins. TabHeight as an element is a known
    // attribute name in the wrong place and has to be skipped like Unknown.
    ASSERT_TRUE(LoadText("<s><!-- a comment --><Style StyleValue='2'/><Unknown Path='x'/>"
                         "<Tabs><Sizes TabHeight='40' TabSpacing='9'/><TabHeight/>"
                         "<Sizes TabHeight='41'/></Tabs><Style StyleValue='1'/></s>"));
    EXPECT_EQ(ctrl->GetStyle(), 1);
    EXPECT_EQ(ctrl->GetTabHeight(), 41);
    EXPECT_EQ(ctrl->GetTabSpacing(), 1); // the second Sizes has no TabSpacing: its default
}

TEST_F(SkinReaderTest, ADifferentlyNamedRootLoadsTheSame)
{
    ApplyKnownSettings(*ctrl);
    std::string skin = SkinBytes(*ctrl);
    // The comparison is between two loaded skins, not with the original bytes, so anything that
    // loading itself changes affects both sides equally.
    ASSERT_TRUE(LoadText(skin, "a.xml"));
    const std::string viaSkinRoot = SkinBytes(*ctrl);

    // A fresh control, so that the result can only come from b.xml and not from settings left by
    // a.xml.
    CreateControl();
    const std::string root = "wxStowletSkin";
    // Renames the opening and the closing tag alike. Each search starts again from the beginning,
    // which ends only because the new name does not contain the old one.
    for (size_t at = skin.find(root); at != std::string::npos; at = skin.find(root))
        skin.replace(at, root.size(), "SomethingElse");
    ASSERT_TRUE(LoadText(skin, "b.xml"));
    EXPECT_EQ(SkinBytes(*ctrl), viaSkinRoot);
}

TEST_F(SkinReaderTest, TheLoadedNotificationArrivesAfterTheCall)
{
    ASSERT_TRUE(LoadText("<s/>"));
    // The event is queued, not sent from inside LoadSkin; nothing may arrive until the queue is
    // run.
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_LOADED), 0);
    Deliver();
    // Compares the whole list, so a second notification or any other event fails as well.
    ASSERT_EQ(recorder.Names(), std::vector<std::string> { "SKIN_LOADED" });
    EXPECT_EQ(recorder.events[0].id, ctrl->GetId());
    EXPECT_EQ(recorder.events[0].tab, nullptr);
    EXPECT_EQ(recorder.events[0].item, nullptr);
}

TEST_F(SkinReaderTest, AMissingFileChangesNothingButTheWorkingFolder)
{
    ApplyKnownSettings(*ctrl);
    const std::string before = SkinBytes(*ctrl);
    // Events still queued from the set-up are delivered and dropped first, so the count at the end
    // covers the failed load alone.
    Deliver();
    recorder.Clear();
    // Starts in a different folder, or the change of folder checked below could not be seen.
    wxSetWorkingDirectory(wxFileName::GetTempDir());
    EXPECT_FALSE(ctrl->LoadSkin(dir.File("no-such-skin.xml")));
    EXPECT_EQ(SkinBytes(*ctrl), before);
    // The folder changes even though the load fails. Both sides go through DirName so that a
    // trailing separator makes no difference.
    EXPECT_EQ(wxFileName::DirName(wxGetCwd()), wxFileName::DirName(dir.Path()));
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_LOADED), 0);
}

// Relative image paths resolve against the skin's folder, are kept as written and saved back.
// A relative skin name with a folder part names the file the caller meant.
TEST_F(SkinReaderTest, RelativeImagePathsResolveAgainstTheSkinsFolder)
{
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("sub/img"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxImage tile(12, 8);
    tile.SetRGB(wxRect(0, 0, 12, 8), 200, 100, 50);
    ASSERT_TRUE(tile.SaveFile(dir.File("sub/img/tile.png"), wxBITMAP_TYPE_PNG));
    // The same image is written in two ways; the "./" form shows that a path is not tidied up on
    // its way through load and save.
    const std::string xml = "<s><Background Path='img/tile.png'/>"
                            "<Tabs><NormalBackground Middle='./img/tile.png'/></Tabs></s>";
    WriteBytes(dir.File("sub/skin.xml"), xml);

    // Once by absolute path and once relative to the scratch folder; both must give the same
    // result.
    for (const wxString& name : { dir.File("sub/skin.xml"), wxString("sub/skin.xml") }) {
        SCOPED_TRACE(name.ToStdString());
        CreateControl();
        // Needed in every round: the previous load left the process in sub, where "sub/skin.xml"
        // would mean sub/sub/skin.xml.
        wxSetWorkingDirectory(dir.Path());
        ASSERT_TRUE(ctrl->LoadSkin(name));
        EXPECT_EQ(wxFileName::DirName(wxGetCwd()), wxFileName::DirName(dir.File("sub")));
        ASSERT_TRUE(ctrl->GetBackgroundBitmap().IsOk());
        // The tile's own width, proof that the picture itself was found and loaded and not just
        // its path stored.
        EXPECT_EQ(ctrl->GetBackgroundBitmap().GetWidth(), 12);
        EXPECT_TRUE(ctrl->GetTabNormalBackground().middle.IsOk());
        const std::string saved = SkinBytes(*ctrl);
        EXPECT_NE(saved.find("<Background Path=\"img/tile.png\"/>"), std::string::npos);
        EXPECT_NE(saved.find("Middle=\"./img/tile.png\""), std::string::npos);
    }
}

// The demo skin loads its artwork and survives load, save, load unchanged in every value the
// format keeps.
TEST_F(SkinReaderTest, TheDemoSkinRoundTrips)
{
    const wxString demo = STOWLET_RES_DIR "/skins/demo.xml";
    ASSERT_TRUE(ctrl->LoadSkin(demo));
    EXPECT_EQ(Rgb(ctrl->GetBackgroundColour()), "35,42,68");
    EXPECT_EQ(ctrl->GetTabHeight(), 26);
    // Kept relative to the skins folder, so it names Background.png in the resource folder above
    // it.
    EXPECT_EQ(ctrl->GetBackground(), "../Background.png");
    EXPECT_TRUE(ctrl->GetBackgroundBitmap().IsOk());
    EXPECT_GT(ctrl->GetTabIconCount(), 0);
    EXPECT_GT(ctrl->GetItemIconCount(), 0);
    EXPECT_TRUE(ctrl->GetTabSelectedBackground().right.IsOk());
    EXPECT_TRUE(ctrl->GetButtonHoverBackground().left.IsOk());
    EXPECT_TRUE(ctrl->GetUseTabBackground());
    EXPECT_EQ(ctrl->GetTabHoverFont().GetNumericWeight(), wxFONTWEIGHT_BOLD);

    const std::string first = SkinBytes(*ctrl);
    // Byte for byte, so a change to how skins are written fails here until demo.xml is written
    // again with WriteDemoSkinOnRequest.
    EXPECT_EQ(first, ReadBytes(demo));
    // Only the XML is copied, not the artwork its relative paths point to. The second round trip
    // therefore relies on paths being kept as text whether or not their images load.
    WriteBytes(dir.File("copy.xml"), first);
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(dir.File("copy.xml")));
    EXPECT_EQ(SkinBytes(*ctrl), first);
}

// STOWLET_UPDATE_DEMO_SKIN=1 writes res/skins/demo.xml from the demo settings of the editor.
TEST_F(SkinReaderTest, WriteDemoSkinOnRequest)
{
    const char* update = std::getenv("STOWLET_UPDATE_DEMO_SKIN");
    // Any value but exactly "1" skips the test, so an ordinary run does not touch the resource
    // folder.
    if (!update || std::string(update) != "1")
        GTEST_SKIP() << "set STOWLET_UPDATE_DEMO_SKIN=1 to rewrite res/skins/demo.xml";
    const wxString folder = STOWLET_RES_DIR "/skins";
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // Must precede the settings, whose relative artwork paths are looked up from the working
    // folder.
    wxSetWorkingDirectory(folder);
    ApplyDemoSettings(*ctrl);
    // Stops before the first save, so an existing demo.xml is not replaced by one made without its
    // artwork.
    ASSERT_TRUE(ctrl->GetBackgroundBitmap().IsOk()) << "the demo artwork must be in res/";
    // Saved, loaded and saved again: the file holds the settled form, which every further load
    // and save reproduces.
    ASSERT_TRUE(ctrl->SaveSkin(folder + "/demo.xml"));
    // The second save must come from the file alone, not from values the first control still held.
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(folder + "/demo.xml"));
    ASSERT_TRUE(ctrl->SaveSkin(folder + "/demo.xml"));
}

// Skin colours that name a system colour: written with the System attribute beside the values
// (which a reader without it takes), read back following that colour; a skin without names,
// as every stored one, loads its values fixed; an unknown name is reported and its values used.
#include <memory>

#include <wx/settings.h>

#include "fixture.h"
#include "logcapture.h"
#include "skinsupport.h"

namespace {

// Every test gets its own scratch folder and a guard on the working directory, since LoadSkin
// moves the whole process's directory and a later test would otherwise start from wherever the
// last one left it.
class SystemColourSkin : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        guard = std::make_unique<WorkingDirGuard>();
    }
    void TearDown() override
    {
        // Members outlive TearDown, so releasing the guard here takes the process back to its
        // earlier directory before dir is destroyed and its folder removed.
        guard.reset();
        StowletTest::TearDown();
    }

    ScratchDir dir;
    std::unique_ptr<WorkingDirGuard> guard;
};

// The element of name in bytes, from its start to its end.
std::string ElementOf(const std::string& bytes, const std::string& name)
{
    // The space after the name keeps it from matching a longer name that begins the same way; an
    // element without attributes is therefore not found and gives an empty string.
    const size_t start = bytes.find("<" + name + " ");
    if (start == std::string::npos)
        return std::string();
    // The 2 takes in the closing "/>". With the element starting at 5 and "/>" at 9, the length is
    // 9 + 2 - 5 = 6, as in "<A x/>".
    return bytes.substr(start, bytes.find("/>", start) + 2 - start);
}

std::string Rgb(const wxColour& c)
{
    // Compared as exact text, so order and spacing count: wxColour(1, 2, 3) gives Red="1"
    // Green="2" Blue="3", with no alpha.
    return "Red=\"" + std::to_string(c.Red()) + "\" Green=\"" + std::to_string(c.Green())
        + "\" Blue=\"" + std::to_string(c.Blue()) + "\"";
}

TEST_F(SystemColourSkin, NamedColoursRoundTripWithTheirValuesBeside)
{
    // The index lets the expected values be asked of the running system, so the test holds under
    // any desktop theme.
    const struct
    {
        const char* setting;
        const char* system;
        wxSystemColour index;
    } named[] = {
        { "BackgroundColour", "Window", wxSYS_COLOUR_WINDOW },
        { "BorderShadowColour", "ButtonShadow", wxSYS_COLOUR_BTNSHADOW },
        { "TabTextColour", "ButtonText", wxSYS_COLOUR_BTNTEXT },
        { "ItemSelectedColour", "Highlight", wxSYS_COLOUR_HIGHLIGHT },
        { "ItemTextColour", "WindowText", wxSYS_COLOUR_WINDOWTEXT },
    };
    for (const auto& n : named)
        ASSERT_TRUE(ctrl->SetSystemColour(n.setting, n.system)) << n.setting;
    ctrl->SetItemNormalColour(wxColour(1, 2, 3)); // a value of its own
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("named.xml")));

    const std::string bytes = ReadBytes(dir.File("named.xml"));
    for (const auto& n : named) {
        SCOPED_TRACE(n.setting);
        EXPECT_EQ(ElementOf(bytes, n.setting),
            "<" + std::string(n.setting) + " " + Rgb(wxSystemSettings::GetColour(n.index))
                + " System=\"" + n.system + "\"/>");
    }
    // A colour set by value ends right after Blue; the exact comparison would fail on a System
    // attribute.
    EXPECT_EQ(
        ElementOf(bytes, "ItemNormalColour"), "<ItemNormalColour " + Rgb(wxColour(1, 2, 3)) + "/>");

    // A new control, so the names and colours checked below can only come from the file.
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(dir.File("named.xml")));
    for (const auto& n : named) {
        SCOPED_TRACE(n.setting);
        EXPECT_EQ(ctrl->GetSystemColour(n.setting), n.system);
    }
    // Fixed values from the file would pass these two checks as well; the names compared above are
    // what show that the settings follow the system.
    EXPECT_EQ(ctrl->GetItemSelectedColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(ctrl->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(ctrl->GetSystemColour("ItemNormalColour"), "");
    EXPECT_EQ(ctrl->GetItemNormalColour(), wxColour(1, 2, 3));
    // Written again, the same bytes.
    EXPECT_EQ(SkinBytes(*ctrl), bytes);
}

TEST_F(SystemColourSkin, ASetterTakesASettingOffItsSystemColour)
{
    ASSERT_TRUE(ctrl->SetSystemColour("ItemHoverColour", "Highlight"));
    EXPECT_EQ(ctrl->GetSystemColour("ItemHoverColour"), "Highlight");
    // The colour passed in is the one Highlight stands for, so the call itself must drop the name,
    // not a change of value.
    ctrl->SetItemHoverColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(ctrl->GetSystemColour("ItemHoverColour"), "") << "even to the same value";
    // Three refusals, each by returning false: an unknown colour name, an unknown setting, and a
    // setting that holds a number.
    EXPECT_FALSE(ctrl->SetSystemColour("ItemHoverColour", "NoSuchColour"));
    EXPECT_FALSE(ctrl->SetSystemColour("NoSuchSetting", "Highlight"));
    EXPECT_FALSE(ctrl->SetSystemColour("TabHeight", "Highlight")) << "no colour";
    // The wxSystemColour indexes run from 0 to wxSYS_COLOUR_MAX - 1, so this asks for one name per
    // index.
    EXPECT_EQ(wxStowlet::GetSystemColourNames().size(), size_t(wxSYS_COLOUR_MAX));
}

TEST_F(SystemColourSkin, AStoredSkinWithoutNamesLoadsItsValuesFixed)
{
    // Black text on a dark fill, as a designer chose it: drawn as it is, not made readable.
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("plain.xml")));
    std::string bytes = ReadBytes(dir.File("plain.xml"));
    EXPECT_EQ(bytes.find("System="), std::string::npos) << "defaults are written as values";
    CreateControl();
    ctrl->SetTabNormalColour(wxColour(20, 20, 20));
    ctrl->SetTabTextColour(*wxBLACK);
    ASSERT_TRUE(ctrl->SaveSkin(dir.File("dark.xml")));
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(dir.File("dark.xml")));
    // TabTextColour was set before saving and the other two kept their defaults; neither kind may
    // come back tied to a system colour.
    for (const char* setting : { "BackgroundColour", "TabTextColour", "ItemHoverColour" })
        EXPECT_EQ(ctrl->GetSystemColour(setting), "") << setting;
    EXPECT_EQ(ctrl->GetTabTextColour(), *wxBLACK);
    EXPECT_EQ(ctrl->GetTabNormalColour(), wxColour(20, 20, 20));
}

TEST_F(SystemColourSkin, AnUnknownNameIsReportedAndItsValuesUsed)
{
    WriteBytes(dir.File("unknown.xml"),
        "<wxStowletSkin><BackgroundColour Red=\"10\" Green=\"20\" Blue=\"30\" System=\"Plasma\"/>"
        "<Items><ItemHoverColour Red=\"40\" Green=\"50\" Blue=\"60\" System=\"\"/></Items>"
        "</wxStowletSkin>");
    // Must exist before LoadSkin runs, or the message about the name would be missed.
    LogCapture log;
    // An unknown name is no failure of the load, which still returns true.
    ASSERT_TRUE(ctrl->LoadSkin(dir.File("unknown.xml")));
    EXPECT_TRUE(log.Has("Plasma")) << log.text;
    EXPECT_EQ(ctrl->GetBackgroundColour(), wxColour(10, 20, 30));
    EXPECT_EQ(ctrl->GetItemHoverColour(), wxColour(40, 50, 60));
    EXPECT_EQ(ctrl->GetSystemColour("BackgroundColour"), "");
}

} // namespace

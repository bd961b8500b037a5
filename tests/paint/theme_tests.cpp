// Colours from the system, readable in every theme: this suite runs once in each theme of the
// toolkit (GTK_THEME, tests/paint/CMakeLists.txt). A control left at its defaults draws every
// text at a contrast of at least 4.5 : 1 with its fill in every state, measured from the pixels,
// and a focus mark that stands out (3 : 1); a theme change while running brings the new system
// colours while the colours a host or a skin set stay.
#include <cmath>
#include <cstdlib>
#include <map>

#include <gtk/gtk.h>
#include <wx/settings.h>

#include "paintsupport.h"

namespace {

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxImage& image, int x, int y)
{
    return 0.2126 * Linear(image.GetRed(x, y)) + 0.7152 * Linear(image.GetGreen(x, y))
        + 0.0722 * Linear(image.GetBlue(x, y));
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The fill of area: its most common colour. The text: of the pixels that differ from it, the
// one of the highest contrast (a glyph's stem, drawn at full strength). Their contrast ratio.
double TextContrast(const wxImage& image, const wxRect& area)
{
    std::map<unsigned long, int> counts;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            ++counts[wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                         .GetRGB()];
    unsigned long fill = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most)
            fill = rgb, most = count;
    const wxColour fillColour(fill);
    const double fillLuminance = 0.2126 * Linear(fillColour.Red())
        + 0.7152 * Linear(fillColour.Green()) + 0.0722 * Linear(fillColour.Blue());
    double best = 1;
    for (int y = area.y; y <= area.GetBottom(); ++y)
        for (int x = area.x; x <= area.GetRight(); ++x)
            best = std::max(best, Contrast(Luminance(image, x, y), fillLuminance));
    return best;
}

bool ThemeIsDark()
{
    const char* theme = std::getenv("GTK_THEME");
    const wxString name = theme ? theme : "";
    return name.Contains(":dark") || name.Contains("Inverse");
}

class Theme : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        // Captions with full-strength stems (H, l) in every look.
        for (const char* caption : { "HIll tab", "Hello open", "Hill last" })
            ctrl->AddTab(new wxStowletTab(caption));
        ctrl->GetTab(1)->Select(true);
        RunLoopUntil([&] { return !ctrl->IsAnimating(); });
        open = ctrl->GetTab(1);
        for (const char* caption : { "Hill normal", "Hill hover", "Hill selected" })
            open->AddItem(wxStowletItem(caption));
        Deliver();
    }

    // The text area of an object: its rectangle inside its frame.
    static wxRect Inside(const wxRect& r) { return wxRect(r).Deflate(2); }

    wxStowletTab* open = nullptr;
};

TEST_F(Theme, EveryTextIsReadableOnItsFillInEveryState)
{
    EXPECT_EQ(wxSystemSettings::GetAppearance().IsDark(), ThemeIsDark()) << "the theme is set";
    wxStowletTab* caption = ctrl->GetTab(0);
    wxStowletItem* normal = open->items[0];
    wxStowletItem* hover = open->items[1];
    wxStowletItem* selected = open->items[2];
    struct Case
    {
        const char* name;
        std::function<void()> set, reset;
        wxStowletItem* object;
    } cases[] = {
        { "caption", [] {}, [] {}, caption },
        { "hovered caption", [&] { caption->hover = true; }, [&] { caption->hover = false; },
            caption },
        { "pressed caption", [&] { caption->pressed = true; }, [&] { caption->pressed = false; },
            caption },
        { "item", [] {}, [] {}, normal },
        { "hovered item", [&] { hover->hover = true; }, [&] { hover->hover = false; }, hover },
        { "selected item", [&] { selected->Select(true); }, [] {}, selected },
        { "disabled caption", [&] { ctrl->Disable(); }, [&] { ctrl->Enable(); }, caption },
        { "disabled item", [&] { ctrl->Disable(); }, [&] { ctrl->Enable(); }, normal },
        { "disabled selected item", [&] { ctrl->Disable(); }, [&] { ctrl->Enable(); }, selected },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const wxRect area
            = Inside(c.object->IsTab() ? wxRect(c.object->rect) : c.object->GetControlRect());
        EXPECT_GE(TextContrast(RenderControl(ctrl), area), 4.5);
        c.reset();
    }
}

TEST_F(Theme, TheFocusMarkStandsOutOnWhatItMarks)
{
    ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() | wxSTOWLET_KEYBOARD);
    ctrl->SetFocus();
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->HasFocus(); }));
    const wxStowletItem* marked = open->GetItem(open->GetSelectedIndex());
    ASSERT_TRUE(marked);
    for (bool onCaption : { false, true }) {
        SCOPED_TRACE(onCaption ? "on the open caption" : "on the selected item");
        if (onCaption)
            ctrl->GetTab(1)->DeleteItem(0), ctrl->GetTab(1)->DeleteItem(0),
                ctrl->GetTab(1)->DeleteItem(0);
        const wxRect mark = ctrl->GetFocusMarkRect();
        ASSERT_FALSE(mark.IsEmpty());
        const wxImage image = RenderControl(ctrl);
        // The mark runs one pixel inside the object; the fill lies inside the mark.
        const int x = mark.x + 1, y = mark.y + mark.height / 2;
        EXPECT_GE(Contrast(Luminance(image, x, y), Luminance(image, x + 2, y)), 3.0);
    }
}

// A theme change while running: the toolkit's own setting changes (the default run only; a theme
// forced through the environment cannot change).
TEST_F(Theme, AThemeChangeBringsTheNewSystemColoursAndKeepsTheSetOnes)
{
    if (std::getenv("GTK_THEME"))
        GTEST_SKIP() << "the theme is forced by the environment";
    const wxColour red(200, 30, 30);
    ctrl->SetTabNormalColour(red); // the host's own
    ASSERT_TRUE(ctrl->SetSystemColour("ItemSelectedColour", "Highlight"));
    ASSERT_TRUE(ctrl->SetSystemColour("ItemTextColour", "WindowText"));
    const wxColour lightBack = ctrl->GetBackgroundColour();
    const wxColour lightHighlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    EXPECT_EQ(ctrl->GetItemSelectedColour(), lightHighlight);
    EXPECT_EQ(ctrl->GetItemNormalColour(), lightBack);

    bool changed = false;
    ctrl->Bind(wxEVT_SYS_COLOUR_CHANGED, [&](wxSysColourChangedEvent& event) {
        changed = true;
        event.Skip();
    });
    GtkSettings* settings = gtk_settings_get_default();
    gchar* before = nullptr;
    g_object_get(settings, "gtk-theme-name", &before, nullptr);
    g_object_set(settings, "gtk-theme-name", "HighContrastInverse", nullptr);
    ASSERT_TRUE(RunLoopUntil([&] { return changed; })) << "the toolkit sent the change";
    DeliverQueuedEvents();

    EXPECT_TRUE(wxSystemSettings::GetAppearance().IsDark());
    EXPECT_NE(ctrl->GetBackgroundColour(), lightBack) << "the window's own colour follows";
    EXPECT_EQ(ctrl->GetItemNormalColour(), ctrl->GetBackgroundColour());
    EXPECT_EQ(ctrl->GetItemSelectedColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    EXPECT_EQ(ctrl->GetItemTextColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    EXPECT_EQ(ctrl->GetSystemColour("ItemTextColour"), "WindowText");
    EXPECT_EQ(ctrl->GetTabNormalColour(), red) << "set by the host: stays";
    // And the window shows it.
    const wxImage image = RenderControl(ctrl);
    const wxRect area = open->GetItemArea();
    EXPECT_TRUE(
        PixelIs(image, area.x + area.width / 2, area.GetBottom() - 2, ctrl->GetBackgroundColour()));
    EXPECT_TRUE(
        PixelIs(image, ctrl->GetTab(0)->rect.GetRight() - 4, ctrl->GetTab(0)->rect.y + 4, red));

    changed = false;
    g_object_set(settings, "gtk-theme-name", before ? before : "Adwaita", nullptr);
    g_free(before);
    EXPECT_TRUE(RunLoopUntil([&] { return changed; }));
    DeliverQueuedEvents();
    EXPECT_EQ(ctrl->GetBackgroundColour(), lightBack) << "and back";
    EXPECT_EQ(ctrl->GetItemSelectedColour(), lightHighlight);
}

} // namespace

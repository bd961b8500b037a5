// The caption editor's text lies exactly over the caption's text, for a tab and an item whose
// icons differ in width and for a tab without an icon's room: the caption's from the pixels it
// is drawn with, the editor's from its box and the theme's inset of its text.
#include <wx/dcmemory.h>
#include <wx/textctrl.h>

#include "textinset.h"

#include "paintsupport.h"

namespace {

using EditorText = PaintTest;

// The leftmost column and the top row of dark ink (text) inside r, (-1, -1) for none.
wxPoint InkCorner(const wxImage& image, const wxRect& r)
{
    wxPoint corner(-1, -1);
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x) {
            if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
                continue;
            const int light = image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y);
            if (light >= 3 * 100)
                continue;
            corner.x = corner.x < 0 ? x : std::min(corner.x, x);
            corner.y = corner.y < 0 ? y : std::min(corner.y, y);
        }
    return corner;
}

TEST_F(EditorText, TheEditorsTextLiesOverTheCaptionsText)
{
    // Light icons of different widths: tabs 28, items 12 pixels.
    const auto lightStrip = [](int width) {
        wxImage strip(width, 16);
        strip.SetRGB(wxRect(0, 0, width, 16), 250, 250, 0);
        return WritePng(strip);
    };
    ctrl->SetTabIcons(lightStrip(56), 28, 16, true);
    ctrl->SetItemIcons(lightStrip(24), 12, 16, true);
    for (const wxString& path : { ctrl->GetTabIconsPath(), ctrl->GetItemIconsPath() })
        ASSERT_FALSE(path.empty());
    // Black text on a light fill: only the text is dark.
    const wxColour fill(200, 220, 240), black(0, 0, 0);
    ctrl->SetTabNormalColour(fill);
    ctrl->SetTabHoverColour(fill);
    ctrl->SetTabSelectedColour(fill);
    ctrl->SetItemNormalColour(fill);
    ctrl->SetItemHoverColour(fill);
    ctrl->SetItemSelectedColour(fill);
    ctrl->SetTabTextColour(black);
    ctrl->SetItemTextColour(black);
    ctrl->AddTab(new wxStowletTab("Hmm tab", 0, 0));
    ctrl->AddTab(new wxStowletTab("Hmm plain", 1, -1));
    FinishAnimation();
    wxStowletTab* tab = ctrl->GetTab(0);
    tab->Select(true);
    FinishAnimation();
    tab->AddItem(wxStowletItem("Hmm item", 0, 1));
    tab->AddItem(wxStowletItem("Hmm other", 1, 0));
    ctrl->UpdateLayout();
    Settle();

    const struct
    {
        const char* what;
        wxStowletItem* object;
    } cases[] = {
        { "tab with an icon", tab },
        { "item with an icon", tab->GetItem(1) },
        { "tab without an icon", ctrl->GetTab(1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctrl->CloseEditor(false);
        c.object->hover = false;
        const wxRect box = c.object->IsTab() ? wxRect(c.object->rect) : c.object->GetControlRect();
        // Inside the frame and the scroll button's column.
        const wxRect inside(box.x + 2, box.y + 2, box.width - 24, box.height - 4);
        // What the paint handler shows (the on-screen tests check that it is what Render draws).
        const wxPoint caption = InkCorner(RenderControl(ctrl), inside);
        ASSERT_GE(caption.x, 0);

        // Where the caption's text starts: its ink less the ink's own offset from where the
        // text is drawn, measured by drawing the text alone.
        wxBitmap alone(200, 40, 24);
        {
            wxMemoryDC dc(alone);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(c.object->IsTab() ? ctrl->GetTabNormalFont() : ctrl->GetItemNormalFont());
            dc.SetTextForeground(black);
            dc.DrawText(c.object->caption, 10, 10);
        }
        const int bearing = InkCorner(alone.ConvertToImage(), wxRect(0, 0, 200, 40)).x - 10;
        const int textX = caption.x - bearing;

        ctrl->EditCaption(c.object);
        wxTextCtrl* editor = ctrl->editor;
        ASSERT_TRUE(editor->IsShown());
        // The editor's text starts its inset into the box, in the caption's font.
        const wxRect shown = editor->GetRect();
        EXPECT_EQ(shown.x + wxStowletInternal::StowletTextInset(*editor).x, textX)
            << "editor at " << shown.x;
        EXPECT_EQ(editor->GetFont(),
            c.object->IsTab() ? ctrl->GetTabNormalFont() : ctrl->GetItemNormalFont());
        EXPECT_EQ(shown.GetRight(), box.GetRight());
        EXPECT_EQ(shown.y, box.y);
    }
}

} // namespace

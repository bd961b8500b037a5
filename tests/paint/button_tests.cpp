// The two scroll buttons: fill and frame per look, skin bitmaps, and the built-in arrow pictures
// centred in the button (one pixel lower while pressed).
#include "paintsupport.h"

namespace {

// These tests render the control with set button states and probe its pixels. Each look has its
// own colour, so a fill or bitmap of the wrong state shows up in one probe.
const wxColour kButtonNormal(160, 100, 0), kButtonHover(100, 160, 0), kButtonPressed(0, 100, 160);
const wxColour kPieceNormal(200, 150, 50), kPieceHover(150, 200, 50), kPiecePressed(50, 150, 200);

// The down picture begins with an empty row, so its black shape starts one row below the picture's
// top.
const char* const kUpRows[] = { "....##....", "...####...", "..######.." };
const char* const kDownRows[] = { "..........", "..######..", "...####...", "....##...." };

// The black pixels of an arrow picture with its top-left corner at origin, in scan order.
std::vector<wxPoint> ArrowPixels(const char* const* rows, int count, wxPoint origin)
{
    std::vector<wxPoint> pixels;
    // Row by row, left to right: the result is compared element by element with the pixels found
    // in the image, so the order matters. A row ends at its terminating null.
    for (int y = 0; y < count; ++y)
        for (int x = 0; rows[y][x]; ++x)
            if (rows[y][x] == '#')
                pixels.emplace_back(origin.x + x, origin.y + y);
    return pixels;
}

wxStowletBitmapSet ButtonSet(const wxColour& colour)
{
    wxStowletBitmapSet set;
    set.left = SolidBitmap(6, 20, colour);
    // Nearly black but not equal to it, so the middle tiles aren't taken for arrow pixels.
    set.middle = SolidBitmap(4, 20, wxColour(1, 2, 3));
    set.right = SolidBitmap(6, 20, colour);
    return set;
}

class ButtonPaint : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        OpenTabs(3, 1);
        // The expected pixels are computed from these cells. A failed assertion here keeps the
        // test body from running.
        ASSERT_EQ(ctrl->upButton->rect, wxRect(140, 21, 20, 20));
        ASSERT_EQ(ctrl->downButton->rect, wxRect(140, 279, 20, 20));
        ctrl->SetButtonBackground(
            ButtonSet(kPieceNormal), ButtonSet(kPieceHover), ButtonSet(kPiecePressed));
    }
};

TEST_F(ButtonPaint, LooksAndArrows)
{
    const struct
    {
        const char* name;
        bool down, hover, pressed, bitmaps, stdArrows;
        wxColour colour; // fill, or the left piece with bitmaps
        bool arrow;
    } cases[] = {
        { "up", false, false, false, false, true, kButtonNormal, true },
        { "up, hover", false, true, false, false, true, kButtonHover, true },
        { "up, pressed", false, false, true, false, true, kButtonPressed, true },
        { "down", true, false, false, false, true, kButtonNormal, true },
        { "down, pressed", true, true, true, false, true, kButtonPressed, true },
        { "no bitmaps: the arrow always shows", false, false, false, false, false, kButtonNormal,
            true },
        { "bitmaps with arrows", false, false, false, true, true, kPieceNormal, true },
        { "bitmaps, hover", true, true, false, true, true, kPieceHover, true },
        { "bitmaps, pressed", true, false, true, true, true, kPiecePressed, true },
        { "bitmaps only", false, false, false, true, false, kPieceNormal, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxStowletScrollButton* button = c.down ? ctrl->downButton : ctrl->upButton;
        button->hover = c.hover;
        button->pressed = c.pressed;
        ctrl->SetUseButtonBackground(c.bitmaps);
        ctrl->SetUseStdArrows(c.stdArrows);
        const wxImage image = RenderControl(ctrl);
        // One control serves all cases, so a state left on this button would still be drawn when
        // the next case looks at the other one.
        button->hover = button->pressed = false;

        const wxRect& r = button->rect;
        // Inside the 6 pixel wide left piece, clear of the frame and of the arrow.
        EXPECT_EQ(PixelText(image, r.x + 3, r.y + 4), Rgb(c.colour));
        if (!c.bitmaps) {
            const wxColour& first = c.pressed ? colours::shadow : colours::highlight;
            const wxColour& second = c.pressed ? colours::highlight : colours::shadow;
            EXPECT_EQ(PixelText(image, r.x, r.y + 4), Rgb(first)) << "left edge";
            EXPECT_EQ(PixelText(image, r.GetRight(), r.y + 4), Rgb(second)) << "right edge";
        }
        // Centred: left = x + (20 - 10) / 2, top = y + (20 - rows) / 2, one lower when pressed.
        std::vector<wxPoint> expected;
        if (c.arrow) {
            const int rows = c.down ? 4 : 3;
            // For the up button (20 - 3) / 2 is 8 after integer division, for the down button (20
            // - 4) / 2 is also 8; pressed, both start at 9.
            const wxPoint origin(r.x + 5, r.y + (20 - rows) / 2 + (c.pressed ? 1 : 0));
            expected = ArrowPixels(c.down ? kDownRows : kUpRows, rows, origin);
        }
        // Equal lists also rule out stray black elsewhere in the button, and an empty list proves
        // that no arrow was drawn.
        EXPECT_EQ(PixelsOf(image, r, *wxBLACK), expected);
    }
}

TEST_F(ButtonPaint, DownButtonOverlappingTheUpButtonIsNotDrawn)
{
    // The up button covers rows 21 to 40 and the down button now covers 39 to 58. The probe at row
    // 57 lies below the up button, so background there means that the down button was left out.
    ctrl->downButton->rect.y = ctrl->upButton->rect.y + 18; // two rows above the limit
    const wxImage image = RenderControl(ctrl);
    const wxRect& down = ctrl->downButton->rect;
    EXPECT_EQ(PixelText(image, down.x + 3, down.GetBottom() - 1), Rgb(colours::back));
}

} // namespace

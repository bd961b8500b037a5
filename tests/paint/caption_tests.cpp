// Caption bars and the background: fill and frame looks, the pressed offset, icons, the tab
// bitmaps piece by piece and from the pre-rendered caches.
#include <wx/dcmemory.h>

#include "paintsupport.h"

namespace {

// The fills differ per look, so a probe in the middle of a bar tells which state it was drawn in.
// The tests set the flags on a tab, render the whole control into an image and compare single
// pixels.
const wxColour kTabNormal(200, 40, 40), kTabHover(40, 200, 40), kTabPressed(40, 40, 200);

// Three tabs with the middle one open: captions at y 0, 21 and 279; the lower two are shortened
// to 140 pixels beside the scroll buttons.
class CaptionPaint : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        OpenTabs(3, 1);
        // The probe positions in the tests rely on these rectangles; the shortened width is 160
        // less the 20 of a scroll button.
        ASSERT_EQ(ctrl->GetTab(0)->rect, wxRect(0, 0, 160, 20));
        ASSERT_EQ(ctrl->GetTab(1)->rect, wxRect(0, 21, 140, 20));
        ASSERT_EQ(ctrl->GetTab(2)->rect, wxRect(0, 279, 140, 20));
    }
};

// A raised caption has the highlight at left and top and the shadow at right and bottom; pressing
// swaps the two and moves the whole bar.
TEST_F(CaptionPaint, FillAndFrameOfEachLookWithThePressedOffset)
{
    const struct
    {
        const char* name;
        bool hover, pressed;
        wxColour fill;
    } looks[] = {
        { "normal", false, false, kTabNormal },
        { "hover", true, false, kTabHover },
        { "pressed", false, true, kTabPressed },
        { "pressed wins over hover", true, true, kTabPressed },
    };
    wxStowletTab* tab = ctrl->GetTab(0);
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        tab->hover = look.hover;
        tab->pressed = look.pressed;
        const wxImage image = RenderControl(ctrl);
        // A copy, so the shift stays in the expectation and doesn't move the tab. Pressed it is
        // (1, 1, 160, 20): the bottom line lands on row 20, the gap before the next caption, and
        // the right edge at column 160 falls outside the control, so that edge is checked for the
        // other looks only.
        wxRect r = tab->rect;
        if (look.pressed)
            r.Offset(1, 1); // one pixel right and down, sunken
        const wxColour& first = look.pressed ? colours::shadow : colours::highlight;
        const wxColour& second = look.pressed ? colours::highlight : colours::shadow;
        EXPECT_EQ(PixelText(image, r.x + 100, r.y + 10), Rgb(look.fill));
        EXPECT_EQ(PixelText(image, r.x, r.y + 5), Rgb(first)) << "left edge";
        EXPECT_EQ(PixelText(image, r.x + 50, r.y), Rgb(first)) << "top edge";
        EXPECT_EQ(PixelText(image, r.x + 50, r.GetBottom()), Rgb(second)) << "bottom edge";
        EXPECT_EQ(PixelText(image, r.x, r.GetBottom()), Rgb(second)) << "bottom-left corner";
        if (look.pressed) {
            EXPECT_EQ(PixelText(image, 0, 0), Rgb(colours::back)) << "uncovered by the shift";
            EXPECT_EQ(PixelText(image, 0, 10), Rgb(colours::back));
        } else {
            EXPECT_EQ(PixelText(image, r.GetRight(), r.y + 5), Rgb(second)) << "right edge";
            EXPECT_EQ(PixelText(image, r.GetRight(), r.y), Rgb(second)) << "top-right corner";
        }
    }
}

TEST_F(CaptionPaint, IconFollowsIndentAndPressedOffsetAndKeepsItsRoomWhenMissing)
{
    const std::vector<wxColour> icons = IconColours(3, 0);
    ctrl->SetTabIcons(WriteIconStrip(icons), 16, 16, true);
    ASSERT_EQ(ctrl->GetTabIconCount(), 3);
    const struct
    {
        const char* name;
        int iconIndex;
        bool pressed;
        wxPoint origin; // where the icon's top-left pixel lands
    } cases[] = {
        { "normal", 1, false, { 4, 2 } }, // TabCaptionSpacing + 2, centred in 20 rows
        { "pressed", 2, true, { 5, 3 } },
        { "index past the list", 3, false, { -1, -1 } },
    };
    wxStowletTab* tab = ctrl->GetTab(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tab->iconIndex = c.iconIndex;
        tab->pressed = c.pressed;
        const wxImage image = RenderControl(ctrl);
        // A negative origin marks the case without an icon: index 3 is one past the three of the
        // strip, and none of their colours may appear.
        if (c.origin.x < 0) {
            for (const wxColour& colour : icons)
                EXPECT_TRUE(PixelsOf(image, tab->rect, colour).empty());
            continue;
        }
        const wxColour& icon = icons[c.iconIndex];
        const wxPoint o = c.origin;
        // Two opposite corners are inside and one pixel beyond each side is outside, which fixes
        // the icon at 16 by 16 pixels from the origin.
        EXPECT_EQ(PixelText(image, o.x, o.y), Rgb(icon));
        EXPECT_EQ(PixelText(image, o.x + 15, o.y + 15), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x - 1, o.y + 5), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 16, o.y + 5), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 5, o.y - 1), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 5, o.y + 16), Rgb(icon));
    }
}

// Tab bitmaps: left 6, middle 5 and right 6 pixels wide; the right piece's first column is
// transparent, so a middle tile reaching under it would show there.
struct PieceColours
{
    wxColour left, middle, right;
};

// Nine different colours, so one probed pixel tells both the piece and the look it came from.
const PieceColours kNormalPieces = { { 220, 0, 0 }, { 0, 220, 0 }, { 0, 0, 220 } };
const PieceColours kHoverPieces = { { 220, 110, 0 }, { 110, 220, 0 }, { 0, 110, 220 } };
const PieceColours kPressedPieces = { { 220, 0, 110 }, { 0, 220, 110 }, { 110, 0, 220 } };

wxStowletBitmapSet PieceSet(const PieceColours& c, int height = 20)
{
    wxStowletBitmapSet set;
    set.left = SolidBitmap(6, height, c.left);
    set.middle = SolidBitmap(5, height, c.middle);
    set.right = SolidBitmap(6, height, c.right, 0);
    return set;
}

class CaptionBitmaps : public CaptionPaint
{
protected:
    void SetUp() override
    {
        CaptionPaint::SetUp();
        for (int i = 0; i < ctrl->GetTabCount(); ++i)
            ctrl->GetTab(i)->SetCaption(wxEmptyString); // no text over the probed pieces
        ctrl->SetTabBackground(
            PieceSet(kNormalPieces), PieceSet(kHoverPieces), PieceSet(kPressedPieces));
        ctrl->SetUseTabBackground(true);
    }
};

// A bar of 160 pixels has 6 at each end, leaving 148 for the middle: 29 tiles of 5 and a last one
// cut to 3, columns 151 to 153. At 140 the middle is 128, which is 25 tiles and again 3. The probe
// at w - 7 hits the last column of the cut tile. Both ways of drawing must give the same pixels.
TEST_F(CaptionBitmaps, PiecesJoinAndEndAtTheCaptionEdgePieceByPieceAndFromTheCaches)
{
    const struct
    {
        const char* name;
        int tab;
        bool hover, pressed;
        const PieceColours* pieces;
    } cases[] = {
        { "full width, normal", 0, false, false, &kNormalPieces },
        { "full width, hover", 0, true, false, &kHoverPieces },
        { "full width, pressed: no offset", 0, false, true, &kPressedPieces },
        { "beside the up button", 1, false, false, &kNormalPieces },
        { "beside the down button, hover", 2, true, false, &kHoverPieces },
    };
    for (bool cached : { false, true }) {
        ctrl->SetPreDrawBackgrounds(cached);
        for (const auto& c : cases) {
            SCOPED_TRACE(wxString::Format("%s, %s", cached ? "cached" : "piece by piece", c.name));
            wxStowletTab* tab = ctrl->GetTab(c.tab);
            tab->hover = c.hover;
            tab->pressed = c.pressed;
            const wxImage image = RenderControl(ctrl);
            tab->hover = tab->pressed = false;
            const int y = tab->rect.y + 3, w = tab->rect.width;
            EXPECT_EQ(PixelText(image, 1, y), Rgb(c.pieces->left));
            // This also covers the missing offset: shifted by one, a pressed left piece would
            // reach over columns 1 to 6 and hide the first tile here.
            EXPECT_EQ(PixelText(image, 6, y), Rgb(c.pieces->middle)) << "first tile";
            EXPECT_EQ(PixelText(image, 100, y), Rgb(c.pieces->middle));
            EXPECT_EQ(PixelText(image, w - 7, y), Rgb(c.pieces->middle)) << "cut last tile";
            // The right piece's transparent column: the background shows only if the tiles stop
            // exactly before it.
            EXPECT_EQ(PixelText(image, w - 6, y), Rgb(colours::back)) << "no tile under right";
            EXPECT_EQ(PixelText(image, w - 5, y), Rgb(c.pieces->right));
            EXPECT_EQ(PixelText(image, w - 1, y), Rgb(c.pieces->right));
        }
    }
}

TEST_F(CaptionBitmaps, CachesKeepTheirPictureUntilRenderedAgain)
{
    // Turning the caches on renders them from the normal pieces. A new set doesn't reach them
    // until PreDrawBackgroundBitmaps() runs, while drawing piece by piece uses the new set
    // directly.
    ctrl->SetPreDrawBackgrounds(true);
    const PieceColours grey = { { 90, 90, 90 }, { 100, 100, 100 }, { 110, 110, 110 } };
    ctrl->SetTabBackground(PieceSet(grey), PieceSet(grey), PieceSet(grey));
    EXPECT_EQ(PixelText(RenderControl(ctrl), 100, 3), Rgb(kNormalPieces.middle));
    ctrl->PreDrawBackgroundBitmaps();
    EXPECT_EQ(PixelText(RenderControl(ctrl), 100, 3), Rgb(grey.middle));
    ctrl->SetPreDrawBackgrounds(false);
    EXPECT_EQ(PixelText(RenderControl(ctrl), 100, 3), Rgb(grey.middle)) << "piece by piece";
}

TEST_F(CaptionBitmaps, MagentaOfTheSetIsTransparentInTheCachesOnly)
{
    wxImage middle(5, 20);
    middle.SetRGB(wxRect(0, 0, 5, 20), 0, 220, 0);
    // The middle tiles start at column 6, so this pixel lands at 6 + 2 = 8 and, one tile on, at
    // 13.
    middle.SetRGB(2, 10, 255, 0, 255);
    wxStowletBitmapSet set = PieceSet(kNormalPieces);
    set.middle = wxBitmap(middle);
    ctrl->SetTabBackground(set, set, set);
    EXPECT_EQ(PixelText(RenderControl(ctrl), 8, 10), "255,0,255");
    // Switched on only after the new set is in place, since the caches keep the picture they were
    // rendered from.
    ctrl->SetPreDrawBackgrounds(true);
    EXPECT_EQ(PixelText(RenderControl(ctrl), 8, 10), Rgb(colours::back));
    EXPECT_EQ(PixelText(RenderControl(ctrl), 13, 10), Rgb(colours::back)) << "next tile";
}

TEST_F(CaptionBitmaps, CacheSizesFollowWidthTabHeightAndItemHeight)
{
    // Different from the tab height of 20, so a cache sized with the wrong height fails.
    ctrl->SetItemHeight(24);
    ctrl->PreDrawBackgroundBitmaps();
    const struct
    {
        int cache;
        wxSize size;
    } cases[] = {
        { wxStowlet::CacheTabNormal, { 160, 20 } },
        { wxStowlet::CacheTabHover, { 160, 20 } },
        { wxStowlet::CacheTabSelected, { 160, 20 } },
        { wxStowlet::CacheShortTabNormal, { 140, 20 } },
        { wxStowlet::CacheShortTabHover, { 140, 20 } },
        { wxStowlet::CacheShortTabSelected, { 140, 20 } },
        { wxStowlet::CacheItemNormal, { 158, 24 } },
        { wxStowlet::CacheItemHover, { 158, 24 } },
        { wxStowlet::CacheItemSelected, { 158, 24 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cache);
        const wxBitmap& cache = ctrl->GetCachedBackground(c.cache);
        ASSERT_TRUE(cache.IsOk());
        EXPECT_EQ(cache.GetSize(), c.size);
        EXPECT_NE(cache.GetMask(), nullptr);
    }
}

TEST_F(CaptionBitmaps, ShortCacheOfANarrowControlIsLeftEmpty)
{
    CreateControl(20, 300); // as wide as TabHeight: the short caches would be 0 pixels wide
    // This is a new control, so the bitmaps and switches that SetUp() gave the former one are
    // applied again.
    ctrl->SetTabBackground(
        PieceSet(kNormalPieces), PieceSet(kHoverPieces), PieceSet(kPressedPieces));
    ctrl->SetUseTabBackground(true);
    ctrl->SetPreDrawBackgrounds(true);
    EXPECT_TRUE(ctrl->GetCachedBackground(wxStowlet::CacheTabNormal).IsOk());
    EXPECT_FALSE(ctrl->GetCachedBackground(wxStowlet::CacheShortTabNormal).IsOk());
    // There is no pixel check: the point is that rendering gets through while the short caches are
    // empty.
    OpenTabs(2, 0);
    RenderControl(ctrl); // draws without the missing cache
}

TEST_F(CaptionBitmaps, HugeHeightsFromASkinLeaveTheCachesEmptyInsteadOfFailing)
{
    ctrl->SetTabHeight(20000);
    ctrl->SetItemHeight(20000);
    ctrl->SetPreDrawBackgrounds(true);
    // Not just the short caches: those for full captions and items stay empty too, and the
    // painting after the loop has to do without them.
    for (int i = 0; i < wxStowlet::CacheCount; ++i)
        EXPECT_FALSE(ctrl->GetCachedBackground(i).IsOk()) << i;
    RenderControl(ctrl);
}

// --- background ------------------------------------------------------------------------------

class BackgroundPaint : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        OpenTabs(1, 0); // the open area (1, 19, 158, 261) holds no items
        tile = wxImage(7, 5); // odd sizes, so a misplaced tile shows
        // Red grows with the column from 30 to 150 and green with the row from 40 to 160, so each
        // of the 35 pixels has its own colour.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                tile.SetRGB(x, y, 30 + 20 * x, 40 + 30 * y, 77);
    }

    // The pattern is anchored at the control's corner (0, 0), not at the open area. At (50, 100)
    // the remainders are 1 and 0, which gives the colour (50, 40, 77).
    wxColour TileAt(int x, int y) const
    {
        return wxColour(
            tile.GetRed(x % 7, y % 5), tile.GetGreen(x % 7, y % 5), tile.GetBlue(x % 7, y % 5));
    }

    wxImage tile;
};

TEST_F(BackgroundPaint, TileFromTheOriginOrTheColour)
{
    // These points lie inside the open area, columns 1 to 158 and rows 19 to 279, where no item
    // covers the background.
    const wxPoint probes[] = { { 50, 100 }, { 13, 251 }, { 2, 200 }, { 157, 30 } };
    const wxImage plain = RenderControl(ctrl);
    for (const wxPoint& p : probes)
        EXPECT_EQ(PixelText(plain, p.x, p.y), Rgb(colours::back));

    ctrl->SetBackground(WritePng(tile));
    ASSERT_TRUE(ctrl->GetBackgroundBitmap().IsOk());
    const wxImage tiled = RenderControl(ctrl);
    for (const wxPoint& p : probes)
        EXPECT_EQ(PixelText(tiled, p.x, p.y), Rgb(TileAt(p.x, p.y))) << p.x << "," << p.y;

    ctrl->SetUseBackground(false);
    const wxImage off = RenderControl(ctrl);
    for (const wxPoint& p : probes)
        EXPECT_EQ(PixelText(off, p.x, p.y), Rgb(colours::back));
}

TEST_F(BackgroundPaint, RepaintingAPartDrawsTheSamePixelsThere)
{
    ctrl->SetBackground(WritePng(tile));
    const wxImage full = RenderControl(ctrl);
    // 33 isn't a multiple of 7, nor 57 of 5, so tiling from the corner of the part instead of the
    // control's would show.
    const wxRect part(33, 57, 50, 40);
    wxBitmap bitmap(160, 300, 24);
    {
        // The block ends the memory DC's hold on the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ctrl->Render(dc, part);
    }
    const wxImage partial = bitmap.ConvertToImage();
    // Steps of 3 share no factor with 7 or 5, so the samples still meet every column and row of
    // the tile.
    for (int y = part.y; y < part.GetBottom(); y += 3)
        for (int x = part.x; x < part.GetRight(); x += 3)
            ASSERT_EQ(PixelText(partial, x, y), PixelText(full, x, y)) << x << "," << y;
}

} // namespace

namespace {

// The control drawn into a fresh bitmap through a DC clipped to part, as the toolkit clips a
// paint of a damaged area.
wxImage RenderPart(wxStowlet* control, const wxRect& part)
{
    wxBitmap bitmap(160, 300, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // Set after Clear(), which would otherwise whiten the clipped area alone and leave the
        // rest of the bitmap undefined.
        dc.SetClippingRegion(part);
        control->Render(dc, part);
    }
    return bitmap.ConvertToImage();
}

// Every pixel of part in a equals the one in b.
void ExpectSamePixels(const wxImage& a, const wxImage& b, const wxRect& part)
{
    // The bounds are inclusive, as GetRight() and GetBottom() give the last pixel inside. The
    // first difference ends this helper, not the calling test.
    for (int y = part.y; y <= part.GetBottom(); ++y)
        for (int x = part.x; x <= part.GetRight(); ++x)
            ASSERT_EQ(PixelText(a, x, y), PixelText(b, x, y)) << x << "," << y;
}

TEST_F(CaptionPaint, CaptionsFollowTheirTextAndFontFromPaintToPaint)
{
    wxStowletTab* tab = ctrl->GetTab(0);
    const wxFont small = ctrl->GetTabNormalFont();
    const wxFont large = wxFont(small).Scaled(1.6f).Bold();
    tab->SetCaption("WWWWWW");
    ctrl->SetTabNormalFont(large);
    const wxImage wide = RenderControl(ctrl);
    // Painted once with another caption and font, then back: the same pixels as the first time.
    tab->SetCaption("i");
    ctrl->SetTabNormalFont(small);
    const wxImage narrow = RenderControl(ctrl);
    // Shows that the second paint really differed; without that, the final comparison could pass
    // on a control that ignored both changes.
    EXPECT_NE(
        PixelsOf(narrow, tab->rect, *wxBLACK).size(), PixelsOf(wide, tab->rect, *wxBLACK).size());
    // Anything kept from painting "i" in the small font would show as a difference in the last
    // picture.
    tab->SetCaption("WWWWWW");
    ctrl->SetTabNormalFont(large);
    ExpectSamePixels(RenderControl(ctrl), wide, wxRect(0, 0, 160, 300));
}

TEST_F(CaptionPaint, RepaintingAPartOfTheCaptionsDrawsTheSamePixelsThere)
{
    ctrl->GetTab(0)->SetCaption("Caption text");
    ctrl->GetTab(1)->SetCaption("Open tab");
    const wxImage full = RenderControl(ctrl);
    // Rows 19 to 21 are the last row of the first caption, the gap and the first row of the open
    // one. Rows 25 to 64 take in the open caption, which ends at 40, and the area below it.
    const wxRect parts[] = {
        wxRect(10, 5, 6, 6), // inside the first caption's text
        wxRect(0, 19, 160, 3), // the rows between the first two captions
        wxRect(30, 25, 40, 40), // the open caption's text and the first items' area
        wxRect(150, 100, 10, 10), // far from any caption text
    };
    for (const wxRect& part : parts) {
        SCOPED_TRACE(testing::Message() << part.x << "," << part.y);
        // Each part goes into a fresh white bitmap, so pixels that a partial paint leaves out come
        // out white instead of showing an earlier picture.
        ExpectSamePixels(RenderPart(ctrl, part), full, part);
    }
}

} // namespace

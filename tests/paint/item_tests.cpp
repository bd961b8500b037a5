// The open tab's items: the looks with the transparency flags and item bitmaps, icon positions in
// the three styles, and the clipping of items partly scrolled out.
#include <wx/dcmemory.h>

#include "paintsupport.h"

namespace {

// Six distinct colours, so a single pixel tells both which look was painted and whether a plain
// fill or a bitmap painted it.
const wxColour kItemNormal(120, 0, 0), kItemHover(0, 120, 0), kItemSelected(0, 0, 120);
const wxColour kBitmapNormal(90, 60, 30), kBitmapHover(30, 90, 60), kBitmapSelected(60, 30, 90);

// Only the middle piece is set, so one colour stands for the whole background and the tests need
// not tell end pieces from the middle. Callers pass the item height, 20, as the bitmap's height.
wxStowletBitmapSet SolidSet(const wxColour& colour, int height)
{
    wxStowletBitmapSet set;
    set.middle = SolidBitmap(4, height, colour);
    return set;
}

// One open tab (caption 0..19, open area from row 19) with items at rows 20, 40, 60, ...
class ItemPaint : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        OpenTabs(1, 0);
        AddItems(0, 4);
        Deliver();
        tab = ctrl->GetTab(0);
        ClearLooks();
        // The tests probe fixed pixels, so the layout they rely on is asserted first: the open
        // area covers columns 1 to 158 and rows 19 to 279 (19 + 261 - 1), and item 1 covers rows
        // 40 to 59.
        ASSERT_EQ(tab->clientRect, wxRect(1, 19, 158, 261));
        ASSERT_EQ(tab->items[1]->GetControlRect(), wxRect(1, 40, 158, 20));
    }

    // Writes the flags straight into the items, so the change shows only in the next render. Items
    // added later need another call.
    void ClearLooks()
    {
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            wxStowletItem* item = tab->items[i];
            item->selected = item->pressed = item->hover = false;
        }
    }

    wxStowletTab* tab = nullptr;
};

// Raised means highlight on the left and top edges with shadow on the right and bottom; Sunken
// swaps the two. None expects the fill to reach the edges.
enum Frame { None, Raised, Sunken };

TEST_F(ItemPaint, LooksWithTransparencyFlagsAndBitmaps)
{
    ctrl->SetItemBackground(
        SolidSet(kBitmapNormal, 20), SolidSet(kBitmapHover, 20), SolidSet(kBitmapSelected, 20));
    ctrl->PreDrawItemBitmaps();
    const struct
    {
        const char* name;
        bool hover, selected, pressed;
        // itemsTransparent affects the normal and hover looks, selectedTransparent the selected
        // one. With bitmaps on, a transparent normal item shows the control's background, while
        // hover and selected still show their bitmap, without a frame.
        bool itemsTransparent, selectedTransparent, bitmaps;
        wxColour fill;
        Frame frame;
    } cases[] = {
        { "normal", false, false, false, false, false, false, kItemNormal, None },
        { "normal, transparent", false, false, false, true, false, false, colours::back, None },
        { "hover", true, false, false, false, false, false, kItemHover, Raised },
        { "hover, transparent", true, false, false, true, false, false, colours::back, Raised },
        { "selected", false, true, false, false, false, false, kItemSelected, Sunken },
        { "selected, items transparent", false, true, false, true, false, false, kItemSelected,
            Sunken },
        { "selected, transparent", false, true, false, false, true, false, colours::back, Sunken },
        { "pressed only", false, false, true, false, false, false, kItemSelected, Sunken },
        { "selected wins over hover", true, true, false, false, false, false, kItemSelected,
            Sunken },
        { "normal, bitmap", false, false, false, false, false, true, kBitmapNormal, None },
        { "normal, bitmap, transparent", false, false, false, true, false, true, colours::back,
            None },
        { "hover, bitmap, transparent", true, false, false, true, false, true, kBitmapHover, None },
        { "selected, bitmap, transparent", false, true, false, false, true, true, kBitmapSelected,
            None },
    };
    // Item 1 has a neighbour below it, which shows whether a look leaks past its own item.
    wxStowletItem* item = tab->items[1];
    const wxRect r = item->GetControlRect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every flag is assigned in each case, so nothing carries over from the case before.
        item->hover = c.hover;
        item->selected = c.selected;
        item->pressed = c.pressed;
        ctrl->SetItemsTransparent(c.itemsTransparent);
        ctrl->SetSelectedItemTransparent(c.selectedTransparent);
        ctrl->SetUseItemNormalBackground(c.bitmaps);
        ctrl->SetUseItemHoverBackground(c.bitmaps);
        ctrl->SetUseItemSelectedBackground(c.bitmaps);
        const wxImage image = RenderControl(ctrl);
        EXPECT_EQ(PixelText(image, 120, r.y + 10), Rgb(c.fill));
        const wxColour first = c.frame == Raised ? colours::highlight
            : c.frame == Sunken                  ? colours::shadow
                                                 : c.fill;
        const wxColour second = c.frame == Raised ? colours::shadow
            : c.frame == Sunken                   ? colours::highlight
                                                  : c.fill;
        // With the item at (1, 40) and 158 by 20 in size, the four edge probes are (1, 45), (60,
        // 40), (158, 45) and (60, 59).
        EXPECT_EQ(PixelText(image, r.x, r.y + 5), Rgb(first)) << "left edge";
        EXPECT_EQ(PixelText(image, 60, r.y), Rgb(first)) << "top edge";
        EXPECT_EQ(PixelText(image, r.GetRight(), r.y + 5), Rgb(second)) << "right edge";
        EXPECT_EQ(PixelText(image, 60, r.GetBottom()), Rgb(second)) << "bottom edge";
        // Row 70 lies in item 2, which stays normal throughout. Transparency is tested first
        // because it hides the normal bitmap too; selectedTransparent has no say here.
        const wxColour next = c.itemsTransparent ? colours::back
            : c.bitmaps                          ? kBitmapNormal
                                                 : kItemNormal;
        EXPECT_EQ(PixelText(image, 120, r.y + 30), Rgb(next)) << "the next item, normal";
    }
}

TEST_F(ItemPaint, IconPositionInEachStyleProbedOnTheIconsPixels)
{
    const std::vector<wxColour> icons = IconColours(2, 7);
    ctrl->SetItemIcons(WriteIconStrip(icons), 16, 16, true);
    wxStowletItem* item = tab->items[0];
    // The second icon, so drawing the strip from its start would give the wrong colour.
    item->iconIndex = 1;
    const wxColour& icon = icons[1];
    // In the grid the icon overhangs its cell by a pixel; a filled neighbour would cover that.
    ctrl->SetItemsTransparent(true);

    // The caption's height shifts the thumbnail icon up; measure it as the control does.
    wxBitmap scratch(10, 10);
    wxMemoryDC measure(scratch);
    measure.SetFont(ctrl->GetItemNormalFont());
    const int textHeight = measure.GetTextExtent(item->caption).y;

    const struct
    {
        const char* name;
        int style, itemHeight;
        bool pressed;
        wxRect cell; // the item's rectangle, from layout
        // List: 3 columns in and (20 - 16) / 2 = 2 rows down, plus one each way when pressed. The
        // grids add the same 3 columns to the centred position: 5 + (158 - 16) / 2 + 3 = 79 for
        // thumbnails. With a caption 14 high, the thumbnail icon starts at row 21 + (40 - 16 - 14)
        // / 2 = 26; a caption higher than 24 leaves it at the cell's top.
        wxPoint origin; // the icon's top-left pixel
    } cases[] = {
        { "list", 0, 20, false, { 1, 20, 158, 20 }, { 4, 22 } },
        { "list, pressed", 0, 20, true, { 1, 20, 158, 20 }, { 5, 23 } },
        { "icon grid", 2, 20, false, { 5, 21, 20, 20 }, { 10, 23 } },
        { "thumbnails", 1, 40, false, { 5, 21, 158, 40 },
            { 79, 21 + std::max(0, (40 - 16 - textHeight) / 2) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl->SetItemHeight(c.itemHeight);
        ctrl->SetStyle(c.style);
        ClearLooks();
        item->pressed = c.pressed;
        // Checked before the icon, so a changed layout is not mistaken for a misplaced icon.
        ASSERT_EQ(item->GetControlRect(), c.cell);
        const wxImage image = RenderControl(ctrl);
        const wxPoint o = c.origin;
        // Two opposite corners carry the icon's colour and the pixel just beyond each side does
        // not, which pins both position and size.
        EXPECT_EQ(PixelText(image, o.x, o.y), Rgb(icon));
        EXPECT_EQ(PixelText(image, o.x + 15, o.y + 15), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x - 1, o.y + 8), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 16, o.y + 8), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 8, o.y - 1), Rgb(icon));
        EXPECT_NE(PixelText(image, o.x + 8, o.y + 16), Rgb(icon));
    }
}

TEST_F(ItemPaint, IconIndexOutsideTheListDrawsNoIcon)
{
    const std::vector<wxColour> icons = IconColours(2, 9);
    ctrl->SetItemIcons(WriteIconStrip(icons), 16, 16, true);
    // The strip holds icons 0 and 1, so these are the nearest indexes outside it on either side.
    for (int index : { -1, 2 }) {
        SCOPED_TRACE(index);
        tab->items[0]->iconIndex = index;
        const wxImage image = RenderControl(ctrl);
        for (const wxColour& icon : icons)
            EXPECT_TRUE(PixelsOf(image, wxRect(0, 0, 160, 300), icon).empty());
    }
}

TEST_F(ItemPaint, ItemsPartlyScrolledOutAreDrawnClippedToTheOpenArea)
{
    AddItems(0, 16); // 20 items; rows from 20 down past the bottom edge
    Deliver();
    ctrl->UpdateLayout(); // back to the top
    ClearLooks();
    // Probes: item 0 at (120, 25), the caption's last row 19 (the open area's first), item 12
    // or 13 near the bottom row 279, and the empty band below it at 290.
    const struct
    {
        const char* name;
        int scroll;
        // At scroll -10, item 0 covers rows 10 to 29 and item 13 rows 270 to 289. Row 275
        // therefore shows item 13, while row 285 would show it too if it were not cut off after
        // row 279.
        wxColour at25, at275, at285;
    } cases[] = {
        { "at rest", 0, kItemNormal, kItemNormal, colours::back },
        { "top on the open area's top row", -1, kItemNormal, kItemNormal, colours::back },
        { "partly scrolled out at both ends", -10, kItemNormal, kItemNormal, colours::back },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tab->ScrollItems(c.scroll, false);
        const wxImage image = RenderControl(ctrl);
        // Scrolling is relative, so it is undone after the render and each case starts from rest.
        tab->ScrollItems(-c.scroll, false);
        EXPECT_EQ(PixelText(image, 120, 25), Rgb(c.at25));
        EXPECT_EQ(PixelText(image, 120, 19), Rgb(colours::shadow)) << "the caption keeps its row";
        EXPECT_EQ(PixelText(image, 120, 275), Rgb(c.at275));
        EXPECT_EQ(PixelText(image, 120, 285), Rgb(c.at285)) << "nothing below the open area";
    }
}

TEST_F(ItemPaint, AWindowTabShowsNoItems)
{
    // The items from SetUp stay in the tab, so row 45 would show item 1's fill if they were still
    // drawn. The control, as parent, destroys the window.
    tab->SetWindow(new wxWindow(ctrl, wxID_ANY));
    const wxImage image = RenderControl(ctrl); // the hosted window is not part of the picture
    EXPECT_EQ(PixelText(image, 120, 45), Rgb(colours::back));
}

} // namespace

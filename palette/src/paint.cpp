// Painting: background, caption bars, the open tab's visible items and the scroll buttons, all
// read from the geometry layout left in the objects. Render is the only drawing function: the
// paint handler, the tests and screenshots all go through it.
#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "captionlayout.h"
#include "controlimpl.h"
#include "devicebitmap.h"
#include "dragpicture.h"
#include "filter.h"
#include "look.h"
#include "systemlook.h"
#include "textlayouts.h"
#include "translate.h"
#include "wxstowlet/control.h"

using namespace wxStowletInternal;

namespace {

// Pixels of this colour are transparent in the pre-rendered backgrounds.
wxColour MaskColour() { return wxColour(255, 0, 255); }

// A skin may name any TabHeight or ItemHeight; a cache is only made at a size the toolkit can
// hold without exhausting memory (a side the image surfaces accept, at most 64 MB of pixels).
bool CacheSizeIsSane(const wxSize& size)
{
    const long long maxSide = 16384, maxPixels = 16LL * 1024 * 1024;
    return size.x <= maxSide && size.y <= maxSide && (long long)size.x * size.y <= maxPixels;
}

// --- primitives ----------------------------------------------------------------------------

// Fills r exactly (no outline) with colour.
void FillRect(wxDC& dc, const wxRect& r, const wxColour& colour)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(r);
}

// A one-pixel frame: left and top edges in the colour of first, right and bottom edges in the
// colour of second; the corners go to the edges that wxDC lines from (x, y) down and right,
// end points excluded, would give them: (right, top) and (left, bottom) are second's.
// Filled one-pixel rectangles hit exactly those pixels, where antialiased line caps would not.
void DrawFrame(wxDC& dc, const wxRect& r, const wxPen& first, const wxPen& second)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(first.GetColour()));
    if (r.height > 1)
        dc.DrawRectangle(r.x, r.y, 1, r.height - 1);
    if (r.width > 1)
        dc.DrawRectangle(r.x, r.y, r.width - 1, 1);
    dc.SetBrush(wxBrush(second.GetColour()));
    if (r.height > 1)
        dc.DrawRectangle(r.x + r.width - 1, r.y, 1, r.height - 1);
    dc.DrawRectangle(r.x, r.y + r.height - 1, r.width, 1);
}

void DrawRaised(wxDC& dc, const wxStowlet& c, const wxRect& r)
{
    DrawFrame(dc, r, c.GetBorderHighlightPen(), c.GetBorderShadowPen());
}

void DrawSunken(wxDC& dc, const wxStowlet& c, const wxRect& r)
{
    DrawFrame(dc, r, c.GetBorderShadowPen(), c.GetBorderHighlightPen());
}

void DrawLookFrame(wxDC& dc, const wxStowlet& c, StowletFrame frame, const wxRect& r)
{
    if (frame == StowletFrame::Raised)
        DrawRaised(dc, c, r);
    else if (frame == StowletFrame::Sunken)
        DrawSunken(dc, c, r);
}

// The built-in arrow pictures, black on transparent, one string per row.
const char* const kUpArrow[] = { "....##....", "...####...", "..######.." };
const char* const kDownArrow[] = { "..........", "..######..", "...####...", "....##...." };
const int kArrowWidth = 10;

// Draws the arrow of a scroll direction centred in a; other directions have no picture.
void DrawArrow(wxDC& dc, int direction, const wxRect& a)
{
    const char* const* rows;
    int rowCount;
    if (direction == wxSTOWLET_SCROLL_UP) {
        rows = kUpArrow;
        rowCount = int(WXSIZEOF(kUpArrow));
    } else if (direction == wxSTOWLET_SCROLL_DOWN) {
        rows = kDownArrow;
        rowCount = int(WXSIZEOF(kDownArrow));
    } else {
        return;
    }
    const int left = a.x + (a.width - kArrowWidth) / 2;
    const int top = a.y + (a.height - rowCount) / 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (int row = 0; row < rowCount; ++row) {
        const char* const line = rows[row];
        for (int x = 0; x < kArrowWidth;) {
            if (line[x] != '#') {
                ++x;
                continue;
            }
            int end = x;
            while (end < kArrowWidth && line[end] == '#')
                ++end;
            dc.DrawRectangle(left + x, top + row, end - x, 1);
            x = end;
        }
    }
}

void DrawText(wxDC& dc, const wxString& text, int x, int y) { StowletDrawText(dc, text, x, y); }

// --- background ------------------------------------------------------------------------------

// A tile smaller than this on a side is repeated into a larger one before drawing.
const int kMinTile = 16;

// tile repeated to at least 64 pixels a side, with its alpha and mask colour. A one-pixel
// picture would otherwise take one draw per pixel of the control.
wxBitmap RepeatedTile(const wxBitmap& tile)
{
    const wxImage small = tile.ConvertToImage();
    const int w = small.GetWidth(), h = small.GetHeight();
    const int columns = (64 + w - 1) / w, rows = (64 + h - 1) / h;
    wxImage big(w * columns, h * rows, false);
    if (small.HasAlpha())
        big.InitAlpha();
    for (int y = 0; y < big.GetHeight(); ++y)
        for (int x = 0; x < big.GetWidth(); ++x) {
            const int sx = x % w, sy = y % h;
            big.SetRGB(x, y, small.GetRed(sx, sy), small.GetGreen(sx, sy), small.GetBlue(sx, sy));
            if (small.HasAlpha())
                big.SetAlpha(x, y, small.GetAlpha(sx, sy));
        }
    if (small.HasMask())
        big.SetMaskColour(small.GetMaskRed(), small.GetMaskGreen(), small.GetMaskBlue());
    wxBitmap repeated(big);
    repeated.SetScaleFactor(tile.GetScaleFactor());
    return repeated;
}

// The Background picture tiled from (0, 0), or the background colour. Only tiles that meet
// updateRect are drawn: the rest would be clipped away anyway.
void PaintBackground(wxDC& dc, const wxStowlet& c, const wxRect& updateRect)
{
    const wxBitmap& tile = c.GetBackgroundBitmap();
    const bool useTile
        = c.GetUseBackground() && tile.IsOk() && tile.GetWidth() > 0 && tile.GetHeight() > 0;
    // A picture with transparent parts shows the colour through them, not stale pixels.
    if (!useTile || tile.GetMask() || tile.HasAlpha())
        FillRect(dc, updateRect, c.GetBackgroundColour());
    if (!useTile)
        return;
    const wxBitmap& deviceTile = StowletDeviceBitmap(tile, dc);
    const wxBitmap& picture = tile.GetWidth() < kMinTile || tile.GetHeight() < kMinTile
        ? RepeatedTile(deviceTile)
        : deviceTile;
    // The DC's own extent, from wherever its origin puts it (a drag's picture of one object).
    const wxSize size = dc.GetSize();
    const wxPoint at(dc.DeviceToLogicalX(0), dc.DeviceToLogicalY(0));
    const int w = int(picture.GetLogicalWidth()), h = int(picture.GetLogicalHeight());
    const int right = std::min(at.x + size.x, updateRect.GetRight() + 1);
    const int bottom = std::min(at.y + size.y, updateRect.GetBottom() + 1);
    for (int y = std::max(0, updateRect.y) / h * h; y < bottom; y += h)
        for (int x = std::max(0, updateRect.x) / w * w; x < right; x += w)
            dc.DrawBitmap(picture, x, y, true);
}

// --- caption bars --------------------------------------------------------------------------

// The colour halfway from colour to the caption's fill (its normal fill under a picture).
wxColour Dimmed(const wxColour& colour, const wxStowlet& c, const StowletLook& look)
{
    const wxColour& fill = look.useBackground ? c.GetTabNormalColour() : *look.fill;
    return wxColour((colour.Red() + fill.Red()) / 2, (colour.Green() + fill.Green()) / 2,
        (colour.Blue() + fill.Blue()) / 2);
}

// Draws the parts of text (drawn at x, y in the DC's font) that matched the filter over it, in
// the highlight look.
void DrawMatchedParts(wxDC& dc, const wxStowlet& c, const wxString& text, int x, int y,
    std::vector<StowletMatchRange>& ranges)
{
    const StowletFilterPattern* pattern = StowletFilterPatternOf(c);
    if (!pattern || !pattern->Matches(text, &ranges))
        return;
    for (const StowletMatchRange& range : ranges) {
        wxCoord before = 0, upTo = 0, height = 0;
        dc.GetTextExtent(text.Left(range.first), &before, &height);
        dc.GetTextExtent(text.Left(range.second), &upTo, &height);
        FillRect(dc, wxRect(x + before, y, upTo - before, height), c.GetFilterHighlightColour());
        dc.SetTextForeground(c.GetFilterHighlightTextColour());
        DrawText(dc, text.Mid(range.first, range.second - range.first), x + before, y);
    }
}

// True when row y lies within the rows of r.
bool RowWithin(int y, const wxRect& r) { return y >= r.y && y < r.y + r.height; }

void PaintItems(wxDC& dc, const wxStowlet& c, const wxStowletTab& tab, const wxRect& updateRect);

void PaintCaption(wxDC& dc, const wxStowlet& c, const wxStowletTab& tab, const wxRect& updateRect)
{
    wxRect r = tab.rect;
    if (r.y >= c.GetClientSize().y)
        return;

    const StowletLook look = StowletLookOf(c, tab);
    const bool sunkenLook = look.frame == StowletFrame::Sunken && !look.useBackground;
    if (r.Intersects(updateRect)) {
        if (look.useBackground && c.GetPreDrawBackgrounds()) {
            // Beside a scroll button the caption is shorter by the button's width.
            const int top = r.y, bottom = r.y + r.height - 1;
            const wxRect& up = c.upButton->rect;
            const wxRect& down = c.downButton->rect;
            const bool besideButton = RowWithin(top, up) || RowWithin(bottom, up)
                || RowWithin(top, down) || RowWithin(bottom, down);
            const wxBitmap& bitmap
                = c.GetCachedBackground(besideButton ? look.shortCache : look.cache);
            if (bitmap.IsOk())
                dc.DrawBitmap(bitmap, r.x, r.y, true);
        } else if (look.useBackground) {
            look.background->Draw(dc, r.x, r.y, r.width, true, updateRect);
        } else {
            if (sunkenLook)
                r.Offset(1, 1);
            FillRect(dc, r, *look.fill);
            DrawLookFrame(dc, c, look.frame, r);
        }
    } else if (sunkenLook) {
        r.Offset(1, 1); // keeps the icon and caption where a full repaint puts them
    }

    // A caption outside the damaged area would be clipped away: neither measured nor drawn.
    const wxSize extent = tab.CaptionExtent(dc, *look.font);
    const StowletCaptionLayout layout = StowletTabCaptionLayout(c, tab, r, extent);
    // The room is kept even when the icon is missing from the strip.
    if (tab.iconIndex >= 0 && tab.iconIndex < c.GetTabIconCount())
        dc.DrawBitmap(StowletDeviceBitmap(c.GetTabIcon(tab.iconIndex), dc), layout.icon.x,
            layout.icon.y, true);
    // Ink may reach a little past the measured box (italic overhang, antialiasing).
    const int margin = extent.y / 2 + 2;
    // A tab the filter leaves without items is dimmed: its texts halfway to the caption's fill.
    const bool filtered = c.IsFiltered();
    const wxColour text
        = filtered && tab.GetShownCount() == 0 ? Dimmed(*look.text, c, look) : *look.text;
    if (wxRect(layout.text).Inflate(margin).Intersects(updateRect)) {
        dc.SetFont(*look.font);
        dc.SetTextForeground(text);
        DrawText(dc, tab.caption, layout.text.x, layout.text.y);
    }
    if (filtered) {
        // The number of matches, at the caption's right end.
        const wxRect count = c.GetMatchCountRect(&tab);
        if (count.Intersects(updateRect)) {
            dc.SetFont(*look.font);
            dc.SetTextForeground(text);
            DrawText(dc, wxString::Format("%d", tab.GetShownCount()), count.x, count.y);
        }
    }

    if (tab.selected && !tab.window)
        PaintItems(dc, c, tab, updateRect);
}

// --- items -----------------------------------------------------------------------------------

// Draws the pre-rendered item background of a look, when it exists.
void DrawItemCache(wxDC& dc, const wxStowlet& c, int cache, const wxRect& r)
{
    const wxBitmap& bitmap = c.GetCachedBackground(cache);
    if (!bitmap.IsOk())
        return;
    // The cache is a full row wide; an icon-grid cell shows only its own part of it, or the
    // last cell of a row would paint where nothing can be hit.
    // (Logical sizes: a cache made at the device scale has more pixels, and is cut in logical
    // pixels.)
    const int width = int(bitmap.GetLogicalWidth()), height = int(bitmap.GetLogicalHeight());
    if (width > r.width || height > r.height) {
        const wxRect part(0, 0, std::min(width, r.width), std::min(height, r.height));
        if (part.width > 0 && part.height > 0)
            dc.DrawBitmap(bitmap.GetSubBitmap(part), r.x, r.y, true);
        return;
    }
    dc.DrawBitmap(bitmap, r.x, r.y, true);
}

void PaintItem(wxDC& dc, const wxStowlet& c, const wxStowletItem& item, int style, wxRect r,
    std::vector<StowletMatchRange>& ranges)
{
    const StowletLook look = StowletLookOf(c, item);
    dc.SetFont(*look.font);
    if (look.useBackground) {
        // Transparent normal items show the background, whatever their bitmap.
        if (look.state != kStowletNormalLook || !look.transparent)
            DrawItemCache(dc, c, look.cache, r);
    } else {
        if (!look.transparent)
            FillRect(dc, r, *look.fill);
        DrawLookFrame(dc, c, look.frame, r);
    }

    if (item.pressed)
        r.Offset(1, 1);

    // Only the thumbnail layout places anything by the text's size.
    wxCoord tw = 0, th = 0;
    if (style == wxSTOWLET_STYLE_THUMBNAILS) {
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        wxSize extent;
        if (gc && StowletKeptTextExtent(*gc, *look.font, item.caption, extent))
            tw = extent.x, th = extent.y;
        else
            dc.GetTextExtent(item.caption, &tw, &th);
    }

    const StowletCaptionLayout layout = StowletItemCaptionLayout(c, item, style, r, wxSize(tw, th));
    if (item.iconIndex >= 0 && item.iconIndex < c.GetItemIconCount())
        dc.DrawBitmap(StowletDeviceBitmap(c.GetItemIcon(item.iconIndex), dc), layout.icon.x,
            layout.icon.y, true);
    if (style == wxSTOWLET_STYLE_ICONS)
        return; // the icon grid shows no captions
    dc.SetTextForeground(*look.text);
    DrawText(dc, item.caption, layout.text.x, layout.text.y);
    if (c.IsFiltered())
        DrawMatchedParts(dc, c, item.caption, layout.text.x, layout.text.y, ranges);
}

// Every item whose cell meets the open area, clipped to it: what is drawn is what is hit.
void PaintItems(wxDC& dc, const wxStowlet& c, const wxStowletTab& tab, const wxRect& updateRect)
{
    const wxRect visible = tab.GetItemArea().Intersect(updateRect);
    if (visible.IsEmpty())
        return;
    int style = tab.style;
    if (style != wxSTOWLET_STYLE_THUMBNAILS && style != wxSTOWLET_STYLE_ICONS)
        style = wxSTOWLET_STYLE_LIST;
    int first, last;
    tab.GetDrawnSlots(first, last);
    if (first >= last)
        return;
    wxDCClipper clip(dc, visible);
    std::vector<StowletMatchRange> ranges; // the highlighted parts of one caption after another
    for (int i = first; i < last; ++i) {
        const wxStowletItem* item = tab.SlotItem(i);
        const wxRect r = item->GetControlRect();
        if (r.Intersects(visible))
            PaintItem(dc, c, *item, style, r, ranges);
    }
}

// --- scroll buttons --------------------------------------------------------------------------

void PaintButton(
    wxDC& dc, const wxStowlet& c, const wxStowletScrollButton& b, const wxRect& updateRect)
{
    const wxRect& r = b.rect;
    if (!r.Intersects(updateRect))
        return;
    const StowletLook look = StowletLookOf(c, b);
    wxRect arrow = r;
    if (b.pressed)
        arrow.y += 1;
    if (look.useBackground) {
        look.background->Draw(dc, r.x, r.y, r.width, false, updateRect);
        if (c.GetUseStdArrows())
            DrawArrow(dc, b.direction, arrow);
        return;
    }
    FillRect(dc, r, *look.fill);
    DrawLookFrame(dc, c, look.frame, r);
    DrawArrow(dc, b.direction, arrow);
}

// --- focus mark ------------------------------------------------------------------------------

// A one-pixel outline in the theme's focus colour (or, where that would not show, the text's)
// just inside the focused object.
void PaintFocusMark(wxDC& dc, const wxStowlet& c, const wxRect& updateRect)
{
    wxRect mark = c.GetFocusMarkRect();
    if (mark.width <= 2 || mark.height <= 2 || !mark.Intersects(updateRect))
        return;
    mark.Deflate(1);
    const wxPen pen(StowletFocusMarkColour(c));
    DrawFrame(dc, mark, pen, pen);
}

} // namespace

// --- the control's drawing -------------------------------------------------------------------

wxSize wxStowletTab::CaptionExtent(wxDC& dc, const wxFont& font) const
{
    const double scale = dc.GetContentScaleFactor();
    if (!(m_impl->m_extentFont == font) || m_impl->m_extentCaption != caption
        || m_impl->m_extentScale != scale) {
        wxCoord width = 0, height = 0;
        dc.SetFont(font);
        dc.GetTextExtent(caption, &width, &height);
        m_impl->m_extentFont = font;
        m_impl->m_extentCaption = caption;
        m_impl->m_extentScale = scale;
        m_impl->m_extent = wxSize(width, height);
    }
    return m_impl->m_extent;
}

void wxStowlet::OnPaint(wxPaintEvent&)
{
    // Natively double-buffered toolkits paint straight into their back buffer; elsewhere this
    // is a buffered paint DC. Only the damaged part is visited.
    wxAutoBufferedPaintDC dc(this);
    Render(dc, GetUpdateClientRect());
}

// Nothing is erased: painting covers every pixel, and erasing first would flicker.
void wxStowlet::OnEraseBackground(wxEraseEvent&) { }

void wxStowlet::Render(wxDC& dc, const wxRect& updateRect)
{
    EnsureParts(); // a window made by the base class's Create alone gets them first
    PaintBackground(dc, *this, updateRect);
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        if (const wxStowletTab* tab = node->GetData())
            PaintCaption(dc, *this, *tab, updateRect);
    if (upButton)
        PaintButton(dc, *this, *upButton, updateRect);
    // The down button is hidden while it would overlap the up button.
    if (upButton && downButton
        && downButton->rect.y >= upButton->rect.y + upButton->rect.height - 1)
        PaintButton(dc, *this, *downButton, updateRect);
    PaintFocusMark(dc, *this, updateRect);
    RenderInsertionMark(dc, updateRect);
}

// --- pre-rendered backgrounds ----------------------------------------------------------------

void wxStowlet::PreDrawBackgroundBitmaps()
{
    RenderCaches(CacheTabNormal, CacheShortTabSelected + 1);
    PreDrawItemBitmaps();
}

const wxBitmap& wxStowlet::GetCachedBackground(int index) const
{
    if (index < 0 || index >= int(CacheCount)) {
        wxLogDebug("GetCachedBackground(%d): no such cache", index);
        return wxNullBitmap;
    }
    return m_impl->m_caches[index];
}

void wxStowlet::PreDrawItemBitmaps() { RenderCaches(CacheItemNormal, CacheItemSelected + 1); }

// Renders caches first..last-1 at the current window width. Each shows only what its set
// covers (the rest, and magenta pixels of the set, are masked). A cache whose size would not be
// positive is left null and is not drawn.
void wxStowlet::RenderCaches(int first, int last)
{
    const int width = GetSize().x;
    wxSize tooLarge; // one message for all caches of one call
    for (int i = std::max(first, 0); i < std::min(last, int(CacheCount)); ++i) {
        // Each cache holds one look's background: captions full width and short, then items.
        const bool caption = i < CacheItemNormal;
        const StowletLookState state
            = StowletLookState(caption ? (i - CacheTabNormal) % 3 : i - CacheItemNormal);
        const wxStowletBitmapSet* set
            = StowletLookOf(*this, caption ? kStowletTabLooks : kStowletItemLooks, state)
                  .background;
        const wxSize size = !caption ? wxSize(width - 2, m_impl->m_itemHeight)
            : i < CacheShortTabNormal
            ? wxSize(width, m_impl->m_tabHeight)
            : wxSize(std::max(width - m_impl->m_tabHeight, 0), m_impl->m_tabHeight);
        m_impl->m_caches[i] = wxNullBitmap;
        if (size.x <= 0 || size.y <= 0)
            continue;
        // Made at the device scale, so a cache on a HiDPI screen is as sharp as the pieces.
        const double scale = std::max(1.0, GetContentScaleFactor());
        if (!CacheSizeIsSane(size * int(std::ceil(scale)))) {
            tooLarge = size;
            continue;
        }
        wxBitmap bitmap;
        if (scale > 1)
            bitmap.CreateWithDIPSize(size, scale, 24);
        else
            bitmap.Create(size.x, size.y, 24);
        if (!bitmap.IsOk())
            continue; // the toolkit could not make it; it has said why
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(MaskColour()));
            dc.Clear();
            // Caption caches follow the caption rule, so a cached caption looks exactly like
            // one drawn piece by piece.
            set->Draw(dc, 0, 0, size.x, caption);
        }
        bitmap.SetMask(new wxMask(bitmap, MaskColour()));
        m_impl->m_caches[i] = bitmap;
    }
    if (tooLarge != wxSize())
        wxLogWarning(STOWLET_TR("A pre-drawn background of %d x %d pixels would be too large; what "
                                "needs it is drawn without it."),
            tooLarge.x, tooLarge.y);
}

// --- pictures of one object ------------------------------------------------------------------

namespace {

// A bitmap of r's size at the control's scale whose DC draws r's part of the control.
template <class Paint> wxBitmap PictureOf(const wxStowlet& c, const wxRect& r, Paint paint)
{
    const double scale = std::max(1.0, c.GetContentScaleFactor());
    if (r.width <= 0 || r.height <= 0 || !CacheSizeIsSane(r.GetSize() * int(std::ceil(scale))))
        return wxNullBitmap;
    wxBitmap bitmap;
    if (scale > 1)
        bitmap.CreateWithDIPSize(r.GetSize(), scale, 24);
    else
        bitmap.Create(r.width, r.height, 24);
    if (!bitmap.IsOk())
        return wxNullBitmap;
    wxMemoryDC dc(bitmap);
    dc.SetDeviceOrigin(-r.x, -r.y);
    PaintBackground(dc, c, r);
    paint(dc);
    return bitmap;
}

} // namespace

wxBitmap StowletItemPicture(const wxStowlet& c, const wxStowletItem& item)
{
    const wxStowletTab* tab = item.parentTab;
    if (!tab)
        return wxNullBitmap;
    int style = tab->style;
    if (style != wxSTOWLET_STYLE_THUMBNAILS && style != wxSTOWLET_STYLE_ICONS)
        style = wxSTOWLET_STYLE_LIST;
    const wxRect r = item.GetControlRect();
    return PictureOf(c, r, [&](wxDC& dc) {
        std::vector<StowletMatchRange> ranges;
        PaintItem(dc, c, item, style, r, ranges);
    });
}

wxBitmap StowletCaptionPicture(const wxStowlet& c, const wxStowletTab& tab)
{
    // The items lie outside the caption's rectangle: only the bar is drawn.
    return PictureOf(c, tab.rect, [&](wxDC& dc) { PaintCaption(dc, c, tab, tab.rect); });
}

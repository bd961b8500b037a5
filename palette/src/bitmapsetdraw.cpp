// Drawing a three-part background: the one rule shared by caption bars, scroll buttons and the
// pre-rendered caches.
#include <algorithm>
#include <climits>
#include <cstdint>

#include <wx/dc.h>

#include "devicebitmap.h"
#include "wxstowlet/bitmapset.h"

using namespace wxStowletInternal;

namespace {

int PieceWidth(const wxBitmap& piece) { return piece.IsOk() ? piece.GetWidth() : 0; }

// True when a piece of the given width drawn at x (which may lie outside int) meets [lo, hi).
bool MeetsSpan(int64_t x, int width, int64_t lo, int64_t hi) { return x < hi && x + width > lo; }

} // namespace

void wxStowletBitmapSet::Draw(wxDC& dc, int x, int y, int width, bool clipMiddle) const
{
    Draw(dc, x, y, width, clipMiddle, wxRect(dc.GetSize()));
}

void wxStowletBitmapSet::Draw(
    wxDC& dc, int x, int y, int width, bool clipMiddle, const wxRect& area) const
{
    // Only what meets the area and the DC is drawn: a strip may be far wider than either (any
    // TabHeight makes a scroll button that wide), and tiling all of it could take minutes.
    const wxRect visible = area.Intersect(wxRect(dc.GetSize()));
    if (visible.IsEmpty())
        return;
    const int64_t lo = visible.x, hi = int64_t(visible.x) + visible.width;
    const int leftWidth = PieceWidth(left);
    const int rightWidth = PieceWidth(right);
    const int64_t rightX = int64_t(x) + width - rightWidth;

    // Widths are the 1x pieces' (logical pixels); what is drawn is each piece at the DC's scale.
    if (left.IsOk() && MeetsSpan(x, leftWidth, lo, hi))
        dc.DrawBitmap(StowletDeviceBitmap(left, dc), x, y, true);

    const int middleWidth = PieceWidth(middle);
    if (middleWidth > 0) {
        const wxBitmap& tile = StowletDeviceBitmap(middle, dc);
        // A caption's tiles must not start under the right piece nor reach past it, so the
        // right piece's transparent corners never show a stray middle tile.
        const int64_t lastStart = std::min(clipMiddle ? rightX - 1 : rightX, hi - 1);
        int64_t tileX = int64_t(x) + leftWidth;
        // Tiles left of the area are skipped whole, keeping the others on their grid.
        if (tileX + middleWidth <= lo)
            tileX += (lo - tileX) / middleWidth * middleWidth;
        for (; tileX <= lastStart; tileX += middleWidth) {
            const int64_t rest = rightX - tileX;
            if (clipMiddle && rest < middleWidth) {
                // Only the last tile can be cut; a sub-bitmap keeps its mask and alpha, and
                // unlike a clipping region it cannot disturb the clipping of a paint DC.
                // (In logical pixels: the toolkit cuts a scaled picture at its own scale.)
                const wxRect part(0, 0, int(rest), middle.GetHeight());
                dc.DrawBitmap(tile.GetSubBitmap(part), int(tileX), y, true);
            } else {
                dc.DrawBitmap(tile, int(tileX), y, true);
            }
        }
    }

    if (right.IsOk() && MeetsSpan(rightX, rightWidth, lo, hi))
        dc.DrawBitmap(StowletDeviceBitmap(right, dc), int(rightX), y, true);
}

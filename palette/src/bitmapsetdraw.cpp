// Drawing a three-part background: the one rule shared by caption bars, scroll buttons and the
// pre-rendered caches.
#include <wx/dc.h>

#include "devicebitmap.h"
#include "wxstowlet/bitmapset.h"

namespace {

int PieceWidth(const wxBitmap& piece) { return piece.IsOk() ? piece.GetWidth() : 0; }

} // namespace

void wxStowletBitmapSet::Draw(wxDC& dc, int x, int y, int width, bool clipMiddle) const
{
    const int leftWidth = PieceWidth(left);
    const int rightWidth = PieceWidth(right);
    const int rightX = x + width - rightWidth;

    // Widths are the 1x pieces' (logical pixels); what is drawn is each piece at the DC's scale.
    if (left.IsOk())
        dc.DrawBitmap(StowletDeviceBitmap(left, dc), x, y, true);

    const int middleWidth = PieceWidth(middle);
    if (middleWidth > 0) {
        const wxBitmap& tile = StowletDeviceBitmap(middle, dc);
        // A caption's tiles must not start under the right piece nor reach past it, so the
        // right piece's transparent corners never show a stray middle tile.
        const int lastStart = clipMiddle ? rightX - 1 : rightX;
        for (int tileX = x + leftWidth; tileX <= lastStart; tileX += middleWidth) {
            const int visible = rightX - tileX;
            if (clipMiddle && visible < middleWidth) {
                // Only the last tile can be cut; a sub-bitmap keeps its mask and alpha, and
                // unlike a clipping region it cannot disturb the clipping of a paint DC.
                // (In logical pixels: the toolkit cuts a scaled picture at its own scale.)
                const wxRect part(0, 0, visible, middle.GetHeight());
                dc.DrawBitmap(tile.GetSubBitmap(part), tileX, y, true);
            } else {
                dc.DrawBitmap(tile, tileX, y, true);
            }
        }
    }

    if (right.IsOk())
        dc.DrawBitmap(StowletDeviceBitmap(right, dc), rightX, y, true);
}

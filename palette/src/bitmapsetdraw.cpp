// Drawing a three-part background: the one rule shared by caption bars, scroll buttons and the
// pre-rendered caches.
#include <wx/dc.h>

#include "wxstowlet/bitmapset.h"

namespace {

int PieceWidth(const wxBitmap& piece) { return piece.IsOk() ? piece.GetWidth() : 0; }

} // namespace

void wxStowletBitmapSet::Draw(wxDC& dc, int x, int y, int width, bool clipMiddle) const
{
    const int leftWidth = PieceWidth(left);
    const int rightWidth = PieceWidth(right);
    const int rightX = x + width - rightWidth;

    if (left.IsOk())
        dc.DrawBitmap(left, x, y, true);

    const int middleWidth = PieceWidth(middle);
    if (middleWidth > 0) {
        // A caption's tiles must not start under the right piece nor reach past it, so the
        // right piece's transparent corners never show a stray middle tile.
        const int lastStart = clipMiddle ? rightX - 1 : rightX;
        for (int tileX = x + leftWidth; tileX <= lastStart; tileX += middleWidth) {
            const int visible = rightX - tileX;
            if (clipMiddle && visible < middleWidth) {
                // Only the last tile can be cut; a sub-bitmap keeps its mask and alpha, and
                // unlike a clipping region it cannot disturb the clipping of a paint DC.
                const wxRect part(0, 0, visible, middle.GetHeight());
                dc.DrawBitmap(middle.GetSubBitmap(part), tileX, y, true);
            } else {
                dc.DrawBitmap(middle, tileX, y, true);
            }
        }
    }

    if (right.IsOk())
        dc.DrawBitmap(right, rightX, y, true);
}

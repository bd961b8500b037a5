// Caption texts shaped once and drawn again from paint to paint. Internal to the library.
//
// Shaping a text (splitting it into runs, choosing glyphs, breaking lines) is most of what
// drawing a short caption costs, and a repaint draws the same captions in the same fonts again.
// The layouts of recently drawn texts are kept, keyed by text and font, and drawn through the
// same calls that wxGraphicsContext::DrawText makes, so they give the same pixels; the target's
// font options and transformation are checked on every draw and a layout made for others is
// shaped again. At most kStowletMaxKeptTexts are kept, those drawn last.
#ifndef STOWLET_TEXTLAYOUTS_H
#define STOWLET_TEXTLAYOUTS_H

#include <cstddef>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxGraphicsContext;

namespace wxStowletInternal {

// Enough for every caption of a few repaints of a tall control.
constexpr size_t kStowletMaxKeptTexts = 512;
// Longer texts are not kept (their layouts would hold much memory), so the caller draws them.
constexpr size_t kStowletMaxKeptTextLength = 256;

// Draws text with its top-left corner at (x, y), in font and colour, as gc.DrawText would with
// that font and colour set. False when gc is no cairo context, the font is not valid or the text
// is longer than kStowletMaxKeptTextLength: then nothing is drawn and the caller draws the text
// its own way. An empty text draws nothing.
bool StowletDrawKeptText(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour,
    const wxString& text, double x, double y);

// The size of text in font as wxDC::GetTextExtent gives it on a DC drawing through gc, measured
// on the kept layout. False (extent untouched) as for StowletDrawKeptText.
bool StowletKeptTextExtent(
    wxGraphicsContext& gc, const wxFont& font, const wxString& text, wxSize& extent);

// Draws text at (x, y) in the DC's font and text colour, as dc.DrawText would, from a kept layout
// where it can. A DC drawing through a graphics context measures every string again after
// drawing it, only to track its bounding box, which painting never reads; the context itself
// draws the same pixels without that. In a right-to-left DC the text keeps the place the mirrored
// layout gives it but reads as written: the DC mirrors its context, glyphs too.
void StowletDrawText(wxDC& dc, const wxString& text, int x, int y);

// The number of layouts kept now (for tests of the bound).
size_t StowletKeptTextCount();

} // namespace wxStowletInternal

#endif

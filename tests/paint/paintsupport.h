// Pictures and colours the painting tests build their skins from.
#ifndef STOWLET_TEST_PAINTSUPPORT_H
#define STOWLET_TEST_PAINTSUPPORT_H

#include <initializer_list>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "fixture.h"
#include "pixels.h"

// Distinct colours, none of them black (the arrow pictures are black).
namespace colours {
const wxColour back(10, 20, 30);
const wxColour highlight(250, 250, 0);
const wxColour shadow(0, 250, 250);
} // namespace colours

// A solid picture; with transparentColumn >= 0 that column is fully transparent (alpha 0).
wxBitmap SolidBitmap(int width, int height, const wxColour& colour, int transparentColumn = -1);

// Writes a strip of solid 16 x 16 icons, one per colour, to a fresh temporary PNG file.
wxString WriteIconStrip(const std::vector<wxColour>& icons);
// Writes any image to a fresh temporary PNG file.
wxString WritePng(const wxImage& image);

// What the X server shows of the window's client area, in either layout direction.
wxImage GrabFromScreen(wxWindow* window);

// The colours of an icon strip written by WriteIconStrip.
std::vector<wxColour> IconColours(int count, int seed);

// "r,g,b", to compare with PixelText.
wxString Rgb(const wxColour& colour);

// Every pixel of rect in image that has the given colour.
std::vector<wxPoint> PixelsOf(const wxImage& image, const wxRect& rect, const wxColour& colour);

// The test control with every colour the probes need set to a value of its own.
class PaintTest : public StowletTest
{
protected:
    void SetUp() override;
    void TearDown() override; // removes the pictures the test wrote
    // n tabs with the one at index open and the animation finished.
    void OpenTabs(int n, int open);
    // Waits until no slide animation runs.
    void FinishAnimation();
};

#endif

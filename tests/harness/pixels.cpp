/*
 * Draws the control off screen and compares single pixels by exact red, green and blue, with no
 * tolerance and alpha ignored.
 */
#include "pixels.h"

#include <wx/dcmemory.h>

#include <wxstowlet/control.h>

wxImage RenderControl(wxStowlet* control)
{
    const wxSize size = control->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner scope ends the DC, which releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        control->Render(dc, wxRect(size));
    }
    return bitmap.ConvertToImage();
}

wxString PixelText(const wxImage& image, int x, int y)
{
    return wxString::Format(
        "%d,%d,%d", image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool PixelIs(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green()
        && image.GetBlue(x, y) == colour.Blue();
}

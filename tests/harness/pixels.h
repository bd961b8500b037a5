// Rendering the control into a bitmap and reading pixels back.
#ifndef STOWLET_TEST_PIXELS_H
#define STOWLET_TEST_PIXELS_H

#include <wx/image.h>

class wxStowlet;

// Renders the whole control through its paint function into an image of its client size.
wxImage RenderControl(wxStowlet* control);
// The colour of one pixel as "r,g,b", for readable test failures.
wxString PixelText(const wxImage& image, int x, int y);
bool PixelIs(const wxImage& image, int x, int y, const wxColour& colour);

#endif

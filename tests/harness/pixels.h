// Rendering the control into a bitmap and reading pixels back.
#ifndef STOWLET_TEST_PIXELS_H
#define STOWLET_TEST_PIXELS_H

#include <ostream>

#include <wx/image.h>

class wxStowlet;

// Renders the whole control through its paint function into an image of its client size.
wxImage RenderControl(wxStowlet* control);
// The colour of one pixel as "r,g,b", for readable test failures.
wxString PixelText(const wxImage& image, int x, int y);
bool PixelIs(const wxImage& image, int x, int y, const wxColour& colour);

// Test failures print a wxString as its text, not as a list of characters.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_str() << '"';
}

#endif

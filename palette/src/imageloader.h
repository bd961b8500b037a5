// Loading the images a skin names: bounded, so a hostile file cannot make the control decode an
// image of gigabytes. Internal to the library.
#ifndef STOWLET_IMAGELOADER_H
#define STOWLET_IMAGELOADER_H

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

// Loads path with automatic format detection. A missing, unreadable or oversized file gives an
// invalid image (the toolkit or this loader logs why); an empty path gives an invalid image
// silently.
wxImage StowletLoadImage(const wxString& path);
// The same, as a bitmap (null on failure).
wxBitmap StowletLoadBitmap(const wxString& path);

#endif

// Pictures at the device scale of a HiDPI screen. Internal to the library.
//
// Every picture the control loads from a file is kept as a wxBitmapBundle with the file's @2x
// variant (the same name with "@2x" before the extension), when there is one. Sizes stay in
// logical pixels: painting on a DC whose content scale is above 1 draws, instead of the 1x
// picture, the bundle's bitmap at the device size (the 2x picture, or else the 1x picture scaled
// once, smoothly) with that scale factor, so it covers the same logical area at full device
// resolution. Results are cached per picture.
#ifndef STOWLET_DEVICEBITMAP_H
#define STOWLET_DEVICEBITMAP_H

#include <wx/bitmap.h>
#include <wx/string.h>

class wxDC;

namespace wxStowletInternal {

// "folder/name@2x.ext" for "folder/name.ext" (and "name@2x" for a name without extension).
wxString StowletDoubleScalePath(const wxString& path);

// The @2x variant of path through the bounded loader; an invalid image, silently, when there is
// no such file. One that is not exactly twice the size of the 1x picture (size) is refused with
// a warning.
wxImage StowletLoadDoubleScaleImage(const wxString& path, const wxSize& size);

// Loads path (StowletLoadBitmap) and notes its @2x variant; returns the 1x picture.
wxBitmap StowletLoadScalableBitmap(const wxString& path);

// Notes that doubled is the 2x picture of base (same content, twice the size).
void StowletNoteDoubleScale(const wxBitmap& base, const wxBitmap& doubled);

// The bitmap to draw in place of bitmap on dc: bitmap itself on a DC of scale 1 (or for a
// bitmap made at the DC's scale already), else its device-scale version.
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, const wxDC& dc);
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, double scale);

// The number of pictures the cache holds (for tests of its bound).
size_t StowletDeviceBitmapCacheSize();

} // namespace wxStowletInternal

#endif

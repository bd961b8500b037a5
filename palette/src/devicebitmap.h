// Pictures at the device scale of a HiDPI screen. Internal to the library.
//
// Every picture the control loads from a file is kept as a wxBitmapBundle with the file's @2x
// variant (the same name with "@2x" before the extension), when there is one; the variant is
// read with the picture and decoded when a screen of a higher scale first needs it. Sizes stay
// in logical pixels: painting on a DC whose content scale is above 1 draws, instead of the 1x
// picture, the bundle's bitmap at the device size (the 2x picture, or else the 1x picture scaled
// once, smoothly) with that scale factor, so it covers the same logical area at full device
// resolution. Results are cached per picture.
#ifndef STOWLET_DEVICEBITMAP_H
#define STOWLET_DEVICEBITMAP_H

#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

class wxDC;

namespace wxStowletInternal {

// "folder/name@2x.ext" for "folder/name.ext" (and "name@2x" for a name without extension).
wxString StowletDoubleScalePath(const wxString& path);

// Notes the @2x variant of path, whose 1x picture has the given size, as the 2x pictures of
// bitmaps: parts[i] (in the 1x picture's pixels) of it is bitmaps[i]'s. Nothing, silently, when
// there is no such file. The file is read and its header checked now, through the bounded
// loader, which logs a refusal; one that does not declare exactly twice size is refused with a
// warning. It is decoded when a screen of a higher scale first draws one of bitmaps.
void StowletNoteDoubleScale(const wxString& path, const wxSize& size,
    const std::vector<wxBitmap>& bitmaps, const std::vector<wxRect>& parts);

// Loads path (StowletLoadBitmap) and notes its @2x variant; returns the 1x picture.
wxBitmap StowletLoadScalableBitmap(const wxString& path);

// The bitmap to draw in place of bitmap on dc: bitmap itself on a DC of scale 1 (or for a
// bitmap made at the DC's scale already), else its device-scale version.
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, const wxDC& dc);
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, double scale);

// The number of pictures the cache holds (for tests of its bound).
size_t StowletDeviceBitmapCacheSize();

} // namespace wxStowletInternal

#endif

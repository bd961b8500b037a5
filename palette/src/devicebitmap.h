// The pictures the control loads from files, held once per file, and their versions at the
// device scale of a HiDPI screen. Internal to the library.
//
// One decoded picture serves every slot that names the same file (by the same path, through
// symbolic links or hard links): it is looked up by the file's identity, size and bytes, and by
// its @2x file's identity, and shared as one wxBitmap. Pictures no slot holds any more are let
// go (StowletReleaseUnusedPictures, after each skin load).
//
// The @2x variant (the same name with "@2x" before the extension, beside the file where the file
// system found it) is checked when its 1x picture is loaded. Its bytes are kept for later only
// where a screen of a scale above 1 is connected; otherwise only the check's result is, and the
// file is read again from where it was found if such a screen ever draws the picture. Sizes stay
// in logical pixels: painting on a DC whose content scale is above 1 draws, instead of the 1x
// picture, the bundle's bitmap at the device size (the 2x picture, or else the 1x picture scaled
// once, smoothly) with that scale factor, so it covers the same logical area at full device
// resolution. Results are cached per picture.
#ifndef STOWLET_DEVICEBITMAP_H
#define STOWLET_DEVICEBITMAP_H

#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "wxstowlet/pictureorigin.h"

class wxDC;

namespace wxStowletInternal {

// "folder/name@2x.ext" for "folder/name.ext" (and "name@2x" for a name without extension).
wxString StowletDoubleScalePath(const wxString& path);

// Notes the @2x variant of the picture found at origin, whose 1x picture has the given size, as
// the 2x pictures of bitmaps: parts[i] (in the 1x picture's pixels) of it is bitmaps[i]'s.
// Nothing, silently, when there is no such file. Its header is checked now, through the bounded
// loader, which logs a refusal; one that does not declare exactly twice size is refused with a
// warning. It is decoded when a screen of a higher scale first draws one of bitmaps.
void StowletNoteDoubleScale(const wxStowletPictureOrigin& origin, const wxSize& size,
    const std::vector<wxBitmap>& bitmaps, const std::vector<wxRect>& parts);

// The picture found at origin (loaded through the bounded loader, which logs a failure) with its
// @2x variant noted; the same bitmap for every origin naming the same file, while one is held.
wxBitmap StowletLoadScalableBitmap(const wxStowletPictureOrigin& origin);

// Where bitmap, loaded by StowletLoadScalableBitmap for path, was found. A null bitmap names no
// file (NotFound); a picture not loaded for that path is found from the working directory now.
wxStowletPictureOrigin StowletPictureOriginOf(const wxBitmap& bitmap, const wxString& path);

// Lets go of the pictures and device-scale versions that only the cache still holds.
void StowletReleaseUnusedPictures();

// The bitmap to draw in place of bitmap on dc: bitmap itself on a DC of scale 1 (or for a
// bitmap made at the DC's scale already), else its device-scale version.
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, const wxDC& dc);
const wxBitmap& StowletDeviceBitmap(const wxBitmap& bitmap, double scale);

// The number of pictures the cache holds (for tests of its bound and of sharing).
size_t StowletDeviceBitmapCacheSize();

} // namespace wxStowletInternal

#endif

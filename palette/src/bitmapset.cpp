// The three-part background: paths and the bitmaps loaded from them, which remember where they
// were found (drawing is with painting).
#include "wxstowlet/bitmapset.h"
#include "devicebitmap.h"

using namespace wxStowletInternal;

namespace {

// A non-empty path is stored, found and loaded (the picture remembers where it was found); an
// empty one clears both.
void AssignPiece(wxString& path, wxBitmap& bitmap, const wxString& newPath)
{
    path = newPath;
    bitmap
        = newPath.empty() ? wxBitmap() : StowletLoadScalableBitmap(wxStowletPictureOrigin(newPath));
}

} // namespace

wxStowletBitmapSet::wxStowletBitmapSet(
    const wxString& leftFile, const wxString& middleFile, const wxString& rightFile)
{
    SetLeft(leftFile);
    SetMiddle(middleFile);
    SetRight(rightFile);
}

void wxStowletBitmapSet::SetLeft(const wxString& path) { AssignPiece(leftPath, left, path); }
void wxStowletBitmapSet::SetMiddle(const wxString& path) { AssignPiece(middlePath, middle, path); }
void wxStowletBitmapSet::SetRight(const wxString& path) { AssignPiece(rightPath, right, path); }

wxStowletPictureOrigin wxStowletBitmapSet::GetLeftOrigin() const
{
    return StowletPictureOriginOf(left, leftPath);
}
wxStowletPictureOrigin wxStowletBitmapSet::GetMiddleOrigin() const
{
    return StowletPictureOriginOf(middle, middlePath);
}
wxStowletPictureOrigin wxStowletBitmapSet::GetRightOrigin() const
{
    return StowletPictureOriginOf(right, rightPath);
}

// The three-part background: paths and the bitmaps loaded from them (drawing is with painting).
#include "wxstowlet/bitmapset.h"
#include "devicebitmap.h"

using namespace wxStowletInternal;

namespace {

// A non-empty path is stored and loaded; an empty one clears both.
void AssignPiece(wxString& path, wxBitmap& bitmap, const wxString& newPath)
{
    path = newPath;
    bitmap = newPath.empty() ? wxBitmap() : StowletLoadScalableBitmap(newPath);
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

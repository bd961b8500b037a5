// A three-part background: left and right pieces at their natural size, the middle piece tiled
// between them. Holds the three image paths as given, where each picture was found and the
// bitmaps loaded from them.
#ifndef WXSTOWLET_BITMAPSET_H
#define WXSTOWLET_BITMAPSET_H

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include "wxstowlet/export.h"
#include "wxstowlet/pictureorigin.h"

class wxDC;

// Left, middle and right piece of a caption, item or button background.
class WXSTOWLET_EXPORT wxStowletBitmapSet
{
public:
    wxStowletBitmapSet() = default;
    // Each non-empty path is loaded (any registered image type); a failure leaves a null bitmap.
    // A relative path is found from the working directory now, and recorded so (GetLeftOrigin).
    wxStowletBitmapSet(
        const wxString& leftPath, const wxString& middlePath, const wxString& rightPath);

    // A non-empty path is stored, found from the working directory now (see GetLeftOrigin) and
    // loaded; an empty one clears that part's path, origin and bitmap.
    //@{
    void SetLeft(const wxString& path);
    void SetMiddle(const wxString& path);
    void SetRight(const wxString& path);
    //@}

    // The paths as given.
    //@{
    const wxString& GetLeft() const { return leftPath; }
    const wxString& GetMiddle() const { return middlePath; }
    const wxString& GetRight() const { return rightPath; }
    //@}

    // Where each piece was found when its setter was called (or the constructor ran); saving a
    // skin names these files. A piece whose picture did not load names no file (its path is
    // saved as given); a path member changed without its setter, beside a picture, is found
    // from the working directory at the time of the call.
    //@{
    wxStowletPictureOrigin GetLeftOrigin() const;
    wxStowletPictureOrigin GetMiddleOrigin() const;
    wxStowletPictureOrigin GetRightOrigin() const;
    //@}

    // Draws the set into the strip (x, y, width): left at x, right flush with x + width, middle
    // tiled (never stretched) between them, all with their masks. A null piece counts as width 0.
    // With clipMiddle, the middle tiles stop one pixel earlier and are clipped to the strip
    // between the two ends (the caption-bar rule).
    // Only what meets the DC's area is drawn, so the work is bounded by the DC, not by width.
    void Draw(wxDC& dc, int x, int y, int width, bool clipMiddle = false) const;
    // The same, drawing only what meets area (the part of the DC being repainted).
    void Draw(wxDC& dc, int x, int y, int width, bool clipMiddle, const wxRect& area) const;

    // The three paths as given.
    //@{
    wxString leftPath, middlePath, rightPath;
    //@}
    // Loaded from the paths; null when a path is empty or unreadable.
    //@{
    wxBitmap left, middle, right;
    //@}
};

#endif

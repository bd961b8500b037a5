#include "imageloader.h"

wxImage StowletLoadImage(const wxString& path)
{
    if (path.empty())
        return wxImage();
    wxImage image;
    image.LoadFile(path, wxBITMAP_TYPE_ANY);
    return image;
}

wxBitmap StowletLoadBitmap(const wxString& path)
{
    wxImage image = StowletLoadImage(path);
    return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

// The ready skins of the gallery: their pictures and the settings that make each skin.
#ifndef STOWLET_GALLERY_ART_GALLERY_H
#define STOWLET_GALLERY_ART_GALLERY_H

#include <vector>

#include <wx/image.h>
#include <wx/string.h>

class wxStowlet;

// One picture of a skin, named relative to the skins folder ("midnight/tab_normal_left.png").
struct GalleryPicture
{
    wxString path;
    wxImage image;
};

// Every picture of every gallery skin, drawn from shapes and colours only, so each run gives
// the same files. At scale 2 the pictures are twice the size and named with "@2x" before the
// extension, the variants the control uses on screens of scale 2.
std::vector<GalleryPicture> DrawGalleryArtwork(int scale);

struct GallerySkin
{
    const char* name; // skin file <name>.xml, pictures in <name>/
    // Sets every setting the skin file holds; image paths are relative to the skins folder,
    // which is the working directory while it runs.
    void (*configure)(wxStowlet& control);
};

const std::vector<GallerySkin>& GallerySkins();

#endif

// The pictures a drag carries: one object as the control draws it, whole even where the open
// area hides part of it, over the control's background.
#ifndef STOWLET_DRAGPICTURE_H
#define STOWLET_DRAGPICTURE_H

#include <wx/bitmap.h>

class wxStowlet;
class wxStowletItem;
class wxStowletTab;

// Null when the object has no area (or one too large to draw).
wxBitmap StowletItemPicture(const wxStowlet& c, const wxStowletItem& item);
wxBitmap StowletCaptionPicture(const wxStowlet& c, const wxStowletTab& tab);

#endif

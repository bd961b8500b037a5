// Placeholder: painting lands with the painting work.
#include <wx/dcbuffer.h>

#include "wxstowlet/control.h"

void wxStowlet::OnPaint(wxPaintEvent&) { wxPaintDC dc(this); }
void wxStowlet::OnEraseBackground(wxEraseEvent&) {}
void wxStowlet::Render(wxDC&, const wxRect&) {}
void wxStowlet::PreDrawBackgroundBitmaps() {}
void wxStowlet::PreDrawItemBitmaps() {}
void wxStowletBitmapSet::Draw(wxDC&, int, int, int, bool) const {}

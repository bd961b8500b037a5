// The preview strip under the property sheet: one caption and one item in each of the normal,
// hover, selected and pressed looks at once (two by two), drawn by a hidden palette control's
// own Render.
#ifndef STOWLET_EDITOR_SKINPREVIEW_H
#define STOWLET_EDITOR_SKINPREVIEW_H

#include <wx/window.h>

#include "skinstate.h"

class wxStowlet;

class SkinPreview : public wxWindow
{
public:
    // source: the control whose skin is shown (not owned).
    SkinPreview(wxWindow* parent, wxStowlet* source);

    // Takes the source's current skin; the hidden control is built on the first call.
    void Sync();
    // The four looks drawn side by side into an image of the strip's client size.
    wxImage RenderLooks();
    static constexpr int kLooks = 4; // normal, hover, selected, pressed
    static constexpr int kColumns = 2, kRows = 2;
    // The name drawn under each look ("Normal", "Hover", "Selected", "Pressed").
    static wxString LookName(int look);
    // Where the name of look is drawn, in the strip's client coordinates.
    wxRect LabelRect(int look) const;

private:
    void OnPaint(wxPaintEvent& event);
    void DrawLooks(wxDC& dc);
    int LabelHeight() const;

    wxStowlet* m_source;
    wxStowlet* m_preview = nullptr; // hidden child, built lazily so start-up stays cheap
    bool m_syncPending = false;
    wxSize m_cell; // one look: the caption, the item and a margin
};

#endif

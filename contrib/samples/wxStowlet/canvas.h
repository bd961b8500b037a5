// The editor's Canvas pane: a drop target for palette items that draws each dropped item at
// its drop point with its icon and caption, as an application's canvas would.
#ifndef STOWLET_EDITOR_CANVAS_H
#define STOWLET_EDITOR_CANVAS_H

#include <atomic>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include <wxstowlet/control.h>

class StowletCanvas : public wxWindow
{
public:
    // An item dropped on the canvas, where it was dropped (client coordinates).
    struct Placed
    {
        wxString caption;
        int id;
        int iconIndex; // into the palette's item icons; -1 for a plain text drop
        wxPoint at;
    };

    // Icons come from palette's item icon list.
    StowletCanvas(wxWindow* parent, wxStowlet* palette);

    const std::vector<Placed>& GetPlaced() const { return m_placed; }
    void Place(const Placed& placed); // adds and repaints
    void Clear(); // removes every placed item
    // How often a drag passed over the canvas; read from any thread, as a test's drag driver
    // waits for it before it lets go.
    int GetDragOvers() const { return m_dragOvers.load(); }
    void NoteDragOver() { ++m_dragOvers; }

    // Draws the canvas into dc (the paint handler and screenshots share it).
    void Render(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);

    wxWeakRef<wxStowlet> m_palette; // the palette may go first
    std::vector<Placed> m_placed;
    std::atomic<int> m_dragOvers { 0 };
};

#endif

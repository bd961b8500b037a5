// The Canvas pane: accepts palette items (and plain text) dropped on it and draws them.
#include "canvas.h"

#include <wx/dcbuffer.h>
#include <wx/dnd.h>

#include <wxstowlet/stowlet.h>

namespace {

// Takes palette items in their own format, and any text as a caption without an icon.
class CanvasDropTarget : public wxDropTarget
{
public:
    explicit CanvasDropTarget(StowletCanvas* canvas)
        : wxDropTarget(new wxStowletItemDataObject)
        , m_canvas(canvas)
    {
    }

    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult def) override
    {
        m_canvas->NoteDragOver();
        return def;
    }

    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
    {
        if (!GetData())
            return wxDragNone;
        const wxStowletItemDataObject* data
            = static_cast<const wxStowletItemDataObject*>(GetDataObject());
        if (data->HasItem())
            m_canvas->Place(
                { data->GetCaption(), data->GetItemId(), data->GetIconIndex(), wxPoint(x, y) });
        else if (!data->GetText().empty())
            m_canvas->Place({ data->GetText(), -1, -1, wxPoint(x, y) });
        else
            return wxDragNone;
        return def == wxDragMove ? wxDragCopy : def; // the palette keeps its item
    }

private:
    StowletCanvas* m_canvas;
};

} // namespace

StowletCanvas::StowletCanvas(wxWindow* parent, wxStowlet* palette)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(260, 300), wxBORDER_NONE, "canvas")
    , m_palette(palette)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetDropTarget(new CanvasDropTarget(this));
    Bind(wxEVT_PAINT, &StowletCanvas::OnPaint, this);
}

void StowletCanvas::Place(const Placed& placed)
{
    m_placed.push_back(placed);
    Refresh();
}

void StowletCanvas::Clear()
{
    m_placed.clear();
    Refresh();
}

void StowletCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void StowletCanvas::Render(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    wxStowlet* palette = m_palette;
    dc.SetFont(palette ? palette->GetItemNormalFont() : GetFont());
    dc.SetTextForeground(*wxBLACK);
    for (const Placed& placed : m_placed) {
        // The icon at its own size centred on the drop point, the caption to its right.
        const wxBitmap& icon = palette ? palette->GetItemIcon(placed.iconIndex) : wxNullBitmap;
        const wxSize iconSize = icon.IsOk() ? icon.GetSize() : wxSize(0, 16);
        const wxPoint topLeft = placed.at - wxPoint(iconSize.x / 2, iconSize.y / 2);
        if (icon.IsOk())
            dc.DrawBitmap(icon, topLeft, true);
        const wxSize text = dc.GetTextExtent(placed.caption);
        dc.DrawText(
            placed.caption, topLeft.x + iconSize.x + 4, topLeft.y + (iconSize.y - text.y) / 2);
    }
}

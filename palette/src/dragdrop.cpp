// Dragging items out of the palette: the threshold, BEGIN_DRAG with its veto, the drop source
// with the item's data and picture, and END_DRAG after the drop.
#include <algorithm>
#include <cstdint>

#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#ifdef STOWLET_HAVE_GTK3
#include <gtk/gtk.h>
#endif

#include "controlimpl.h"
#include "dragpicture.h"
#include "wxstowlet/control.h"
#include "wxstowlet/dataobject.h"
#include "wxstowlet/event.h"

namespace {

#ifdef STOWLET_HAVE_GTK3
// The toolkit's own drop source shows its icon as the background of a window that GTK 3 never
// paints (a blank rectangle). This one gives the drag the picture the way GTK's own views do:
// as the drag's icon surface, held where the pointer took hold of the object. It is set from
// the first turn of the drag loop, after the toolkit has set its own.
class PictureDropSource : public wxDropSource
{
public:
    PictureDropSource(
        wxDataObject& data, wxWindow* window, const wxBitmap& picture, const wxPoint& hotspot)
        : wxDropSource(data, window)
        , m_picture(picture)
        , m_hotspot(hotspot)
    {
    }

    wxDragResult DoDragDrop(int flags) override
    {
        if (!m_picture.IsOk())
            return wxDropSource::DoDragDrop(flags);
        m_idle = g_idle_add_full(G_PRIORITY_HIGH, &PictureDropSource::ShowPicture, this, nullptr);
        const wxDragResult result = wxDropSource::DoDragDrop(flags);
        if (m_idle)
            g_source_remove(m_idle);
        m_idle = 0;
        return result;
    }

private:
    static gboolean ShowPicture(gpointer data)
    {
        PictureDropSource* self = static_cast<PictureDropSource*>(data);
        self->m_idle = 0;
        if (self->m_dragContext && self->m_waiting)
            self->SetSurface();
        return G_SOURCE_REMOVE;
    }

    void SetSurface()
    {
        const wxImage image = m_picture.ConvertToImage();
        const int w = image.GetWidth(), h = image.GetHeight();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return;
        }
        cairo_surface_flush(surface);
        unsigned char* pixels = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* rgb = image.GetData();
        for (int y = 0; y < h; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(pixels + y * stride);
            for (int x = 0; x < w; ++x, rgb += 3)
                row[x] = 0xff000000u | uint32_t(rgb[0]) << 16 | uint32_t(rgb[1]) << 8 | rgb[2];
        }
        cairo_surface_mark_dirty(surface);
        const double scale = m_picture.GetScaleFactor();
        cairo_surface_set_device_scale(surface, scale, scale);
        // The offset of the surface's origin is the pointer's place on it.
        cairo_surface_set_device_offset(surface, -m_hotspot.x * scale, -m_hotspot.y * scale);
        gtk_drag_set_icon_surface(m_dragContext, surface);
        cairo_surface_destroy(surface);
    }

    wxBitmap m_picture;
    wxPoint m_hotspot; // logical pixels of the picture
    guint m_idle = 0;
};
#endif

} // namespace

int wxStowlet::DragThreshold(bool vertical) const
{
    // A toolkit without a threshold gets a few pixels.
    const int value = wxSystemSettings::GetMetric(vertical ? wxSYS_DRAG_Y : wxSYS_DRAG_X, this);
    return value > 0 ? value : 4;
}

bool wxStowlet::IsDragging() const { return m_impl->m_dragging; }

bool wxStowlet::DragIfMoved(const wxMouseEvent& event)
{
    if (m_impl->m_dragging)
        return true;
    wxStowletItem* item = m_impl->m_dragItem;
    if (!item)
        return false;
    if (!event.LeftIsDown()) {
        m_impl->m_dragItem = nullptr; // the release went elsewhere
        return false;
    }
    const wxPoint moved = event.GetPosition() - m_impl->m_dragOrigin;
    if (std::abs(moved.x) <= DragThreshold(false) && std::abs(moved.y) <= DragThreshold(true))
        return false;
    m_impl->m_dragItem = nullptr;
    DragItemOut(item);
    return true;
}

void wxStowlet::DragItemOut(wxStowletItem* item)
{
    wxStowletTab* tab = item->parentTab;
    if (!tab || !IsOwnTab(tab) || tab->GetItemIndex(item) < 0)
        return;
    const int tabIndex = GetTabIndex(tab);
    const int itemIndex = tab->GetItemIndex(item);

    wxStowletEvent begin(wxEVT_STOWLET_BEGIN_DRAG, GetId());
    begin.SetEventObject(this);
    begin.SetTab(tab);
    begin.SetItem(item);
    begin.SetIndex(itemIndex);
    begin.SetSecondIndex(tabIndex);
    wxWeakRef<wxStowlet> self(this);
    GetEventHandler()->ProcessEvent(begin);
    // The handler may have vetoed, or destroyed or changed what was to be dragged.
    if (!self || !begin.IsAllowed() || !IsOwnTab(tab) || tab->GetItemIndex(item) != itemIndex)
        return;

    std::shared_ptr<wxDataObject> data = begin.dragData;
    if (!data)
        data = std::make_shared<wxStowletItemDataObject>(*item, tabIndex, itemIndex);
    // The item's cell as drawn, held where the press took hold of it.
    const wxBitmap image = StowletItemPicture(*this, *item);
    const wxRect cell = item->GetControlRect();
    const wxPoint hotspot(std::max(0, std::min(m_impl->m_dragOrigin.x - cell.x, cell.width - 1)),
        std::max(0, std::min(m_impl->m_dragOrigin.y - cell.y, cell.height - 1)));
#ifdef STOWLET_HAVE_GTK3
    PictureDropSource source(*data, this, image, hotspot);
#elif defined(__WXGTK__)
    wxIcon picture;
    if (image.IsOk())
        picture.CopyFromBitmap(image);
    wxDropSource source(*data, this, picture, picture, picture);
#else
    // Elsewhere a drag shows cursors, not an icon: the item's picture becomes one.
    wxCursor picture;
    if (image.IsOk()) {
        wxImage cursor = image.ConvertToImage();
        cursor.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotspot.x);
        cursor.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotspot.y);
        picture = wxCursor(cursor);
    }
    wxDropSource source(*data, this, picture, picture, picture);
#endif
    // The drag loop takes the button's release: the item ends its press here instead.
    wxToolObjectRef<wxStowletItem> dragged(item);
    wxToolObjectRef<wxStowletTab> from(tab);
    m_impl->m_dragging = true;
    // With the style the control is a drop target of its own items: dropped inside, the item
    // moves (and the drag reports a move).
    const bool reorder = HasFlag(wxSTOWLET_REORDER) && !begin.dragData;
    if (reorder) {
        InstallReorderTarget();
        m_impl->m_dragItemMoving = item;
        m_impl->m_movedByDrop = false;
    }
    wxDragResult result = source.DoDragDrop(wxDrag_CopyOnly);
    if (!self)
        return; // destroyed while the drag ran
    m_impl->m_dragging = false;
    if (reorder) {
        m_impl->m_dragItemMoving = nullptr;
        StopDragTracking();
        if (m_impl->m_movedByDrop)
            result = wxDragMove;
    }
    if (wxStowletItem* still = dragged)
        if (wxStowletTab* holder = still->parentTab)
            holder->SetItemPressed(holder->GetItemIndex(still), false);

    wxStowletEvent end(wxEVT_STOWLET_END_DRAG, GetId());
    end.SetEventObject(this);
    end.SetTab(from);
    end.SetItem(dragged);
    end.SetIndex(itemIndex);
    end.SetSecondIndex(tabIndex);
    end.SetDragResult(result);
    GetEventHandler()->AddPendingEvent(end);
}

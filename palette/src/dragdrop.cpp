// Dragging items out of the palette: the threshold, BEGIN_DRAG with its veto, the drop source
// with the item's data and picture, and END_DRAG after the drop.
#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/icon.h>
#include <wx/settings.h>
#include <wx/weakref.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"
#include "wxstowlet/dataobject.h"
#include "wxstowlet/event.h"

namespace {

// The item's icon and caption side by side, as the pointer carries them.
wxBitmap DragImage(const wxStowlet& c, const wxStowletItem& item)
{
    const wxBitmap& icon = c.GetItemIcon(item.GetIconIndex());
    wxBitmap probe(1, 1);
    wxMemoryDC dc(probe);
    dc.SetFont(c.GetItemNormalFont());
    const wxSize text = dc.GetTextExtent(item.GetCaption());
    const int iconWidth = icon.IsOk() ? icon.GetWidth() + 4 : 0;
    const int height = std::max(icon.IsOk() ? icon.GetHeight() : 0, text.y) + 4;
    const int width = std::min(iconWidth + text.x + 6, 400);
    wxBitmap image(std::max(width, 8), std::max(height, 8), 24);
    dc.SelectObject(image);
    dc.SetBackground(wxBrush(c.GetItemNormalColour()));
    dc.Clear();
    if (icon.IsOk())
        dc.DrawBitmap(icon, 2, (height - icon.GetHeight()) / 2, true);
    dc.SetTextForeground(c.GetItemTextColour());
    dc.DrawText(item.GetCaption(), 2 + iconWidth, (height - text.y) / 2);
    dc.SelectObject(wxNullBitmap);
    return image;
}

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
#ifdef __WXGTK__
    wxIcon picture;
    picture.CopyFromBitmap(DragImage(*this, *item));
#else
    // Elsewhere a drag shows cursors, not an icon: the item's picture becomes one.
    const wxCursor picture(DragImage(*this, *item).ConvertToImage());
#endif
    wxDropSource source(*data, this, picture, picture, picture);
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

// What lies under a point: the one question painting, the mouse handlers, tooltips and hosts
// share. An item counts where it is drawn: its cell clipped to the open area.
#include <algorithm>

#include "controlimpl.h"
#include "wxstowlet/control.h"

// --- the tab's part --------------------------------------------------------------------------

wxRect wxStowletTab::GetItemArea() const
{
    // clientRect begins on the caption's last row, which belongs to the caption.
    const int top = std::max(clientRect.y, rect.y + std::max<int>(rect.height, 0));
    const int bottom = clientRect.y + clientRect.height;
    if (top >= bottom || clientRect.width <= 0)
        return wxRect();
    return wxRect(clientRect.x, top, clientRect.width, bottom - top);
}

wxRect wxStowletTab::GetClientRect() const { return clientRect; }

void wxStowletTab::GetVisibleRange(int& first, int& last) const
{
    // Plain ints, which cannot pass the gate when read.
    if (owner)
        owner->FlushPendingLayout();
    first = firstVisible;
    last = lastVisible;
    if (m_impl->filter) {
        // The fields count shown items; the indexes of the items in those slots.
        const int count = SlotCount();
        first = first >= 0 && first < count ? IndexOfSlot(first) : GetItemCount();
        last = last >= 0 && last < count ? IndexOfSlot(last) : GetItemCount();
    }
}

void wxStowletTab::GetDrawnRange(int& first, int& last) const
{
    GetDrawnSlots(first, last);
    if (m_impl->filter && first < last) {
        // From the first drawn item to just past the last: hidden items between are not drawn.
        first = IndexOfSlot(first);
        last = IndexOfSlot(last - 1) + 1;
    }
}

void wxStowletTab::GetDrawnSlots(int& first, int& last) const
{
    if (owner)
        owner->FlushPendingLayout(); // m_impl->layoutKey below is the cells' geometry too
    const int count = SlotCount();
    const wxRect area = GetItemArea();
    // Rows of the area relative to clientRect, where the cells are.
    const int top = area.y - clientRect.y;
    const int bottom = top + area.height;
    first = last = 0;
    if (count == 0 || area.IsEmpty() || window)
        return;
    if (m_impl->filter && m_impl->layoutKey.count == count && m_impl->layoutKey.itemHeight > 0) {
        // The same searches over the shown items.
        const std::vector<int>& slots = m_impl->filter->matches;
        first = int(std::partition_point(slots.begin(), slots.end(), [this, top](int index) {
            const wxRect r = items[index]->rect.Ungated();
            return r.y + r.height <= top;
        }) - slots.begin());
        last
            = int(std::partition_point(slots.begin() + first, slots.end(),
                      [this, bottom](int index) { return items[index]->rect.Ungated().y < bottom; })
                - slots.begin());
        return;
    }
    if (m_impl->layoutKey.count == count && m_impl->layoutKey.itemHeight > 0) {
        // Closed-form cells of one height: tops and bottoms never decrease with the index.
        wxStowletItem* const* begin = &items[0];
        wxStowletItem* const* end = begin + count;
        first = int(std::partition_point(begin, end, [top](const wxStowletItem* item) {
            const wxRect r = item->rect.Ungated();
            return r.y + r.height <= top;
        }) - begin);
        last = int(std::partition_point(begin + first, end, [bottom](const wxStowletItem* item) {
            return item->rect.Ungated().y < bottom;
        }) - begin);
        return;
    }
    // Any other cells: the span from the first to the last item that meets the area.
    first = count;
    for (int i = 0; i < count; ++i) {
        const wxRect& r = SlotItem(i)->rect;
        if (r.height > 0 && r.width > 0 && r.y < bottom && r.y + r.height > top) {
            first = std::min(first, i);
            last = i + 1;
        }
    }
    if (first > last)
        first = last = 0;
}

int wxStowletTab::ItemAtPoint(const wxPoint& point) const
{
    const wxRect area = GetItemArea();
    if (!area.Contains(point))
        return -1;
    int first, last;
    GetDrawnSlots(first, last);
    for (int i = first; i < last; ++i)
        if (DrawnItemRect(IndexOfSlot(i), area).Contains(point))
            return IndexOfSlot(i);
    return -1;
}

wxRect wxStowletTab::DrawnItemRect(int index, const wxRect& area) const
{
    const wxStowletItem* item = GetItem(index);
    if (!item || window || !IsItemShown(index))
        return wxRect();
    return item->GetControlRect().Intersect(area);
}

// --- the control's part ----------------------------------------------------------------------

wxStowletItem* wxStowletHitTestResult::GetObject() const
{
    if (Has(wxSTOWLET_HITTEST_ONCAPTION))
        return tab;
    if (Has(wxSTOWLET_HITTEST_ONITEM) && tab)
        return tab->GetItem(index);
    return nullptr;
}

wxStowletHitTestResult wxStowlet::HitTest(const wxPoint& point) const
{
    wxStowletHitTestResult hit = HitPart(point);
    // A caption's move holds the mouse: outside the window too, it drops before the first or
    // after the last caption.
    AddDropPlace(point, hit);
    return hit;
}

wxStowletHitTestResult wxStowlet::HitPart(const wxPoint& point) const
{
    wxStowletHitTestResult hit;
    const wxSize size = GetClientSize();
    if (point.x < 0 || point.y < 0 || point.x >= size.x || point.y >= size.y)
        return hit;
    hit.flags = wxSTOWLET_HITTEST_ONBACKGROUND;
    wxStowletTab* open = selectedTab;
    // The buttons lie over the open tab's caption row and item area; they exist with it only.
    if (open && upButton && upButton->HitTest(point.x, point.y)) {
        hit.flags = wxSTOWLET_HITTEST_ONUPBUTTON;
        hit.tab = open;
    } else if (open && downButton && downButton->HitTest(point.x, point.y)) {
        hit.flags = wxSTOWLET_HITTEST_ONDOWNBUTTON;
        hit.tab = open;
    } else {
        for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
             node = node->GetNext()) {
            wxStowletTab* tab = node->GetData();
            if (tab->HitTest(point.x, point.y)) {
                hit.flags = wxSTOWLET_HITTEST_ONCAPTION;
                hit.tab = tab;
                break;
            }
        }
        if (!hit.tab && open) {
            const int index = open->ItemAtPoint(point);
            if (index >= 0) {
                hit.flags = wxSTOWLET_HITTEST_ONITEM;
                hit.tab = open;
                hit.index = index;
            } else if (open->GetItemArea().Contains(point)) {
                hit.flags = wxSTOWLET_HITTEST_ONOPENAREA;
                hit.tab = open;
            }
        }
    }
    return hit;
}

void wxStowlet::AddDropPlace(const wxPoint& point, wxStowletHitTestResult& hit) const
{
    if (m_impl->m_dragItemMoving) {
        const DropPlace place = ItemDropPlace(point);
        if (!place.tab)
            return;
        hit.flags |= wxSTOWLET_HITTEST_ONDROPPLACE;
        hit.dropTab = place.tab;
        hit.dropIndex = place.index;
    } else if (m_impl->m_tabDragging) {
        const int from = GetTabIndex(m_impl->m_pressedCaption);
        if (from < 0)
            return;
        const int slot = TabDropSlot(point);
        hit.flags |= wxSTOWLET_HITTEST_ONDROPPLACE;
        hit.dropIndex = slot > from ? slot - 1 : slot;
    }
}

wxStowletItem* wxStowlet::HitTestObject(const wxPoint& point) const
{
    return HitTest(point).GetObject();
}

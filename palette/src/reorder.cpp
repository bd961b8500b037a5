// Moving items and tabs: MoveItem and MoveTab, and, with wxSTOWLET_REORDER, doing it by dragging.
// An item's drag is the one that can also leave the palette (dragdrop.cpp): the control is a
// drop target for its own items, so one drag either moves the item inside or drops it on a
// canvas. A caption's drag has nowhere else to go: it captures the mouse and stays inside.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/dc.h>
#include <wx/dnd.h>
#include <wx/time.h>

#include "controlimpl.h"
#include "dragpicture.h"
#include "wxstowlet/control.h"
#include "wxstowlet/dataobject.h"
#include "wxstowlet/event.h"

// The style bits must stay clear of each other and of the window styles a control is made with.
constexpr long kStowletWindowStyles = wxBORDER_MASK | wxWANTS_CHARS | wxTAB_TRAVERSAL
    | wxFULL_REPAINT_ON_RESIZE | wxCLIP_CHILDREN | wxVSCROLL | wxHSCROLL | wxALWAYS_SHOW_SB
    | wxTRANSPARENT_WINDOW | wxPOPUP_WINDOW;
static_assert(
    (wxSTOWLET_REORDER & (wxSTOWLET_KEYBOARD | wxSTOWLET_SEARCH | kStowletWindowStyles)) == 0,
    "wxSTOWLET_REORDER clashes with a window style");
static_assert((wxSTOWLET_SEARCH & (wxSTOWLET_KEYBOARD | kStowletWindowStyles)) == 0,
    "wxSTOWLET_SEARCH clashes with a window style");

namespace {

// A closed tab's caption hovered this long during a drag opens (milliseconds).
const long long kHoverOpenDelay = 500;
// The drag timer's period: edge scrolling moves one step per tick.
const int kDragTick = 100;

long long Now() { return wxGetLocalTimeMillis().GetValue(); }

// Moves a dragged caption's picture with the pointer, sliding along the stack and kept inside
// the control; once the drag is over, takes it away.
void CarryTabPicture(wxStowlet& c, wxStowletInternal::ControlImpl& impl, int pointerY)
{
    wxRect shown;
    if (impl.m_tabDragging && impl.m_tabPicture.IsOk()) {
        const wxSize size(
            int(impl.m_tabPicture.GetLogicalWidth()), int(impl.m_tabPicture.GetLogicalHeight()));
        const int bottom = std::max(0, c.GetClientSize().y - size.y);
        const int y = std::max(0, std::min(pointerY - impl.m_tabPictureHold.y, bottom));
        shown = wxRect(wxPoint(0, y), size);
    }
    if (shown == impl.m_tabPictureRect)
        return;
    if (!impl.m_tabPictureRect.IsEmpty())
        c.Refresh(true, &impl.m_tabPictureRect);
    impl.m_tabPictureRect = shown;
    if (!shown.IsEmpty())
        c.Refresh(true, &shown);
    else
        impl.m_tabPicture = wxNullBitmap;
}

} // namespace

// --- the operations --------------------------------------------------------------------------

wxRect wxStowlet::GetInsertionMarkRect() const { return m_impl->m_insertionMark; }
wxStowletTab* wxStowlet::GetDropCaption() const { return m_impl->m_dropCaption; }
bool wxStowlet::IsMovingTab() const { return m_impl->m_tabDragging; }

bool wxStowlet::MoveItem(int fromTabIndex, int fromIndex, int toTabIndex, int toIndex)
{
    wxStowletTab* from = GetTab(fromTabIndex);
    wxStowletTab* to = GetTab(toTabIndex);
    wxStowletItem* item = from ? from->GetItem(fromIndex) : nullptr;
    if (!item || !to || !item->movable || GetEditedObject() == item)
        return false;
    const int limit = to == from ? to->GetItemCount() - 1 : to->GetItemCount();
    if (toIndex < 0 || toIndex > limit)
        return false;
    FlushPendingLayout();

    bool leftSelection = false; // the item was its old tab's selection and took it along
    if (from == to) {
        // The same as swapping neighbours one after another: the cells stay with their places,
        // the contents move, the selection follows its item, and every item passed over loses
        // its hover look (the mouse is over a place, which now shows another item).
        const int lo = std::min(fromIndex, toIndex), hi = std::max(fromIndex, toIndex);
        std::vector<wxRect> cells;
        for (int i = lo; i <= hi; ++i)
            cells.push_back(from->items[i]->rect);
        from->items.RemoveAt(fromIndex);
        from->items.Insert(item, toIndex);
        from->FilterMovedItem(fromIndex, toIndex);
        for (int i = lo; i <= hi; ++i) {
            from->items[i]->rect = cells[i - lo];
            from->ForgetItemHover(from->items[i]);
        }
        from->FollowMovedSelection(fromIndex, toIndex); // the hovered place stays
        from->UpdateVisibleRange();
    } else {
        // Out of the old tab as DeleteItem takes an item out: the later items move into their
        // predecessors' cells and the hovered index keeps naming its item.
        const int count = from->GetItemCount();
        std::vector<wxRect> cells;
        for (int i = fromIndex; i < count; ++i)
            cells.push_back(from->items[i]->rect);
        leftSelection = from->selectedIndex == fromIndex && item->selected;
        from->FollowMovedSelection(fromIndex, -1);
        from->FollowMovedHover(fromIndex, -1);
        from->items.RemoveAt(fromIndex);
        from->FilterMovedItem(fromIndex, -1);
        for (int i = fromIndex; i < count - 1; ++i)
            from->items[i]->rect = cells[i - fromIndex];
        from->m_impl->layoutKey.count = std::min(from->m_impl->layoutKey.count, count - 1);

        // Into the new one as an insertion: the items from toIndex on move into their
        // successors' cells, and a new cell follows the last one.
        const int target = to->GetItemCount();
        cells.clear();
        for (int i = toIndex; i < target; ++i)
            cells.push_back(to->items[i]->rect);
        cells.push_back(wxRect(to->CellPosition(target), to->CellSize()));
        item->parentTab = to;
        to->ForgetItemHover(item);
        item->rect.Follow(&to->m_impl->cellShift);
        to->items.Insert(item, toIndex);
        to->FilterMovedItem(-1, toIndex);
        to->FollowMovedSelection(-1, toIndex);
        to->FollowMovedHover(-1, toIndex);
        // One selected item per tab: the new one's former selection gives way (unpainted: the
        // whole control is repainted below; the item's own flag is set already, so nothing is
        // sent).
        if (item->selected)
            to->SetSelectedIndex(toIndex, false);
        for (int i = toIndex; i <= target; ++i)
            to->items[i]->rect = cells[i - toIndex];
        to->NoteItemPlaced(target);
        from->UpdateVisibleRange();
        to->UpdateVisibleRange();
    }

    // The filter's matches follow the items, whose shown ones take their slots' cells.
    from->RefilterItems();
    if (to != from)
        to->RefilterItems();
    SendStowletEvent(wxEVT_STOWLET_ITEM_MOVED, to, item, toIndex, fromIndex);
    m_impl->m_queued.back()->SetFromTabIndex(fromTabIndex);
    const int candidate = from->ShownNear(fromIndex);
    if (leftSelection && candidate >= 0 && m_impl->m_showSelectionAlways) {
        // As after deleting the selected item: the item now in its place, or the last one.
        from->SetSelectedIndex(candidate, true);
        from->EnsureVisible(candidate);
    }
    PlaceEditor();
    Refresh();
    return true;
}

bool wxStowlet::MoveTab(int from, int to)
{
    if (!GetTab(from) || !GetTab(to))
        return false;
    FlushPendingLayout();
    wxStowletTab* moved = GetTab(from);
    // The tabs between shift by one, each node taking its neighbour's tab.
    const int step = from < to ? 1 : -1;
    for (int i = from; i != to; i += step)
        tabs.Item(i)->SetData(tabs.Item(i + step)->GetData());
    tabs.Item(to)->SetData(moved);
    LayoutTabs(false, true, true);
    PlaceEditor();
    SendStowletEvent(wxEVT_STOWLET_TAB_MOVED, moved, nullptr, to, from);
    return true;
}

// --- where a drop lands ----------------------------------------------------------------------

wxStowlet::DropPlace wxStowlet::ItemDropPlace(const wxPoint& point) const
{
    DropPlace place;
    const wxStowletItem* dragged = m_impl->m_dragItemMoving;
    wxStowletTab* source = dragged ? dragged->parentTab : nullptr;
    if (!source)
        return place;
    const wxStowletHitTestResult hit = HitPart(point);
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION)) {
        // Another tab's caption takes the item at its end; its own caption is no place.
        if (hit.tab != source) {
            place.tab = hit.tab;
            place.index = hit.tab->GetItemCount();
        }
        return place;
    }
    wxStowletTab* open = selectedTab;
    if (!open || open->GetWindow())
        return place;
    const wxRect area = open->GetItemArea();
    if (!area.Contains(point))
        return place;
    // The slot before the first drawn item whose middle lies beyond the point (in reading
    // order for the icon grid), or after the last drawn one.
    const bool grid = open->NormalStyle() == wxSTOWLET_STYLE_ICONS;
    int first, last;
    open->GetDrawnRange(first, last);
    int slot = last;
    for (int i = first; i < last; ++i) {
        const wxRect cell = open->items[i]->GetControlRect();
        const wxPoint middle(cell.x + cell.width / 2, cell.y + cell.height / 2);
        const bool before = grid
            ? point.y < cell.y || (point.y < cell.y + cell.height && point.x < middle.x)
            : point.y < middle.y;
        if (before) {
            slot = i;
            break;
        }
    }
    if (open->GetItemCount() == 0)
        slot = 0;
    place.tab = open;
    place.index = open == source && slot > source->GetItemIndex(dragged) ? slot - 1 : slot;

    // The line on the edge between the slot's two neighbours.
    if (open->GetItemCount() > 0) {
        const bool after = slot >= open->GetItemCount();
        const wxRect cell = open->items[after ? slot - 1 : slot]->GetControlRect();
        if (grid) {
            const int x = after ? cell.x + cell.width : cell.x;
            place.mark = wxRect(x - 1, cell.y, 2, cell.height);
        } else {
            const int y = after ? cell.y + cell.height : cell.y;
            place.mark = wxRect(area.x, y - 1, area.width, 2);
        }
    } else {
        place.mark = wxRect(area.x, area.y, area.width, 2);
    }
    // A line beyond the area (the slot lies past a partly shown item) sits on its edge.
    const int y = place.mark.y;
    place.mark.Intersect(area);
    if (place.mark.IsEmpty())
        place.mark = wxRect(area.x, y < area.y ? area.y : area.GetBottom() - 1, area.width, 2);
    return place;
}

int wxStowlet::TabDropSlot(const wxPoint& point) const
{
    int slot = 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext()) {
        const wxRect caption = node->GetData()->rect;
        if (point.y < caption.y + caption.height / 2)
            break;
        ++slot;
    }
    return slot;
}

wxRect wxStowlet::TabSlotMark(int slot) const
{
    const int count = GetTabCount();
    if (count == 0)
        return wxRect();
    int y;
    if (slot < count)
        y = GetTab(slot)->rect.y;
    else
        y = GetTab(count - 1)->rect.y + GetTab(count - 1)->rect.height;
    const wxSize size = GetClientSize();
    y = std::max(1, std::min(y, size.y - 1));
    return wxRect(0, y - 1, size.x, 2);
}

void wxStowlet::ShowDropTarget(const wxRect& mark, wxStowletTab* caption)
{
    if (mark != m_impl->m_insertionMark) {
        RefreshArea(m_impl->m_insertionMark);
        m_impl->m_insertionMark = mark;
        RefreshArea(m_impl->m_insertionMark);
    }
    wxStowletTab* shown = m_impl->m_dropCaption;
    if (caption == shown)
        return;
    // The target caption shows its hover look; a motion after the drag sets the flags anew.
    if (shown)
        shown->SetCaptionHover(false);
    m_impl->m_dropCaption = caption;
    if (caption)
        caption->SetCaptionHover(true);
}

void wxStowlet::RenderInsertionMark(wxDC& dc, const wxRect& updateRect) const
{
    // A dragged caption's picture goes over everything but the line that shows its drop place.
    const wxRect& picture = m_impl->m_tabPictureRect;
    if (!picture.IsEmpty() && picture.Intersects(updateRect) && m_impl->m_tabPicture.IsOk())
        dc.DrawBitmap(m_impl->m_tabPicture, picture.GetPosition());
    if (m_impl->m_insertionMark.IsEmpty() || !m_impl->m_insertionMark.Intersects(updateRect))
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_impl->m_itemTextColour));
    dc.DrawRectangle(m_impl->m_insertionMark);
}

// --- dragging an item inside -----------------------------------------------------------------

// The control as a drop target for its own items while one of them is being dragged; any other
// drag is refused here (and goes on to whatever target lies behind).
class wxStowletReorderTarget : public wxDropTarget
{
public:
    explicit wxStowletReorderTarget(wxStowlet* control)
        : wxDropTarget(new wxStowletItemDataObject)
        , m_control(control)
    {
    }

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override
    {
        return OnDragOver(x, y, def);
    }
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override
    {
        if (!m_control->m_impl->m_dragItemMoving)
            return wxDragNone;
        const wxPoint point(x, y);
        m_control->TrackDragPointer(point);
        const wxStowlet::DropPlace place = m_control->ItemDropPlace(point);
        m_control->ShowDropTarget(place.mark, place.mark.IsEmpty() ? place.tab : nullptr);
        return place.tab ? def : wxDragNone;
    }
    void OnLeave() override { m_control->StopDragTracking(); }
    bool OnDrop(wxCoord x, wxCoord y) override
    {
        return m_control->m_impl->m_dragItemMoving
            && m_control->HitTest(wxPoint(x, y)).Has(wxSTOWLET_HITTEST_ONDROPPLACE);
    }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
    {
        wxStowletItem* item = m_control->m_impl->m_dragItemMoving;
        const wxStowletHitTestResult hit = m_control->HitTest(wxPoint(x, y));
        m_control->StopDragTracking();
        if (!item || !hit.dropTab)
            return wxDragNone;
        wxStowletTab* source = item->parentTab;
        const int fromTab = m_control->GetTabIndex(source);
        const int fromIndex = source->GetItemIndex(item);
        const int toTab = m_control->GetTabIndex(hit.dropTab);
        // Dropped where it already is: nothing happened, and the drag says so.
        if ((fromTab == toTab && fromIndex == hit.dropIndex)
            || !m_control->MoveItem(fromTab, fromIndex, toTab, hit.dropIndex))
            return wxDragNone;
        m_control->m_impl->m_movedByDrop = true;
        return def;
    }

private:
    wxStowlet* m_control;
};

void wxStowlet::InstallReorderTarget()
{
    // The host's own target on the control wins: a window has one, and replacing it would
    // destroy it.
    if (!GetDropTarget())
        SetDropTarget(new wxStowletReorderTarget(this));
}

void wxStowlet::TrackDragPointer(const wxPoint& point)
{
    m_impl->m_dragPointer = point;
    if (!m_impl->m_dragTimer) {
        m_impl->m_dragTimer = new wxTimer(this, wxSTOWLET_DRAG_TIMER_ID);
        Bind(wxEVT_TIMER, &wxStowlet::OnDragTimer, this, wxSTOWLET_DRAG_TIMER_ID);
    }
    if (!m_impl->m_dragTimer->IsRunning())
        m_impl->m_dragTimer->Start(kDragTick, wxTIMER_CONTINUOUS);
    wxStowletTab* closed = nullptr;
    if (m_impl->m_dragItemMoving) {
        const wxStowletHitTestResult hit = HitPart(point);
        if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab != selectedTab)
            closed = hit.tab;
    }
    if (closed != m_impl->m_hoverOpen) {
        m_impl->m_hoverOpen = closed;
        m_impl->m_hoverOpenSince = Now();
    }
}

void wxStowlet::StopDragTracking()
{
    if (m_impl->m_dragTimer)
        m_impl->m_dragTimer->Stop();
    m_impl->m_hoverOpen = nullptr;
    ShowDropTarget(wxRect(), nullptr);
}

void wxStowlet::OnDragTimer(wxTimerEvent&)
{
    if (!m_impl->m_dragItemMoving && !m_impl->m_tabDragging) {
        StopDragTracking();
        return;
    }
    bool moved = false;
    if (wxStowletTab* tab = m_impl->m_hoverOpen) {
        if (Now() - m_impl->m_hoverOpenSince >= kHoverOpenDelay && tab != selectedTab) {
            m_impl->m_hoverOpen = nullptr;
            tab->Select(true);
            moved = true;
        }
    }
    // Near the top or bottom of the open area, or over a scroll button, the items scroll.
    wxStowletTab* open = selectedTab;
    if (m_impl->m_dragItemMoving && open && !open->GetWindow() && !IsAnimating()) {
        const wxRect area = open->GetItemArea();
        const int zone = std::max(4, std::min(m_impl->m_itemHeight / 2, area.height / 4));
        const wxPoint p = m_impl->m_dragPointer;
        const wxStowletHitTestResult hit = HitPart(p);
        int direction = 0;
        if (hit.Has(wxSTOWLET_HITTEST_ONUPBUTTON)
            || (area.Contains(p) && p.y < area.y + zone && open->CanScroll(wxSTOWLET_SCROLL_UP)))
            direction = wxSTOWLET_SCROLL_UP;
        else if (hit.Has(wxSTOWLET_HITTEST_ONDOWNBUTTON)
            || (area.Contains(p) && p.y >= area.GetBottom() - zone))
            direction = wxSTOWLET_SCROLL_DOWN;
        if (direction && open->ScrollStep(direction, true))
            moved = true;
    }
    if (moved && m_impl->m_dragItemMoving) {
        const DropPlace place = ItemDropPlace(m_impl->m_dragPointer);
        ShowDropTarget(place.mark, place.mark.IsEmpty() ? place.tab : nullptr);
    }
}

// --- dragging a caption ----------------------------------------------------------------------

bool wxStowlet::DragTabIfMoved(const wxMouseEvent& event)
{
    wxStowletTab* tab = m_impl->m_pressedCaption;
    if (!tab)
        return false;
    if (!event.LeftIsDown()) {
        m_impl->m_pressedCaption = nullptr; // the release went elsewhere
        if (m_impl->m_tabDragging)
            EndTabDrag(event.GetPosition(), false);
        return false;
    }
    if (!m_impl->m_tabDragging) {
        const wxPoint moved = event.GetPosition() - m_impl->m_dragOrigin;
        if (std::abs(moved.x) <= DragThreshold(false) && std::abs(moved.y) <= DragThreshold(true))
            return false;
        m_impl->m_tabDragging = true;
        if (!HasCapture())
            CaptureMouse();
        Bind(wxEVT_MOUSE_CAPTURE_LOST, &wxStowlet::OnTabDragCaptureLost, this);
        m_impl->m_tabPicture = StowletCaptionPicture(*this, *tab);
        m_impl->m_tabPictureHold = m_impl->m_dragOrigin - tab->rect.GetPosition();
    }
    ShowDropTarget(TabSlotMark(TabDropSlot(event.GetPosition())), nullptr);
    CarryTabPicture(*this, *m_impl, event.GetPosition().y);
    return true;
}

bool wxStowlet::EndTabDrag(const wxPoint& point, bool drop)
{
    if (!m_impl->m_tabDragging)
        return false;
    const wxStowletHitTestResult hit = HitTest(point);
    m_impl->m_tabDragging = false;
    CarryTabPicture(*this, *m_impl, 0);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &wxStowlet::OnTabDragCaptureLost, this);
    if (HasCapture())
        ReleaseMouse();
    ShowDropTarget(wxRect(), nullptr);
    wxStowletTab* tab = m_impl->m_pressedCaption;
    m_impl->m_pressedCaption = nullptr;
    const int from = GetTabIndex(tab);
    if (drop && from >= 0 && hit.Has(wxSTOWLET_HITTEST_ONDROPPLACE) && hit.dropIndex != from)
        MoveTab(from, hit.dropIndex);
    return true;
}

void wxStowlet::OnTabDragCaptureLost(wxMouseCaptureLostEvent&) { EndTabDrag(wxPoint(), false); }

// Geometry: caption bars, the open tab's area, item cells, the visible range, scrolling and the
// size handler.
//
// Layout and scrolling are specified as step-by-step walks (relayout every tab, then scroll one
// step at a time, each step moving every item). The results are kept exactly, but reached
// without the repeated work: item cells follow a closed form, so the number of scroll steps a
// loop would take is computed directly, a tab remembers which layout its items already hold
// (LayoutKey) and skips writing it again, and the visible range is found by binary search. A
// change that moves or resizes every cell of a tab alike (a scroll step, a resize, a new scroll
// offset) goes into the shift its items' rectangles follow (wxToolObjectShift), not into each
// item: its cost does not grow with the number of items.
#include <algorithm>
#include <cstdint>

#include <wx/log.h>

#include "captionlayout.h"
#include "controlimpl.h"
#include "trace.h"
#include "wxstowlet/control.h"

namespace {

// Rounds a / b up for b > 0.
int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Passes over every item touch one cache line per item, far apart: asking for the line a few
// items ahead keeps the memory busy while the current one is updated (about a third faster at
// 100,000 items).
constexpr int kPrefetchDistance = 8;
inline void PrefetchRect(wxStowletItem* const* items, int i, int count)
{
#if defined(__GNUC__)
    if (i + kPrefetchDistance < count)
        __builtin_prefetch(&items[i + kPrefetchDistance]->rect, 1);
#else
    (void)items, (void)i, (void)count;
#endif
}

// The array's own indexing checks every index; the passes below stay inside it.
inline wxStowletItem* const* Raw(const wxStowletItemArray& items)
{
    return items.empty() ? nullptr : &items[0];
}

} // namespace

// --- tab layout ------------------------------------------------------------------------------

void wxStowlet::LayoutTabs(bool force, bool layoutItems, bool refresh)
{
    // The captions' writer: deferred work first, so that it is not done over what is written.
    FlushPendingLayout();
    // A control made by class name has no window and no buttons to place.
    if (!upButton || !downButton)
        return;
    // Tabs and the settings of their bars come and go through here.
    InvalidateBestSize();
    PlaceSearchField();
    const int fieldHeight = GetSearchFieldHeight(); // the captions start below the search field
    const wxSize size = GetSize();
    const int W = size.x, H = size.y;
    const int TH = m_impl->m_tabHeight, TS = m_impl->m_tabSpacing;
    const int n = GetTabCount();

    downButton->rect.y = H - downButton->rect.height;
    upButton->rect.SetSize(wxSize(TH, TH));
    downButton->rect.SetSize(wxSize(TH, TH));

    bool upPlaced = false, downPlaced = false;
    wxStowletTab* openTab = nullptr;
    wxStowletTab* open = nullptr;
    int y = fieldHeight;
    int i = 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext(), ++i) {
        wxStowletTab* tab = node->GetData();
        if (!force && (int64_t(n) + 1) * TH > H - fieldHeight) {
            // Too short for every caption and one more: the captions stay where the last full
            // layout put them.
            const int selected = GetTabIndex(selectedTab);
            if (wxStowletTab* follower = GetTab(selected >= 0 ? selected + 1 : -1))
                downButton->rect.y = follower->rect.y;
            upPlaced = downPlaced = true;
            openTab = selectedTab;
            break;
        }
        tab->rect = wxRect(0, y, W, TH);
        tab->clientRect = wxRect();
        if (open) {
            tab->rect.width = W - TH;
            downButton->rect.SetPosition(wxPoint(W - TH, y));
            downPlaced = true;
            open = nullptr;
        } else if (tab->selected) {
            tab->rect.width = W - TH;
            upButton->rect.SetPosition(wxPoint(W - TH, y));
            upPlaced = true;
            open = openTab = tab;
            y = std::max(H - (n - i) * (TH + TS), y + m_impl->m_itemHeight + m_impl->m_itemSpacing);
        }
        y += TH + TS;
    }

    if (n > 0) {
        if (!upPlaced)
            upButton->rect.SetPosition(wxPoint(W - TH - 1, fieldHeight + 1));
        if (!downPlaced)
            downButton->rect.SetPosition(wxPoint(W - TH, H - TH));
        if (openTab) {
            const int top = openTab->rect.y + TH - 1;
            openTab->clientRect = wxRect(1, top, W - 2, downButton->rect.y - top);
        }
    }
    if (openTab && layoutItems)
        openTab->RelayoutItems(true, true, false);
    PlaceEditor();
    if (refresh && IsShown())
        Refresh();
}

void wxStowlet::UpdateLayout()
{
    UpdateLayoutExcept(nullptr); // its layout of the captions passes the gate first
}

void wxStowlet::UpdateLayoutExcept(wxStowletTab* skip)
{
    LayoutTabs(true, false, false);
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        if (node->GetData() != skip)
            node->GetData()->RelayoutItems(true, true, false);
    if (!selectedTab)
        return;
    selectedTab->PlaceWindow();
    if (wxWindow* window = selectedTab->GetWindow()) {
        const wxSize windowSize = window->GetSize();
        const wxRect& client = selectedTab->clientRect;
        STOWLET_TRACE(wxS("Selected tab %s [%ix%i] child (%i,%i) - (%ix%i)"),
            selectedTab->GetCaption(), windowSize.x, windowSize.y, client.x, client.y, client.width,
            client.height);
    }
}

void wxStowlet::OnSize(wxSizeEvent&)
{
    if (m_impl->m_preDrawBackgrounds)
        PreDrawBackgroundBitmaps();
    else if (m_impl->m_useItemNormalBackground || m_impl->m_useItemHoverBackground
        || m_impl->m_useItemSelectedBackground)
        PreDrawItemBitmaps();
    LayoutTabs(false, true, false);
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->RelayoutItems(false, true, false);
    if (selectedTab) {
        selectedTab->PlaceWindow();
        const wxRect& r = selectedTab->rect;
        STOWLET_TRACE(wxS("Selected tab rect [%i,%i], [w=%i,h=%i]"), r.x, r.y, r.width, r.height);
    }
    if (tabs.IsEmpty()) {
        const wxSize size = GetSize();
        upButton->rect.SetPosition(wxPoint(size.x - m_impl->m_tabHeight, GetSearchFieldHeight()));
        downButton->rect.SetPosition(
            wxPoint(size.x - m_impl->m_tabHeight, size.y - m_impl->m_tabHeight));
    }
    PlaceEditor();
    Refresh();
}

namespace {

// Rows of items the best size leaves room for below the captions.
constexpr int kBestSizeRows = 3;
// Larger windows than this are refused by some toolkits' drawing (16-bit coordinates).
constexpr int64_t kLargestBestSize = 32767;

} // namespace

wxSize wxStowlet::DoGetBestSize() const
{
    // Odd settings (negative sizes) count as nothing.
    const int64_t TH = std::max(m_impl->m_tabHeight, 0), TS = std::max(m_impl->m_tabSpacing, 0);
    const int64_t row = std::max<int64_t>(int64_t(m_impl->m_itemHeight) + m_impl->m_itemSpacing, 0);
    // Where the painter starts a caption's text, with and without the icon's room; the text keeps
    // as much room after it. Every look's font is measured: the widest decides.
    const int64_t plainStart = wxStowletInternal::StowletTabTextIndent(*this, false);
    const int64_t iconStart
        = std::max<int64_t>(wxStowletInternal::StowletTabTextIndent(*this, true), plainStart);
    const wxFont* const fonts[]
        = { &m_impl->m_tabNormalFont, &m_impl->m_tabHoverFont, &m_impl->m_tabSelectedFont };
    int64_t widest = 2 * plainStart; // an empty caption
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext()) {
        const wxStowletTab* tab = node->GetData();
        int textWidth = 0;
        if (!tab->caption.empty()) {
            for (const wxFont* font : fonts) {
                int w = 0, h = 0;
                GetTextExtent(
                    tab->caption, &w, &h, nullptr, nullptr, font->IsOk() ? font : nullptr);
                textWidth = std::max(textWidth, w);
            }
        }
        const int64_t start = tab->iconIndex >= 0 ? iconStart : plainStart;
        widest = std::max(widest, start + textWidth + plainStart);
    }
    // The open caption is shorter by the scroll buttons' column. Whichever tab is open, its area
    // holds the rows: the last one shares the bottom with the down button.
    const int64_t width = widest + TH;
    const int64_t height
        = int64_t(GetTabCount()) * (TH + TS) + TH + kBestSizeRows * row + GetSearchFieldHeight();
    const auto clamp = [](int64_t value) {
        return int(std::min(std::max<int64_t>(value, 1), kLargestBestSize));
    };
    return wxSize(clamp(width), clamp(height));
}

// --- item cells ------------------------------------------------------------------------------

int wxStowletTab::NormalStyle() const
{
    return style == wxSTOWLET_STYLE_THUMBNAILS || style == wxSTOWLET_STYLE_ICONS
        ? style
        : wxSTOWLET_STYLE_LIST;
}

int wxStowletTab::ScrollAmount() const
{
    return owner ? owner->GetItemSpacing() + owner->GetItemHeight() : 0;
}

wxSize wxStowletTab::CellSize() const
{
    if (!owner)
        return wxSize();
    const int IH = owner->GetItemHeight();
    if (NormalStyle() == wxSTOWLET_STYLE_ICONS)
        return wxSize(IH, IH);
    return wxSize(owner->GetSize().x - 2, IH);
}

// From the predecessor's cell, as layout walks the shown items in order (slot: see SlotCount).
wxPoint wxStowletTab::CellPosition(int slot) const
{
    const int normalStyle = NormalStyle();
    const wxStowletItem* before = slot > 0 ? SlotItem(slot - 1) : nullptr;
    if (!before)
        return normalStyle == wxSTOWLET_STYLE_LIST ? wxPoint(0, 1) : wxPoint(4, 2);
    const wxRect& prev = before->rect;
    if (normalStyle != wxSTOWLET_STYLE_ICONS)
        return wxPoint(prev.x, prev.y + (owner ? owner->GetItemHeight() : 0));
    const wxSize cell = CellSize();
    const int rowWidth = owner ? owner->GetSize().x - 6 : 0;
    if (prev.x + 2 * cell.x > rowWidth)
        return wxPoint(4, prev.y + cell.y);
    return wxPoint(prev.x + cell.x, prev.y);
}

bool wxStowletTab::HasRegularCells() const { return owner && owner->GetItemHeight() > 0; }

// Cells in one row of the icon grid: the walk wraps once x + 2 x cell exceeds the row width.
int wxStowletTab::CellsPerRow() const
{
    const int cell = owner->GetItemHeight();
    const int rowWidth = owner->GetSize().x - 6;
    if (rowWidth < 4)
        return 1;
    return std::max(1, (rowWidth - 4) / cell);
}

wxPoint wxStowletTab::RegularPosition(int i) const
{
    const int IH = owner->GetItemHeight();
    switch (NormalStyle()) {
    case wxSTOWLET_STYLE_THUMBNAILS:
        return wxPoint(4, 2 + i * IH);
    case wxSTOWLET_STYLE_ICONS: {
        const int perRow = CellsPerRow();
        return wxPoint(4 + (i % perRow) * IH, 2 + (i / perRow) * IH);
    }
    default:
        return wxPoint(0, 1 + i * IH);
    }
}

bool wxStowletTab::KeyMatchesPositions() const
{
    const int normalStyle = NormalStyle();
    return m_impl->layoutKey.style == normalStyle
        && m_impl->layoutKey.itemHeight == owner->GetItemHeight()
        && (normalStyle != wxSTOWLET_STYLE_ICONS || m_impl->layoutKey.perRow == CellsPerRow());
}

bool wxStowletTab::KeyMatchesSettings() const
{
    return KeyMatchesPositions() && m_impl->layoutKey.size == CellSize();
}

void wxStowletTab::ApplyRegularLayout(int dy)
{
    const int count = SlotCount();
    const wxSize size = CellSize();
    int start = 0;
    if (m_impl->layoutKey.count > 0 && KeyMatchesPositions()) {
        start = std::min(m_impl->layoutKey.count, count);
        // Every item of the key moves and resizes alike: the shift they all follow does it.
        m_impl->cellShift.dy += dy - m_impl->layoutKey.dy;
        m_impl->cellShift.dw += size.x - m_impl->layoutKey.size.x;
        m_impl->cellShift.dh += size.y - m_impl->layoutKey.size.y;
    }
    // Walk the cells from item start on: one row step per item, or one column step that wraps
    // after perRow cells in the icon grid. (The callers passed the gate.)
    wxStowletItem* const* raw = Raw(items);
    const int IH = owner->GetItemHeight();
    const bool grid = NormalStyle() == wxSTOWLET_STYLE_ICONS;
    const int perRow = grid ? CellsPerRow() : 1;
    const wxPoint first = RegularPosition(0);
    int column = start % perRow;
    int y = RegularPosition(start).y + dy;
    const auto place = [&](wxStowletItem* item) {
        item->rect.Store(wxRect(grid ? first.x + column * IH : first.x, y, size.x, size.y));
        if (++column == perRow) {
            column = 0;
            y += IH;
        }
    };
    if (m_impl->filter) {
        // Only the shown items take cells, one slot after another.
        const int* slots = m_impl->filter->matches.data();
        for (int i = start; i < count; ++i)
            place(raw[slots[i]]);
    } else {
        for (int i = start; i < count; ++i) {
            PrefetchRect(raw, i, count);
            place(raw[i]);
        }
    }
    m_impl->layoutKey.count = count;
    m_impl->layoutKey.style = NormalStyle();
    m_impl->layoutKey.itemHeight = owner->GetItemHeight();
    m_impl->layoutKey.perRow = m_impl->layoutKey.style == wxSTOWLET_STYLE_ICONS ? CellsPerRow() : 0;
    m_impl->layoutKey.dy = dy;
    m_impl->layoutKey.size = size;
    UpdateVisibleRange();
    if (owner)
        owner->PlaceEditor();
}

// Keeps the layout key true after one shown item's cell was computed from its predecessor
// (index: its slot).
void wxStowletTab::NoteItemPlaced(int index)
{
    if (!HasRegularCells() || !SlotItem(index)) {
        m_impl->layoutKey.count = 0;
        return;
    }
    const wxRect& r = SlotItem(index)->rect;
    if (m_impl->layoutKey.count == 0) {
        if (index == 0 && r.GetPosition() == RegularPosition(0) && r.GetSize() == CellSize()) {
            m_impl->layoutKey.count = 1;
            m_impl->layoutKey.style = NormalStyle();
            m_impl->layoutKey.itemHeight = owner->GetItemHeight();
            m_impl->layoutKey.perRow
                = m_impl->layoutKey.style == wxSTOWLET_STYLE_ICONS ? CellsPerRow() : 0;
            m_impl->layoutKey.dy = 0;
            m_impl->layoutKey.size = r.GetSize();
        }
        return;
    }
    bool follows = KeyMatchesSettings();
    if (follows) {
        const wxPoint pos = RegularPosition(index);
        follows = r
            == wxRect(pos.x, pos.y + m_impl->layoutKey.dy, m_impl->layoutKey.size.x,
                m_impl->layoutKey.size.y);
    }
    if (follows && index == m_impl->layoutKey.count)
        ++m_impl->layoutKey.count;
    else if (!follows && index < m_impl->layoutKey.count)
        m_impl->layoutKey.count = index;
}

void wxStowletTab::RelayoutItems(bool positions, bool sizes, bool refresh)
{
    if (owner)
        owner->FlushPendingLayout();
    const int count = SlotCount();
    if (positions && sizes && HasRegularCells()) {
        ApplyRegularLayout(0);
    } else if (sizes && !positions && HasRegularCells()) {
        const wxSize size = CellSize();
        if (m_impl->layoutKey.count == count) {
            // Every cell has the key's size: the shift they all follow resizes them.
            m_impl->cellShift.dw += size.x - m_impl->layoutKey.size.x;
            m_impl->cellShift.dh += size.y - m_impl->layoutKey.size.y;
        } else if (m_impl->filter) {
            for (int i = 0; i < count; ++i)
                SlotItem(i)->rect.SetSize(size);
        } else {
            wxStowletItem* const* raw = Raw(items);
            for (int i = 0; i < count; ++i) {
                PrefetchRect(raw, i, count);
                raw[i]->rect.SetSize(size);
            }
        }
        m_impl->layoutKey.size = size;
        UpdateVisibleRange();
    } else {
        // No closed form (ItemHeight <= 0): the plain walk.
        const wxSize size = CellSize();
        for (int i = 0; i < count; ++i) {
            wxStowletItem* item = SlotItem(i);
            if (positions)
                item->rect.SetPosition(CellPosition(i));
            if (sizes)
                item->rect.SetSize(size);
        }
        m_impl->layoutKey.count = 0;
        if (positions)
            m_impl->layoutKey.dy = 0; // from the top, where a filter's new matches go too
        UpdateVisibleRange();
    }
    if (owner)
        owner->PlaceEditor();
    if (refresh)
        RefreshClient();
}

void wxStowletTab::RefreshClient()
{
    if (owner)
        owner->RefreshArea(clientRect);
}

// --- visible range ---------------------------------------------------------------------------

void wxStowletTab::UpdateVisibleRange()
{
    if (owner)
        owner->FlushPendingLayout(); // once, for the searches below
    const int count = SlotCount();
    const int limit = clientRect.height - 1;
    int first = -1, last = -1;
    if (count > 0 && m_impl->filter && m_impl->layoutKey.count == count
        && m_impl->layoutKey.itemHeight > 0) {
        // The same searches over the shown items.
        const std::vector<int>& slots = m_impl->filter->matches;
        const auto f = std::partition_point(slots.begin(), slots.end(),
            [this](int index) { return items[index]->rect.Ungated().y < 0; });
        const auto l = std::partition_point(slots.begin(), slots.end(), [this, limit](int index) {
            const wxRect r = items[index]->rect.Ungated();
            return r.y + r.height < limit;
        });
        first = f == slots.end() ? -1 : int(f - slots.begin());
        last = l == slots.end() ? -1 : int(l - slots.begin());
    } else if (count > 0 && m_impl->layoutKey.count == count && m_impl->layoutKey.itemHeight > 0) {
        // Cells at a closed form with a positive row height: y never decreases with the index.
        wxStowletItem* const* begin = &items[0];
        wxStowletItem* const* end = begin + count;
        wxStowletItem* const* f = std::partition_point(
            begin, end, [](const wxStowletItem* item) { return item->rect.Ungated().y < 0; });
        wxStowletItem* const* l
            = std::partition_point(begin, end, [limit](const wxStowletItem* item) {
                  const wxRect r = item->rect.Ungated();
                  return r.y + r.height < limit;
              });
        first = f == end ? -1 : int(f - begin);
        last = l == end ? -1 : int(l - begin);
    } else {
        for (int i = 0; i < count && (first < 0 || last < 0); ++i) {
            const wxRect& r = SlotItem(i)->rect;
            if (first < 0 && r.y >= 0)
                first = i;
            if (last < 0 && r.y + r.height >= limit)
                last = i;
        }
    }
    firstVisible = first < 0 ? 0 : first;
    lastVisible = last < 0 ? count : last;
}

void wxStowletTab::RegularVisibleRange(int dy, int& first, int& last) const
{
    const int count = SlotCount();
    const int height = CellSize().y;
    const int limit = clientRect.height - 1;
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (RegularPosition(mid).y + dy < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    first = lo == count ? 0 : lo;
    lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (RegularPosition(mid).y + dy + height < limit)
            lo = mid + 1;
        else
            hi = mid;
    }
    last = lo;
}

// --- scrolling -------------------------------------------------------------------------------

bool wxStowletTab::CanScroll(int direction) const
{
    // A step that does not move the items could never end a scrolling loop.
    const int count = SlotCount();
    if (count == 0 || ScrollAmount() <= 0)
        return false;
    const int spacing = owner->GetItemSpacing();
    if (direction == wxSTOWLET_SCROLL_UP)
        return SlotItem(0)->rect.y - spacing < 0;
    if (direction == wxSTOWLET_SCROLL_DOWN) {
        const wxRect& last = SlotItem(count - 1)->rect;
        return last.y + last.height + spacing - 1 > clientRect.height;
    }
    return false;
}

void wxStowletTab::ScrollItems(int dy, bool refresh)
{
    if (owner)
        owner->FlushPendingLayout();
    // Every item moves: the shift they all follow does it, whatever their number.
    m_impl->cellShift.dy += dy;
    m_impl->layoutKey.dy += dy;
    UpdateVisibleRange();
    if (owner)
        owner->PlaceEditor();
    if (refresh && owner) {
        owner->RefreshArea(wxRect(0, clientRect.y, owner->GetSize().x, clientRect.height));
    }
}

bool wxStowletTab::ScrollStep(int direction, bool refresh)
{
    if (!owner || !CanScroll(direction))
        return false;
    ScrollItems(direction == wxSTOWLET_SCROLL_UP ? ScrollAmount() : -ScrollAmount(), refresh);
    return true;
}

int wxStowletTab::StepsUp(int y, int firstY) const
{
    const int64_t step = ScrollAmount();
    if (step <= 0)
        return 0;
    const int64_t spacing = owner->GetItemSpacing();
    const int64_t steps = std::min(CeilDiv(spacing - y, step), CeilDiv(spacing - firstY, step));
    return int(std::max<int64_t>(0, steps));
}

int wxStowletTab::StepsDown(int bottom, int lastBottom) const
{
    const int64_t step = ScrollAmount();
    if (step <= 0)
        return 0;
    const int64_t spacing = owner->GetItemSpacing();
    const int64_t height = clientRect.height;
    const int64_t steps = std::min(CeilDiv(int64_t(bottom) - height, step),
        CeilDiv(int64_t(lastBottom) + spacing - 1 - height, step));
    return int(std::max<int64_t>(0, steps));
}

bool wxStowletTab::EnsureVisible(int index)
{
    // An item the filter hides has no cell to bring into view.
    if (!owner || !GetItem(index) || !IsItemShown(index))
        return false;
    wxStowletItem* item = items[index];
    const wxRect r = item->rect;
    const int bottom = r.y + r.height;
    if (r.y >= 0 && bottom <= clientRect.height)
        return true;
    // The step loop, counted instead of walked: every step moves all items by the same amount,
    // so the loop's conditions are linear in the number of steps.
    const wxRect& lastRect = SlotItem(SlotCount() - 1)->rect;
    int dy;
    if (bottom > clientRect.height)
        dy = -StepsDown(bottom, lastRect.y + lastRect.height) * ScrollAmount();
    else
        dy = StepsUp(r.y, SlotItem(0)->rect.y) * ScrollAmount();
    if (dy != 0) {
        ScrollItems(dy, true);
        item->RefreshObject();
    }
    return true;
}

void wxStowletTab::EnsureItemVisible(int index)
{
    if (!owner)
        return;
    // The layout below (LayoutTabs) passes the gate before anything moves.
    const int count = GetItemCount();
    if (index >= count)
        return;
    const int spacing = owner->GetItemSpacing();
    const int step = ScrollAmount();

    if (!HasRegularCells()) {
        owner->UpdateLayout();
        UpdateVisibleRange();
        wxStowletItem* item = GetItem(index);
        const int slot = SlotOf(index);
        if (!item || slot < 0 || (firstVisible <= slot && slot <= lastVisible))
            return;
        // The step loops, counted: a step of one pixel against cells a billion pixels apart
        // would take a billion passes over the items.
        const wxRect& lastRect = SlotItem(SlotCount() - 1)->rect;
        int dy = 0;
        if (item->rect.y < spacing)
            dy = StepsUp(item->rect.y, SlotItem(0)->rect.y) * step;
        else
            dy = -StepsDown(item->rect.y + item->rect.height, lastRect.y + lastRect.height) * step;
        if (dy != 0)
            ScrollItems(dy, false);
        owner->Refresh();
        return;
    }

    // The layout starts from the top; instead of placing every item there and then stepping
    // them down, the final offset is computed first and the items are placed once.
    owner->UpdateLayoutExcept(this);
    int first, last;
    RegularVisibleRange(0, first, last);
    // Cells belong to slots: a hidden item has none to scroll to.
    const int slot = SlotOf(index);
    if (slot < 0 || (first <= slot && slot <= last)) {
        ApplyRegularLayout(0);
        return;
    }
    const int height = CellSize().y;
    const int y = RegularPosition(slot).y;
    int dy;
    if (y < spacing)
        dy = StepsUp(y, RegularPosition(0).y) * step;
    else
        dy = -StepsDown(y + height, RegularPosition(SlotCount() - 1).y + height) * step;
    ApplyRegularLayout(dy);
    owner->Refresh();
}

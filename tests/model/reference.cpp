/*
 * Keeps a plain in-memory model of a tabbed control: tabs with their items, the rectangles of
 * captions, scroll buttons and cells, and a log of notifications in events. Changes to the lists
 * edit the vectors first and then bring rectangles and visible ranges up to date on the spot, so
 * nothing is deferred. Captions and buttons are in control coordinates, while item cells are
 * relative to the open tab's clientRect and already include its scrolling. A tab's selectedIndex
 * and its items' selected flags are separate state that each operation has to keep in step. While
 * a filter is on, cells belong to the shown items, counted as slots, and not to item indices.
 */
#include "reference.h"

#include "wxstowlet/control.h"

#include <algorithm>
#include <cstdlib>

namespace reference {

// --- notifications and selection -------------------------------------------------------------

void Model::Send(const char* type, Tab* tab, Item* item, int index, int second)
{
    events.push_back({ type, tab, item, index, second });
}

// Logs an event for selecting but none for deselecting, and none when the flag already has the
// value. The tab's selectedIndex is not touched, so the caller sets it.
void Model::SelectItem(Item* item, bool select)
{
    if (select == item->selected)
        return;
    item->selected = select;
    if (select)
        Send("ITEM_SELECTED", item->parentTab, item);
}

// Works in a pair with SetSelectedTab: the flag goes up here, then SetSelectedTab calls back to
// lower the old tab's flag, which ends there because select is false. Deselecting leaves
// selectedTab pointing at the tab, so LayoutTabs can then find no tab flagged as open.
void Model::SelectTab(Tab* tab, bool select)
{
    if (select == tab->selected || (select && HidesTab(tab)))
        return;
    tab->selected = select;
    if (select && selectedTab != tab) {
        SetSelectedTab(tab);
        Send("TAB_SELECTED", tab);
    }
}

void Model::SetSelectedTab(Tab* tab)
{
    if (tab == selectedTab)
        return;
    if (selectedTab)
        SelectTab(selectedTab, false);
    // The tab being closed is remembered so the animation can shrink its area. For the first tab
    // it is null, and AnimateStep then reports that it is done at once.
    previousTab = selectedTab;
    selectedTab = tab;
    timerRunning = true;
}

// The order of the tests decides overlaps. With no tab flagged open in a control 160 wide and TH
// 20, the up button sits at (139, 1) on top of the first caption, so (145, 5) must be answered as
// the button.
Model::Hit Model::HitTest(const wxPoint& p) const
{
    if (p.x < 0 || p.y < 0 || p.x >= W || p.y >= H)
        return { wxSTOWLET_HITTEST_NOWHERE, -1, -1 };
    const int open = IndexOf(selectedTab);
    if (selectedTab && up.Contains(p))
        return { wxSTOWLET_HITTEST_ONUPBUTTON, open, -1 };
    if (selectedTab && down.Contains(p))
        return { wxSTOWLET_HITTEST_ONDOWNBUTTON, open, -1 };
    for (size_t t = 0; t < tabs.size(); ++t)
        if (tabs[t]->rect.Contains(p))
            return { wxSTOWLET_HITTEST_ONCAPTION, int(t), -1 };
    if (!selectedTab)
        return { wxSTOWLET_HITTEST_ONBACKGROUND, -1, -1 };
    const wxRect& client = selectedTab->clientRect;
    const wxRect& caption = selectedTab->rect;
    // The open area starts one pixel row above the caption's lower edge, and that row counts as
    // caption. A caption at y 21 and 20 high ends at 41 while client.y is 40, so the area tested
    // starts at 41.
    const int top = std::max(client.y, caption.y + std::max(caption.height, 0));
    const int bottom = client.y + client.height;
    const wxRect area(client.x, top, client.width, bottom - top);
    if (top >= bottom || client.width <= 0 || !area.Contains(p))
        return { wxSTOWLET_HITTEST_ONBACKGROUND, -1, -1 };
    for (size_t i = 0; i < selectedTab->items.size(); ++i) {
        if (!Shown(selectedTab, int(i)))
            continue;
        wxRect cell = selectedTab->items[i]->rect;
        cell.Offset(client.x, client.y);
        if (cell.Contains(p))
            return { wxSTOWLET_HITTEST_ONITEM, open, int(i) };
    }
    return { wxSTOWLET_HITTEST_ONOPENAREA, open, -1 };
}

int Model::IndexOf(const Tab* tab) const
{
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i] == tab)
            return int(i);
    return -1;
}

Tab* Model::TabAt(int index) const
{
    return index >= 0 && index < int(tabs.size()) ? tabs[index] : nullptr;
}

// --- tabs ------------------------------------------------------------------------------------

int Model::AddTab(int id, const wxString& caption)
{
    // m_allTabs owns the tab and tabs merely points to it. DeleteTab unlinks and clears alive
    // without freeing, so pointers held in logged events stay valid.
    m_allTabs.push_back(std::make_unique<Tab>());
    Tab* tab = m_allTabs.back().get();
    tab->id = id;
    tab->caption = caption;
    tab->style = style == 1 || style == 2 ? style : 0;
    tabs.push_back(tab);
    // The first tab is selected before the layout so that LayoutTabs opens it, which puts
    // TAB_SELECTED ahead of TAB_ADDED. A later tab is selected after both, and its opening is left
    // to the animation.
    if (!selectedTab)
        SelectTab(tab, true);
    const int index = int(tabs.size()) - 1;
    LayoutTabs(false, true);
    Send("TAB_ADDED", tab);
    if (selectNewTab && !tab->selected)
        SelectTab(tab, true);
    return index;
}

// The tab before the deleted one opens, or the new first tab, even if another tab was open. Fields
// are assigned directly instead of through SelectTab, so no TAB_SELECTED is logged and no slide is
// started.
bool Model::DeleteTab(int index)
{
    Tab* tab = TabAt(index);
    if (!tab || !tab->deletable)
        return false;
    Tab* wasOpen = selectedTab;
    selectedTab = nullptr;
    if (previousTab == tab)
        previousTab = nullptr;
    tabs.erase(tabs.begin() + index);
    tab->alive = false;
    for (Item* item : tab->items)
        item->alive = false;
    Tab* substitute = nullptr;
    if (!tabs.empty()) {
        Tab* neighbour = tabs[index > 0 ? index - 1 : 0];
        // A tab without matches does not open: the first one with a match does, and where
        // none has one the neighbour opens as without a filter.
        if (HidesTab(neighbour))
            for (Tab* each : tabs)
                if (!HidesTab(each)) {
                    neighbour = substitute = each;
                    break;
                }
        selectedTab = neighbour;
        neighbour->selected = true;
        if (wasOpen && wasOpen != tab && wasOpen != neighbour)
            wasOpen->selected = false;
    }
    LayoutTabs(false, true);
    UpdateLayout();
    if (substitute && !Shown(substitute, substitute->selectedIndex)) {
        // Its first match selected and in view.
        const int first = IndexOfItem(substitute, Slots(substitute).front());
        // The old index may be -1, so it is checked before the item is deselected. Slots().front()
        // needs at least one shown item, which holds because a substitute is a tab that HidesTab
        // did not reject.
        if (substitute->selectedIndex >= 0
            && substitute->selectedIndex < int(substitute->items.size()))
            SelectItem(substitute->items[substitute->selectedIndex], false);
        substitute->selectedIndex = first;
        SelectItem(substitute->items[first], true);
        EnsureVisible(substitute, first);
    }
    Send("TAB_DELETED", nullptr, nullptr, index);
    return true;
}

// The pointers change places and selectedTab is a pointer too, so the open tab stays open at its
// new index. Equal indices are accepted and still lay out and log, which MoveTab relies on.
bool Model::SwapTabs(int index1, int index2)
{
    if (!TabAt(index1) || !TabAt(index2))
        return false;
    std::swap(tabs[index1], tabs[index2]);
    LayoutTabs(false, true);
    Send("TABS_SWAPPED", nullptr, nullptr, index1, index2);
    return true;
}

// --- items -----------------------------------------------------------------------------------

int Model::AddItem(Tab* tab, int id, const wxString& caption)
{
    m_allItems.push_back(std::make_unique<Item>());
    Item* item = m_allItems.back().get();
    item->id = id;
    item->caption = caption;
    item->parentTab = tab;
    tab->items.push_back(item);
    const int n = int(tab->items.size()) - 1;
    Send("ITEM_ADDED", tab, item);
    // A hidden item is neither selected nor given a cell here.
    if (!Shown(tab, n)) {
        if (!selectedTab)
            SelectTab(tab, true);
        return n;
    }
    if (tab->items.size() == 1 && showSelectionAlways) {
        SelectItem(item, true);
        tab->selectedIndex = 0;
    }
    // The open tab selects the new item and scrolls to it. A closed tab leaves the cell unplaced
    // until a later layout.
    if (tab == selectedTab) {
        UpdateNewItem(tab, n);
        EnsureItemVisible(tab, n);
    } else if (!selectedTab) {
        SelectTab(tab, true);
    }
    return n;
}

void Model::UpdateNewItem(Tab* tab, int index)
{
    const int count = int(tab->items.size());
    const int previous = tab->selectedIndex;
    tab->selectedIndex = index;
    // For the first item of the open tab with showSelectionAlways, previous equals index: the item
    // AddItem has just selected is deselected and selected again, logging a second ITEM_SELECTED.
    // Adding 40 items therefore logs 41 of them.
    if (previous >= 0 && previous < count)
        SelectItem(tab->items[previous], false);
    if (index < 0 || index >= count)
        return;
    Item* item = tab->items[index];
    const wxSize size = CellSize(tab);
    SelectItem(item, true);
    item->rect.SetSize(size);
    // The position comes from the predecessor's present cell, so it already carries the scrolling.
    // Size and position must both be set before EnsureVisible reads them.
    item->rect.SetPosition(CellPosition(tab, SlotOf(tab, index)));
    if (tab->clientRect.width > 0 && tab->clientRect.height > 0) {
        EnsureVisible(tab, index);
        UpdateVisibleRange(tab);
    }
}

bool Model::DeleteItem(Tab* tab, int index)
{
    const int count = int(tab->items.size());
    if (index < 0 || index >= count || !tab->items[index]->deletable)
        return false;
    Item* item = tab->items[index];
    wxRect vacated = item->rect;
    // Has to be found before the erase. It is negative for a hidden item, and the cell shifting
    // below is then skipped.
    const int vacatedSlot = SlotOf(tab, index);
    if (index == tab->selectedIndex)
        tab->selectedIndex = -1;
    if (tab->hoverIndex == index)
        tab->hoverIndex = -1;
    else if (tab->hoverIndex > index)
        --tab->hoverIndex;
    item->alive = false;
    tab->items.erase(tab->items.begin() + index);
    Send("ITEM_DELETED", tab, nullptr, index);
    // Each later shown item steps into its predecessor's cell; a hidden one leaves no cell.
    const std::vector<Item*> slots = Slots(tab);
    // Cells are handed down the line, so the scroll position survives. Deleting the second of
    // three rows at y 1, 21 and 41 puts the third at 21, and the cell at 41 is dropped.
    for (int s = std::max(vacatedSlot, 0); vacatedSlot >= 0 && s < int(slots.size()); ++s) {
        const wxRect own = slots[s]->rect;
        slots[s]->rect = vacated;
        vacated = own;
    }
    // Indices behind the deleted item move down by one. Unfiltered, the index is found again from
    // the selected flags of the items from index on; a selection before index needs no change.
    if (Filtered() && tab->selectedIndex > index)
        --tab->selectedIndex;
    for (int i = index; !Filtered() && i < int(tab->items.size()); ++i)
        if (tab->items[i]->selected)
            tab->selectedIndex = i;
    const int remaining = int(tab->items.size());
    // The range is reset to the whole list, and within this call it is narrowed only if
    // EnsureVisible below scrolls.
    tab->firstVisible = 0;
    tab->lastVisible = int(slots.size());
    if (remaining == 0) {
        tab->selectedIndex = tab->firstVisible = tab->lastVisible = -1;
    } else if (showSelectionAlways) {
        const int candidate = ShownNear(tab, index);
        if (candidate >= 0 && (tab->selectedIndex < 0 || tab->selectedIndex >= remaining)) {
            tab->selectedIndex = candidate;
            SelectItem(tab->items[candidate], true);
        }
        EnsureVisible(tab, candidate);
    }
    return true;
}

bool Model::SwapItems(Tab* tab, int index1, int index2)
{
    const int count = int(tab->items.size());
    if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count)
        return false;
    Item* a = tab->items[index1];
    Item* b = tab->items[index2];
    if (!a->movable || !b->movable)
        return false;
    // Rectangles are swapped here and again with the whole contents below, so each object ends up
    // with its own cell and the other's contents. The Item pointers stay at their indices while
    // id, caption and the selected flag change places, which is why selectedIndex follows.
    std::swap(a->rect, b->rect);
    a->hover = b->hover = false;
    const bool shown1 = Shown(tab, index1), shown2 = Shown(tab, index2);
    const Item contents = *a;
    *a = *b;
    *b = contents;
    if (shown1 != shown2)
        Refilter(tab);
    if (tab->selectedIndex == index1)
        tab->selectedIndex = index2;
    else if (tab->selectedIndex == index2)
        tab->selectedIndex = index1;
    Send("ITEMS_SWAPPED", tab, nullptr, index1, index2);
    return true;
}

bool Model::MoveItem(int fromTab, int fromIndex, int toTab, int toIndex)
{
    Tab* from = TabAt(fromTab);
    Tab* to = TabAt(toTab);
    if (!from || !to || fromIndex < 0 || fromIndex >= int(from->items.size()))
        return false;
    Item* item = from->items[fromIndex];
    // toIndex is the item's final index. With five items, a move inside the tab can end at 0 to 4,
    // while a move into another tab of five can also append at 5.
    const int limit = int(to->items.size()) - (from == to ? 1 : 0);
    if (!item->movable || toIndex < 0 || toIndex > limit)
        return false;
    if (from == to) {
        // Neighbours swapped one pair at a time, as SwapItems does but with the items
        // themselves changing places: each keeps its identity, the cells stay with the places.
        const int step = fromIndex < toIndex ? 1 : -1;
        // Moving index 1 to 3 in A B C D gives A C B D and then A C D B. Swapping rectangles along
        // with pointers leaves every cell at its place.
        for (int i = fromIndex; i != toIndex; i += step) {
            Item* a = from->items[i];
            Item* b = from->items[i + step];
            std::swap(a->rect, b->rect);
            a->hover = b->hover = false;
            std::swap(from->items[i], from->items[i + step]);
            if (from->selectedIndex == i)
                from->selectedIndex = i + step;
            else if (from->selectedIndex == i + step)
                from->selectedIndex = i;
        }
        UpdateVisibleRange(from);
        if (Filtered())
            Refilter(from);
        Send("ITEM_MOVED", to, item, toIndex, fromIndex);
        events.back().fromTab = fromTab;
        return true;
    }
    // The removal: each later item steps into its predecessor's cell.
    const bool wasSelected = from->selectedIndex == fromIndex;
    if (wasSelected)
        from->selectedIndex = -1;
    else if (from->selectedIndex > fromIndex)
        --from->selectedIndex;
    if (from->hoverIndex == fromIndex)
        from->hoverIndex = -1;
    else if (from->hoverIndex > fromIndex)
        --from->hoverIndex;
    wxRect vacated = item->rect;
    from->items.erase(from->items.begin() + fromIndex);
    for (size_t i = fromIndex; i < from->items.size(); ++i)
        std::swap(from->items[i]->rect, vacated);
    // The insertion: a new cell after the last, then each item from toIndex on steps into its
    // successor's.
    const int n = int(to->items.size());
    // (While filtered the shown items are placed again below.)
    wxRect cell(CellPosition(to, Filtered() ? int(Slots(to).size()) : n), CellSize(to));
    to->items.insert(to->items.begin() + toIndex, item);
    // Inserting at 1 into rows at y 1, 21 and 41 starts with a new cell at 61: the last item takes
    // 61, the one before it takes 41, and 21 is left over for the moved item.
    for (int i = n; i > toIndex; --i)
        std::swap(to->items[i]->rect, cell);
    item->rect = cell;
    item->parentTab = to;
    item->hover = false;
    if (to->hoverIndex >= toIndex)
        ++to->hoverIndex;
    // A selected item brings its selection along, so the target's old one is cleared. The old
    // index dates from before the insertion: selected 2 with toIndex 1 is now item 3. The check
    // uses n, the count before the insertion.
    if (item->selected) {
        if (to->selectedIndex >= 0 && to->selectedIndex < n)
            SelectItem(
                to->items[to->selectedIndex + (to->selectedIndex >= toIndex ? 1 : 0)], false);
        to->selectedIndex = toIndex;
    } else if (to->selectedIndex >= toIndex) {
        ++to->selectedIndex;
    }
    UpdateVisibleRange(from);
    UpdateVisibleRange(to);
    if (Filtered()) {
        Refilter(from);
        Refilter(to);
    }
    Send("ITEM_MOVED", to, item, toIndex, fromIndex);
    // Send has no argument for the source tab, so it is filled in on the last event. This must
    // happen before SelectItem below can append another one.
    events.back().fromTab = fromTab;
    const int candidate = ShownNear(from, fromIndex);
    if (wasSelected && item->selected && candidate >= 0 && showSelectionAlways) {
        from->selectedIndex = candidate;
        SelectItem(from->items[candidate], true);
        EnsureVisible(from, candidate);
    }
    return true;
}

bool Model::MoveTab(int from, int to)
{
    if (!TabAt(from) || !TabAt(to))
        return false;
    Tab* tab = tabs[from];
    // A move onto itself lays out as a swap with itself does.
    const int step = from < to ? 1 : -1;
    // Each SwapTabs logs one event, and all of them are cut off again below in favour of a single
    // TAB_MOVED. Going from 0 to 3 makes and drops three; a move onto itself makes and drops one.
    // If SwapTabs logged more or fewer, the resize would cut the wrong entries.
    if (from == to)
        SwapTabs(from, to);
    for (int i = from; i != to; i += step)
        SwapTabs(i, i + step);
    events.resize(events.size() - std::max(1, std::abs(to - from)));
    Send("TAB_MOVED", tab, nullptr, to, from);
    return true;
}

// --- layout ----------------------------------------------------------------------------------

int Model::NormalStyle(const Tab* tab) const
{
    return tab->style == 1 || tab->style == 2 ? tab->style : 0;
}

wxSize Model::CellSize(const Tab* tab) const
{
    return NormalStyle(tab) == 2 ? wxSize(IH, IH) : wxSize(W - 2, IH);
}

// Each cell is derived from the one before it, so slots must be placed in ascending order. The
// index is a slot while filtered and an item index otherwise. Rows follow each other at IH; IS
// does not enter here, only into scrolling and the room kept for the open area.
wxPoint Model::CellPosition(const Tab* tab, int index) const
{
    if (index <= 0) // the first cell; a hidden item's too
        return NormalStyle(tab) == 0 ? wxPoint(0, 1) : wxPoint(4, 2);
    const wxRect& prev
        = (Filtered() ? Slots(tab)[size_t(index) - 1] : tab->items[size_t(index) - 1])->rect;
    if (NormalStyle(tab) != 2)
        return wxPoint(prev.x, prev.y + IH);
    const wxSize cell = CellSize(tab);
    // Wraps when the next cell would pass W - 6. With W 100 and IH 20 the columns are at x 4, 24,
    // 44 and 64; after 64 the next would end at 104, beyond 94, so it goes to x 4 one row down.
    if (prev.x + 2 * cell.x > W - 6)
        return wxPoint(4, prev.y + cell.y);
    return wxPoint(prev.x + cell.x, prev.y);
}

void Model::LayoutTabs(bool force, bool layoutItems)
{
    down.y = H - down.height;
    up.SetSize(wxSize(TH, TH));
    down.SetSize(wxSize(TH, TH));
    const int n = int(tabs.size());
    bool upPlaced = false, downPlaced = false;
    Tab* open = nullptr;
    Tab* openTab = nullptr;
    int y = 0;
    for (int i = 0; i < n; ++i) {
        Tab* tab = tabs[i];
        // Without force, a control too short for its captions keeps their old places: three tabs
        // of 20 need 80. The condition does not depend on i, so the loop stops before touching any
        // tab. The open tab's area is still recomputed below from where the captions are.
        if (!force && (n + 1) * TH > H) {
            const int s = IndexOf(selectedTab);
            if (s >= 0 && s + 1 < n)
                down.y = tabs[s + 1]->rect.y;
            upPlaced = downPlaced = true;
            openTab = selectedTab;
            break;
        }
        tab->rect = wxRect(0, y, W, TH);
        tab->clientRect = wxRect();
        // open is set for one pass only: the caption right after the open tab is narrowed to leave
        // room for the down button, as the open one is for the up button.
        if (open) {
            tab->rect.width = W - TH;
            down.SetPosition(wxPoint(W - TH, y));
            downPlaced = true;
            open = nullptr;
        } else if (tab->selected) {
            tab->rect.width = W - TH;
            up.SetPosition(wxPoint(W - TH, y));
            upPlaced = true;
            open = openTab = tab;
            // Pushes the remaining captions to the bottom but keeps room for one item row. With H
            // 300, TH 20, TS 1, IH 20 and IS 1, opening the second of three at y 21 gives max(258,
            // 42), so the third lands at 279. In a short control the second value wins.
            y = std::max(H - (n - i) * (TH + TS), y + IH + IS);
        }
        y += TH + TS;
    }
    if (n > 0) {
        if (!upPlaced)
            up.SetPosition(wxPoint(W - TH - 1, 1));
        // Reached when no tab is open and also when the last one is, as no caption follows to
        // carry the button.
        if (!downPlaced)
            down.SetPosition(wxPoint(W - TH, H - TH));
        if (openTab) {
            const int top = openTab->rect.y + TH - 1;
            openTab->clientRect = wxRect(1, top, W - 2, down.y - top);
        }
    }
    if (openTab && layoutItems)
        RelayoutItems(openTab, true, true);
}

// Places captions even in a control that is too short, and puts the items of every tab back to the
// top, losing their scrolling.
void Model::UpdateLayout()
{
    LayoutTabs(true, false);
    for (Tab* tab : tabs)
        RelayoutItems(tab, true, true);
}

// With positions false the cells keep their places and scrolling and only take the new size.
// Hidden items are left alone.
void Model::RelayoutItems(Tab* tab, bool positions, bool sizes)
{
    const std::vector<Item*> slots = Slots(tab);
    for (size_t s = 0; s < slots.size(); ++s) {
        if (positions)
            slots[s]->rect.SetPosition(CellPosition(tab, int(s)));
        if (sizes)
            slots[s]->rect.SetSize(CellSize(tab));
    }
    if (positions)
        tab->scroll = 0;
    UpdateVisibleRange(tab);
}

void Model::UpdateVisibleRange(Tab* tab)
{
    // While filtered the two count shown items.
    const std::vector<Item*> slots = Slots(tab);
    const int count = int(slots.size());
    tab->firstVisible = 0;
    tab->lastVisible = count;
    for (int i = 0; i < count; ++i)
        if (slots[i]->rect.y >= 0) {
            tab->firstVisible = i;
            break;
        }
    // lastVisible is the first slot reaching the bottom, which may be cut off there. With rows at
    // 1 + 20i in an area 261 high, slot 12 ends at 261 and is the first at or past 260. If none
    // reaches it, the value stays at count, one past the last slot.
    for (int i = 0; i < count; ++i) {
        const wxRect& r = slots[i]->rect;
        if (r.y + r.height >= tab->clientRect.height - 1) {
            tab->lastVisible = i;
            break;
        }
    }
}

bool Model::CanScroll(const Tab* tab, int direction) const
{
    const std::vector<Item*> slots = Slots(tab);
    // A step that is not positive is refused, since the loops that scroll until an item fits would
    // otherwise not end.
    if (slots.empty() || IS + IH <= 0)
        return false;
    if (direction == 5)
        return slots.front()->rect.y - IS < 0;
    if (direction == 6) {
        const wxRect& last = slots.back()->rect;
        // With 30 rows the last one ends at 601. For an area of 261 and steps of 21 this holds
        // through 16 steps, where it ends at 265, and fails after the 17th, at 244.
        return last.y + last.height + IS - 1 > tab->clientRect.height;
    }
    return false;
}

void Model::ScrollItems(Tab* tab, int dy)
{
    // Hidden items are shifted as well, and scroll sums up the shifts since the cells were last
    // placed.
    for (Item* item : tab->items)
        item->rect.y += dy;
    tab->scroll += dy;
    UpdateVisibleRange(tab);
}

bool Model::ScrollStep(Tab* tab, int direction)
{
    if (!CanScroll(tab, direction))
        return false;
    ScrollItems(tab, direction == 5 ? IS + IH : -(IS + IH));
    return true;
}

bool Model::EnsureVisible(Tab* tab, int index)
{
    if (index < 0 || index >= int(tab->items.size()) || !Shown(tab, index))
        return false;
    Item* item = tab->items[index];
    const int height = tab->clientRect.height;
    auto bottom = [&] { return item->rect.y + item->rect.height; };
    if (item->rect.y >= 0 && bottom() <= height)
        return true;
    // The direction is chosen once, while bottom() reads the moving cell anew on each pass.
    // Scrolling up stops at IS and not at 0. The result is true even if CanScroll ends the loop
    // early.
    const int direction = bottom() > height ? 6 : 5;
    while (direction == 5 ? item->rect.y < IS : bottom() > height)
        if (!ScrollStep(tab, direction))
            break;
    return true;
}

void Model::EnsureItemVisible(Tab* tab, int index)
{
    if (index >= int(tab->items.size()))
        return;
    // Resets the scrolling first, so the steps are counted from the top whatever was in view. Item
    // 39 at y 781 in an area 261 high takes 26 steps of 21 and ends at 235.
    UpdateLayout();
    UpdateVisibleRange(tab);
    const int slot = SlotOf(tab, index);
    if (slot < 0 || (tab->firstVisible <= slot && slot <= tab->lastVisible))
        return;
    Item* item = tab->items[index];
    if (item->rect.y < IS) {
        while (item->rect.y < IS && CanScroll(tab, 5))
            ScrollItems(tab, IS + IH);
    } else {
        while (item->rect.y + item->rect.height > tab->clientRect.height && CanScroll(tab, 6))
            ScrollItems(tab, -(IS + IH));
    }
}

void Model::OnSize(int width, int height)
{
    W = width;
    H = height;
    // This already puts the open tab's items back to the top; the loop below then gives all tabs
    // the new cell size without moving anything. LayoutTabs does not place the buttons in the
    // corners when there are no tabs, hence the block at the end.
    LayoutTabs(false, true);
    for (Tab* tab : tabs)
        RelayoutItems(tab, false, true);
    if (tabs.empty()) {
        up.SetPosition(wxPoint(W - TH, 0));
        down.SetPosition(wxPoint(W - TH, H - TH));
    }
}

// --- animation -------------------------------------------------------------------------------

bool Model::AnimateStep(Tab* prev)
{
    // Makes one tick of the slide and returns true once it is finished, or when either tab is not
    // in the list or both are the same.
    const int pi = IndexOf(prev), si = IndexOf(selectedTab);
    if (pi < 0 || si < 0 || pi == si)
        return true;
    const int n = int(tabs.size());
    const int h = prev->clientRect.height, half = TH / 2;
    int s = half;
    // The step is taken from the closing area's height, which each tick rewrites, so the slide
    // slows down. With TH 20, a height of 239 gives 37; a height of 60 fails the first test with 8
    // and gives 18 from the second.
    if (h / 6 - 2 > half)
        s = h / 6 - 2;
    else if (h / 3 - 2 > half)
        s = h / 3 - 2;
    else if (h / 2 - 2 > half)
        s = h / 2 - 2;
    if (s < 0)
        s = TH / 2;
    // Keeps the captions moving when TH / 2 is 0, so the slide can end.
    s = std::max(s, 1);
    bool done;
    int closing;
    if (pi < si) {
        Tab* next = tabs[pi + 1];
        const int rest = prev->rect.y + TH + TS - 1;
        // The last move is cut to the remaining distance, so next stops exactly at rest.
        const int move = next->rect.y - s <= rest ? next->rect.y - rest : s;
        for (int i = pi + 1; i <= si; ++i)
            tabs[i]->rect.y -= move;
        next->rect.width = W;
        prev->rect.width = W;
        selectedTab->rect.width = W - TH;
        if (si + 1 < n) {
            tabs[si + 1]->rect.width = W - TH;
            down.y = tabs[si + 1]->rect.y;
        } else {
            // With the last tab opening, the button trails its caption by one item row until it
            // would end above H, then stays at the bottom. At H 300, a caption at y 200 would put
            // it at 240, so it goes to 280.
            down.y = selectedTab->rect.y + TH + IH + TS - 1;
            if (down.y + down.height < H)
                down.y = H - TH;
        }
        up.y = selectedTab->rect.y;
        closing = next->rect.y - prev->rect.y - TH + 1;
        done = next->rect.y <= rest;
    } else {
        // Where LayoutTabs puts the caption after the open one: with H 300, three tabs and the
        // first opening, 300 - 2 * 21 = 258. If that leaves no room, the caption goes just below
        // one item row instead.
        int target = H - (n - si - 1) * (TH + TS);
        if (target <= selectedTab->rect.y + IS + IH)
            target = selectedTab->rect.y + TH + IS + IH + TS - 1;
        Tab* next = tabs[si + 1];
        const int move = next->rect.y + s >= target ? target - next->rect.y : s;
        for (int i = si + 1; i <= pi; ++i)
            tabs[i]->rect.y += move;
        selectedTab->rect.width = W - TH - 1;
        next->rect.width = W - TH - 1;
        if (prev != next)
            prev->rect.width = W;
        up.y = selectedTab->rect.y;
        down.y = next->rect.y;
        if (pi + 1 < n) {
            tabs[pi + 1]->rect.width = W;
            closing = tabs[pi + 1]->rect.y - prev->rect.y - TH - 1;
        } else {
            closing = H - prev->rect.y - TH - IH + 1;
        }
        done = next->rect.y >= target;
    }
    // The formulas can leave a rest at the end: next at y 20 under a caption at 0 gives a closing
    // height of 1.
    if (done)
        closing = 0;
    prev->clientRect = wxRect(prev->rect.x, prev->rect.y + TH - 1, W, closing);
    selectedTab->clientRect = wxRect(selectedTab->rect.x, selectedTab->rect.y + TH - 1, W,
        down.y - selectedTab->rect.y - TH + 1);
    return done;
}

// The slide uses full-width areas and can rest a pixel off, at y 20 where the layout has 21, so
// UpdateLayout sets the final rectangles.
void Model::FinishAnimation()
{
    timerRunning = false;
    UpdateLayout();
}

// --- settings --------------------------------------------------------------------------------

void Model::SetStyle(int value)
{
    // The model keeps the value as given, even 7, while the tabs get 0 for anything but 1 or 2.
    style = value;
    for (Tab* tab : tabs)
        tab->style = value == 1 || value == 2 ? value : 0;
    UpdateLayout();
}

void Model::SetTabHeight(int value)
{
    // Cell sizes and positions do not depend on TH or TS, so the items are not laid out again.
    TH = value;
    LayoutTabs(false, false);
}

void Model::SetTabSpacing(int value)
{
    TS = value;
    LayoutTabs(false, false);
}

void Model::SetItemHeight(int value)
{
    // IH changes the cells as well as the room kept for the open area. Only the open tab's items
    // are laid out here; the others keep their cells until a later layout.
    IH = value;
    LayoutTabs(false, true);
}

void Model::SetItemSpacing(int value)
{
    IS = value;
    LayoutTabs(false, true);
}

} // namespace reference

// Item operations of a tab: add, delete, swap, and the selection of a newly added item.
#include <utility>

#include <wx/log.h>

#include "controlimpl.h"
#include "filter.h"
#include "trace.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

int wxStowletTab::AddItem(wxStowletItem item)
{
    if (!owner)
        return -1;
    wxStowlet* control = owner;
    const bool open = control->GetSelectedTab() == this;
    // Frozen, the open tab's scroll into view waits for Thaw (or the next read of its cells);
    // every add would redo it anyway. An item the filter hides is not scrolled to: nothing to
    // defer, and the other tabs keep the layout an add while not frozen leaves them.
    const wxStowletInternal::StowletFilterPattern* pattern = control->FilterPattern();
    const bool hidden = pattern && !pattern->Matches(item.caption);
    const bool defer = open && control->IsFrozen() && !hidden;
    // Deferring since an earlier add into this tab: nothing was changed since, or the change
    // passed the gate and so ended the deferral (an edit, too, starts only through EditCaption,
    // which passes it), so none of this needs doing again.
    if (!defer || control->m_impl->m_pendingTab != this) {
        control->FlushPendingLayout();
        control->CloseEditor(true);
        // What the scroll into view lays out besides this tab's items does not depend on them:
        // done now, once, it is what every add would leave, so that captions, the open area,
        // the scroll buttons and the other tabs read current while the rest waits behind the
        // gate.
        if (defer)
            control->UpdateLayoutExcept(this);
    }

    item.parentTab = this;
    item.owner = control;
    wxStowletItem* stored = new wxStowletItem(std::move(item));
    stored->m_stored.value = true;
    stored->rect.Follow(&m_impl->cellShift);
    items.Add(stored);
    const int n = GetItemCount() - 1;
    control->SendStowletEvent(wxEVT_STOWLET_ITEM_ADDED, this, stored);
    if (!FilterAddedItem(n)) {
        // Hidden by the filter: neither selected nor scrolled to.
        if (!control->GetSelectedTab())
            Select(true);
        return n;
    }

    if (GetItemCount() == 1 && control->GetShowSelectionAlways())
        SetSelectedIndex(0, false); // painted with its tab
    if (defer) {
        SetSelectedIndex(n, false); // frozen: Thaw repaints
        control->DeferEnsureItemVisible(this, n);
    } else if (open) {
        SelectNewItem(n);
        EnsureItemVisible(n);
        control->Refresh();
    } else if (!control->GetSelectedTab()) {
        Select(true);
    }
    return n;
}

void wxStowletTab::SelectNewItem(int index)
{
    wxStowletItem* item = GetItem(index);
    // The cell first, so that the selection repaints the item where it now is.
    if (item) {
        item->rect.SetSize(CellSize());
        item->rect.SetPosition(CellPosition(SlotOf(index)));
        NoteItemPlaced(SlotOf(index));
    }
    SetSelectedIndex(index, true);
    if (!item)
        return;
    // A wide format string: a shown trace is formatted without converting it first.
    const wxRect cell = item->rect;
    STOWLET_TRACE(wxS("UpdateNewItem(%i) Position = %i,%i; Size = %i,%i"), index, cell.x, cell.y,
        cell.width, cell.height);
}

void wxStowletTab::UpdateNewItem(int index)
{
    if (owner)
        owner->FlushPendingLayout();
    SelectNewItem(index);
    if (clientRect.width > 0 && clientRect.height > 0 && GetItem(index)) {
        EnsureVisible(index);
        UpdateVisibleRange();
    }
}

bool wxStowletTab::DeleteItem(int index)
{
    wxStowletItem* item = GetItem(index);
    if (!owner || !item || owner->GetEditedObject() == item)
        return false;
    owner->CloseEditor(true);
    if (!item->deletable)
        return false;
    RemoveItem(index);
    delete item;
    return true;
}

void wxStowletTab::ForgetItem(wxStowletItem* item)
{
    const int index = GetItemIndex(item);
    if (index < 0)
        return;
    if (owner)
        // Committing into the dying item would be no use; another edit ends as DeleteItem ends it.
        owner->CloseEditor(owner->GetEditedObject() != item);
    RemoveItem(index);
}

void wxStowletTab::RemoveItem(int index)
{
    wxStowletItem* item = items[index];
    item->m_stored.value = false;
    if (!owner) {
        items.RemoveAt(index);
        return;
    }
    wxRect vacated = item->rect;
    const int vacatedSlot = SlotOf(index);
    // The selection is found again from the flags below; the hovered index keeps naming its
    // item, or none when that one goes.
    if (index == selectedIndex)
        selectedIndex = -1;
    FollowMovedHover(index, -1);
    items.RemoveAt(index);
    owner->SendStowletEvent(wxEVT_STOWLET_ITEM_DELETED, this, nullptr, index);

    // Every later item moves into its predecessor's cell, so slots keep their cells.
    const int count = GetItemCount();
    if (m_impl->filter) {
        // The same among the shown items; a hidden one leaves no cell.
        FilterRemovedItem(index);
        FollowMovedSelection(index, -1);
        for (int i = vacatedSlot; i >= 0 && i < SlotCount(); ++i) {
            wxStowletItem* moved = SlotItem(i);
            const wxRect own = moved->rect;
            moved->rect = vacated;
            vacated = own;
        }
    } else {
        for (int i = index; i < count; ++i) {
            wxStowletItem* moved = items[i];
            const wxRect own = moved->rect;
            moved->rect = vacated;
            vacated = own;
            if (moved->selected)
                selectedIndex = i;
        }
    }
    if (m_impl->layoutKey.count > SlotCount())
        m_impl->layoutKey.count = SlotCount();
    firstVisible = 0;
    lastVisible = SlotCount();

    if (count == 0) {
        selectedIndex = firstVisible = lastVisible = -1;
    } else if (owner->GetShowSelectionAlways()) {
        const int candidate = ShownNear(index);
        if (!GetItem(selectedIndex) && candidate >= 0)
            SetSelectedIndex(candidate, false); // repainted below
        EnsureVisible(candidate);
    }
    // Without ShowSelectionAlways selectedIndex follows the surviving selected item (it was
    // moved with it above) and is -1 only when the deleted item was the selected one, so the
    // selected flags and selectedIndex never disagree.
    owner->Refresh();
}

bool wxStowletTab::SwapItems(int index1, int index2)
{
    wxStowletItem* first = GetItem(index1);
    wxStowletItem* second = GetItem(index2);
    if (!first || !second || !first->movable || !second->movable)
        return false;
    std::swap(first->rect, second->rect);
    ForgetItemHover(first);
    ForgetItemHover(second);
    wxStowletItem contents(*first);
    *first = *second;
    *second = contents;
    if (selectedIndex == index1)
        selectedIndex = index2;
    else if (selectedIndex == index2)
        selectedIndex = index1;
    // An edit in progress follows the caption it shows, so Enter writes where the text came from.
    if (owner && owner->editor && index1 != index2) {
        if (owner->editor->editedObject == first)
            owner->editor->editedObject = second;
        else if (owner->editor->editedObject == second)
            owner->editor->editedObject = first;
        owner->PlaceEditor();
    }
    // The contents moved: the filter's matches follow them.
    if (m_impl->filter && IsItemShown(index1) != IsItemShown(index2))
        RefilterItems();
    RefreshClient();
    if (owner)
        owner->SendStowletEvent(wxEVT_STOWLET_ITEMS_SWAPPED, this, nullptr, index1, index2);
    return true;
}

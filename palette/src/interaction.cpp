// The interaction state: which object is under the mouse, which one is held, which item is
// selected, and what the mouse is doing (idle, pressing, dragging an item or a caption, editing,
// sliding). The setters here are the only writers of the hover, pressed and selected flags of
// items, captions and scroll buttons (apart from the model's Select, which they call); each one
// keeps flags and indexes together and repaints exactly the objects whose look changed. The
// tabs' reactions to a press, a release and a motion are here too, fed one hit test by the
// control's handlers (mouse.cpp).
#include "accessible.h"
#include "controlimpl.h"
#include "wxstowlet/control.h"

using namespace wxStowletInternal;

namespace {

// Where the item at index is after the one at from went to to (see FollowMovedHover).
int FollowedIndex(int index, int from, int to)
{
    if (index < 0)
        return index;
    if (from >= 0) {
        if (index == from)
            return to;
        if (index > from)
            --index;
    }
    if (to >= 0 && index >= to)
        ++index;
    return index;
}

} // namespace

// --- what the mouse is doing -----------------------------------------------------------------

wxStowletInternal::InteractionState wxStowlet::CurrentInteraction() const
{
    // Read from the facts themselves, so that the state never disagrees with them.
    if (IsAnimating())
        return InteractionState::Sliding;
    if (m_impl->m_tabDragging)
        return InteractionState::DraggingCaption;
    if (m_impl->m_dragging)
        return InteractionState::DraggingItem;
    if (GetEditedObject())
        return InteractionState::Editing;
    if (m_impl->m_dragItem || m_impl->m_pressedCaption || upButton->pressed || downButton->pressed)
        return InteractionState::Pressed;
    return InteractionState::Idle;
}

// --- scroll buttons --------------------------------------------------------------------------

void wxStowlet::SetButtonHover(wxStowletScrollButton& button, bool value)
{
    if (button.hover == value)
        return;
    button.hover = value;
    RefreshArea(button.rect);
}

void wxStowlet::SetButtonPressed(wxStowletScrollButton& button, bool value)
{
    if (button.pressed == value)
        return;
    button.pressed = value;
    RefreshArea(button.rect);
}

// --- a tab's caption and items ---------------------------------------------------------------

void wxStowletTab::SetItemHover(int index, bool value)
{
    wxStowletItem* item = GetItem(index);
    if (!item || item->hover == value)
        return; // repaint only on a change
    item->hover = value;
    item->RefreshObject();
}

void wxStowletTab::ForgetItemHover(wxStowletItem* item)
{
    if (item)
        item->hover = false;
}

void wxStowletTab::SetItemPressed(int index, bool value)
{
    wxStowletItem* item = GetItem(index);
    if (!item || item->pressed == value)
        return;
    item->pressed = value;
    item->RefreshObject();
}

void wxStowletTab::SetHoverIndex(int index)
{
    if (!GetItem(index))
        index = -1;
    // Keep the flags in step with the index, or an old item would stay lit.
    if (index != hoverIndex)
        SetItemHover(hoverIndex, false);
    hoverIndex = index;
    SetItemHover(index, true);
}

void wxStowletTab::SetCaptionHover(bool value)
{
    if (hover == value)
        return;
    hover = value;
    RefreshObject();
}

void wxStowletTab::SetCaptionPressed(bool value)
{
    if (pressed == value)
        return;
    pressed = value;
    RefreshObject();
}

void wxStowletTab::FollowMovedHover(int from, int to)
{
    hoverIndex = FollowedIndex(hoverIndex, from, to);
}

void wxStowletTab::FollowMovedSelection(int from, int to)
{
    selectedIndex = FollowedIndex(selectedIndex, from, to);
}

void wxStowletTab::SetSelectedIndex(int index, bool refresh)
{
    const int previousIndex = selectedIndex;
    wxStowletItem* previous = GetItem(selectedIndex);
    selectedIndex = index;
    if (previous) {
        // Held while it lost the selection: it must not keep the pressed (selected) look.
        const bool lit = previous->selected || previous->pressed;
        previous->pressed = false;
        previous->Select(false);
        if (refresh && lit)
            previous->RefreshObject();
    }
    if (wxStowletItem* item = GetItem(index)) {
        item->Select(true);
        if (refresh)
            item->RefreshObject();
    }
    if (owner && StowletAccessibleInUse(owner->m_impl->m_accessible))
        StowletAccessibleSelectionMoved(owner->m_impl->m_accessible, this, previousIndex);
}

// --- a tab's reactions -----------------------------------------------------------------------

void wxStowletTab::PressAt(const wxStowletHitTestResult& hit)
{
    if (!owner)
        return;
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this) {
        // The tab opens on the press itself, not on the release; with the reorder style a
        // closed caption opens on its release (wxStowlet::OnLeftUp), so that a press can begin
        // its move without a slide carrying the captions away under the pointer.
        SetCaptionPressed(true);
        if (!owner->HasFlag(wxSTOWLET_REORDER) || owner->GetSelectedTab() == this)
            Select(true);
        return;
    }
    if (owner->GetSelectedTab() != this)
        return;

    const int index = hit.Has(wxSTOWLET_HITTEST_ONITEM) && hit.tab == this ? hit.index : -1;
    SetHoverIndex(index);
    if (index < 0 || index == selectedIndex)
        return;
    // Select whether or not the item still shows pressed: selectedIndex must name a selected
    // item, and Select sends nothing for one that already is.
    SetItemPressed(index, true);
    SetSelectedIndex(index, true);
}

void wxStowletTab::ReleaseAt(const wxStowletHitTestResult& hit)
{
    const bool wasPressed = pressed;
    SetCaptionPressed(false);
    if (wasPressed || !owner || owner->GetSelectedTab() != this)
        return;
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this)
        return;
    wxStowletItem* item = GetItem(selectedIndex);
    if (item && item->pressed) {
        SetItemPressed(selectedIndex, false);
        EnsureVisible(selectedIndex);
    }
}

void wxStowletTab::HoverAt(const wxStowletHitTestResult& hit)
{
    if (!owner)
        return;
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this) {
        owner->SetToolTipFrom(this);
        SetHoverIndex(-1);
        SetCaptionHover(true);
        return;
    }
    SetCaptionHover(false);
    if (owner->GetSelectedTab() == this)
        HoverItemsAt(hit);
}

void wxStowletTab::HoverItemsAt(const wxStowletHitTestResult& hit)
{
    const int index = hit.Has(wxSTOWLET_HITTEST_ONITEM) && hit.tab == this ? hit.index : -1;
    // Also over the same item: a swap may have cleared the flag under the mouse.
    const bool entered = index != hoverIndex;
    SetHoverIndex(index);
    if (entered && index >= 0 && owner)
        owner->SetToolTipFrom(items[index]);
}

void wxStowletTab::LeaveAll()
{
    SetCaptionPressed(false);
    SetCaptionHover(false);
    SetHoverIndex(-1);
}

// Mouse input: presses open tabs, select items and scroll; motion keeps the hover looks and the
// tooltip; the wheel scrolls. Every question "what is under the point" is answered by the
// hit test of hittest.cpp, over the same rectangles and clipping painting uses.
#include "controlimpl.h"
#include "wxstowlet/control.h"

namespace {

// Sets a button's hover flag; true when it changed (the caller repaints the button).
bool SetButtonHover(wxStowletScrollButton& button, bool hover)
{
    if (button.hover == hover)
        return false;
    button.hover = hover;
    return true;
}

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

// --- the control's handlers ------------------------------------------------------------------

void wxStowlet::OnLeftDown(wxMouseEvent& event)
{
    // A click anywhere ends a caption edit, keeping what was typed.
    if (GetEditedObject())
        CommitEdit();
    SetFocus();
    if (IsAnimating())
        return; // the captions are between places: nothing under the mouse is where it looks

    const wxPoint pos = event.GetPosition();
    const wxStowletHitTestResult hit = HitTest(pos);
    if (hit.Has(wxSTOWLET_HITTEST_ONBUTTON)) {
        wxStowletScrollButton* button
            = hit.Has(wxSTOWLET_HITTEST_ONUPBUTTON) ? upButton : downButton;
        button->pressed = true;
        hit.tab->ScrollStep(button->direction, true);
        // Pressed shows even when there is nothing left to scroll.
        RefreshRect(button->rect);
        return;
    }

    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->OnLeftDown(event);
    // A press on an item may become its drag once the held button moves far enough.
    m_impl->m_dragOrigin = pos;
    wxStowletItem* pressed = hit.GetObject();
    m_impl->m_dragItem = pressed && !pressed->IsTab() ? pressed : nullptr;
    // With the style, a press on a caption may become the caption's move.
    m_impl->m_pressedCaption = HasFlag(wxSTOWLET_REORDER) && pressed && pressed->IsTab()
        ? static_cast<wxStowletTab*>(pressed)
        : nullptr;
    Refresh();
}

void wxStowlet::OnLeftUp(wxMouseEvent& event)
{
    m_impl->m_dragItem = nullptr;
    EndTabDrag(event.GetPosition(), true);
    m_impl->m_pressedCaption = nullptr;
    upButton->pressed = false;
    downButton->pressed = false;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->OnLeftUp(event);
    Refresh();
}

void wxStowlet::OnMotion(wxMouseEvent& event)
{
    // A caption's move goes on while its tab slides open.
    if (m_impl->m_pressedCaption && DragTabIfMoved(event))
        return;
    if (IsAnimating() || DragIfMoved(event))
        return;
    const wxStowletHitTestResult hit = HitTest(event.GetPosition());
    const bool overUp = hit.Has(wxSTOWLET_HITTEST_ONUPBUTTON);
    const bool overDown = hit.Has(wxSTOWLET_HITTEST_ONDOWNBUTTON);
    bool changed = SetButtonHover(*upButton, overUp);
    changed |= SetButtonHover(*downButton, overDown);
    if (overUp || overDown) {
        // The buttons lie over the open tab's caption row and client area.
        if (selectedTab) {
            selectedTab->SetHoverIndex(-1);
            selectedTab->SetCaptionHover(false);
        }
        const wxString& tip = overUp ? upButton->toolTip : downButton->toolTip;
        if (GetToolTipText() != tip)
            SetToolTip(tip);
    }
    if (changed) {
        RefreshRect(upButton->rect);
        RefreshRect(downButton->rect);
    }

    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->OnMotion(event);
}

void wxStowlet::OnLeaveWindow(wxMouseEvent&)
{
    upButton->pressed = upButton->hover = false;
    downButton->pressed = downButton->hover = false;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext()) {
        wxStowletTab* tab = node->GetData();
        tab->pressed = false;
        tab->SetCaptionHover(false);
        tab->SetHoverIndex(-1);
    }
    Refresh();
}

void wxStowlet::OnMouseWheel(wxMouseEvent& event)
{
    // A sideways wheel has nothing to scroll here.
    if (!selectedTab || event.GetWheelDelta() == 0
        || event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
        return;
    // One step per event whatever the rotation; its sign gives the direction (a partial turn
    // upwards is still upwards), and a zero rotation counts as down.
    const int direction
        = event.GetWheelRotation() > 0 ? wxSTOWLET_SCROLL_UP : wxSTOWLET_SCROLL_DOWN;
    // The step repaints the open area it moved; nothing else changes look.
    selectedTab->ScrollStep(direction, true);
}

void wxStowlet::SetToolTipFrom(const wxToolObject* object)
{
    if (!object)
        return;
    // Re-setting the same text would restart the tooltip's timer on every motion.
    if (GetToolTipText() != object->toolTip)
        SetToolTip(object->toolTip);
}

// --- the tab's part --------------------------------------------------------------------------

void wxStowletTab::SetItemHover(int index, bool value)
{
    wxStowletItem* item = GetItem(index);
    if (!item || item->hover == value)
        return; // repaint only on a change
    item->hover = value;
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
    if (owner && wxStowletInternal::StowletAccessibleInUse(owner->m_impl->m_accessible))
        wxStowletInternal::StowletAccessibleSelectionMoved(
            owner->m_impl->m_accessible, this, previousIndex);
}

void wxStowletTab::OnLeftDown(wxMouseEvent& event)
{
    if (!owner)
        return;
    const wxStowletHitTestResult hit = owner->HitTest(event.GetPosition());
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this) {
        // The tab opens on the press itself, not on the release.
        pressed = true;
        RefreshObject();
        Select(true);
        return;
    }
    if (owner->GetSelectedTab() != this)
        return;

    const int index = hit.Has(wxSTOWLET_HITTEST_ONITEM) ? hit.index : -1;
    SetHoverIndex(index);
    if (index < 0 || index == selectedIndex)
        return;
    // Select whether or not the item still shows pressed: selectedIndex must name a selected
    // item, and Select sends nothing for one that already is.
    items[index]->pressed = true;
    SetSelectedIndex(index, true);
}

void wxStowletTab::OnLeftUp(wxMouseEvent& event)
{
    const bool wasPressed = pressed;
    if (pressed) {
        pressed = false;
        RefreshObject();
    }
    if (wasPressed || !owner || owner->GetSelectedTab() != this)
        return;
    const wxStowletHitTestResult hit = owner->HitTest(event.GetPosition());
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this)
        return;
    wxStowletItem* item = GetItem(selectedIndex);
    if (item && item->pressed) {
        item->pressed = false;
        item->RefreshObject();
        EnsureVisible(selectedIndex);
    }
}

void wxStowletTab::OnMotion(wxMouseEvent& event)
{
    if (!owner)
        return;
    const wxStowletHitTestResult hit = owner->HitTest(event.GetPosition());
    if (hit.Has(wxSTOWLET_HITTEST_ONCAPTION) && hit.tab == this) {
        owner->SetToolTipFrom(this);
        SetHoverIndex(-1);
        SetCaptionHover(true);
        return;
    }
    SetCaptionHover(false);
    if (owner->GetSelectedTab() == this)
        OnClientMotion(event);
}

void wxStowletTab::OnClientMotion(wxMouseEvent& event)
{
    if (!owner)
        return;
    const wxStowletHitTestResult hit = owner->HitTest(event.GetPosition());
    const int index = hit.Has(wxSTOWLET_HITTEST_ONITEM) && hit.tab == this ? hit.index : -1;
    // Also over the same item: a swap may have cleared the flag under the mouse.
    const bool entered = index != hoverIndex;
    SetHoverIndex(index);
    if (entered && index >= 0)
        owner->SetToolTipFrom(items[index]);
}

// Keyboard navigation (window style wxSTOWLET_KEYBOARD): moving the selection in the open tab,
// opening the neighbouring tabs, activating, editing and cancelling an edit, type-ahead, leaving
// the control with Tab, and the focus mark. Without the style every key goes on to the host.
#include <algorithm>

#include <wx/time.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

namespace {

// Typed letters older than this (milliseconds) start a new type-ahead search.
const long long kTypeAheadPause = 1000;

} // namespace

bool wxStowlet::TypeAheadActive() const
{
    return !m_impl->m_typeAhead.empty()
        && wxGetLocalTimeMillis().GetValue() - m_impl->m_typeAheadTime <= kTypeAheadPause;
}

void wxStowlet::SelectItemByKey(int slot)
{
    wxStowletTab* tab = selectedTab;
    if (!tab || tab->GetWindow() || tab->SlotCount() == 0)
        return;
    const int index = tab->IndexOfSlot(std::max(0, std::min(slot, tab->SlotCount() - 1)));
    if (index != tab->selectedIndex)
        tab->SetSelectedIndex(index, true);
    tab->EnsureVisible(index);
    Refresh();
}

int wxStowlet::RowsPerPage() const
{
    const int step = m_impl->m_itemHeight + m_impl->m_itemSpacing;
    if (!selectedTab || step <= 0)
        return 1;
    return std::max(1, selectedTab->GetItemArea().height / step);
}

void wxStowlet::OnKeyDown(wxKeyEvent& event)
{
    // Escape drops a caption's move (with or without the keyboard style).
    if (m_impl->m_tabDragging && event.GetKeyCode() == WXK_ESCAPE) {
        EndTabDrag(wxPoint(), false);
        return;
    }
    if (!HasFlag(wxSTOWLET_KEYBOARD)) {
        event.Skip();
        return;
    }
    if (SearchKeyFromPalette(event, false))
        return;
    wxStowletTab* tab = selectedTab;
    const int key = event.GetKeyCode();
    const bool ctrl = event.GetModifiers() == wxMOD_CONTROL;
    const bool plain = event.GetModifiers() == wxMOD_NONE;
    if (key == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        Navigate(
            event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    if (ctrl && (key == WXK_UP || key == WXK_DOWN || key == WXK_PAGEUP || key == WXK_PAGEDOWN)) {
        // The next tab the filter leaves items in (the neighbour without a filter).
        const int step = key == WXK_UP || key == WXK_PAGEUP ? -1 : 1;
        for (int i = GetTabIndex(tab) + step; GetTab(i); i += step)
            if (!FilterHidesTab(GetTab(i))) {
                GetTab(i)->Select(true);
                break;
            }
        return;
    }
    // The keys walk the shown items, by slot.
    const bool items = tab && !tab->GetWindow() && tab->SlotCount() > 0;
    if (!plain || !items || IsAnimating()) {
        event.Skip();
        return;
    }
    const int grid = tab->NormalStyle() == wxSTOWLET_STYLE_ICONS ? tab->CellsPerRow() : 1;
    const int current = tab->SlotOf(tab->selectedIndex);
    const int last = tab->SlotCount() - 1;
    switch (key) {
    case WXK_UP:
        SelectItemByKey(current < 0 ? 0 : current - grid);
        break;
    case WXK_DOWN:
        SelectItemByKey(current < 0 ? 0 : std::min(current + grid, last));
        break;
    case WXK_LEFT:
    case WXK_RIGHT:
        if (grid == 1) {
            event.Skip(); // a list has no columns
            return;
        }
        SelectItemByKey(current + (key == WXK_LEFT ? -1 : 1));
        break;
    case WXK_HOME:
        SelectItemByKey(0);
        break;
    case WXK_END:
        SelectItemByKey(last);
        break;
    case WXK_PAGEUP:
        SelectItemByKey(current - RowsPerPage() * grid);
        break;
    case WXK_PAGEDOWN:
        SelectItemByKey(current + RowsPerPage() * grid);
        break;
    case WXK_SPACE:
        if (TypeAheadActive()) {
            event.Skip(); // a space inside a typed caption
            return;
        }
        [[fallthrough]];
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (wxStowletItem* item = tab->SlotItem(current))
            SendStowletEvent(wxEVT_STOWLET_ITEM_ACTIVATED, tab, item, tab->IndexOfSlot(current));
        break;
    case WXK_F2:
        if (wxStowletItem* item = tab->SlotItem(current))
            EditCaption(item);
        break;
    default:
        event.Skip(); // characters go on to type-ahead, everything else to the host
        return;
    }
}

void wxStowlet::OnChar(wxKeyEvent& event)
{
    wxStowletTab* tab = selectedTab;
    const wxChar typed = event.GetUnicodeKey();
    // With a search field, letters go there in place of the type-ahead search.
    if (typed != WXK_NONE && typed > ' ' && !event.ControlDown() && !event.AltDown()
        && SearchKeyFromPalette(event, true))
        return;
    if (!HasFlag(wxSTOWLET_KEYBOARD) || !tab || tab->GetWindow() || tab->SlotCount() == 0
        || typed == WXK_NONE || typed < ' ' || (typed == ' ' && !TypeAheadActive())
        || event.ControlDown() || event.AltDown()) {
        event.Skip();
        return;
    }
    const long long now = wxGetLocalTimeMillis().GetValue();
    if (!TypeAheadActive())
        m_impl->m_typeAhead.clear();
    m_impl->m_typeAheadTime = now;
    m_impl->m_typeAhead += typed;
    // A first letter looks past the selection (repeating it steps through the items with that
    // letter); more letters refine the search from the selection itself.
    const int count = tab->SlotCount();
    const int start = std::max(tab->SlotOf(tab->selectedIndex), 0)
        + (m_impl->m_typeAhead.length() == 1 ? 1 : 0);
    const wxString prefix = m_impl->m_typeAhead.Lower();
    for (int n = 0; n < count; ++n) {
        const int i = (start + n) % count;
        if (tab->SlotItem(i)->GetCaption().Lower().StartsWith(prefix)) {
            SelectItemByKey(i);
            return;
        }
    }
}

void wxStowlet::OnFocusChange(wxFocusEvent& event)
{
    event.Skip();
    if (wxStowletInternal::StowletAccessibleInUse(m_impl->m_accessible))
        wxStowletInternal::StowletAccessibleFocusMoved(
            m_impl->m_accessible, event.GetEventType() == wxEVT_SET_FOCUS);
    if (HasFlag(wxSTOWLET_KEYBOARD))
        Refresh(); // the focus mark comes and goes
}

void wxStowlet::OnLeftDClick(wxMouseEvent& event)
{
    event.Skip();
    const wxStowletHitTestResult hit = HitTest(event.GetPosition());
    if (hit.Has(wxSTOWLET_HITTEST_ONITEM))
        SendStowletEvent(wxEVT_STOWLET_ITEM_ACTIVATED, hit.tab, hit.GetObject(), hit.index);
}

wxRect wxStowlet::GetFocusMarkRect() const
{
    if (!HasFlag(wxSTOWLET_KEYBOARD) || !selectedTab || wxWindow::FindFocus() != this)
        return wxRect();
    // The selected item where it is drawn and hit; a selected item the filter hides has no
    // mark, the caption has it.
    const int selected = selectedTab->selectedIndex;
    if (selectedTab->GetItem(selected) && selectedTab->IsItemShown(selected)
        && !selectedTab->GetWindow())
        return selectedTab->DrawnItemRect(selected, selectedTab->GetItemArea());
    return selectedTab->rect;
}

bool wxStowlet::AcceptsFocusFromKeyboard() const
{
    // Without the style no key has a meaning here, and the focus would only disappear into it.
    return HasFlag(wxSTOWLET_KEYBOARD) && wxControl::AcceptsFocusFromKeyboard();
}

void wxStowlet::SetWindowStyleFlag(long style)
{
    const bool hadKeyboard = HasFlag(wxSTOWLET_KEYBOARD);
    wxControl::SetWindowStyleFlag(style);
    if (HasFlag(wxSTOWLET_KEYBOARD) == hadKeyboard)
        return;
    // The parent's list of the windows Tab visits was made from AcceptsFocusFromKeyboard when
    // this one was added; a move in the tab order, even onto its own place, has it made again.
    if (GetParent() && !IsTopLevel())
        MoveAfterInTabOrder(this);
    Refresh(); // the focus mark comes or goes
}

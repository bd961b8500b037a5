// Mouse input: presses open tabs, select items and scroll; motion keeps the hover looks and the
// tooltip; the wheel scrolls. Each handler asks the hit test of hittest.cpp once and hands the
// answer to the interaction state (interaction.cpp), which changes the flags and repaints what
// changed.
#include <wx/tooltip.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"

using namespace wxStowletInternal;

// --- the control's handlers ------------------------------------------------------------------

void wxStowlet::OnLeftDown(wxMouseEvent& event)
{
    // A click anywhere ends a caption edit, keeping what was typed.
    if (GetEditedObject())
        CommitEdit();
    SetFocus();
    if (CurrentInteraction() == InteractionState::Sliding)
        return; // the captions are between places: nothing under the mouse is where it looks

    const wxPoint pos = event.GetPosition();
    const wxStowletHitTestResult hit = HitTest(pos);
    if (hit.Has(wxSTOWLET_HITTEST_ONBUTTON)) {
        wxStowletScrollButton* button
            = hit.Has(wxSTOWLET_HITTEST_ONUPBUTTON) ? upButton : downButton;
        // Pressed shows even when there is nothing left to scroll.
        SetButtonPressed(*button, true);
        hit.tab->ScrollStep(button->direction, true);
        return;
    }

    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->PressAt(hit);
    // A press on an item may become its drag once the held button moves far enough.
    m_impl->m_dragOrigin = pos;
    wxStowletItem* pressed = hit.GetObject();
    m_impl->m_dragItem = pressed && !pressed->IsTab() ? pressed : nullptr;
    // With the style, a press on a caption may become the caption's move.
    m_impl->m_pressedCaption = HasFlag(wxSTOWLET_REORDER) && pressed && pressed->IsTab()
        ? static_cast<wxStowletTab*>(pressed)
        : nullptr;
}

void wxStowlet::OnLeftUp(wxMouseEvent& event)
{
    m_impl->m_dragItem = nullptr;
    wxStowletTab* pressedCaption = m_impl->m_pressedCaption;
    const bool moved = EndTabDrag(event.GetPosition(), true);
    m_impl->m_pressedCaption = nullptr;
    SetButtonPressed(*upButton, false);
    SetButtonPressed(*downButton, false);
    const wxStowletHitTestResult hit = HitTest(event.GetPosition());
    // A closed caption pressed and released without a move opens now (see the tab's PressAt).
    if (!moved && pressedCaption && GetTabIndex(pressedCaption) >= 0
        && pressedCaption != GetSelectedTab() && hit.Has(wxSTOWLET_HITTEST_ONCAPTION)
        && hit.tab == pressedCaption)
        pressedCaption->Select(true);
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->ReleaseAt(hit);
}

void wxStowlet::OnMotion(wxMouseEvent& event)
{
    // A caption's move goes on while its tab slides open.
    if (m_impl->m_pressedCaption && DragTabIfMoved(event))
        return;
    if (CurrentInteraction() == InteractionState::Sliding || DragIfMoved(event))
        return;
    const wxStowletHitTestResult hit = HitTest(event.GetPosition());
    const bool overUp = hit.Has(wxSTOWLET_HITTEST_ONUPBUTTON);
    const bool overDown = hit.Has(wxSTOWLET_HITTEST_ONDOWNBUTTON);
    SetButtonHover(*upButton, overUp);
    SetButtonHover(*downButton, overDown);
    if (overUp || overDown)
        ShowToolTip(overUp ? upButton->toolTip : downButton->toolTip);
    else if (!hit.GetObject())
        ShowToolTip(m_impl->m_hostToolTip); // off every object: the host's own comes back
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->HoverAt(hit);
}

void wxStowlet::OnLeaveWindow(wxMouseEvent&)
{
    for (wxStowletScrollButton* button : { upButton, downButton }) {
        SetButtonPressed(*button, false);
        SetButtonHover(*button, false);
    }
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->LeaveAll();
    ShowToolTip(m_impl->m_hostToolTip);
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
    ShowToolTip(object->toolTip);
}

void wxStowlet::ShowToolTip(const wxString& text)
{
    // Re-setting the same text would restart the tooltip's timer on every motion.
    if (GetToolTipText() == text)
        return;
    m_impl->m_settingToolTip = true;
    SetToolTip(text);
    m_impl->m_settingToolTip = false;
}

// A tooltip the host sets is the one shown off every object.
void wxStowlet::DoSetToolTipText(const wxString& tip)
{
    if (!m_impl->m_settingToolTip)
        m_impl->m_hostToolTip = tip;
    wxControl::DoSetToolTipText(tip);
}

void wxStowlet::DoSetToolTip(wxToolTip* tip)
{
    if (!m_impl->m_settingToolTip)
        m_impl->m_hostToolTip = tip ? tip->GetTip() : wxString();
    wxControl::DoSetToolTip(tip);
}

// --- the tab's part: what a host calling the tab's handlers gets ------------------------------

void wxStowletTab::OnLeftDown(wxMouseEvent& event)
{
    if (owner)
        PressAt(owner->HitTest(event.GetPosition()));
}

void wxStowletTab::OnLeftUp(wxMouseEvent& event)
{
    if (owner)
        ReleaseAt(owner->HitTest(event.GetPosition()));
}

void wxStowletTab::OnMotion(wxMouseEvent& event)
{
    if (owner)
        HoverAt(owner->HitTest(event.GetPosition()));
}

void wxStowletTab::OnClientMotion(wxMouseEvent& event)
{
    if (!owner)
        return;
    HoverItemsAt(owner->HitTest(event.GetPosition()));
}

/*
 * Drives the control with hand-built mouse events. Send dispatches each one synchronously, then
 * runs Update and SyncX, so timing a step covers both handling and repaint. The two step methods
 * take their coordinates from the selected tab's current layout and send nothing if it has too few
 * slots.
 */
#include "paint_ops.h"

#include <wx/event.h>

#include <wxstowlet/stowlet.h>

#include "harness.h"

void StowletPointer::Send(int type, const wxPoint& at, int rotation)
{
    wxMouseEvent event(type);
    event.SetEventObject(m_control);
    event.SetId(m_control->GetId());
    event.SetPosition(at);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = 120;
    event.m_linesPerAction = 3;
    event.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    m_control->GetEventHandler()->ProcessEvent(event);
    m_control->Update();
    SyncX();
}

void StowletPointer::MoveToNextItem()
{
    wxStowletTab* tab = m_control->GetSelectedTab();
    // By slot, so that under a filter the neighbours are shown ones (without one, slots are the
    // items).
    if (!tab || tab->SlotCount() < 2)
        return;
    const int first = std::max(0, tab->firstVisible);
    // With firstVisible 5 the targets alternate between slots 6 and 7; the clamp keeps short tabs
    // in range, so with two slots both turns land on slot 1.
    const int slot = std::min(first + 1 + (m_second ? 1 : 0), tab->SlotCount() - 1);
    m_second = !m_second;
    const wxRect rect = tab->SlotItem(slot)->GetControlRect();
    Send(wxEVT_MOTION, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

void StowletPointer::WheelStep()
{
    wxStowletTab* tab = m_control->GetSelectedTab();
    if (!tab || tab->SlotCount() == 0)
        return;
    const wxPoint centre(tab->clientRect.x + tab->clientRect.width / 2,
        tab->clientRect.y + tab->clientRect.height / 2);
    const int before = tab->SlotItem(0)->rect.y;
    Send(wxEVT_MOUSEWHEEL, centre, m_down ? -120 : 120);
    // An unmoved first slot means the wheel scrolled nothing, so the direction flips and a second
    // event goes out within the same step.
    if (tab->SlotItem(0)->rect.y == before) {
        m_down = !m_down;
        Send(wxEVT_MOUSEWHEEL, centre, m_down ? -120 : 120);
    }
}

void StowletPointer::Leave() { Send(wxEVT_LEAVE_WINDOW, wxPoint(-1, -1)); }

// The slide animation: on every 10 ms tick the captions between the closing and the opening
// tab move one step; when they arrive the final layout takes over.
#include <algorithm>

#include <wx/utils.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"

namespace {

// A slide takes a handful of steps with any usual skin; it never takes more than this.
const int kMaxAnimationSteps = 200;

} // namespace

void wxStowlet::OnTimer(wxTimerEvent&)
{
    if (previousTab)
        previousTab->HideWindow();
    if (!AnimateStep(previousTab))
        return;
    timer->Stop();
    if (selectedTab)
        selectedTab->PlaceWindow();
    // Hover states must match the captions' new places even if the mouse does not move.
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetEventObject(this);
    motion.SetId(GetId());
    motion.m_x = mouse.x;
    motion.m_y = mouse.y;
    GetEventHandler()->ProcessEvent(motion);
    UpdateLayout();
}

bool wxStowlet::AnimateStep(wxStowletTab* prev)
{
    // A step moves captions from where they are: deferred work first, as every add did it.
    FlushPendingLayout();
    const int pi = GetTabIndex(prev);
    const int si = GetTabIndex(selectedTab);
    if (pi < 0 || si < 0 || pi == si)
        return true;
    // Extreme sizes make steps that wrap around or crawl; the final layout then takes over.
    if (++m_impl->m_animationSteps > kMaxAnimationSteps)
        return true;

    const wxSize size = GetSize();
    const int W = size.x, H = size.y;
    const int TH = m_impl->m_tabHeight, TS = m_impl->m_tabSpacing, IH = m_impl->m_itemHeight,
              IS = m_impl->m_itemSpacing;
    const int n = GetTabCount();

    const int h = prev->clientRect.height;
    const int half = TH / 2;
    int s = half;
    for (int divisor : { 6, 3, 2 })
        if (h / divisor - 2 > half) {
            s = h / divisor - 2;
            break;
        }
    if (s < 0)
        s = TH / 2;
    // A step of zero (tiny or negative TabHeight) would never arrive and tick forever.
    s = std::max(s, 1);

    bool done;
    int closing;
    int bandBottom;
    if (pi < si) {
        // The new tab lies below: the captions from prev + 1 through the new tab move up.
        wxStowletTab* next = GetTab(pi + 1);
        const int rest = prev->rect.y + TH + TS - 1;
        const int move = next->rect.y - s <= rest ? next->rect.y - rest : s;
        for (int i = pi + 1; i <= si; ++i)
            GetTab(i)->rect.y -= move;
        next->rect.width = W;
        prev->rect.width = W;
        selectedTab->rect.width = W - TH;
        if (wxStowletTab* follower = GetTab(si + 1)) {
            follower->rect.width = W - TH;
            downButton->rect.y = follower->rect.y;
            bandBottom = follower->rect.y + TH;
        } else {
            downButton->rect.y = selectedTab->rect.y + TH + IH + TS - 1;
            if (downButton->rect.y + downButton->rect.height < H)
                downButton->rect.y = H - TH;
            bandBottom = H;
        }
        upButton->rect.y = selectedTab->rect.y;
        closing = next->rect.y - prev->rect.y - TH + 1;
        done = next->rect.y <= rest;
    } else {
        // The new tab lies above: the captions from the new tab + 1 through prev move down.
        int target = H - (n - si - 1) * (TH + TS);
        if (target <= selectedTab->rect.y + IS + IH)
            target = selectedTab->rect.y + TH + IS + IH + TS - 1;
        wxStowletTab* next = GetTab(si + 1);
        const int move = next->rect.y + s >= target ? target - next->rect.y : s;
        for (int i = si + 1; i <= pi; ++i)
            GetTab(i)->rect.y += move;
        selectedTab->rect.width = W - TH - 1;
        next->rect.width = W - TH - 1;
        if (prev != next)
            prev->rect.width = W;
        upButton->rect.y = selectedTab->rect.y;
        downButton->rect.y = next->rect.y;
        if (wxStowletTab* follower = GetTab(pi + 1)) {
            follower->rect.width = W;
            closing = follower->rect.y - prev->rect.y - TH - 1;
            bandBottom = follower->rect.y + TH;
        } else {
            closing = H - prev->rect.y - TH - IH + 1;
            bandBottom = H;
        }
        done = next->rect.y >= target;
    }
    if (done)
        closing = 0;

    prev->clientRect = wxRect(prev->rect.x, prev->rect.y + TH - 1, W, closing);
    selectedTab->clientRect = wxRect(selectedTab->rect.x, selectedTab->rect.y + TH - 1, W,
        downButton->rect.y - selectedTab->rect.y - TH + 1);
    const int top = std::min(prev->rect.y, selectedTab->rect.y);
    RefreshArea(wxRect(0, top, W, bandBottom - top));
    PlaceEditor();
    return done;
}

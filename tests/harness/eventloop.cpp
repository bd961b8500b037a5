/*
 * Turns the active event loop by hand until a condition holds; the other waits build on that
 * polling or repeat its yield-and-process step a fixed number of times.
 */
#include "eventloop.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs)
{
    wxStopWatch watch;
    while (!done()) {
        if (watch.Time() > timeoutMs)
            return done();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        // Asked again after the events ran, so a condition they fulfilled costs no extra sleep.
        if (!done())
            wxMilliSleep(1);
    }
    return true;
}

void DeliverQueuedEvents(int timeoutMs)
{
    RunLoopUntil([] { return !wxTheApp->HasPendingEvents(); }, timeoutMs);
}

void Settle()
{
    // Handling one batch can queue another, hence several passes.
    for (int i = 0; i < 3; ++i) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
    }
}

void DestroyNow(wxWindow* window)
{
    if (!window)
        return;
    window->Destroy();
    // After deletion the pointer serves only for the lookup and must not be dereferenced.
    RunLoopUntil([window] {
        wxTheApp->ProcessPendingEvents();
        return !wxTheApp->IsScheduledForDestruction(window);
    });
}

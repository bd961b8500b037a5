#include "fixture.h"

#include <wx/app.h>

void StowletTest::SetUp()
{
    frame = new wxFrame(
        nullptr, wxID_ANY, "wxStowlet test", wxPoint(20, 20), wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    CreateControl();
}

void StowletTest::TearDown()
{
    recorder.Detach();
    if (frame) {
        wxFrame* dying = frame;
        frame = nullptr;
        ctrl = nullptr;
        // Not left to a later test's event loop: a timer of the control or a handler bound to
        // this test must not outlive it.
        DestroyNow(dying);
    }
    DeliverQueuedEvents();
}

wxStowlet* StowletTest::CreateControl(int width, int height)
{
    recorder.Detach();
    if (ctrl)
        ctrl->Destroy();
    DeliverQueuedEvents();
    ctrl = new wxStowlet(frame, 10001, wxDefaultPosition, wxSize(width, height), wxBORDER_NONE);
    frame->SetClientSize(width, height);
    ctrl->SetSize(0, 0, width, height);
    if (!frame->IsShown())
        frame->Show();
    // The frame's own size events (it resizes a sole child to its client area) may arrive after
    // the control already has its size, carrying the previous case's client size; wait until the
    // frame reports the new one too, and put the control right again if a late event moved it.
    const wxSize want(width, height);
    for (int round = 0; round < 5; ++round) {
        RunLoopUntil([&] {
            return ctrl->IsShownOnScreen() && frame->GetClientSize() == want
                && ctrl->GetSize() == want;
        });
        Settle();
        if (ctrl->GetSize() == want)
            break;
        frame->SetClientSize(want);
        ctrl->SetSize(0, 0, width, height);
    }
    recorder.Attach(frame, ctrl);
    return ctrl;
}

void StowletTest::AddTabs(int n)
{
    const int first = ctrl->GetTabCount();
    for (int i = 0; i < n; ++i)
        ctrl->AddTab(new wxStowletTab(wxString::Format("Tab %d", first + i), first + i, -1));
}

void StowletTest::AddItems(int tabIndex, int n)
{
    wxStowletTab* tab = ctrl->GetTab(tabIndex);
    const int first = tab->GetItemCount();
    for (int i = 0; i < n; ++i)
        tab->AddItem(wxStowletItem(wxString::Format("Item %d", first + i), first + i, -1));
}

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
        dying->Destroy();
        // Destroy() only schedules a frame's deletion, which the toolkit carries out when it
        // next processes its queue; finish it here, so that nothing of this test (a timer of
        // its control, a handler bound to the test) outlives the test.
        RunLoopUntil([dying] {
            wxTheApp->ProcessPendingEvents();
            return !wxTheApp->IsScheduledForDestruction(dying);
        });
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
    RunLoopUntil(
        [&] { return ctrl->IsShownOnScreen() && ctrl->GetSize() == wxSize(width, height); });
    Settle();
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

// The control destroyed in its busiest moments, a thousand times each: in the middle of the
// slide animation, with notifications still queued, and while a caption is being edited. Under
// the sanitizers any use of freed memory or any leak fails the suite; in every build nothing may
// arrive from a control that is gone.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "fixture.h"

namespace {

constexpr int kRounds = 1000;

class LifetimeTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        // The controls of the rounds take the fixture's place; the recorder stays on the frame
        // and knows no control, so it can never reach one that is gone.
        recorder.Detach();
        ctrl->Destroy();
        ctrl = nullptr;
        DeliverQueuedEvents();
        recorder.Attach(frame, nullptr);
    }

    // A control with three tabs (the middle one hosting a panel) and a few items in each; its
    // notifications are still queued.
    wxStowlet* Fill(wxWindow* parent)
    {
        auto* control
            = new wxStowlet(parent, 10001, wxPoint(0, 0), wxSize(160, 300), wxBORDER_NONE);
        for (int t = 0; t < 3; ++t) {
            auto* tab = new wxStowletTab(wxString::Format("Tab %d", t), t);
            control->AddTab(tab);
            for (int i = 0; i < 4; ++i)
                tab->AddItem(wxStowletItem(wxString::Format("Item %d", i), i));
        }
        control->GetTab(1)->SetWindow(new wxPanel(control));
        return control;
    }

    // Alternates the two ways a host ends a child window.
    static void End(wxStowlet* control, int round)
    {
        if (round % 2 == 0)
            control->Destroy();
        else
            delete control;
    }

    // Runs the loop until no queued event is left and checks that none came from the control.
    void ExpectNothingAfter(size_t before, int round)
    {
        DeliverQueuedEvents();
        ASSERT_EQ(recorder.events.size(), before)
            << "round " << round << ": " << EventName(recorder.events.back().type)
            << " arrived from a destroyed control";
    }

    // Waits for one real tick of the control's timer (bounded).
    bool WaitForTick(wxStowlet* control)
    {
        ticks = 0;
        control->Bind(wxEVT_TIMER, &LifetimeTest::CountTick, this);
        const bool ticked = RunLoopUntil([&] { return ticks > 0; }, 2000);
        control->Unbind(wxEVT_TIMER, &LifetimeTest::CountTick, this);
        return ticked;
    }
    void CountTick(wxTimerEvent& event)
    {
        ++ticks;
        event.Skip();
    }
    int ticks = 0;
};

TEST_F(LifetimeTest, DestroyedInTheMiddleOfTheSlideAnimation)
{
    for (int round = 0; round < kRounds; ++round) {
        wxStowlet* control = Fill(frame);
        const bool realTick = round % 50 == 0;
        // The size event a new window gets lays the captions out at their final places, which
        // would end the slide at once; let it come first.
        if (realTick)
            Settle();
        // The ticks as the timer delivers them, without waiting 10 ms for each.
        wxTimerEvent tick(*control->timer);
        // On a loaded machine the window's size event can still come during the real tick and
        // end the slide at once; the next attempt then starts from settled captions.
        bool midSlide = false;
        for (int attempt = 0; attempt < 5 && !midSlide; ++attempt) {
            if (attempt > 0)
                control->GetTab(2)->Select(true);
            for (int n = 0; n < 100 && control->IsAnimating(); ++n)
                control->GetEventHandler()->ProcessEvent(tick);
            // Opening the first tab again slides the captions below it down over several ticks.
            control->GetTab(0)->Select(true);
            const int middleY = control->GetTab(1)->rect.y;
            if (realTick) {
                ASSERT_TRUE(WaitForTick(control));
            } else {
                control->GetEventHandler()->ProcessEvent(tick);
            }
            midSlide = control->IsAnimating() && control->GetTab(1)->rect.y > middleY;
        }
        ASSERT_TRUE(midSlide) << "round " << round;
        const size_t before = recorder.events.size();
        End(control, round);
        ExpectNothingAfter(before, round);
    }
}

TEST_F(LifetimeTest, DestroyedWithNotificationsStillQueued)
{
    for (int round = 0; round < kRounds; ++round) {
        wxStowlet* control = Fill(frame);
        // Every kind of structural notification, some naming objects destroyed right after.
        wxStowletTab* tab = control->GetTab(0);
        tab->SwapItems(0, 3);
        tab->DeleteItem(1);
        control->SwapTabs(0, 2);
        control->GetTab(1)->Select(true);
        control->DeleteTab(round % 3);
        control->AddTab(new wxStowletTab("Late"));
        ASSERT_TRUE(wxTheApp->HasPendingEvents()) << "round " << round;
        const size_t before = recorder.events.size();
        End(control, round);
        ExpectNothingAfter(before, round);
    }
}

TEST_F(LifetimeTest, DestroyedWhileACaptionIsEdited)
{
    for (int round = 0; round < kRounds; ++round) {
        wxStowlet* control = Fill(frame);
        // An item of a closed tab (opened for the edit), a tab caption, or an item of the open one.
        wxStowletItem* object = round % 3 == 0 ? control->GetTab(0)->GetItem(2)
            : round % 3 == 1                   ? static_cast<wxStowletItem*>(control->GetTab(1))
                                               : control->GetTab(2)->GetItem(3);
        control->EditCaption(object);
        ASSERT_EQ(control->GetEditedObject(), object) << "round " << round;
        control->editor->ChangeValue("typed");
        // Enter pressed but not yet delivered when the control goes.
        wxCommandEvent enter(wxEVT_TEXT_ENTER, control->editor->GetId());
        enter.SetEventObject(control->editor);
        control->editor->GetEventHandler()->AddPendingEvent(enter);
        if (round % 50 == 0) {
            ASSERT_TRUE(RunLoopUntil([&] { return control->editor->HasFocus(); }))
                << "round " << round;
        }
        const size_t before = recorder.events.size();
        End(control, round);
        ExpectNothingAfter(before, round);
    }
}

// A top-level window goes at the next idle time, not at once: the timer and the queued
// notifications may still reach the control between Destroy and the deletion.
TEST_F(LifetimeTest, DestroyedWithItsFrameWhileAnimatingAndEditing)
{
    for (int round = 0; round < kRounds / 10; ++round) {
        auto* own = new wxFrame(nullptr, wxID_ANY, "lifetime", wxPoint(200, 20), wxSize(180, 340));
        wxStowlet* control = Fill(own);
        own->Show();
        control->GetTab(round % 2 ? 0 : 2)->Select(true);
        control->EditCaption(control->GetTab(2)->GetItem(1));
        own->Destroy();
        ASSERT_TRUE(RunLoopUntil([] { return wxTopLevelWindows.GetCount() == 1; }))
            << "round " << round;
        DeliverQueuedEvents();
    }
}

} // namespace

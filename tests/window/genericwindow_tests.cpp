// The toolkit's generic window behaviour (creation, children, focus, keys, show and hide,
// enabling, tooltips, sizes and positions), checked on a plain wxWindow and on the control side
// by side: each case runs the same checks on both, and where the control must differ the case
// says how (the README lists these differences).
#include <functional>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <wxstowlet/stowlet.h>

#include "eventloop.h"

namespace {

enum class Kind { Plain, Control };

const char* Name(Kind kind) { return kind == Kind::Plain ? "wxWindow" : "wxStowlet"; }

class GenericWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "generic window", wxPoint(20, 20), wxSize(400, 400));
        // Something else to take the focus, and a sibling that comes before the subject.
        other = new wxButton(frame, wxID_ANY, "Other", wxPoint(300, 0), wxSize(90, 30));
        frame->Show();
        RunLoopUntil([&] { return frame->IsShownOnScreen(); });
        // Away from where the cases point, so that no tooltip of a previous case shows there.
        MoveTo(frame, wxPoint(250, 380));
    }
    void TearDown() override
    {
        DestroyNow(frame);
        DeliverQueuedEvents();
    }

    // A window of that kind in the frame, at (0, 40) and 200 x 300, shown.
    wxWindow* Make(Kind kind, wxWindowID id = wxID_ANY)
    {
        wxWindow* window = kind == Kind::Plain
            ? new wxWindow(frame, id, wxPoint(0, 40), wxSize(200, 300), wxBORDER_NONE)
            : new wxStowlet(frame, id, wxPoint(0, 40), wxSize(200, 300), wxBORDER_NONE);
        RunLoopUntil([&] { return window->IsShownOnScreen(); });
        Settle();
        return window;
    }

    // Runs check on a window of each kind, one after the other, destroying each afterwards.
    void ForBoth(const std::function<void(Kind, wxWindow*)>& check)
    {
        for (Kind kind : { Kind::Plain, Kind::Control }) {
            SCOPED_TRACE(Name(kind));
            wxWindow* window = Make(kind);
            check(kind, window);
            window->Destroy();
            DeliverQueuedEvents();
        }
    }

    // Counts the events of one type that reach a window (and lets them go on).
    template <class Event> static std::shared_ptr<int> Count(wxWindow* window, wxEventType type)
    {
        auto count = std::make_shared<int>(0);
        window->Bind(wxEventTypeTag<Event>(type), [count](Event& event) {
            ++*count;
            event.Skip();
        });
        return count;
    }

    // Real input: moves the pointer to a point of the window and waits until it is there.
    void MoveTo(wxWindow* window, const wxPoint& point)
    {
        const wxPoint target = window->ClientToScreen(point);
        sim.MouseMove(target);
        RunLoopUntil([&] { return wxGetMousePosition() == target; }, 2000);
        Settle();
    }

    wxFrame* frame = nullptr;
    wxButton* other = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(GenericWindow, Creation)
{
    for (Kind kind : { Kind::Plain, Kind::Control }) {
        SCOPED_TRACE(Name(kind));
        // In one step, by the constructor.
        wxWindow* window = Make(kind, 4321);
        EXPECT_EQ(window->GetParent(), frame);
        EXPECT_EQ(window->GetGrandParent(), nullptr);
        EXPECT_EQ(window->GetId(), 4321);
        EXPECT_EQ(wxWindow::FindWindowById(4321, frame), window);
        EXPECT_TRUE(frame->GetChildren().Find(window));
        EXPECT_TRUE(window->IsShown());
        EXPECT_FALSE(window->IsTopLevel());
        window->SetName("subject");
        EXPECT_EQ(wxWindow::FindWindowByName("subject", frame), window);
        window->Destroy();
        DeliverQueuedEvents();
        EXPECT_EQ(wxWindow::FindWindowById(4321, frame), nullptr);

        // In two steps, by class name, as resource loaders make windows.
        wxObject* object = wxCreateDynamicObject(Name(kind));
        wxWindow* made = wxDynamicCast(object, wxWindow);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetHandle(), nullptr);
        const bool created = kind == Kind::Plain
            ? made->Create(frame, 4322, wxPoint(0, 40), wxSize(200, 300))
            : static_cast<wxStowlet*>(made)->Create(frame, 4322, wxPoint(0, 40), wxSize(200, 300));
        ASSERT_TRUE(created);
        EXPECT_NE(made->GetHandle(), nullptr);
        EXPECT_EQ(made->GetParent(), frame);
        EXPECT_EQ(made->GetSize(), wxSize(200, 300));
        made->Destroy();
        DeliverQueuedEvents();
    }
}

TEST_F(GenericWindow, Children)
{
    ForBoth([&](Kind kind, wxWindow* window) {
        // The control's caption editor is a child of it, hidden until an edit.
        const size_t own = kind == Kind::Control ? 1 : 0;
        ASSERT_EQ(window->GetChildren().size(), own);
        wxWindow* first = new wxWindow(window, wxID_ANY, wxPoint(10, 200), wxSize(20, 20));
        wxWindow* second = new wxWindow(window, wxID_ANY, wxPoint(40, 200), wxSize(20, 20));
        EXPECT_EQ(window->GetChildren().size(), own + 2);
        EXPECT_EQ(first->GetParent(), window);
        EXPECT_EQ(first->GetGrandParent(), frame);
        EXPECT_EQ(first->GetNextSibling(), second);
        EXPECT_EQ(second->GetPrevSibling(), first);
        EXPECT_EQ(window->GetPrevSibling(), other);

        EXPECT_TRUE(second->Reparent(frame));
        EXPECT_EQ(window->GetChildren().size(), own + 1);
        EXPECT_EQ(second->GetParent(), frame);
        second->Destroy();

        EXPECT_TRUE(window->DestroyChildren());
        EXPECT_TRUE(window->GetChildren().empty());
        if (kind == Kind::Control) {
            // The control makes a new editor when it next needs one.
            wxStowlet* control = static_cast<wxStowlet*>(window);
            control->AddTab(new wxStowletTab("Tab", 0));
            control->EditCaption(control->GetTab(0));
            EXPECT_EQ(control->GetEditedObject(), control->GetTab(0));
            EXPECT_EQ(window->GetChildren().size(), 1u);
            control->CloseEditor(false);
        }
    });
}

TEST_F(GenericWindow, FocusAndKeys)
{
    ForBoth([&](Kind, wxWindow* window) {
        EXPECT_TRUE(window->AcceptsFocus());
        EXPECT_TRUE(window->CanAcceptFocus());
        const auto gained = Count<wxFocusEvent>(window, wxEVT_SET_FOCUS);
        const auto lost = Count<wxFocusEvent>(window, wxEVT_KILL_FOCUS);
        window->SetFocus();
        ASSERT_TRUE(RunLoopUntil([&] { return window->HasFocus(); }));
        EXPECT_EQ(wxWindow::FindFocus(), window);
        EXPECT_TRUE(RunLoopUntil([&] { return *gained == 1; }));

        // Keys reach the focused window's handlers (the control passes on every key unless it
        // was made with wxSTOWLET_KEYBOARD).
        const auto down = Count<wxKeyEvent>(window, wxEVT_KEY_DOWN);
        const auto chars = Count<wxKeyEvent>(window, wxEVT_CHAR);
        sim.Char('k');
        EXPECT_TRUE(RunLoopUntil([&] { return *down == 1 && *chars == 1; }))
            << *down << " key downs, " << *chars << " chars";

        other->SetFocus();
        ASSERT_TRUE(RunLoopUntil([&] { return other->HasFocus(); }));
        EXPECT_FALSE(window->HasFocus());
        EXPECT_TRUE(RunLoopUntil([&] { return *lost == 1; }));

        window->Disable();
        EXPECT_FALSE(window->CanAcceptFocus());
        window->Enable();
        window->Hide();
        EXPECT_FALSE(window->CanAcceptFocus());
    });
}

TEST_F(GenericWindow, ShowAndHide)
{
    ForBoth([&](Kind, wxWindow* window) {
        std::vector<bool> shown;
        window->Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
            shown.push_back(event.IsShown());
            event.Skip();
        });
        EXPECT_TRUE(window->IsShownOnScreen());
        EXPECT_FALSE(window->Show()) << "shown already: nothing changes";
        EXPECT_TRUE(window->Hide());
        EXPECT_FALSE(window->IsShown());
        EXPECT_FALSE(window->IsShownOnScreen());
        EXPECT_FALSE(window->Hide());
        EXPECT_TRUE(window->Show());
        EXPECT_TRUE(window->IsShown());
        RunLoopUntil([&] { return shown.size() >= 2; });
        EXPECT_EQ(shown, (std::vector<bool> { false, true }));

        // Hidden with its parent, shown again with it.
        frame->Hide();
        EXPECT_TRUE(window->IsShown());
        EXPECT_FALSE(window->IsShownOnScreen());
        frame->Show();
        EXPECT_TRUE(RunLoopUntil([&] { return window->IsShownOnScreen(); }));
    });
}

TEST_F(GenericWindow, Enable)
{
    ForBoth([&](Kind, wxWindow* window) {
        wxWindow* child = new wxWindow(window, wxID_ANY, wxPoint(150, 250), wxSize(20, 20));
        EXPECT_TRUE(window->IsEnabled());
        EXPECT_FALSE(window->Enable()) << "enabled already: nothing changes";
        EXPECT_TRUE(window->Disable());
        EXPECT_FALSE(window->IsEnabled());
        EXPECT_FALSE(window->IsThisEnabled());
        EXPECT_FALSE(child->IsEnabled()) << "disabled with its parent";
        EXPECT_TRUE(child->IsThisEnabled());

        // A disabled window gets no clicks; enabled again, it does. (The toolkit reports the
        // second of two quick presses as a double click.)
        const auto presses = Count<wxMouseEvent>(window, wxEVT_LEFT_DOWN);
        const auto doubles = Count<wxMouseEvent>(window, wxEVT_LEFT_DCLICK);
        MoveTo(window, wxPoint(100, 30));
        sim.MouseClick();
        Settle();
        EXPECT_EQ(*presses + *doubles, 0);
        EXPECT_TRUE(window->Enable());
        EXPECT_TRUE(child->IsEnabled());
        sim.MouseClick();
        EXPECT_TRUE(RunLoopUntil([&] { return *presses + *doubles == 1; }));
    });
}

TEST_F(GenericWindow, ToolTips)
{
    ForBoth([&](Kind kind, wxWindow* window) {
        EXPECT_EQ(window->GetToolTip(), nullptr);
        window->SetToolTip("A tip");
        ASSERT_NE(window->GetToolTip(), nullptr);
        EXPECT_EQ(window->GetToolTip()->GetTip(), "A tip");
        EXPECT_EQ(window->GetToolTipText(), "A tip");
        window->SetToolTip(new wxToolTip("Another tip"));
        EXPECT_EQ(window->GetToolTipText(), "Another tip");
        window->UnsetToolTip();
        EXPECT_EQ(window->GetToolTip(), nullptr);

        // The control shows the tip of what is under the pointer: a host's own tip gives way to
        // it once the pointer moves over a caption.
        window->SetToolTip("A tip");
        if (kind == Kind::Control) {
            wxStowlet* control = static_cast<wxStowlet*>(window);
            wxStowletTab* tab = new wxStowletTab("Tab", 0);
            tab->SetToolTip("The tab's tip");
            control->AddTab(tab);
        }
        MoveTo(window, wxPoint(50, 5));
        MoveTo(window, wxPoint(60, 6));
        const wxString expected = kind == Kind::Control ? "The tab's tip" : "A tip";
        EXPECT_TRUE(RunLoopUntil([&] { return window->GetToolTipText() == expected; }))
            << window->GetToolTipText();
        MoveTo(frame, wxPoint(0, 0));
    });
}

TEST_F(GenericWindow, SizesAndPositions)
{
    ForBoth([&](Kind kind, wxWindow* window) {
        EXPECT_EQ(window->GetSize(), wxSize(200, 300));
        EXPECT_EQ(window->GetClientSize(), wxSize(200, 300)) << "no border";
        EXPECT_EQ(window->GetPosition(), wxPoint(0, 40));
        EXPECT_EQ(window->GetRect(), wxRect(0, 40, 200, 300));
        EXPECT_EQ(window->GetScreenPosition(), frame->ClientToScreen(wxPoint(0, 40)));
        EXPECT_EQ(
            window->ClientToScreen(wxPoint(5, 7)) - window->GetScreenPosition(), wxPoint(5, 7));

        const auto sizes = Count<wxSizeEvent>(window, wxEVT_SIZE);
        window->SetSize(10, 50, 150, 250);
        EXPECT_EQ(window->GetRect(), wxRect(10, 50, 150, 250));
        EXPECT_TRUE(RunLoopUntil([&] { return *sizes >= 1; }));
        window->SetClientSize(120, 90);
        EXPECT_EQ(window->GetClientSize(), wxSize(120, 90));
        window->Move(30, 60);
        EXPECT_EQ(window->GetPosition(), wxPoint(30, 60));
        // Parts left unspecified keep their value.
        window->SetSize(wxDefaultCoord, wxDefaultCoord, 110, wxDefaultCoord, wxSIZE_USE_EXISTING);
        EXPECT_EQ(window->GetRect(), wxRect(30, 60, 110, 90));

        window->SetMinSize(wxSize(80, 70));
        EXPECT_EQ(window->GetMinSize(), wxSize(80, 70));
        window->SetMaxSize(wxSize(500, 600));
        EXPECT_EQ(window->GetMaxSize(), wxSize(500, 600));
        const wxSize best = window->GetBestSize();
        EXPECT_GE(best.x, 80);
        EXPECT_GE(best.y, 70);
        EXPECT_LE(best.x, 500);
        EXPECT_LE(best.y, 600);
        // A plain window without children may be as small as its minimum; the control asks for
        // room for its content (see the best size tests).
        if (kind == Kind::Plain)
            EXPECT_EQ(best, wxSize(80, 70));
        else
            EXPECT_GT(best.y, 70);
        window->SetMinSize(wxDefaultSize);
        window->SetMaxSize(wxDefaultSize);
        EXPECT_EQ(window->GetEffectiveMinSize(), window->GetBestSize());

        // Fonts and colours read back as set (the control's skin keeps its own, taken when it
        // was created).
        window->SetBackgroundColour(*wxBLUE);
        EXPECT_EQ(window->GetBackgroundColour(), *wxBLUE);
        window->SetForegroundColour(*wxGREEN);
        EXPECT_EQ(window->GetForegroundColour(), *wxGREEN);
        wxFont font = window->GetFont();
        font.SetPointSize(font.GetPointSize() + 3);
        window->SetFont(font);
        EXPECT_EQ(window->GetFont(), font);
        window->Refresh();
        window->Update();
    });
}

} // namespace

namespace {

// Made as a frame's only child, the control sends the frame no size event, as a plain window
// does not: the frame does not stretch it, it keeps the size it was made with and then the
// client size it is given.
TEST(GenericWindowAlone, CreationSendsTheParentNoSizeEvent)
{
    for (Kind kind : { Kind::Plain, Kind::Control }) {
        SCOPED_TRACE(Name(kind));
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "alone", wxPoint(20, 20), wxSize(300, 400));
        frame->Show();
        RunLoopUntil([&] { return frame->IsShownOnScreen(); });
        Settle();
        int frameSizes = 0;
        frame->Bind(wxEVT_SIZE, [&](wxSizeEvent& event) {
            ++frameSizes;
            event.Skip();
        });
        wxWindow* window = kind == Kind::Plain
            ? new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(160, 300))
            : new wxStowlet(frame, wxID_ANY, wxPoint(0, 0), wxSize(160, 300));
        RunLoopUntil([&] { return window->IsShownOnScreen(); });
        // Whatever the toolkit still had to deliver about the new window.
        for (int i = 0; i < 10; ++i) {
            Settle();
            wxMilliSleep(5);
        }
        EXPECT_EQ(frameSizes, 0);
        EXPECT_EQ(window->GetSize(), wxSize(160, 300));
        window->SetClientSize(50, 40);
        Settle();
        EXPECT_EQ(window->GetClientSize(), wxSize(50, 40));
        DestroyNow(frame);
        DeliverQueuedEvents();
    }
}

} // namespace

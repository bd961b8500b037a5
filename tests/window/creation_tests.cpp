// Two-step creation: the default constructor (what creation by class name calls) followed by
// Create, and followed by the base class's Create alone, both give a working control.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/valgen.h>

#include <wxstowlet/stowlet.h>

#include "eventloop.h"
#include "pixels.h"

namespace {

class Creation : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "creation", wxPoint(20, 20), wxSize(300, 400));
        // A second child, so that the frame does not stretch the control over its client area.
        new wxWindow(frame, wxID_ANY, wxPoint(200, 0), wxSize(20, 20));
    }
    void TearDown() override
    {
        DestroyNow(frame);
        DeliverQueuedEvents();
    }

    // A control made by class name, as resource loaders make it.
    static wxStowlet* ByClassName()
    {
        wxObject* object = wxCreateDynamicObject("wxStowlet");
        wxStowlet* control = wxDynamicCast(object, wxStowlet);
        if (!control)
            delete object;
        return control;
    }

    // Fills the control before its window is shown, then checks what a control made by the
    // constructor does: layout, painting in the skin's colours, the slide animation, a caption
    // edit. A failed toolkit assertion fails the test (see the test main).
    void ExpectWorkingControl(wxStowlet* control)
    {
        control->SetItemSelectedColour(*wxRED);
        control->SetSelectNewTab(false); // the first tab stays open
        for (int t = 0; t < 3; ++t)
            control->AddTab(new wxStowletTab(wxString::Format("Tab %d", t), t));
        for (int i = 0; i < 5; ++i)
            control->GetTab(0)->AddItem(wxStowletItem(wxString::Format("Item %d", i), i));
        control->SetSize(0, 0, 160, 300);
        frame->Show();
        ASSERT_TRUE(RunLoopUntil([&] { return control->IsShownOnScreen(); }));
        Settle();

        EXPECT_TRUE(control->timer && control->upButton && control->downButton && control->editor);
        EXPECT_EQ(control->GetItemSelectedColour(), *wxRED) << "a setting made before stays";
        EXPECT_EQ(control->GetTab(2)->rect, wxRect(0, 279, 160, 20)) << "laid out at its size";
        wxStowletTab* open = control->GetTab(0);
        ASSERT_EQ(open->GetSelectedIndex(), 4) << "the last item added to the open tab";
        const wxRect cell = open->GetItem(4)->GetControlRect();
        const wxImage image = RenderControl(control);
        EXPECT_TRUE(PixelIs(image, cell.GetRight() - 3, cell.y + cell.height / 2, *wxRED))
            << PixelText(image, cell.GetRight() - 3, cell.y + cell.height / 2);

        control->GetTab(1)->Select(true);
        EXPECT_TRUE(control->IsAnimating());
        EXPECT_TRUE(RunLoopUntil([&] { return !control->IsAnimating(); }));
        EXPECT_EQ(control->GetSelectedTab(), control->GetTab(1));

        control->EditCaption(control->GetTab(2));
        EXPECT_TRUE(RunLoopUntil([&] { return control->editor && control->editor->IsShown(); }));
        control->CloseEditor(false);
        control->Refresh();
        control->Update();
    }

    wxFrame* frame = nullptr;
};

TEST_F(Creation, ByClassNameThenCreate)
{
    wxStowlet* control = ByClassName();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetHandle(), nullptr);
    EXPECT_EQ(control->timer, nullptr) << "no parts before the window";
    ASSERT_TRUE(control->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(160, 300)));
    EXPECT_FALSE(control->Create(frame, wxID_ANY)) << "a second Create is refused";
    ExpectWorkingControl(control);
}

// As the toolkit's controls: a validator and a name may be given, and the name defaults to
// wxStowletNameStr; a name alone still works as before.
TEST_F(Creation, WithAValidatorAndTheDefaultName)
{
    wxStowlet* plain = new wxStowlet(frame, wxID_ANY);
    EXPECT_EQ(plain->GetName(), wxStowletNameStr);
    EXPECT_EQ(plain->GetName(), "control");
    EXPECT_EQ(plain->GetValidator(), nullptr);

    wxStowlet* checked = new wxStowlet(frame, wxID_ANY, wxDefaultPosition, wxSize(160, 300), 0,
        wxGenericValidator(static_cast<bool*>(nullptr)), "checked");
    EXPECT_EQ(checked->GetName(), "checked");
    EXPECT_NE(checked->GetValidator(), nullptr);
    EXPECT_EQ(checked->GetValidator()->GetWindow(), checked);

    wxStowlet* named = ByClassName();
    ASSERT_TRUE(named->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(160, 300), 0, "named"));
    EXPECT_EQ(named->GetName(), "named");
    ExpectWorkingControl(named);
}

TEST_F(Creation, ByClassNameThenTheBaseClassCreate)
{
    wxStowlet* control = ByClassName();
    ASSERT_NE(control, nullptr);
    // The base class's Create knows nothing of the timer, the editor or the scroll buttons; the
    // control makes them with its first event.
    ASSERT_TRUE(control->wxControl::Create(frame, wxID_ANY, wxDefaultPosition, wxSize(160, 300)));
    ExpectWorkingControl(control);
}

} // namespace

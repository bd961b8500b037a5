// Presses, releases, motion and leaving the window repaint exactly the objects whose look
// changed: the region the control is asked to paint holds them, and no object beyond them (the
// toolkit joins the rectangles of one paint into their bounding box).
#include "inputsupport.h"

namespace {

// The handler bound in SetUp gathers update regions into painted, and PaintedBy brackets one batch
// of events with two Update calls so that painted holds only what that batch caused.
class Repaint : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        // Paints what is still pending from creation before the handler listens.
        ctrl->Update();
        ctrl->Bind(wxEVT_PAINT, &Repaint::OnPaint, this);
    }
    void TearDown() override
    {
        // The binding holds a pointer to this fixture, so it has to go while both still exist.
        ctrl->Unbind(wxEVT_PAINT, &Repaint::OnPaint, this);
        InputTest::TearDown();
    }
    void OnPaint(wxPaintEvent& event)
    {
        // The update region can only be read during a paint event; Union adds up several paints.
        painted.Union(ctrl->GetUpdateRegion());
        // Lets the control's own paint handler run as well.
        event.Skip();
    }
    // What the events sent to the control ask to be painted.
    wxRegion PaintedBy(const std::function<void()>& send)
    {
        // Flushes earlier invalidations, which would otherwise be counted as caused by send.
        ctrl->Update();
        painted.Clear();
        send();
        // Paints at once, so OnPaint has run before painted is returned.
        ctrl->Update();
        return painted;
    }
    wxPoint Centre(int item) const { return CentreOf(tab0->items[item]); }

    wxRegion painted;
};

TEST_F(Repaint, OnlyTheObjectsWhoseLookChanged)
{
    // Gives the first case an old selection to repaint.
    Send(wxEVT_LEFT_DOWN, Centre(1));
    Send(wxEVT_LEFT_UP, Centre(1));
    ASSERT_EQ(tab0->selectedIndex, 1);

    const struct
    {
        const char* what;
        std::function<void()> send;
        // Objects lying between two repainted ones are listed in neither: with items 1 and 3
        // repainted, the joined box may cover item 2, so item 5 is checked instead.
        std::vector<wxPoint> repainted, untouched;
    } cases[] = {
        { "a press on another item: the old selection and the new one",
            [&] { Send(wxEVT_LEFT_DOWN, Centre(3)); }, { Centre(1), Centre(3) },
            { Centre(5), CentreOf(ctrl->GetTab(1)), CentreOf(tab0) } },
        { "the release: the pressed item", [&] { Send(wxEVT_LEFT_UP, Centre(3)); }, { Centre(3) },
            { Centre(1), Centre(2), CentreOf(ctrl->GetTab(1)) } },
        { "motion onto an item: the one it left and it", [&] { Send(wxEVT_MOTION, Centre(6)); },
            { Centre(3), Centre(6) }, { Centre(2), Centre(8), CentreOf(tab0) } },
        { "motion to a caption: the item it left and the caption",
            [&] { Send(wxEVT_MOTION, CentreOf(ctrl->GetTab(1))); },
            { Centre(6), CentreOf(ctrl->GetTab(1)) }, { Centre(3), CentreOf(tab0) } },
        { "motion onto a button: the caption it left and the button",
            [&] { Send(wxEVT_MOTION, CentreOf(ctrl->downButton)); }, { CentreOf(ctrl->downButton) },
            { Centre(3), Centre(6), CentreOf(tab0) } },
        { "leaving the window: the button", [&] { Send(wxEVT_LEAVE_WINDOW, wxPoint(-5, -5)); },
            { CentreOf(ctrl->downButton) }, { Centre(3), Centre(6), CentreOf(tab0) } },
        { "a press on the open caption: the caption",
            [&] { Send(wxEVT_LEFT_DOWN, CentreOf(tab0)); }, { CentreOf(tab0) },
            { Centre(3), Centre(6), CentreOf(ctrl->GetTab(1)) } },
    };
    // Order matters: each case starts from the pressed, hovered and selected state the one before
    // it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const wxRegion region = PaintedBy(c.send);
        for (const wxPoint& p : c.repainted)
            EXPECT_EQ(region.Contains(p), wxInRegion) << "repainted " << p.x << "," << p.y;
        for (const wxPoint& p : c.untouched)
            EXPECT_EQ(region.Contains(p), wxOutRegion) << "untouched " << p.x << "," << p.y;
    }
    // Ends the press the last case left on the open caption.
    Send(wxEVT_LEFT_UP, CentreOf(tab0));
}

} // namespace

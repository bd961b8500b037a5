// The paint handler draws what Render draws: the window's pixels, read back from the X server.
#include "paintsupport.h"

namespace {

using OnScreen = PaintTest;

TEST_F(OnScreen, PaintHandlerShowsTheRenderedPicture)
{
    OpenTabs(3, 1);
    AddItems(1, 5);
    ctrl->GetTab(0)->hover = true;
    const wxImage rendered = RenderControl(ctrl);
    ctrl->Refresh();
    ctrl->Update();
    // Probe where no text is drawn: captions, an item's fill and frame, a button, background.
    const wxPoint probes[]
        = { { 100, 10 }, { 0, 5 }, { 120, 50 }, { 1, 45 }, { 143, 24 }, { 80, 250 } };
    bool same = false;
    RunLoopUntil([&] {
        const wxImage shown = GrabFromScreen(ctrl);
        same = true;
        for (const wxPoint& p : probes)
            same = same && PixelText(shown, p.x, p.y) == PixelText(rendered, p.x, p.y);
        return same;
    });
    const wxImage shown = GrabFromScreen(ctrl);
    for (const wxPoint& p : probes)
        EXPECT_EQ(PixelText(shown, p.x, p.y), PixelText(rendered, p.x, p.y)) << p.x << "," << p.y;
}

} // namespace

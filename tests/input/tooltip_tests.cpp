// The host's own tooltip on the control: objects show theirs while the pointer is over them, and
// the host's comes back over the background, the open area and after the pointer left.
#include "inputsupport.h"

namespace {

using ToolTips = InputTest;

TEST_F(ToolTips, TheHostsTooltipComesBackOffTheObjects)
{
    ctrl->SetToolTip("host tip");
    while (tab0->GetItemCount() > 2)
        ASSERT_TRUE(tab0->DeleteItem(2));
    const wxPoint openArea(80, 150);
    const struct
    {
        const char* where;
        wxEventType type;
        wxPoint point;
        const char* tip;
    } steps[] = {
        { "over a caption", wxEVT_MOTION, CentreOf(ctrl->GetTab(1)), "Tab tip 1" },
        { "over the open area", wxEVT_MOTION, openArea, "host tip" },
        { "over an item", wxEVT_MOTION, CentreOf(tab0->items[1]), "Tip 1" },
        { "over the background", wxEVT_MOTION, wxPoint(0, 150), "host tip" },
        { "over a button", wxEVT_MOTION, CentreOf(ctrl->upButton), "Scroll Up" },
        { "out of the window", wxEVT_LEAVE_WINDOW, wxPoint(-5, -5), "host tip" },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.where);
        Send(step.type, step.point);
        EXPECT_EQ(ctrl->GetToolTipText(), step.tip);
    }
    // A new tooltip of the host's is the one that comes back; removing it leaves none.
    Send(wxEVT_MOTION, CentreOf(tab0));
    ctrl->SetToolTip("new host tip");
    Send(wxEVT_MOTION, CentreOf(tab0->items[0]));
    Send(wxEVT_MOTION, openArea);
    EXPECT_EQ(ctrl->GetToolTipText(), "new host tip");
    ctrl->UnsetToolTip();
    Send(wxEVT_MOTION, CentreOf(tab0));
    Send(wxEVT_MOTION, openArea);
    EXPECT_EQ(ctrl->GetToolTipText(), "");
}

} // namespace

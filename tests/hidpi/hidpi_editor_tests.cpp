// On a screen of scale 2, the editor's frame fits the screen.
#include <wx/display.h>

#include "editorfixture.h"

namespace {

using HiDpiEditorTest = EditorTest;

// 900 x 680 DIPs are 1800 x 1360 device pixels, more than the 1600 x 1200 screen: the frame
// shrinks to the work area.
TEST_F(HiDpiEditorTest, FrameFitsTheScreen)
{
    ASSERT_EQ(frame->GetContentScaleFactor(), 2.0);
    const wxRect area = wxDisplay(frame).GetClientArea();
    EXPECT_LE(frame->GetSize().x, area.width);
    EXPECT_LE(frame->GetSize().y, area.height);
    EXPECT_LE(frame->GetSize().x * 2, 1600);
    EXPECT_LE(frame->GetSize().y * 2, 1200);
    EXPECT_EQ(frame->GetMinSize(), frame->GetSize());
}

} // namespace

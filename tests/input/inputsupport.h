// A palette with three tabs of items, driven by real input through the X server or by mouse
// events handed straight to the control.
#ifndef STOWLET_TEST_INPUTSUPPORT_H
#define STOWLET_TEST_INPUTSUPPORT_H

#include <wx/uiaction.h>

#include "fixture.h"

class InputTest : public StowletTest
{
protected:
    // Tabs "Tab 0".."Tab 2" with tooltips "Tab tip 0".., 30 items each with tooltips
    // "Tip 0".., and "Tab 0" open with the animation finished. Geometry at TabHeight 20: captions
    // at y 0, 258 and 279; items of "Tab 0" from y 20 in rows of 20; scroll buttons at
    // (140, 0) and (140, 258).
    void SetUp() override;

    void FinishAnimation();
    // The centre of an object, in control coordinates.
    wxPoint CentreOf(const wxToolObject* object) const;
    wxPoint CentreOf(const wxStowletScrollButton* button) const;

    // Real input: the pointer goes to a point of the control, buttons and the wheel act there.
    void MoveTo(const wxPoint& point);
    void ClickAt(const wxPoint& point);
    // Turns the wheel one notch (button 4 up, 5 down) through the X server; false when the
    // tool that sends it is missing.
    bool WheelNotch(bool up);

    // A mouse event handed to the control as the toolkit would.
    void Send(wxEventType type, const wxPoint& point, int rotation = 0,
        wxMouseWheelAxis axis = wxMOUSE_WHEEL_VERTICAL);

    // y of the open tab's first item relative to its open area.
    int FirstItemY() const;

    wxStowletTab* tab0 = nullptr;
    wxUIActionSimulator sim;
};

#endif

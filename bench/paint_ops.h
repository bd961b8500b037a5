// Mouse input for the paint figures: synthetic wx mouse events processed by the control's own
// handlers, each followed by the synchronous repaint it asked for. The pointer's path through
// the X server is left out on purpose: it is the same for every control and only adds noise.
#ifndef STOWLET_BENCH_PAINT_OPS_H
#define STOWLET_BENCH_PAINT_OPS_H

#include <wx/gdicmn.h>

class wxStowlet;

class StowletPointer
{
public:
    explicit StowletPointer(wxStowlet* control)
        : m_control(control)
    {
    }
    // Moves between the centres of two neighbouring visible items of the open tab.
    void MoveToNextItem();
    // One notch of the wheel; turns round when the open tab cannot scroll further.
    void WheelStep();
    // The pointer leaves the control (clears hover states).
    void Leave();

private:
    void Send(int type, const wxPoint& at, int rotation = 0);
    wxStowlet* m_control;
    bool m_second = false;
    bool m_down = true;
};

#endif

// Dragging with the left button held, through the X server, across the toolkit's drag loop.
#ifndef STOWLET_TEST_DRAGDRIVER_H
#define STOWLET_TEST_DRAGDRIVER_H

#include <functional>
#include <vector>

#include <wx/gdicmn.h>

// True when the xdotool program that moves the pointer from the driver thread is there.
bool CanDragThroughXServer();

// Presses at start (screen coordinates), moves past the drag threshold and across to end in a
// few steps, and releases there. The toolkit's drag loop holds the mouse meanwhile, so a thread
// of the test moves it while this thread runs the event loop. The thread waits, with bounded
// loops, until started() (the drag began: nothing is moved further when it never does) and,
// when given, arrived() (the target has seen the drag) before releasing; both must be safe to
// call from another thread (read atomics). Returns once the button is up again.
void DragThroughXServer(const wxPoint& start, const wxPoint& end,
    const std::function<bool()>& started, const std::function<bool()>& arrived = nullptr);

// One stop of a longer drag: the pointer goes there in a few steps, then waits (bounded) until
// reached() says the control has seen it there (null: no wait).
struct DragStop
{
    wxPoint at; // screen coordinates
    std::function<bool()> reached;
};
// The same drag through several stops, released at the last one.
void DragAlongThroughXServer(
    const wxPoint& start, const std::function<bool()>& started, const std::vector<DragStop>& stops);

#endif

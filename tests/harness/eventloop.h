// Running the real event loop from inside a test, with bounded waits (never a fixed sleep).
#ifndef STOWLET_TEST_EVENTLOOP_H
#define STOWLET_TEST_EVENTLOOP_H

#include <functional>

// Runs the event loop until done() holds or timeoutMs passes; returns done().
bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Runs the event loop until no handler has queued events left (bounded).
void DeliverQueuedEvents(int timeoutMs = 5000);
class wxWindow;
// Destroys a top-level window and runs the loop until the toolkit has really deleted it
// (Destroy() only schedules that), so nothing of a test outlives it.
void DestroyNow(wxWindow* window);
// Lets the X server and the toolkit settle: pending X events, paints, queued events.
void Settle();

#endif

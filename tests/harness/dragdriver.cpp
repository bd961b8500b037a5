#include "dragdriver.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include "eventloop.h"

namespace {

// How long the driver waits for the control to show a stop: long, as a loaded machine (or a
// sanitizer build beside other suites) can hold the toolkit's loop for seconds; a drag that
// works never waits that long. The wait for the drag to start stays short: a vetoed drag never
// starts, and its tests wait that out.
constexpr int kStopWaitMs = 20000;
constexpr int kStartWaitMs = 3000;

// ms counts sleeps of at least 1 ms, so the real wait can be longer; done() is asked once more at
// the end.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    for (int i = 0; i < ms && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

void MoveTo(const wxPoint& p)
{
    const wxString command = wxString::Format("xdotool mousemove --sync %d %d", p.x, p.y);
    (void)std::system(command.c_str());
}

} // namespace

bool CanDragThroughXServer() { return std::system("xdotool version >/dev/null 2>&1") == 0; }

void DragThroughXServer(const wxPoint& start, const wxPoint& end,
    const std::function<bool()>& started, const std::function<bool()>& arrived)
{
    DragAlongThroughXServer(start, started, { { end, arrived } });
}

void DragAlongThroughXServer(
    const wxPoint& start, const std::function<bool()>& started, const std::vector<DragStop>& stops)
{
    wxUIActionSimulator sim;
    sim.MouseMove(start);
    RunLoopUntil([&] { return wxGetMousePosition() == start; }, 2000);
    Settle();
    sim.MouseDown();
    Settle();
    std::atomic<bool> finished { false };
    std::thread driver([&] {
        // Straight down out of the pressed object, well past any drag threshold.
        MoveTo(start + wxPoint(0, 16));
        if (WaitFor(started, kStartWaitMs)) {
            wxPoint from = start + wxPoint(0, 16);
            for (const DragStop& stop : stops) {
                for (int step = 1; step <= 5; ++step)
                    MoveTo(from + (stop.at - from) * step / 5);
                if (stop.reached)
                    WaitFor(stop.reached, kStopWaitMs);
                from = stop.at;
            }
            MoveTo(from + wxPoint(1, 1));
            MoveTo(from);
        }
        (void)std::system("xdotool mouseup 1");
        finished = true;
    });
    RunLoopUntil([&] { return finished.load(); }, 4 * kStopWaitMs);
    driver.join();
    Settle();
}

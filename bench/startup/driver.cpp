/*
 * Runs a wx application around a frame factory and times it from the entry of RunStartup. OnInit
 * builds and shows the frame and hooks the paint events of the windows that count; the idle
 * handler then checks them until all have painted, prints the times and closes the frame. A timer
 * ends the process if that never happens.
 */
#include "driver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <X11/Xlib.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/propgrid/propgrid.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <wxstowlet/stowlet.h>

#include "quietlog.h"

namespace {

using Clock = std::chrono::steady_clock;
// Set before wxEntry, so the times include the toolkit's own initialisation.
Clock::time_point g_mainEntered;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class StartupApp : public wxApp
{
public:
    explicit StartupApp(std::function<wxFrame*()> makeFrame)
        : m_makeFrame(std::move(makeFrame))
    {
    }

    bool OnInit() override
    {
        // Image handlers as the skin editor registers them.
        wxImage::AddHandler(new wxXPMHandler);
        wxImage::AddHandler(new wxPNGHandler);
        // SetActiveTarget hands back the previous target, which is then the caller's to delete.
        delete wxLog::SetActiveTarget(new QuietDebugLog);
        // Taken just before the factory runs: with 120 ms here and 300 ms after it, frame_ms is
        // 180, and showing and painting count only in the total.
        m_initMs = MillisecondsSince(g_mainEntered);
        m_frame = m_makeFrame();
        m_builtMs = MillisecondsSince(g_mainEntered);
        m_frame->Show(true);
        SetTopWindow(m_frame);
        Watch(m_frame);
        // With no custom-drawn window the frame itself is tracked, so there is still a paint to
        // wait for.
        if (m_painted.empty())
            Track(m_frame);
        Bind(wxEVT_IDLE, &StartupApp::OnIdle, this);
        m_timeout = new wxTimer(this);
        Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            std::printf("FAILED no complete paint within 30 s\n");
            std::fflush(stdout);
            std::exit(1);
        });
        m_timeout->StartOnce(30000);
        return true;
    }

private:
    // The windows the toolkit does not draw natively: the palette controls and property grids.
    void Watch(wxWindow* window)
    {
        if (wxDynamicCast(window, wxStowlet) || wxDynamicCast(window, wxPropertyGrid))
            Track(window);
        for (wxWindow* child : window->GetChildren())
            Watch(child);
    }

    void Track(wxWindow* window)
    {
        const size_t slot = m_painted.size();
        m_painted.push_back(false);
        m_windows.push_back(window);
        // The slot is captured as an index because the vector may still grow. Skip() lets the
        // window's own paint handler run.
        window->Bind(wxEVT_PAINT, [this, slot](wxPaintEvent& event) {
            m_painted[slot] = true;
            event.Skip();
        });
    }

    bool AllPainted() const
    {
        for (size_t i = 0; i < m_painted.size(); ++i)
            // A pane the layout hides never paints and does not count.
            if (!m_painted[i] && m_windows[i]->IsShownOnScreen())
                return false;
        // When every tracked window is hidden the loop finds nothing to object to, so the frame
        // itself must be on screen.
        return m_frame->IsShownOnScreen();
    }

    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (m_reported || !AllPainted())
            return;
        if (Display* display = wxGetX11Display())
            XSync(display, False);
        // Further idle events can arrive before the program ends; this keeps them from reporting
        // again.
        m_reported = true;
        delete m_timeout;
        m_timeout = nullptr;
        std::printf("PAINTED total_ms=%.1f init_ms=%.1f frame_ms=%.1f\n",
            MillisecondsSince(g_mainEntered), m_initMs, m_builtMs - m_initMs);
        std::fflush(stdout);
        m_frame->Close(true);
    }

    std::function<wxFrame*()> m_makeFrame;
    wxFrame* m_frame = nullptr;
    std::vector<bool> m_painted;
    std::vector<wxWindow*> m_windows;
    wxTimer* m_timeout = nullptr;
    bool m_reported = false;
    double m_initMs = 0, m_builtMs = 0;
};

} // namespace

int RunStartup(int argc, char** argv, std::function<wxFrame*()> makeFrame)
{
    g_mainEntered = Clock::now();
    // Has to precede wxEntry, which starts GTK. The last argument, 0, keeps a value already set in
    // the environment.
    setenv("GTK_OVERLAY_SCROLLING", "0", 0);
    wxApp::SetInstance(new StartupApp(std::move(makeFrame)));
    return wxEntry(argc, argv);
}

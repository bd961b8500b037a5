// The one test main: a real wxApp on the X display; the tests run with an active event loop, so
// queued notifications, timers and paints are delivered by the toolkit as in a program.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace {

// What the libraries allocate as they load is theirs for the life of the process. GLib's first
// quark table is among it, and GLib leaves it behind, by design, once a program names more than
// 2,048 quarks (the editor's suite names some 2,080): whether a stale copy of its address
// happens to survive decides whether the leak check reports it. The executable's
// pre-initialisers run before any library's; leak checking is off from there until main.
void IgnoreWhatLibrariesAllocateAsTheyLoad() { __lsan_disable(); }

} // namespace

__attribute__((section(".preinit_array"), used)) static void (*const kIgnoreLoading)()
    = IgnoreWhatLibrariesAllocateAsTheyLoad;
#endif

namespace {

// A failed toolkit assertion fails the running test; the toolkit's own handler would open a
// modal dialog and hold the suite until its timeout.
void FailOnAssert(
    const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion \"" << cond << "\" failed in " << func << "(): " << msg;
}

class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        // Errors the toolkit logs (a missing image, a parse error) go to stderr, never to a
        // modal box that would block the run.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        // The toolkit's own debug messages would drown the output. Tests about the control's
        // traces raise the level and turn their mask on themselves.
        wxLog::SetLogLevel(wxLOG_Info);
        wxSetAssertHandler(&FailOnAssert);
        return true;
    }

    int OnRun() override
    {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        return RUN_ALL_TESTS();
    }
};

} // namespace

int main(int argc, char** argv)
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    testing::InitGoogleTest(&argc, argv);
    wxApp::SetInstance(new TestApp);
    return wxEntry(argc, argv);
}

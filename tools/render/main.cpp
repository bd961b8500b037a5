// Renders a skin file onto the skin editor's palette control, with the editor's demo content,
// into a PNG picture of the control's size.
//
//   stowlet-render <skin.xml> <out.png>        (needs an X display)
//
// The editor's frame is built as the editor builds it (hidden), and the skin is loaded through
// the editor's own load command. The demo content draws its icons at random from a time seed;
// the pictures are made reproducible by seeding the generator before the load command, which
// gives every item a new random icon, and by giving the tabs new icons from the same sequence.
#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <wxstowlet/stowlet.h>

#include "mainframe.h"

namespace {

// Fixed, so that the same skin gives the same picture on every run.
const unsigned kIconSeed = 7;

void Fail(const wxString& message)
{
    std::fprintf(stderr, "stowlet-render: %s\n", (const char*)message.utf8_str());
}

// Runs the event loop until done() holds or timeoutMs passes; returns done().
template <typename Done> bool RunLoopUntil(Done done, int timeoutMs = 10000)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < timeoutMs) {
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
        if (!done())
            wxMilliSleep(1);
    }
    return done();
}

// Queued notifications delivered and no slide animation running.
bool Settled(wxStowlet* palette)
{
    return RunLoopUntil(
        [palette] { return !wxTheApp->HasPendingEvents() && !palette->IsAnimating(); });
}

// The demo content reads ./res/ from the working directory; a run from elsewhere moves into the
// editor's data folder, else into the source tree it was built from.
void ChangeIntoDemoResources()
{
    if (!FindDemoResources() && wxDirExists(STOWLET_SOURCE_DIR "/res"))
        wxSetWorkingDirectory(STOWLET_SOURCE_DIR);
}

// New random icons for the tabs that show one, from the seeded sequence.
void GiveTabsRandomIcons(wxStowlet* palette)
{
    const int icons = palette->GetTabIconCount();
    if (icons <= 0)
        return;
    for (int t = 0; t < palette->GetTabCount(); ++t) {
        wxStowletTab* tab = palette->GetTab(t);
        if (tab->GetIconIndex() >= 0)
            tab->SetIconIndex(std::rand() % icons);
    }
}

bool SavePicture(wxStowlet* palette, const wxString& out)
{
    const wxSize size = palette->GetClientSize();
    if (size.x <= 0 || size.y <= 0) {
        Fail("the control has no size to render");
        return false;
    }
    // On a screen of scale 2 (GDK_SCALE=2) the picture has the device pixels the screen shows.
    const double scale = palette->GetContentScaleFactor();
    wxBitmap bitmap;
    if (scale > 1)
        bitmap.CreateWithDIPSize(size, scale, 24);
    else
        bitmap.Create(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        palette->Render(dc, wxRect(size));
    }
    if (!bitmap.ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG)) {
        Fail("cannot write " + out);
        return false;
    }
    return true;
}

// Loads the skin through the editor's Load command and renders the control; 0 on success.
int RenderSkin(const wxString& skin, const wxString& out)
{
    ChangeIntoDemoResources();
    StowletTestFrame* frame = new StowletTestFrame(nullptr);
    wxStowlet* palette = frame->m_palette;
    bool loaded = false;
    palette->Bind(wxEVT_STOWLET_SKIN_LOADED, [&loaded](wxStowletEvent& event) {
        loaded = true;
        event.Skip();
    });

    int result = 1;
    if (!Settled(palette)) {
        Fail("the editor did not settle");
    } else {
        StowletTestFrame::chooseSkinFile = [skin](wxWindow*) { return std::optional(skin); };
        std::srand(kIconSeed);
        frame->ProcessCommand(wxID_OPEN);
        StowletTestFrame::chooseSkinFile = &StowletTestFrame::ShowSkinFileDialog;
        GiveTabsRandomIcons(palette);
        if (!Settled(palette) || !loaded)
            Fail("cannot load the skin " + skin);
        else if (SavePicture(palette, out))
            result = 0;
    }
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
    return result;
}

class RenderApp : public wxApp
{
public:
    bool OnInit() override
    {
        // The image formats the editor registers, and nothing more.
        wxImage::AddHandler(new wxXPMHandler);
        wxImage::AddHandler(new wxPNGHandler);
        // The toolkit's own errors (a missing picture, a parse error) go to stderr, never to a
        // dialog that would wait for a click.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }

    int OnRun() override
    {
        if (argc != 3) {
            Fail("usage: stowlet-render <skin.xml> <out.png>");
            return 2;
        }
        // Both names are fixed before anything changes the working directory.
        wxFileName skin(argv[1]), out(argv[2]);
        skin.MakeAbsolute();
        out.MakeAbsolute();
        if (!skin.FileExists()) {
            Fail("no skin file " + skin.GetFullPath());
            return 1;
        }
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        return RenderSkin(skin.GetFullPath(), out.GetFullPath());
    }
};

} // namespace

wxIMPLEMENT_APP(RenderApp);

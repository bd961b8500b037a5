// Measures where the editor's palette control, its tab captions and items lie inside the main
// frame, so the end-to-end script knows where to click in the real program. It builds the same
// frame on the same display; the script checks that the program's window matches its size.
#include <cstdio>
#include <functional>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <wxstowlet/stowlet.h>

#include "mainframe.h"

namespace {

bool WaitFor(const std::function<bool()>& done)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < 10000) {
        wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessPendingEvents();
        wxMilliSleep(1);
    }
    return done();
}

// One line per tab caption and per visible item of the open tab, in frame coordinates.
void PrintOpenTab(const char* state, StowletTestFrame* frame)
{
    wxStowlet* palette = frame->m_palette;
    const wxPoint origin = palette->GetScreenPosition() - frame->GetScreenPosition();
    for (int t = 0; t < palette->GetTabCount(); ++t) {
        const wxRect r = palette->GetTab(t)->rect;
        std::printf(
            "%s tab %d %d %d %d %d\n", state, t, origin.x + r.x, origin.y + r.y, r.width, r.height);
    }
    const wxStowletTab* open = palette->GetSelectedTab();
    for (int i = open->firstVisible; i >= 0 && i < open->lastVisible; ++i) {
        const wxRect r = open->GetItem(i)->GetControlRect();
        std::printf("%s item %d %d %d %d %d\n", state, i, origin.x + r.x, origin.y + r.y, r.width,
            r.height);
    }
}

// Where the sheet's first row lies and how many Down keys from it select the named row, so the
// script can reach a row that starts scrolled out of view: "sheet <row> x y w h downs".
void PrintSheetPath(StowletTestFrame* frame, const char* name)
{
    wxPropertyGrid* grid = frame->m_propertyGrid;
    wxPGProperty* target = grid->GetPropertyByName(name);
    wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE);
    if (!target || it.AtEnd())
        return;
    wxPGProperty* first = *it;
    int downs = 0;
    for (; !it.AtEnd() && *it != target; ++it)
        ++downs;
    const wxRect r = grid->GetPropertyRect(first, first);
    const wxPoint at = grid->GetScreenPosition() - frame->GetScreenPosition()
        + grid->CalcScrolledPosition(r.GetPosition());
    std::printf("sheet %s %d %d %d %d %d\n", name, at.x, at.y, grid->GetSplitterPosition(),
        r.height, downs);

    // With the first three categories collapsed (the script clicks their expanders, each then
    // on the next row), the row's value cell: "collapsed <row> x y w h".
    for (const char* category : { "Appearance", "Buttons", "Items" })
        grid->Collapse(category);
    const wxRect row = grid->GetPropertyRect(target, target);
    const wxPoint cell = grid->GetScreenPosition() - frame->GetScreenPosition()
        + grid->CalcScrolledPosition(wxPoint(grid->GetSplitterPosition(), row.y));
    std::printf("collapsed %s %d %d %d %d\n", name, cell.x, cell.y,
        grid->GetClientSize().x - grid->GetSplitterPosition(), row.height);
    for (const char* category : { "Appearance", "Buttons", "Items" })
        grid->Expand(category);
}

class GeometryApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxPNGHandler);
        if (argc > 1)
            wxSetWorkingDirectory(argv[1]);
        StowletTestFrame* frame = new StowletTestFrame(nullptr);
        frame->Show(true);
        CallAfter([frame] { Measure(frame); });
        return true;
    }

    static void Measure(StowletTestFrame* frame)
    {
        wxStowlet* palette = frame->m_palette;
        WaitFor([&] { return palette->IsShownOnScreen() && !palette->IsAnimating(); });
        const wxRect f = frame->GetScreenRect();
        std::printf("frame %d %d %d %d\n", f.x, f.y, f.width, f.height);
        const wxPoint p = palette->GetScreenPosition() - frame->GetScreenPosition();
        const wxSize s = palette->GetSize();
        std::printf("palette %d %d %d %d\n", p.x, p.y, s.x, s.y);
        PrintOpenTab("start", frame);
        PrintSheetPath(frame, "TabHeight");
        palette->GetTab(0)->Select(true);
        WaitFor([&] { return !palette->IsAnimating(); });
        PrintOpenTab("tab1", frame);
        std::fflush(stdout);
        frame->Destroy();
    }
};

} // namespace

wxIMPLEMENT_APP(GeometryApp);

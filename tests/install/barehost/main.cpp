// A host that registers no image format of its own (it never calls wxInitAllImageHandlers): the
// control's first skin load registers the readers its loader accepts, so the whole skin arrives
// with every picture and without a warning. Exits 0 when all holds.
#include <cstdio>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>

#include <wxstowlet/stowlet.h>

namespace {

// Keeps the warnings and errors logged ("unknown image data format" is a warning).
class ProblemLog : public wxLog
{
public:
    wxString problems;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
            problems += text + "\n";
    }
};

int ReadersOf(wxBitmapType type)
{
    int count = 0;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node;
         node = node->GetNext())
        count += static_cast<wxImageHandler*>(node->GetData())->GetType() == type;
    return count;
}

class BareHost : public wxApp
{
public:
    bool OnInit() override
    {
        ProblemLog* log = new ProblemLog;
        delete wxLog::SetActiveTarget(log);
        Expect(ReadersOf(wxBITMAP_TYPE_PNG) == 0, "no PNG reader before the first load");

        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bare host");
        wxStowlet* palette = new wxStowlet(frame, wxID_ANY);
        palette->AddTab(new wxStowletTab("Shapes", 1, -1));
        frame->Show();
        Expect(palette->LoadSkin(STOWLET_RES_DIR "/skins/demo.xml"), "LoadSkin of the demo skin");
        Expect(palette->GetBackgroundBitmap().IsOk(), "the background picture");
        Expect(palette->GetTabIconCount() > 0 && palette->GetTabIcon(0).IsOk(), "the tab icons");
        Expect(palette->GetItemIconCount() > 0, "the item icons");
        const wxStowletBitmapSet& caption = palette->GetTabNormalBackground();
        Expect(caption.left.IsOk() && caption.middle.IsOk() && caption.right.IsOk(),
            "the caption pieces");
        Expect(log->problems.empty(), "nothing logged");
        if (!log->problems.empty())
            std::fprintf(stderr, "%s", static_cast<const char*>(log->problems.utf8_str()));

        for (wxBitmapType type : { wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_BMP,
                 wxBITMAP_TYPE_ICO, wxBITMAP_TYPE_CUR, wxBITMAP_TYPE_XPM })
            Expect(ReadersOf(type) == 1, "one reader of each accepted format");
        Expect(ReadersOf(wxBITMAP_TYPE_GIF) == 0, "no reader of a refused format");
        // Registering everything afterwards, as many hosts do, keeps one reader per format.
        wxInitAllImageHandlers();
        Expect(ReadersOf(wxBITMAP_TYPE_PNG) == 1 && ReadersOf(wxBITMAP_TYPE_GIF) == 1,
            "wxInitAllImageHandlers afterwards");
        frame->Destroy();
        return true;
    }

    // Nothing to wait for: the checks ran in OnInit.
    int OnRun() override { return m_failed ? 1 : 0; }

private:
    void Expect(bool condition, const char* what)
    {
        if (!condition) {
            std::fprintf(stderr, "barehost: FAILED: %s\n", what);
            m_failed = true;
        }
    }

    bool m_failed = false;
};

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BareHost);

int main(int argc, char** argv) { return wxEntry(argc, argv); }

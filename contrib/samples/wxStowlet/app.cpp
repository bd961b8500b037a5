// The skin editor's application object: takes the user's locale and translations, registers the
// image formats skins use, reads the command line (an optional skin file to open), opens the
// frame.
#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "mainframe.h"
#include "translations.h"

class MyApp : public wxApp
{
public:
    bool OnInit() override
    {
        // First, so that the command line's help and errors are translated too.
        SetUpTranslations(CatalogFolders(wxStandardPaths::Get().GetExecutablePath()));
        if (!wxApp::OnInit()) // parses the command line
            return false;
        wxImage::AddHandler(new wxXPMHandler);
        wxImage::AddHandler(new wxPNGHandler);
        SetAppName("wxstowlet-skineditor");
        // The recent skins are kept here between runs; created on first use only.
        wxConfigBase::Set(wxConfigBase::Create());
        FindDemoResources();
        StowletTestFrame* frame = new StowletTestFrame(nullptr);
        frame->Show(true);
        SetTopWindow(frame);
        if (!m_skin.empty())
            frame->OpenSkin(m_skin);
        return true;
    }

    int OnExit() override
    {
        delete wxConfigBase::Set(nullptr);
        return wxApp::OnExit();
    }

    void OnInitCmdLine(wxCmdLineParser& parser) override
    {
        wxApp::OnInitCmdLine(parser);
        parser.AddParam(_("skin file to open"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
    }

    bool OnCmdLineParsed(wxCmdLineParser& parser) override
    {
        // Made absolute now: finding the demo artwork may change the working directory.
        if (parser.GetParamCount() > 0)
            m_skin = wxFileName(parser.GetParam(0)).GetAbsolutePath();
        return wxApp::OnCmdLineParsed(parser);
    }

private:
    wxString m_skin;
};

wxIMPLEMENT_APP(MyApp);

// The skin editor's application object: registers the image formats skins use, opens the frame.
#include <wx/app.h>
#include <wx/image.h>

#include "mainframe.h"

class MyApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxImage::AddHandler(new wxXPMHandler);
        wxImage::AddHandler(new wxPNGHandler);
        FindDemoResources();
        StowletTestFrame* frame = new StowletTestFrame(nullptr);
        frame->Show(true);
        SetTopWindow(frame);
        return true;
    }
};

wxIMPLEMENT_APP(MyApp);

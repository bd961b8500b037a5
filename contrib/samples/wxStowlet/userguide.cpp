// The user guide window.
#include "userguide.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

#include "mainframe.h"

// Finds the guide's page among the demo resources and shows it in a frame, raising one that is
// already open instead of adding a second.
wxString UserGuidePage()
{
    const wxString page = DemoResourcePath("guide/editor.html");
    return wxFileName::FileExists(page) ? page : wxString();
}

wxFrame* ShowUserGuide(wxWindow* parent)
{
    const wxString page = UserGuidePage();
    if (page.empty())
        return nullptr;
    // The name must stay equal to the one given to the new frame below, or an open guide would not
    // be found.
    if (wxWindow* open = wxWindow::FindWindowByName("userguide", parent)) {
        if (wxFrame* shown = dynamic_cast<wxFrame*>(open)) {
            shown->Raise();
            return shown;
        }
    }
    // No pointer is kept: wxWidgets destroys the frame when it is closed.
    wxFrame* frame = new wxFrame(parent, wxID_ANY, _("wxStowlet SkinEditor - User guide"),
        wxDefaultPosition, parent ? parent->FromDIP(wxSize(640, 600)) : wxSize(640, 600),
        wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "userguide");
    wxHtmlWindow* html = new wxHtmlWindow(
        frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO, "guidepage");
    html->LoadPage(page);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(html, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    return frame;
}

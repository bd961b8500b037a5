// A palette control alone in a frame, for the screen-reader test (a11y_client.py): three tabs,
// "Alpha" open with five items, "Beta" with three, "Gamma" hosting a button. The control has the
// keyboard style and the focus; the frame is titled "stowlet-a11y". It runs until closed.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <wxstowlet/stowlet.h>

namespace {

void AddItems(wxStowletTab* tab, const wxString& name, int count)
{
    for (int i = 0; i < count; ++i)
        tab->AddItem(wxStowletItem(wxString::Format("%s %d", name, i), i, -1));
}

class A11yApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxFrame* frame
            = new wxFrame(nullptr, wxID_ANY, "stowlet-a11y", wxPoint(40, 40), wxSize(260, 420));
        wxStowlet* palette
            = new wxStowlet(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSTOWLET_KEYBOARD);
        palette->SetSelectNewTab(false);
        wxStowletTab* alpha = new wxStowletTab("Alpha", 1, -1);
        alpha->SetToolTip("The first tab");
        palette->AddTab(alpha);
        AddItems(alpha, "Alpha", 5);
        wxStowletTab* beta = new wxStowletTab("Beta", 2, -1);
        palette->AddTab(beta);
        AddItems(beta, "Beta", 3);
        wxStowletTab* gamma = new wxStowletTab("Gamma", 3, -1);
        palette->AddTab(gamma);
        gamma->SetWindow(new wxButton(palette, wxID_ANY, "Inside"));
        alpha->Select(true);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(palette, 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        palette->SetFocus();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(A11yApp);

// A palette control alone in a frame, for the screen-reader test (a11y_client.py): three tabs,
// "Alpha" open with five items, "Beta" with three, "Gamma" hosting a button. The control has the
// keyboard style and the focus; the frame is titled "stowlet-a11y". F5 adds a tab "Delta", F6
// deletes the tab "Alpha", F7 adds an item to the open tab. It runs until closed.
#include <wx/accel.h>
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
        enum { AddTab = wxID_HIGHEST + 1, DeleteAlpha, AddItem };
        wxAcceleratorEntry keys[] = { { wxACCEL_NORMAL, WXK_F5, AddTab },
            { wxACCEL_NORMAL, WXK_F6, DeleteAlpha }, { wxACCEL_NORMAL, WXK_F7, AddItem } };
        frame->SetAcceleratorTable(wxAcceleratorTable(3, keys));
        frame->Bind(
            wxEVT_MENU,
            [palette](wxCommandEvent&) {
                wxStowletTab* delta = new wxStowletTab("Delta", 4, -1);
                palette->AddTab(delta);
                AddItems(delta, "Delta", 2);
            },
            AddTab);
        frame->Bind(
            wxEVT_MENU,
            [palette](wxCommandEvent&) {
                for (int i = 0; i < palette->GetTabCount(); ++i) {
                    if (palette->GetTab(i)->GetCaption() == "Alpha")
                        palette->DeleteTab(i);
                }
            },
            DeleteAlpha);
        frame->Bind(
            wxEVT_MENU,
            [palette](wxCommandEvent&) {
                wxStowletTab* open = palette->GetSelectedTab();
                open->AddItem(wxStowletItem(
                    wxString::Format("%s %d", open->GetCaption(), open->GetItemCount()), 9, -1));
            },
            AddItem);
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

#include "mainframe.h"

#include <wx/sizer.h>

#include <wxstowlet/stowlet.h>

StowletTestFrame::StowletTestFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, _("wxStowlet SkinEditor"), wxPoint(100, 100), wxSize(900, 680))
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    palette = new wxStowlet(this, 10001, wxDefaultPosition, wxSize(160, 300), wxBORDER_NONE);
    sizer->Add(palette, 1, wxEXPAND);
    SetSizer(sizer);
    for (int t = 0; t < 3; ++t) {
        wxStowletTab* tab = new wxStowletTab(wxString::Format("Tab %d", t + 1), t + 1, -1);
        palette->AddTab(tab);
        for (int i = 0; i < 10; ++i)
            tab->AddItem(wxStowletItem(wxString::Format("Item %d", t * 10 + i), i, -1));
    }
    palette->UpdateLayout();
}

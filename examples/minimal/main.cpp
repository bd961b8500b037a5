// A whole program with the palette control: a frame with a palette of two tabs beside a log,
// a skin loaded from the command line, and a handler for the items the user picks.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

class MinimalFrame : public wxFrame
{
public:
    explicit MinimalFrame(const wxString& skin)
        : wxFrame(nullptr, wxID_ANY, "wxStowlet", wxDefaultPosition, wxSize(480, 360))
    {
        auto* palette = new wxStowlet(
            this, wxID_ANY, wxDefaultPosition, wxSize(170, -1), wxBORDER_NONE | wxSTOWLET_KEYBOARD);
        auto* picked = new wxTextCtrl(
            this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_READONLY);

        // Notifications are queued and delivered by the event loop, so a handler bound now
        // also hears of the additions below.
        palette->Bind(wxEVT_STOWLET_ITEM_SELECTED, [picked](wxStowletEvent& event) {
            if (wxStowletItem* item = event.GetItem()) // null if deleted before delivery
                picked->AppendText(
                    wxString::Format("%s (id %d)\n", item->GetCaption(), item->GetId()));
        });

        wxStowletTab* shapes = new wxStowletTab("Shapes", 1, 0);
        palette->AddTab(shapes); // the control owns the tab from now on
        shapes->AddItem(wxStowletItem("Circle", 10, 0)); // a copy is stored
        shapes->AddItem(wxStowletItem("Square", 11, 1));
        wxStowletTab* notes = new wxStowletTab("Notes", 2, 1);
        palette->AddTab(notes);
        notes->AddItem(wxStowletItem("Sticky note", 20, 2));

        // The skin's pictures are read with the image formats the control registers itself.
        if (!skin.empty() && !palette->LoadSkin(skin))
            wxLogWarning("The skin %s could not be loaded.", skin);

        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(palette, 0, wxEXPAND);
        row->Add(picked, 1, wxEXPAND);
        SetSizer(row);
    }
};

class MinimalApp : public wxApp
{
public:
    bool OnInit() override
    {
        // minimal [skin.xml], e.g. /usr/share/wxstowlet/res/skins/meadow.xml
        const wxString skin = argc > 1 ? argv[1] : wxString();
        (new MinimalFrame(skin))->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalApp);

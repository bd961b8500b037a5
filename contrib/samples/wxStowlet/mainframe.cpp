// The main frame: construction, the docked panes, the menus, the status bar and the id table.
#include "mainframe.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"

wxIMPLEMENT_DYNAMIC_CLASS(StowletTestFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(StowletTestFrame, wxFrame)
    EVT_STOWLET_TAB_SELECTED(ID_PALETTE, StowletTestFrame::OnTabSelected)
    EVT_STOWLET_TAB_ADDED(ID_PALETTE, StowletTestFrame::OnTabAdded)
    EVT_STOWLET_TAB_DELETED(ID_PALETTE, StowletTestFrame::OnTabDeleted)
    EVT_STOWLET_TABS_SWAPPED(ID_PALETTE, StowletTestFrame::OnTabsSwapped)
    EVT_STOWLET_ITEM_SELECTED(ID_PALETTE, StowletTestFrame::OnItemSelected)
    EVT_STOWLET_ITEM_ADDED(ID_PALETTE, StowletTestFrame::OnItemAdded)
    EVT_STOWLET_ITEM_DELETED(ID_PALETTE, StowletTestFrame::OnItemDeleted)
    EVT_STOWLET_ITEMS_SWAPPED(ID_PALETTE, StowletTestFrame::OnItemsSwapped)
    EVT_STOWLET_SKIN_LOADED(ID_PALETTE, StowletTestFrame::OnSkinLoaded)
    EVT_STOWLET_SKIN_SAVED(ID_PALETTE, StowletTestFrame::OnSkinSaved)
    EVT_PG_CHANGED(ID_PROPERTY_GRID, StowletTestFrame::OnPropertyGridChanged)

    EVT_BUTTON(ID_ITEM_ADD, StowletTestFrame::OnAddItem)
    EVT_BUTTON(ID_ITEM_ADD_EDIT, StowletTestFrame::OnAddAndEditItem)
    EVT_BUTTON(ID_ITEM_RENAME, StowletTestFrame::OnRenameItem)
    EVT_BUTTON(ID_ITEM_DELETE, StowletTestFrame::OnDeleteItem)
    EVT_BUTTON(ID_TAB_ADD, StowletTestFrame::OnAddTab)
    EVT_BUTTON(ID_TAB_ADD_EDIT, StowletTestFrame::OnAddAndEditTab)
    EVT_BUTTON(ID_TAB_RENAME, StowletTestFrame::OnRenameTab)
    EVT_BUTTON(ID_TAB_DELETE, StowletTestFrame::OnDeleteTab)
    EVT_BUTTON(ID_SWAP_TABS, StowletTestFrame::OnSwapTabs)
    EVT_BUTTON(ID_SWAP_ITEMS, StowletTestFrame::OnSwapItems)
    EVT_CHECKBOX(ID_TOGGLE_SKIN, StowletTestFrame::OnToggleSkin)

    // Load and save: one handler each for the button and the menu item.
    EVT_BUTTON(ID_LOAD_SKIN, StowletTestFrame::OnLoadSkin)
    EVT_MENU(ID_LOAD_SKIN, StowletTestFrame::OnLoadSkin)
    EVT_BUTTON(ID_SAVE_SKIN, StowletTestFrame::OnSaveSkin)
    EVT_MENU(ID_SAVE_SKIN, StowletTestFrame::OnSaveSkin)
    EVT_MENU(ID_EXIT, StowletTestFrame::OnExit)

    EVT_MENU(ID_VIEW_PROPERTIES, StowletTestFrame::OnViewProperties)
    EVT_MENU(ID_VIEW_PALETTE, StowletTestFrame::OnViewPalette)
    EVT_MENU(ID_VIEW_LOG, StowletTestFrame::OnViewLog)
    EVT_MENU(ID_VIEW_STATUSBAR, StowletTestFrame::OnViewStatusBar)
    EVT_UPDATE_UI(ID_VIEW_PROPERTIES, StowletTestFrame::OnUpdateViewProperties)
    EVT_UPDATE_UI(ID_VIEW_PALETTE, StowletTestFrame::OnUpdateViewPalette)
    EVT_UPDATE_UI(ID_VIEW_LOG, StowletTestFrame::OnUpdateViewLog)
    EVT_UPDATE_UI(ID_VIEW_STATUSBAR, StowletTestFrame::OnUpdateViewStatusBar)
wxEND_EVENT_TABLE()
    // clang-format on

    // ---- construction -------------------------------------------------------------------------

    StowletTestFrame::StowletTestFrame()
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
        wxDEFAULT_FRAME_STYLE, "frame")
{
}

StowletTestFrame::StowletTestFrame(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, _("wxStowlet SkinEditor"), wxPoint(100, 100), wxSize(900, 680),
        wxDEFAULT_FRAME_STYLE, "frame")
{
    SetMinSize(GetSize());
    m_manager.SetManagedWindow(this);

    // The demo content must exist before the command panel reads its counts.
    wxPanel* palettePanel
        = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
    palettePanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    CreateDemoContent(palettePanel);

    // Scrollable: the three groups with GTK's tall spin controls need more height than the
    // centre pane has at the frame's minimum size, and "Load skin" and "Save skin" sit last.
    wxScrolled<wxPanel>* commandPanel = new wxScrolled<wxPanel>(
        this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxVSCROLL, "panel");
    commandPanel->SetScrollRate(0, 10);
    m_commandPanel = commandPanel;
    CreateCommandPanel(m_commandPanel);
    m_log = new wxTextCtrl(this, ID_LOG, _("LOG Messages:\r\n"), wxDefaultPosition,
        wxSize(350, 100), wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    SetInitialRanges();

    m_propertyGrid = new wxPropertyGrid(this, ID_PROPERTY_GRID, wxDefaultPosition, wxSize(330, 400),
        wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER | wxPG_TOOLBAR
            | wxTAB_TRAVERSAL);
    m_propertyGrid->SetMinSize(wxSize(330, 400));
    m_propertyGrid->SetVerticalSpacing(2);

    // Pane names and captions are keys for the View menu, so they are not translated.
    m_manager.AddPane(m_propertyGrid,
        wxAuiPaneInfo().Name("Properties").Caption("Properties").Left().Layer(1).Position(1));
    m_manager.AddPane(m_log,
        wxAuiPaneInfo().Name("Event LOG").Caption("Event LOG").Bottom().Layer(1).Position(1));
    m_manager.AddPane(palettePanel,
        wxAuiPaneInfo()
            .Name("Stowlet")
            .Caption("Stowlet")
            .Right()
            .Layer(1)
            .Position(1)
            .TopDockable(false)
            .BottomDockable(false)
            .MinSize(wxSize(160, 300)));
    m_manager.AddPane(m_commandPanel, wxAuiPaneInfo().Name("Center Pane").CenterPane());
    m_manager.Update();

    // The sheet is filled only once the panes have their sizes and the control its layout.
    m_palette->UpdateLayout();
    PopulatePropertyGrid();
    CreateMenuBar();
    CreateEditorStatusBar();
    Centre(wxBOTH);
}

StowletTestFrame::~StowletTestFrame()
{
    // Removes the manager's event handler from the frame before either goes away.
    m_manager.UnInit();
}

// ---- menus and status bar ----------------------------------------------------------------

void StowletTestFrame::CreateMenuBar()
{
    if (wxMenuBar* old = GetMenuBar()) {
        SetMenuBar(nullptr);
        delete old;
    }
    wxMenuBar* bar = new wxMenuBar;
    SetMenuBar(bar);

    wxMenu* file = new wxMenu;
    file->Append(ID_LOAD_SKIN, _("Load skin\tCtrl+O"), wxEmptyString);
    file->Append(ID_SAVE_SKIN, _("Save skin\tCtrl+S"), wxEmptyString);
    file->AppendSeparator();
    file->Append(ID_EXIT, _("Exit\tAlt+F4"), wxEmptyString);

    wxMenu* view = new wxMenu;
    view->AppendCheckItem(ID_VIEW_PROPERTIES, _("Properties"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_PALETTE, _("Stowlet"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_LOG, _("Log Window"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_STATUSBAR, _("Status Bar"), wxEmptyString);

    bar->Append(file, _("File"));
    bar->Append(view, _("View"));
}

void StowletTestFrame::CreateEditorStatusBar()
{
    CreateStatusBar(1, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, ID_STATUSBAR, "status_line");
}

// ---- panes ---------------------------------------------------------------------------------

bool StowletTestFrame::IsPaneShown(const wxString& name)
{
    wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        if (panes[i].name == name)
            return panes[i].IsShown();
    }
    return false;
}

void StowletTestFrame::TogglePane(const wxString& name)
{
    wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i) {
        if (panes[i].name == name) {
            panes[i].Show(!panes[i].IsShown());
            m_manager.Update();
            return;
        }
    }
}

// ---- menu handlers -------------------------------------------------------------------------

void StowletTestFrame::OnExit(wxCommandEvent&) { Close(false); }

void StowletTestFrame::OnViewProperties(wxCommandEvent&) { TogglePane("Properties"); }

void StowletTestFrame::OnViewPalette(wxCommandEvent&) { TogglePane("Stowlet"); }

void StowletTestFrame::OnViewLog(wxCommandEvent&) { TogglePane("Event LOG"); }

void StowletTestFrame::OnViewStatusBar(wxCommandEvent&)
{
    if (wxStatusBar* bar = GetStatusBar()) {
        SetStatusBar(nullptr);
        bar->Destroy();
    } else {
        CreateEditorStatusBar();
    }
}

void StowletTestFrame::OnUpdateViewProperties(wxUpdateUIEvent& event)
{
    event.Check(IsPaneShown("Properties"));
}

void StowletTestFrame::OnUpdateViewPalette(wxUpdateUIEvent& event)
{
    event.Check(IsPaneShown("Stowlet"));
}

void StowletTestFrame::OnUpdateViewLog(wxUpdateUIEvent& event)
{
    event.Check(IsPaneShown("Event LOG"));
}

void StowletTestFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event)
{
    event.Check(GetStatusBar() != nullptr);
}

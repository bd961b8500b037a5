// The main frame: construction, the docked panes, the menus, the status bar and the id table.
#include "mainframe.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <wx/aboutdlg.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/persist/toplevel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "canvas.h"
#include "ids.h"
#include "palettemenu.h"
#include "skinhistory.h"
#include "skinpreview.h"
#include "userguide.h"

namespace {

// A skin file dropped onto the window is loaded once the drop is over (the question about
// unsaved changes is modal); only the first of several files is taken.
class SkinDropTarget : public wxFileDropTarget
{
public:
    explicit SkinDropTarget(StowletTestFrame* frame)
        : m_frame(frame)
    {
    }
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        if (files.empty())
            return false;
        const wxString file = files[0];
        m_frame->CallAfter([frame = m_frame, file] { frame->OpenSkin(file); });
        return true;
    }

private:
    StowletTestFrame* m_frame;
};

// The sheet's pane. Squeezed below what its parts need (a sash dragged far, a window manager
// that ignores the frame's minimum size) it lays them out at that floor and is clipped: a grid
// given no height makes GTK's scroll bar fail an assertion.
class SheetPane : public wxPanel
{
public:
    SheetPane(wxWindow* parent, wxWindow* grid)
        : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(330, 560), wxBORDER_NONE, "panel")
        , m_grid(grid)
    {
    }

    bool Layout() override
    {
        wxSizer* sizer = GetSizer();
        if (!sizer)
            return false;
        // The grid's share at least kGridFloor, the help and the preview their minimum heights.
        wxSize floor(FromDIP(kGridFloor), FromDIP(kGridFloor));
        for (wxSizerItem* item : sizer->GetChildren())
            if (item->GetWindow() != m_grid && item->IsShown())
                floor.y += item->CalcMin().y;
        wxSize size = GetClientSize();
        size.IncTo(floor);
        sizer->SetDimension(wxPoint(0, 0), size);
        return true;
    }

    wxWindow* m_grid = nullptr;

private:
    static constexpr int kGridFloor = 80; // room for GTK's scroll bar, in DIPs
};

// The sheet's grid: the message of a refused edit goes to the status bar and the help area
// (the toolkit's own way opens a message box when the status bar is hidden).
class SheetGrid : public wxPropertyGrid
{
public:
    SheetGrid(wxWindow* parent, StowletTestFrame* frame)
        : wxPropertyGrid(parent, ID_PROPERTY_GRID, wxDefaultPosition, wxSize(330, 400),
            wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED | wxPG_TOOLBAR | wxTAB_TRAVERSAL)
        , m_frame(frame)
    {
    }
    void DoShowPropertyError(wxPGProperty*, const wxString& message) override
    {
        if (m_frame)
            m_frame->ShowSheetMessage(message);
    }
    // The frame is going: an edit committed as the grid loses its focus then is not reported.
    void ForgetFrame() { m_frame = nullptr; }

private:
    StowletTestFrame* m_frame;
};

const char* const kLayoutKey = "Layout/Panes";

// The docks of a pane layout, which the toolkit keeps to itself (a member pointer taken in a
// derived class reaches a protected member of any manager, no cast needed).
struct DockAccess : wxAuiManager
{
    static wxAuiDockInfoArray& Of(wxAuiManager& manager) { return manager.*(&DockAccess::m_docks); }
};

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(StowletTestFrame, wxFrame);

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
    EVT_STOWLET_BEGIN_DRAG(ID_PALETTE, StowletTestFrame::OnBeginDrag)
    EVT_STOWLET_END_DRAG(ID_PALETTE, StowletTestFrame::OnEndDrag)
    EVT_STOWLET_ITEM_ACTIVATED(ID_PALETTE, StowletTestFrame::OnItemActivated)
    EVT_STOWLET_ITEM_MOVED(ID_PALETTE, StowletTestFrame::OnItemMoved)
    EVT_STOWLET_TAB_MOVED(ID_PALETTE, StowletTestFrame::OnTabMoved)
    EVT_STOWLET_FILTER_CHANGED(ID_PALETTE, StowletTestFrame::OnFilterChanged)
    EVT_PG_CHANGED(ID_PROPERTY_GRID, StowletTestFrame::OnPropertyGridChanged)
    EVT_PG_SELECTED(ID_PROPERTY_GRID, StowletTestFrame::OnPropertyGridSelected)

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
    EVT_SPINCTRL(wxID_ANY, StowletTestFrame::OnCommandSpinner)

    // Load and save: one handler each for the button and the menu item.
    EVT_BUTTON(ID_LOAD_SKIN, StowletTestFrame::OnLoadSkin)
    EVT_MENU(ID_LOAD_SKIN, StowletTestFrame::OnLoadSkin)
    EVT_BUTTON(ID_SAVE_SKIN, StowletTestFrame::OnSaveSkin)
    EVT_MENU(ID_SAVE_SKIN, StowletTestFrame::OnSaveSkin)
    EVT_MENU(ID_EXIT, StowletTestFrame::OnExit)
    EVT_MENU(ID_USER_GUIDE, StowletTestFrame::OnUserGuide)
    EVT_MENU(ID_ABOUT, StowletTestFrame::OnAbout)
    EVT_MENU(ID_NEW_SKIN, StowletTestFrame::OnNewSkin)
    EVT_MENU(ID_SAVE_SKIN_AS, StowletTestFrame::OnSaveSkinAs)
    EVT_MENU(ID_REVERT_SKIN, StowletTestFrame::OnRevertSkin)
    EVT_UPDATE_UI(ID_REVERT_SKIN, StowletTestFrame::OnUpdateRevertSkin)
    EVT_MENU_RANGE(ID_RECENT_FIRST, ID_RECENT_LAST, StowletTestFrame::OnRecentSkin)
    EVT_MENU(ID_UNDO, StowletTestFrame::OnUndo)
    EVT_MENU(ID_REDO, StowletTestFrame::OnRedo)
    EVT_CLOSE(StowletTestFrame::OnClose)
    EVT_MENU(ID_LOG_CLEAR, StowletTestFrame::OnLogClear)
    EVT_MENU(ID_LOG_SAVE, StowletTestFrame::OnLogSave)

    EVT_MENU(ID_VIEW_PROPERTIES, StowletTestFrame::OnViewProperties)
    EVT_MENU(ID_VIEW_PALETTE, StowletTestFrame::OnViewPalette)
    EVT_MENU(ID_VIEW_LOG, StowletTestFrame::OnViewLog)
    EVT_MENU(ID_VIEW_STATUSBAR, StowletTestFrame::OnViewStatusBar)
    EVT_UPDATE_UI(ID_VIEW_PROPERTIES, StowletTestFrame::OnUpdateViewProperties)
    EVT_UPDATE_UI(ID_VIEW_PALETTE, StowletTestFrame::OnUpdateViewPalette)
    EVT_UPDATE_UI(ID_VIEW_LOG, StowletTestFrame::OnUpdateViewLog)
    EVT_UPDATE_UI(ID_VIEW_STATUSBAR, StowletTestFrame::OnUpdateViewStatusBar)
wxEND_EVENT_TABLE()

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
    // 900 x 680 DIPs, shrunk to the screen's work area (on a screen of scale 2 that is twice as
    // many device pixels, more than many screens have). It is also the smallest size.
    const wxSize area = wxDisplay(this).GetClientArea().GetSize();
    wxSize size = FromDIP(wxSize(900, 680));
    size.DecTo(area);
    SetSize(size);
    SetMinSize(GetSize());
    m_manager.SetManagedWindow(this);
    // The property sheet may take half the width (the toolkit stops a dock at a third).
    m_manager.SetDockSizeConstraint(0.5, 0.5);

    // The demo content must exist before the command panel reads its counts.
    wxPanel* palettePanel
        = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
    palettePanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    CreateDemoContent(palettePanel);

    // Scrollable both ways: the three groups with GTK's tall spin controls need more height
    // than the centre pane has at the frame's minimum size ("Load skin" and "Save skin" sit
    // last), and more width than the panel gets beside a property sheet whose values show whole.
    wxScrolled<wxPanel>* commandPanel = new wxScrolled<wxPanel>(this, wxID_ANY, wxDefaultPosition,
        wxDefaultSize, wxBORDER_NONE | wxVSCROLL | wxHSCROLL, "panel");
    commandPanel->SetScrollRate(10, 10);
    m_commandPanel = commandPanel;
    CreateCommandPanel(m_commandPanel);
    m_log = new wxTextCtrl(this, ID_LOG, _("LOG Messages:") + "\r\n", wxDefaultPosition,
        wxSize(350, 100), wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
    SetInitialRanges();

    // The sheet's pane: the grid, the selected row's description, the preview of the looks.
    // Created at a size that fits all three, so that no layout ever gives the grid a negative
    // height (the toolkit warns about its scroll bar then).
    SheetPane* sheetPanel = new SheetPane(this, nullptr);
    m_propertyGrid = new SheetGrid(sheetPanel, this);
    m_propertyGrid->SetMinSize(wxSize(330, 400));
    // The grid's own font, set explicitly: without one, every text measurement of the grid
    // asks GTK's style machinery for the default font again (the same font, so the same look).
    m_propertyGrid->SetFont(m_propertyGrid->GetFont());
    m_propertyGrid->SetVerticalSpacing(2);
    m_sheetHelp = new wxStaticText(sheetPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
        wxSize(-1, 3 * GetCharHeight() + 4), wxST_NO_AUTORESIZE, "help");
    m_preview = new SkinPreview(sheetPanel, m_palette);
    wxBoxSizer* sheetSizer = new wxBoxSizer(wxVERTICAL);
    sheetSizer->Add(m_propertyGrid, 1, wxEXPAND);
    sheetSizer->Add(m_sheetHelp, 0, wxEXPAND | wxALL, 3);
    sheetSizer->Add(m_preview, 0, wxEXPAND);
    sheetPanel->SetSizer(sheetSizer);
    sheetPanel->m_grid = m_propertyGrid;

    // Pane names and captions are keys for the View menu, so they are not translated.
    m_manager.AddPane(sheetPanel,
        wxAuiPaneInfo()
            .Name("Properties")
            .Caption(_("Properties"))
            .Left()
            .Layer(1)
            .Position(1)
            .BestSize(wxSize(SheetPaneWidth(), 560))
            .MinSize(wxSize(160, 300)));
    // Kept out of reach of zero by a sash: GTK's scroll bars fail an assertion below their size.
    m_manager.AddPane(m_log,
        wxAuiPaneInfo()
            .Name("Event LOG")
            .Caption(_("Event LOG"))
            .Bottom()
            .Layer(1)
            .Position(1)
            .MinSize(wxSize(100, 60)));
    m_manager.AddPane(palettePanel,
        wxAuiPaneInfo()
            .Name("Stowlet")
            .Caption(_("Stowlet"))
            .Right()
            .Layer(1)
            .Position(1)
            .TopDockable(false)
            .BottomDockable(false)
            .MinSize(wxSize(160, 300)));
    // In the log's row, to its left: the frame keeps its 900 x 680 with the whole command panel
    // and the palette in view, and the log's short lines keep enough room.
    m_canvas = new StowletCanvas(this, m_palette);
    m_manager.AddPane(m_canvas,
        wxAuiPaneInfo()
            .Name("Canvas")
            .Caption(_("Canvas"))
            .Bottom()
            .Layer(1)
            .Position(0)
            .BestSize(wxSize(360, 100))
            .MinSize(wxSize(100, 60)));
    // Its best width is small, not the widgets' width (it scrolls): the toolkit holds the centre
    // to its best width, which would take the sheet's room and, from a saved layout, widen the
    // window.
    m_manager.AddPane(m_commandPanel,
        wxAuiPaneInfo()
            .Name("Center Pane")
            .CenterPane()
            .BestSize(wxSize(120, 120))
            .MinSize(wxSize(120, 120)));
    // Shorter than GTK's scroll bar needs (a window manager may ignore the frame's minimum
    // size), the panel shows none: the toolkit would fail an assertion allocating it.
    commandPanel->Bind(wxEVT_SIZE, [commandPanel](wxSizeEvent& event) {
        event.Skip();
        const wxSize panel = event.GetSize();
        const int floor = commandPanel->FromDIP(60);
        const wxScrollbarVisibility shown
            = panel.x < floor || panel.y < floor ? wxSHOW_SB_NEVER : wxSHOW_SB_DEFAULT;
        commandPanel->ShowScrollbars(shown, shown);
    });
    // The menu bar and the status bar take their room from the client area before the panes
    // are first laid out, so that the panes are laid out for the final client area at once.
    m_history = new SkinHistory(this);
    m_recent = new wxFileHistory(9, ID_RECENT_FIRST);
    if (wxConfigBase* config = wxConfigBase::Get(false))
        m_recent->Load(*config);
    CreateMenuBar();
    CreateEditorStatusBar();
    m_manager.Update();
    // The panes and the window as the user left them (kept in the editor's configuration).
    m_defaultLayout = m_manager.SavePerspective();
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        const wxString layout = config->Read(kLayoutKey, wxString());
        if (!layout.empty())
            ApplyLayout(layout);
        wxPersistentRegisterAndRestore(this, "SkinEditor");
    }

    // The sheet is filled only once the panes have their sizes and the control its layout.
    m_palette->UpdateLayout();
    PopulatePropertyGrid();
    m_startupSkin = CaptureSkin(*m_palette);
    SyncCommandPanel();
    ShowChosenCaptions(true, true);
    // GTK delivers a drop to the widget under the pointer: the panes take skins too. The palette
    // is the drop target of its own items (it moves them); a skin dropped there, which it
    // refuses, goes on to the frame's target behind it.
    SetDropTarget(new SkinDropTarget(this));
    for (wxWindow* pane : { static_cast<wxWindow*>(m_commandPanel), m_propertyGrid->GetParent() })
        pane->SetDropTarget(new SkinDropTarget(this));
    m_palette->Bind(wxEVT_MOTION, &StowletTestFrame::OnPaletteMotion, this);
    m_log->Bind(wxEVT_CONTEXT_MENU, &StowletTestFrame::OnLogMenu, this);
    BindPaletteMenu(
        m_palette, [this](wxStowletTab* tab, int index) { DeleteItemUndoably(tab, index); });
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { TogglePane("Canvas"); }, ID_VIEW_CANVAS);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Check(IsPaneShown("Canvas")); },
        ID_VIEW_CANVAS);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ApplyLayout(m_defaultLayout); },
        ID_VIEW_RESET_LAYOUT);
    Bind(wxEVT_IDLE, &StowletTestFrame::OnIdleWatchEdit, this);
    m_palette->Bind(wxEVT_LEAVE_WINDOW, &StowletTestFrame::OnPaletteMotion, this);
    Centre(wxBOTH);
    // From now on a wider or narrower window widens or narrows the sheet, not the command panel.
    m_layoutWidth = GetClientSize().x;
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        GiveWidthToSheet();
    });
    // Keys typed at start-up go to the palette, not into a field of the command panel.
    m_palette->SetFocus();
}

StowletTestFrame::~StowletTestFrame()
{
    if (wxConfigBase* config = wxConfigBase::Get(false)) {
        if (!m_defaultLayout.empty())
            config->Write(kLayoutKey, m_manager.SavePerspective());
    }
    if (auto* grid = dynamic_cast<SheetGrid*>(m_propertyGrid))
        grid->ForgetFrame();
    delete m_recent;
    delete m_history;
    // Removes the manager's event handler from the frame before either goes away.
    m_manager.UnInit();
}

int StowletTestFrame::SheetPaneWidth() const
{
    // The palette gets what its contents need, the command panel at most a narrow column (it
    // scrolls sideways for the rest); the property sheet, the designer's main tool, everything
    // else (the two sashes and the pane borders aside).
    const int palette = std::max(m_palette->GetParent()->GetBestSize().x, FromDIP(160));
    const int panel
        = std::min(m_commandPanel->GetSizer()->GetMinSize().x + FromDIP(16), FromDIP(240));
    return std::max(GetClientSize().x - palette - panel - FromDIP(16), FromDIP(300));
}

void StowletTestFrame::GiveWidthToSheet()
{
    const int width = GetClientSize().x;
    const int delta = width - m_layoutWidth;
    if (m_layoutWidth == 0 || delta == 0)
        return;
    m_layoutWidth = width;
    // The toolkit gives every change of width to the centre pane and keeps the docks' sizes; the
    // sheet's dock takes it instead. No call sets a dock's size, and loading a changed layout
    // would hide and show every pane (a drag in progress would lose its target).
    const wxAuiPaneInfo& sheet = m_manager.GetPane("Properties");
    if (!sheet.IsOk() || !sheet.IsShown() || !sheet.IsDocked()
        || (sheet.dock_direction != wxAUI_DOCK_LEFT && sheet.dock_direction != wxAUI_DOCK_RIGHT))
        return;
    wxAuiDockInfoArray& docks = DockAccess::Of(m_manager);
    for (size_t i = 0; i < docks.GetCount(); ++i) {
        wxAuiDockInfo& dock = docks[i];
        if (dock.dock_direction == sheet.dock_direction && dock.dock_layer == sheet.dock_layer
            && dock.dock_row == sheet.dock_row && dock.size > 0) {
            dock.size = std::max(dock.size + delta, sheet.min_size.x);
            m_manager.Update();
            return;
        }
    }
}

// ---- menus and status bar ----------------------------------------------------------------

void StowletTestFrame::CreateMenuBar()
{
    if (wxMenuBar* old = GetMenuBar()) {
        if (m_recent) {
            // A copy: RemoveMenu changes the list.
            const wxList menus = m_recent->GetMenus();
            for (wxObject* menu : menus)
                m_recent->RemoveMenu(static_cast<wxMenu*>(menu));
        }
        if (m_history)
            m_history->SetEditMenu(nullptr);
        SetMenuBar(nullptr);
        delete old;
    }
    wxMenuBar* bar = new wxMenuBar;
    SetMenuBar(bar);

    wxMenu* file = new wxMenu;
    file->Append(ID_NEW_SKIN, _("New skin\tCtrl+N"), wxEmptyString);
    file->Append(ID_LOAD_SKIN, _("Load skin\tCtrl+O"), wxEmptyString);
    wxMenu* recent = new wxMenu;
    file->AppendSubMenu(recent, _("Recent skins"));
    file->Append(ID_SAVE_SKIN, _("Save skin\tCtrl+S"), wxEmptyString);
    file->Append(ID_SAVE_SKIN_AS, _("Save skin as...\tCtrl+Shift+S"), wxEmptyString);
    file->Append(ID_REVERT_SKIN, _("Revert"), wxEmptyString);
    file->AppendSeparator();
    file->Append(ID_EXIT, _("Exit\tAlt+F4"), wxEmptyString);
    if (m_recent) {
        m_recent->UseMenu(recent);
        m_recent->AddFilesToMenu(recent);
    }

    // The labels are set by the undo stack: "Undo TabHeight", with the accelerators.
    wxMenu* edit = new wxMenu;
    edit->Append(ID_UNDO, _("&Undo\tCtrl+Z"), wxEmptyString);
    edit->Append(ID_REDO, _("&Redo\tCtrl+Y"), wxEmptyString);
    if (m_history) {
        m_history->SetEditMenu(edit);
        m_history->SetMenuStrings();
    }

    wxMenu* view = new wxMenu;
    view->AppendCheckItem(ID_VIEW_PROPERTIES, _("Properties"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_PALETTE, _("Stowlet"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_LOG, _("Log Window"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_CANVAS, _("Canvas"), wxEmptyString);
    view->AppendCheckItem(ID_VIEW_STATUSBAR, _("Status Bar"), wxEmptyString);
    view->AppendSeparator();
    view->Append(ID_VIEW_RESET_LAYOUT, _("Reset layout"), wxEmptyString);

    wxMenu* help = new wxMenu;
    help->Append(ID_USER_GUIDE, _("User guide\tF1"), wxEmptyString);
    help->Append(ID_ABOUT, _("About"), wxEmptyString);

    bar->Append(file, _("File"));
    bar->Append(edit, _("Edit"));
    bar->Append(view, _("View"));
    bar->Append(help, _("Help"));

    // Ctrl+Shift+Z redoes too, and Ctrl+Q quits, as in most programs on GTK.
    wxAcceleratorEntry keys[]
        = { { wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', ID_REDO }, { wxACCEL_CTRL, 'Q', ID_EXIT } };
    SetAcceleratorTable(wxAcceleratorTable(int(std::size(keys)), keys));
}

void StowletTestFrame::CreateEditorStatusBar()
{
    // Field 0: what the pointer is over in the palette (and menu help); field 1: the skin's folder.
    CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, ID_STATUSBAR, "status_line");
    const int widths[] = { -1, -2 };
    GetStatusBar()->SetStatusWidths(2, widths);
    UpdateDocumentState();
}

// What the pointer is over, from the same rectangles the control paints and hits.
void StowletTestFrame::OnPaletteMotion(wxMouseEvent& event)
{
    event.Skip();
    wxString text;
    const wxPoint at = event.GetPosition();
    for (int t = 0; event.GetEventType() == wxEVT_MOTION && t < m_palette->GetTabCount(); ++t) {
        const wxStowletTab* tab = m_palette->GetTab(t);
        if (tab->rect.Contains(at)) {
            text = wxString::Format(_("Tab %d: %s"), t, tab->GetCaption());
            break;
        }
        if (!tab->clientRect.Contains(at))
            continue;
        // Through the accessor: the fields may wait for a layout deferred while frozen.
        int first = 0, last = 0;
        tab->GetVisibleRange(first, last);
        for (int i = std::max(first, 0); i < last && i < tab->GetItemCount(); ++i) {
            const wxStowletItem* item = tab->GetItem(i);
            if (item->GetControlRect().Contains(at)) {
                text = wxString::Format(_("Item %d of tab %d: %s"), i, t, item->GetCaption());
                break;
            }
        }
        break;
    }
    if (wxStatusBar* bar = GetStatusBar()) {
        if (bar->GetStatusText(0) != text)
            bar->SetStatusText(text, 0);
    }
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

void StowletTestFrame::ApplyLayout(const wxString& layout)
{
    // A saved layout holds the captions of the run that saved it, maybe in another language.
    wxAuiPaneInfoArray& panes = m_manager.GetAllPanes();
    std::vector<std::pair<wxString, wxString>> captions;
    for (size_t i = 0; i < panes.GetCount(); ++i)
        captions.emplace_back(panes[i].name, panes[i].caption);
    if (!m_manager.LoadPerspective(layout, false))
        return;
    for (const auto& [name, caption] : captions)
        m_manager.GetPane(name).Caption(caption);
    m_manager.Update();
}

// ---- menu handlers -------------------------------------------------------------------------

void StowletTestFrame::OnExit(wxCommandEvent&) { Close(false); }

StowletTestFrame::AboutShower StowletTestFrame::showAbout
    = [](const wxAboutDialogInfo& info, wxWindow* parent) { wxAboutBox(info, parent); };

wxAboutDialogInfo StowletTestFrame::AboutInfo()
{
    wxAboutDialogInfo info;
    info.SetName(_("wxStowlet SkinEditor"));
    info.SetVersion(WXSTOWLET_VERSION_STRING);
    info.SetDescription(_("Makes skins for the wxStowlet palette control: every colour, font, "
                          "size and picture of its look, saved as an XML file."));
    info.SetLicence(_("wxWindows Library Licence, Version 3.1\n"
                      "(SPDX: LGPL-2.0-or-later WITH WxWindows-exception-3.1)\n\n"
                      "The full text is in the LICENSE file that comes with the program."));
    info.AddDeveloper(_("The wxStowlet developers"));
    info.AddArtist(_("The demo artwork and the gallery skins: the wxStowlet developers"));
    return info;
}

void StowletTestFrame::OnAbout(wxCommandEvent&) { showAbout(AboutInfo(), this); }

void StowletTestFrame::OnUserGuide(wxCommandEvent&)
{
    if (!ShowUserGuide(this))
        reportError(this,
            wxString::Format(
                _("The user guide \"%s\" is missing."), DemoResourcePath("guide/editor.html")));
}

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

void StowletTestFrame::OnUpdateRevertSkin(wxUpdateUIEvent& event)
{
    event.Enable(!GetSkinFile().empty()); // only a skin that came from a file can be read again
}

void StowletTestFrame::OnUpdateViewStatusBar(wxUpdateUIEvent& event)
{
    event.Check(GetStatusBar() != nullptr);
}

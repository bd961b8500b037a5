// The baseline for the editor's start-up: the same frame with the same five panes (placed and
// sized as the editor places them), menus and status bar, but an empty property grid, an empty
// palette control, an empty command panel, a blank canvas and no images. What the editor takes
// beyond this is what its content costs.
#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "driver.h"

namespace {

// The constructor builds everything in one go, so the time spent making this object is the whole
// cost of the frame. The aui manager is a member and has to be detached before the window goes.
class BaselineFrame : public wxFrame
{
public:
    BaselineFrame()
        : wxFrame(nullptr, wxID_ANY, _("wxStowlet SkinEditor"), wxPoint(100, 100), wxSize(900, 680),
            wxDEFAULT_FRAME_STYLE, "frame")
    {
        // The starting size, 900 by 680, is also the smallest the user can drag the frame to.
        SetMinSize(GetSize());
        // The manager needs its frame before it can lay out panes, so this comes ahead of the
        // AddPane calls.
        m_manager.SetManagedWindow(this);

        wxPanel* palettePanel
            = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
        // The vertical sizer lets the palette, added with proportion 1 and wxEXPAND, fill the
        // whole pane when it is resized.
        palettePanel->SetSizer(new wxBoxSizer(wxVERTICAL));
        wxStowlet* palette = new wxStowlet(
            palettePanel, 10001, wxDefaultPosition, wxSize(160, 300), wxBORDER_NONE);
        palette->SetMinSize(wxSize(160, 300));
        palettePanel->GetSizer()->Add(palette, 1, wxEXPAND);

        wxPanel* commandPanel
            = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "panel");
        // The parent is the frame and not commandPanel: aui places direct children of the window
        // it manages. The same holds for the grid and the canvas.
        wxTextCtrl* log = new wxTextCtrl(this, 10024, "LOG Messages:\r\n", wxDefaultPosition,
            wxSize(350, 100), wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "text");
        wxPropertyGrid* grid = new wxPropertyGrid(this, 10001, wxDefaultPosition, wxSize(330, 400),
            wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER | wxPG_TOOLBAR
                | wxTAB_TRAVERSAL);
        grid->SetMinSize(wxSize(330, 400));
        grid->SetVerticalSpacing(2);

        wxWindow* canvas = new wxWindow(
            this, wxID_ANY, wxDefaultPosition, wxSize(260, 300), wxBORDER_NONE, "canvas");
        canvas->SetBackgroundColour(*wxWHITE);

        // AddPane only registers a pane and its wishes; nothing is placed until m_manager.Update()
        // below. The side panes share layer 1, which puts them outside the centre pane in layer 0.
        m_manager.AddPane(grid,
            wxAuiPaneInfo()
                .Name("Properties")
                .Caption("Properties")
                .Left()
                .Layer(1)
                .Position(1)
                .BestSize(wxSize(300, 560))
                .MinSize(wxSize(160, 300)));
        m_manager.AddPane(log,
            wxAuiPaneInfo()
                .Name("Event LOG")
                .Caption("Event LOG")
                .Bottom()
                .Layer(1)
                .Position(1)
                .MinSize(wxSize(100, 60)));
        // With top and bottom docking switched off, the user can dock this pane only at the left
        // or right.
        m_manager.AddPane(palettePanel,
            wxAuiPaneInfo()
                .Name("Stowlet")
                .Caption("Stowlet")
                .Right()
                .Layer(1)
                .Position(1)
                .TopDockable(false)
                .BottomDockable(false)
                .MinSize(160, 300));
        // Shares the bottom dock with the log. Position 0 against the log's 1 puts the canvas
        // first, although it is added later.
        m_manager.AddPane(canvas,
            wxAuiPaneInfo()
                .Name("Canvas")
                .Caption("Canvas")
                .Bottom()
                .Layer(1)
                .Position(0)
                .BestSize(wxSize(360, 100))
                .MinSize(wxSize(100, 60)));
        // The centre pane takes whatever space the docked panes leave.
        m_manager.AddPane(commandPanel,
            wxAuiPaneInfo().Name("Center Pane").CenterPane().MinSize(wxSize(120, 120)));
        // Menus and status bar first, as the editor makes them: the panes are laid out once.
        wxMenuBar* bar = new wxMenuBar;
        SetMenuBar(bar);
        wxMenu* file = new wxMenu;
        // The text after the tab is shown as the shortcut and also becomes the item's accelerator.
        file->Append(wxID_NEW, _("New skin\tCtrl+N"));
        file->Append(wxID_OPEN, _("Load skin\tCtrl+O"));
        file->AppendSubMenu(new wxMenu, _("Recent skins"));
        file->Append(wxID_SAVE, _("Save skin\tCtrl+S"));
        file->Append(wxID_SAVEAS, _("Save skin as...\tCtrl+Shift+S"));
        file->Append(wxID_REVERT_TO_SAVED, _("Revert"));
        file->AppendSeparator();
        file->Append(wxID_EXIT, _("Exit\tAlt+F4"));
        wxMenu* edit = new wxMenu;
        edit->Append(wxID_UNDO, _("&Undo\tCtrl+Z"));
        edit->Append(wxID_REDO, _("&Redo\tCtrl+Y"));
        wxMenu* view = new wxMenu;
        // Check items start unticked, and no handler is bound here, so choosing one only flips its
        // tick.
        view->AppendCheckItem(10025, _("Properties"));
        view->AppendCheckItem(10026, _("Stowlet"));
        view->AppendCheckItem(10027, _("Log Window"));
        view->AppendCheckItem(10040, _("Canvas"));
        view->AppendCheckItem(10028, _("Status Bar"));
        bar->Append(file, _("File"));
        bar->Append(edit, _("Edit"));
        bar->Append(view, _("View"));
        // A second key for redo beside the menu's Ctrl+Y. A menu label carries one shortcut, so
        // this one needs a table of its own.
        wxAcceleratorEntry redo(wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO);
        SetAcceleratorTable(wxAcceleratorTable(1, &redo));

        CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, "status_line");
        // Negative widths are shares of the free space: -1 and -2 split 900 pixels into about 300
        // and 600.
        const int widths[] = { -1, -2 };
        GetStatusBar()->SetStatusWidths(2, widths);
        // Applies all the panes at once; the palette is laid out after it, when its pane has been
        // placed.
        m_manager.Update();
        palette->UpdateLayout();

        // Overrides the position (100, 100) given to the base constructor.
        Centre(wxBOTH);
    }

    // The manager has hooked itself into the frame's event handling and must let go while the
    // frame still exists.
    ~BaselineFrame() override { m_manager.UnInit(); }

private:
    wxAuiManager m_manager;
};

} // namespace

int main(int argc, char** argv)
{
    // A factory is passed instead of a frame because windows can be made only once wxEntry has set
    // up the toolkit.
    return RunStartup(argc, argv, [] { return new BaselineFrame; });
}

// The docked panes, the File and View menus with their check marks, and the status bar.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include <wx/aui/aui.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "canvas.h"
#include "editorfixture.h"

// The table is compared with the manager's pane list row by row, and the window checks after the
// loop use the same order: all[0] is the sheet, all[1] the log, up to all[4] for the centre. A new
// pane therefore needs a row at the position where the frame adds it, and the later indexes need
// adjusting if it isn't last.
TEST_F(EditorTest, PanesAreDockedAsDesigned)
{
    struct Pane
    {
        const char* name;
        int direction;
        bool caption, close, floatable, topDockable;
        int layer;
    };
    const Pane panes[] = {
        { "Properties", wxAUI_DOCK_LEFT, true, true, true, true, 1 },
        { "Event LOG", wxAUI_DOCK_BOTTOM, true, true, true, true, 1 },
        { "Stowlet", wxAUI_DOCK_RIGHT, true, true, true, false, 1 },
        // In the log's row, to its left, so the frame's default size keeps every pane whole.
        { "Canvas", wxAUI_DOCK_BOTTOM, true, true, true, true, 1 },
        { "Center Pane", wxAUI_DOCK_CENTER, false, false, false, false, 0 },
    };
    wxAuiPaneInfoArray& all = frame->m_manager.GetAllPanes();
    // Fatal on purpose: the loop below runs to the table's size, so with fewer panes than rows
    // all[i] would read past the array's end.
    ASSERT_EQ(all.GetCount(), WXSIZEOF(panes));
    for (size_t i = 0; i < WXSIZEOF(panes); ++i) {
        const wxAuiPaneInfo& info = all[i];
        const Pane& p = panes[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(info.name, p.name);
        // The caption repeats the pane's name where there is a caption bar, "Canvas" for "Canvas",
        // and is empty for the centre pane.
        EXPECT_EQ(info.caption, p.caption ? p.name : "");
        EXPECT_EQ(info.dock_direction, p.direction);
        EXPECT_EQ(info.HasCaption(), p.caption);
        EXPECT_EQ(info.HasCloseButton(), p.close);
        EXPECT_EQ(info.IsFloatable(), p.floatable);
        // Two columns serve two checks each: floatable also stands for movable, and topDockable
        // also for bottom dockable. The false in the "Stowlet" row thus leaves that pane the left
        // and right sides alone.
        EXPECT_EQ(info.IsMovable(), p.floatable);
        EXPECT_EQ(info.IsTopDockable(), p.topDockable);
        EXPECT_EQ(info.IsBottomDockable(), p.topDockable);
        EXPECT_TRUE(info.IsResizable());
        EXPECT_TRUE(info.HasBorder());
        // The centre pane skips the layer and side checks, so the 0 in its layer column is not
        // compared with anything.
        if (p.direction != wxAUI_DOCK_CENTER) {
            EXPECT_EQ(info.dock_layer, p.layer);
            // (the manager renumbers positions within a dock, so the given 1 reads as 0)
            EXPECT_TRUE(info.IsLeftDockable());
            EXPECT_TRUE(info.IsRightDockable());
        }
        EXPECT_TRUE(info.window->IsShownOnScreen());
    }
    EXPECT_EQ(all[2].min_size, wxSize(160, 300));
    // The sheet's pane holds the grid, its help line and the preview strip.
    EXPECT_EQ(all[0].window, frame->m_propertyGrid->GetParent());
    EXPECT_EQ(all[1].window, frame->m_log);
    EXPECT_EQ(all[2].window, palette()->GetParent());
    EXPECT_EQ(all[3].window, frame->m_canvas);
    // GetRight() is the last pixel column inside the canvas, so "less than" means the two panes
    // share no column and the canvas is the left one.
    EXPECT_LT(frame->m_canvas->GetScreenRect().GetRight(), frame->m_log->GetScreenPosition().x);
    EXPECT_EQ(all[4].window, frame->m_commandPanel);
    EXPECT_GE(palette()->GetSize().x, 160);
    EXPECT_GE(palette()->GetSize().y, 300);
}

TEST_F(EditorTest, MenusHoldTheCommandsWithTheirAccelerators)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "File");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Edit");
    EXPECT_EQ(bar->GetMenuLabelText(2), "View");
    EXPECT_EQ(bar->GetMenuLabelText(3), "Help");

    struct Entry
    {
        int id; // wxID_ANY: a submenu
        const char* label;
        const char* accel; // empty: none
    };
    // Menus are checked entry by entry: id, label, accelerator.
    auto check = [](wxMenu* menu, std::initializer_list<Entry> entries) {
        wxMenuItemList& items = menu->GetMenuItems();
        // An ASSERT inside the lambda leaves the lambda, not the test: a menu with the wrong
        // number of items is reported and the next menu is still checked. It also keeps e from
        // running past the last entry, as the loop advances it once per item.
        ASSERT_EQ(items.GetCount(), entries.size());
        auto e = entries.begin();
        for (wxMenuItem* item : items) {
            SCOPED_TRACE(e->label);
            // A submenu is recognised by its kind, since its own id is not part of what is
            // expected here.
            if (e->id != wxID_ANY) {
                EXPECT_EQ(item->GetId(), e->id);
            } else {
                EXPECT_TRUE(item->IsSubMenu());
            }
            if (e->id != wxID_SEPARATOR) {
                EXPECT_EQ(item->GetItemLabelText(), e->label);
                // GetAccel() hands over a new object that the caller must delete, or null for an
                // item without an accelerator. Null is turned into an empty string to match the ""
                // in the table.
                std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
                EXPECT_EQ(accel ? accel->ToString() : wxString(), e->accel);
            }
            ++e;
        }
    };
    check(bar->GetMenu(0),
        { { 5002, "New skin", "Ctrl+N" }, { 5000, "Load skin", "Ctrl+O" },
            { wxID_ANY, "Recent skins", "" }, { 5003, "Save skin", "Ctrl+S" },
            { wxID_SAVEAS, "Save skin as...", "Ctrl+Shift+S" },
            { wxID_REVERT_TO_SAVED, "Revert", "" }, { wxID_SEPARATOR, "", "" },
            { 5006, "Exit", "Alt+F4" } });
    check(bar->GetMenu(1), { { wxID_UNDO, "Undo", "Ctrl+Z" }, { wxID_REDO, "Redo", "Ctrl+Y" } });
    check(bar->GetMenu(2),
        { { 10025, "Properties", "" }, { 10026, "Stowlet", "" }, { 10027, "Log Window", "" },
            { 10040, "Canvas", "" }, { 10028, "Status Bar", "" }, { wxID_SEPARATOR, "", "" },
            { ID_VIEW_RESET_LAYOUT, "Reset layout", "" } });
    check(bar->GetMenu(3), { { wxID_HELP, "User guide", "F1" }, { wxID_ABOUT, "About", "" } });
    for (wxMenuItem* item : bar->GetMenu(2)->GetMenuItems())
        EXPECT_TRUE(
            item->IsCheckable() || item->GetId() == ID_VIEW_RESET_LAYOUT || item->IsSeparator());

    // A second menu bar replaces the first.
    frame->CreateMenuBar();
    // The bar is fetched again because the old pointer may be gone after the replacement. Four
    // menus, not eight, show that the second call did not append to the first set.
    EXPECT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_EQ(frame->GetMenuBar()->GetMenuCount(), 4u);
}

TEST_F(EditorTest, ViewMenuTogglesPanesAndItsMarksFollow)
{
    // Menu id and pane name. The log's item is labelled "Log Window", but its pane is called
    // "Event LOG", the name the frame looks up.
    const std::pair<int, const char*> items[]
        = { { 10025, "Properties" }, { 10026, "Stowlet" }, { 10027, "Event LOG" } };
    for (const auto& [id, pane] : items) {
        SCOPED_TRACE(pane);
        // Each round starts and ends with the pane shown, so the rounds don't depend on one
        // another and the log is open for the close button check below.
        EXPECT_TRUE(MenuChecked(id));
        ChooseMenu(id);
        EXPECT_FALSE(frame->IsPaneShown(pane));
        EXPECT_FALSE(frame->m_manager.GetPane(pane).window->IsShown());
        EXPECT_FALSE(MenuChecked(id));
        ChooseMenu(id);
        EXPECT_TRUE(frame->IsPaneShown(pane));
        EXPECT_TRUE(MenuChecked(id));
    }

    // A pane closed with its own close button unchecks its item as well.
    frame->m_manager.ClosePane(frame->m_manager.GetPane("Event LOG"));
    // ClosePane() changes the pane's state without redoing the layout; Update() does that.
    frame->m_manager.Update();
    EXPECT_FALSE(MenuChecked(10027));

    // Unknown names: not shown, and toggling them changes nothing.
    EXPECT_FALSE(frame->IsPaneShown("Log Window"));
    EXPECT_FALSE(frame->IsPaneShown("properties"));
    frame->TogglePane("Center");
    EXPECT_TRUE(frame->IsPaneShown("Center Pane"));
}

TEST_F(EditorTest, ViewStatusBarRemovesAndRecreatesIt)
{
    EXPECT_TRUE(MenuChecked(10028));
    // Taken while the bar still exists, as the baseline for the log's growth.
    const int logBottom = frame->m_log->GetRect().GetBottom();
    ChooseMenu(10028);
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_FALSE(MenuChecked(10028));
    // The panes take over the freed space.
    EXPECT_TRUE(RunLoopUntil([&] { return frame->m_log->GetRect().GetBottom() > logBottom; }))
        << frame->m_log->GetRect().GetBottom() << " <= " << logBottom;
    ChooseMenu(10028);
    wxStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(MenuChecked(10028));
    EXPECT_EQ(bar->GetFieldsCount(), 2); // what the pointer is over, the skin's folder
    EXPECT_EQ(bar->GetId(), 0);
    EXPECT_EQ(bar->GetName(), "status_line");
    EXPECT_TRUE(bar->HasFlag(wxSTB_SIZEGRIP));
}

TEST_F(EditorTest, ExitClosesTheFrame)
{
    // The weak reference turns null when the window is destroyed, which the plain frame pointer
    // could not show.
    wxWeakRef<wxWindow> alive(frame);
    ASSERT_TRUE(frame->ProcessCommand(5006));
    // A closed top-level window is deleted later, from the event loop, so the loop has to run
    // here. The result is ignored because the next line checks the same condition.
    RunLoopUntil([&] { return !alive; });
    EXPECT_FALSE(alive);
    // The pointer dangles by now; clearing it keeps later code from using the destroyed frame.
    frame = nullptr;
}

namespace {

// What the toolkit writes to standard error meanwhile (GLib's warnings and critical messages go
// there), read back once it is gone.
class CapturedStderr
{
public:
    CapturedStderr()
        : m_file(std::tmpfile())
        , m_saved(dup(STDERR_FILENO))
    {
        // Text buffered before the switch still belongs to the real standard error; without the
        // flush it would end up in the file.
        std::fflush(stderr);
        // Redirecting the descriptor instead of the stream also catches libraries that write to it
        // directly.
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CapturedStderr()
    {
        Stop();
        std::fclose(m_file);
    }
    // The toolkit's warning and critical lines ("Gtk-WARNING **: ...").
    std::vector<std::string> ToolkitMessages()
    {
        // Capturing must end before the rewind: the redirected descriptor shares the file's
        // position, so a later write would land in the middle of the reading. A second call reads
        // the same lines again.
        Stop();
        std::vector<std::string> lines;
        std::rewind(m_file);
        char line[4096];
        while (std::fgets(line, sizeof line, m_file)) {
            const std::string text = line;
            if (text.find("-WARNING") != std::string::npos
                || text.find("-CRITICAL") != std::string::npos)
                lines.push_back(text);
        }
        return lines;
    }

private:
    void Stop()
    {
        // A negative value means the original descriptor is already back, which lets both
        // ToolkitMessages() and the destructor call this.
        if (m_saved < 0)
            return;
        // Flushed while still redirected, so that pending text reaches the file and not the
        // restored output.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    std::FILE* m_file;
    int m_saved;
};

} // namespace

// Squeezing the panes by a sash dragged as far as it goes leaves every widget with a size the
// toolkit accepts: no warning or critical message.
TEST_F(EditorTest, SqueezingThePanesRaisesNoToolkitWarnings)
{
    auto expectQuiet = [](CapturedStderr& captured, const char* what) {
        const std::vector<std::string> messages = captured.ToolkitMessages();
        // The message after << is evaluated on failure alone, so front() is not called on an empty
        // vector.
        EXPECT_TRUE(messages.empty())
            << what << ": " << messages.size() << " messages, the first: " << messages.front();
    };
    const int sash = frame->m_manager.GetArtProvider()->GetMetric(wxAUI_DOCKART_SASH_SIZE);
    wxUIActionSimulator sim;
    auto drag = [&](const wxPoint& from, const wxPoint& to) {
        sim.MouseMove(from);
        Settle();
        sim.MouseDown();
        Settle();
        // Moves in quarters, letting events be handled after each, so the drag is seen as a
        // movement and not one jump. From x = 400 to 0 it visits 300, 200, 100 and 0; multiplying
        // before dividing makes the last step land exactly on the target.
        for (int step = 1; step <= 4; ++step) {
            sim.MouseMove(from + (to - from) * step / 4);
            Settle();
        }
        sim.MouseUp();
        Settle();
    };
    const wxRect screen = frame->GetScreenRect();
    {
        // The sheet's sash to the frame's left edge.
        CapturedStderr captured;
        // Each block measures the panes anew, because the drag before it has moved them.
        const wxRect sheet = frame->m_propertyGrid->GetParent()->GetScreenRect();
        const wxRect centre = frame->m_commandPanel->GetScreenRect();
        const int y = sheet.y + sheet.height / 2;
        // The sash lies between the two panes, so halfway between their facing edges is a point on
        // it.
        drag(wxPoint((sheet.GetRight() + centre.GetLeft()) / 2, y), wxPoint(screen.x, y));
        // Without this check a drag that missed the sash would raise no messages and the test
        // would pass without having squeezed anything.
        EXPECT_TRUE(RunLoopUntil(
            [&] { return frame->m_propertyGrid->GetParent()->GetSize().x < sheet.width; }, 2000))
            << "the sash was not dragged";
        // Lets late layout and drawing finish while the capture is still on, since reading the
        // messages ends it.
        Settle();
        expectQuiet(captured, "the sheet's sash dragged to the left");
    }
    {
        // The bottom row's sash to the frame's bottom.
        CapturedStderr captured;
        const wxRect centre = frame->m_commandPanel->GetScreenRect();
        const int logHeight = frame->m_log->GetSize().y;
        const int x = centre.x + centre.width / 2;
        drag(wxPoint(x, centre.GetBottom() + 2 + sash / 2), wxPoint(x, screen.GetBottom()));
        EXPECT_TRUE(RunLoopUntil([&] { return frame->m_log->GetSize().y < logHeight; }, 2000))
            << "the sash was not dragged";
        Settle();
        expectQuiet(captured, "the bottom sash dragged down");
    }
    {
        // And up to the frame's top: the panes above it are squeezed instead.
        CapturedStderr captured;
        const wxRect log = frame->m_log->GetScreenRect();
        const int x = log.x + log.width / 2;
        // Measured from the centre pane's present bottom edge, as the previous drag left the sash
        // lower than it was.
        const int above = frame->m_commandPanel->GetScreenRect().GetBottom() + 2 + sash / 2;
        drag(wxPoint(x, above), wxPoint(x, screen.y));
        // Dragged up, the log gains height, so the comparison is the reverse of the one in the
        // block before.
        EXPECT_TRUE(RunLoopUntil([&] { return frame->m_log->GetSize().y > log.height; }, 2000))
            << "the sash was not dragged";
        Settle();
        expectQuiet(captured, "the bottom sash dragged up");
    }
}

// Start-up: the frame, the demo content, the command panel's initial state, the first log lines.
#include <wx/display.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>

#include <wx/panel.h>

#include "editorfixture.h"

// Pins down what the editor shows before the user does anything: the frame's geometry, the
// widgets' ids and texts, the demo tabs and items, the demo skin, the log and the command panel's
// ranges. The tests read this state through the fixture's frame and palette(), and only the first
// one changes something, by resizing the frame. They repeat the same facts as literals: five tabs,
// four of them with 30 items, give 120 ITEM_ADDED lines, item ids 1 to 120 and the ranges 0..4 and
// 0..29. A change to the demo content therefore has to be carried through several tests.
TEST_F(EditorTest, FrameOpensCentredAtItsMinimumSize)
{
    EXPECT_EQ(frame->GetTitle(), "wxStowlet SkinEditor");
    EXPECT_EQ(frame->GetName(), "frame");
    // Plain pixels here, while sheetwidth_tests.cpp passes the same size through FromDIP; both
    // hold only where FromDIP leaves 900 x 680 unchanged.
    EXPECT_EQ(frame->GetSize(), wxSize(900, 680));
    EXPECT_EQ(frame->GetMinSize(), wxSize(900, 680));
    const wxRect screen = wxDisplay(frame).GetGeometry();
    // Half of 900 x 680 is added to the top left corner, so a frame at (190, 172) has its centre
    // at (640, 512), the middle of a 1280 x 1024 screen at the origin.
    const wxPoint centre = frame->GetRect().GetPosition() + wxSize(450, 340);
    EXPECT_NEAR(centre.x, screen.x + screen.width / 2, 30);
    EXPECT_NEAR(centre.y, screen.y + screen.height / 2, 30);

    // Resizing below the minimum is refused by the toolkit.
    frame->SetSize(400, 300);
    // The result is not asserted: if the size never reads 400 x 300 the condition holds at once,
    // and the two checks below decide either way.
    RunLoopUntil([&] { return frame->GetSize() != wxSize(400, 300); }, 500);
    EXPECT_GE(frame->GetSize().x, 900);
    EXPECT_GE(frame->GetSize().y, 680);

    wxStatusBar* status = frame->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetFieldsCount(), 2); // what the pointer is over, the skin's folder
    EXPECT_EQ(status->GetId(), 0);
    EXPECT_EQ(status->GetName(), "status_line");
}

TEST_F(EditorTest, WidgetsCarryTheirIdsAndFixedTexts)
{
    // The palette and the property grid share id 10001, so a search for that id from the frame
    // could find either; each is reached directly instead.
    EXPECT_EQ(palette()->GetId(), 10001);
    EXPECT_EQ(frame->m_propertyGrid->GetId(), 10001);
    // Its minimum size of 330 x 400 does not survive the docking manager, which gives every
    // managed window a minimum of 1 x 1 and keeps pane minimums of its own.
    const long gridStyle = wxPG_AUTO_SORT | wxPG_BOLD_MODIFIED;
    // Comparing with the whole mask demands both bits; a test for non-zero would pass with just
    // one of them.
    EXPECT_EQ(frame->m_propertyGrid->GetWindowStyleFlag() & gridStyle, gridStyle);
    // The splitter follows the labels instead of the middle.
    EXPECT_FALSE(frame->m_propertyGrid->HasFlag(wxPG_SPLITTER_AUTO_CENTER));
    EXPECT_EQ(frame->m_log->GetId(), 10024);
    EXPECT_TRUE(frame->m_log->IsMultiLine());
    EXPECT_FALSE(frame->m_log->IsEditable());

    struct Widget
    {
        int id;
        const char* label;
    };
    // Add, Add and Edit, Rename and Delete each occur twice, so only the id tells those buttons
    // apart.
    const Widget widgets[] = {
        { 10006, "Add" },
        { 10007, "Add and Edit" },
        { 10008, "Rename" },
        { 10009, "Delete" },
        { 10013, "Add" },
        { 10014, "Add and Edit" },
        { 10015, "Rename" },
        { 10016, "Delete" },
        { 10019, "Swap Tabs" },
        { 10022, "Swap Items" },
        { 10023, "Toggle skin" },
        { 5000, "Load skin" },
        { 5003, "Save skin" },
    };
    for (const Widget& w : widgets) {
        // The search starts at the command panel, so a window with the same id elsewhere in the
        // frame cannot satisfy it.
        wxWindow* window = wxWindow::FindWindowById(w.id, frame->m_commandPanel);
        ASSERT_NE(window, nullptr) << w.id;
        EXPECT_EQ(window->GetLabel(), w.label) << w.id;
    }
    // The cast gives null both for a missing window and for one of another class, so one check
    // covers both.
    for (int id : { 10003, 10004, 10005, 10011, 10012, 10017, 10018, 10020, 10021 })
        EXPECT_NE(
            dynamic_cast<wxSpinCtrl*>(wxWindow::FindWindowById(id, frame->m_commandPanel)), nullptr)
            << id;
    EXPECT_TRUE(frame->m_toggleSkin->GetValue());

    // The panel's height fits the centre pane at the default size; its width is the property
    // sheet's, so it scrolls sideways (sheetwidth_tests.cpp scrolls every widget into view).
    wxPanel* panel = frame->m_commandPanel;
    // The client height already leaves out a horizontal scroll bar, so the widgets must fit above
    // it.
    EXPECT_GE(panel->GetClientSize().y, panel->GetSizer()->GetMinSize().y);
}

TEST_F(EditorTest, DemoContentHasFiveTabsAndTheirItems)
{
    struct Tab
    {
        const char* caption;
        int id;
        const char* toolTip;
        int firstItem; // -1: hosts a window instead of items
    };
    // Item numbers run on across the tabs. The tree tab adds none, so "Tab 4" continues at 90
    // although it is the fifth tab.
    const Tab tabs[] = { { "Tab 1", 1, "First tab", 0 },
        { "Tab 2", 2, "Second tab without icon", 30 }, { "Tab 3", 3, "", 60 },
        { "wxTreeCtrl inside tab", -1, "", -1 }, { "Tab 4", 4, "", 90 } };
    ASSERT_EQ(palette()->GetTabCount(), 5);
    const int itemIcons = palette()->GetItemIconCount();
    const int tabIcons = palette()->GetTabIconCount();
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(tabs[t].caption);
        const wxStowletTab* tab = palette()->GetTab(t);
        EXPECT_EQ(tab->GetCaption(), tabs[t].caption);
        EXPECT_EQ(tab->GetId(), tabs[t].id);
        EXPECT_EQ(tab->GetToolTip(), tabs[t].toolTip);
        // The second tab and the tree tab have no icon, and without a tab icon strip no tab has
        // one; otherwise any index within the strip will do.
        if (tabs[t].id == 2 || tabs[t].id == -1 || tabIcons == 0)
            EXPECT_EQ(tab->GetIconIndex(), -1);
        else
            EXPECT_TRUE(tab->GetIconIndex() >= 0 && tab->GetIconIndex() < tabIcons);
        if (tabs[t].firstItem < 0) {
            EXPECT_EQ(tab->GetItemCount(), 0);
            continue;
        }
        ASSERT_EQ(tab->GetItemCount(), 30);
        for (int i = 0; i < 30; ++i) {
            const wxStowletItem* item = tab->GetItem(i);
            // For example, item 5 of "Tab 4" gives n = 95: caption "Item 95", id 96.
            const int n = tabs[t].firstItem + i;
            EXPECT_EQ(item->GetCaption(), wxString::Format("Item %d", n));
            EXPECT_EQ(item->GetToolTip(), item->GetCaption());
            EXPECT_EQ(item->GetId(), n + 1);
            if (itemIcons == 0)
                EXPECT_EQ(item->GetIconIndex(), -1);
            else
                EXPECT_TRUE(item->GetIconIndex() >= 0 && item->GetIconIndex() < itemIcons);
        }
    }
    EXPECT_EQ(palette()->GetSelectedTab(), palette()->GetTab(2));

    wxTreeCtrl* tree = dynamic_cast<wxTreeCtrl*>(palette()->GetTab(3)->GetWindow());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), "treeCtrl");
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ(tree->GetItemText(root), "Root");
    EXPECT_TRUE(tree->IsExpanded(root));
    // The cookie carries the position from GetFirstChild to GetNextChild, so both calls need the
    // same variable.
    wxTreeItemIdValue cookie;
    wxArrayString children;
    for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk();
         child = tree->GetNextChild(root, cookie))
        children.Add(tree->GetItemText(child));
    // One joined string checks the number, the texts and the order of the children together.
    EXPECT_EQ(wxJoin(children, ','), "Item 1,Item 2,Item 3");
}

TEST_F(EditorTest, DemoSkinComesFromResFolder)
{
    // These path checks compare text only and would pass without the files; the checks at the end
    // of the test look at the loaded pictures.
    EXPECT_EQ(palette()->GetBackground(), "./res/Background.png");
    EXPECT_EQ(palette()->GetTabIconsPath(), "./res/TabIcons.png");
    EXPECT_EQ(palette()->GetItemIconsPath(), "./res/ItemIcons.png");
    EXPECT_EQ(palette()->GetTabNormalBackground().GetLeft(), "./res/TAB_Skin_Left.PNG");
    EXPECT_EQ(palette()->GetTabHoverBackground().GetMiddle(), "./res/TAB_Skin_Middle_Hov.PNG");
    EXPECT_EQ(palette()->GetButtonSelectedBackground().GetRight(), "./res/TAB_Skin_Right_Sel.PNG");
    EXPECT_TRUE(palette()->GetUseTabBackground());
    EXPECT_TRUE(palette()->GetUseButtonBackground());
    EXPECT_TRUE(palette()->GetItemsTransparent());
    EXPECT_EQ(palette()->GetTabHeight(), 26);
    EXPECT_EQ(palette()->GetBackgroundColour(), wxColour(35, 42, 68));
    EXPECT_EQ(palette()->GetItemNormalColour(), wxColour(35, 42, 68));
    EXPECT_EQ(palette()->GetItemHoverColour(), wxColour(79, 95, 121));
    EXPECT_EQ(palette()->GetItemSelectedColour(), wxColour(146, 151, 164));
    EXPECT_EQ(palette()->GetTabNormalColour(), wxColour(170, 170, 170));
    EXPECT_EQ(palette()->GetTabSelectedColour(), wxColour(236, 233, 216));
    EXPECT_EQ(palette()->GetButtonNormalColour(), wxColour(170, 170, 170));
    EXPECT_EQ(palette()->GetTabTextColour(), *wxWHITE);
    EXPECT_EQ(palette()->GetItemTextColour(), *wxWHITE);
    EXPECT_EQ(palette()->GetTabHoverFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The artwork is real: the strips are cut into icons, the skin pieces load.
    EXPECT_GT(palette()->GetTabIconCount(), 0);
    EXPECT_GT(palette()->GetItemIconCount(), 0);
    // The member left is the picture itself, whereas GetLeft() returns its path.
    EXPECT_TRUE(palette()->GetTabNormalBackground().left.IsOk());
    EXPECT_TRUE(palette()->GetBackgroundBitmap().IsOk());
}

TEST_F(EditorTest, LogStartsWithTheDemoNotificationsInOrder)
{
    const std::vector<std::string> lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "LOG Messages:");
    // The first tab opens as it is added, so its selection comes first.
    EXPECT_EQ(lines[1], "TAB_SELECTED: Tab 1");
    EXPECT_EQ(lines[2], "TAB_ADDED: Tab 1");
    EXPECT_EQ(lines.back(), "TAB_SELECTED: Tab 3");

    std::vector<std::string> tabsAdded, itemsAdded;
    for (const std::string& line : lines) {
        // Searching backwards from position 0 can match only at the start of the line; 11 is the
        // length of the prefix, so "TAB_ADDED: Tab 1" leaves "Tab 1".
        if (line.rfind("TAB_ADDED: ", 0) == 0)
            tabsAdded.push_back(line.substr(11));
        if (line.rfind("ITEM_ADDED: ", 0) == 0)
            itemsAdded.push_back(line.substr(12));
    }
    // Tabs and items are collected apart, so the order within each kind is checked but not how the
    // two interleave.
    EXPECT_EQ(tabsAdded,
        (std::vector<std::string> { "Tab 1", "Tab 2", "Tab 3", "wxTreeCtrl inside tab", "Tab 4" }));
    // Four tabs of 30 items; the assertion must come before the loop, which indexes the vector
    // unchecked.
    ASSERT_EQ(itemsAdded.size(), 120u);
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(itemsAdded[i], "Item " + std::to_string(i));
}

TEST_F(EditorTest, CommandPanelStartsWithRangesFromTheDemo)
{
    // The last notification selected "Tab 3", so the Tabs group shows it.
    EXPECT_EQ(frame->m_tabName->GetValue(), "Tab 3");
    EXPECT_EQ(frame->m_tabIndex->GetValue(), 2);
    EXPECT_EQ(frame->m_itemTab->GetValue(), 2);

    // -1 (no icon) up to the last icon of each strip.
    const std::string icons = "-1.." + std::to_string(palette()->GetItemIconCount() - 1);
    // A strip of 8 icons gives "-1..7", and an empty one "-1..-1".
    const std::string tabIcons = "-1.." + std::to_string(palette()->GetTabIconCount() - 1);
    EXPECT_EQ(RangeOf(frame->m_itemTab), "0..4");
    EXPECT_EQ(RangeOf(frame->m_itemIcon), icons);
    // The Tab index in m_itemTab is 2, a tab with 30 items, so the last valid index is 29.
    EXPECT_EQ(RangeOf(frame->m_itemIndex), "0..29");
    EXPECT_EQ(RangeOf(frame->m_tabIcon), tabIcons);
    EXPECT_EQ(RangeOf(frame->m_tabIndex), "0..4");
    for (const wxSpinCtrl* s : { frame->m_swapTabFirst, frame->m_swapTabSecond })
        EXPECT_EQ(RangeOf(s), "0..4");
    for (const wxSpinCtrl* s : { frame->m_swapItemFirst, frame->m_swapItemSecond }) {
        EXPECT_EQ(RangeOf(s), "0..29");
        EXPECT_TRUE(s->IsEnabled());
    }
}

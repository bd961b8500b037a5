// The command panel's buttons: what each does to the control and the exact lines it logs.
#include <functional>
#include <regex>

#include <wx/propgrid/propgrid.h>

#include <wx/panel.h>

#include "editorfixture.h"

namespace {

// Drives the buttons of the command panel and compares the control, the panel's fields and the log
// with what each press should give. Most presses are table entries: the parameterised test fills
// the fields, presses the button, matches the log lines and then runs the entry's check. What
// filling logs counts too, so an entry that deletes or selects something first lists those lines
// as well. Two further tests cover the skin toggle, which is pressed twice, and the enabling of
// buttons as spinners change.
struct CommandCase
{
    const char* name;
    std::function<void(StowletTestFrame*)> fill; // sets the fields before the click
    int button;
    std::vector<std::string> lines; // regular expressions, one per expected log line
    // May be null when the log lines alone prove the result, as in the first swap of items.
    std::function<void(StowletTestFrame*)> check;
};

// Joins the captions in tab order with a bare comma, so one comparison covers count, order and
// names, for example "Tab 2,Tab 1,Tab 3".
std::string Captions(const wxStowlet* palette)
{
    std::string out;
    for (int i = 0; i < palette->GetTabCount(); ++i)
        out += (i ? "," : "") + palette->GetTab(i)->GetCaption().utf8_string();
    return out;
}

// The table is built once, before a test has its frame, so the lambdas capture nothing and receive
// the frame as an argument. The expected numbers start from five tabs, of which index 2 ("Tab 3")
// is open and index 3, the tree tab, has no items.
const std::vector<CommandCase>& CommandCases()
{
    static const std::vector<CommandCase> cases = {
        { "AddTab",
            [](StowletTestFrame* f) {
                f->m_tabName->SetValue("Tab");
                f->m_tabIcon->SetValue(-1);
            },
            10013, { "TAB_ADDED: Tab", "TAB_SELECTED: Tab" },
            [](StowletTestFrame* f) {
                // The assertion leaves only this lambda when it fails, which keeps the lines below
                // from reading a sixth tab that is not there.
                ASSERT_EQ(f->m_palette->GetTabCount(), 6);
                EXPECT_EQ(f->m_palette->GetTab(5)->GetIconIndex(), -1);
                // Ranges end at the last index, not at the count: six tabs give 0..5.
                EXPECT_EQ(RangeOf(f->m_itemTab), "0..5");
                EXPECT_EQ(RangeOf(f->m_tabIndex), "0..5");
                // The swap spinners follow the tab count too.
                EXPECT_EQ(RangeOf(f->m_swapTabFirst), "0..5");
                EXPECT_EQ(RangeOf(f->m_swapTabSecond), "0..5");
            } },
        { "AddTabWithEmptyName", [](StowletTestFrame* f) { f->m_tabName->SetValue(""); }, 10013,
            { "TAB_ADDED: ", "TAB_SELECTED: " },
            [](StowletTestFrame* f) { EXPECT_EQ(f->m_palette->GetTab(5)->GetCaption(), ""); } },
        { "AddAndEditTab", [](StowletTestFrame* f) { f->m_tabName->SetValue("Fresh"); }, 10014,
            { "TAB_ADDED: Fresh", "TAB_SELECTED: Fresh" },
            [](StowletTestFrame* f) {
                EXPECT_EQ(f->m_palette->GetSelectedTab(), f->m_palette->GetTab(5));
                // Unlike the plain add, this button also leaves the new tab in caption editing.
                EXPECT_EQ(f->m_palette->GetEditedObject(), f->m_palette->GetTab(5));
            } },
        { "RenameTabUsesTheNameField",
            [](StowletTestFrame* f) {
                f->m_tabIndex->SetValue(1);
                f->m_tabName->SetValue("Renamed");
            },
            10015, {},
            [](StowletTestFrame* f) {
                // The caption comes straight from the field, so no editing in place may be left
                // open, and the rename logs nothing.
                EXPECT_EQ(f->m_palette->GetEditedObject(), nullptr);
                EXPECT_EQ(f->m_palette->GetTab(1)->GetCaption(), "Renamed");
                EXPECT_EQ(f->m_tabName->GetValue(), "Renamed");
            } },
        { "DeleteTab", [](StowletTestFrame* f) { f->m_tabIndex->SetValue(1); }, 10016,
            { "TAB_DELETED: Tab index = 1" },
            [](StowletTestFrame* f) {
                // Index 1 was "Tab 2"; the four tabs left close up, so the range shrinks to 0..3.
                EXPECT_EQ(Captions(f->m_palette), "Tab 1,Tab 3,wxTreeCtrl inside tab,Tab 4");
                EXPECT_EQ(RangeOf(f->m_tabIndex), "0..3");
            } },
        { "SwapTabsLogsTheNewOrder",
            [](StowletTestFrame* f) {
                f->m_swapTabFirst->SetValue(0);
                f->m_swapTabSecond->SetValue(1);
            },
            10019, { "TABS_SWAPPED: Tab 2, Tab 1" },
            [](StowletTestFrame* f) {
                EXPECT_EQ(Captions(f->m_palette), "Tab 2,Tab 1,Tab 3,wxTreeCtrl inside tab,Tab 4");
            } },
        { "SwapTabsAfterADeletionStaysInRange",
            [](StowletTestFrame* f) {
                // Deletes through the control, not the panel. The queued events must be delivered
                // before the spinners are set, as the narrowing of their ranges is what turns the
                // 4 into 3. The press then swaps tabs 0 and 3, "Tab 1" and the tree tab.
                f->m_palette->DeleteTab(4);
                DeliverQueuedEvents();
                f->m_swapTabFirst->SetValue(0);
                f->m_swapTabSecond->SetValue(4); // narrowed to 0..3: shows 3
            },
            10019, { "TAB_DELETED: Tab index = 4", "TABS_SWAPPED: wxTreeCtrl inside tab, Tab 1" },
            [](StowletTestFrame* f) {
                EXPECT_EQ(RangeOf(f->m_swapTabSecond), "0..3");
                EXPECT_EQ(Captions(f->m_palette), "wxTreeCtrl inside tab,Tab 2,Tab 3,Tab 1");
            } },
        { "AddItemToAClosedTab",
            [](StowletTestFrame* f) {
                // Tab 0 is not the open one, so the addition is logged without a selection line.
                f->m_itemTab->SetValue(0);
                f->m_itemName->SetValue("New");
                f->m_itemIcon->SetValue(2);
            },
            10006, { "ITEM_ADDED: New" },
            [](StowletTestFrame* f) {
                // The tab held 30 items at 0..29, so the added one is found at index 30.
                const wxStowletItem* item = f->m_palette->GetTab(0)->GetItem(30);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->GetCaption(), "New");
                EXPECT_EQ(item->GetIconIndex(), 2);
            } },
        { "AddItemToTheOpenTabSelectsIt",
            [](StowletTestFrame* f) {
                f->m_itemTab->SetValue(2);
                f->m_itemName->SetValue("New");
            },
            10006, { "ITEM_ADDED: New", "ITEM_SELECTED: Tab 3:ID=3 \\(New\\):ID=-?\\d+" },
            [](StowletTestFrame* f) {
                // The index field moves on to the new item, so its range must have grown past 29
                // first.
                EXPECT_EQ(f->m_itemIndex->GetValue(), 30);
                EXPECT_EQ(f->m_itemName->GetValue(), "New");
            } },
        { "AddItemToTheTreeTab",
            [](StowletTestFrame* f) {
                f->m_itemTab->SetValue(3);
                f->m_itemName->SetValue("Item");
            },
            10006,
            // The tab's first item is selected as well.
            { "ITEM_ADDED: Item",
                "ITEM_SELECTED: wxTreeCtrl inside tab:ID=-1 \\(Item\\):ID=-?\\d+" },
            [](StowletTestFrame* f) { EXPECT_EQ(f->m_palette->GetTab(3)->GetItemCount(), 1); } },
        { "AddAndEditItem",
            [](StowletTestFrame* f) {
                f->m_itemTab->SetValue(2);
                f->m_itemName->SetValue("Edited");
            },
            10007, { "ITEM_ADDED: Edited", "ITEM_SELECTED: Tab 3:ID=3 \\(Edited\\):ID=-?\\d+" },
            [](StowletTestFrame* f) {
                EXPECT_EQ(f->m_palette->GetEditedObject(), f->m_palette->GetTab(2)->GetItem(30));
            } },
        { "RenameItemUsesTheNameField",
            [](StowletTestFrame* f) {
                f->m_itemTab->SetValue(2);
                f->m_itemIndex->SetValue(5);
                f->m_itemName->SetValue("Renamed item");
            },
            10008, {},
            [](StowletTestFrame* f) {
                EXPECT_EQ(f->m_palette->GetEditedObject(), nullptr);
                EXPECT_EQ(f->m_palette->GetTab(2)->GetItem(5)->GetCaption(), "Renamed item");
            } },
        { "RenameItemOfTheTreeTabFindsNothing",
            [](StowletTestFrame* f) { f->m_itemTab->SetValue(3); }, 10008, {},
            [](StowletTestFrame* f) { EXPECT_EQ(f->m_palette->GetEditedObject(), nullptr); } },
        { "DeleteItem",
            [](StowletTestFrame* f) {
                f->m_itemTab->SetValue(0);
                f->m_itemIndex->SetValue(4);
            },
            10009, { "ITEM_DELETED: Tab 1 \\(Item index = 4\\)" },
            [](StowletTestFrame* f) {
                // "Item 4" is gone and the later items move down one place, so index 4 now holds
                // "Item 5".
                EXPECT_EQ(f->m_palette->GetTab(0)->GetItem(4)->GetCaption(), "Item 5");
            } },
        { "DeleteItemAfterADeletionStaysInRange",
            [](StowletTestFrame* f) {
                // Deleting item 0 here logs the first two expected lines, the deletion and the
                // selection of "Item 1". With 29 items left the last index is 28, so the 29 set
                // below becomes 28 and the press leaves 28 items.
                f->m_palette->GetTab(0)->DeleteItem(0);
                DeliverQueuedEvents();
                f->m_itemTab->SetValue(0);
                f->m_itemIndex->SetValue(29); // Tab 1 now has 29 items: shows 28
            },
            10009,
            { "ITEM_DELETED: Tab 1 \\(Item index = 0\\)",
                "ITEM_SELECTED: Tab 1:ID=1 \\(Item 1\\):ID=2",
                "ITEM_DELETED: Tab 1 \\(Item index = 28\\)" },
            [](StowletTestFrame* f) { EXPECT_EQ(f->m_palette->GetTab(0)->GetItemCount(), 28); } },
        { "SwapItemsLogsTheNewOrder",
            [](StowletTestFrame* f) {
                f->m_swapItemFirst->SetValue(0);
                f->m_swapItemSecond->SetValue(1);
            },
            10022, { "ITEMS_SWAPPED: Tab 3 \\(Item 61,Item 60\\)" }, nullptr },
        { "SwapItemsActsOnTheOpenTab",
            [](StowletTestFrame* f) {
                // Points the item tab field at another tab on purpose: the swap must still act on
                // the open tab, and the check confirms that tab 0 keeps its order.
                f->m_itemTab->SetValue(0);
                f->m_swapItemFirst->SetValue(2);
                f->m_swapItemSecond->SetValue(3);
            },
            10022, { "ITEMS_SWAPPED: Tab 3 \\(Item 63,Item 62\\)" },
            [](StowletTestFrame* f) {
                EXPECT_EQ(f->m_palette->GetTab(0)->GetItem(2)->GetCaption(), "Item 2");
            } },
        { "SwapItemsRefusedInTheEmptyTreeTab",
            [](StowletTestFrame* f) {
                // Selecting the tab logs the only expected line; the press must add none, as there
                // are no two items to swap.
                f->m_palette->GetTab(3)->Select(true);
                DeliverQueuedEvents();
            },
            10022, { "TAB_SELECTED: wxTreeCtrl inside tab" }, nullptr },
    };
    return cases;
}

} // namespace

class CommandPanelTest : public EditorTest, public testing::WithParamInterface<CommandCase>
{
};

TEST_P(CommandPanelTest, ChangesTheControlAndLogsExactly)
{
    const CommandCase& c = GetParam();
    c.fill(frame);
    Press(c.button);
    const std::vector<std::string> lines = NewLogLines();
    // Stops on a different count, so the loop below can index both lists with the same i.
    ASSERT_EQ(lines.size(), c.lines.size()) << testing::PrintToString(lines);
    // The expression has to match the whole line, not a part of it, which is why literal brackets
    // in the table are escaped.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(lines[i], std::regex(c.lines[i])))
            << "line " << i << ": \"" << lines[i] << "\" does not match " << c.lines[i];
    // Calling an empty std::function throws, hence the test; fill has no such test and must be set
    // in every entry.
    if (c.check)
        c.check(frame);
}

// The entry's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Buttons, CommandPanelTest, testing::ValuesIn(CommandCases()),
    [](const testing::TestParamInfo<CommandCase>& test) { return std::string(test.param.name); });

TEST_F(EditorTest, ToggleSkinSwitchesTheSixFlagsAndTheirRows)
{
    static const char* const rows[]
        = { "UseBackground", "UseTabBackground", "UseItemNormalBackground",
              "UseItemHoverBackground", "UseItemSelectedBackground", "UseButtonBackground" };
    wxPropertyGrid* grid = frame->m_propertyGrid;
    // Rows the sheet does not have yet are added here, so their update can be watched.
    for (const char* name : rows) {
        // Added rows start as true, so the first press, which switches everything off, has to
        // change them.
        if (!grid->GetPropertyByName(name))
            grid->Append(new wxBoolProperty(name, name, true));
    }
    int changeEvents = 0;
    grid->Bind(wxEVT_PG_CHANGED, [&](wxPropertyGridEvent& e) {
        ++changeEvents;
        // Passes the event on, so that counting does not keep it from other handlers.
        e.Skip();
    });
    // The arrow setting is not one of the six flags and must keep its value through both presses.
    const bool stdArrows = palette()->GetUseStdArrows();

    // The flags start switched on, so the first press clears them and the second sets them again.
    for (bool on : { false, true }) {
        SCOPED_TRACE(on ? "checked" : "unchecked");
        Press(10023);
        EXPECT_EQ(frame->m_toggleSkin->GetValue(), on);
        EXPECT_EQ(palette()->GetUseBackground(), on);
        EXPECT_EQ(palette()->GetUseTabBackground(), on);
        EXPECT_EQ(palette()->GetUseItemNormalBackground(), on);
        EXPECT_EQ(palette()->GetUseItemHoverBackground(), on);
        EXPECT_EQ(palette()->GetUseItemSelectedBackground(), on);
        EXPECT_EQ(palette()->GetUseButtonBackground(), on);
        EXPECT_EQ(palette()->GetUseStdArrows(), stdArrows);
        for (const char* name : rows)
            EXPECT_EQ(grid->GetPropertyValueAsBool(name), on) << name;
    }
    EXPECT_EQ(changeEvents, 0) << "writing the rows must not raise the change notification";
    EXPECT_TRUE(NewLogLines().empty());
}

namespace {

// Changes a spinner as the user does: the value, then the toolkit's change event.
void Spin(wxSpinCtrl* spinner, int value)
{
    // SetValue raises no change event of its own, so one is sent by hand. Its position is read
    // back from the spinner, because a value outside the range is narrowed there.
    spinner->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, spinner->GetId());
    event.SetEventObject(spinner);
    event.SetPosition(spinner->GetValue());
    spinner->HandleWindowEvent(event);
}

// The id must belong to a window inside the frame, as the found window is used directly.
bool Enabled(StowletTestFrame* f, int id) { return f->FindWindow(id)->IsEnabled(); }

} // namespace

// After every notification and spinner change the fields name a tab and an item that exist,
// and each button is enabled exactly when its action can succeed.
TEST_F(EditorTest, CommandPanelOffersOnlyWhatExists)
{
    wxStowletTab* tab = palette()->GetTab(frame->m_itemTab->GetValue());
    ASSERT_NE(tab, nullptr);
    const wxStowletItem* item = tab->GetItem(frame->m_itemIndex->GetValue());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(frame->m_itemName->GetValue(), item->GetCaption());

    // Removes index 0 again and again, since the remaining items move down after each deletion.
    while (palette()->GetTab(0)->GetItemCount() > 0)
        palette()->GetTab(0)->DeleteItem(0);
    Deliver();
    Spin(frame->m_itemTab, 0);
    // Renaming and deleting need an existing item, while adding works in an empty tab too.
    EXPECT_FALSE(Enabled(frame, ID_ITEM_RENAME));
    EXPECT_FALSE(Enabled(frame, ID_ITEM_DELETE));
    EXPECT_TRUE(Enabled(frame, ID_ITEM_ADD));
    Spin(frame->m_itemTab, 1);
    // Moving from the emptied tab to a full one must open the index range again.
    EXPECT_EQ(RangeOf(frame->m_itemIndex), "0..29");
    EXPECT_TRUE(Enabled(frame, ID_ITEM_RENAME));
    EXPECT_TRUE(Enabled(frame, ID_ITEM_DELETE));
    Spin(frame->m_itemIndex, 7);
    EXPECT_EQ(frame->m_itemName->GetValue(), palette()->GetTab(1)->GetItem(7)->GetCaption());

    // Swapping a tab with itself cannot succeed; a tab that may not be deleted cannot be.
    Spin(frame->m_swapTabFirst, 2);
    Spin(frame->m_swapTabSecond, 2);
    EXPECT_FALSE(Enabled(frame, ID_SWAP_TABS));
    Spin(frame->m_swapTabSecond, 1);
    EXPECT_TRUE(Enabled(frame, ID_SWAP_TABS));
    // Setting the flag is a plain assignment that notifies nobody, so the spin comes after it and
    // makes the panel look at the tab again.
    palette()->GetTab(1)->deletable = false;
    Spin(frame->m_tabIndex, 1);
    EXPECT_FALSE(Enabled(frame, ID_TAB_DELETE));
    // The flag blocks deletion only; renaming the same tab stays possible.
    EXPECT_TRUE(Enabled(frame, ID_TAB_RENAME));
    EXPECT_EQ(frame->m_tabName->GetValue(), "Tab 2");
}

// The event log handlers: their lines, the fields they fill, the ranges and buttons they keep in
// step, and the error texts for notifications that lost their objects.
#include <wx/panel.h>

#include "editorfixture.h"

namespace {

// Queues a notification on the control as the control itself does.
void Queue(wxStowlet* palette, wxEventType type, wxStowletTab* tab, wxStowletItem* item,
    int index = -1, int secondIndex = -1)
{
    palette->SendStowletEvent(type, tab, item, index, secondIndex);
}

} // namespace

TEST_F(EditorTest, SelectingATabFillsTheTabsGroup)
{
    palette()->GetTab(0)->Select(true);
    Deliver();
    EXPECT_EQ(NewLogLines(), std::vector<std::string> { "TAB_SELECTED: Tab 1" });
    EXPECT_EQ(frame->m_tabName->GetValue(), "Tab 1");
    EXPECT_EQ(frame->m_tabIndex->GetValue(), 0);
    EXPECT_EQ(frame->m_itemTab->GetValue(), 0);
    EXPECT_EQ(frame->m_tabIcon->GetValue(), palette()->GetTab(0)->GetIconIndex());
    EXPECT_EQ(RangeOf(frame->m_swapItemFirst), "0..29");

    // The tree tab has no items: the swap-item spinners are disabled, with nothing to offer.
    palette()->GetTab(3)->Select(true);
    Deliver();
    for (const wxSpinCtrl* s : { frame->m_swapItemFirst, frame->m_swapItemSecond })
        EXPECT_FALSE(s->IsEnabled());
    EXPECT_EQ(RangeOf(frame->m_swapItemFirst), "0..0");

    // A tab with fewer items narrows them and enables them again.
    palette()->GetTab(4)->DeleteItem(0);
    palette()->GetTab(4)->Select(true);
    Deliver();
    for (const wxSpinCtrl* s : { frame->m_swapItemFirst, frame->m_swapItemSecond }) {
        EXPECT_TRUE(s->IsEnabled());
        EXPECT_EQ(RangeOf(s), "0..28");
    }
}

TEST_F(EditorTest, SelectingAnItemFillsTheItemsGroup)
{
    wxStowletItem* item = palette()->GetTab(2)->GetItem(5);
    item->Select(true);
    Deliver();
    EXPECT_EQ(
        NewLogLines(), std::vector<std::string> { "ITEM_SELECTED: Tab 3:ID=3 (Item 65):ID=66" });
    EXPECT_EQ(frame->m_itemTab->GetValue(), 2);
    EXPECT_EQ(frame->m_itemIndex->GetValue(), 5);
    EXPECT_EQ(frame->m_itemName->GetValue(), "Item 65");
    EXPECT_EQ(frame->m_itemIcon->GetValue(), item->GetIconIndex());
}

TEST_F(EditorTest, DeletingEveryItemDisablesTheItemButtonsUntilOneIsAdded)
{
    wxStowletTab* tab = palette()->GetTab(1);
    for (int left = tab->GetItemCount(); left > 0; --left) {
        ASSERT_TRUE(tab->DeleteItem(0));
        Deliver();
        for (wxWindow* w : { (wxWindow*)frame->m_itemIndex, (wxWindow*)frame->m_itemRename,
                 (wxWindow*)frame->m_itemDelete })
            ASSERT_EQ(w->IsEnabled(), left > 1) << left << " items were left";
    }
    EXPECT_EQ(NewLogLines().back(), "ITEM_DELETED: Tab 2 (Item index = 0)");

    // An addition to any tab enables them again.
    frame->m_itemTab->SetValue(0);
    Press(10006);
    EXPECT_TRUE(frame->m_itemIndex->IsEnabled());
    EXPECT_TRUE(frame->m_itemRename->IsEnabled());
    EXPECT_TRUE(frame->m_itemDelete->IsEnabled());
}

TEST_F(EditorTest, DeletingEveryTabDisablesTheTabButtonsUntilOneIsAdded)
{
    while (palette()->GetTabCount() > 0) {
        frame->m_tabIndex->SetValue(palette()->GetTabCount() - 1);
        Press(10016);
    }
    EXPECT_EQ(NewLogLines().back(), "TAB_DELETED: Tab index = 0");
    EXPECT_FALSE(frame->m_tabIndex->IsEnabled());
    EXPECT_FALSE(frame->m_tabRename->IsEnabled());
    EXPECT_FALSE(frame->m_tabDelete->IsEnabled());
    EXPECT_EQ(RangeOf(frame->m_tabIndex), "0..0"); // the range of the last deletion stays

    // Commands that need a tab find none and log nothing.
    MarkLog();
    for (int id : { 10015, 10006, 10008, 10009, 10019, 10022 })
        Press(id);
    EXPECT_TRUE(NewLogLines().empty()) << testing::PrintToString(NewLogLines());

    frame->m_tabName->SetValue("Again");
    Press(10013);
    EXPECT_EQ(palette()->GetTabCount(), 1);
    EXPECT_TRUE(frame->m_tabIndex->IsEnabled());
    EXPECT_TRUE(frame->m_tabRename->IsEnabled());
    EXPECT_TRUE(frame->m_tabDelete->IsEnabled());
}

TEST_F(EditorTest, NotificationsWithoutTheirObjectsLogTheErrorText)
{
    const int tabIndex = frame->m_tabIndex->GetValue();
    const wxString itemName = frame->m_itemName->GetValue();
    Queue(palette(), wxEVT_STOWLET_TAB_SELECTED, nullptr, nullptr);
    Queue(palette(), wxEVT_STOWLET_TAB_ADDED, nullptr, nullptr);
    Queue(palette(), wxEVT_STOWLET_TABS_SWAPPED, nullptr, nullptr, 0, 9);
    Queue(palette(), wxEVT_STOWLET_ITEM_SELECTED, nullptr, nullptr);
    Queue(palette(), wxEVT_STOWLET_ITEM_ADDED, nullptr, nullptr);
    Queue(palette(), wxEVT_STOWLET_ITEM_DELETED, nullptr, nullptr, 3);
    Queue(palette(), wxEVT_STOWLET_ITEMS_SWAPPED, nullptr, nullptr, 0, 1);
    Queue(palette(), wxEVT_STOWLET_ITEMS_SWAPPED, palette()->GetTab(0), nullptr, 1, 99);
    Deliver();
    const std::vector<std::string> expected = {
        "TAB_SELECTED: Error retrieving tab",
        "TAB_ADDED: Error retrieving tab",
        "TABS_SWAPPED: Error retrieving tabs",
        "ITEM_SELECTED: Error retrieving item",
        "ITEM_ADDED: Error retrieving item",
        "ITEM_DELETED: Error retrieving tab",
        "ITEMS_SWAPPED: Error retrieving tab",
        "ITEMS_SWAPPED: Tab 1 (Item 1,ERROR)",
    };
    EXPECT_EQ(NewLogLines(), expected);
    EXPECT_EQ(frame->m_tabIndex->GetValue(), tabIndex);
    EXPECT_EQ(frame->m_itemName->GetValue(), itemName);
}

TEST_F(EditorTest, AnItemDeletedBeforeDeliveryReadsAsMissing)
{
    // The notification names the item weakly: once the item is gone the handler sees null.
    wxStowletTab* tab = palette()->GetTab(0);
    tab->GetItem(3)->Select(true);
    tab->DeleteItem(3);
    Deliver();
    const std::vector<std::string> lines = NewLogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ITEM_SELECTED: Error retrieving item");
    EXPECT_EQ(lines[1], "ITEM_DELETED: Tab 1 (Item index = 3)");
}

TEST_F(EditorTest, ABurstOfNotificationsLeavesThePanelAsItsLastOneAsks)
{
    // The handlers of one delivery write the panel once; each field keeps the last value asked.
    wxStowletItem* item = palette()->GetTab(1)->GetItem(4);
    Queue(palette(), wxEVT_STOWLET_ITEM_SELECTED, nullptr, item);
    Queue(palette(), wxEVT_STOWLET_TAB_SELECTED, palette()->GetTab(0), nullptr);
    Deliver();
    EXPECT_EQ(NewLogLines(),
        (std::vector<std::string> {
            "ITEM_SELECTED: Tab 2:ID=2 (Item 34):ID=35", "TAB_SELECTED: Tab 1" }));
    EXPECT_EQ(frame->m_tabName->GetValue(), "Tab 1");
    EXPECT_EQ(frame->m_itemTab->GetValue(), 0);
    // The tab came last: the item's index stays, its name follows to that item of the tab.
    EXPECT_EQ(frame->m_itemIndex->GetValue(), 4);
    EXPECT_EQ(frame->m_itemName->GetValue(), "Item 4");

    // In the other order the item has the last word; the Tabs group still names the tab.
    Queue(palette(), wxEVT_STOWLET_TAB_SELECTED, palette()->GetTab(0), nullptr);
    Queue(palette(), wxEVT_STOWLET_ITEM_SELECTED, nullptr, item);
    Deliver();
    EXPECT_EQ(frame->m_tabName->GetValue(), "Tab 1");
    EXPECT_EQ(frame->m_tabIndex->GetValue(), 0);
    EXPECT_EQ(frame->m_itemTab->GetValue(), 1);
    EXPECT_EQ(frame->m_itemIndex->GetValue(), 4);
    EXPECT_EQ(frame->m_itemName->GetValue(), "Item 34");
    EXPECT_EQ(frame->m_itemIcon->GetValue(), item->GetIconIndex());
    EXPECT_EQ(RangeOf(frame->m_itemIndex), "0..29");
}

TEST_F(EditorTest, MovesAndActivationsHaveLinesOfTheirOwn)
{
    ASSERT_TRUE(palette()->HasFlag(wxSTOWLET_REORDER)) << "the editor moves by dragging";
    wxStowletTab* first = palette()->GetTab(0);
    const wxString caption = first->GetItem(2)->GetCaption();
    ASSERT_TRUE(palette()->MoveItem(0, 2, 1, 0));
    ASSERT_TRUE(palette()->MoveTab(0, 2));
    Queue(palette(), wxEVT_STOWLET_ITEM_ACTIVATED, first, first->GetItem(0), 0);
    Queue(palette(), wxEVT_STOWLET_ITEM_MOVED, nullptr, nullptr, 0, 1);
    Queue(palette(), wxEVT_STOWLET_TAB_MOVED, nullptr, nullptr, 0, 1);
    Queue(palette(), wxEVT_STOWLET_ITEM_ACTIVATED, first, nullptr, 0);
    Deliver();
    const std::vector<std::string> expected = {
        wxString::Format("ITEM_MOVED: %s (Tab index 0, 2 -> Tab 2, 0)", caption).ToStdString(),
        "TAB_MOVED: Tab 1 (Tab index 0 -> 2)",
        wxString::Format("ITEM_ACTIVATED: Tab 1 (%s):ID=%i", first->GetItem(0)->GetCaption(),
            first->GetItem(0)->GetId())
            .ToStdString(),
        "ITEM_MOVED: Error retrieving item",
        "TAB_MOVED: Error retrieving tab",
        "ITEM_ACTIVATED: Error retrieving item",
    };
    EXPECT_EQ(NewLogLines(), expected);
}

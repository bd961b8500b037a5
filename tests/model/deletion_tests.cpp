// A host deleting a tab or an item the control owns with delete: the object leaves the control
// as DeleteTab or DeleteItem would take it out, so nothing is used after it is freed (the
// sanitizer build runs these) and the same notifications arrive. Each case runs twice, once
// through the control's operation and once through delete, and both must end alike.
#include <functional>

#include <wx/panel.h>

#include "fixture.h"
#include "pixels.h"

namespace {

using Names = std::vector<std::string>;

// What a case leaves behind: the notifications and the state a host can see.
struct Outcome
{
    Names events;
    int tabCount = 0;
    int openTab = -1;
    int openFlags = 0;
    std::vector<int> itemCounts;
    std::vector<int> selectedIndexes;
    bool editing = false;

    bool operator==(const Outcome& o) const
    {
        return events == o.events && tabCount == o.tabCount && openTab == o.openTab
            && openFlags == o.openFlags && itemCounts == o.itemCounts
            && selectedIndexes == o.selectedIndexes && editing == o.editing;
    }
};

void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{events:";
    for (const std::string& name : o.events)
        *os << " " << name;
    *os << "; tabs " << o.tabCount << ", open " << o.openTab << " (" << o.openFlags
        << " flagged), items";
    for (int count : o.itemCounts)
        *os << " " << count;
    *os << ", selected";
    for (int index : o.selectedIndexes)
        *os << " " << index;
    *os << (o.editing ? ", editing}" : "}");
}

// How a case prepares the control (three tabs, tab 1 open, items in every tab, settled).
using Prepare = std::function<void(wxStowlet*)>;

struct DeletionCase
{
    const char* name;
    Prepare prepare;
    int tab; // the tab deleted, or the tab whose item is deleted
    int item; // -1: the tab itself
};

void NoPreparation(wxStowlet*) { }

void HostAWindow(wxStowlet* c) { c->GetTab(1)->SetWindow(new wxPanel(c)); }

// A slide from tab 1 to tab 0, still running when the deletion comes.
void StartSlide(wxStowlet* c) { c->GetTab(0)->Select(true); }

void EditTabCaption(wxStowlet* c) { c->EditCaption(c->GetTab(1)); }
void EditItemCaption(wxStowlet* c) { c->EditCaption(c->GetTab(1)->GetItem(2)); }
void EditOtherItemCaption(wxStowlet* c) { c->EditCaption(c->GetTab(1)->GetItem(0)); }
void SelectItem(wxStowlet* c) { c->GetTab(1)->GetItem(2)->Select(true); }

const DeletionCase kCases[] = {
    { "closed tab", NoPreparation, 2, -1 },
    { "open tab", NoPreparation, 1, -1 },
    { "first tab", NoPreparation, 0, -1 },
    { "open tab hosting a window", HostAWindow, 1, -1 },
    { "sliding-to tab during a slide", StartSlide, 0, -1 },
    { "sliding-from tab during a slide", StartSlide, 1, -1 },
    { "tab whose caption is edited", EditTabCaption, 1, -1 },
    { "tab one of whose items is edited", EditItemCaption, 1, -1 },
    { "item of the open tab", NoPreparation, 1, 2 },
    { "item of a closed tab", NoPreparation, 2, 0 },
    { "selected item", SelectItem, 1, 2 },
    { "item whose caption is edited", EditItemCaption, 1, 2 },
    { "item while another is edited", EditOtherItemCaption, 1, 2 },
    { "item during a slide", StartSlide, 1, 2 },
};

class DeletionTest : public StowletTest
{
protected:
    void Populate()
    {
        AddTabs(3);
        AddItems(0, 4);
        AddItems(1, 6);
        AddItems(2, 3);
        ctrl->GetTab(1)->Select(true);
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Deliver();
        recorder.Clear();
    }

    // Runs the case on a fresh control, deleting through the control's operation or through
    // delete, then paints and lets the loop run the rest of any slide.
    Outcome Run(const DeletionCase& c, bool withDelete)
    {
        CreateControl();
        Populate();
        c.prepare(ctrl);
        wxStowletTab* tab = ctrl->GetTab(c.tab);
        if (c.item < 0) {
            if (withDelete)
                delete tab;
            else
                EXPECT_TRUE(ctrl->DeleteTab(c.tab));
        } else if (withDelete) {
            delete tab->GetItem(c.item);
        } else if (ctrl->GetEditedObject() == tab->GetItem(c.item)) {
            // DeleteItem refuses an item under edit; deleting it drops the edit first.
            ctrl->CloseEditor(false);
            EXPECT_TRUE(tab->DeleteItem(c.item));
        } else {
            EXPECT_TRUE(tab->DeleteItem(c.item));
        }
        RenderControl(ctrl);
        ctrl->Refresh();
        EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Settle();
        Deliver();

        Outcome o;
        o.events = recorder.Names();
        recorder.Clear();
        o.tabCount = ctrl->GetTabCount();
        o.openTab = ctrl->GetTabIndex(ctrl->GetSelectedTab());
        for (int i = 0; i < ctrl->GetTabCount(); ++i) {
            o.openFlags += ctrl->GetTab(i)->selected;
            o.itemCounts.push_back(ctrl->GetTab(i)->GetItemCount());
            o.selectedIndexes.push_back(ctrl->GetTab(i)->GetSelectedIndex());
        }
        o.editing = ctrl->GetEditedObject() != nullptr;
        return o;
    }
};

TEST_F(DeletionTest, DeletingAnOwnedObjectEndsAsTheControlsOperation)
{
    for (const DeletionCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Outcome operation = Run(c, false);
        const Outcome deleted = Run(c, true);
        EXPECT_EQ(deleted, operation);
        EXPECT_EQ(deleted.openFlags, 1);
    }
}

TEST_F(DeletionTest, AnUndeletableObjectStillLeavesWhenDeleted)
{
    Populate();
    wxStowletTab* tab = ctrl->GetTab(1);
    tab->deletable = false;
    tab->GetItem(0)->deletable = false;
    delete tab->GetItem(0);
    EXPECT_EQ(tab->GetItemCount(), 5);
    delete tab;
    EXPECT_EQ(ctrl->GetTabCount(), 2);
    RenderControl(ctrl);
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_DELETED), 1);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_TAB_DELETED), 1);
}

TEST_F(DeletionTest, CopiesAndLooseObjectsGoQuietly)
{
    Populate();
    {
        // A copy carries the stored item's back pointers but is not in the tab.
        wxStowletItem copy = *ctrl->GetTab(1)->GetItem(0);
        wxStowletItem assigned;
        assigned = *ctrl->GetTab(1)->GetItem(1);
        EXPECT_EQ(copy.GetParentTab(), ctrl->GetTab(1));
        // The copy outlives the tab it names.
        EXPECT_TRUE(ctrl->DeleteTab(1));
    }
    delete new wxStowletTab("never added");
    EXPECT_EQ(ctrl->GetTabCount(), 2);
    EXPECT_EQ(ctrl->GetTab(0)->GetItemCount(), 4);
    Deliver();
    EXPECT_EQ(recorder.Names(), Names({ "TAB_DELETED" }));
}

TEST_F(DeletionTest, DeletingEveryTabOneByOneLeavesAnEmptyControl)
{
    Populate();
    while (ctrl->GetTabCount() > 0)
        delete ctrl->GetTab(ctrl->GetTabCount() - 1);
    EXPECT_EQ(ctrl->GetSelectedTab(), nullptr);
    RenderControl(ctrl);
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_TAB_DELETED), 3);
    EXPECT_EQ(ctrl->AddTab(new wxStowletTab("again")), 0);
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(0));
}

} // namespace

// Dragging an item out of the palette through the X server: the drop arrives with the item's
// data, a vetoed drag drags nothing, and a host's own data object replaces the control's.
#include <atomic>
#include <functional>

#include <wx/dnd.h>
#include <wx/panel.h>

#include "dragdriver.h"
#include "inputsupport.h"

namespace {

// A panel beside the palette that accepts palette items and plain text.
class ItemTarget : public wxDropTarget
{
public:
    ItemTarget()
        : wxDropTarget(new wxStowletItemDataObject)
    {
    }
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult def) override
    {
        ++overs;
        return def;
    }
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override
    {
        if (!GetData())
            return wxDragNone;
        const wxStowletItemDataObject* data
            = static_cast<const wxStowletItemDataObject*>(GetDataObject());
        dropped = true;
        hasItem = data->HasItem();
        caption = data->GetCaption();
        text = data->GetText();
        id = data->GetItemId();
        tabIndex = data->GetTabIndex();
        itemIndex = data->GetItemIndex();
        at = wxPoint(x, y);
        return def;
    }
    std::atomic<int> overs { 0 };
    bool dropped = false, hasItem = false;
    wxString caption, text;
    int id = -1, tabIndex = -1, itemIndex = -1;
    wxPoint at;
};

class DragOut : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        if (!CanDragThroughXServer())
            GTEST_SKIP() << "xdotool is needed to drag through the X server";
        frame->SetClientSize(400, 300);
        panel = new wxPanel(frame, wxID_ANY, wxPoint(200, 0), wxSize(200, 300));
        target = new ItemTarget;
        panel->SetDropTarget(target);
        // With a second child the frame no longer stretches the control over its client area.
        ctrl->SetSize(0, 0, 160, 300);
        ASSERT_TRUE(RunLoopUntil(
            [&] { return panel->IsShownOnScreen() && ctrl->GetSize() == wxSize(160, 300); }));
        Settle();
        frame->Bind(wxEVT_STOWLET_BEGIN_DRAG, &DragOut::OnBegin, this);
    }
    void TearDown() override
    {
        frame->Unbind(wxEVT_STOWLET_BEGIN_DRAG, &DragOut::OnBegin, this);
        InputTest::TearDown();
    }
    void OnBegin(wxStowletEvent& event)
    {
        ++begins;
        begunItem = event.GetItem();
        begunTab = event.GetTab();
        begunIndex = event.GetIndex();
        begunTabIndex = event.GetSecondIndex();
        if (onBegin)
            onBegin(event);
    }

    // Drags the item to a point of the panel, released once the panel has seen the drag.
    // arrives: whether the drag reaches the panel, which the driver then waits for.
    void DragTo(const wxStowletItem* item, const wxPoint& panelPoint, bool arrives = true)
    {
        std::function<bool()> arrived;
        if (arrives)
            arrived = [&] { return target->overs.load() > 0; };
        DragThroughXServer(
            ctrl->ClientToScreen(CentreOf(item)), panel->ClientToScreen(panelPoint),
            [&] { return begins.load() > 0; }, arrived);
        RunLoopUntil([&] { return !ctrl->IsDragging(); });
        Deliver();
    }

    wxPanel* panel = nullptr;
    ItemTarget* target = nullptr;
    std::atomic<int> begins { 0 };
    wxStowletItem* begunItem = nullptr;
    wxStowletTab* begunTab = nullptr;
    int begunIndex = -1, begunTabIndex = -1;
    std::function<void(wxStowletEvent&)> onBegin;
};

TEST_F(DragOut, AnItemDroppedOnATargetCarriesItsDataAndEndsTheDrag)
{
    wxStowletItem* item = tab0->items[3];
    const int selected = tab0->selectedIndex;
    DragTo(item, wxPoint(100, 150));
    ASSERT_EQ(begins, 1);
    EXPECT_EQ(begunItem, item);
    EXPECT_EQ(begunTab, tab0);
    EXPECT_EQ(begunIndex, 3);
    EXPECT_EQ(begunTabIndex, 0);
    ASSERT_TRUE(target->dropped);
    EXPECT_TRUE(target->hasItem);
    EXPECT_EQ(target->caption, "Item 3");
    EXPECT_EQ(target->id, 3);
    EXPECT_EQ(target->tabIndex, 0);
    EXPECT_EQ(target->itemIndex, 3);
    EXPECT_NEAR(target->at.x, 101, 2);
    EXPECT_NEAR(target->at.y, 151, 2);

    ASSERT_EQ(recorder.Count(wxEVT_STOWLET_END_DRAG), 1);
    const RecordedEvent& end = recorder.events.back();
    EXPECT_EQ(EventName(end.type), "END_DRAG");
    EXPECT_EQ(end.item, item);
    EXPECT_EQ(end.index, 3);
    // The press selected the item, as a click does; the drag changed nothing more.
    EXPECT_EQ(tab0->selectedIndex, 3);
    EXPECT_NE(selected, 3);
    EXPECT_FALSE(item->pressed);
}

TEST_F(DragOut, AVetoedDragDragsNothing)
{
    onBegin = [](wxStowletEvent& event) { event.Veto(); };
    DragTo(tab0->items[2], wxPoint(100, 150), false);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(target->overs, 0);
    EXPECT_FALSE(target->dropped);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_END_DRAG), 0);
    EXPECT_EQ(tab0->selectedIndex, 2) << "the press still selected it";
}

TEST_F(DragOut, AHostsOwnDataIsDraggedInstead)
{
    onBegin = [](wxStowletEvent& event) { event.SetDragData(new wxTextDataObject("host text")); };
    DragTo(tab0->items[1], wxPoint(60, 60));
    ASSERT_TRUE(target->dropped);
    EXPECT_FALSE(target->hasItem);
    EXPECT_EQ(target->text, "host text");
}

} // namespace

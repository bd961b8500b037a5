// Moving by dragging (wxSTOWLET_REORDER) through the X server: an item dropped between two items
// of its tab, on another tab's caption, or into a tab its hovering opened; a caption dropped
// between two others; the items scrolling near the area's edge; and the same drag still leaving
// the palette for a target beside it.
#include <atomic>
#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "dragdriver.h"
#include "inputsupport.h"

namespace {

// What the drag shows, copied on the GUI thread (a timer runs inside the toolkit's drag loop
// too) for the driver thread to wait on.
class DragMirror : public wxTimer
{
public:
    explicit DragMirror(wxStowlet* control)
        : m_control(control)
    {
        Start(5);
    }
    void Notify() override
    {
        const wxRect mark = m_control->GetInsertionMarkRect();
        markY = mark.IsEmpty() ? -1 : mark.y;
        dropCaption = m_control->GetTabIndex(m_control->GetDropCaption());
        open = m_control->GetTabIndex(m_control->GetSelectedTab());
        animating = m_control->IsAnimating();
        dragging = m_control->IsDragging() || m_control->IsMovingTab();
        if (wxStowletTab* tab = m_control->GetSelectedTab())
            firstItemY = tab->GetItemCount() ? tab->items[0]->rect.y : 0;
        // Where the hit test says a drop under the pointer lands.
        const wxStowletHitTestResult hit
            = m_control->HitTest(m_control->ScreenToClient(wxGetMousePosition()));
        const bool place = hit.Has(wxSTOWLET_HITTEST_ONDROPPLACE);
        dropTab = place ? m_control->GetTabIndex(hit.dropTab) : -2;
        dropIndex = place ? hit.dropIndex : -2;
        if (!mark.IsEmpty() && !markDrawn) {
            // The mark as painting draws it, in the item text colour.
            const wxSize size = m_control->GetClientSize();
            wxBitmap bitmap(size.x, size.y, 24);
            {
                wxMemoryDC dc(bitmap);
                m_control->Render(dc, wxRect(size));
            }
            const wxImage image = bitmap.ConvertToImage();
            const wxPoint centre(mark.x + mark.width / 2, mark.y + mark.height / 2);
            const wxColour seen(image.GetRed(centre.x, centre.y),
                image.GetGreen(centre.x, centre.y), image.GetBlue(centre.x, centre.y));
            markDrawn = seen == m_control->GetItemTextColour();
        }
    }

    std::atomic<int> markY { -1 }, dropCaption { -1 }, open { -1 }, firstItemY { 0 };
    std::atomic<int> dropTab { -2 }, dropIndex { -2 }; // -2: no drop place
    std::atomic<bool> animating { false }, dragging { false }, markDrawn { false };

private:
    wxStowlet* m_control;
};

// A panel beside the palette that takes any text.
class TextTarget : public wxTextDropTarget
{
public:
    bool OnDropText(wxCoord, wxCoord, const wxString& text) override
    {
        dropped = text;
        return true;
    }
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult def) override
    {
        ++overs;
        return def;
    }
    std::atomic<int> overs { 0 };
    wxString dropped;
};

class Reorder : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        if (!CanDragThroughXServer())
            GTEST_SKIP() << "xdotool is needed to drag through the X server";
        ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() | wxSTOWLET_REORDER);
        mirror = std::make_unique<DragMirror>(ctrl);
    }
    void TearDown() override
    {
        mirror.reset();
        InputTest::TearDown();
    }

    // Drags from a point of the control through stops (control coordinates, each with what
    // the control must show there), released at the last; returns once everything settled.
    void Drag(const wxPoint& from, std::vector<std::pair<wxPoint, std::function<bool()>>> stops)
    {
        std::vector<DragStop> screen;
        for (auto& stop : stops)
            screen.push_back({ ctrl->ClientToScreen(stop.first), stop.second });
        DragAlongThroughXServer(
            ctrl->ClientToScreen(from), [&] { return mirror->dragging.load(); }, screen);
        RunLoopUntil([&] { return !ctrl->IsDragging() && !ctrl->IsMovingTab(); });
        FinishAnimation();
        Deliver();
    }

    const RecordedEvent* Find(wxEventType type) const
    {
        for (const RecordedEvent& e : recorder.events)
            if (e.type == type)
                return &e;
        return nullptr;
    }

    std::unique_ptr<DragMirror> mirror;
};

TEST_F(Reorder, AnItemDroppedBetweenTwoItemsOfItsTabMovesThere)
{
    wxStowletItem* item = tab0->items[2];
    // The upper half of item 7: the line between items 6 and 7.
    const wxRect seventh = tab0->items[7]->GetControlRect();
    const int line = seventh.y - 1;
    Drag(CentreOf(item), { { wxPoint(80, seventh.y + 4), [&] {
                                return mirror->markY.load() == line && mirror->dropTab.load() == 0
                                    && mirror->dropIndex.load() == 6;
                            } } });
    EXPECT_TRUE(mirror->markDrawn) << "the insertion mark was painted";
    ASSERT_EQ(tab0->GetItemIndex(item), 6) << "before item 7, which moved up one place";
    EXPECT_EQ(tab0->items[2]->GetCaption(), "Item 3");
    EXPECT_EQ(tab0->GetSelectedIndex(), 6) << "the press selected it; the move kept that";
    EXPECT_TRUE(ctrl->GetInsertionMarkRect().IsEmpty());
    const RecordedEvent* moved = Find(wxEVT_STOWLET_ITEM_MOVED);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->item, item);
    EXPECT_EQ(moved->index, 6);
    EXPECT_EQ(moved->secondIndex, 2);
    EXPECT_EQ(moved->fromTabIndex, 0);
    const RecordedEvent* end = Find(wxEVT_STOWLET_END_DRAG);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->item, item);
    EXPECT_EQ(recorder.events.back().type, wxEVT_STOWLET_END_DRAG);
}

TEST_F(Reorder, AnItemDroppedOnAnotherTabsCaptionGoesToItsEnd)
{
    wxStowletItem* item = tab0->items[4];
    wxStowletTab* last = ctrl->GetTab(2);
    Drag(CentreOf(item), { { CentreOf(last), [&] {
                                return mirror->dropCaption.load() == 2
                                    && mirror->dropTab.load() == 2
                                    && mirror->dropIndex.load() == 30;
                            } } });
    EXPECT_EQ(tab0->GetItemCount(), 29);
    ASSERT_EQ(last->GetItemCount(), 31);
    EXPECT_EQ(last->items[30], item);
    EXPECT_EQ(item->parentTab, last);
    EXPECT_FALSE(ctrl->GetDropCaption()) << "the target look ended with the drag";
    const RecordedEvent* moved = Find(wxEVT_STOWLET_ITEM_MOVED);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->tab, last);
    EXPECT_EQ(moved->index, 30);
    EXPECT_EQ(moved->secondIndex, 4);
}

TEST_F(Reorder, HoveringAClosedCaptionOpensItForTheDrop)
{
    wxStowletItem* item = tab0->items[1];
    wxStowletTab* middle = ctrl->GetTab(1);
    // Held over the caption's top rows (clear of the bottom edge, where the items would scroll
    // once the tab is open) until the tab has opened and slid up (its caption then at y 21, its
    // items from y 41), then to the upper half of its item 3.
    Drag(CentreOf(item),
        { { wxPoint(60, middle->rect.y + 3),
              [&] { return mirror->open.load() == 1 && !mirror->animating.load(); } },
            { wxPoint(80, 41 + 3 * 20 + 4), [&] { return mirror->markY.load() == 100; } } });
    EXPECT_EQ(ctrl->GetSelectedTab(), middle);
    ASSERT_EQ(middle->GetItemIndex(item), 3);
    EXPECT_EQ(tab0->GetItemCount(), 29);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_TAB_SELECTED), 1);
}

TEST_F(Reorder, ACaptionDroppedBetweenTwoOthersMovesItsTab)
{
    // Tab 0 (open) from the top to between Tab 1 (caption at y 258) and Tab 2 (y 279).
    // The hit test names the place: no tab (a caption moves), index 1 after the move.
    Drag(CentreOf(tab0), { { wxPoint(60, 271), [&] {
                                return mirror->markY.load() == 278 && mirror->dropTab.load() == -1
                                    && mirror->dropIndex.load() == 1;
                            } } });
    ASSERT_EQ(ctrl->GetTab(1), tab0);
    EXPECT_EQ(ctrl->GetTab(0)->GetCaption(), "Tab 1");
    EXPECT_EQ(ctrl->GetTab(2)->GetCaption(), "Tab 2");
    EXPECT_EQ(ctrl->GetSelectedTab(), tab0) << "the open tab stays open";
    EXPECT_EQ(tab0->rect.y, 21);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>({ "TAB_MOVED" }));
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events[0].index, 1);
    EXPECT_EQ(recorder.events[0].secondIndex, 0);
}

TEST_F(Reorder, TheSameDragStillLeavesThePalette)
{
    frame->SetClientSize(400, 300);
    wxPanel* panel = new wxPanel(frame, wxID_ANY, wxPoint(200, 0), wxSize(200, 300));
    TextTarget* target = new TextTarget;
    panel->SetDropTarget(target);
    ctrl->SetSize(0, 0, 160, 300);
    ASSERT_TRUE(RunLoopUntil(
        [&] { return panel->IsShownOnScreen() && ctrl->GetSize() == wxSize(160, 300); }));
    Settle();
    wxStowletItem* item = tab0->items[5];
    DragThroughXServer(
        ctrl->ClientToScreen(CentreOf(item)), panel->ClientToScreen(wxPoint(100, 150)),
        [&] { return mirror->dragging.load(); }, [&] { return target->overs.load() > 0; });
    RunLoopUntil([&] { return !ctrl->IsDragging(); });
    Deliver();
    EXPECT_EQ(target->dropped, "Item 5");
    EXPECT_EQ(tab0->GetItemIndex(item), 5) << "nothing moved";
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_MOVED), 0);
    EXPECT_TRUE(ctrl->GetInsertionMarkRect().IsEmpty());
}

TEST_F(Reorder, NearTheBottomOfTheOpenAreaTheItemsScroll)
{
    wxStowletItem* item = tab0->items[0];
    const int bottom = tab0->GetItemArea().GetBottom();
    // Held just above the area's bottom edge until the items have scrolled a few steps.
    Drag(CentreOf(item), { { wxPoint(80, bottom - 4), [&] { return mirror->firstItemY < -60; } } });
    EXPECT_LT(FirstItemY(), -60) << "the items stay where the drag scrolled them";
    const int index = tab0->GetItemIndex(item);
    EXPECT_GT(index, 12) << "dropped past the rows shown before the scrolling";
    const wxRect cell = item->GetControlRect();
    EXPECT_LE(cell.y, bottom + 1);
    EXPECT_GE(cell.GetBottom(), bottom - 24) << "it landed at the bottom of the open area";
}

TEST_F(Reorder, EscapeDropsACaptionsMove)
{
    std::atomic<bool> pressed { false };
    Drag(CentreOf(tab0), { { wxPoint(60, 271), [&] {
                                if (mirror->markY.load() != 278)
                                    return false;
                                if (!pressed.exchange(true))
                                    (void)std::system("xdotool key Escape");
                                return !mirror->dragging.load();
                            } } });
    EXPECT_TRUE(pressed);
    EXPECT_EQ(ctrl->GetTab(0), tab0) << "nothing moved";
    EXPECT_FALSE(ctrl->IsMovingTab());
    EXPECT_TRUE(ctrl->GetInsertionMarkRect().IsEmpty());
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_TAB_MOVED), 0);
}

} // namespace

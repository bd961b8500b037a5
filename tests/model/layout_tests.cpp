// Geometry through the real control: captions, the open area, scroll buttons, item cells in the
// three styles, the visible range, scrolling, the size handler and the slide animation.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "fixture.h"
#include "pixels.h"

namespace {

class LayoutTest : public StowletTest
{
protected:
    void FinishAnimation()
    {
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    }
    // Adds tabs and leaves the one at open open, laid out.
    void OpenTab(int tabs, int open)
    {
        AddTabs(tabs);
        ctrl->GetTab(open)->Select(true);
        FinishAnimation();
    }
    wxRect Cell(int tab, int item) { return ctrl->GetTab(tab)->GetItem(item)->rect; }
};

TEST_F(LayoutTest, ThreeTabsMiddleOpen)
{
    OpenTab(3, 1);
    EXPECT_EQ(ctrl->GetTab(0)->rect, wxRect(0, 0, 160, 20));
    EXPECT_EQ(ctrl->GetTab(1)->rect, wxRect(0, 21, 140, 20));
    EXPECT_EQ(ctrl->GetTab(2)->rect, wxRect(0, 279, 140, 20));
    EXPECT_EQ(ctrl->GetTab(1)->clientRect, wxRect(1, 40, 158, 239));
    EXPECT_EQ(ctrl->GetTab(0)->clientRect, wxRect());
    EXPECT_EQ(ctrl->GetTab(2)->clientRect, wxRect());
    EXPECT_EQ(ctrl->upButton->rect, wxRect(140, 21, 20, 20));
    EXPECT_EQ(ctrl->downButton->rect, wxRect(140, 279, 20, 20));
}

TEST_F(LayoutTest, LastTabOpenAndNoTabOpen)
{
    OpenTab(3, 2);
    EXPECT_EQ(ctrl->downButton->rect, wxRect(140, 280, 20, 20));
    const wxStowletTab* open = ctrl->GetTab(2);
    EXPECT_EQ(open->rect, wxRect(0, 42, 140, 20));
    EXPECT_EQ(open->clientRect.GetBottom() + 1, ctrl->downButton->rect.y);

    // Clearing the open tab's flag leaves the walk without an open tab.
    ctrl->GetTab(2)->Select(false);
    ctrl->UpdateLayout();
    EXPECT_EQ(ctrl->upButton->rect.GetPosition(), wxPoint(139, 1));
    EXPECT_EQ(ctrl->downButton->rect.GetPosition(), wxPoint(140, 280));
    EXPECT_EQ(ctrl->GetTab(2)->rect.width, 160);
}

TEST_F(LayoutTest, TooShortWindowKeepsCaptionsUntilUpdateLayout)
{
    CreateControl(160, 50); // three tabs need (3 + 1) x 20 = 80
    AddTabs(2);
    FinishAnimation();
    const wxRect before = ctrl->GetTab(1)->rect;
    AddTabs(1);
    EXPECT_EQ(ctrl->GetTab(1)->rect, before);
    EXPECT_EQ(ctrl->GetTab(2)->rect, wxRect());
    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_NE(ctrl->GetTab(1)->rect, wxRect()); // UpdateLayout inside DeleteTab forces
    ctrl->UpdateLayout(); // the open first tab keeps room for one item row
    EXPECT_EQ(ctrl->GetTab(0)->rect.y, 0);
    EXPECT_EQ(ctrl->GetTab(1)->rect.y, 42);
}

TEST_F(LayoutTest, CellsInEachStyle)
{
    const struct
    {
        int style, width;
        std::vector<wxPoint> cells;
        wxSize size;
    } cases[] = {
        { 0, 160, { { 0, 1 }, { 0, 21 }, { 0, 41 }, { 0, 61 }, { 0, 81 } }, { 158, 20 } },
        { 1, 160, { { 4, 2 }, { 4, 22 }, { 4, 42 }, { 4, 62 }, { 4, 82 } }, { 158, 20 } },
        { 2, 100, { { 4, 2 }, { 24, 2 }, { 44, 2 }, { 64, 2 }, { 4, 22 } }, { 20, 20 } },
        { 7, 160, { { 0, 1 }, { 0, 21 }, { 0, 41 }, { 0, 61 }, { 0, 81 } }, { 158, 20 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        CreateControl(c.width, 300);
        AddTabs(1);
        AddItems(0, 5);
        ctrl->SetStyle(c.style);
        EXPECT_EQ(ctrl->GetStyle(), c.style);
        for (size_t i = 0; i < c.cells.size(); ++i)
            EXPECT_EQ(Cell(0, int(i)), wxRect(c.cells[i], c.size)) << "item " << i;
    }
}

TEST_F(LayoutTest, TabAddedAfterSetStyleTakesTheControlsStyle)
{
    CreateControl(100, 300);
    AddTabs(1);
    ctrl->SetStyle(wxSTOWLET_STYLE_ICONS);
    AddTabs(1);
    AddItems(1, 2);
    ctrl->GetTab(1)->Select(true);
    ctrl->UpdateLayout();
    EXPECT_EQ(ctrl->GetTab(1)->style, wxSTOWLET_STYLE_ICONS);
    EXPECT_EQ(Cell(1, 1), wxRect(24, 2, 20, 20));
}

TEST_F(LayoutTest, VisibleRangeAndScrollSteps)
{
    AddTabs(1);
    AddItems(0, 30); // 30 rows of 20 in an area 261 high
    wxStowletTab* tab = ctrl->GetTab(0);
    ASSERT_EQ(tab->clientRect, wxRect(1, 19, 158, 261));
    // Adding scrolled the last item into view.
    EXPECT_LE(Cell(0, 29).GetBottom(), tab->clientRect.height);
    ctrl->UpdateLayout();
    EXPECT_EQ(tab->firstVisible, 0);
    EXPECT_EQ(tab->lastVisible, 12); // the first with y + 20 >= 260: 241 + 20
    EXPECT_FALSE(tab->CanScroll(wxSTOWLET_SCROLL_UP));
    EXPECT_FALSE(tab->ScrollStep(wxSTOWLET_SCROLL_UP, true));
    ASSERT_TRUE(tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, true));
    EXPECT_EQ(Cell(0, 0).y, 1 - 21);
    EXPECT_EQ(tab->firstVisible, 1);
    EXPECT_FALSE(tab->ScrollStep(4, true));

    int steps = 0;
    while (tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, false))
        ++steps;
    // Down while the last bottom 601 - 21k (plus spacing - 1) exceeds 261: k = 17 from the top.
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(tab->lastVisible, 30);
    while (tab->ScrollStep(wxSTOWLET_SCROLL_UP, false))
        ;
    EXPECT_EQ(Cell(0, 0).y, 1);
}

TEST_F(LayoutTest, EnsureVisibleBothWays)
{
    AddTabs(1);
    AddItems(0, 40);
    wxStowletTab* tab = ctrl->GetTab(0);
    ctrl->UpdateLayout();
    ASSERT_TRUE(tab->EnsureVisible(20));
    const wxRect cell = Cell(0, 20);
    EXPECT_GE(cell.y, 0);
    EXPECT_LE(cell.GetBottom() + 1, tab->clientRect.height);
    EXPECT_GT(cell.GetBottom() + 1 + 21, tab->clientRect.height); // no step more than needed
    ASSERT_TRUE(tab->EnsureVisible(0));
    EXPECT_EQ(Cell(0, 0).y, 1);
    EXPECT_FALSE(tab->EnsureVisible(40));

    // EnsureItemVisible starts from the top and steps down just far enough.
    tab->EnsureItemVisible(39);
    EXPECT_EQ(Cell(0, 39).y, 781 - 26 * 21);
    tab->EnsureItemVisible(0);
    EXPECT_EQ(Cell(0, 0).y, 1);
}

TEST_F(LayoutTest, NonPositiveScrollStepIsRefused)
{
    AddTabs(1);
    AddItems(0, 30);
    wxStowletTab* tab = ctrl->GetTab(0);
    for (int spacing : { -20, -25 }) {
        ctrl->SetItemSpacing(spacing);
        EXPECT_FALSE(tab->CanScroll(wxSTOWLET_SCROLL_DOWN));
        EXPECT_FALSE(tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, true));
        tab->EnsureItemVisible(29); // must return
        EXPECT_TRUE(tab->EnsureVisible(29));
        tab->AddItem(wxStowletItem("more"));
    }
    // Negative and zero item heights take the plain walk; nothing hangs or crashes either.
    for (int height : { 0, -5 }) {
        ctrl->SetItemSpacing(10);
        ctrl->SetItemHeight(height);
        tab->AddItem(wxStowletItem("odd"));
        tab->EnsureItemVisible(3);
        ctrl->SetStyle(2);
        ctrl->SetStyle(0);
    }
}

TEST_F(LayoutTest, SizeHandlerFollowsTheWindow)
{
    OpenTab(3, 1);
    AddItems(1, 3);
    ctrl->SetSize(200, 400);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->GetTab(2)->rect.y == 379; }));
    EXPECT_EQ(ctrl->GetTab(1)->clientRect, wxRect(1, 40, 198, 339));
    EXPECT_EQ(Cell(1, 2), wxRect(0, 41, 198, 20));
    EXPECT_EQ(ctrl->downButton->rect, wxRect(180, 379, 20, 20));

    // Without tabs the buttons go to the corners on the right.
    CreateControl(160, 300);
    ctrl->SetSize(180, 300);
    ASSERT_TRUE(RunLoopUntil([&] { return ctrl->upButton->rect.x == 160; }));
    EXPECT_EQ(ctrl->upButton->rect.GetPosition(), wxPoint(160, 0));
    EXPECT_EQ(ctrl->downButton->rect.GetPosition(), wxPoint(160, 280));
}

TEST_F(LayoutTest, SettingsThatLayOut)
{
    OpenTab(3, 1);
    ctrl->SetTabHeight(30);
    EXPECT_EQ(ctrl->upButton->rect.GetSize(), wxSize(30, 30));
    EXPECT_EQ(ctrl->GetTab(1)->rect, wxRect(0, 31, 130, 30));
    ctrl->SetTabSpacing(0);
    EXPECT_EQ(ctrl->GetTab(1)->rect.y, 30);
    AddItems(1, 2);
    ctrl->SetItemHeight(25);
    EXPECT_EQ(Cell(1, 1), wxRect(0, 26, 158, 25));
}

// The captions slide on the real timer and come to rest where UpdateLayout puts them.
TEST_F(LayoutTest, AnimationEndsInUpdateLayoutPositions)
{
    for (int from : { 0, 2 }) {
        const int to = 2 - from;
        SCOPED_TRACE(testing::Message() << "from " << from);
        CreateControl();
        OpenTab(3, from);
        ctrl->GetTab(to)->Select(true);
        ASSERT_TRUE(ctrl->IsAnimating());
        EXPECT_EQ(ctrl->previousTab, ctrl->GetTab(from));
        std::set<int> middlePositions;
        ASSERT_TRUE(RunLoopUntil([&] {
            middlePositions.insert(ctrl->GetTab(1)->rect.y);
            return !ctrl->IsAnimating();
        }));
        EXPECT_GT(middlePositions.size(), 2u); // it moved in steps
        std::vector<wxRect> animated;
        for (int i = 0; i < 3; ++i)
            animated.push_back(ctrl->GetTab(i)->rect);
        ctrl->UpdateLayout();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ctrl->GetTab(i)->rect, animated[i]) << "tab " << i;
        EXPECT_EQ(ctrl->GetTab(from)->clientRect, wxRect());
    }
}

TEST_F(LayoutTest, AnimateStepMovesByTheComputedStep)
{
    OpenTab(3, 0);
    ctrl->GetTab(2)->Select(true);
    ctrl->timer->Stop();
    // The closing area is 239 high: the step is 239 / 6 - 2, the first candidate above TH / 2.
    ASSERT_EQ(ctrl->GetTab(0)->clientRect.height, 239);
    const int step = 37;
    const int before = ctrl->GetTab(1)->rect.y;
    EXPECT_FALSE(ctrl->AnimateStep(ctrl->previousTab));
    EXPECT_EQ(ctrl->GetTab(1)->rect.y, before - step);
    EXPECT_EQ(ctrl->GetTab(2)->rect.y, ctrl->upButton->rect.y);
    int ticks = 1;
    while (!ctrl->AnimateStep(ctrl->previousTab))
        ASSERT_LT(++ticks, 100);
    EXPECT_EQ(ctrl->GetTab(1)->rect.y, 20); // prev.y + TH + TS - 1
    EXPECT_EQ(ctrl->GetTab(0)->clientRect.height, 0);
    EXPECT_TRUE(ctrl->AnimateStep(nullptr));
}

// Frozen, adds leave the geometry to Thaw, but selection and notifications happen at once; after
// Thaw every cell equals the unfrozen result.
TEST_F(LayoutTest, FrozenFillCatchesUpAtThaw)
{
    std::vector<wxRect> unfrozen;
    AddTabs(2);
    FinishAnimation();
    AddItems(1, 40);
    for (int i = 0; i < 40; ++i)
        unfrozen.push_back(Cell(1, i));
    const int firstVisible = ctrl->GetTab(1)->firstVisible;
    ASSERT_GT(firstVisible, 0); // the fill scrolled

    CreateControl();
    AddTabs(2);
    FinishAnimation();
    Deliver();
    recorder.Clear();
    wxStowletTab* tab = ctrl->GetTab(1);
    ctrl->Freeze();
    for (int i = 0; i < 40; ++i) {
        tab->AddItem(wxStowletItem(wxString::Format("Item %d", i), i));
        ASSERT_EQ(tab->GetSelectedIndex(), i);
        ASSERT_TRUE(tab->GetItem(i)->selected);
    }
    EXPECT_EQ(recorder.events.size(), 0u);
    ctrl->Thaw();
    EXPECT_EQ(tab->firstVisible, firstVisible);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(Cell(1, i), unfrozen[i]) << "item " << i;
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_ADDED), 40);
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_ITEM_SELECTED), 41);

    // An operation that needs the geometry while frozen brings it up to date first.
    ctrl->Freeze();
    tab->AddItem(wxStowletItem("late"));
    ASSERT_TRUE(tab->ScrollStep(wxSTOWLET_SCROLL_UP, false));
    ctrl->Thaw();
    // Item 40 at 801 scrolled into the 240-high area takes 28 steps of 21; then one step back.
    EXPECT_EQ(Cell(1, 40).y, 801 - 28 * 21 + 21);
}

// Read while still frozen, geometry is already what the adds lead to: whatever reads it
// through the accessors, hit testing or painting brings the deferred layout up to date.
TEST_F(LayoutTest, GeometryReadWhileFrozenIsUpToDate)
{
    const auto fill = [&] {
        AddTabs(2);
        FinishAnimation();
        ctrl->SetItemSelectedColour(wxColour(200, 0, 0));
        AddItems(1, 40);
    };
    fill();
    const wxStowletTab* tab = ctrl->GetTab(1);
    const wxRect cell = tab->GetItem(39)->rect;
    const wxRect shown = tab->GetItem(39)->GetControlRect();
    const wxPoint inside(shown.x + shown.width / 2, shown.y + 2);
    int first = 0, last = 0;
    tab->GetDrawnRange(first, last);
    ASSERT_GT(first, 0) << "the fill scrolled";
    const int firstVisible = tab->firstVisible, lastVisible = tab->lastVisible;

    const struct
    {
        const char* reader;
        std::function<bool(const wxStowletTab*)> upToDate;
    } cases[] = {
        { "GetRect", [&](const wxStowletTab* t) { return t->GetItem(39)->GetRect() == cell; } },
        { "GetControlRect",
            [&](const wxStowletTab* t) { return t->GetItem(39)->GetControlRect() == shown; } },
        { "GetVisibleRange",
            [&](const wxStowletTab* t) {
                int f = 0, l = 0;
                t->GetVisibleRange(f, l);
                return f == firstVisible && l == lastVisible;
            } },
        { "GetDrawnRange",
            [&](const wxStowletTab* t) {
                int f = 0, l = 0;
                t->GetDrawnRange(f, l);
                return f == first && l == last;
            } },
        { "ItemAtPoint", [&](const wxStowletTab* t) { return t->ItemAtPoint(inside) == 39; } },
        { "HitTestObject",
            [&](const wxStowletTab* t) { return ctrl->HitTestObject(inside) == t->GetItem(39); } },
        { "Render",
            [&](const wxStowletTab*) {
                return PixelIs(
                    RenderControl(ctrl), shown.GetRight() - 3, inside.y, wxColour(200, 0, 0));
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reader);
        CreateControl();
        ctrl->Freeze();
        fill();
        EXPECT_TRUE(c.upToDate(ctrl->GetTab(1)));
        ctrl->Thaw();
        EXPECT_EQ(ctrl->GetTab(1)->firstVisible, firstVisible);
        EXPECT_EQ(ctrl->GetTab(1)->lastVisible, lastVisible);
    }
}

// A host that freezes, adds tabs and items and reads the geometry fields while still frozen
// reads what an unfrozen twin reads, in whatever order: captions, open area and buttons first,
// then the cells (the first cell read does the deferred scrolling). Only the visible range,
// plain ints, keeps its value from before the adds until a cell or its accessor is read.
TEST_F(LayoutTest, FieldsReadWhileFrozenMatchAnUnfrozenTwin)
{
    struct Snapshot
    {
        std::vector<wxRect> captions, areas, cells, accessed;
        wxRect up, down;
        std::vector<int> visible;
    };
    // The fields in the order a host might read them, then the accessors.
    const auto read = [&] {
        Snapshot s;
        s.up = ctrl->upButton->rect;
        s.down = ctrl->downButton->rect;
        for (int t = 0; t < ctrl->GetTabCount(); ++t) {
            s.captions.push_back(ctrl->GetTab(t)->rect);
            s.areas.push_back(ctrl->GetTab(t)->clientRect);
        }
        for (int t = 0; t < ctrl->GetTabCount(); ++t) {
            const wxStowletTab* tab = ctrl->GetTab(t);
            for (int i = 0; i < tab->GetItemCount(); ++i)
                s.cells.push_back(tab->GetItem(i)->rect);
            s.visible.push_back(tab->firstVisible);
            s.visible.push_back(std::max(tab->lastVisible, 0));
            s.accessed.push_back(tab->GetItemArea());
            for (int i = 0; i < tab->GetItemCount(); ++i)
                s.accessed.push_back(tab->GetItem(i)->GetControlRect());
        }
        return s;
    };
    const struct
    {
        const char* name;
        int width, height, style;
        bool scrolls; // the adds scroll the open tab
    } cases[] = {
        { "list", 160, 300, wxSTOWLET_STYLE_LIST, true },
        { "icon grid", 160, 300, wxSTOWLET_STYLE_ICONS, false },
        // Too short for every caption: only a full layout (each unfrozen add does one) moves them.
        { "short window", 160, 70, wxSTOWLET_STYLE_LIST, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int staleFirst = -1;
        const auto fill = [&](bool frozen) {
            CreateControl(c.width, c.height);
            ctrl->SetStyle(c.style);
            if (frozen)
                ctrl->Freeze();
            AddTabs(3); // each new tab opens
            AddItems(0, 3); // a closed tab: not deferred
            staleFirst = ctrl->GetTab(2)->firstVisible;
            AddItems(2, 40);
        };
        fill(false);
        const Snapshot twin = read();
        const int open = 2 * 2; // where tab 2's first visible item is in the snapshot
        if (c.scrolls) {
            EXPECT_GT(twin.visible[open], staleFirst);
        }

        fill(true);
        EXPECT_EQ(ctrl->GetTab(2)->firstVisible, staleFirst) << "read before any cell";
        const Snapshot frozen = read();
        EXPECT_EQ(frozen.up, twin.up);
        EXPECT_EQ(frozen.down, twin.down);
        EXPECT_EQ(frozen.captions, twin.captions);
        EXPECT_EQ(frozen.areas, twin.areas);
        EXPECT_EQ(frozen.cells, twin.cells);
        EXPECT_EQ(frozen.visible, twin.visible);
        EXPECT_EQ(frozen.accessed, twin.accessed);
        ctrl->Thaw();
        // Through the accessor alone, with nothing read before.
        fill(true);
        int first = 0, last = 0;
        ctrl->GetTab(2)->GetVisibleRange(first, last);
        EXPECT_EQ(first, twin.visible[open]);
        EXPECT_EQ(last, twin.visible[open + 1]);
        ctrl->Thaw();
    }
}

TEST_F(LayoutTest, DeletingTheClosingTabEndsTheAnimation)
{
    OpenTab(3, 0);
    ctrl->GetTab(2)->Select(true);
    ASSERT_TRUE(ctrl->IsAnimating());
    ASSERT_TRUE(ctrl->DeleteTab(0));
    EXPECT_EQ(ctrl->previousTab, nullptr);
    FinishAnimation();
    EXPECT_EQ(ctrl->GetSelectedTab(), ctrl->GetTab(0));
}

} // namespace

namespace {

// Items' cells are moved and resized through the shift of their tab; what a host reads, copies
// or writes must still behave as a plain rectangle of that item alone.
TEST_F(LayoutTest, CellsReadWrittenAndCopiedAsPlainRectanglesWhileTheirTabScrollsAndResizes)
{
    OpenTab(1, 0);
    AddItems(0, 40);
    ctrl->UpdateLayout();
    wxStowletTab* tab = ctrl->GetTab(0);
    wxStowletItem* item = tab->GetItem(3);
    const wxStowletItem copy(*item); // a copy belongs to no tab's layout
    const wxRect before = item->rect;
    ASSERT_TRUE(tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, false));
    EXPECT_EQ(item->rect, wxRect(before.x, before.y - 21, before.width, before.height));
    EXPECT_EQ(copy.rect, before);

    item->rect = wxRect(7, 8, 9, 10); // a host's write reads back as written
    EXPECT_EQ(item->rect, wxRect(7, 8, 9, 10));
    item->rect.y += 5;
    EXPECT_EQ(int(item->rect.y), 13);
    ASSERT_TRUE(tab->ScrollStep(wxSTOWLET_SCROLL_UP, false));
    EXPECT_EQ(item->rect, wxRect(7, 34, 9, 10)) << "and then moves with its tab";

    // Two cells traded between items hold each other's values exactly.
    wxStowletItem* other = tab->GetItem(30);
    const wxRect a = item->rect, b = other->rect;
    std::swap(item->rect, other->rect);
    EXPECT_EQ(item->rect, b);
    EXPECT_EQ(other->rect, a);
    EXPECT_EQ(copy.rect, before);
}

} // namespace

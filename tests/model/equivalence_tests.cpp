// The control against the literal step-by-step model: the same random sequences of operations
// (tabs and items added, deleted, swapped and selected, scrolling, resizing, style and height
// changes, freezing, filters and renames) on both, with the full geometry of what is shown and
// the hit test compared after every step and the notifications compared at every delivery.
#include <random>
#include <sstream>

#include "fixture.h"
#include "reference.h"

namespace {

class EquivalenceTest : public StowletTest
{
protected:
    void Run(unsigned seed, int steps);

    int sizeEvents = 0, handledSizeEvents = 0;
    bool withMoves = false; // MoveItem and MoveTab among the operations
    bool withFilters = false; // filters set and cleared, items renamed, captions made of words

private:
    // One random operation on both; returns a description for failure messages.
    std::string Step(std::mt19937& rng);
    void StopRealTimer();
    void CompareState();
    void CompareHitTests(unsigned seed, int step);
    void CompareEvents();
    void FollowSizeEvents();
    void Resize(int width, int height);

    std::unique_ptr<reference::Model> ref;
    bool frozen = false;
    bool realAnimating = false;
    int nextId = 0;
};

int Pick(std::mt19937& rng, int lo, int hi) // inclusive
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// Captions of words the filters find in part: case humps, a hyphen, folded accents.
wxString FilterCaption(std::mt19937& rng)
{
    static const char* const captions[] = { "Radio button", "Check box", "RadioMenuItem",
        "\xc3\x89"
        "cole",
        "Tool-bar button", "Label", "Menu bar", "Group box", "Text", "Bu" };
    return wxString::FromUTF8(captions[Pick(rng, 0, 9)]);
}

void EquivalenceTest::StopRealTimer()
{
    // The test drives the animation itself, one tick at a time on both sides.
    if (ctrl->timer->IsRunning()) {
        ctrl->timer->Stop();
        realAnimating = true;
    }
}

void EquivalenceTest::Resize(int width, int height)
{
    if (ctrl->GetSize() == wxSize(width, height))
        return;
    const int before = sizeEvents;
    ctrl->SetSize(width, height);
    ASSERT_TRUE(RunLoopUntil([&] { return sizeEvents > before; }));
    Settle();
    // Running the loop delivered the queued notifications, frozen or not.
    CompareEvents();
}

std::string EquivalenceTest::Step(std::mt19937& rng)
{
    std::ostringstream what;
    const int tabCount = ctrl->GetTabCount();
    // Mostly the open tab, so that its item list grows long enough to scroll.
    int t = tabCount ? Pick(rng, 0, tabCount - 1) : -1;
    if (ctrl->GetSelectedTab() && Pick(rng, 0, 3) > 0)
        t = ctrl->GetTabIndex(ctrl->GetSelectedTab());
    wxStowletTab* tab = ctrl->GetTab(t);
    reference::Tab* rtab = ref->TabAt(t);
    const int itemCount = tab ? tab->GetItemCount() : 0;
    const int i = Pick(rng, -1, itemCount);
    const int j = Pick(rng, -1, itemCount);

    if (withFilters && Pick(rng, 0, 9) == 0) {
        static const char* const filters[]
            = { "bu", "ra bu", "box", "o", "ECOLE", "me it", "tool-bar", "  x ", "zz", "" };
        const wxString filter = wxString::FromUTF8(filters[Pick(rng, 0, 9)]);
        what << "SetFilter '" << filter << "'";
        ctrl->SetFilter(filter);
        ref->SetFilter(filter);
        StopRealTimer();
        return what.str();
    }
    if (withFilters && tab && itemCount > 0 && Pick(rng, 0, 9) == 0) {
        const int k = Pick(rng, 0, itemCount - 1);
        const wxString caption = FilterCaption(rng);
        what << "Rename item " << k << " of tab " << t << " to " << caption;
        tab->GetItem(k)->SetCaption(caption);
        ref->RenameItem(rtab, k, caption);
        StopRealTimer();
        return what.str();
    }
    if (withMoves && tab && Pick(rng, 0, 5) == 0) {
        if (Pick(rng, 0, 3) == 0) {
            const int k = Pick(rng, -1, tabCount);
            what << "MoveTab " << t << " " << k;
            EXPECT_EQ(ctrl->MoveTab(t, k), ref->MoveTab(t, k));
        } else {
            // Mostly within the tab; the far end of another tab's list is a valid place too.
            const int u = Pick(rng, 0, 2) ? t : Pick(rng, -1, tabCount);
            const int k = Pick(rng, -1, ctrl->GetTab(u) ? ctrl->GetTab(u)->GetItemCount() : 0);
            what << "MoveItem " << t << ":" << i << " to " << u << ":" << k;
            EXPECT_EQ(ctrl->MoveItem(t, i, u, k), ref->MoveItem(t, i, u, k));
        }
        StopRealTimer();
        return what.str();
    }
    const int op = Pick(rng, 0, 99);
    if (!tab || (op < 8 && (tabCount < 4 || op < 2))) {
        const int id = nextId++;
        const wxString caption = wxString::Format("T%d", id);
        what << "AddTab " << id;
        EXPECT_EQ(ctrl->AddTab(new wxStowletTab(caption, id)), ref->AddTab(id, caption));
    } else if (op < 42) {
        const int id = nextId++;
        const wxString caption
            = withFilters ? FilterCaption(rng) : wxString(wxString::Format("I%d", id));
        what << "AddItem " << id << " (" << caption << ") to tab " << t;
        EXPECT_EQ(tab->AddItem(wxStowletItem(caption, id)), ref->AddItem(rtab, id, caption));
    } else if (op < 45) {
        const int k = Pick(rng, -1, tabCount);
        what << "DeleteTab " << k;
        EXPECT_EQ(ctrl->DeleteTab(k), ref->DeleteTab(k));
    } else if (op < 47) {
        const int k = Pick(rng, 0, tabCount - 1);
        what << "SwapTabs " << t << " " << k;
        EXPECT_EQ(ctrl->SwapTabs(t, k), ref->SwapTabs(t, k));
    } else if (op < 53) {
        what << "Select tab " << t;
        tab->Select(true);
        ref->SelectTab(rtab, true);
    } else if (op < 60) {
        what << "DeleteItem " << i << " of tab " << t;
        EXPECT_EQ(tab->DeleteItem(i), ref->DeleteItem(rtab, i));
    } else if (op < 64) {
        what << "SwapItems " << i << " " << j << " of tab " << t;
        EXPECT_EQ(tab->SwapItems(i, j), ref->SwapItems(rtab, i, j));
    } else if (op < 72) {
        const int direction = Pick(rng, 5, 6);
        const int times = Pick(rng, 1, 4);
        what << "ScrollStep " << direction << " x" << times << " of tab " << t;
        for (int k = 0; k < times; ++k)
            EXPECT_EQ(tab->ScrollStep(direction, true), ref->ScrollStep(rtab, direction));
    } else if (op < 75) {
        what << "EnsureVisible " << i << " of tab " << t;
        EXPECT_EQ(tab->EnsureVisible(i), ref->EnsureVisible(rtab, i));
    } else if (op < 78) {
        what << "EnsureItemVisible " << i << " of tab " << t;
        tab->EnsureItemVisible(i);
        ref->EnsureItemVisible(rtab, i);
    } else if (op < 80) {
        what << "UpdateNewItem " << i << " of tab " << t;
        tab->UpdateNewItem(i);
        ref->UpdateNewItem(rtab, i);
    } else if (op < 82 && itemCount > 0) {
        const int k = Pick(rng, 0, itemCount - 1);
        const bool on = Pick(rng, 0, 1);
        what << "Select item " << k << " " << on << " of tab " << t;
        tab->GetItem(k)->Select(on);
        ref->SelectItem(rtab->items[k], on);
    } else if (op < 86) {
        const int width = Pick(rng, 110, 240), height = Pick(rng, 30, 330);
        what << "Resize " << width << "x" << height;
        Resize(width, height);
    } else if (op < 88) {
        const int style = Pick(rng, 0, 3);
        what << "SetStyle " << style;
        ctrl->SetStyle(style);
        ref->SetStyle(style);
    } else if (op < 90) {
        static const int heights[] = { 20, 20, 13, 31, 1, 0, -4 };
        const int height = heights[Pick(rng, 0, 6)];
        what << "SetItemHeight " << height;
        ctrl->SetItemHeight(height);
        ref->SetItemHeight(height);
    } else if (op < 92) {
        static const int spacings[] = { 1, 1, 0, 6, -1, -20, -30 };
        const int spacing = spacings[Pick(rng, 0, 6)];
        what << "SetItemSpacing " << spacing;
        ctrl->SetItemSpacing(spacing);
        ref->SetItemSpacing(spacing);
    } else if (op < 93) {
        const int height = Pick(rng, 8, 34);
        what << "SetTabHeight " << height;
        ctrl->SetTabHeight(height);
        ref->SetTabHeight(height);
    } else if (op < 94) {
        const int spacing = Pick(rng, 0, 4);
        what << "SetTabSpacing " << spacing;
        ctrl->SetTabSpacing(spacing);
        ref->SetTabSpacing(spacing);
    } else if (op < 95) {
        what << "toggle ShowSelectionAlways";
        ref->showSelectionAlways = !ref->showSelectionAlways;
        ctrl->SetShowSelectionAlways(ref->showSelectionAlways);
    } else if (op < 96) {
        what << "toggle SelectNewTab";
        ref->selectNewTab = !ref->selectNewTab;
        ctrl->SetSelectNewTab(ref->selectNewTab);
    } else {
        what << (frozen ? "Thaw" : "Freeze");
        if (frozen)
            ctrl->Thaw();
        else
            ctrl->Freeze();
        frozen = !frozen;
    }
    StopRealTimer();
    return what.str();
}

// Frozen too: a host reading the fields sees the geometry the model has. The captions, open
// areas and buttons come first, as a host might read them before any cell; the visible range
// (plain ints) is read through its accessor while frozen, as its field may still wait.
void EquivalenceTest::CompareState()
{
    ASSERT_EQ(ctrl->GetTabCount(), int(ref->tabs.size()));
    EXPECT_EQ(ctrl->GetFilter(), ref->filter);
    EXPECT_EQ(ctrl->GetMatchCount(), ref->MatchCount());
    EXPECT_EQ(ctrl->GetMatchingTabCount(), ref->MatchingTabCount());
    EXPECT_EQ(ctrl->GetTabIndex(ctrl->GetSelectedTab()), ref->IndexOf(ref->selectedTab));
    EXPECT_EQ(ctrl->GetTabIndex(ctrl->previousTab), ref->IndexOf(ref->previousTab));
    EXPECT_EQ(realAnimating, ref->timerRunning);
    EXPECT_EQ(ctrl->upButton->rect, ref->up);
    EXPECT_EQ(ctrl->downButton->rect, ref->down);
    for (int t = 0; t < ctrl->GetTabCount(); ++t) {
        SCOPED_TRACE(testing::Message() << "tab " << t);
        const wxStowletTab* tab = ctrl->GetTab(t);
        const reference::Tab* rtab = ref->tabs[t];
        ASSERT_EQ(tab->GetId(), rtab->id);
        EXPECT_EQ(tab->selected, rtab->selected);
        EXPECT_EQ(tab->GetSelectedIndex(), rtab->selectedIndex);
        EXPECT_EQ(tab->hoverIndex, rtab->hoverIndex);
        ASSERT_EQ(tab->GetItemCount(), int(rtab->items.size()));
        EXPECT_EQ(tab->rect, rtab->rect);
        EXPECT_EQ(tab->clientRect, rtab->clientRect);
    }
    for (int t = 0; t < ctrl->GetTabCount(); ++t) {
        SCOPED_TRACE(testing::Message() << "tab " << t);
        const wxStowletTab* tab = ctrl->GetTab(t);
        const reference::Tab* rtab = ref->tabs[t];
        for (int i = 0; i < tab->GetItemCount(); ++i) {
            const wxStowletItem* item = tab->GetItem(i);
            const reference::Item* ritem = rtab->items[i];
            ASSERT_EQ(item->GetId(), ritem->id) << "item " << i;
            EXPECT_EQ(item->selected, ritem->selected) << "item " << i;
            // A hidden item has no cell: only what is shown is drawn.
            ASSERT_EQ(tab->IsItemShown(i), ref->Shown(rtab, i)) << "item " << i;
            if (ref->Shown(rtab, i)) {
                ASSERT_EQ(item->rect, ritem->rect) << "item " << i;
            }
        }
        int first = tab->firstVisible, last = tab->lastVisible;
        if (frozen) {
            tab->GetVisibleRange(first, last);
            // Brought up to date by the accessor, the fields count shown items as the model's
            // pair does; the accessor names the items in those places.
            if (ref->Filtered()) {
                first = tab->firstVisible;
                last = tab->lastVisible;
            }
        }
        EXPECT_EQ(first, rtab->firstVisible);
        EXPECT_EQ(last, rtab->lastVisible);
    }
}

// The hit test against the model's literal one, at random points in and around the window and
// at the edges where parts meet: the buttons' corners, the rows of the open tab's caption and
// area, every caption's first and last row.
void EquivalenceTest::CompareHitTests(unsigned seed, int step)
{
    std::mt19937 rng(seed * 1000 + unsigned(step));
    std::vector<wxPoint> points;
    for (int k = 0; k < 40; ++k)
        points.push_back(wxPoint(Pick(rng, -2, ref->W + 1), Pick(rng, -2, ref->H + 1)));
    for (const wxRect& r : { ref->up, ref->down })
        for (const wxPoint& p : { r.GetTopLeft(), r.GetBottomRight(), r.GetTopRight(),
                 r.GetBottomRight() + wxPoint(1, 1), r.GetTopLeft() - wxPoint(1, 1) })
            points.push_back(p);
    for (const reference::Tab* rtab : ref->tabs)
        for (int y : { rtab->rect.y, rtab->rect.GetBottom(), rtab->rect.GetBottom() + 1,
                 rtab->clientRect.y, rtab->clientRect.GetBottom() })
            for (int x : { 0, 1, ref->W / 2, ref->W - ref->TH - 1, ref->W - 1 })
                points.push_back(wxPoint(x, y));
    int failures = 0;
    for (const wxPoint& p : points) {
        const reference::Model::Hit expected = ref->HitTest(p);
        const wxStowletHitTestResult hit = ctrl->HitTest(p);
        if (hit.flags == expected.part && ctrl->GetTabIndex(hit.tab) == expected.tab
            && hit.index == expected.index)
            continue;
        ADD_FAILURE() << "hit test at " << p.x << "," << p.y << ": part " << hit.flags << " tab "
                      << ctrl->GetTabIndex(hit.tab) << " index " << hit.index << ", model part "
                      << expected.part << " tab " << expected.tab << " index " << expected.index;
        if (++failures == 3)
            return;
    }
}

// The toolkit may send a size event whenever the loop runs (also a late one for a size set
// earlier); the model's size handler follows each batch. Repeating it changes nothing.
void EquivalenceTest::FollowSizeEvents()
{
    if (sizeEvents == handledSizeEvents)
        return;
    handledSizeEvents = sizeEvents;
    const wxSize size = ctrl->GetSize();
    ref->OnSize(size.x, size.y);
}

void EquivalenceTest::CompareEvents()
{
    Deliver();
    FollowSizeEvents();
    std::vector<std::string> expected, actual;
    for (const reference::Event& e : ref->events) {
        std::ostringstream line;
        line << e.type << " tab=" << (e.tab && e.tab->alive ? e.tab->caption : wxString())
             << " item=" << (e.item && e.item->alive ? e.item->caption : wxString()) << " "
             << e.index << "," << e.secondIndex;
        if (e.type == "ITEM_MOVED")
            line << " from tab " << e.fromTab;
        expected.push_back(line.str());
    }
    for (const RecordedEvent& e : recorder.events) {
        std::ostringstream line;
        line << EventName(e.type) << " tab=" << e.tabCaption << " item=" << e.itemCaption << " "
             << e.index << "," << e.secondIndex;
        if (e.type == wxEVT_STOWLET_ITEM_MOVED)
            line << " from tab " << e.fromTabIndex;
        actual.push_back(line.str());
    }
    EXPECT_EQ(actual, expected);
    ref->events.clear();
    recorder.Clear();
}

void EquivalenceTest::Run(unsigned seed, int steps)
{
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    CreateControl(160, 300);
    ctrl->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ++sizeEvents;
        event.Skip();
    });
    frozen = realAnimating = false;
    Settle();
    handledSizeEvents = sizeEvents;
    const wxSize size = ctrl->GetSize();
    ref = std::make_unique<reference::Model>(size.x, size.y);
    std::mt19937 rng(seed);
    std::vector<std::string> log;
    for (int step = 0; step < steps; ++step) {
        log.push_back(Step(rng));
        // Animation ticks, interleaved with the other operations.
        if (realAnimating && Pick(rng, 0, 2) > 0) {
            const int ticks = Pick(rng, 0, 2) ? 1 : 100;
            for (int k = 0; k < ticks && realAnimating; ++k) {
                const bool done = ctrl->AnimateStep(ctrl->previousTab);
                EXPECT_EQ(done, ref->AnimateStep(ref->previousTab));
                if (done) {
                    ctrl->UpdateLayout();
                    ref->FinishAnimation();
                    realAnimating = false;
                }
            }
            log.back() += " + ticks";
        }
        if (!frozen)
            CompareEvents();
        CompareState();
        CompareHitTests(seed, step);
        if (HasFailure()) {
            std::ostringstream trail;
            for (size_t k = log.size() > 12 ? log.size() - 12 : 0; k < log.size(); ++k)
                trail << "  " << k << ": " << log[k] << "\n";
            ADD_FAILURE() << "after step " << step << ", last operations:\n" << trail.str();
            break;
        }
    }
    if (frozen)
        ctrl->Thaw();
}

TEST_F(EquivalenceTest, RandomSequencesMatchTheStepByStepModel)
{
    for (unsigned seed = 1; seed <= 40 && !HasFailure(); ++seed)
        Run(seed, 250);
}

// Moves are a removal and an insertion (or swaps of neighbours): the same geometry, selection
// and notifications, with ITEM_MOVED and TAB_MOVED in place of what the steps would send.
TEST_F(EquivalenceTest, RandomSequencesWithMovesMatchTheModel)
{
    withMoves = true;
    for (unsigned seed = 101; seed <= 130 && !HasFailure(); ++seed)
        Run(seed, 250);
}

// Under filters set, changed and cleared: only the matches take cells, are hit and scrolled
// to; a tab without one stays closed; the first match of the tab that opens is selected; the
// counts and FILTER_CHANGED follow. Additions, renames, deletions, swaps, moves and selections
// are made while filtered.
TEST_F(EquivalenceTest, RandomSequencesUnderFiltersMatchTheModel)
{
    withMoves = withFilters = true;
    for (unsigned seed = 201; seed <= 230 && !HasFailure(); ++seed)
        Run(seed, 250);
}

} // namespace

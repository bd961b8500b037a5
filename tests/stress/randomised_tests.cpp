// Long random sequences of the control's public operations on a real control in a shown frame,
// with the queued notifications, the animation timer and the paints delivered by the real event
// loop at random points. After every step the invariants a host relies on are checked; every
// notification is checked as it is delivered. A failing sequence prints its seed and its steps.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/panel.h>

#include "fixture.h"
#include "pixels.h"

namespace {

// Both ends can be drawn, so Pick(rng, 0, 3) > 0 holds three times in four. Needs lo <= hi, which
// the standard distribution requires. Each call advances the generator, so adding or removing a
// draw shifts every later choice of a seed's sequence.
int Pick(std::mt19937& rng, int lo, int hi) // inclusive
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// STOWLET_STRESS_SEEDS=<n> runs n sequences instead of the quick default.
int SeedCount()
{
    const char* text = std::getenv("STOWLET_STRESS_SEEDS");
    // atoi yields 0 for text that is no number, so an unset variable, "abc", "0" and "-5" all end
    // in the default of 20.
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 20;
}

// Run drives one sequence: Step performs a random operation and returns its description for the
// log, then CheckInvariants examines the control. Meanwhile the recorder hands each delivered
// notification to CheckDelivered, which collects complaints in deliveryErrors until Run reads them
// after the step. Fail turns the state and the log into the report.
class RandomisedTest : public StowletTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // One sequence from a fresh control; false when it failed (already reported with its log).
    bool Run(unsigned seed, int stepCount);

private:
    std::string Step();
    std::string CheckInvariants() const;
    // Runs inside event delivery, while a step may still be in progress, so it only notes errors
    // and leaves the reporting to Run.
    void CheckDelivered(const RecordedEvent& e);
    std::string Fail(const std::string& what) const;
    void NewControl();
    void ThawAll();

    // Picks a tab index, mostly the open tab's, so that its item list grows long enough to scroll.
    int PickTab();
    int PickSize(int lo, int hi, int oddLo, int oddHi);
    void Mouse(wxEventType type, const wxPoint& at, int rotation = 0);
    wxPoint PointOnItem();
    wxString SkinPath(int n) const;

    std::mt19937 rng;
    std::vector<std::string> log;
    std::vector<std::string> deliveryErrors;
    // Freeze calls on the current control not yet matched by a Thaw. It has to be back at 0 before
    // that control is replaced.
    int freezeDepth = 0;
    // Timer events seen by the current control; a step compares two readings to know that a tick
    // has come.
    int ticks = 0;
    // Numbers tabs, items and typed captions alike, so captions such as T4, I5 and E6 stay
    // distinct within a sequence and can be told apart in the log.
    int nextId = 0;
    wxString folder;
    wxString savedCwd;
};

void RandomisedTest::SetUp()
{
    StowletTest::SetUp();
    savedCwd = wxGetCwd();
    folder = wxFileName::CreateTempFileName("stowlet-stress");
    // CreateTempFileName creates an empty file to reserve the name; the file has to go before a
    // directory can take its place.
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT));
    // The callback holds this, so TearDown clears it before the base class takes its own part
    // down.
    recorder.onEvent = [this](const RecordedEvent& e) { CheckDelivered(e); };
}

void RandomisedTest::TearDown()
{
    // Done first, while ctrl is still the control that was frozen.
    ThawAll();
    recorder.onEvent = nullptr;
    // Loading a skin makes its folder the working directory.
    wxSetWorkingDirectory(savedCwd);
    // Only after the working directory has been set back: Windows does not remove a directory that
    // is the current one of a running process.
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    StowletTest::TearDown();
}

void RandomisedTest::ThawAll()
{
    // Leaves ctrl untouched when nothing is frozen, so a second call does no harm.
    for (; freezeDepth > 0; --freezeDepth)
        ctrl->Thaw();
}

void RandomisedTest::NewControl()
{
    // The depth counts freezes of the old control. Carried over, it would lead to Thaw calls on a
    // new control that was never frozen.
    ThawAll();
    CreateControl();
    ticks = 0;
    // Bound anew for every control, as the binding goes with the old one. Without Skip the tick
    // would end here and not go on to the control's other handlers.
    ctrl->Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
        ++ticks;
        event.Skip();
    });
}

wxString RandomisedTest::SkinPath(int n) const
{
    return wxFileName(folder, wxString::Format("skin%d.xml", n)).GetFullPath();
}

// --- checks ------------------------------------------------------------------------------------

void RandomisedTest::CheckDelivered(const RecordedEvent& e)
{
    std::ostringstream error;
    const std::string name = EventName(e.type);
    // The tab is looked up by its pointer alone. A notification that names neither a tab nor an
    // item passes without a check.
    if (e.tab && ctrl->GetTabIndex(e.tab) < 0)
        error << name << " names a tab that is not the control's";
    if (e.item) {
        // The item is read before it is looked up, so this counts on notifications naming items
        // that still exist. It passes only if its parent is a tab of the control and that tab
        // lists this very object; a copy with the right parent pointer would fail.
        wxStowletTab* parent = e.item->parentTab;
        if (!parent || ctrl->GetTabIndex(parent) < 0 || parent->GetItemIndex(e.item) < 0)
            error << name << " names an item that is in none of the control's tabs";
        else if (e.tab && e.tab != parent)
            error << name << " names an item of another tab than its own";
    }
    if (!error.str().empty())
        deliveryErrors.push_back(error.str());
}

// Collects every violation instead of stopping at the first; an empty string means that all the
// rules hold.
std::string RandomisedTest::CheckInvariants() const
{
    std::ostringstream error;
    const int count = ctrl->GetTabCount();
    wxStowletTab* open = ctrl->GetSelectedTab();
    // There is an open tab exactly when there are tabs: an empty control with one and a filled
    // control without one are both errors.
    if ((open != nullptr) != (count > 0))
        error << "selected tab " << open << " with " << count << " tabs; ";
    if (open && ctrl->GetTabIndex(open) < 0)
        error << "the selected tab is not one of the control's tabs; ";
    // May be null, but never a tab that has left the control, since the pointer would then outlive
    // its object.
    if (ctrl->previousTab && ctrl->GetTabIndex(ctrl->previousTab) < 0)
        error << "previousTab is not one of the control's tabs; ";

    for (int t = 0; t < count; ++t) {
        const wxStowletTab* tab = ctrl->GetTab(t);
        const int n = tab->GetItemCount();
        // Compared for every tab, so the flags and the control's selected tab cannot drift apart:
        // the open tab must carry the flag and no other may.
        if (tab->selected != (tab == open))
            error << "tab " << t << " selected flag " << tab->selected << " (open tab "
                  << ctrl->GetTabIndex(open) << "); ";
        // A tab has no parent tab, whereas each item must point back to the tab that lists it.
        if (tab->owner != ctrl || tab->parentTab)
            error << "tab " << t << " has wrong back pointers; ";
        const int sel = tab->selectedIndex;
        // -1 stands for no selection. The range is tested first because the next branch indexes
        // items with it: with 4 items, 4 is reported and never used as an index.
        if (sel < -1 || sel >= n)
            error << "tab " << t << " selectedIndex " << sel << " of " << n << " items; ";
        else if (sel >= 0 && !tab->items[sel]->selected)
            error << "tab " << t << " selectedIndex " << sel << " names an unselected item; ";
        for (int i = 0; i < n; ++i) {
            const wxStowletItem* item = tab->items[i];
            if (i != sel && item->selected)
                error << "tab " << t << " item " << i << " flagged selected, selectedIndex " << sel
                      << "; ";
            // A held item that loses the selection would keep the selected look.
            if (i != sel && item->pressed)
                error << "tab " << t << " item " << i << " pressed, selectedIndex " << sel << "; ";
            if (item->parentTab != tab || item->owner != ctrl)
                error << "tab " << t << " item " << i << " has wrong back pointers; ";
        }
        // -1 means not computed yet: a closed tab not laid out since it got items, or the open
        // tab of a frozen control, whose geometry catches up at Thaw.
        const int first = tab->firstVisible, last = tab->lastVisible;
        // The count itself is allowed, since the end of the range lies one past the last visible
        // item: 4 items that all fit may give 0..4.
        if (first < -1 || first > n || last < -1 || last > n)
            error << "tab " << t << " visible range " << first << ".." << last << " of " << n
                  << " items; ";
        else if (tab == open && n > 0 && !ctrl->IsAnimating() && !ctrl->IsFrozen()
            && (first < 0 || last < 0))
            error << "open tab " << t << " visible range " << first << ".." << last
                  << " never computed; ";
        if (tab->hoverIndex < -1 || tab->hoverIndex >= n)
            error << "tab " << t << " hoverIndex " << tab->hoverIndex << " of " << n << " items; ";
    }

    const wxStowletItem* edited = ctrl->GetEditedObject();
    if (edited) {
        // A tab being edited is its own tab; for an item it is the tab the item points to.
        const wxStowletTab* parent
            = edited->IsTab() ? static_cast<const wxStowletTab*>(edited) : edited->parentTab;
        // The tab must belong to the control before its list is asked for the item, so an item
        // whose whole tab is gone counts as not live.
        const bool live = parent && ctrl->GetTabIndex(parent) >= 0
            && (edited->IsTab() || parent->GetItemIndex(edited) >= 0);
        if (!live)
            error << "the edited object is no tab or item of the control; ";
    }
    // The editor shows exactly while an edit is in progress and its object is in view.
    bool inView = false;
    if (edited && edited->IsTab()) {
        inView = edited->rect.Intersects(wxRect(ctrl->GetClientSize()));
    } else if (edited) {
        const wxStowletTab* tab = edited->parentTab;
        // An item is in view only if its tab is open, no hosted window takes the place of the
        // items, and its rectangle, in the control's coordinates, meets the item area. An item
        // scrolled out keeps its edit but hides the editor.
        inView = tab == ctrl->GetSelectedTab() && !tab->GetWindow()
            && edited->GetControlRect().Intersects(tab->GetItemArea());
    }
    // Checked both ways: an editor missing from a visible object is as wrong as one left standing.
    // Without an edit inView stays false, so the editor must be hidden.
    if (inView != ctrl->editor->IsShown())
        error << "editor shown " << ctrl->editor->IsShown() << " with edited object " << edited
              << " in view " << inView << "; ";
    return error.str();
}

// The state printed is the one after the failing step, which is the last entry of the log. The
// text passed in is empty when an expectation inside Step failed and the invariants held.
std::string RandomisedTest::Fail(const std::string& what) const
{
    std::ostringstream text;
    text << what << "\nstate: " << ctrl->GetTabCount() << " tabs, open "
         << ctrl->GetTabIndex(ctrl->GetSelectedTab()) << ", animating " << ctrl->IsAnimating()
         << "\n";
    for (int t = 0; t < ctrl->GetTabCount(); ++t) {
        const wxStowletTab* tab = ctrl->GetTab(t);
        // A dash closes each item, so "sp- - h-" reads as a selected and pressed item, a plain one
        // and a hovered one.
        text << "  tab " << t << (tab->selected ? " open" : "") << " selectedIndex "
             << tab->selectedIndex << " hoverIndex " << tab->hoverIndex << " visible "
             << tab->firstVisible << ".." << tab->lastVisible << " items:";
        // s selected, p pressed, h hover
        for (const wxStowletItem* item : tab->items)
            text << " " << (item->selected ? "s" : "") << (item->pressed ? "p" : "")
                 << (item->hover ? "h" : "") << "-";
        text << "\n";
    }
    text << "steps so far:\n";
    for (size_t i = 0; i < log.size(); ++i)
        text << "  " << i << ": " << log[i] << "\n";
    return text.str();
}

// --- operations ----------------------------------------------------------------------------------

int RandomisedTest::PickTab()
{
    const int count = ctrl->GetTabCount();
    // Three draws in four stay with the open tab; the rest are spread over all indexes, including
    // the open tab's own.
    if (ctrl->GetSelectedTab() && Pick(rng, 0, 3) > 0)
        return ctrl->GetTabIndex(ctrl->GetSelectedTab());
    return Pick(rng, -1, count); // out of range now and then: the refusal paths
}

// Mostly an ordinary value, sometimes one a skin file could hold but no one would choose.
int RandomisedTest::PickSize(int lo, int hi, int oddLo, int oddHi)
{
    // Nine draws in ten are ordinary: PickSize(12, 40, -5, 0) mostly gives 12 to 40 and now and
    // then a height of zero or less.
    return Pick(rng, 0, 9) > 0 ? Pick(rng, lo, hi) : Pick(rng, oddLo, oddHi);
}

void RandomisedTest::Mouse(wxEventType type, const wxPoint& at, int rotation)
{
    wxMouseEvent event(type);
    event.SetEventObject(ctrl);
    event.SetId(ctrl->GetId());
    event.SetPosition(at);
    // Only a press reports the button as down; motion and release come with it up.
    event.m_leftDown = type == wxEVT_LEFT_DOWN;
    if (type == wxEVT_MOUSEWHEEL) {
        // Rotation is measured against this delta: 240 makes two notches, 60 only half of one.
        event.m_wheelDelta = 120;
        event.m_wheelRotation = rotation;
    }
    // Handled before the call returns, unlike the notifications it may cause, which wait for the
    // loop.
    ctrl->GetEventHandler()->ProcessEvent(event);
}

// The centre of a visible item of the open tab, or any point of the control.
wxPoint RandomisedTest::PointOnItem()
{
    const wxSize size = ctrl->GetClientSize();
    // A client size of 0 would give the range 0..-1, which Pick cannot take, hence the lower bound
    // of 0.
    wxPoint any(Pick(rng, 0, std::max(0, size.x - 1)), Pick(rng, 0, std::max(0, size.y - 1)));
    const wxStowletTab* open = ctrl->GetSelectedTab();
    if (!open || open->GetItemCount() == 0 || Pick(rng, 0, 3) == 0)
        return any;
    const int first = std::max(0, open->firstVisible);
    // One past the last candidate, and at least one beyond the first. A range not computed yet,
    // -1..-1 of 5 items, becomes 0..1, so item 0 is taken.
    const int last = std::min(open->GetItemCount(), std::max(first + 1, open->lastVisible));
    const wxStowletItem* item = open->GetItem(Pick(rng, first, last - 1));
    return item ? item->GetControlRect().GetPosition() + item->rect.GetSize() / 2 : any;
}

// Each branch works out from the state before the call what the operation should return, then
// compares. A step that does not apply returns early with a "skipped" text; it still takes its
// place in the log and is followed by the checks.
std::string RandomisedTest::Step()
{
    std::ostringstream what;
    const int tabCount = ctrl->GetTabCount();
    const int t = PickTab();
    wxStowletTab* tab = ctrl->GetTab(t);
    const int itemCount = tab ? tab->GetItemCount() : 0;
    // Runs from -1 to the count, so both ends name no item and item is null there; those draws
    // exercise the refusals.
    const int i = Pick(rng, -1, itemCount);
    const int j = Pick(rng, -1, itemCount);
    wxStowletItem* item = tab ? tab->GetItem(i) : nullptr;

    // The limits below are cumulative: "op < 9" after "op < 6" covers 6, 7 and 8, or three steps
    // in a hundred. A new operation has to take its share from a neighbour.
    const int op = Pick(rng, 0, 99);
    // Without tabs this is the only branch taken, so the later ones can rely on at least one tab.
    if (op < 6 || tabCount == 0) {
        // From six tabs on only draws 0 and 1 still add one, which slows the growth without
        // forbidding it.
        if (tabCount >= 6 && op > 1) {
            // Bad input: a tab added twice, and no tab at all.
            what << "AddTab(existing), AddTab(null)";
            EXPECT_EQ(ctrl->AddTab(ctrl->GetTab(0)), -1);
            EXPECT_EQ(ctrl->AddTab(nullptr), -1);
        } else {
            const int id = nextId++;
            auto* added = new wxStowletTab(wxString::Format("T%d", id), id, Pick(rng, -1, 3));
            added->deletable = Pick(rng, 0, 9) > 0;
            added->selected = Pick(rng, 0, 9) == 0; // a flag set before adding is not the control's
            what << "AddTab T" << id << (added->deletable ? "" : " (not deletable)");
            EXPECT_EQ(ctrl->AddTab(added), tabCount);
        }
    } else if (op < 9) {
        const int index = Pick(rng, -1, tabCount);
        wxStowletTab* target = ctrl->GetTab(index);
        what << "DeleteTab(" << index << ")";
        EXPECT_EQ(ctrl->DeleteTab(index), target && target->deletable);
    } else if (op < 11) {
        const int a = Pick(rng, -1, tabCount), b = Pick(rng, -1, tabCount);
        what << "SwapTabs(" << a << ", " << b << ")";
        // Equal indexes in range count as a success as well.
        EXPECT_EQ(ctrl->SwapTabs(a, b), a >= 0 && b >= 0 && a < tabCount && b < tabCount);
    } else if (op < 15) {
        const int index = Pick(rng, 0, tabCount - 1);
        what << "GetTab(" << index << ")->Select(true)";
        ctrl->GetTab(index)->Select(true);
    } else if (op < 30) {
        // Keeps a list long enough to scroll but bounded.
        if (!tab || itemCount >= 60)
            return "AddItem skipped";
        wxStowletItem added(wxString::Format("I%d", nextId), nextId, Pick(rng, -1, 3));
        ++nextId;
        added.movable = Pick(rng, 0, 9) > 0;
        added.deletable = Pick(rng, 0, 9) > 0;
        added.SetToolTip("tip");
        what << "tab " << t << " AddItem" << (added.movable ? "" : " (fixed)")
             << (added.deletable ? "" : " (not deletable)");
        EXPECT_EQ(tab->AddItem(added), itemCount);
    } else if (op < 35) {
        if (!tab)
            return "DeleteItem skipped";
        // Decided before the call, because a successful deletion ends the item these conditions
        // read. An item whose caption is being edited is refused too.
        const bool refused = !item || !item->deletable || ctrl->GetEditedObject() == item;
        what << "tab " << t << " DeleteItem(" << i << ")";
        EXPECT_EQ(tab->DeleteItem(i), !refused);
    } else if (op < 38) {
        if (!tab)
            return "SwapItems skipped";
        wxStowletItem* other = tab->GetItem(j);
        const bool refused = !item || !other || !item->movable || !other->movable;
        what << "tab " << t << " SwapItems(" << i << ", " << j << ")";
        EXPECT_EQ(tab->SwapItems(i, j), !refused);
    } else if (op < 44) {
        const wxPoint at = PointOnItem();
        what << "click at " << at.x << "," << at.y;
        Mouse(wxEVT_LEFT_DOWN, at);
        // One press in four is not released, so later steps meet an item that is still held down.
        if (Pick(rng, 0, 3) > 0) {
            Mouse(wxEVT_LEFT_UP, at);
            what << " and release";
        }
    } else if (op < 47) {
        if (Pick(rng, 0, 4) == 0) {
            what << "mouse leaves";
            Mouse(wxEVT_LEAVE_WINDOW, wxPoint(-1, -1));
        } else {
            const wxPoint at = PointOnItem();
            what << "motion to " << at.x << "," << at.y;
            Mouse(wxEVT_MOTION, at);
        }
    } else if (op < 49) {
        const int rotation = Pick(rng, -240, 240);
        what << "wheel " << rotation;
        Mouse(wxEVT_MOUSEWHEEL, PointOnItem(), rotation);
    } else if (op < 53) {
        if (!tab)
            return "ScrollStep skipped";
        const int direction = Pick(rng, 0, 1) ? wxSTOWLET_SCROLL_UP : wxSTOWLET_SCROLL_DOWN;
        what << "tab " << t << " ScrollStep(" << direction << ")";
        tab->ScrollStep(direction, Pick(rng, 0, 1) == 1);
    } else if (op < 55) {
        if (!tab)
            return "EnsureVisible skipped";
        if (Pick(rng, 0, 1)) {
            what << "tab " << t << " EnsureVisible(" << i << ")";
            EXPECT_EQ(tab->EnsureVisible(i), item != nullptr);
        } else {
            what << "tab " << t << " EnsureItemVisible(" << i << ")";
            tab->EnsureItemVisible(i);
        }
    } else if (op < 58) {
        const int width = PickSize(60, 300, 1, 40), height = PickSize(60, 500, 1, 60);
        // The control is resized in any case; one time in four the frame changes first, with its
        // size events still to come.
        if (Pick(rng, 0, 3) == 0) {
            what << "frame client size " << width << "x" << height;
            frame->SetClientSize(width, height);
        }
        what << " control size " << width << "x" << height;
        ctrl->SetSize(0, 0, width, height);
    } else if (op < 59) {
        const int style = Pick(rng, -1, 3);
        what << "SetStyle(" << style << ")";
        ctrl->SetStyle(style);
    } else if (op < 62) {
        const int which = Pick(rng, 0, 3);
        // Even choices are the two heights, odd ones the two spacings. The rare values reach -5
        // for a height and -25 for a spacing.
        const int value = which % 2 == 0 ? PickSize(12, 40, -5, 0) : PickSize(0, 4, -25, 30);
        const char* const names[]
            = { "SetTabHeight", "SetTabSpacing", "SetItemHeight", "SetItemSpacing" };
        what << names[which] << "(" << value << ")";
        switch (which) {
        case 0:
            ctrl->SetTabHeight(value);
            break;
        case 1:
            ctrl->SetTabSpacing(value);
            break;
        case 2:
            ctrl->SetItemHeight(value);
            break;
        default:
            ctrl->SetItemSpacing(value);
            break;
        }
    } else if (op < 63) {
        if (Pick(rng, 0, 1)) {
            // Toggled before the text is written, so the log shows the new value.
            ctrl->SetSelectNewTab(!ctrl->GetSelectNewTab());
            what << "SetSelectNewTab(" << ctrl->GetSelectNewTab() << ")";
        } else {
            ctrl->SetShowSelectionAlways(!ctrl->GetShowSelectionAlways());
            what << "SetShowSelectionAlways(" << ctrl->GetShowSelectionAlways() << ")";
        }
    } else if (op < 69) {
        // 0 is null, 1 a stray tab, 2 to 4 the picked tab and 5 to 9 the picked item. Without an
        // item the tab is used, and that may be null as well.
        const int kind = Pick(rng, 0, 9);
        if (kind == 0) {
            what << "EditCaption(null)";
            ctrl->EditCaption(nullptr);
        } else if (kind == 1) {
            // An object of no control: refused, so the editor never holds it.
            wxStowletTab stray("stray");
            what << "EditCaption(a tab of no control)";
            ctrl->EditCaption(&stray);
        } else if (kind < 5 || !item) {
            what << "EditCaption(tab " << t << ")";
            ctrl->EditCaption(tab);
        } else {
            what << "EditCaption(tab " << t << " item " << i << ")";
            ctrl->EditCaption(item);
        }
    } else if (op < 72) {
        const int kind = Pick(rng, 0, 2);
        what << (kind == 0 ? "CommitEdit" : kind == 1 ? "CloseEditor(true)" : "CloseEditor(false)");
        if (kind == 0)
            ctrl->CommitEdit();
        else
            EXPECT_TRUE(ctrl->CloseEditor(kind == 1));
    } else if (op < 75) {
        if (Pick(rng, 0, 1)) {
            what << "editor text changed";
            ctrl->editor->ChangeValue(wxString::Format("E%d", nextId++));
        } else {
            // Enter as the text control reports it, delivered whenever the loop next runs.
            what << "Enter queued on the editor";
            wxCommandEvent enter(wxEVT_TEXT_ENTER, ctrl->editor->GetId());
            enter.SetEventObject(ctrl->editor);
            // By the time it arrives the edit may be over or belong to another object.
            ctrl->editor->GetEventHandler()->AddPendingEvent(enter);
        }
    } else if (op < 77) {
        // A negative size is written in two's complement and reads back as INT_MAX; this
        // test's own pointer arithmetic would overflow there, so such a skin is not saved here
        // (the reader's tests cover it).
        if (std::min({ ctrl->GetTabHeight(), ctrl->GetTabSpacing(), ctrl->GetItemHeight(),
                ctrl->GetItemSpacing() })
            < 0)
            return "SaveSkin skipped (a negative size)";
        const int n = Pick(rng, 0, 2);
        what << "SaveSkin(skin" << n << ")";
        EXPECT_TRUE(ctrl->SaveSkin(SkinPath(n)));
    } else if (op < 79) {
        // Number 3 is never saved, so it always takes the missing-file path. The others stay in
        // the folder from one seed to the next, so what a load finds can depend on earlier
        // sequences.
        const int n = Pick(rng, 0, 3);
        const bool exists = wxFileName::FileExists(SkinPath(n));
        what << "LoadSkin(skin" << n << (exists ? "" : ", missing") << ")";
        EXPECT_EQ(ctrl->LoadSkin(SkinPath(n)), exists);
    } else if (op < 81) {
        // Freezes nest: at depth 0 it must freeze, at 3 it must thaw, and in between either may
        // happen.
        if (freezeDepth > 0 && (freezeDepth > 2 || Pick(rng, 0, 1))) {
            what << "Thaw";
            ctrl->Thaw();
            --freezeDepth;
        } else {
            what << "Freeze";
            ctrl->Freeze();
            ++freezeDepth;
        }
    } else if (op < 89) {
        what << "deliver queued events";
        DeliverQueuedEvents();
    } else if (op < 94) {
        if (!ctrl->IsAnimating())
            return "tick skipped (no animation)";
        what << "one timer tick";
        const int before = ticks;
        // The wait also ends when the animation stops, since another event may finish it before a
        // tick comes.
        EXPECT_TRUE(RunLoopUntil([&] { return ticks > before || !ctrl->IsAnimating(); }, 2000));
    } else if (op < 96) {
        what << "animation runs to its end";
        EXPECT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }, 5000));
    } else if (op < 97) {
        what << "render";
        if (ctrl->GetClientSize().x > 0 && ctrl->GetClientSize().y > 0)
            RenderControl(ctrl);
    } else if (op < 98) {
        if (!tab)
            return "SetWindow skipped";
        const bool none = Pick(rng, 0, 2) == 0;
        what << "tab " << t << (none ? " SetWindow(null)" : " SetWindow(panel)");
        // The panel is created as a child of the control that is to host it. Two draws in three
        // set one, often in place of a panel already there.
        tab->SetWindow(none ? nullptr : new wxPanel(ctrl));
    } else {
        what << "Settle";
        Settle();
    }
    return what.str();
}

bool RandomisedTest::Run(unsigned seed, int stepCount)
{
    NewControl();
    rng.seed(seed);
    log.clear();
    // After NewControl, so that nothing noted while the old control was replaced is blamed on this
    // sequence.
    deliveryErrors.clear();
    nextId = 0;
    // One round more than stepCount: 300 steps are followed by a closing round 300 that makes no
    // random choice.
    for (int step = 0; step <= stepCount; ++step) {
        // The last step delivers whatever is still queued.
        if (step < stepCount) {
            log.push_back(Step());
        } else {
            // Geometry held back by a freeze catches up here, so the last check sees a control
            // that is no longer frozen.
            ThawAll();
            log.push_back("thaw and deliver everything");
            DeliverQueuedEvents();
        }
        std::string error = CheckInvariants();
        for (const std::string& e : deliveryErrors)
            error += "delivered: " + e + "; ";
        // HasFailure also catches expectations that failed inside Step or in a handler. It stays
        // set for the rest of the test, so no later sequence could pass.
        if (!error.empty() || HasFailure()) {
            ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << Fail(error);
            return false;
        }
    }
    return true;
}

TEST_F(RandomisedTest, InvariantsHoldOverLongRandomSequences)
{
    const int seeds = SeedCount();
    // Seeds start at 1, and the first failing one ends the test, which keeps the report to a
    // single sequence.
    for (int seed = 1; seed <= seeds; ++seed)
        if (!Run(unsigned(seed), 300))
            break;
}

} // namespace

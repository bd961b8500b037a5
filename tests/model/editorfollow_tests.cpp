// The caption editor follows its object through every layout change: the slide, scrolling,
// reordering and moving, deleting another tab and resizing. Out of view it hides and the edit goes
// on.
#include <map>

#include "fixture.h"

namespace {

class EditorFollows : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        Rebuild();
    }

    // Three tabs, the first open with 30 items, at the fixture's size.
    void Rebuild()
    {
        // The order matters: a pending edit is dropped before its tab is deleted, and the size is
        // restored because some cases change it.
        ctrl->CloseEditor(false);
        ctrl->SetSize(160, 300);
        // Deleting index 0 repeatedly works because the remaining tabs move down. The loop relies
        // on DeleteTab succeeding, as a refusal would leave the count unchanged.
        while (ctrl->GetTabCount() > 0)
            ctrl->DeleteTab(0);
        AddTabs(3);
        AddItems(0, 30);
        ctrl->GetTab(0)->Select(true);
        // A failed ASSERT returns from this helper only; the calling test continues.
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        ctrl->UpdateLayout();
        // Pending events are delivered first and then forgotten, so the recorder starts empty.
        Deliver();
        recorder.Clear();
    }

    // Where the box belongs over object now, computed from its geometry; empty out of view. It
    // begins as far into the object as when the object was first seen edited (where the text
    // lies, which the pixel tests check).
    wxRect Expected(const wxStowletItem* object)
    {
        wxRect r;
        if (object->IsTab()) {
            r = object->rect;
        } else {
            const wxStowletTab* tab = object->parentTab;
            if (tab != ctrl->GetSelectedTab())
                return wxRect();
            r = object->GetControlRect().Intersect(tab->GetItemArea());
            if (r.IsEmpty())
                return wxRect();
        }
        if (indents.count(object) == 0 && ctrl->editor->IsShown())
            indents[object] = ctrl->editor->GetRect().x - r.x;
        const int indent = indents.count(object) ? indents[object] : 0;
        return wxRect(r.x + indent, r.y, r.width - indent, r.height);
    }
    std::map<const wxStowletItem*, int> indents;

    // The editor is over its object, or hidden while the object is out of view.
    void ExpectFollowing(const wxStowletItem* object, const char* when)
    {
        SCOPED_TRACE(when);
        ASSERT_EQ(ctrl->GetEditedObject(), object) << "the edit is still in progress";
        const wxRect expected = Expected(object);
        if (expected.IsEmpty()) {
            EXPECT_FALSE(ctrl->editor->IsShown());
        } else {
            EXPECT_TRUE(ctrl->editor->IsShown());
            EXPECT_EQ(ctrl->editor->GetRect(), expected);
        }
    }

    wxStowletTab* Tab(int i) { return ctrl->GetTab(i); }
};

TEST_F(EditorFollows, ATabCaptionThroughTheSlideOfAddAndEdit)
{
    // A new tab opens at the bottom and slides to the top while its caption is edited.
    wxStowletTab* added = new wxStowletTab("New", 9, -1);
    ctrl->AddTab(added);
    ctrl->EditCaption(added);
    // Without a running slide the loop below would check just one position.
    ASSERT_TRUE(ctrl->IsAnimating());
    std::vector<int> seen;
    // The condition is evaluated on every poll of the event loop, so the editor is checked at each
    // position seen, not only at the end. A position is recorded only when it differs from the
    // last.
    ASSERT_TRUE(RunLoopUntil([&] {
        ExpectFollowing(added, "sliding");
        if (seen.empty() || seen.back() != added->rect.y)
            seen.push_back(added->rect.y);
        return !ctrl->IsAnimating();
    }));
    ExpectFollowing(added, "arrived");
    // More than two positions means that at least one lay between the first and the last.
    EXPECT_GT(seen.size(), 2u);
    ctrl->editor->ChangeValue("Renamed");
    ctrl->CommitEdit();
    EXPECT_EQ(added->GetCaption(), "Renamed");
}

TEST_F(EditorFollows, AnItemThroughScrollingOutOfViewAndBack)
{
    wxStowletTab* tab = Tab(0);
    wxStowletItem* item = tab->items[2];
    ctrl->EditCaption(item);
    ExpectFollowing(item, "started");
    const wxRect start = ctrl->editor->GetRect();

    // The wheel, as the toolkit delivers it to the control.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(ctrl);
    wheel.SetPosition(wxPoint(50, 100));
    // A rotation of -120 with a delta of 120 is one wheel step down. ProcessEvent handles it
    // synchronously, so the result can be checked at once.
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    ctrl->GetEventHandler()->ProcessEvent(wheel);
    ExpectFollowing(item, "one wheel step down");
    EXPECT_LT(ctrl->editor->GetRect().y, start.y);

    for (int i = 0; i < 3; ++i)
        tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, true);
    ExpectFollowing(item, "scrolled out at the top");
    // Asserted separately, since ExpectFollowing accepts a visible editor too, provided it is in
    // the right place.
    EXPECT_FALSE(ctrl->editor->IsShown());

    // ScrollStep returns false once there is nothing left to scroll, which ends the loop at the
    // top, where the edit began.
    while (tab->ScrollStep(wxSTOWLET_SCROLL_UP, true)) { }
    ExpectFollowing(item, "back at the top");
    EXPECT_EQ(ctrl->editor->GetRect(), start);
    ctrl->editor->ChangeValue("Kept");
    ctrl->CommitEdit();
    EXPECT_EQ(item->GetCaption(), "Kept");
}

TEST_F(EditorFollows, ThroughReorderingDeletingAnotherTabAndResizing)
{
    const struct
    {
        // The callbacks look up their tabs and items when called, not when the table is built.
        // They have to: Rebuild deletes all tabs after each case, so a pointer stored in the table
        // would dangle from the second case on.
        const char* name;
        std::function<wxStowletItem*()> edit; // starts the edit, returns its object
        std::function<void()> change;
    } cases[] = {
        { "SwapTabs moves the edited caption", [&] { return (wxStowletItem*)Tab(0); },
            [&] { ctrl->SwapTabs(0, 2); } },
        { "DeleteTab of the tab above moves it up", [&] { return (wxStowletItem*)Tab(2); },
            [&] { ctrl->DeleteTab(1); } },
        { "SwapItems: the box follows its caption", [&] { return Tab(0)->items[1]; },
            [&] { Tab(0)->SwapItems(1, 4); } },
        { "MoveItem of an item above it moves it up", [&] { return Tab(0)->items[4]; },
            [&] { ctrl->MoveItem(0, 1, 0, 8); } },
        { "MoveItem of another item to another tab", [&] { return Tab(0)->items[4]; },
            [&] { ctrl->MoveItem(0, 0, 2, 0); } },
        { "MoveTab moves the edited caption", [&] { return (wxStowletItem*)Tab(0); },
            [&] { ctrl->MoveTab(0, 1); } },
        { "a narrower control", [&] { return Tab(0)->items[3]; },
            [&] { ctrl->SetSize(120, 300); } },
        { "a shorter control", [&] { return (wxStowletItem*)Tab(2); },
            [&] { ctrl->SetSize(160, 200); } },
        { "another tab opens", [&] { return Tab(0)->items[3]; },
            [&] {
                // Here the edited item goes out of view, so its editor ends up hidden while the
                // edit stays open.
                Tab(1)->Select(true);
                RunLoopUntil([&] { return !ctrl->IsAnimating(); });
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wxStowletItem* object = c.edit();
        ctrl->EditCaption(object);
        const wxString caption = object->GetCaption();
        const wxRect before = ctrl->editor->GetRect();
        c.change();
        // Fetched again because a swap can carry the caption, and the edit with it, to another
        // object. The caption copied before the change identifies the right one.
        wxStowletItem* edited = ctrl->GetEditedObject();
        ASSERT_TRUE(edited);
        EXPECT_EQ(edited->GetCaption(), caption) << "the edit is over the caption it shows";
        ExpectFollowing(edited, "after the change");
        // Guards against a case that changes nothing: the box must have a new rectangle or be
        // hidden.
        EXPECT_TRUE(ctrl->editor->GetRect() != before || !ctrl->editor->IsShown())
            << "the change moved the object";
        // Committing must also work while the editor is hidden, as in the last case.
        ctrl->editor->ChangeValue(caption + "!");
        ctrl->CommitEdit();
        EXPECT_EQ(edited->GetCaption(), caption + "!");
        Rebuild();
    }
}

} // namespace

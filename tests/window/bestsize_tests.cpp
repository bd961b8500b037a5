// The best size: what a sizer gives the control when it does not stretch it. The widest caption
// must fit beside the scroll buttons and a few rows of items below the captions, whichever tab
// is open, and the size must follow tabs and settings as they change.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/sizer.h>

#include <wxstowlet/stowlet.h>

#include "eventloop.h"
#include "pixels.h"

namespace {

class BestSize : public testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "best size", wxPoint(20, 20), wxSize(700, 700));
        control = new wxStowlet(frame, wxID_ANY);
        control->SetTabNormalColour(*wxWHITE);
        control->SetTabSelectedColour(*wxWHITE);
        control->SetTabHoverColour(*wxWHITE);
        control->SetTabTextColour(*wxBLACK);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(control, 0); // neither stretched nor expanded: the best size decides
        sizer->AddStretchSpacer();
        frame->SetSizer(sizer);
        frame->Show();
        RunLoopUntil([&] { return frame->IsShownOnScreen(); });
    }
    void TearDown() override
    {
        DestroyNow(frame);
        DeliverQueuedEvents();
    }

    // Lays the frame out again and waits until the control has its best size.
    void Relayout()
    {
        frame->Layout();
        RunLoopUntil([&] { return control->GetSize() == control->GetBestSize(); });
        Settle();
        ASSERT_EQ(control->GetSize(), control->GetBestSize());
    }

    // The rightmost column of the tab's caption bar where its text left ink, -1 for none.
    int RightmostInk(const wxStowletTab* tab)
    {
        const wxImage image = RenderControl(control);
        const wxRect r = tab->rect;
        for (int x = std::min(r.GetRight(), image.GetWidth() - 1); x >= r.x; --x)
            for (int y = r.y + 2; y < r.GetBottom() - 1; ++y)
                if (image.GetRed(x, y) < 128)
                    return x;
        return -1;
    }

    wxFrame* frame = nullptr;
    wxStowlet* control = nullptr;
};

TEST_F(BestSize, TheWidestCaptionFitsBesideTheButtonsAndThreeRowsBelowEveryCaption)
{
    control->SetTabIcons(STOWLET_RES_DIR "/TabIcons.png", 16, 16, true);
    control->AddTab(new wxStowletTab("Short", 0));
    control->AddTab(new wxStowletTab("A considerably longer caption", 1, 0));
    control->AddTab(new wxStowletTab("Mid length", 2));
    for (int t = 0; t < 3; ++t)
        for (int i = 0; i < 10; ++i)
            control->GetTab(t)->AddItem(wxStowletItem(wxString::Format("Item %d", i), i));
    Relayout();

    // The open caption is the shortest (beside the button column); open the long one.
    wxStowletTab* longest = control->GetTab(1);
    longest->Select(true);
    ASSERT_TRUE(RunLoopUntil([&] { return !control->IsAnimating(); }));
    control->UpdateLayout();
    const int ink = RightmostInk(longest);
    ASSERT_GE(ink, 0);
    EXPECT_LT(ink, longest->rect.GetRight()) << "the text ends inside its bar";
    EXPECT_GT(ink, longest->rect.GetRight() - 16) << "and the bar is not much wider";

    const int rows = 3 * (control->GetItemHeight() + control->GetItemSpacing());
    for (int t = 0; t < 3; ++t) {
        control->GetTab(t)->Select(true);
        ASSERT_TRUE(RunLoopUntil([&] { return !control->IsAnimating(); }));
        control->UpdateLayout();
        EXPECT_GE(control->GetTab(t)->GetItemArea().height, rows) << "tab " << t << " open";
    }
}

TEST_F(BestSize, FollowsTabsCaptionsAndSettings)
{
    Relayout();
    const wxSize empty = control->GetSize();
    EXPECT_GE(empty.x, control->GetTabHeight()) << "an empty control does not vanish";
    EXPECT_GE(empty.y, 3 * control->GetItemHeight());

    control->AddTab(new wxStowletTab("Tab", 0));
    Relayout();
    const wxSize one = control->GetSize();
    EXPECT_GT(one.y, empty.y);

    control->AddTab(new wxStowletTab("A caption much wider than the first one", 1));
    Relayout();
    const wxSize two = control->GetSize();
    EXPECT_GT(two.x, one.x);
    EXPECT_GT(two.y, one.y);

    // Settings that the bars' sizes or the captions' widths follow.
    control->SetTabHeight(40);
    Relayout();
    EXPECT_GT(control->GetSize().y, two.y);
    wxFont big = control->GetTabHoverFont();
    big.SetPointSize(big.GetPointSize() * 2);
    const wxSize before = control->GetSize();
    control->SetTabHoverFont(big);
    Relayout();
    EXPECT_GT(control->GetSize().x, before.x) << "the widest look's font decides";

    // A caption edited in place.
    const wxSize edited = control->GetSize();
    control->EditCaption(control->GetTab(1));
    ASSERT_TRUE(control->editor);
    control->editor->SetValue("Short");
    control->CommitEdit();
    Relayout();
    EXPECT_LT(control->GetSize().x, edited.x);

    ASSERT_TRUE(control->DeleteTab(1));
    Relayout();
    EXPECT_LT(control->GetSize().y, edited.y);
}

TEST_F(BestSize, OddSettingsGiveASizeAWindowCanHave)
{
    control->AddTab(new wxStowletTab("Tab", 0));
    const struct
    {
        int tabHeight, tabSpacing, itemHeight, itemSpacing;
    } cases[] = {
        { -50, -50, -50, -50 },
        { 0, 0, 0, 0 },
        { 1 << 30, 1 << 30, 1 << 30, 1 << 30 },
        { 20, 1, 1 << 30, -(1 << 30) },
    };
    for (const auto& c : cases) {
        control->SetTabHeight(c.tabHeight);
        control->SetTabSpacing(c.tabSpacing);
        control->SetItemHeight(c.itemHeight);
        control->SetItemSpacing(c.itemSpacing);
        const wxSize best = control->GetBestSize();
        SCOPED_TRACE(testing::Message()
            << c.tabHeight << " " << c.tabSpacing << " " << c.itemHeight << " " << c.itemSpacing);
        EXPECT_GE(best.x, 1);
        EXPECT_GE(best.y, 1);
        EXPECT_LE(best.x, 32767);
        EXPECT_LE(best.y, 32767);
    }
}

} // namespace

// What a filter draws: each caption's number of matches, the dimmed caption of a tab without
// one, the matched part of each shown caption in the highlight look; and, once cleared, the very
// pixels of a palette never filtered.
#include <algorithm>
#include <cstring>

#include "paintsupport.h"

namespace {

wxColour PixelColour(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

const wxColour kText(255, 255, 255);
const wxColour kTabFill(200, 40, 40); // the normal caption fill PaintTest sets
const wxColour kHighlight(250, 200, 0);
const wxColour kHighlightText(0, 0, 0);

class FilterPaint : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        ctrl->SetTabTextColour(kText);
        ctrl->SetItemTextColour(kText);
        ctrl->SetFilterHighlightColour(kHighlight);
        ctrl->SetFilterHighlightTextColour(kHighlightText);
        OpenTabs(3, 0);
        const char* const captions[3][3] = { { "Button", "Check box", "Radio button" },
            { "Panel", nullptr, nullptr }, { "Radio menu item", "Menu bar", nullptr } };
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < 3 && captions[t][i]; ++i)
                ctrl->GetTab(t)->AddItem(wxStowletItem(captions[t][i], i, -1));
        // No item selected or hovered: every item in its normal look.
        wxStowletTab* open = ctrl->GetTab(0);
        for (int i = 0; i < open->GetItemCount(); ++i)
            open->items[i]->selected = false;
        open->selectedIndex = -1;
        Deliver();
    }

    // The pixels of rect that differ from colour.
    static int PixelsOtherThan(const wxImage& image, const wxRect& rect, const wxColour& colour)
    {
        const int all = rect.width * rect.height;
        return all - int(PixelsOf(image, rect, colour).size());
    }
};

} // namespace

TEST_F(FilterPaint, CaptionsShowTheirCountAndATabWithoutMatchesIsDimmed)
{
    const wxImage before = RenderControl(ctrl);
    ctrl->SetFilter("radio");
    FinishAnimation();
    const wxImage image = RenderControl(ctrl);

    for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        const wxStowletTab* tab = ctrl->GetTab(t);
        const wxRect count = ctrl->GetMatchCountRect(tab);
        // Inside the caption, at its right end, clear of its text.
        ASSERT_FALSE(count.IsEmpty());
        EXPECT_TRUE(wxRect(tab->rect).Contains(count));
        EXPECT_GT(count.x, wxRect(tab->rect).GetRight() - 20);
        // Ink where the count is, none there before.
        EXPECT_GT(PixelsOtherThan(image, count, PixelColour(image, count.x - 1, count.y)), 0);
        EXPECT_EQ(PixelsOtherThan(before, count, PixelColour(before, count.x - 1, count.y)), 0);
    }
    // Tab 1 has no match: its caption's texts are drawn halfway to the fill, never in the text
    // colour; the others keep the text colour.
    const wxColour dimmed((kText.Red() + kTabFill.Red()) / 2,
        (kText.Green() + kTabFill.Green()) / 2, (kText.Blue() + kTabFill.Blue()) / 2);
    const wxRect dimCaption = ctrl->GetTab(1)->rect;
    EXPECT_TRUE(PixelsOf(image, dimCaption, kText).empty());
    EXPECT_FALSE(PixelsOf(image, dimCaption, dimmed).empty());
    EXPECT_FALSE(PixelsOf(image, ctrl->GetTab(2)->rect, kText).empty());
    EXPECT_FALSE(PixelsOf(before, dimCaption, kText).empty());
}

TEST_F(FilterPaint, TheMatchedPartIsDrawnInTheHighlightLook)
{
    ctrl->SetFilter("ra bu");
    FinishAnimation();
    const wxStowletTab* tab = ctrl->GetTab(0);
    ASSERT_EQ(tab->GetShownCount(), 1);
    const wxRect cell = tab->SlotItem(0)->GetControlRect();
    const wxImage image = RenderControl(ctrl);
    // Two parts, "Ra" and "bu": two runs of highlighted columns, with the item's own fill
    // between them, and the highlight text inside them.
    const std::vector<wxPoint> lit = PixelsOf(image, cell, kHighlight);
    ASSERT_FALSE(lit.empty());
    std::vector<int> columns;
    for (const wxPoint& p : lit)
        if (std::find(columns.begin(), columns.end(), p.x) == columns.end())
            columns.push_back(p.x);
    std::sort(columns.begin(), columns.end());
    int runs = 1;
    for (size_t i = 1; i < columns.size(); ++i)
        runs += columns[i] != columns[i - 1] + 1 ? 1 : 0;
    EXPECT_EQ(runs, 2);
    const wxRect parts(columns.front(), cell.y, columns.back() - columns.front() + 1, cell.height);
    EXPECT_FALSE(PixelsOf(image, parts, kHighlightText).empty());
    // Nothing lit past the second part ("tton") nor in a palette without a filter.
    EXPECT_TRUE(PixelsOf(image,
        wxRect(columns.back() + 1, cell.y, cell.GetRight() - columns.back(), cell.height),
        kHighlight)
                    .empty());
    ctrl->SetFilter("");
    FinishAnimation();
    EXPECT_TRUE(PixelsOf(RenderControl(ctrl), wxRect(ctrl->GetClientSize()), kHighlight).empty());
}

TEST_F(FilterPaint, ClearedAFilterLeavesThePixelsOfAPaletteNeverFiltered)
{
    const wxImage before = RenderControl(ctrl);
    ctrl->SetFilter("menu");
    FinishAnimation();
    ctrl->SetFilter(wxString());
    FinishAnimation();
    // The filter opened tab 2; back on tab 0, nothing selected, the pixels are the same.
    ctrl->GetTab(0)->Select(true);
    FinishAnimation();
    const wxImage after = RenderControl(ctrl);
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(
        memcmp(after.GetData(), before.GetData(), size_t(after.GetWidth()) * after.GetHeight() * 3),
        0);
}

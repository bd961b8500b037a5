// What is drawn is what is hit: for random layouts and scroll positions in all three styles,
// every pixel an item covers is a point where the hit test finds that item, and every point where
// it finds an item is covered by that item. The marked look is a selected-item bitmap, which
// draws no frame, so the colour of a pixel tells which look painted it.
#include <random>

#include "paintsupport.h"

namespace {

const wxColour kNormal(120, 0, 0), kMarked(0, 0, 120);

class DrawnIsHit : public PaintTest
{
protected:
    // Which item painted each pixel, read back from renders where item i shows the marked look
    // exactly when bit b of i + 1 is set: -1 where no item painted, -2 for a contradiction.
    std::vector<int> DrawnItems(wxStowletTab* tab)
    {
        const wxSize size = ctrl->GetClientSize();
        std::vector<int> code(size.x * size.y, 0);
        std::vector<bool> painted(code.size(), false);
        const int n = tab->GetItemCount();
        for (int bit = 0; (1 << bit) <= n; ++bit) {
            for (int i = 0; i < n; ++i)
                tab->items[i]->selected = ((i + 1) >> bit) & 1;
            const wxImage image = RenderControl(ctrl);
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) {
                    const bool marked = PixelIs(image, x, y, kMarked);
                    if (marked || PixelIs(image, x, y, kNormal))
                        painted[y * size.x + x] = true;
                    if (marked)
                        code[y * size.x + x] |= 1 << bit;
                }
        }
        std::vector<int> drawn(code.size());
        for (size_t p = 0; p < code.size(); ++p)
            drawn[p] = !painted[p] ? -1 : code[p] == 0 ? -2 : code[p] - 1;
        return drawn;
    }
};

TEST_F(DrawnIsHit, ForRandomLayoutsAndScrollPositionsInEveryStyle)
{
    wxStowletBitmapSet marked;
    marked.middle = SolidBitmap(4, 64, kMarked);
    ctrl->SetItemBackground(wxStowletBitmapSet(), wxStowletBitmapSet(), marked);
    ctrl->SetUseItemSelectedBackground(true);
    std::mt19937 random(10);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const wxSize size = ctrl->GetClientSize();
    int checkedItemPixels = 0;
    for (int round = 0; round < 12; ++round) {
        for (int style = 0; style < 3; ++style) {
            while (ctrl->GetTabCount() > 0)
                ctrl->DeleteTab(0);
            ctrl->SetItemHeight(pick(7, 45));
            ctrl->SetItemSpacing(pick(0, 6));
            ctrl->SetStyle(style);
            ctrl->PreDrawItemBitmaps();
            const int tabs = pick(1, 4);
            AddTabs(tabs);
            const int open = pick(0, tabs - 1);
            AddItems(open, pick(0, 60));
            ctrl->GetTab(open)->Select(true);
            FinishAnimation();
            ctrl->UpdateLayout();
            Deliver();
            wxStowletTab* tab = ctrl->GetTab(open);
            for (int i = 0; i < tab->GetItemCount(); ++i) {
                tab->items[i]->caption.clear();
                tab->items[i]->hover = tab->items[i]->pressed = false;
            }
            for (int steps = pick(0, tab->GetItemCount()); steps > 0; --steps)
                tab->ScrollStep(wxSTOWLET_SCROLL_DOWN, false);
            for (int steps = pick(0, 3); steps > 0; --steps)
                tab->ScrollStep(wxSTOWLET_SCROLL_UP, false);

            SCOPED_TRACE(testing::Message()
                << "round " << round << " style " << style << ", " << tab->GetItemCount()
                << " items of height " << ctrl->GetItemHeight() << ", first at "
                << (tab->GetItemCount() ? tab->items[0]->rect.y : 0));
            const std::vector<int> drawn = DrawnItems(tab);
            int failures = 0;
            for (int y = 0; y < size.y && failures < 5; ++y)
                for (int x = 0; x < size.x && failures < 5; ++x) {
                    const wxStowletItem* object = ctrl->HitTestObject(wxPoint(x, y));
                    const int hit = object && !object->IsTab() ? tab->GetItemIndex(object) : -1;
                    if (hit != drawn[y * size.x + x]) {
                        ++failures;
                        ADD_FAILURE() << "at " << x << "," << y << " drawn "
                                      << drawn[y * size.x + x] << ", hit " << hit;
                    }
                    checkedItemPixels += hit >= 0;
                }
        }
    }
    EXPECT_GT(checkedItemPixels, 0);
}

} // namespace

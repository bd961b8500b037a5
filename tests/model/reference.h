// A plain model of the control's tab and item geometry that follows the step-by-step
// algorithms literally: every layout walks every item, every scroll loop moves every item once
// per step. The control reaches the same state by shorter routes; tests compare the two.
#ifndef STOWLET_TEST_REFERENCE_H
#define STOWLET_TEST_REFERENCE_H

#include <memory>
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

namespace reference {

struct Tab;

struct Item
{
    int id = 0;
    wxString caption;
    wxRect rect;
    bool selected = false;
    bool hover = false;
    bool movable = true;
    bool deletable = true;
    Tab* parentTab = nullptr;
    bool alive = true; // the object; its contents may change hands through SwapItems
};

struct Tab
{
    int id = 0;
    wxString caption;
    wxRect rect, clientRect;
    std::vector<Item*> items;
    int hoverIndex = -1, selectedIndex = -1, firstVisible = -1, lastVisible = -1;
    int style = 0;
    int scroll = 0; // how far the items were scrolled since they were last laid out from the top
    bool selected = false;
    bool deletable = true;
    bool alive = true;
};

struct Event
{
    std::string type;
    Tab* tab;
    Item* item;
    int index, secondIndex;
    int fromTab = 0; // ITEM_MOVED only
};

class Model
{
public:
    Model(int width, int height)
        : W(width)
        , H(height)
    {
    }

    // settings, with the control's defaults
    int W, H;
    int TH = 20, TS = 1, IH = 20, IS = 1, style = 0;
    bool selectNewTab = true, showSelectionAlways = true;

    std::vector<Tab*> tabs;
    Tab* selectedTab = nullptr;
    Tab* previousTab = nullptr;
    wxRect up { 0, 0, 20, 20 }, down { 0, 0, 20, 20 };
    bool timerRunning = false;
    std::vector<Event> events; // queued, not yet compared

    int AddTab(int id, const wxString& caption);
    bool DeleteTab(int index);
    bool SwapTabs(int index1, int index2);
    void SelectTab(Tab* tab, bool select);
    void SelectItem(Item* item, bool select);
    int AddItem(Tab* tab, int id, const wxString& caption);
    bool DeleteItem(Tab* tab, int index);
    bool SwapItems(Tab* tab, int index1, int index2);
    void UpdateNewItem(Tab* tab, int index);
    // A removal from one place and an insertion at another, each walking the items it passes.
    bool MoveItem(int fromTab, int fromIndex, int toTab, int toIndex);
    // The tab carried to its place by swaps of neighbours.
    bool MoveTab(int from, int to);

    void LayoutTabs(bool force, bool layoutItems);
    void UpdateLayout();
    void RelayoutItems(Tab* tab, bool positions, bool sizes);
    void UpdateVisibleRange(Tab* tab);
    bool CanScroll(const Tab* tab, int direction) const;
    void ScrollItems(Tab* tab, int dy);
    bool ScrollStep(Tab* tab, int direction);
    bool EnsureVisible(Tab* tab, int index);
    void EnsureItemVisible(Tab* tab, int index);
    void OnSize(int width, int height);
    bool AnimateStep(Tab* prev);
    // The timer's tick once AnimateStep reported arrival.
    void FinishAnimation();

    void SetStyle(int value);
    void SetTabHeight(int value);
    void SetTabSpacing(int value);
    void SetItemHeight(int value);
    void SetItemSpacing(int value);

    // The filter, by its own plain rule: a caption matches when, both folded (ASCII case and
    // the few accented Latin letters the tests use), it contains the text (spaces around it left
    // out), or when the text's words start the caption's words in order. While a filter is set
    // only matching items take cells, are hit and scrolled to; a tab without one is closed.
    void SetFilter(const wxString& text);
    void RenameItem(Tab* tab, int index, const wxString& caption);
    bool Filtered() const { return !pattern.empty(); }
    bool Matches(const wxString& caption) const;
    std::vector<Item*> Slots(const Tab* tab) const; // the shown items, in order
    static int IndexOfItem(const Tab* tab, const Item* item); // -1 when absent
    bool Shown(const Tab* tab, int index) const;
    bool HidesTab(const Tab* tab) const { return tab && Filtered() && Slots(tab).empty(); }
    int MatchCount() const;
    int MatchingTabCount() const;
    wxString filter;

    // What lies under a point, by the literal rules: outside the window nothing; the open tab's
    // buttons; the first caption containing it; in the open tab's item area (its clientRect
    // below the caption's last row) the first item whose cell contains it, else the open
    // area; anything else is background. part: one of the wxSTOWLET_HITTEST_ values.
    struct Hit
    {
        int part;
        int tab; // index, -1 for none
        int index; // item index, -1 for none
    };
    Hit HitTest(const wxPoint& point) const;

    int IndexOf(const Tab* tab) const;
    Tab* TabAt(int index) const;

private:
    void SetSelectedTab(Tab* tab);
    void Send(const char* type, Tab* tab, Item* item = nullptr, int index = -1, int second = -1);
    wxSize CellSize(const Tab* tab) const;
    wxPoint CellPosition(const Tab* tab, int index) const;
    int NormalStyle(const Tab* tab) const;
    int SlotOf(const Tab* tab, int index) const; // -1 for a hidden item
    // The shown item at or after index, else the last shown one; -1 for none.
    int ShownNear(const Tab* tab, int index) const;
    // The matches changed: the shown items take their slots' cells at the tab's scroll.
    void Refilter(Tab* tab);
    std::wstring pattern; // folded, spaces around it left out

    std::vector<std::unique_ptr<Tab>> m_allTabs;
    std::vector<std::unique_ptr<Item>> m_allItems;
};

} // namespace reference

#endif

// Filtering a real control: which items are shown, where, what is hit and selected, what is sent,
// and how additions, renames, deletions, swaps and moves under a filter are matched at once.
#include <cctype>
#include <random>
#include <sstream>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/uiaction.h>

#include "fixture.h"

namespace {

const char* const kCaptions[3][5] = {
    { "Button", "Check box", "Radio button", "Label", "Text field" },
    { "Panel", "Group box", "Notebook", nullptr, nullptr },
    { "Menu bar", "Radio menu item", "Tool bar button", nullptr, nullptr },
};

class FilterTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        for (int t = 0; t < 3; ++t) {
            wxStowletTab* tab = new wxStowletTab(wxString::Format("Tab %d", t), t, -1);
            ctrl->AddTab(tab);
            for (int i = 0; i < 5 && kCaptions[t][i]; ++i)
                tab->AddItem(wxStowletItem(kCaptions[t][i], i, -1));
        }
        Finish();
        recorder.Clear();
    }

    // Lets the slide end and the notifications arrive.
    void Finish()
    {
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        Deliver();
    }

    wxStowletTab* Tab(int index) const { return ctrl->GetTab(index); }

    // The indexes of a tab's shown items, in order.
    static std::vector<int> Shown(const wxStowletTab* tab)
    {
        std::vector<int> shown;
        for (int i = 0; i < tab->GetItemCount(); ++i)
            if (tab->IsItemShown(i))
                shown.push_back(i);
        return shown;
    }

    // Every shown item of the open tab sits in the cell of its slot (a list's rows, one after
    // another from where the first is) and is what the hit test finds there; hidden items are
    // found nowhere.
    void ExpectShownCells(const wxStowletTab* tab)
    {
        ASSERT_EQ(tab->SlotCount(), int(Shown(tab).size()));
        if (tab->SlotCount() == 0)
            return;
        const int top = tab->SlotItem(0)->rect.y;
        int first, last;
        tab->GetDrawnSlots(first, last);
        for (int s = 0; s < tab->SlotCount(); ++s) {
            const wxStowletItem* item = tab->SlotItem(s);
            SCOPED_TRACE(item->caption.ToStdString());
            EXPECT_EQ(tab->SlotOf(tab->IndexOfSlot(s)), s);
            EXPECT_EQ(wxRect(item->rect), wxRect(0, top + s * 20, 158, 20));
            if (s >= first && s < last) {
                const wxRect r = item->GetControlRect().Intersect(tab->GetItemArea());
                EXPECT_EQ(
                    ctrl->HitTestObject(wxPoint(r.x + r.width / 2, r.y + r.height / 2)), item);
            }
        }
        // Below the last shown item nothing is hit, hidden items included.
        const wxRect below = tab->SlotItem(tab->SlotCount() - 1)->GetControlRect();
        const wxPoint past(below.x + 10, below.GetBottom() + 10);
        if (tab->GetItemArea().Contains(past)) {
            EXPECT_EQ(ctrl->HitTestObject(past), nullptr);
        }
    }
};

} // namespace

TEST_F(FilterTest, AFilterShowsTheMatchesOpensATabWithOneAndSelectsTheFirst)
{
    Tab(2)->Select(true);
    Finish();
    recorder.Clear();

    ctrl->SetFilter("box");
    EXPECT_EQ(ctrl->GetFilter(), "box");
    EXPECT_TRUE(ctrl->IsFiltered());
    EXPECT_EQ(Shown(Tab(0)), std::vector<int>({ 1 }));
    EXPECT_EQ(Shown(Tab(1)), std::vector<int>({ 1 }));
    EXPECT_EQ(Shown(Tab(2)), std::vector<int>());
    EXPECT_EQ(ctrl->GetMatchCount(), 2);
    EXPECT_EQ(ctrl->GetMatchingTabCount(), 2);
    // The open tab has no match: the first tab with one slides open, its first match selected.
    EXPECT_EQ(ctrl->GetSelectedTab(), Tab(0));
    EXPECT_TRUE(ctrl->IsAnimating());
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 1);
    Finish();
    ASSERT_EQ(recorder.Names(),
        std::vector<std::string>({ "FILTER_CHANGED", "TAB_SELECTED", "ITEM_SELECTED" }));
    EXPECT_EQ(recorder.events[0].index, 2);
    EXPECT_EQ(recorder.events[0].secondIndex, 2);
    EXPECT_EQ(recorder.events[1].tab, Tab(0));
    EXPECT_EQ(recorder.events[2].itemIndex, 1);
    ExpectShownCells(Tab(0));
    EXPECT_EQ(Tab(0)->SlotItem(0)->rect.y, 1); // at the top
    // Indexes stay real.
    EXPECT_EQ(Tab(0)->GetItem(1)->caption, "Check box");
    int first, last;
    Tab(0)->GetDrawnRange(first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);

    // A tab without matches stays closed, however asked.
    recorder.Clear();
    Tab(2)->Select(true);
    Finish();
    EXPECT_EQ(ctrl->GetSelectedTab(), Tab(0));
    EXPECT_FALSE(Tab(2)->IsSelected());
    EXPECT_TRUE(recorder.events.empty());
    // The same text again changes nothing and sends nothing.
    ctrl->SetFilter("box");
    Deliver();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(FilterTest, WordPrefixesAndFoldedAccentsFindItemsInEveryTab)
{
    Tab(0)->AddItem(wxStowletItem(L"\u00c9tiquette", 9, -1));
    Finish();
    const struct
    {
        const char* name;
        wxString filter;
        std::vector<int> shown[3];
    } cases[] = {
        { "word prefixes", "ra bu", { { 2 }, {}, {} } },
        { "contained", "bu", { { 0, 2 }, {}, { 2 } } },
        { "accents", "etiq", { { 5 }, {}, {} } },
        { "case", "RADIO", { { 2 }, {}, { 1 } } },
        { "nothing", "zzz", { {}, {}, {} } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl->SetFilter(c.filter);
        Finish();
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(Shown(Tab(t)), c.shown[t]) << "tab " << t;
        ExpectShownCells(ctrl->GetSelectedTab());
    }
    // No match anywhere: the open tab stays open, showing nothing, and nothing is hit in it.
    EXPECT_EQ(ctrl->GetMatchCount(), 0);
    EXPECT_EQ(ctrl->GetMatchingTabCount(), 0);
    ASSERT_NE(ctrl->GetSelectedTab(), nullptr);
    const wxRect area = ctrl->GetSelectedTab()->GetItemArea();
    EXPECT_EQ(ctrl->HitTestObject(area.GetTopLeft() + wxPoint(5, 5)), nullptr);
}

TEST_F(FilterTest, ClearingShowsEverythingAgainAtTheTopWithTheSelectionInView)
{
    ctrl->SetFilter("   ");
    Deliver();
    // Spaces alone filter nothing, but are the text set.
    EXPECT_EQ(ctrl->GetFilter(), "   ");
    EXPECT_FALSE(ctrl->IsFiltered());
    EXPECT_EQ(ctrl->GetMatchCount(), 11);
    ASSERT_EQ(recorder.Names(), std::vector<std::string>({ "FILTER_CHANGED" }));
    EXPECT_EQ(recorder.events[0].index, 11);
    EXPECT_EQ(recorder.events[0].secondIndex, 3);

    ctrl->SetFilter("text");
    Finish();
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 4);
    recorder.Clear();
    ctrl->SetFilter("");
    Finish();
    EXPECT_EQ(ctrl->GetFilter(), "");
    EXPECT_FALSE(ctrl->IsFiltered());
    ASSERT_EQ(recorder.Names(), std::vector<std::string>({ "FILTER_CHANGED" }));
    EXPECT_EQ(recorder.events[0].index, 11);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(Tab(t)->GetShownCount(), Tab(t)->GetItemCount());
    // The cells are those of a palette never filtered.
    for (int i = 0; i < Tab(0)->GetItemCount(); ++i)
        EXPECT_EQ(wxRect(Tab(0)->items[i]->rect), wxRect(0, 1 + 20 * i, 158, 20)) << i;
    EXPECT_EQ(Tab(0)->GetSelectedIndex(), 4);
}

TEST_F(FilterTest, ChangesUnderAFilterAreMatchedAtOnceAndNameItemsByTheirRealIndexes)
{
    ctrl->SetFilter("box");
    Finish();
    recorder.Clear();
    wxStowletTab* tab = Tab(0);

    // Added: a match is shown at the next cell and selected, as additions to the open tab are.
    EXPECT_EQ(tab->AddItem(wxStowletItem("Combo box", 5, -1)), 5);
    EXPECT_EQ(tab->AddItem(wxStowletItem("Slider", 6, -1)), 6);
    EXPECT_EQ(Shown(tab), std::vector<int>({ 1, 5 }));
    EXPECT_EQ(tab->GetSelectedIndex(), 5);
    ExpectShownCells(tab);
    // Renamed, through the item's setter or the caption editor.
    tab->items[3]->SetCaption("List box");
    EXPECT_EQ(Shown(tab), std::vector<int>({ 1, 3, 5 }));
    ctrl->EditCaption(tab->items[1]);
    ctrl->editor->SetValue("Checker");
    ctrl->CommitEdit();
    EXPECT_EQ(Shown(tab), std::vector<int>({ 3, 5 }));
    ExpectShownCells(tab);
    // Deleted: the shown items after it move up a cell.
    ASSERT_TRUE(tab->DeleteItem(0));
    EXPECT_EQ(Shown(tab), std::vector<int>({ 2, 4 }));
    ExpectShownCells(tab);
    EXPECT_EQ(tab->GetSelectedIndex(), 4);
    // Swapped: what is shown follows the contents.
    ASSERT_TRUE(tab->SwapItems(0, 2));
    EXPECT_EQ(Shown(tab), std::vector<int>({ 0, 4 }));
    ExpectShownCells(tab);
    // Moved to another tab.
    ASSERT_TRUE(ctrl->MoveItem(0, 4, 1, 0));
    EXPECT_EQ(Shown(tab), std::vector<int>({ 0 }));
    EXPECT_EQ(Shown(Tab(1)), std::vector<int>({ 0, 2 }));
    ExpectShownCells(tab);
    Deliver();

    const std::vector<std::string> expected = { "ITEM_ADDED", "ITEM_SELECTED", "ITEM_ADDED",
        "ITEM_DELETED", "ITEMS_SWAPPED", "ITEM_MOVED", "ITEM_SELECTED" };
    ASSERT_EQ(recorder.Names(), expected);
    EXPECT_EQ(recorder.events[3].index, 0); // the deleted one's real index
    EXPECT_EQ(recorder.events[4].index, 0);
    EXPECT_EQ(recorder.events[4].secondIndex, 2);
    EXPECT_EQ(recorder.events[5].index, 0);
    EXPECT_EQ(recorder.events[5].secondIndex, 4);
    // The moved item was the selection: the shown item nearest its place takes it.
    EXPECT_EQ(recorder.events[6].itemIndex, 0);
    EXPECT_EQ(ctrl->GetMatchCount(), 3);
}

// Deleting a tab opens its neighbour; a neighbour without matches stays closed and the first tab
// with one opens in its place, with its first match selected when its selection is hidden.
// Where no tab has a match the neighbour opens as without a filter: one tab is always open.
TEST_F(FilterTest, ADeletedTabsNeighbourWithoutMatchesLeavesItsPlaceToTheFirstTabWithOne)
{
    Tab(0)->UpdateNewItem(3); // "Label", hidden by the filter below, selected
    ctrl->SetFilter("bu");
    Finish();
    ASSERT_EQ(ctrl->GetSelectedTab(), Tab(2)); // it has "Tool bar button"
    recorder.Clear();
    wxStowletTab* first = Tab(0);
    ASSERT_TRUE(ctrl->DeleteTab(2)); // its neighbour, tab 1, has no match
    Finish();
    EXPECT_EQ(ctrl->GetSelectedTab(), first);
    EXPECT_TRUE(first->selected);
    EXPECT_FALSE(Tab(1)->selected);
    EXPECT_EQ(first->GetSelectedIndex(), 0);
    ExpectShownCells(first);
    EXPECT_EQ(recorder.Names(), std::vector<std::string>({ "ITEM_SELECTED", "TAB_DELETED" }));

    ctrl->SetFilter("panel");
    Finish();
    ASSERT_EQ(ctrl->GetSelectedTab(), Tab(1));
    ASSERT_TRUE(ctrl->DeleteTab(1));
    Finish();
    EXPECT_EQ(ctrl->GetSelectedTab(), Tab(0));
    EXPECT_TRUE(Tab(0)->selected);
}

TEST_F(FilterTest, AFrozenPaletteFilledUnderAFilterShowsItsMatchesAfterThaw)
{
    Tab(0)->Select(true);
    ctrl->SetFilter("item 1");
    Finish();
    ctrl->Freeze();
    for (int i = 0; i < 300; ++i)
        Tab(0)->AddItem(wxStowletItem(wxString::Format("Item %d", i), i, -1));
    ctrl->Thaw();
    Finish();
    wxStowletTab* tab = Tab(0);
    // Item 1, Item 10..19 and Item 100..199.
    EXPECT_EQ(tab->GetShownCount(), 111);
    EXPECT_EQ(tab->SlotItem(110)->caption, "Item 199");
    // The last match added is selected and in view.
    EXPECT_EQ(tab->GetSelectedIndex(), tab->IndexOfSlot(110));
    const wxRect selected = tab->SlotItem(110)->GetControlRect();
    EXPECT_TRUE(tab->GetItemArea().Contains(selected)) << selected.y;
    ExpectShownCells(tab);
    // Scrolling walks the shown items only: steps to the top bring the first match there.
    while (tab->ScrollStep(wxSTOWLET_SCROLL_UP, false)) { }
    EXPECT_EQ(tab->SlotItem(0)->rect.y, 1);
    ExpectShownCells(tab);
}

TEST_F(FilterTest, HostileFilterTextsGiveTheirDocumentedResult)
{
    const wxString texts[] = { wxString('x', 1 << 20), wxString(L"a\0b", 3), L"\xd800\xdfff",
        wxString(' ', 1000) + "bu" + wxString('\t', 1000) };
    for (const wxString& text : texts) {
        ctrl->SetFilter(text);
        Finish();
        EXPECT_EQ(ctrl->GetFilter(), text);
        ExpectShownCells(ctrl->GetSelectedTab());
    }
    EXPECT_EQ(ctrl->GetMatchCount(), 3); // the last one is "bu" with spaces around
}

// The highlight's two colours are written only when they are not the defaults, so that a skin
// keeping them is the file it was before; read back they are set, and a file without them
// gives the defaults again.
TEST_F(FilterTest, SkinsHoldTheHighlightOnlyWhenItIsNotTheDefault)
{
    const wxString folder = wxFileName::CreateTempFileName("stowlet-filter");
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString plain = folder + "/plain.xml", custom = folder + "/custom.xml";
    const wxString cwd = wxGetCwd();
    ASSERT_TRUE(ctrl->SaveSkin(plain));
    ctrl->SetFilterHighlightColour(wxColour(1, 2, 3));
    ctrl->SetFilterHighlightTextColour(wxColour(4, 5, 6));
    ASSERT_TRUE(ctrl->SaveSkin(custom));
    wxString plainText, customText;
    wxFile(plain).ReadAll(&plainText);
    wxFile(custom).ReadAll(&customText);
    EXPECT_EQ(plainText.Find("FilterHighlight"), wxNOT_FOUND);
    EXPECT_NE(
        customText.Find("<FilterHighlightColour Red=\"1\" Green=\"2\" Blue=\"3\"/>"), wxNOT_FOUND);
    EXPECT_NE(customText.Find("<FilterHighlightTextColour Red=\"4\" Green=\"5\" Blue=\"6\"/>"),
        wxNOT_FOUND);

    ASSERT_TRUE(ctrl->LoadSkin(plain));
    EXPECT_EQ(ctrl->GetFilterHighlightColour(), WXSTOWLET_FILTER_HIGHLIGHT_DEFAULT);
    EXPECT_EQ(ctrl->GetFilterHighlightTextColour(), WXSTOWLET_FILTER_HIGHLIGHT_TEXT_DEFAULT);
    ASSERT_TRUE(ctrl->LoadSkin(custom));
    EXPECT_EQ(ctrl->GetFilterHighlightColour(), wxColour(1, 2, 3));
    EXPECT_EQ(ctrl->GetFilterHighlightTextColour(), wxColour(4, 5, 6));
    wxSetWorkingDirectory(cwd);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

namespace {

// What the filter should leave, worked out plainly for the ASCII captions the random test
// makes: contained ignoring case, or every word of the text starting a later word of the
// caption (words split at spaces).
bool PlainMatch(const std::string& filter, const std::string& caption)
{
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    const std::string f = lower(filter), c = lower(caption);
    const size_t b = f.find_first_not_of(' '), e = f.find_last_not_of(' ');
    if (b == std::string::npos)
        return true;
    const std::string text = f.substr(b, e - b + 1);
    if (c.find(text) != std::string::npos)
        return true;
    std::vector<std::string> words, captionWords;
    std::istringstream fs(text), cs(c);
    for (std::string w; fs >> w;)
        words.push_back(w);
    for (std::string w; cs >> w;)
        captionWords.push_back(w);
    size_t at = 0;
    for (const std::string& w : words) {
        while (at < captionWords.size() && captionWords[at].compare(0, w.size(), w) != 0)
            ++at;
        if (at == captionWords.size())
            return false;
        ++at;
    }
    return true;
}

} // namespace

// Random additions, deletions, renames, swaps, moves, scrolling, resizing and new filters on a
// real control: after every step what is shown is what a plain matcher says, the shown items
// sit in consecutive cells and are what is hit, the selection is never a hidden item of the open
// tab, and FILTER_CHANGED carries the counts.
TEST_F(FilterTest, RandomChangesUnderRandomFiltersKeepTheShownItemsRight)
{
    const char* const words[] = { "radio", "button", "box", "list", "menu", "bar", "Tool" };
    const char* const filters[] = { "bu", "ra bu", "box", "o", "me ba", "t", "li bo", "" };
    std::mt19937 rng(25);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto caption = [&] {
        std::string text = words[pick(0, 6)];
        if (pick(0, 1))
            text += std::string(" ") + words[pick(0, 6)];
        return text;
    };
    std::string filter;
    for (int step = 0; step < 400; ++step) {
        wxStowletTab* tab
            = ctrl->GetSelectedTab() && pick(0, 3) ? ctrl->GetSelectedTab() : Tab(pick(0, 2));
        const int count = tab->GetItemCount();
        std::ostringstream what;
        switch (pick(0, 9)) {
        case 0:
        case 1:
            what << "add";
            tab->AddItem(wxStowletItem(caption(), step, -1));
            break;
        case 2:
            what << "delete";
            tab->DeleteItem(pick(0, count));
            break;
        case 3:
            what << "rename";
            if (count)
                tab->items[pick(0, count - 1)]->SetCaption(caption());
            break;
        case 4:
            what << "swap";
            tab->SwapItems(pick(0, count), pick(0, count));
            break;
        case 5:
            what << "move";
            ctrl->MoveItem(ctrl->GetTabIndex(tab), pick(0, count), pick(0, 2), pick(0, 5));
            break;
        case 6:
            what << "scroll";
            tab->ScrollStep(pick(5, 6), true);
            break;
        case 7:
            what << "resize";
            ctrl->SetSize(160, pick(80, 300));
            break;
        default: {
            filter = filters[pick(0, 7)];
            what << "filter " << filter;
            Deliver();
            recorder.Clear();
            ctrl->SetFilter(filter);
            Deliver();
            int matches = 0, tabs = 0;
            for (int t = 0; t < 3; ++t) {
                int inTab = 0;
                for (int i = 0; i < Tab(t)->GetItemCount(); ++i)
                    inTab += PlainMatch(filter, Tab(t)->items[i]->caption.ToStdString());
                matches += inTab;
                tabs += inTab > 0;
            }
            for (const RecordedEvent& e : recorder.events)
                if (e.type == wxEVT_STOWLET_FILTER_CHANGED) {
                    EXPECT_EQ(e.index, matches);
                    EXPECT_EQ(e.secondIndex, tabs);
                }
        }
        }
        ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
        SCOPED_TRACE(testing::Message() << "step " << step << ": " << what.str());
        for (int t = 0; t < 3; ++t) {
            const wxStowletTab* each = Tab(t);
            for (int i = 0; i < each->GetItemCount(); ++i)
                ASSERT_EQ(
                    each->IsItemShown(i), PlainMatch(filter, each->items[i]->caption.ToStdString()))
                    << "tab " << t << " item " << i << " " << each->items[i]->caption;
        }
        const wxStowletTab* open = ctrl->GetSelectedTab();
        ASSERT_NE(open, nullptr);
        ExpectShownCells(open);
        if (open->GetSelectedIndex() >= 0 && open->SlotCount() > 0 && !filter.empty()) {
            // A selection the filter hides was made before it: it is never drawn or marked.
            const int selected = open->GetSelectedIndex();
            if (!open->IsItemShown(selected)) {
                int first, last;
                open->GetDrawnSlots(first, last);
                for (int s = first; s < last; ++s)
                    EXPECT_NE(open->IndexOfSlot(s), selected);
            }
        }
    }
}

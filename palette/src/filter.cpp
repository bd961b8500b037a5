// The filter: matching captions against a typed text (see filter.h), and what the control keeps
// while a filter is set.
#include "filter.h"

#include <algorithm>

#include "controlimpl.h"
#include "foldtable.h"
#include "look.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

namespace wxStowletInternal {

namespace {

// A table entry packs two flags above the folded character: 0x8061 would be an upper-case letter
// that folds to 0x61. Folded characters must therefore fit in the low 14 bits.
constexpr uint16_t kUpperBit = 0x8000;
constexpr uint16_t kSeparatorBit = 0x4000;
constexpr uint16_t kCharBits = 0x3FFF;

// The table entry of c; characters outside the tables are letters of no case, kept as they are.
uint16_t EntryOf(char32_t c)
{
    if (c < kFold0000End)
        return kFold0000[c];
    if (c >= kFold1E00First && c < kFold1E00End)
        return kFold1E00[c - kFold1E00First];
    // Zero doubles as the mark for "not in a table": it has neither flag set, and StowletFoldChar
    // then keeps the character itself.
    return 0;
}

bool IsSeparator(wchar_t c) { return (EntryOf(char32_t(c)) & kSeparatorBit) != 0; }

// A caption's word starts at i: a character that is no separator, first or after a separator,
// or an upper-case letter after a character that is not.
bool StartsWord(const wchar_t* text, size_t i)
{
    const uint16_t here = EntryOf(char32_t(text[i]));
    if (here & kSeparatorBit)
        return false;
    if (i == 0)
        return true;
    const uint16_t before = EntryOf(char32_t(text[i - 1]));
    if (before & kSeparatorBit)
        return true;
    // In a run of capitals only the first starts a word, because each later one follows another
    // upper-case letter.
    return (here & kUpperBit) && !(before & kUpperBit);
}

} // namespace

// One character folds to exactly one character, so an offset in folded text is the same offset in
// the raw text. Matches depends on this when it reports ranges and when it tests word starts.
wchar_t StowletFoldChar(wchar_t c)
{
    const uint16_t entry = EntryOf(char32_t(c));
    if (entry == 0 && c != 0)
        return c;
    return wchar_t(entry & kCharBits);
}

// Trims white space at both ends, folds the rest and records each word as a half-open range of
// offsets into m_text. With a space as separator, "  Ab cd " becomes "ab cd" with the words (0,2)
// and (3,5).
StowletFilterPattern::StowletFilterPattern(const wxString& text)
{
    const wchar_t* raw = text.wc_str();
    const size_t length = text.length();
    size_t begin = 0, end = length;
    while (begin < end && wxIsspace(raw[begin]))
        ++begin;
    while (end > begin && wxIsspace(raw[end - 1]))
        --end;
    m_text.reserve(end - begin);
    for (size_t i = begin; i < end; ++i)
        m_text.push_back(StowletFoldChar(raw[i]));
    // The words: runs without separators.
    size_t i = 0;
    while (i < m_text.size()) {
        while (i < m_text.size() && IsSeparator(m_text[i]))
            ++i;
        const size_t start = i;
        while (i < m_text.size() && !IsSeparator(m_text[i]))
            ++i;
        // Separators at the end of the text leave i equal to start, and no empty word may be
        // stored.
        if (i > start)
            m_words.emplace_back(start, i);
    }
}

// Tries the whole text as one contained piece first, then its words in order. The ranges are
// half-open offsets into caption. Although const, it writes the scratch buffer m_folded, so one
// pattern object must not be matching on two threads at once.
bool StowletFilterPattern::Matches(
    const wxString& caption, std::vector<StowletMatchRange>* ranges) const
{
    if (ranges)
        ranges->clear();
    // An empty pattern matches each caption and marks nothing in it.
    if (m_text.empty())
        return true;
    const size_t length = caption.length();
    const wchar_t* raw = caption.wc_str();
    // The buffer only grows and may still hold the tail of a longer, earlier caption, so the
    // searches below are bounded by length and not by its size.
    if (m_folded.size() < length)
        m_folded.resize(length);
    wchar_t* folded = m_folded.data();
    for (size_t i = 0; i < length; ++i)
        folded[i] = StowletFoldChar(raw[i]);

    // The whole text, contained.
    const size_t n = m_text.size();
    if (n <= length) {
        const wchar_t* const begin = folded;
        const wchar_t* const end = folded + length;
        const wchar_t* at = std::search(begin, end, m_text.data(), m_text.data() + n);
        if (at != end) {
            if (ranges)
                ranges->emplace_back(size_t(at - folded), size_t(at - folded) + n);
            return true;
        }
    }
    // The words, each starting a later word of the caption. Taking the first word that fits
    // each time leaves the most room for the words after it.
    if (m_words.empty())
        return false;
    size_t from = 0;
    // For "dr pi" on "Drop Picture", "dr" fits at 0 and gives (0,2). The search goes on from 2,
    // passes the "p" inside the first word, and finds "pi" at 5, giving (5,7).
    for (const StowletMatchRange& word : m_words) {
        const size_t wordLength = word.second - word.first;
        const wchar_t* const w = m_text.data() + word.first;
        bool found = false;
        for (; from + wordLength <= length; ++from) {
            // The word start is tested on the raw caption, because folding has removed the
            // upper-case letters that can begin a word.
            if (StartsWord(raw, from) && std::equal(w, w + wordLength, folded + from)) {
                found = true;
                break;
            }
        }
        if (!found) {
            // Words found before the missing one have already added ranges; a failed match must
            // not leave them behind.
            if (ranges)
                ranges->clear();
            return false;
        }
        if (ranges)
            ranges->emplace_back(from, from + wordLength);
        from += wordLength;
    }
    return true;
}

} // namespace wxStowletInternal

// --- the tab's shown items -------------------------------------------------------------------

using namespace wxStowletInternal;

// A slot is a place among the shown items, an index a place among all items. While a filter is
// set, matches maps slot to index; without one the two are equal.
int wxStowletTab::SlotCount() const
{
    return m_impl->filter ? int(m_impl->filter->matches.size()) : GetItemCount();
}

int wxStowletTab::IndexOfSlot(int slot) const
{
    if (slot < 0 || slot >= SlotCount())
        return -1;
    return m_impl->filter ? m_impl->filter->matches[size_t(slot)] : slot;
}

// The reverse of IndexOfSlot, by binary search, so matches must stay sorted in ascending order
// without duplicates. With matches 1, 4, 7, index 4 is slot 1, and index 5 is hidden and gives -1.
int wxStowletTab::SlotOf(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return -1;
    if (!m_impl->filter)
        return index;
    const std::vector<int>& matches = m_impl->filter->matches;
    const auto at = std::lower_bound(matches.begin(), matches.end(), index);
    return at != matches.end() && *at == index ? int(at - matches.begin()) : -1;
}

// An index out of range, -1 included, counts as not shown.
bool wxStowletTab::IsItemShown(int index) const { return SlotOf(index) >= 0; }

namespace {

// The matches of tab's items against pattern, into filter (which is cleared first).
void MatchItems(
    const wxStowletItemArray& items, const StowletFilterPattern& pattern, StowletTabFilter& filter)
{
    // Walking the items in order is what makes matches ascending, as SlotOf and the updates below
    // need.
    filter.matches.clear();
    const int count = int(items.size());
    for (int i = 0; i < count; ++i)
        if (pattern.Matches(items[i]->caption))
            filter.matches.push_back(i);
}

} // namespace

// Rebuilds this tab's matches from nothing and lays its items out again. Without an active pattern
// it just drops the tab's filter, and does no layout.
void wxStowletTab::RefilterItems()
{
    const StowletFilterPattern* pattern = owner ? owner->FilterPattern() : nullptr;
    if (!pattern) {
        m_impl->filter.reset();
        return;
    }
    if (owner)
        owner->FlushPendingLayout();
    if (!m_impl->filter)
        m_impl->filter = std::make_unique<StowletTabFilter>();
    MatchItems(items, *pattern, *m_impl->filter);
    if (!IsItemShown(hoverIndex))
        SetHoverIndex(-1);
    // The shown items take the cells of their slots, where the tab is scrolled to now.
    m_impl->layoutKey.count = 0;
    // Only the key's count was reset, so its dy still holds the scroll position that the regular
    // layout is given.
    if (HasRegularCells())
        ApplyRegularLayout(m_impl->layoutKey.dy);
    else
        RelayoutItems(true, true, false);
    if (owner) {
        RefreshObject(); // the caption's count
        RefreshClient();
    }
}

// Returns whether the new item is to be shown: true for an existing item when no pattern is
// active, false when there is no item at index. The item must already be in the tab.
bool wxStowletTab::FilterAddedItem(int index)
{
    const StowletFilterPattern* pattern = owner ? owner->FilterPattern() : nullptr;
    wxStowletItem* item = GetItem(index);
    if (!pattern || !item)
        return item != nullptr;
    if (!m_impl->filter)
        m_impl->filter = std::make_unique<StowletTabFilter>();
    RefreshObject(); // the caption's count
    if (!pattern->Matches(item->caption))
        return false;
    // Items are added at the end: the match goes last.
    m_impl->filter->matches.push_back(index);
    return true;
}

// index is the place the item had before its removal. Later matches move down by one: from 1, 4,
// 7, removing 4 leaves 1, 6, while removing the hidden 5 leaves 1, 4, 6.
void wxStowletTab::FilterRemovedItem(int index)
{
    if (!m_impl->filter)
        return;
    std::vector<int>& matches = m_impl->filter->matches;
    auto at = std::lower_bound(matches.begin(), matches.end(), index);
    if (at != matches.end() && *at == index)
        at = matches.erase(at);
    for (; at != matches.end(); ++at)
        --*at;
    RefreshObject();
}

// Call it once the item stands at to, since its caption is read from there. from is its old index,
// and a negative from or to skips that half of the update. With matches 1, 4, 7, moving item 4 to
// 2 gives 1, 6 after the removal, then 1, 7 after the shift, and 1, 2, 7 in the end.
void wxStowletTab::FilterMovedItem(int from, int to)
{
    const StowletFilterPattern* pattern = owner ? owner->FilterPattern() : nullptr;
    if (!pattern)
        return;
    if (!m_impl->filter)
        m_impl->filter = std::make_unique<StowletTabFilter>();
    if (from >= 0)
        FilterRemovedItem(from);
    if (to < 0 || !GetItem(to))
        return;
    std::vector<int>& matches = m_impl->filter->matches;
    auto at = std::lower_bound(matches.begin(), matches.end(), to);
    // The shift comes before the insertion, or the moved item's own index would be raised too. It
    // is needed even when the moved item does not match, as the items after it have still changed
    // index.
    for (auto later = at; later != matches.end(); ++later)
        ++*later;
    if (pattern->Matches(items[to]->caption))
        matches.insert(at, to);
}

// Gives the first shown item at or after index, else the last shown one, else -1. With matches 1,
// 4, 7, both 5 and 8 give 7. Without a filter, an index equal to the count gives the last item, or
// -1 in an empty tab.
int wxStowletTab::ShownNear(int index) const
{
    const int count = GetItemCount();
    if (!m_impl->filter)
        return index < count ? index : index - 1;
    const std::vector<int>& matches = m_impl->filter->matches;
    const auto at = std::lower_bound(matches.begin(), matches.end(), index);
    if (at != matches.end())
        return *at;
    return matches.empty() ? -1 : matches.back();
}

// --- the control's filter --------------------------------------------------------------------

const StowletFilterPattern* wxStowlet::FilterPattern() const
{
    // The one test for an active filter: a text whose pattern is empty is still returned by
    // GetFilter but filters nothing. The pointer refers into m_filter and must not be kept across
    // SetFilter.
    return m_impl->m_filter && !m_impl->m_filter->pattern.IsEmpty() ? &m_impl->m_filter->pattern
                                                                    : nullptr;
}

const StowletFilterPattern* wxStowletInternal::StowletFilterPatternOf(const wxStowlet& control)
{
    return control.FilterPattern();
}

wxString wxStowlet::GetFilter() const
{
    return m_impl->m_filter ? m_impl->m_filter->text : wxString();
}

bool wxStowlet::IsFiltered() const { return FilterPattern() != nullptr; }

// While a filter is active, a tab without any items is hidden as well.
bool wxStowlet::FilterHidesTab(const wxStowletTab* tab) const
{
    return tab && IsFiltered() && tab->SlotCount() == 0;
}

// Without an active filter this is the number of all items, since SlotCount then counts them all.
int wxStowlet::GetMatchCount() const
{
    int count = 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        count += node->GetData()->SlotCount();
    return count;
}

int wxStowlet::GetMatchingTabCount() const
{
    int count = 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        count += node->GetData()->SlotCount() > 0 ? 1 : 0;
    return count;
}

// Replaces the filter state, matches each tab anew, and only then updates the layout and moves the
// selection, as those steps depend on the new slots.
void wxStowlet::SetFilter(const wxString& text)
{
    if (text == GetFilter())
        return;
    FlushPendingLayout();
    CloseEditor(true);
    if (text.empty()) {
        m_impl->m_filter.reset();
    } else {
        auto state = std::make_unique<StowletFilterState>();
        state->text = text;
        state->pattern = StowletFilterPattern(text);
        m_impl->m_filter = std::move(state);
    }
    // Fetched after the state was replaced, since an earlier pointer would refer to the old one.
    // It is null too for a text with an empty pattern, and the tabs then get no filter.
    const StowletFilterPattern* pattern = FilterPattern();
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext()) {
        wxStowletTab* tab = node->GetData();
        // Cleared, the filter gives back all it held.
        tab->m_impl->filter.reset();
        if (pattern) {
            tab->m_impl->filter = std::make_unique<StowletTabFilter>();
            MatchItems(tab->items, *pattern, *tab->m_impl->filter);
        }
        tab->m_impl->layoutKey.count = 0; // the slots hold other items now
        tab->SetHoverIndex(-1);
    }
    // The counts are taken here because each tab now has its new matches.
    SendStowletEvent(
        wxEVT_STOWLET_FILTER_CHANGED, nullptr, nullptr, GetMatchCount(), GetMatchingTabCount());
    UpdateLayout();
    // When no tab has a match, the loop finds nothing to select and the selected tab stays as it
    // is.
    if (pattern && FilterHidesTab(selectedTab)) {
        for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
             node = node->GetNext())
            if (!FilterHidesTab(node->GetData())) {
                node->GetData()->Select(true);
                break;
            }
    }
    wxStowletTab* open = selectedTab;
    if (open && !open->GetWindow()) {
        // The first match, or without a filter the selection as it was, in view.
        const int index = pattern ? open->IndexOfSlot(0) : open->selectedIndex;
        // An open tab without matches gives index -1, which leaves its selection alone.
        if (pattern && index >= 0 && index != open->selectedIndex)
            open->SetSelectedIndex(index, true);
        if (index >= 0)
            open->EnsureVisible(index);
    }
    Refresh();
}

// Refilters the whole tab only if the caption's match no longer agrees with whether the item is
// shown. A change that keeps the item on the same side costs a single match.
void wxStowlet::RefilterCaption(wxToolObject* object)
{
    wxStowletItem* item = dynamic_cast<wxStowletItem*>(object);
    if (!IsFiltered() || !item || item->IsTab() || !item->parentTab)
        return;
    wxStowletTab* tab = item->parentTab;
    const int index = tab->GetItemIndex(item);
    if (index >= 0 && tab->IsItemShown(index) != FilterPattern()->Matches(item->caption))
        tab->RefilterItems();
}

// Places the count at the caption's right end, centred in its height. For a caption at x 10, 200
// wide, with spacing 6, right is 200, and a text 14 wide starts at 186. The rectangle is empty
// when no filter is active or the tab is not this control's own.
wxRect wxStowlet::GetMatchCountRect(const wxStowletTab* tab) const
{
    if (!IsFiltered() || !tab || !IsOwnTab(tab))
        return wxRect();
    const StowletLook look = StowletLookOf(*this, *tab);
    int w = 0, h = 0;
    GetTextExtent(wxString::Format("%d", tab->SlotCount()), &w, &h, nullptr, nullptr,
        look.font && look.font->IsOk() ? look.font : nullptr);
    const wxRect r = tab->rect;
    const int right = r.x + r.width - std::max(m_impl->m_tabCaptionSpacing, 0) - 4;
    // A text taller than the caption starts at its top edge and not above it.
    return wxRect(right - w, r.y + std::max(0, (r.height - h) / 2), w, h);
}

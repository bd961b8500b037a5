// The model's filter: its own plain matching rule, and what a filter does to the model's tabs.
#include "reference.h"

#include <cwctype>

namespace reference {

namespace {

// Lower case, and the accented Latin letters the tests' captions use taken back to their base.
wchar_t Fold(wchar_t c)
{
    static const struct
    {
        wchar_t from, to;
    } accents[] = { { L'\u00e9', L'e' }, { L'\u00c9', L'e' }, { L'\u00e8', L'e' },
        { L'\u00fc', L'u' }, { L'\u00dc', L'u' }, { L'\u00f6', L'o' }, { L'\u00e7', L'c' } };
    for (const auto& a : accents)
        if (c == a.from)
            return a.to;
    // Characters map one to one, so a folded text keeps its length and positions line up with the
    // original. Letters from 128 up that are not in the table stay as they are and match only
    // themselves.
    return c < 128 ? wchar_t(std::towlower(wint_t(c))) : c;
}

std::wstring Fold(const std::wstring& text)
{
    std::wstring folded;
    for (wchar_t c : text)
        folded += Fold(c);
    return folded;
}

// Letters and digits make words; everything else in the tests' captions separates them.
bool IsWordChar(wchar_t c) { return c >= 128 || std::iswalnum(wint_t(c)); }
bool IsUpper(wchar_t c) { return c < 128 && std::iswupper(wint_t(c)); }

} // namespace

// Tries the whole pattern as a substring first, then word by word. With the pattern "ne ta" and
// the caption "New Tab", the substring fails, but "ne" starts at 0 and "ta" at 4, so the caption
// matches.
bool Model::Matches(const wxString& caption) const
{
    if (pattern.empty())
        return true;
    const std::wstring raw = caption.ToStdWstring();
    const std::wstring folded = Fold(raw);
    if (folded.find(pattern) != std::wstring::npos)
        return true;
    // The text's words, each starting a word of the caption after the previous one's end.
    std::vector<std::wstring> words(1);
    for (wchar_t c : pattern) {
        if (IsWordChar(c))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // A pattern ending in a separator, such as "a-", leaves an empty word at the back.
    if (words.back().empty())
        words.pop_back();
    // A pattern of separators alone has no words; without this return the loop below would run
    // zero times and accept every caption.
    if (words.empty())
        return false;
    size_t from = 0;
    for (const std::wstring& word : words) {
        bool found = false;
        for (size_t at = from; at + word.size() <= folded.size(); ++at) {
            // Case is read from the raw caption because folding removes it. "FooBar" has starts at
            // F and B, while "HTTPServer" has only the H, since its S follows another capital.
            const bool starts = IsWordChar(raw[at])
                && (at == 0 || !IsWordChar(raw[at - 1])
                    || (IsUpper(raw[at]) && !IsUpper(raw[at - 1])));
            if (starts && folded.compare(at, word.size(), word) == 0) {
                // The earliest fit leaves the most room for the remaining words, so no
                // backtracking is needed.
                from = at + word.size();
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// An index out of range counts as not shown, and the bounds are tested before the item is read.
bool Model::Shown(const Tab* tab, int index) const
{
    return index >= 0 && index < int(tab->items.size()) && Matches(tab->items[index]->caption);
}

std::vector<Item*> Model::Slots(const Tab* tab) const
{
    std::vector<Item*> slots;
    for (Item* item : tab->items)
        if (Matches(item->caption))
            slots.push_back(item);
    return slots;
}

// The slot is the number of shown items before this one. If items 0, 2 and 3 match, index 3 has
// slot 2 and index 1 has none.
int Model::SlotOf(const Tab* tab, int index) const
{
    if (!Shown(tab, index))
        return -1;
    int slot = 0;
    for (int i = 0; i < index; ++i)
        slot += Shown(tab, i) ? 1 : 0;
    return slot;
}

int Model::IndexOfItem(const Tab* tab, const Item* item)
{
    for (size_t i = 0; i < tab->items.size(); ++i)
        if (tab->items[i] == item)
            return int(i);
    return -1;
}

// Looks forward from index, then backward from the item before it. With only items 0 and 1 shown,
// index 3 gives 1; indexes beyond either end are clamped.
int Model::ShownNear(const Tab* tab, int index) const
{
    const int count = int(tab->items.size());
    for (int i = std::max(index, 0); i < count; ++i)
        if (Shown(tab, i))
            return i;
    for (int i = std::min(index, count) - 1; i >= 0; --i)
        if (Shown(tab, i))
            return i;
    return -1;
}

int Model::MatchCount() const
{
    int count = 0;
    for (const Tab* tab : tabs)
        count += int(Slots(tab).size());
    return count;
}

// A tab without items is not counted, even when no filter is set.
int Model::MatchingTabCount() const
{
    int count = 0;
    for (const Tab* tab : tabs)
        count += Slots(tab).empty() ? 0 : 1;
    return count;
}

void Model::Refilter(Tab* tab)
{
    if (tab->hoverIndex >= 0 && !Shown(tab, tab->hoverIndex))
        tab->hoverIndex = -1;
    // Without a positive item height the items are only laid out; the old scroll is not applied
    // again.
    if (IH <= 0) {
        RelayoutItems(tab, true, true);
        return;
    }
    // Cells from the top, then moved by the scroll the tab had.
    const int scroll = tab->scroll;
    RelayoutItems(tab, true, true);
    for (Item* item : Slots(tab))
        item->rect.y += scroll;
    // The rects were moved by hand, so the field is set to agree with them before the visible
    // range is worked out.
    tab->scroll = scroll;
    UpdateVisibleRange(tab);
}

void Model::SetFilter(const wxString& text)
{
    // The raw texts are compared, so going from "a" to "a " still sends the event although the
    // pattern stays the same.
    if (text == filter)
        return;
    filter = text;
    std::wstring trimmed = text.ToStdWstring();
    // For "  Ab " begin is 2 and the last kept position 3, which gives "Ab". Text of nothing but
    // whitespace gives an empty pattern, which means no filter.
    const size_t begin = trimmed.find_first_not_of(L" \t\r\n\f\v");
    trimmed = begin == std::wstring::npos
        ? std::wstring()
        : trimmed.substr(begin, trimmed.find_last_not_of(L" \t\r\n\f\v") - begin + 1);
    pattern = Fold(trimmed);
    for (Tab* tab : tabs)
        tab->hoverIndex = -1;
    // Both counts depend on the new pattern, so it must be set first. The event is queued ahead of
    // those from the selection changes below.
    Send("FILTER_CHANGED", nullptr, nullptr, MatchCount(), MatchingTabCount());
    UpdateLayout();
    // If no tab has a match, the loop finds nothing to open and the selected tab stays the same.
    if (HidesTab(selectedTab))
        for (Tab* tab : tabs)
            if (!HidesTab(tab)) {
                SelectTab(tab, true);
                break;
            }
    Tab* open = selectedTab;
    if (!open)
        return;
    // The first match selected, or without a filter the selection as it was, in view.
    const std::vector<Item*> slots = Slots(open);
    int index = open->selectedIndex;
    if (Filtered()) {
        index = slots.empty() ? -1 : IndexOfItem(open, slots.front());
        if (index >= 0 && index != open->selectedIndex) {
            // The old item loses its flag before selectedIndex moves on, so two items are not left
            // selected.
            if (open->selectedIndex >= 0 && open->selectedIndex < int(open->items.size()))
                SelectItem(open->items[open->selectedIndex], false);
            open->selectedIndex = index;
            SelectItem(open->items[index], true);
        }
    }
    if (index >= 0)
        EnsureVisible(open, index);
}

void Model::RenameItem(Tab* tab, int index, const wxString& caption)
{
    // Read before the caption changes; only a change between shown and hidden needs new cells. The
    // index must be valid, as the next line uses it unchecked.
    const bool was = Shown(tab, index);
    tab->items[index]->caption = caption;
    if (Filtered() && was != Shown(tab, index))
        Refilter(tab);
}

} // namespace reference

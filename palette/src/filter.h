// The filter: which items match a typed text, and which parts of a caption matched. Internal to
// the library.
//
// A caption matches when it contains the text, or when the text's words start the caption's
// words in order ("ra bu" finds "Radio button"). Both compare folded characters: lower case,
// accents left out, for the Latin, Greek and Cyrillic blocks (foldtable.h); any other character
// compares as it is. A caption's words are separated by spaces, punctuation and symbols, and a
// word also starts at an upper-case letter after a lower-case one ("RadioButton").
#ifndef STOWLET_FILTER_H
#define STOWLET_FILTER_H

#include <cstddef>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxStowletTab;

namespace wxStowletInternal {

// A part of a caption: characters [first, second) of it.
using StowletMatchRange = std::pair<size_t, size_t>;

// A filter text, folded and split into words once, matched against many captions. Matching
// allocates only while a caption is longer than any matched before (the buffer it folds into
// is kept).
class StowletFilterPattern
{
public:
    StowletFilterPattern() = default; // matches everything
    explicit StowletFilterPattern(const wxString& text);

    // True when the text has nothing but spaces: every item matches and none is highlighted.
    bool IsEmpty() const { return m_text.empty(); }
    // True when caption matches. ranges (optional) receives the matched parts in the caption's
    // own character positions, in order: one for a contained text, one per word otherwise.
    bool Matches(const wxString& caption, std::vector<StowletMatchRange>* ranges = nullptr) const;

private:
    std::vector<wchar_t> m_text; // the folded text, spaces at both ends left out
    std::vector<StowletMatchRange> m_words; // its words, in m_text's positions
    mutable std::vector<wchar_t> m_folded; // the caption being matched, folded
};

// The filter a control has set: the text as given and its pattern (empty for a text of nothing
// but spaces, which filters nothing).
struct StowletFilterState
{
    wxString text;
    StowletFilterPattern pattern;
};

// One character, folded as the filter compares it.
wchar_t StowletFoldChar(wchar_t c);

// What the filter leaves of one tab while a filter is set: the indexes of its matching items,
// in order. Kept by the tab; gone when the filter is cleared.
struct StowletTabFilter
{
    std::vector<int> matches;
};

} // namespace wxStowletInternal

#endif

// The filter's matcher: contained text and word prefixes, folded case and accents, and the parts
// it reports for the highlight.
#include <gtest/gtest.h>

#include "filter.h"

using wxStowletInternal::StowletFilterPattern;
using wxStowletInternal::StowletMatchRange;

namespace {

struct MatchCase
{
    const wchar_t* filter;
    const wchar_t* caption;
    bool matches;
    std::vector<StowletMatchRange> ranges; // in the caption's characters
};

class MatcherTest : public testing::TestWithParam<MatchCase>
{
};

} // namespace

TEST_P(MatcherTest, MatchesAndReportsTheMatchedParts)
{
    const MatchCase& c = GetParam();
    const StowletFilterPattern pattern { wxString(c.filter) };
    std::vector<StowletMatchRange> ranges { { 99, 99 } }; // cleared by every call
    EXPECT_EQ(pattern.Matches(wxString(c.caption), &ranges), c.matches);
    EXPECT_EQ(ranges, c.ranges);
    EXPECT_EQ(pattern.Matches(wxString(c.caption)), c.matches); // the same without ranges
}

INSTANTIATE_TEST_SUITE_P(Cases, MatcherTest,
    testing::Values(
        // Contained anywhere, in any case.
        MatchCase { L"radio", L"Radio button", true, { { 0, 5 } } },
        MatchCase { L"DIO B", L"Radio button", true, { { 2, 7 } } },
        MatchCase { L"  butt ", L"Radio button", true, { { 6, 10 } } }, // spaces around go
        MatchCase { L"radio buttons", L"Radio button", false, {} },
        // Word prefixes in order, also across case humps; none out of order or inside a word.
        MatchCase { L"ra bu", L"Radio button", true, { { 0, 2 }, { 6, 8 } } },
        MatchCase { L"ra but", L"wxRadioButton", true, { { 2, 4 }, { 7, 10 } } },
        MatchCase { L"ch list", L"Check-list box", true, { { 0, 2 }, { 6, 10 } } },
        MatchCase { L"bu ra", L"Radio button", false, {} },
        MatchCase { L"ad but", L"Radio button", false, {} },
        MatchCase { L"ra ra", L"Radio", false, {} }, // one caption word serves one filter word
        MatchCase { L"ra ra", L"Radio radar", true, { { 0, 2 }, { 6, 8 } } },
        // Accents and case folded for Latin, Greek and Cyrillic, both ways.
        MatchCase { L"ecole", L"\u00c9cole", true, { { 0, 5 } } },
        MatchCase { L"\u00e9COLE", L"ecole", true, { { 0, 5 } } },
        MatchCase { L"nguoi", L"Ng\u01b0\u1eddi", true, { { 0, 5 } } },
        MatchCase { L"\u0391\u0398\u0397\u039d\u0391", L"\u0391\u03b8\u03ae\u03bd\u03b1", true,
            { { 0, 5 } } },
        MatchCase { L"\u03bb\u03bf\u03b3\u03bf\u03c3", L"\u039b\u03cc\u03b3\u03bf\u03c2", true,
            { { 0, 5 } } }, // final sigma
        MatchCase { L"\u0435\u043b\u043a\u0430", L"\u0401\u043b\u043a\u0430", true, { { 0, 4 } } },
        // Other scripts compare as they are.
        MatchCase { L"\u6309\u94ae", L"\u5355\u9009\u6309\u94ae", true, { { 2, 4 } } },
        // Nothing to find in an empty caption; punctuation alone is contained text.
        MatchCase { L"x", L"", false, {} }, MatchCase { L"-", L"Check-list", true, { { 5, 6 } } }));

TEST(MatcherLimits, SpacesAloneAreNoFilterAndHostileTextsEndQuickly)
{
    EXPECT_TRUE(StowletFilterPattern(L" \t ").IsEmpty());
    EXPECT_TRUE(StowletFilterPattern(L" \t ").Matches(L"anything"));
    EXPECT_FALSE(StowletFilterPattern(L" a ").IsEmpty());

    // A megabyte of text, or a hundred thousand words, against ordinary captions: a refusal,
    // not a crash or a hang.
    const StowletFilterPattern longText(wxString('a', 1 << 20));
    EXPECT_FALSE(longText.Matches(L"a short caption"));
    wxString words;
    for (int i = 0; i < 100000; ++i)
        words += "a ";
    const StowletFilterPattern manyWords(words);
    EXPECT_FALSE(manyWords.Matches(L"a b a c a"));
    EXPECT_TRUE(manyWords.Matches(wxString('a', 300000)) == false);
    // Control characters and lone surrogates are characters like any other.
    const StowletFilterPattern odd(wxString(L"\x01\xd800"));
    EXPECT_TRUE(odd.Matches(wxString(L"x\x01\xd800y")));
}

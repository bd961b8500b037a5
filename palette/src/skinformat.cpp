#include "skinformat.h"

#include <climits>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// The groups
// ---------------------------------------------------------------------------------------------

using S = wxStowlet;

const char* const kSkinBackgroundElements[SkinStateCount]
    = { "NormalBackground", "HoverBackground", "SelectedBackground" };

const SkinFlagField kSkinRootFlags[7] = {
    { "ItemsTransparent", &S::GetItemsTransparent, &S::SetItemsTransparent, "1" },
    { "SelectedItemTransparent", &S::GetSelectedItemTransparent, &S::SetSelectedItemTransparent,
        "1" },
    { "UseBackground", &S::GetUseBackground, &S::SetUseBackground, "1" },
    { "UseStdArrows", &S::GetUseStdArrows, &S::SetUseStdArrows, "1" },
    { "SelectNewTab", &S::GetSelectNewTab, &S::SetSelectNewTab, "1" },
    { "PreDrawBackgrounds", &S::GetPreDrawBackgrounds, &S::SetPreDrawBackgrounds, "0" },
    { "ShowSelectionAlways", &S::GetShowSelectionAlways, &S::SetShowSelectionAlways, "0" },
};

const SkinGroup kSkinGroups[SkinGroupCount] = {
    {
        "Buttons",
        { { "ButtonHoverColour", &S::GetButtonHoverColour, &S::SetButtonHoverColour },
            { "ButtonNormalColour", &S::GetButtonNormalColour, &S::SetButtonNormalColour },
            { "ButtonSelectedColour", &S::GetButtonSelectedColour, &S::SetButtonSelectedColour },
            { nullptr, nullptr, nullptr } },
        3,
        { { "UseButtonBackground", &S::GetUseButtonBackground, &S::SetUseButtonBackground, "1" },
            {}, {} },
        1,
        {},
        0,
        { &S::GetButtonNormalBackground, &S::GetButtonHoverBackground,
            &S::GetButtonSelectedBackground },
        &S::SetButtonBackground,
        {},
        0,
    },
    {
        "Tabs",
        { { "TabHoverColour", &S::GetTabHoverColour, &S::SetTabHoverColour },
            { "TabNormalColour", &S::GetTabNormalColour, &S::SetTabNormalColour },
            { "TabSelectedColour", &S::GetTabSelectedColour, &S::SetTabSelectedColour },
            { "TabTextColour", &S::GetTabTextColour, &S::SetTabTextColour } },
        4,
        { { "UseTabBackground", &S::GetUseTabBackground, &S::SetUseTabBackground, "1" }, {}, {} },
        1,
        { { "TabHeight", &S::GetTabHeight, &S::SetTabHeight, "20" },
            { "TabSpacing", &S::GetTabSpacing, &S::SetTabSpacing, "1" },
            { "TabCaptionSpacing", &S::GetTabCaptionSpacing, nullptr, nullptr } },
        3,
        { &S::GetTabNormalBackground, &S::GetTabHoverBackground, &S::GetTabSelectedBackground },
        &S::SetTabBackground,
        { { "TabNormalFont", &S::GetTabNormalFont, &S::SetTabNormalFont },
            { "TabHoverFont", &S::GetTabHoverFont, &S::SetTabHoverFont },
            { "TabSelectedFont", &S::GetTabSelectedFont, &S::SetTabSelectedFont } },
        3,
    },
    {
        "Items",
        { { "ItemHoverColour", &S::GetItemHoverColour, &S::SetItemHoverColour },
            { "ItemNormalColour", &S::GetItemNormalColour, &S::SetItemNormalColour },
            { "ItemSelectedColour", &S::GetItemSelectedColour, &S::SetItemSelectedColour },
            { "ItemTextColour", &S::GetItemTextColour, &S::SetItemTextColour } },
        4,
        { { "UseItemNormalBackground", &S::GetUseItemNormalBackground,
              &S::SetUseItemNormalBackground, "0" },
            { "UseItemHoverBackground", &S::GetUseItemHoverBackground,
                &S::SetUseItemHoverBackground, "1" },
            { "UseItemSelectedBackground", &S::GetUseItemSelectedBackground,
                &S::SetUseItemSelectedBackground, "1" } },
        3,
        { { "ItemHeight", &S::GetItemHeight, &S::SetItemHeight, "20" },
            { "ItemSpacing", &S::GetItemSpacing, &S::SetItemSpacing, "1" },
            { "ItemCaptionSpacing", &S::GetItemCaptionSpacing, nullptr, nullptr } },
        3,
        { &S::GetItemNormalBackground, &S::GetItemHoverBackground, &S::GetItemSelectedBackground },
        &S::SetItemBackground,
        { { "ItemNormalFont", &S::GetItemNormalFont, &S::SetItemNormalFont },
            { "ItemHoverFont", &S::GetItemHoverFont, &S::SetItemHoverFont },
            { "ItemSelectedFont", &S::GetItemSelectedFont, &S::SetItemSelectedFont } },
        3,
    },
};

// ---------------------------------------------------------------------------------------------
// Numbers and weights
// ---------------------------------------------------------------------------------------------

wxString SkinNumberText(int value)
{
    return wxString::Format("%u", static_cast<unsigned>(static_cast<uint32_t>(value)));
}

int SkinParseNumber(const wxString& text)
{
    wxString::const_iterator it = text.begin();
    const wxString::const_iterator end = text.end();
    while (it != end
        && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\v' || *it == '\f'))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    // Accumulates in 64 bits and stops growing past the 32-bit range, so any length is safe.
    const int64_t limit = negative ? -int64_t(INT_MIN) : int64_t(INT_MAX);
    int64_t value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it) {
        if (value <= limit)
            value = value * 10 + int64_t(*it - '0');
    }
    if (value > limit)
        value = limit;
    return int(negative ? -value : value);
}

int SkinWeightCode(int numericWeight)
{
    switch (numericWeight) {
    case wxFONTWEIGHT_NORMAL:
        return 90;
    case wxFONTWEIGHT_LIGHT:
        return 91;
    case wxFONTWEIGHT_BOLD:
        return 92;
    default:
        return numericWeight;
    }
}

int SkinNumericWeight(int code)
{
    switch (code) {
    case 90:
        return wxFONTWEIGHT_NORMAL;
    case 91:
        return wxFONTWEIGHT_LIGHT;
    case 92:
        return wxFONTWEIGHT_BOLD;
    default:
        return code >= 1 && code <= wxFONTWEIGHT_MAX ? code : int(wxFONTWEIGHT_NORMAL);
    }
}

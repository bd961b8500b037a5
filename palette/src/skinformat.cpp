#include "skinformat.h"

#include <climits>
#include <cstdint>

#include "settingkinds.h"

namespace wxStowletInternal {

// ---------------------------------------------------------------------------------------------
// The groups
// ---------------------------------------------------------------------------------------------

using S = wxStowlet;

namespace {

// The name of the settings list's entry, which must be of the kind the field holds.
template <StowletSettingKind Have, StowletSettingKind Want>
constexpr const char* Named(const char* name)
{
    // An entry whose kind changes in the settings list stops the build here. The accessor types
    // alone would not catch every mix-up, since Number and Choice both take an int.
    static_assert(Have == Want, "the setting is of another kind than the field");
    return name;
}

// A colour element may hold a colour or a colour kept as a pen.
template <StowletSettingKind Have> constexpr const char* NamedColour(const char* name)
{
    // A pen's setter takes a wxColour just as a colour's does, so both kinds fit the same element.
    static_assert(Have == StowletSettingKind::Colour || Have == StowletSettingKind::Pen,
        "the setting is no colour");
    return name;
}

// A colour element's accessors as plain functions: the window's own colour comes by value and its
// setter returns a result, unlike the list's.
template <auto Get> wxColour ColourOf(const wxStowlet& control) { return (control.*Get)(); }
// Drops whatever the setter returns, so every instance has the void signature that
// SkinRootElement::setColour needs.
template <auto Set> void SetColourOf(wxStowlet& control, const wxColour& colour)
{
    (control.*Set)(colour);
}

// Keeps an accessor's type out of deduction, so the field alone decides it.
template <class T> struct Same
{
    using Type = T;
};

// An element whose kind has a getter and a setter, kept in the fields get and set.
template <class Get, class Set>
constexpr SkinRootElement RootAccessors(const char* element, SkinRootKind kind,
    Get SkinRootElement::*get, typename Same<Get>::Type getter, Set SkinRootElement::*set,
    typename Same<Set>::Type setter)
{
    // The accessors of the other kinds keep their null defaults, so code walking the table must go
    // by kind before it calls one.
    SkinRootElement e { element, kind };
    e.*get = getter;
    e.*set = setter;
    return e;
}

// A picture's element: also where the control found its picture, which the writer names.
constexpr SkinRootElement WithOrigin(
    SkinRootElement e, const wxStowletPictureOrigin& (wxStowlet::*getOrigin)() const)
{
    e.getOrigin = getOrigin;
    return e;
}

// A Colour element written only when its colour is not the default.
constexpr SkinRootElement RootOptional(SkinRootElement e, wxColour (*defaultColour)())
{
    e.defaultColour = defaultColour;
    return e;
}

wxColour FilterHighlightDefault() { return WXSTOWLET_FILTER_HIGHLIGHT_DEFAULT; }
wxColour FilterHighlightTextDefault() { return WXSTOWLET_FILTER_HIGHLIGHT_TEXT_DEFAULT; }

// The group is an index into kSkinGroups, so it must be SkinButtons, SkinTabs or SkinItems;
// elements of other kinds keep -1.
constexpr SkinRootElement RootGroup(const char* element, int group)
{
    SkinRootElement e { element, SkinRootKind::Group };
    e.group = group;
    return e;
}

} // namespace

// A field refers to the list's entry Name: its element or attribute name and its accessors follow.
#define SKIN_NAME(Name, Kind) Named<StowletSettingKindOf::Name, StowletSettingKind::Kind>(#Name)
// Accepts the Colour kind alone; an entry kept as a pen fails the check in Named.
#define SKIN_COLOUR(Name)                                                                          \
    SkinColourField { SKIN_NAME(Name, Colour), &S::Get##Name, &S::Set##Name }
#define SKIN_FONT(Name)                                                                            \
    SkinFontField { SKIN_NAME(Name, Font), &S::Get##Name, &S::Set##Name }
// readDefault is text in the file's own form, such as "1", not a bool.
#define SKIN_FLAG(Name, readDefault)                                                               \
    SkinFlagField { SKIN_NAME(Name, Flag), &S::Get##Name, &S::Set##Name, readDefault }
#define SKIN_SIZE(Name, readDefault)                                                               \
    SkinSizeField { SKIN_NAME(Name, Number), &S::Get##Name, &S::Set##Name, readDefault }
// With a null setter and a null default, code that reads sizes has to test set before using
// either.
#define SKIN_SIZE_WRITTEN_ONLY(Name)                                                               \
    SkinSizeField { SKIN_NAME(Name, Number), &S::Get##Name, nullptr, nullptr }

// Indexed by SkinState, so the order must stay normal, hover, selected.
const char* const kSkinBackgroundElements[SkinStateCount]
    = { "NormalBackground", "HoverBackground", "SelectedBackground" };

// The list owns no elements: their array lives as long as the object it initialises, here until
// the program ends, so copies of the list stay valid.
const std::initializer_list<SkinFlagField> kSkinRootFlags = {
    SKIN_FLAG(ItemsTransparent, "1"),
    SKIN_FLAG(SelectedItemTransparent, "1"),
    SKIN_FLAG(UseBackground, "1"),
    SKIN_FLAG(UseStdArrows, "1"),
    SKIN_FLAG(SelectNewTab, "1"),
    SKIN_FLAG(PreDrawBackgrounds, "0"),
    SKIN_FLAG(ShowSelectionAlways, "0"),
};

// The rows must follow the enum SkinButtons, SkinTabs, SkinItems, because RootGroup stores those
// values as indexes. Background getters stand in SkinState order while the colours begin with
// hover; the pointers within a list share one type, so the compiler does not notice a swap.
// Buttons have empty size and font lists, over which a loop does nothing. The background setter
// takes all three states in one call.
const SkinGroup kSkinGroups[SkinGroupCount] = {
    // Buttons
    {
        { SKIN_COLOUR(ButtonHoverColour), SKIN_COLOUR(ButtonNormalColour),
            SKIN_COLOUR(ButtonSelectedColour) },
        { SKIN_FLAG(UseButtonBackground, "1") },
        {},
        { &S::GetButtonNormalBackground, &S::GetButtonHoverBackground,
            &S::GetButtonSelectedBackground },
        &S::SetButtonBackground,
        {},
    },
    // Tabs
    {
        { SKIN_COLOUR(TabHoverColour), SKIN_COLOUR(TabNormalColour), SKIN_COLOUR(TabSelectedColour),
            SKIN_COLOUR(TabTextColour) },
        { SKIN_FLAG(UseTabBackground, "1") },
        { SKIN_SIZE(TabHeight, "20"), SKIN_SIZE(TabSpacing, "1"),
            SKIN_SIZE_WRITTEN_ONLY(TabCaptionSpacing) },
        { &S::GetTabNormalBackground, &S::GetTabHoverBackground, &S::GetTabSelectedBackground },
        &S::SetTabBackground,
        { SKIN_FONT(TabNormalFont), SKIN_FONT(TabHoverFont), SKIN_FONT(TabSelectedFont) },
    },
    // Items
    {
        { SKIN_COLOUR(ItemHoverColour), SKIN_COLOUR(ItemNormalColour),
            SKIN_COLOUR(ItemSelectedColour), SKIN_COLOUR(ItemTextColour) },
        { SKIN_FLAG(UseItemNormalBackground, "0"), SKIN_FLAG(UseItemHoverBackground, "1"),
            SKIN_FLAG(UseItemSelectedBackground, "1") },
        { SKIN_SIZE(ItemHeight, "20"), SKIN_SIZE(ItemSpacing, "1"),
            SKIN_SIZE_WRITTEN_ONLY(ItemCaptionSpacing) },
        { &S::GetItemNormalBackground, &S::GetItemHoverBackground, &S::GetItemSelectedBackground },
        &S::SetItemBackground,
        { SKIN_FONT(ItemNormalFont), SKIN_FONT(ItemHoverFont), SKIN_FONT(ItemSelectedFont) },
    },
};

// A child of the root: its element name and the accessors of its kind (Colour, Image, Icons).
#define ROOT(element, Kind, getter, setter)                                                        \
    RootAccessors(element, SkinRootKind::Kind, &SkinRootElement::get##Kind, getter,                \
        &SkinRootElement::set##Kind, setter)
// Unlike SKIN_COLOUR this admits pens too, and it wraps the accessors in plain functions to fit
// the signatures of getColour and setColour.
#define ROOT_COLOUR(Name)                                                                          \
    ROOT(NamedColour<StowletSettingKindOf::Name>(#Name), Colour, &ColourOf<&S::Get##Name>,         \
        &SetColourOf<&S::Set##Name>)

const std::initializer_list<SkinRootElement> kSkinRootElements = {
    { SKIN_NAME(Style, Choice), SkinRootKind::Style },
    ROOT("BackgroundColour", Colour, &ColourOf<&S::GetBackgroundColour>,
        &SetColourOf<&S::SetBackgroundColour>),
    ROOT_COLOUR(BorderHighlightColour),
    ROOT_COLOUR(BorderShadowColour),
    WithOrigin(ROOT(SKIN_NAME(Background, Path), Image, &S::GetBackground, &S::SetBackground),
        &S::GetBackgroundOrigin),
    WithOrigin(ROOT("TabIcons", Icons, &S::GetTabIcons, &S::SetTabIcons), &S::GetTabIconsOrigin),
    WithOrigin(
        ROOT("ItemIcons", Icons, &S::GetItemIcons, &S::SetItemIcons), &S::GetItemIconsOrigin),
    { "Flags", SkinRootKind::Flags },
    RootGroup("Buttons", SkinButtons),
    RootGroup("Tabs", SkinTabs),
    RootGroup("Items", SkinItems),
    // Last, and known to no release before the filter's: older readers skip both.
    RootOptional(ROOT_COLOUR(FilterHighlightColour), &FilterHighlightDefault),
    RootOptional(ROOT_COLOUR(FilterHighlightTextColour), &FilterHighlightTextDefault),
};

#undef ROOT
#undef ROOT_COLOUR
#undef SKIN_NAME
#undef SKIN_COLOUR
#undef SKIN_FONT
#undef SKIN_FLAG
#undef SKIN_SIZE
#undef SKIN_SIZE_WRITTEN_ONLY

// ---------------------------------------------------------------------------------------------
// Numbers and weights
// ---------------------------------------------------------------------------------------------

wxString SkinNumberText(int value)
{
    // Conversion to uint32_t wraps modulo 2^32, so -1 becomes 4294967295; the outer cast gives %u
    // the exact type it expects.
    return wxString::Format("%u", static_cast<unsigned>(static_cast<uint32_t>(value)));
}

int SkinParseNumber(const wxString& text)
{
    wxString::const_iterator it = text.begin();
    const wxString::const_iterator end = text.end();
    // The characters are listed one by one, so the result does not depend on the locale.
    while (it != end
        && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\v' || *it == '\f'))
        ++it;
    bool negative = false;
    // At most one sign is taken: in "+-5" the minus is no digit, so the result is 0.
    if (it != end && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    // Accumulates in 64 bits and stops growing past the 32-bit range, so any length is safe.
    const int64_t limit = negative ? -int64_t(INT_MIN) : int64_t(INT_MAX);
    // Stays 0 when no digit follows, which covers empty text and text that starts with a letter.
    int64_t value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it) {
        // Once past the limit, further digits are consumed but not added. The largest value
        // reached is thus about ten times the limit, far inside 64 bits.
        if (value <= limit)
            value = value * 10 + int64_t(*it - '0');
    }
    // For "4294967295" the value passes the limit at the tenth digit and comes back as 2147483647.
    if (value > limit)
        value = limit;
    // Negating in 64 bits before narrowing lets -2147483648 through, whose magnitude does not fit
    // an int.
    return int(negative ? -value : value);
}

int SkinWeightCode(int numericWeight)
{
    // Bold, 700 in wxWidgets, is written as 92, while 600 passes through unchanged.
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
    // The classic codes are matched first because they also lie within 1..1000; 92 would otherwise
    // be taken as a very thin weight instead of bold.
    switch (code) {
    case 90:
        return wxFONTWEIGHT_NORMAL;
    case 91:
        return wxFONTWEIGHT_LIGHT;
    case 92:
        return wxFONTWEIGHT_BOLD;
    default:
        // A code such as 0, -5 or 1001 falls back to normal, so the result is a weight within the
        // scale for any input.
        return code >= 1 && code <= wxFONTWEIGHT_MAX ? code : int(wxFONTWEIGHT_NORMAL);
    }
}

} // namespace wxStowletInternal

// The looks of captions, items and scroll buttons as data: a row per group and state naming the
// accessors of the settings it draws with, so a look follows the settings however they are kept.
#include "look.h"

#include "systemlook.h"

namespace wxStowletInternal {

namespace {

using FontOf = const wxFont& (wxStowlet::*)() const;
using ColourOf = const wxColour& (wxStowlet::*)() const;
using SetOf = const wxStowletBitmapSet& (wxStowlet::*)() const;
using FlagOf = bool (wxStowlet::*)() const;

struct LookRow
{
    FontOf font; // null: no text
    ColourOf text; // null: no text
    ColourOf fill;
    SetOf background;
    FlagOf useBackground;
    FlagOf transparent; // null: never transparent
    StowletFrame frame;
    int cache, shortCache;
};

using S = wxStowlet;
using F = StowletFrame;

// Indexed by group, then state (normal, hover, selected).
const LookRow kLooks[3][3] = {
    {
        { &S::GetTabNormalFont, &S::GetTabTextColour, &S::GetTabNormalColour,
            &S::GetTabNormalBackground, &S::GetUseTabBackground, nullptr, F::Raised,
            S::CacheTabNormal, S::CacheShortTabNormal },
        { &S::GetTabHoverFont, &S::GetTabTextColour, &S::GetTabHoverColour,
            &S::GetTabHoverBackground, &S::GetUseTabBackground, nullptr, F::Raised,
            S::CacheTabHover, S::CacheShortTabHover },
        { &S::GetTabSelectedFont, &S::GetTabTextColour, &S::GetTabSelectedColour,
            &S::GetTabSelectedBackground, &S::GetUseTabBackground, nullptr, F::Sunken,
            S::CacheTabSelected, S::CacheShortTabSelected },
    },
    {
        // A hovered item leaves its fill out as a normal one does; only the selected one has a
        // transparency setting of its own.
        { &S::GetItemNormalFont, &S::GetItemTextColour, &S::GetItemNormalColour,
            &S::GetItemNormalBackground, &S::GetUseItemNormalBackground, &S::GetItemsTransparent,
            F::None, S::CacheItemNormal, -1 },
        { &S::GetItemHoverFont, &S::GetItemTextColour, &S::GetItemHoverColour,
            &S::GetItemHoverBackground, &S::GetUseItemHoverBackground, &S::GetItemsTransparent,
            F::Raised, S::CacheItemHover, -1 },
        { &S::GetItemSelectedFont, &S::GetItemTextColour, &S::GetItemSelectedColour,
            &S::GetItemSelectedBackground, &S::GetUseItemSelectedBackground,
            &S::GetSelectedItemTransparent, F::Sunken, S::CacheItemSelected, -1 },
    },
    {
        { nullptr, nullptr, &S::GetButtonNormalColour, &S::GetButtonNormalBackground,
            &S::GetUseButtonBackground, nullptr, F::Raised, -1, -1 },
        { nullptr, nullptr, &S::GetButtonHoverColour, &S::GetButtonHoverBackground,
            &S::GetUseButtonBackground, nullptr, F::Raised, -1, -1 },
        { nullptr, nullptr, &S::GetButtonSelectedColour, &S::GetButtonSelectedBackground,
            &S::GetUseButtonBackground, nullptr, F::Sunken, -1, -1 },
    },
};

StowletLookState StateOf(bool selected, bool hover)
{
    return selected ? kStowletSelectedLook : hover ? kStowletHoverLook : kStowletNormalLook;
}

} // namespace

StowletLook StowletLookOf(const wxStowlet& c, StowletLookGroup group, StowletLookState state)
{
    const LookRow& row = kLooks[group][state];
    StowletLook look { state, row.font ? &(c.*row.font)() : nullptr,
        row.text ? &(c.*row.text)() : nullptr, &(c.*row.fill)(), &(c.*row.background)(),
        (c.*row.useBackground)(), row.transparent && (c.*row.transparent)(), row.frame, row.cache,
        row.shortCache };
    // Text that follows the system stays readable on the fill it is drawn on.
    look.text = StowletSystemLookOf(c).TextOf(c, group, look);
    return look;
}

StowletLook StowletLookOf(const wxStowlet& c, const wxStowletTab& tab)
{
    return StowletLookOf(c, kStowletTabLooks, StateOf(tab.pressed, tab.hover));
}

StowletLook StowletLookOf(const wxStowlet& c, const wxStowletItem& item)
{
    return StowletLookOf(c, kStowletItemLooks, StateOf(item.selected || item.pressed, item.hover));
}

StowletLook StowletLookOf(const wxStowlet& c, const wxStowletScrollButton& button)
{
    return StowletLookOf(c, kStowletButtonLooks, StateOf(button.pressed, button.hover));
}

} // namespace wxStowletInternal

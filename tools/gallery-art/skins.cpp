// The settings of each gallery skin. Every setting a skin file holds is given here, so a skin
// never depends on the toolkit's default colours or fonts of the machine that wrote it.
#include <wxstowlet/stowlet.h>

#include "gallery.h"

namespace {

// The member order matters, because the skins below fill this with positional lists: in `{
// wxColour(96, 96, 108), wxColour(124, 124, 140), wxColour(0, 122, 204) }` the middle colour is
// the hover one.
struct Looks
{
    wxColour normal, hover, selected;
};

// A default-constructed wxFont is not a valid font, so each skin fills all three states for both
// tabs and items.
struct Fonts
{
    wxFont normal, hover, selected;
};

// The three sets of one background group; an empty prefix gives empty sets.
struct Backgrounds
{
    wxString normal, hover, selected; // prefixes of <prefix>_left.png etc.
};

// Plain values that a skin function fills in and Apply hands to the control. Numbers, flags and
// the style have defaults that a skin may leave alone. Colours and fonts have none and start out
// invalid, so a new skin has to assign every one of them.
struct SkinSpec
{
    int style = wxSTOWLET_STYLE_LIST;
    wxColour background, borderHighlight, borderShadow;
    wxString backgroundPath;
    wxString tabIcons, itemIcons;
    // One number serves as both width and height of an icon, so icons are square.
    int tabIconSize = 16, itemIconSize = 16;
    bool itemsTransparent = false, selectedItemTransparent = false;
    bool useBackground = false, useStdArrows = true, preDraw = false;

    Looks buttons;
    bool useButtonBackground = false;
    Backgrounds buttonBackgrounds;

    Looks tabs;
    wxColour tabText;
    bool useTabBackground = false;
    int tabHeight = 20, tabSpacing = 1;
    Backgrounds tabBackgrounds;
    Fonts tabFonts;

    Looks items;
    wxColour itemText;
    bool useItemNormal = false, useItemHover = false, useItemSelected = false;
    int itemHeight = 20, itemSpacing = 1;
    Backgrounds itemBackgrounds;
    Fonts itemFonts;
};

// The fonts name a face that the project's own packages install, so skins look alike on every
// machine that builds them.
wxFont Face(int points, bool bold = false)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
        bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false, "DejaVu Sans");
}

// Expands a prefix into its three picture names: "midnight/tab_hover" gives
// "midnight/tab_hover_left.png", "midnight/tab_hover_middle.png" and
// "midnight/tab_hover_right.png".
wxStowletBitmapSet Set(const wxString& prefix)
{
    // Without this test an empty prefix would turn into names such as "_left.png".
    if (prefix.empty())
        return wxStowletBitmapSet();
    return wxStowletBitmapSet(prefix + "_left.png", prefix + "_middle.png", prefix + "_right.png");
}

// Copies the whole spec to the control, defaults included. A field added to SkinSpec has no effect
// until a setter call for it is added here.
void Apply(wxStowlet& c, const SkinSpec& s)
{
    c.SetBackgroundColour(s.background);
    c.SetBorderHighlightColour(s.borderHighlight);
    c.SetBorderShadowColour(s.borderShadow);
    c.SetBackground(s.backgroundPath);
    c.SetTabIcons(s.tabIcons, s.tabIconSize, s.tabIconSize, true);
    c.SetItemIcons(s.itemIcons, s.itemIconSize, s.itemIconSize, true);
    c.SetItemsTransparent(s.itemsTransparent);
    c.SetSelectedItemTransparent(s.selectedItemTransparent);
    c.SetUseBackground(s.useBackground);
    c.SetUseStdArrows(s.useStdArrows);
    // These two settings have no field in SkinSpec, so they are the same in every gallery skin.
    c.SetSelectNewTab(true);
    c.SetShowSelectionAlways(true);

    c.SetButtonNormalColour(s.buttons.normal);
    c.SetButtonHoverColour(s.buttons.hover);
    c.SetButtonSelectedColour(s.buttons.selected);
    c.SetUseButtonBackground(s.useButtonBackground);
    // The sets are passed whatever the flag above says. A skin without button pictures, such as
    // Classic, passes three empty sets with the flag false.
    c.SetButtonBackground(Set(s.buttonBackgrounds.normal), Set(s.buttonBackgrounds.hover),
        Set(s.buttonBackgrounds.selected));

    c.SetTabNormalColour(s.tabs.normal);
    c.SetTabHoverColour(s.tabs.hover);
    c.SetTabSelectedColour(s.tabs.selected);
    c.SetTabTextColour(s.tabText);
    c.SetUseTabBackground(s.useTabBackground);
    c.SetTabHeight(s.tabHeight);
    c.SetTabSpacing(s.tabSpacing);
    c.SetTabBackground(
        Set(s.tabBackgrounds.normal), Set(s.tabBackgrounds.hover), Set(s.tabBackgrounds.selected));
    c.SetTabNormalFont(s.tabFonts.normal);
    c.SetTabHoverFont(s.tabFonts.hover);
    c.SetTabSelectedFont(s.tabFonts.selected);

    c.SetItemNormalColour(s.items.normal);
    c.SetItemHoverColour(s.items.hover);
    c.SetItemSelectedColour(s.items.selected);
    c.SetItemTextColour(s.itemText);
    // Items have a separate flag for each state, while buttons and tabs have one flag for all
    // three. A skin can therefore show pictures for hovered and selected items only.
    c.SetUseItemNormalBackground(s.useItemNormal);
    c.SetUseItemHoverBackground(s.useItemHover);
    c.SetUseItemSelectedBackground(s.useItemSelected);
    c.SetItemHeight(s.itemHeight);
    c.SetItemSpacing(s.itemSpacing);
    c.SetItemBackground(Set(s.itemBackgrounds.normal), Set(s.itemBackgrounds.hover),
        Set(s.itemBackgrounds.selected));
    c.SetItemNormalFont(s.itemFonts.normal);
    c.SetItemHoverFont(s.itemFonts.hover);
    c.SetItemSelectedFont(s.itemFonts.selected);

    c.SetPreDrawBackgrounds(s.preDraw);
    c.SetStyle(s.style);
}

void Midnight(wxStowlet& control)
{
    SkinSpec s;
    s.background = wxColour(30, 30, 34);
    s.borderHighlight = wxColour(72, 72, 84);
    s.borderShadow = wxColour(18, 18, 20);
    s.tabIcons = "midnight/tab_icons.png";
    s.itemIcons = "midnight/item_icons.png";
    s.itemsTransparent = true;
    s.buttons = { wxColour(96, 96, 108), wxColour(124, 124, 140), wxColour(0, 122, 204) };
    s.useButtonBackground = true;
    s.buttonBackgrounds
        = { "midnight/button_normal", "midnight/button_hover", "midnight/button_selected" };
    s.tabs = { wxColour(45, 45, 52), wxColour(58, 58, 68), wxColour(0, 122, 204) };
    s.tabText = wxColour(230, 230, 235);
    s.useTabBackground = true;
    s.tabHeight = 24;
    s.tabBackgrounds = { "midnight/tab_normal", "midnight/tab_hover", "midnight/tab_selected" };
    s.tabFonts = { Face(9), Face(9), Face(9) };
    // The normal item colour repeats the control background, so change both together.
    s.items = { wxColour(30, 30, 34), wxColour(56, 56, 66), wxColour(0, 84, 148) };
    s.itemText = wxColour(214, 214, 220);
    // useItemNormal keeps its default of false, so only these two states use item pictures.
    s.useItemHover = s.useItemSelected = true;
    s.itemHeight = 22;
    s.itemSpacing = 0;
    s.itemBackgrounds = { "", "midnight/item_hover", "midnight/item_selected" };
    s.itemFonts = { Face(9), Face(9), Face(9) };
    Apply(control, s);
}

// Drawn from colours alone: no background flag is set, and the only pictures named are the two
// icon files. Heights and spacings stay at the SkinSpec defaults, 20 and 1.
void Classic(wxStowlet& control)
{
    // Shared by the background and the normal state of buttons and tabs, so the three stay equal.
    const wxColour face(212, 208, 200);
    SkinSpec s;
    s.background = face;
    s.borderHighlight = wxColour(255, 255, 255);
    s.borderShadow = wxColour(128, 128, 128);
    s.tabIcons = "classic/tab_icons.png";
    s.itemIcons = "classic/item_icons.png";
    s.buttons = { face, wxColour(224, 221, 214), wxColour(190, 186, 178) };
    s.tabs = { face, wxColour(224, 221, 214), wxColour(190, 186, 178) };
    s.tabText = wxColour(0, 0, 0);
    // The same font in all three states keeps a tab's text at one width when it is hovered or
    // selected.
    s.tabFonts = { Face(9, true), Face(9, true), Face(9, true) };
    s.items = { wxColour(255, 255, 255), wxColour(255, 255, 225), wxColour(166, 202, 240) };
    s.itemText = wxColour(0, 0, 0);
    s.itemFonts = { Face(9), Face(9), Face(9) };
    Apply(control, s);
}

void Contrast(wxStowlet& control)
{
    SkinSpec s;
    s.background = wxColour(0, 0, 0);
    s.borderHighlight = wxColour(255, 255, 255);
    s.borderShadow = wxColour(255, 255, 0);
    s.tabIcons = "contrast/tab_icons.png";
    s.itemIcons = "contrast/item_icons.png";
    s.itemsTransparent = true;
    s.preDraw = true;
    s.buttons = { wxColour(255, 255, 255), wxColour(255, 255, 0), wxColour(0, 255, 255) };
    s.useButtonBackground = true;
    s.buttonBackgrounds
        = { "contrast/button_normal", "contrast/button_hover", "contrast/button_selected" };
    // Normal and hover are both black, so these colours cannot show hovering. The difference has
    // to come from the hover pictures, which need useTabBackground.
    s.tabs = { wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 160) };
    s.tabText = wxColour(255, 255, 255);
    s.useTabBackground = true;
    s.tabHeight = 26;
    s.tabSpacing = 2;
    s.tabBackgrounds = { "contrast/tab_normal", "contrast/tab_hover", "contrast/tab_selected" };
    s.tabFonts = { Face(10, true), Face(10, true), Face(10, true) };
    // As with the tabs, normal and hover share one colour, and useItemHover below brings in the
    // picture that tells them apart.
    s.items = { wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0, 0, 160) };
    s.itemText = wxColour(255, 255, 255);
    s.useItemHover = s.useItemSelected = true;
    s.itemHeight = 24;
    s.itemBackgrounds = { "", "contrast/item_hover", "contrast/item_selected" };
    s.itemFonts = { Face(10, true), Face(10, true), Face(10, true) };
    Apply(control, s);
}

// The one skin that changes the style and puts a picture behind the whole control.
void Meadow(wxStowlet& control)
{
    SkinSpec s;
    s.style = wxSTOWLET_STYLE_THUMBNAILS;
    s.background = wxColour(232, 240, 224);
    s.borderHighlight = wxColour(250, 255, 245);
    s.borderShadow = wxColour(120, 160, 100);
    s.backgroundPath = "meadow/background.png";
    // Has to accompany the path above, since the flag defaults to false.
    s.useBackground = true;
    s.tabIcons = "meadow/tab_icons.png";
    s.itemIcons = "meadow/item_icons.png";
    // Only item icons grow; tab icons stay at 16.
    s.itemIconSize = 24;
    s.itemsTransparent = true;
    s.buttons = { wxColour(150, 200, 125), wxColour(176, 220, 150), wxColour(120, 176, 98) };
    s.useButtonBackground = true;
    s.buttonBackgrounds
        = { "meadow/button_normal", "meadow/button_hover", "meadow/button_selected" };
    s.tabs = { wxColour(100, 166, 78), wxColour(128, 190, 100), wxColour(78, 146, 58) };
    s.tabText = wxColour(255, 255, 255);
    s.useTabBackground = true;
    s.tabHeight = 24;
    s.tabSpacing = 2;
    s.tabBackgrounds = { "meadow/tab_normal", "meadow/tab_hover", "meadow/tab_selected" };
    s.tabFonts = { Face(9, true), Face(9, true), Face(9, true) };
    s.items = { wxColour(232, 240, 224), wxColour(246, 250, 238), wxColour(200, 230, 180) };
    s.itemText = wxColour(30, 66, 30);
    s.useItemHover = s.useItemSelected = true;
    // Leaves 20 beyond the height of the 24 icon.
    s.itemHeight = 44;
    s.itemSpacing = 2;
    s.itemBackgrounds = { "", "meadow/item_hover", "meadow/item_selected" };
    // The selected item turns bold at the same point size, so its text can take more width than in
    // the other states.
    s.itemFonts = { Face(8), Face(8), Face(8, true) };
    Apply(control, s);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Callers get the skins in the order listed.
const std::vector<GallerySkin>& GallerySkins()
{
    // Each name must match the folder written into the paths of its function, as "midnight" does
    // in "midnight/tab_icons.png". The functions are local to this file, so a new skin is
    // reachable only through an entry here.
    static const std::vector<GallerySkin> skins = {
        { "midnight", &Midnight },
        { "classic", &Classic },
        { "contrast", &Contrast },
        { "meadow", &Meadow },
    };
    return skins;
}

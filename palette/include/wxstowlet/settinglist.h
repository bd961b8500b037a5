// The control's one-value skin settings as one list, read by everything that walks them: the
// control's members and setters, the skin file's groups and the skin editor's property sheet,
// whose rows are made from it. A new setting is one line here, its getter and setter declared
// (with their documentation) in wxstowlet/control.h, and its name placed in the orders that need
// it, which refer to entries by name: the skin file's groups and the sheet's layout (with the
// row's help text, which the editor requires of every entry).
#ifndef WXSTOWLET_SETTINGLIST_H
#define WXSTOWLET_SETTINGLIST_H

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

// Calls X(Name, member, Kind, Default, Effect) for every setting.
// Name: the setting, its getter GetName and setter SetName, and its name in skin files and on
// the editor's sheet. member: m_member, the member of the control's private state holding the
// value. Kind: the value, one of Flag (bool), Number (int, in pixels), Choice (int, one of named
// values), Path (an image path), Colour, Font, Pen (a colour kept as a 1-pixel solid pen).
// Default: the value of a new control; a colour or font default may name background and font,
// the window's own colour and font when the window is made. Effect: what the setter does after
// storing the value: Store (nothing), Repaint, Tabs (re-places the captions), Items (re-places
// the captions and items), or Own (a setter written by hand in appearance.cpp).
#define WXSTOWLET_SETTINGS(X)                                                                      \
    X(Style, style, Choice, 0, Own)                                                                \
    X(Background, backgroundPath, Path, wxString(), Own)                                           \
    X(UseBackground, useBackground, Flag, true, Repaint)                                           \
    X(BorderHighlightColour, borderHighlightPen, Pen, wxColour(255, 255, 255), Store)              \
    X(BorderShadowColour, borderShadowPen, Pen, wxColour(128, 128, 128), Store)                    \
    X(ItemsTransparent, itemsTransparent, Flag, false, Repaint)                                    \
    X(SelectedItemTransparent, selectedItemTransparent, Flag, false, Repaint)                      \
    X(UseStdArrows, useStdArrows, Flag, true, Repaint)                                             \
    X(PreDrawBackgrounds, preDrawBackgrounds, Flag, false, Own)                                    \
    X(SelectNewTab, selectNewTab, Flag, true, Store)                                               \
    X(ShowSelectionAlways, showSelectionAlways, Flag, true, Store)                                 \
    X(TabHeight, tabHeight, Number, 20, Tabs)                                                      \
    X(TabSpacing, tabSpacing, Number, 1, Tabs)                                                     \
    X(TabCaptionSpacing, tabCaptionSpacing, Number, 2, Repaint)                                    \
    X(TabNormalColour, tabNormalColour, Colour, background, Repaint)                               \
    X(TabHoverColour, tabHoverColour, Colour, background, Repaint)                                 \
    X(TabSelectedColour, tabSelectedColour, Colour, background, Repaint)                           \
    X(TabTextColour, tabTextColour, Colour, wxColour(0, 0, 0), Repaint)                            \
    X(TabNormalFont, tabNormalFont, Font, font, Repaint)                                           \
    X(TabHoverFont, tabHoverFont, Font, font, Repaint)                                             \
    X(TabSelectedFont, tabSelectedFont, Font, font, Repaint)                                       \
    X(UseTabBackground, useTabBackground, Flag, false, Repaint)                                    \
    X(ItemHeight, itemHeight, Number, 20, Items)                                                   \
    X(ItemSpacing, itemSpacing, Number, 1, Items)                                                  \
    X(ItemCaptionSpacing, itemCaptionSpacing, Number, 1, Repaint)                                  \
    X(ItemNormalColour, itemNormalColour, Colour, background, Repaint)                             \
    X(ItemHoverColour, itemHoverColour, Colour, wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK),  \
        Repaint)                                                                                   \
    X(ItemSelectedColour, itemSelectedColour, Colour,                                              \
        wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT), Repaint)                          \
    X(ItemTextColour, itemTextColour, Colour, wxColour(0, 0, 0), Repaint)                          \
    X(ItemNormalFont, itemNormalFont, Font, font, Repaint)                                         \
    X(ItemHoverFont, itemHoverFont, Font, font, Repaint)                                           \
    X(ItemSelectedFont, itemSelectedFont, Font, font, Repaint)                                     \
    X(UseItemNormalBackground, useItemNormalBackground, Flag, false, Repaint)                      \
    X(UseItemHoverBackground, useItemHoverBackground, Flag, false, Repaint)                        \
    X(UseItemSelectedBackground, useItemSelectedBackground, Flag, false, Repaint)                  \
    X(ButtonNormalColour, buttonNormalColour, Colour, background, Repaint)                         \
    X(ButtonHoverColour, buttonHoverColour, Colour, background, Repaint)                           \
    X(ButtonSelectedColour, buttonSelectedColour, Colour, background, Repaint)                     \
    X(UseButtonBackground, useButtonBackground, Flag, false, Repaint)                              \
    X(FilterHighlightColour, filterHighlightColour, Colour, WXSTOWLET_FILTER_HIGHLIGHT_DEFAULT,    \
        Repaint)                                                                                   \
    X(FilterHighlightTextColour, filterHighlightTextColour, Colour,                                \
        WXSTOWLET_FILTER_HIGHLIGHT_TEXT_DEFAULT, Repaint)

// The default fill of the filter's highlight; a skin file that keeps it leaves it out.
#define WXSTOWLET_FILTER_HIGHLIGHT_DEFAULT wxColour(255, 226, 92)
// The default text colour of the filter's highlight; a skin file that keeps it leaves it out.
#define WXSTOWLET_FILTER_HIGHLIGHT_TEXT_DEFAULT wxColour(0, 0, 0)

#endif

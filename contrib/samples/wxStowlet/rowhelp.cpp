// Descriptions of the property sheet's rows.
#include "rowhelp.h"

#include <wx/intl.h>
#include <wxstowlet/settinglist.h>

namespace {

// The description of each entry of the control's settings list, by the entry's name: the table
// below names every entry, so an entry without a description here does not compile.
namespace SettingHelp {
// Each constant carries the exact name of its entry in the settings list, because SETTING_HELP
// writes SettingHelp::Name to reach it. wxTRANSLATE only marks the text for the message catalogue
// and leaves the English in place, which keeps the constant constexpr. The translation is looked
// up in RowDescription, once a row is asked for.
constexpr const char* Style
    = wxTRANSLATE("How the open tab shows its items: a list, or thumbnails.");
constexpr const char* Background = wxTRANSLATE("The picture tiled behind the tabs and items.");
constexpr const char* UseBackground
    = wxTRANSLATE("Draw the background picture instead of the background colour.");
constexpr const char* BorderHighlightColour
    = wxTRANSLATE("The light edge of raised and sunken frames.");
constexpr const char* BorderShadowColour
    = wxTRANSLATE("The dark edge of raised and sunken frames.");
// Items have two transparency settings: this one covers the normal and hover looks, the next one
// the selected look. The colour texts further down name whichever of the two applies to them.
constexpr const char* ItemsTransparent
    = wxTRANSLATE("Let the background show through items in their normal and hover looks.");
constexpr const char* SelectedItemTransparent
    = wxTRANSLATE("Let the background show through the selected item.");
constexpr const char* UseStdArrows
    = wxTRANSLATE("Draw the toolkit's arrows on the scroll buttons.");
constexpr const char* PreDrawBackgrounds
    = wxTRANSLATE("Render the three-part backgrounds once and reuse them.");
constexpr const char* SelectNewTab = wxTRANSLATE("Open a tab as soon as it is added.");
constexpr const char* ShowSelectionAlways
    = wxTRANSLATE("Keep the selected item marked while the pointer is elsewhere.");
// The range is part of the translatable text, so a change of the limits means a new string here
// and a new translation for it. The same range is repeated in the other height and spacing texts.
constexpr const char* TabHeight = wxTRANSLATE("The height of a caption, in pixels (0 to 4096).");
constexpr const char* TabSpacing = wxTRANSLATE("The gap between captions, in pixels (0 to 4096).");
constexpr const char* TabCaptionSpacing
    = wxTRANSLATE("The gap between a caption's icon and its text (0 to 4096).");
// The compiler joins the pieces into one literal, and the whole sentence is the key for the
// translation. Each piece that is continued therefore ends in a blank, or two words would run
// together. The setting name inside the text is plain text too: renaming the setting does not
// change it.
constexpr const char* TabNormalColour = wxTRANSLATE("A caption's colour when it is neither "
                                                    "open nor under the pointer. Not drawn while "
                                                    "UseTabBackground is on.");
constexpr const char* TabHoverColour = wxTRANSLATE(
    "The colour of the caption under the pointer. Not drawn while UseTabBackground is on.");
constexpr const char* TabSelectedColour
    = wxTRANSLATE("The colour of the open tab's caption. Not drawn while UseTabBackground is on.");
constexpr const char* TabTextColour = wxTRANSLATE("The colour of caption text.");
constexpr const char* TabNormalFont = wxTRANSLATE("The font of captions in their normal look.");
constexpr const char* TabHoverFont = wxTRANSLATE("The font of the caption under the pointer.");
constexpr const char* TabSelectedFont = wxTRANSLATE("The font of the open tab's caption.");
// "Tab Background" in this text is the picture row described at the end of kRowHelp, not this
// setting.
constexpr const char* UseTabBackground
    = wxTRANSLATE("Draw tab captions from the Tab Background pictures.");
constexpr const char* ItemHeight
    = wxTRANSLATE("The height of an item in a list, in pixels (0 to 4096).");
constexpr const char* ItemSpacing = wxTRANSLATE("The gap between items, in pixels (0 to 4096).");
constexpr const char* ItemCaptionSpacing
    = wxTRANSLATE("The gap between an item's icon and its text (0 to 4096).");
// Two settings can hide an item colour, its transparency and its pictures, so both are named. The
// selected look has its own transparency setting and names that one instead.
constexpr const char* ItemNormalColour = wxTRANSLATE("An item's colour in its normal look. Not "
                                                     "drawn while ItemsTransparent or "
                                                     "UseItemNormalBackground is on.");
constexpr const char* ItemHoverColour = wxTRANSLATE("The colour of the item under the pointer. "
                                                    "Not drawn while ItemsTransparent or "
                                                    "UseItemHoverBackground is on.");
constexpr const char* ItemSelectedColour = wxTRANSLATE("The colour of the selected item. Not "
                                                       "drawn while SelectedItemTransparent or "
                                                       "UseItemSelectedBackground is on.");
constexpr const char* ItemTextColour = wxTRANSLATE("The colour of item text.");
constexpr const char* ItemNormalFont = wxTRANSLATE("The font of items in their normal look.");
constexpr const char* ItemHoverFont = wxTRANSLATE("The font of the item under the pointer.");
constexpr const char* ItemSelectedFont = wxTRANSLATE("The font of the selected item.");
constexpr const char* UseItemNormalBackground
    = wxTRANSLATE("Draw items in their normal look from the pictures.");
constexpr const char* UseItemHoverBackground
    = wxTRANSLATE("Draw the item under the pointer from the pictures.");
constexpr const char* UseItemSelectedBackground
    = wxTRANSLATE("Draw the selected item from the pictures.");
constexpr const char* ButtonNormalColour = wxTRANSLATE(
    "A scroll button's colour in its normal look. Not drawn while UseButtonBackground is on.");
constexpr const char* ButtonHoverColour = wxTRANSLATE("The colour of the scroll button under the "
                                                      "pointer. Not drawn while "
                                                      "UseButtonBackground is on.");
constexpr const char* ButtonSelectedColour = wxTRANSLATE(
    "The colour of a pressed scroll button. Not drawn while UseButtonBackground is on.");
constexpr const char* UseButtonBackground
    = wxTRANSLATE("Draw the scroll buttons from the Button Background pictures.");
constexpr const char* FilterHighlightColour
    = wxTRANSLATE("The fill behind the part of an item's caption that matched the filter.");
constexpr const char* FilterHighlightTextColour
    = wxTRANSLATE("The colour of the part of an item's caption that matched the filter.");
} // namespace SettingHelp

// One line of the lookup table. Both pointers refer to string literals, which live as long as the
// program, so nothing is owned or freed.
struct RowHelp
{
    // Compared with the row's name as it stands, so it must never be translated.
    const char* name;
    // The English text, which serves as the key for wxGetTranslation.
    const char* text;
};

// The macro turns each entry of the settings list into one line: TabHeight becomes { "TabHeight",
// SettingHelp::TabHeight }. Its other four parameters are there only because the list passes them.
// A new setting needs just a constant above, while a row outside the list needs a line of its own
// at the end.
const RowHelp kRowHelp[] = {
#define SETTING_HELP(Name, member, Kind, Default, Effect) { #Name, SettingHelp::Name },
    WXSTOWLET_SETTINGS(SETTING_HELP)
#undef SETTING_HELP
    // The rows that are no entry of the list.
    { "BackgroundColour",
        wxTRANSLATE("The colour behind tabs and items when no picture is used.") },
    { "Tab Background",
        wxTRANSLATE("Left, middle and right pictures of a caption, for each look.") },
    { "Item Background",
        wxTRANSLATE("Left, middle and right pictures of an item, for each look.") },
    { "Button Background",
        wxTRANSLATE("Left, middle and right pictures of a scroll button, for each look.") },
};

} // namespace

// Walks the table from the top and translates the first match on each call, so the text follows
// the language in use at that moment.
wxString RowDescription(const wxString& name)
{
    // Sub-rows are named "parent.child" and share the parent's text: "TabNormalFont.Face" is
    // looked up as "TabNormalFont". A name without a dot comes back whole.
    const wxString row = name.BeforeFirst('.');
    for (const RowHelp& help : kRowHelp) {
        // The match is exact, including case and the blank in names such as "Tab Background".
        if (row == help.name)
            return wxGetTranslation(help.text);
    }
    // A row without an entry is no error: the caller gets an empty text.
    return wxString();
}

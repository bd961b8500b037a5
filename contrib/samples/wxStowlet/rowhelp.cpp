// Descriptions of the property sheet's rows.
#include "rowhelp.h"

#include <wx/intl.h>
#include <wxstowlet/settinglist.h>

namespace {

// The description of each entry of the control's settings list, by the entry's name: the table
// below names every entry, so an entry without a description here does not compile.
namespace SettingHelp {
// The sheet's choice row labels the two values "List" and "Thumbnails", so this wording has to
// follow those labels. A constant must carry its entry's exact name, because the table pastes that
// name after SettingHelp::. A constant left behind when its entry goes is not caught there.
constexpr const char* Style = "How the open tab shows its items: a list, or thumbnails.";
constexpr const char* Background = "The picture tiled behind the tabs and items.";
constexpr const char* UseBackground
    = "Draw the background picture instead of the background colour.";
constexpr const char* BorderHighlightColour = "The light edge of raised and sunken frames.";
constexpr const char* BorderShadowColour = "The dark edge of raised and sunken frames.";
constexpr const char* ItemsTransparent
    = "Let the background show through items in their normal look.";
constexpr const char* SelectedItemTransparent
    = "Let the background show through the selected item.";
constexpr const char* UseStdArrows = "Draw the toolkit's arrows on the scroll buttons.";
// In the sheet, an edit of Tab Background rebuilds the caches only while this switch is on; an
// edit of Item Background rebuilds them either way.
constexpr const char* PreDrawBackgrounds = "Render the three-part backgrounds once and reuse them.";
constexpr const char* SelectNewTab = "Open a tab as soon as it is added.";
constexpr const char* ShowSelectionAlways
    = "Keep the selected item marked while the pointer is elsewhere.";
// The limit is plain text here and in the five other length rows. The sheet clamps an edit to
// kMaxLength, so a change of that constant needs these texts changed by hand.
constexpr const char* TabHeight = "The height of a caption, in pixels (0 to 4096).";
constexpr const char* TabSpacing = "The gap between captions, in pixels (0 to 4096).";
constexpr const char* TabCaptionSpacing
    = "The gap between a caption's icon and its text (0 to 4096).";
constexpr const char* TabNormalColour
    = "A caption's colour when it is neither open nor under the pointer.";
constexpr const char* TabHoverColour = "The colour of the caption under the pointer.";
constexpr const char* TabSelectedColour = "The colour of the open tab's caption.";
constexpr const char* TabTextColour = "The colour of caption text.";
constexpr const char* TabNormalFont = "The font of captions in their normal look.";
constexpr const char* TabHoverFont = "The font of the caption under the pointer.";
constexpr const char* TabSelectedFont = "The font of the open tab's caption.";
constexpr const char* UseTabBackground = "Draw tab captions from the Tab Background pictures.";
constexpr const char* ItemHeight = "The height of an item in a list, in pixels (0 to 4096).";
constexpr const char* ItemSpacing = "The gap between items, in pixels (0 to 4096).";
constexpr const char* ItemCaptionSpacing
    = "The gap between an item's icon and its text (0 to 4096).";
constexpr const char* ItemNormalColour = "An item's colour in its normal look.";
constexpr const char* ItemHoverColour = "The colour of the item under the pointer.";
constexpr const char* ItemSelectedColour = "The colour of the selected item.";
constexpr const char* ItemTextColour = "The colour of item text.";
constexpr const char* ItemNormalFont = "The font of items in their normal look.";
constexpr const char* ItemHoverFont = "The font of the item under the pointer.";
constexpr const char* ItemSelectedFont = "The font of the selected item.";
// Items have one switch for each look, while tabs and buttons have a single one. Any of them being
// on is enough to tick the "Toggle skin" box.
constexpr const char* UseItemNormalBackground
    = "Draw items in their normal look from the pictures.";
constexpr const char* UseItemHoverBackground = "Draw the item under the pointer from the pictures.";
constexpr const char* UseItemSelectedBackground = "Draw the selected item from the pictures.";
constexpr const char* ButtonNormalColour = "A scroll button's colour in its normal look.";
constexpr const char* ButtonHoverColour = "The colour of the scroll button under the pointer.";
constexpr const char* ButtonSelectedColour = "The colour of a pressed scroll button.";
constexpr const char* UseButtonBackground
    = "Draw the scroll buttons from the Button Background pictures.";
} // namespace SettingHelp

struct RowHelp
{
    // Compared with the row's name in the grid, so the four names written by hand must match those
    // in the sheet's settings table, spaces and case included.
    const char* name;
    // Kept untranslated: the table is built at program start, and the translation is looked up on
    // each call instead.
    const char* text;
};

// For the entry Style the macro yields { "Style", SettingHelp::Style } and ignores its other
// arguments. The order has no effect as long as names stay unique, since the first match is
// returned.
const RowHelp kRowHelp[] = {
#define SETTING_HELP(Name, member, Kind, Default, Effect) { #Name, SettingHelp::Name },
    WXSTOWLET_SETTINGS(SETTING_HELP)
#undef SETTING_HELP
    // The rows that are no entry of the list.
    { "BackgroundColour", "The colour behind tabs and items when no picture is used." },
    { "Tab Background", "Left, middle and right pictures of a caption, for each look." },
    { "Item Background", "Left, middle and right pictures of an item, for each look." },
    { "Button Background", "Left, middle and right pictures of a scroll button, for each look." },
};

} // namespace

wxString RowDescription(const wxString& name)
{
    // The grid names a sub-row "Parent.Child", so "ItemNormalFont.Point Size" is looked up as
    // "ItemNormalFont". A name without a dot comes back whole.
    const wxString row = name.BeforeFirst('.');
    for (const RowHelp& help : kRowHelp) {
        // The whole name must be equal, so "Background" does not pick up the text of
        // "BackgroundColour".
        if (row == help.name)
            return wxGetTranslation(help.text);
    }
    // Reached for a category such as "Appearance", for example; the selection handler then blanks
    // the help area.
    return wxString();
}

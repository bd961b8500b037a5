// Descriptions of the property sheet's rows.
#include "rowhelp.h"

#include <wx/intl.h>

namespace {

struct RowHelp
{
    const char* name;
    const char* text;
};

const RowHelp kRowHelp[] = {
    { "Style", "How the open tab shows its items: a list, or thumbnails." },
    { "Background", "The picture tiled behind the tabs and items." },
    { "UseBackground", "Draw the background picture instead of the background colour." },
    { "UseTabBackground", "Draw tab captions from the Tab Background pictures." },
    { "UseItemNormalBackground", "Draw items in their normal look from the pictures." },
    { "UseItemHoverBackground", "Draw the item under the pointer from the pictures." },
    { "UseItemSelectedBackground", "Draw the selected item from the pictures." },
    { "UseButtonBackground", "Draw the scroll buttons from the Button Background pictures." },
    { "UseStdArrows", "Draw the toolkit's arrows on the scroll buttons." },
    { "SelectNewTab", "Open a tab as soon as it is added." },
    { "ShowSelectionAlways", "Keep the selected item marked while the pointer is elsewhere." },
    { "PreDrawBackgrounds", "Render the three-part backgrounds once and reuse them." },
    { "ItemsTransparent", "Let the background show through items in their normal look." },
    { "SelectedItemTransparent", "Let the background show through the selected item." },
    { "BackgroundColour", "The colour behind tabs and items when no picture is used." },
    { "BorderHighlightColour", "The light edge of raised and sunken frames." },
    { "BorderShadowColour", "The dark edge of raised and sunken frames." },
    { "Tab Background", "Left, middle and right pictures of a caption, for each look." },
    { "TabNormalColour", "A caption's colour when it is neither open nor under the pointer." },
    { "TabHoverColour", "The colour of the caption under the pointer." },
    { "TabSelectedColour", "The colour of the open tab's caption." },
    { "TabTextColour", "The colour of caption text." },
    { "TabNormalFont", "The font of captions in their normal look." },
    { "TabHoverFont", "The font of the caption under the pointer." },
    { "TabSelectedFont", "The font of the open tab's caption." },
    { "Item Background", "Left, middle and right pictures of an item, for each look." },
    { "ItemNormalColour", "An item's colour in its normal look." },
    { "ItemHoverColour", "The colour of the item under the pointer." },
    { "ItemSelectedColour", "The colour of the selected item." },
    { "ItemTextColour", "The colour of item text." },
    { "ItemNormalFont", "The font of items in their normal look." },
    { "ItemHoverFont", "The font of the item under the pointer." },
    { "ItemSelectedFont", "The font of the selected item." },
    { "Button Background", "Left, middle and right pictures of a scroll button, for each look." },
    { "ButtonNormalColour", "A scroll button's colour in its normal look." },
    { "ButtonHoverColour", "The colour of the scroll button under the pointer." },
    { "ButtonSelectedColour", "The colour of a pressed scroll button." },
    { "TabHeight", "The height of a caption, in pixels (0 to 4096)." },
    { "TabSpacing", "The gap between captions, in pixels (0 to 4096)." },
    { "TabCaptionSpacing", "The gap between a caption's icon and its text (0 to 4096)." },
    { "ItemHeight", "The height of an item in a list, in pixels (0 to 4096)." },
    { "ItemSpacing", "The gap between items, in pixels (0 to 4096)." },
    { "ItemCaptionSpacing", "The gap between an item's icon and its text (0 to 4096)." },
};

} // namespace

wxString RowDescription(const wxString& name)
{
    const wxString row = name.BeforeFirst('.');
    for (const RowHelp& help : kRowHelp) {
        if (row == help.name)
            return wxGetTranslation(help.text);
    }
    return wxString();
}

// The palette's context menu in the editor: Rename and Delete on the item under the pointer.
#ifndef STOWLET_EDITOR_PALETTEMENU_H
#define STOWLET_EDITOR_PALETTEMENU_H

#include <functional>

class wxStowlet;
class wxStowletTab;

// Offers the menu on a right click (or the menu key) over one of palette's items.
// deleteItem deletes the chosen item (the editor makes that an undoable step).
void BindPaletteMenu(
    wxStowlet* palette, std::function<void(wxStowletTab* tab, int index)> deleteItem);

#endif

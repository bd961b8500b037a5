// The palette's context menu in the editor: Rename and Delete on the item under the pointer.
#ifndef STOWLET_EDITOR_PALETTEMENU_H
#define STOWLET_EDITOR_PALETTEMENU_H

class wxStowlet;

// Offers the menu on a right click (or the menu key) over one of palette's items.
void BindPaletteMenu(wxStowlet* palette);

#endif

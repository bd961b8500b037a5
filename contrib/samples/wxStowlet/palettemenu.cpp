// The palette's context menu: the control lets wxEVT_CONTEXT_MENU through and tells what is
// under the pointer; the editor offers Rename (in place) and Delete for an item.
#include "palettemenu.h"

#include <wx/menu.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"

void BindPaletteMenu(
    wxStowlet* palette, std::function<void(wxStowletTab* tab, int index)> deleteItem)
{
    palette->Bind(wxEVT_CONTEXT_MENU, [palette, deleteItem](wxContextMenuEvent& event) {
        // From the keyboard the position is unknown: the selected item of the open tab.
        wxStowletItem* object = nullptr;
        if (event.GetPosition() == wxDefaultPosition) {
            if (wxStowletTab* tab = palette->GetSelectedTab())
                object = tab->GetItem(tab->GetSelectedIndex());
        } else {
            object = palette->HitTestObject(palette->ScreenToClient(event.GetPosition()));
        }
        if (!object || object->IsTab()) {
            event.Skip();
            return;
        }
        // The menu runs a loop of its own, in which the item or its tab may go.
        wxToolObjectRef<wxStowletTab> tab(object->GetParentTab());
        wxToolObjectRef<wxStowletItem> item(object);
        wxMenu menu;
        menu.Append(ID_ITEM_MENU_RENAME, _("Rename"));
        menu.Append(ID_ITEM_MENU_DELETE, _("Delete"))->Enable(object->deletable);
        const int chosen = palette->GetPopupMenuSelectionFromUser(menu);
        wxStowletTab* stillTab = tab;
        wxStowletItem* stillItem = item;
        if (!stillTab || !stillItem || stillTab->GetItemIndex(stillItem) < 0)
            return;
        if (chosen == ID_ITEM_MENU_RENAME)
            palette->EditCaption(stillItem);
        else if (chosen == ID_ITEM_MENU_DELETE)
            deleteItem(stillTab, stillTab->GetItemIndex(stillItem));
    });
}

// The data of a palette item dragged out of the control: a format of its own, which a host's
// canvas accepts with a wxDropTarget, and the caption as plain text for any text target.
#ifndef WXSTOWLET_DATAOBJECT_H
#define WXSTOWLET_DATAOBJECT_H

#include <wx/dataobj.h>

#include "wxstowlet/export.h"

class wxStowletItem;

// The item format, "application/x-wxstowlet-item", carries UTF-8 text of six lines:
//   wxStowletItem 1 / id / icon index / tab index / item index / caption
// A drop target gives an empty object to its wxDropTarget and reads the fields after GetData().
class WXSTOWLET_EXPORT wxStowletItemDataObject : public wxDataObjectComposite
{
public:
    wxStowletItemDataObject(); // empty, to receive into
    // The item's caption, id and icon index with the indexes of its tab and of the item.
    wxStowletItemDataObject(const wxStowletItem& item, int tabIndex, int itemIndex);

    static const wxDataFormat& GetItemFormat(); // the item format

    // True when an item arrived (or was set) in the item format and reads back whole; a drop
    // of plain text only, or malformed item data, gives false and the fields below their
    // defaults (empty caption, ids and indexes -1).
    bool HasItem() const;
    wxString GetCaption() const; // the item's caption
    int GetItemId() const; // the item's id
    int GetIconIndex() const; // the item's index into the palette's item icons
    int GetTabIndex() const; // the index of the item's tab when the drag began
    int GetItemIndex() const; // the item's index in its tab when the drag began
    // The plain text part: the caption, or what a text source dropped.
    wxString GetText() const;

private:
    struct Fields
    {
        bool ok = false;
        wxString caption;
        long id = -1, icon = -1, tab = -1, item = -1;
    };
    Fields Read() const;

    wxCustomDataObject* m_item; // owned by the composite
    wxTextDataObject* m_text; // owned by the composite
};

#endif

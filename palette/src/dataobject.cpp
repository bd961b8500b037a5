// The dragged item's data: writing and reading the item format.
#include "wxstowlet/dataobject.h"

#include <climits>

#include "wxstowlet/toolobject.h"

namespace {

// Carries one item as two parallel formats: a private text record and the plain caption. The
// constructor taking an item fills both. Read() parses the record afresh on each call, and the
// item getters go through it, so they follow whatever data the object holds at that moment.
const char kMagic[] = "wxStowletItem 1";

} // namespace

const wxDataFormat& wxStowletItemDataObject::GetItemFormat()
{
    static const wxDataFormat format("application/x-wxstowlet-item");
    return format;
}

wxStowletItemDataObject::wxStowletItemDataObject()
    : m_item(new wxCustomDataObject(GetItemFormat()))
    , m_text(new wxTextDataObject)
{
    // The composite owns both parts from here on; the item record is the preferred format.
    Add(m_item, true);
    Add(m_text);
}

wxStowletItemDataObject::wxStowletItemDataObject(
    const wxStowletItem& item, int tabIndex, int itemIndex)
    : wxStowletItemDataObject()
{
    const wxString text = wxString::Format("%s\n%d\n%d\n%d\n%d\n", kMagic, item.GetId(),
                              item.GetIconIndex(), tabIndex, itemIndex)
        + item.GetCaption();
    // The length leaves out the terminating null, so Read() must pass the stored size when it
    // decodes.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    m_item->SetData(utf8.length(), utf8.data());
    m_text->SetText(item.GetCaption());
}

wxStowletItemDataObject::Fields wxStowletItemDataObject::Read() const
{
    Fields fields;
    const size_t size = m_item->GetSize();
    if (size == 0)
        return fields;
    const wxString text = wxString::FromUTF8(static_cast<const char*>(m_item->GetData()), size);
    // Five number lines, then the caption, which may hold line breaks of its own.
    wxString rest = text;
    wxString lines[5];
    // With id 7, icon 2, tab 0, item 3 and caption "A\nB", the loop takes the marker, "7", "2",
    // "0" and "3", leaving "A\nB" whole.
    for (wxString& line : lines) {
        const int end = rest.Find('\n');
        if (end == wxNOT_FOUND)
            return fields;
        line = rest.Left(end);
        rest = rest.Mid(end + 1);
    }
    long* const numbers[] = { &fields.id, &fields.icon, &fields.tab, &fields.item };
    if (lines[0] != kMagic)
        return fields;
    // The range check keeps the getters' int casts lossless where long is wider. A bad line
    // returns fresh Fields, dropping numbers already parsed.
    for (int i = 0; i < 4; ++i)
        if (!lines[i + 1].ToLong(numbers[i]) || *numbers[i] < INT_MIN || *numbers[i] > INT_MAX)
            return Fields();
    fields.caption = rest;
    fields.ok = true;
    return fields;
}

bool wxStowletItemDataObject::HasItem() const { return Read().ok; }
wxString wxStowletItemDataObject::GetCaption() const { return Read().caption; }
int wxStowletItemDataObject::GetItemId() const { return int(Read().id); }
int wxStowletItemDataObject::GetIconIndex() const { return int(Read().icon); }
int wxStowletItemDataObject::GetTabIndex() const { return int(Read().tab); }
int wxStowletItemDataObject::GetItemIndex() const { return int(Read().item); }
// Read from the text part, so it does not depend on a valid item record.
wxString wxStowletItemDataObject::GetText() const { return m_text->GetText(); }

/*
 * Lets bitmap sets and whole backgrounds travel inside wxVariant, and gives access to their parts
 * by position. The stream operators wrap a copy in a new data object, and the lookup functions
 * find it again by its dynamic class, returning null on a mismatch. Lookups come in two strengths:
 * the FromVariant pair fails silently, for callers with a fallback, while the FromPropertyValue
 * pair also checks the type name and logs a warning.
 */
#include "bitmapsetinfo.h"

#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxToolObjectBackgroundInfo, wxObject);

// Returns a reference, so callers can assign through it. There is no range check: any index other
// than 0 or 1 gives Right.
wxString& wxBitmapSetInfo::Field(int index)
{
    return index == 0 ? Left : index == 1 ? Middle : Right;
}

// Shares the convention of Field: 0 is Normal, 1 is Hover and any other index is Selected, so
// callers keep to 0..2.
wxBitmapSetInfo& wxToolObjectBackgroundInfo::Set(int index)
{
    return index == 0 ? Normal : index == 1 ? Hover : Selected;
}

// ---- variant data -----------------------------------------------------------------------------

bool wxVariantData_wxBitmapSetInfo::Eq(wxVariantData& data) const
{
    auto* other = dynamic_cast<wxVariantData_wxBitmapSetInfo*>(&data);
    if (!other) {
        wxLogWarning("wxVariantData_wxBitmapSetInfo::Eq: argument mismatch");
        return false;
    }
    return other->m_value == m_value;
}

// Copies from this object into data, which must already be of the same class; on a mismatch the
// target is left untouched.
bool wxVariantData_wxBitmapSetInfo::Copy(wxVariantData& data) const
{
    auto* other = dynamic_cast<wxVariantData_wxBitmapSetInfo*>(&data);
    if (!other) {
        wxLogWarning("wxVariantData_wxBitmapSetInfo::Copy: Can't copy to this type of data");
        return false;
    }
    other->m_value = m_value;
    return true;
}

bool wxVariantData_wxToolObjectBackgroundInfo::Eq(wxVariantData& data) const
{
    auto* other = dynamic_cast<wxVariantData_wxToolObjectBackgroundInfo*>(&data);
    if (!other) {
        wxLogWarning("wxVariantData_wxToolObjectBackgroundInfo::Eq: argument mismatch");
        return false;
    }
    return other->m_value == m_value;
}

bool wxVariantData_wxToolObjectBackgroundInfo::Copy(wxVariantData& data) const
{
    auto* other = dynamic_cast<wxVariantData_wxToolObjectBackgroundInfo*>(&data);
    if (!other) {
        wxLogWarning(
            "wxVariantData_wxToolObjectBackgroundInfo::Copy: Can't copy to this type of data");
        return false;
    }
    other->m_value = m_value;
    return true;
}

// ---- variants ---------------------------------------------------------------------------------

wxVariant& operator<<(wxVariant& variant, const wxBitmapSetInfo& value)
{
    // The variant takes ownership of the new data object and releases whatever it held before.
    variant.SetData(new wxVariantData_wxBitmapSetInfo(value));
    return variant;
}

wxVariant& operator<<(wxVariant& variant, const wxToolObjectBackgroundInfo& value)
{
    variant.SetData(new wxVariantData_wxToolObjectBackgroundInfo(value));
    return variant;
}

// The result points into the variant's own data, so it must be used or copied before the variant
// is changed or destroyed. A variant without data gives null, as the cast of a null pointer does.
const wxBitmapSetInfo* wxBitmapSetInfoFromVariant(const wxVariant& variant)
{
    auto* data = dynamic_cast<const wxVariantData_wxBitmapSetInfo*>(variant.GetData());
    return data ? &data->GetValue() : nullptr;
}

const wxToolObjectBackgroundInfo* wxToolObjectBackgroundInfoFromVariant(const wxVariant& variant)
{
    auto* data = dynamic_cast<const wxVariantData_wxToolObjectBackgroundInfo*>(variant.GetData());
    return data ? &data->GetValue() : nullptr;
}

namespace {

// The type name decides first, then the data's class, as each has its own message.
template <class Data> const Data* CheckedData(const wxVariant& variant)
{
    // A null variant already stops here, because its type name is "null".
    if (variant.GetType() != Data::TypeName()) {
        wxLogWarning("SetValueFromVariant: wxVariant type mismatch.");
        return nullptr;
    }
    auto* data = dynamic_cast<const Data*>(variant.GetData());
    if (!data)
        wxLogWarning("SetValueFromVariant: wxVariantData mismatch.");
    return data;
}

} // namespace

const wxBitmapSetInfo* wxBitmapSetInfoFromPropertyValue(const wxVariant& variant)
{
    auto* data = CheckedData<wxVariantData_wxBitmapSetInfo>(variant);
    return data ? &data->GetValue() : nullptr;
}

const wxToolObjectBackgroundInfo* wxToolObjectBackgroundInfoFromPropertyValue(
    const wxVariant& variant)
{
    auto* data = CheckedData<wxVariantData_wxToolObjectBackgroundInfo>(variant);
    return data ? &data->GetValue() : nullptr;
}

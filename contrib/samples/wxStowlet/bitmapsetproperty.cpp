#include "bitmapsetproperty.h"

#include <wx/filename.h>
#include <wx/propgrid/propgrid.h>

#include "advimageproperty.h"

namespace {

// What an image-file child shows for path: the file name with extension, or the path as given
// when the grid asks for the full value.
wxString FileText(const wxString& path, int argFlags)
{
    const wxFileName file(path);
    if (file.GetFullName().empty())
        return wxString();
    return (argFlags & wxPG_FULL_VALUE) ? file.GetFullPath() : file.GetFullName();
}

} // namespace

wxPG_IMPLEMENT_PROPERTY_CLASS(wxBitmapSetInfoProperty, wxPGProperty, TextCtrl)

    wxBitmapSetInfoProperty::wxBitmapSetInfoProperty(
        const wxString& label, const wxString& name, const wxBitmapSetInfo& value)
    : wxPGProperty(label, name)
    , m_info(value)
{
    // The value is stored first; the children are made from it.
    m_value = WXVARIANT(value);
    AddPrivateChild(new wxAdvImageFileProperty("Left", wxPG_LABEL, value.Left));
    AddPrivateChild(new wxAdvImageFileProperty("Middle", wxPG_LABEL, value.Middle));
    AddPrivateChild(new wxAdvImageFileProperty("Right", wxPG_LABEL, value.Right));
}

wxBitmapSetInfoProperty::~wxBitmapSetInfoProperty() = default;

void wxBitmapSetInfoProperty::OnSetValue()
{
    if (const wxBitmapSetInfo* info = wxBitmapSetInfoFromPropertyValue(m_value))
        m_info = *info;
    else
        m_value = WXVARIANT(m_info);
}

wxString wxBitmapSetInfoProperty::ValueToString(wxVariant& value, int argFlags) const
{
    const wxBitmapSetInfo* info = wxBitmapSetInfoFromVariant(value);
    if (!info)
        return wxString();
    return FileText(info->Left, argFlags) + "; " + FileText(info->Middle, argFlags) + "; "
        + FileText(info->Right, argFlags);
}

void wxBitmapSetInfoProperty::RefreshChildren()
{
    if (GetChildCount() < 3)
        return;
    Item(0)->SetValue(m_info.Left);
    Item(1)->SetValue(m_info.Middle);
    Item(2)->SetValue(m_info.Right);
}

wxVariant wxBitmapSetInfoProperty::ChildChanged(
    wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    const wxBitmapSetInfo* current = wxBitmapSetInfoFromVariant(thisValue);
    wxBitmapSetInfo info = current ? *current : m_info;
    if (childIndex >= 0 && childIndex < 3)
        info.Field(childIndex) = childValue.GetString();
    return WXVARIANT(info);
}

/*
 * Maps three image paths to one line of text and three image-file rows, and back. FileText writes
 * a path for display, and TypedPath reads one back against the path it replaces, so a folder
 * hidden from the text survives an edit. FromText applies that to a whole line, also for a row
 * that holds several sets. m_info keeps the last accepted paths: RefreshChildren reads them, and
 * StringToValue and ChildChanged start from them when the variant holds no set.
 */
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

// The path a typed part stands for, given the path it replaces.
wxString TypedPath(const wxString& current, const wxString& typed, int argFlags)
{
    if (typed.empty())
        return wxString();
    wxFileName file(current);
    const bool hasFolder = typed.find_first_of(wxFileName::GetPathSeparators()) != wxString::npos;
    if ((argFlags & wxPG_FULL_VALUE) || current.empty() || hasFolder)
        return typed;
    // An unchanged name returns the path exactly as it was, since GetFullPath could spell it
    // differently and make an untouched part look edited.
    if (file.GetFullName() == typed)
        return current;
    // With current "/art/a.png", typing "b.png" gives "/art/b.png".
    file.SetFullName(typed);
    return file.GetFullPath();
}

} // namespace

wxBitmapSetInfo wxBitmapSetInfoProperty::FromText(
    const wxBitmapSetInfo& current, const wxString& text, int argFlags)
{
    // The '\0' turns off wxSplit's escape character, by default a backslash, which also separates
    // folders in Windows paths.
    const wxArrayString parts = wxSplit(text, ';', '\0');
    wxBitmapSetInfo info = current;
    // Missing parts count as empty and clear their paths; parts after the third are ignored.
    // Typing just "b.png" over "/art/a.png", "/art/m.png" and "/art/r.png" leaves "/art/b.png" and
    // two empty paths.
    for (int i = 0; i < 3; ++i) {
        wxString part = i < int(parts.size()) ? parts[i] : wxString();
        part.Trim(true).Trim(false);
        info.Field(i) = TypedPath(info.Field(i), part, argFlags);
    }
    return info;
}

wxPG_IMPLEMENT_PROPERTY_CLASS(wxBitmapSetInfoProperty, wxPGProperty, TextCtrl)

    wxBitmapSetInfoProperty::wxBitmapSetInfoProperty(
        const wxString& label, const wxString& name, const wxBitmapSetInfo& value)
    : wxPGProperty(label, name)
    , m_info(value)
{
    // The value is stored first; the children are made from it.
    m_value = WXVARIANT(value);
    AddPrivateChild(new wxAdvImageFileProperty(_("Left"), "Left", value.Left));
    AddPrivateChild(new wxAdvImageFileProperty(_("Middle"), "Middle", value.Middle));
    AddPrivateChild(new wxAdvImageFileProperty(_("Right"), "Right", value.Right));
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

bool wxBitmapSetInfoProperty::StringToValue(
    wxVariant& variant, const wxString& text, int argFlags) const
{
    const wxBitmapSetInfo* current = wxBitmapSetInfoFromVariant(variant);
    const wxBitmapSetInfo info = FromText(current ? *current : m_info, text, argFlags);
    if (current && info == *current)
        return false;
    variant = WXVARIANT(info);
    return true;
}

void wxBitmapSetInfoProperty::RefreshChildren()
{
    if (GetChildCount() < 3)
        return;
    // SetValue runs each child's OnSetValue, which registers the file name in the shared image
    // list and updates the child's index there.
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

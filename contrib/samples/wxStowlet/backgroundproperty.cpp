/*
 * Turns a background made of three bitmap sets into a row's value, its text and three child rows,
 * and back. OnSetValue keeps the accepted value in m_info, and RefreshChildren hands its sets to
 * the children; an edit in a child comes back through ChildChanged as a whole new background.
 * Typed text goes through StringToValue, which leaves each bracketed group to
 * wxBitmapSetInfoProperty::FromText. Sets are addressed by position, so children, text groups and
 * Set(index) must share one order.
 */
#include "backgroundproperty.h"

#include <wx/propgrid/propgrid.h>

#include "bitmapsetproperty.h"

wxPG_IMPLEMENT_PROPERTY_CLASS(wxToolObjectBackgroundInfoProperty, wxPGProperty, TextCtrl)

    wxToolObjectBackgroundInfoProperty::wxToolObjectBackgroundInfoProperty(
        const wxString& label, const wxString& name, const wxToolObjectBackgroundInfo& value)
    : wxPGProperty(label, name)
    , m_info(value)
{
    // The value is stored first; the children are made from it.
    m_value = WXVARIANT(value);
    AddPrivateChild(new wxBitmapSetInfoProperty(_("Normal"), "Normal", value.Normal));
    AddPrivateChild(new wxBitmapSetInfoProperty(_("Hover"), "Hover", value.Hover));
    AddPrivateChild(new wxBitmapSetInfoProperty(_("Selected"), "Selected", value.Selected));
}

wxToolObjectBackgroundInfoProperty::~wxToolObjectBackgroundInfoProperty() = default;

void wxToolObjectBackgroundInfoProperty::OnSetValue()
{
    if (const wxToolObjectBackgroundInfo* info
        = wxToolObjectBackgroundInfoFromPropertyValue(m_value))
        m_info = *info;
    else
        m_value = WXVARIANT(m_info);
}

wxString wxToolObjectBackgroundInfoProperty::ValueToString(wxVariant& value, int argFlags) const
{
    const wxToolObjectBackgroundInfo* info = wxToolObjectBackgroundInfoFromVariant(value);
    if (!info || GetChildCount() < 3)
        return wxString();
    wxString text;
    for (int i = 0; i < 3; ++i) {
        wxVariant set = WXVARIANT(i == 0 ? info->Normal : i == 1 ? info->Hover : info->Selected);
        if (i > 0)
            text += " ";
        text += "[" + Item(i)->ValueToString(set, argFlags) + "]";
    }
    return text;
}

bool wxToolObjectBackgroundInfoProperty::StringToValue(
    wxVariant& variant, const wxString& text, int argFlags) const
{
    const wxToolObjectBackgroundInfo* current = wxToolObjectBackgroundInfoFromVariant(variant);
    wxToolObjectBackgroundInfo info = current ? *current : m_info;
    // The sets are the bracketed groups, in order; text outside them is ignored.
    int set = 0;
    // With "[a.png; b.png; c.png] x [;;]" the first group is typed over Normal and the second
    // clears Hover's three paths; Selected has no group and keeps its paths. An unclosed bracket
    // ends the loop, and the groups read before it still count.
    for (size_t open = text.find('['); open != wxString::npos && set < 3;
         open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == wxString::npos)
            break;
        info.Set(set) = wxBitmapSetInfoProperty::FromText(
            info.Set(set), text.substr(open + 1, close - open - 1), argFlags);
        ++set;
        // The next search starts behind the closing bracket, so a '[' inside a group never opens
        // another.
        open = close;
    }
    // When the variant held no background there is nothing to compare with, so info is stored even
    // if it equals m_info.
    if (set == 0 || (current && info == *current))
        return false;
    variant = WXVARIANT(info);
    return true;
}

void wxToolObjectBackgroundInfoProperty::RefreshChildren()
{
    if (GetChildCount() < 3)
        return;
    Item(0)->SetValue(WXVARIANT(m_info.Normal));
    Item(1)->SetValue(WXVARIANT(m_info.Hover));
    Item(2)->SetValue(WXVARIANT(m_info.Selected));
}

wxVariant wxToolObjectBackgroundInfoProperty::ChildChanged(
    wxVariant& thisValue, int childIndex, wxVariant& childValue) const
{
    const wxToolObjectBackgroundInfo* current = wxToolObjectBackgroundInfoFromVariant(thisValue);
    wxToolObjectBackgroundInfo info = current ? *current : m_info;
    const wxBitmapSetInfo* set = wxBitmapSetInfoFromVariant(childValue);
    // A child value of another type leaves the background as it was.
    if (set && childIndex >= 0 && childIndex < 3)
        info.Set(childIndex) = *set;
    return WXVARIANT(info);
}

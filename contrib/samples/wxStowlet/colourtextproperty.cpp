// The colour row that refuses text naming no colour.
#include "colourtextproperty.h"

#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <wxstowlet/control.h>

namespace {

// "(r,g,b)" or "r,g,b" (an optional fourth channel, alpha), every channel 0 to 255.
bool IsChannelList(wxString text)
{
    text.Trim(true).Trim(false);
    // Parentheses come off only as a pair; in "(1,2,3" the first part stays "(1" and fails as a
    // number.
    if (text.StartsWith("(") && text.EndsWith(")"))
        text = text.Mid(1, text.length() - 2);
    // Empty fields are kept, so "1,,2,3" counts as four parts and fails on the empty one instead
    // of passing as three channels.
    wxStringTokenizer parts(text, ",", wxTOKEN_RET_EMPTY_ALL);
    const size_t count = parts.CountTokens();
    if (count != 3 && count != 4)
        return false;
    while (parts.HasMoreTokens()) {
        wxString part = parts.GetNextToken();
        part.Trim(true).Trim(false);
        unsigned long channel;
        if (part.empty() || !part.ToULong(&channel) || channel > 255)
            return false;
    }
    return true;
}

} // namespace

StrictColourProperty::StrictColourProperty(const wxString& label, const wxString& name)
    : wxColourProperty(label, name)
{
    // The list is shared by every colour row until one changes it.
    m_choices.AllocExclusive();
    // After the named colours, before Custom; like theirs, a value is its position in the list.
    const wxArrayString names = wxStowlet::GetSystemColourNames();
    m_firstSystem = GetCustomColourIndex();
    for (size_t i = 0; i < names.size(); ++i)
        m_choices.Insert(wxString::Format(_("System: %s"), names[i]), m_firstSystem + int(i),
            m_firstSystem + int(i));
}

// The toolkit asks by the list's value, not the position.
wxColour StrictColourProperty::GetColour(int value) const
{
    if (!IsSystemValue(value))
        return wxColourProperty::GetColour(value);
    // By its position among the names, which follow the toolkit's order of system colours.
    return wxSystemSettings::GetColour(wxSystemColour(value - m_firstSystem));
}

wxString StrictColourProperty::TakePickedSystemColour() const
{
    wxString picked;
    picked.swap(m_picked);
    return picked;
}

void StrictColourProperty::ShowFollowing(const wxString& systemColour)
{
    // Its position among the names is its place among the list's system entries.
    m_following = systemColour.empty() ? -1 : wxStowlet::GetSystemColourNames().Index(systemColour);
}

int StrictColourProperty::ShownEntry(const wxColour& colour) const
{
    if (!m_choices.IsOk() || !colour.IsOk())
        return wxNOT_FOUND;
    if (m_following >= 0 && colour == wxSystemSettings::GetColour(wxSystemColour(m_following)))
        return m_choices.Index(m_firstSystem + m_following);
    for (unsigned int i = 0; i < m_choices.GetCount(); ++i) {
        const int value = m_choices.GetValue(i);
        if (int(i) != GetCustomColourIndex() && !IsSystemValue(value)
            && colour == wxColourProperty::GetColour(value))
            return int(i);
    }
    return wxNOT_FOUND;
}

void StrictColourProperty::OnSetValue()
{
    wxColourProperty::OnSetValue();
    // The toolkit shows the first entry of the value's colour, which may be a system colour the
    // control does not follow.
    if (m_value.GetType() != "wxColour")
        return;
    wxColour colour;
    colour << m_value;
    const int entry = ShownEntry(colour);
    SetIndex(entry != wxNOT_FOUND ? entry : GetCustomColourIndex());
}

wxString StrictColourProperty::ValueToString(wxVariant& value, int argFlags) const
{
    if (value.GetType() != "wxColour")
        return wxColourProperty::ValueToString(value, argFlags);
    wxColour colour;
    colour << value;
    const int entry = ShownEntry(colour);
    if (entry != wxNOT_FOUND)
        return m_choices.GetLabel(entry);
    const wxString text = wxColourProperty::ValueToString(value, argFlags);
    const int shown = m_choices.Index(text);
    // A system entry the value only equals: its channels instead.
    return shown != wxNOT_FOUND && IsSystemValue(m_choices.GetValue(shown))
        ? ColourToString(colour, wxNOT_FOUND, argFlags)
        : text;
}

bool StrictColourProperty::IntToValue(wxVariant& variant, int number, int argFlags) const
{
    m_picked.clear();
    const int value = m_choices.IsOk() && number >= 0 && number < int(m_choices.GetCount())
        ? m_choices.GetValue(number)
        : -1;
    if (!IsSystemValue(value))
        return wxColourProperty::IntToValue(variant, number, argFlags);
    m_picked = wxStowlet::GetSystemColourNames()[size_t(value - m_firstSystem)];
    variant = WXVARIANT(GetColour(value));
    return true;
}

bool StrictColourProperty::IsColourText(const wxString& given) const
{
    wxString text = given;
    text.Trim(true).Trim(false);
    if (text.empty())
        return false;
    // A label of the row counts even if it could not be parsed as a colour.
    if (m_choices.IsOk() && m_choices.Index(text) != wxNOT_FOUND)
        return true;
    if (IsChannelList(text))
        return true;
    wxColour colour;
    return colour.Set(text);
}

bool StrictColourProperty::StringToValue(
    wxVariant& variant, const wxString& text, int argFlags) const
{
    m_picked.clear();
    if (!IsColourText(text)) {
        // Typed into the row: the grid says why nothing changed (the value stays).
        if ((argFlags & wxPG_EDITABLE_VALUE) && GetGrid())
            GetGrid()->ShowPropertyError(this,
                wxString::Format(_("%s: \"%s\" is not a colour, the colour is kept. Type a name, "
                                   "#rrggbb or (r,g,b) with channels 0 to 255."),
                    GetName(), text));
        return false;
    }
    // The toolkit reads channel lists only in parentheses.
    wxString given = text;
    given.Trim(true).Trim(false);
    if (IsChannelList(given) && !given.StartsWith("("))
        given = "(" + given + ")";
    return wxColourProperty::StringToValue(variant, given, argFlags);
}

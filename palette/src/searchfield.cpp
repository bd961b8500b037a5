// The search field of the wxSTOWLET_SEARCH style: a wxSearchCtrl above the captions, part of the
// control and laid out with it, whose text is the control's filter; with wxSTOWLET_KEYBOARD, the
// keys that move between it and the palette.
#include <wx/srchctrl.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

wxWindow* wxStowlet::GetSearchField() const
{
    // Gone when a host destroyed the control's children: then it is no child any more.
    wxWindow* field = m_impl->m_searchField;
    return field && GetChildren().Find(field) ? field : nullptr;
}

namespace {

// The control's field as what it is.
wxSearchCtrl* FieldOf(const wxStowlet& control)
{
    return static_cast<wxSearchCtrl*>(control.GetSearchField());
}

} // namespace

int wxStowlet::GetSearchFieldHeight() const
{
    const wxWindow* field = GetSearchField();
    return field ? field->GetSize().y : 0;
}

void wxStowlet::PlaceSearchField()
{
    wxSearchCtrl* field = FieldOf(*this);
    if (!HasFlag(wxSTOWLET_SEARCH)) {
        if (field) {
            // The style was taken away.
            m_impl->m_searchField = nullptr;
            field->Destroy();
        }
        return;
    }
    if (!field) {
        if (!GetHandle() || m_impl->m_partsBlocked)
            return;
        field = new wxSearchCtrl(
            this, wxID_ANY, GetFilter(), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
        field->ShowCancelButton(true);
        // Its text changes and its keys come up to the control's event table, as command events
        // and the char hook do.
        m_impl->m_searchField = field;
    }
    const int height = field->GetBestSize().y;
    if (field->GetRect() != wxRect(0, 0, GetClientSize().x, height))
        field->SetSize(0, 0, GetClientSize().x, height);
}

void wxStowlet::OnSearchText(wxCommandEvent& event)
{
    event.Skip();
    wxSearchCtrl* field = FieldOf(*this);
    if (field && event.GetEventObject() == field)
        SetFilter(field->GetValue());
}

void wxStowlet::OnSearchKey(wxKeyEvent& event)
{
    // Only the field's keys: the entry itself, or a child of it where the toolkit has one.
    wxSearchCtrl* field = FieldOf(*this);
    const wxWindow* from = wxDynamicCast(event.GetEventObject(), wxWindow);
    const bool fromField = field && from && (from == field || from->GetParent() == field);
    if (!fromField || !HasFlag(wxSTOWLET_KEYBOARD) || event.GetModifiers() != wxMOD_NONE) {
        event.Skip();
        return;
    }
    wxStowletTab* tab = selectedTab;
    switch (event.GetKeyCode()) {
    case WXK_DOWN:
        // Into the palette, on the first match.
        SetFocus();
        SelectItemByKey(0);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        if (tab && !tab->GetWindow() && tab->IsItemShown(tab->selectedIndex))
            SendStowletEvent(wxEVT_STOWLET_ITEM_ACTIVATED, tab, tab->GetItem(tab->selectedIndex),
                tab->selectedIndex);
        return;
    case WXK_ESCAPE:
        // The first clears the filter, the next one goes back to the palette.
        if (!field->GetValue().empty())
            field->Clear();
        else
            SetFocus();
        return;
    default:
        event.Skip();
    }
}

bool wxStowlet::SearchKeyFromPalette(const wxKeyEvent& event, bool typed)
{
    wxSearchCtrl* field = FieldOf(*this);
    if (!field || !HasFlag(wxSTOWLET_KEYBOARD))
        return false;
    if (typed) {
        // A letter typed in the palette starts the search with it.
        field->SetFocus();
        field->SetInsertionPointEnd();
        field->WriteText(wxString(event.GetUnicodeKey()));
        return true;
    }
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'F') {
        field->SetFocus();
        field->SelectAll();
        return true;
    }
    return false;
}

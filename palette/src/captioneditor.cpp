// In-place caption editing: the editor text control and the control's operations that start
// and end an edit.
#include <algorithm>

#include <wx/log.h>

#include "wxstowlet/captioneditor.h"
#include "wxstowlet/control.h"

wxToolItemEditorTextCtrl::wxToolItemEditorTextCtrl(
    wxWindow* parent, wxStowletItem* object, const wxPoint& pos, const wxSize& size, long style)
    : editedObject(object)
{
    // Hidden before creation, so it never flashes up; Enter must reach the handler below.
    Hide();
    Create(parent, wxID_ANY, wxEmptyString, pos, size, style | wxTE_PROCESS_ENTER,
        wxDefaultValidator, "text");
    Bind(wxEVT_TEXT_ENTER, &wxToolItemEditorTextCtrl::OnEnter, this);
}

void wxToolItemEditorTextCtrl::OnEnter(wxCommandEvent&)
{
    if (editedObject)
        editedObject->SetCaption(GetValue());
    Hide();
    editedObject = nullptr;
}

wxStowletItem* wxStowlet::GetEditedObject() const
{
    return editor ? editor->editedObject : nullptr;
}

void wxStowlet::EditCaption(wxStowletItem* object)
{
    if (!object)
        return;
    FlushPendingLayout();
    const int indent = m_itemIconWidth + 3;
    wxRect area;
    if (object->IsTab()) {
        wxStowletTab* tab = static_cast<wxStowletTab*>(object);
        if (!IsOwnTab(tab))
            return;
        area
            = wxRect(tab->rect.x + indent, tab->rect.y, tab->rect.width - indent, tab->rect.height);
    } else {
        wxStowletTab* tab = object->parentTab;
        // A copy of an item names its tab but is not in it: the edit would outlive the copy.
        if (!tab || !IsOwnTab(tab) || tab->GetItemIndex(object) < 0) {
            wxLogDebug("EditCaption: \"%s\" is not an item of this control", object->GetCaption());
            return;
        }
        if (tab != selectedTab) {
            tab->Select(true);
            timer->Stop();
            UpdateLayout();
            LayoutTabs(false, true, false);
        }
        tab->EnsureItemVisible(tab->GetItemIndex(object));
        area = object->GetControlRect();
        area.x += indent;
        area.width -= indent;
    }
    if (!editor)
        CreateEditor(); // destroyed from outside, with the control's other children
    // The toolkit refuses a negative size (a control narrower than the indent) with a warning.
    area.width = std::max(area.width, 0);
    area.height = std::max(area.height, 0);
    editor->SetSize(area);
    editor->ChangeValue(object->GetCaption());
    editor->editedObject = object;
    Refresh();
    editor->Show();
    editor->SetFocus();
}

void wxStowlet::CommitEdit()
{
    if (!editor || !editor->IsShown() || !editor->editedObject)
        return;
    wxStowletItem* object = editor->editedObject;
    object->SetCaption(editor->GetValue());
    editor->Hide();
    editor->editedObject = nullptr;
    object->RefreshObject();
}

bool wxStowlet::CloseEditor(bool commit)
{
    if (!editor || !editor->IsShown())
        return true;
    if (commit) {
        CommitEdit();
    }
    // Also when there was nothing to commit: the editor never stays up without an edit.
    editor->Hide();
    editor->editedObject = nullptr;
    return true;
}

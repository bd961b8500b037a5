// In-place caption editing: the editor text control and the control's operations that start
// and end an edit.
#include <algorithm>

#include <wx/log.h>

#include "captionlayout.h"
#include "controlimpl.h"
#include "textinset.h"
#include "wxstowlet/captioneditor.h"
#include "wxstowlet/control.h"

using namespace wxStowletInternal;

wxToolItemEditorTextCtrl::wxToolItemEditorTextCtrl(
    wxWindow* parent, wxStowletItem* object, const wxPoint& pos, const wxSize& size, long style)
    : editedObject(object)
{
    // Hidden before creation, so it never flashes up; Enter must reach the handler below.
    Hide();
    Create(parent, wxID_ANY, wxEmptyString, pos, size, style | wxTE_PROCESS_ENTER,
        wxDefaultValidator, "text");
    Bind(wxEVT_TEXT_ENTER, &wxToolItemEditorTextCtrl::OnEnter, this);
    Bind(wxEVT_KEY_DOWN, &wxToolItemEditorTextCtrl::OnKeyDown, this);
}

void wxToolItemEditorTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    wxStowlet* control = wxDynamicCast(GetParent(), wxStowlet);
    if (event.GetKeyCode() != WXK_ESCAPE || !control || !control->HasFlag(wxSTOWLET_KEYBOARD)) {
        event.Skip();
        return;
    }
    control->CloseEditor(false);
    control->SetFocus();
}

void wxToolItemEditorTextCtrl::OnEnter(wxCommandEvent&)
{
    if (editedObject) {
        editedObject->SetCaption(GetValue());
        if (editedObject->IsTab())
            InvalidateBestSize(); // and so the control's, whose best size follows its captions
        StowletAccessibleRenamed(wxDynamicCast(GetParent(), wxStowlet), editedObject);
    }
    Hide();
    editedObject = nullptr;
}

wxStowletItem* wxStowlet::GetEditedObject() const
{
    return editor ? editor->editedObject : nullptr;
}

wxRect wxStowlet::EditorArea(const wxStowletItem* object) const
{
    wxRect area;
    wxRect text; // where the caption's text is drawn
    if (object->IsTab()) {
        const wxRect caption = object->rect;
        if (!caption.Intersects(wxRect(GetClientSize())))
            return wxRect();
        area = caption;
        text = StowletTabCaptionLayout(
            *this, *static_cast<const wxStowletTab*>(object), caption, wxSize())
                   .text;
    } else {
        const wxStowletTab* tab = object->parentTab;
        if (!tab || tab != selectedTab || tab->window)
            return wxRect();
        const wxRect cell = object->GetControlRect();
        const wxRect open = tab->GetItemArea();
        if (!cell.Intersects(open))
            return wxRect();
        wxSize extent;
        if (tab->NormalStyle() == wxSTOWLET_STYLE_THUMBNAILS)
            GetTextExtent(
                object->caption, &extent.x, &extent.y, nullptr, nullptr, &m_impl->m_itemNormalFont);
        text = StowletItemCaptionLayout(*this, *object, tab->NormalStyle(), cell, extent).text;
        area = cell.Intersect(open);
    }
    // The editor's own text starts its inset in: the box begins that much before the caption's
    // text, so that the two texts lie over each other, but not before the object.
    const int left = std::max(area.x, text.x - (editor ? StowletTextInset(*editor).x : 0));
    area.width -= left - area.x;
    area.x = left;
    // The toolkit refuses a negative size (a control narrower than the indent) with a warning;
    // a zero size still counts as in view.
    area.width = std::max(area.width, 0);
    area.height = std::max(area.height, 1);
    return area;
}

void wxStowlet::PlaceEditor()
{
    wxStowletItem* object = GetEditedObject();
    if (!object)
        return;
    const wxRect area = EditorArea(object);
    if (area.height <= 0) {
        // Out of view: the edit goes on, its box comes back with the object.
        if (editor->IsShown()) {
            m_impl->m_editorHadFocus = editor->HasFocus();
            editor->Hide();
        }
        return;
    }
    if (editor->GetRect() != area)
        editor->SetSize(area);
    if (!editor->IsShown()) {
        editor->Show();
        if (m_impl->m_editorHadFocus)
            editor->SetFocus();
    }
}

void wxStowlet::EditCaption(wxStowletItem* object)
{
    if (!object)
        return;
    FlushPendingLayout();
    if (object->IsTab()) {
        if (!IsOwnTab(static_cast<wxStowletTab*>(object)))
            return;
    } else {
        wxStowletTab* tab = object->parentTab;
        // A copy of an item names its tab but is not in it: the edit would outlive the copy.
        if (!tab || !IsOwnTab(tab) || tab->GetItemIndex(object) < 0) {
            wxLogDebug("EditCaption: \"%s\" is not an item of this control", object->GetCaption());
            return;
        }
        // No edit may follow its object while the layout below moves it.
        if (editor)
            editor->editedObject = nullptr;
        if (tab != selectedTab) {
            tab->Select(true);
            timer->Stop();
            UpdateLayout();
            LayoutTabs(false, true, false);
        }
        tab->EnsureItemVisible(tab->GetItemIndex(object));
    }
    if (!editor)
        CreateEditor(); // destroyed from outside, with the control's other children
    editor->ChangeValue(object->GetCaption());
    // In the caption's own font, so that its text lies over the caption's. (Set only when it
    // differs: the toolkit lays the control out again for a new font.)
    const wxFont& font = object->IsTab() ? m_impl->m_tabNormalFont : m_impl->m_itemNormalFont;
    if (font.IsOk() && editor->GetFont() != font)
        editor->SetFont(font);
    editor->editedObject = object;
    m_impl->m_editorHadFocus = true;
    const wxRect area = EditorArea(object);
    Refresh();
    if (area.height > 0) {
        editor->SetSize(area);
        editor->Show();
        editor->SetFocus();
    } else {
        editor->Hide(); // shown once layout brings the object into view
    }
}

void wxStowlet::CommitEdit()
{
    // An edit scrolled out of view is still in progress: its box is only hidden.
    if (!editor || !editor->editedObject)
        return;
    wxStowletItem* object = editor->editedObject;
    object->SetCaption(editor->GetValue());
    StowletAccessibleRenamed(this, object);
    editor->Hide();
    editor->editedObject = nullptr;
    if (object->IsTab())
        InvalidateBestSize();
    object->RefreshObject();
}

bool wxStowlet::CloseEditor(bool commit)
{
    if (!editor)
        return true;
    if (commit)
        CommitEdit();
    // Also when there was nothing to commit: the editor never stays up without an edit.
    if (editor->IsShown())
        editor->Hide();
    editor->editedObject = nullptr;
    return true;
}

// Tool objects: construction, selection, hosted windows, repainting and hit testing.
#include <wx/log.h>
#include <wx/window.h>

#include "controlimpl.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"
#include "wxstowlet/toolobject.h"

// The list's implementation must follow its declaration.
#include <wx/listimpl.cpp>
WX_DEFINE_LIST(wxStowletTabList);

// --- wxToolObject ----------------------------------------------------------------------------

wxToolObject::wxToolObject(const wxString& text, int objectId, int icon)
    : owner(nullptr)
    , caption(text)
    , id(objectId)
    , iconIndex(icon)
{
}

wxToolObject::~wxToolObject() { }

void wxToolObject::SetCaption(const wxString& text)
{
    caption = text;
    if (owner)
        owner->RefilterCaption(this);
}

// --- wxStowletItem ---------------------------------------------------------------------------

wxStowletItem::wxStowletItem(const wxString& text, int objectId, int icon)
    : wxToolObject(text, objectId, icon)
{
}

wxStowletItem::~wxStowletItem()
{
    if (m_stored.value && parentTab)
        parentTab->ForgetItem(this);
}

// Only a change to selected sends the event; deselecting just clears the flag. The flag is set
// first, so a handler already sees the item as selected.
void wxStowletItem::Select(bool select)
{
    if (select == selected)
        return;
    selected = select;
    if (select && owner)
        owner->SendStowletEvent(wxEVT_STOWLET_ITEM_SELECTED, parentTab, this);
}

// An item's rect is relative to its tab's client area. With clientRect at (4, 60), an 80 x 20 rect
// at (2, 10) comes back at (6, 70), its size unchanged. Without a parent tab the rect is returned
// unshifted.
wxRect wxStowletItem::GetControlRect() const
{
    if (!parentTab)
        return rect;
    return wxRect(parentTab->clientRect.x + rect.x, parentTab->clientRect.y + rect.y, rect.width,
        rect.height);
}

wxRect wxStowletItem::GetRect() const { return rect; }

void wxStowletItem::RefreshObject()
{
    if (!owner)
        return;
    wxRect area = GetControlRect();
    area.Inflate(1);
    owner->RefreshArea(area);
}

bool wxStowletItem::HitTest(int x, int y) const { return GetControlRect().Contains(x, y); }

// --- wxStowletTab ----------------------------------------------------------------------------

wxStowletTab::wxStowletTab(const wxString& text, int objectId, int icon)
    : wxStowletItem(text, objectId, icon)
    , m_impl(new wxStowletInternal::TabImpl)
{
    isTab = true;
}

wxStowletTab::~wxStowletTab()
{
    if (owner)
        owner->ForgetTab(this);
    if (window)
        window->Destroy();
    window = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->m_stored.value = false; // they go with the tab, not one by one
        delete items[i];
    }
    items.clear();
    delete m_impl; // after the items, whose cells follow its shift
    m_impl = nullptr;
}

void wxStowletTab::Select(bool select)
{
    if (select == selected)
        return;
    // A tab the filter leaves without items stays closed.
    if (select && owner && owner->FilterHidesTab(this))
        return;
    // Deferred geometry belongs to the state before this selection.
    if (owner)
        owner->FlushPendingLayout();
    selected = select;
    if (!select || !owner || owner->GetSelectedTab() == this)
        return;
    owner->SetSelectedTab(this);
    RefreshObject();
    owner->SendStowletEvent(wxEVT_STOWLET_TAB_SELECTED, this);
}

void wxStowletTab::RefreshObject()
{
    // rect is already in the control's coordinates, so unlike an item's it needs no client area
    // offset.
    if (owner)
        owner->RefreshArea(rect);
}

bool wxStowletTab::HitTest(int x, int y) const { return GetRect().Contains(x, y); }

wxStowletItem* wxStowletTab::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return items[index];
}

int wxStowletTab::GetItemIndex(const wxStowletItem* item) const
{
    // Compares addresses, so another item with the same caption or id is no match.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            return int(i);
    return -1;
}

// --- hosted window ---------------------------------------------------------------------------

void wxStowletTab::SetWindow(wxWindow* newWindow)
{
    // Giving the tab the window it already hosts must not destroy it.
    if (newWindow == window)
        return;
    // Asked before anything changes: a refusal leaves the tab with the window it had.
    if (owner && !owner->CanHost(newWindow)) {
        wxLogDebug("SetWindow: tab \"%s\" cannot host that window", GetCaption());
        return;
    }
    if (owner)
        owner->FlushPendingLayout();
    if (window)
        window->Destroy();
    window = newWindow;
    if (!window)
        return;
    // A window moved here from another tab is no longer that tab's to destroy.
    if (owner)
        for (wxStowletTabList::compatibility_iterator node = owner->tabs.GetFirst(); node;
             node = node->GetNext())
            if (node->GetData() != this && node->GetData()->window.get() == window.get())
                node->GetData()->window = nullptr;
    // Hidden until PlaceWindow shows it, which happens below only for the selected tab; the window
    // of another tab, or of a tab with no owner, stays hidden.
    window->Hide();
    if (!owner)
        return;
    // PlaceWindow moves the window in the owner's coordinates, which is right only for a child of
    // the owner.
    if (window->GetParent() != owner)
        window->Reparent(owner);
    if (owner->GetSelectedTab() == this) {
        PlaceWindow();
        owner->PlaceEditor(); // an item edited here is now covered by the window
    }
}

wxWindow* wxStowletTab::ReleaseWindow()
{
    wxWindow* released = window;
    if (!released)
        return nullptr;
    if (owner)
        owner->FlushPendingLayout();
    // Clearing the pointer hands the window to the caller: the destructor no longer destroys it.
    // Its parent stays as it was.
    window = nullptr;
    released->Hide();
    if (owner)
        owner->Refresh();
    return released;
}

void wxStowletTab::PlaceWindow()
{
    if (!window || !owner)
        return;
    window->Move(clientRect.x, clientRect.y);
    // A negative size would mean "keep the current one" to the toolkit.
    window->SetSize(wxMax(clientRect.width, 0), wxMax(clientRect.height, 0));
    if (!window->IsShown())
        window->Show();
}

void wxStowletTab::HideWindow()
{
    if (window)
        window->Hide();
}

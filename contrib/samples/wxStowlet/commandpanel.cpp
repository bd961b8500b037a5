// The command panel: three groups of widgets that drive the palette control through its
// programming interface, and the handlers of its buttons and check box.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"
#include "mainframe.h"

namespace {

// A spin control created at a size already known to be its best size, as though it had
// measured itself: the size stays the first layout's best size, not a minimum, so a later range
// change lets the toolkit measure it again exactly as it would a default-sized one.
class PresizedSpinner : public wxSpinCtrl
{
public:
    PresizedSpinner(wxWindow* parent, int id, const wxSize& best)
        : wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, best, wxSP_ARROW_KEYS, 0, 100, 0,
            "wxSpinCtrl")
    {
        SetMinSize(wxDefaultSize);
        CacheBestSize(best);
    }
};

// Spinners start at 0 to 100, value 0; the real ranges are set once the layout is done. All
// start alike, so only the first asks GTK for its best size (its style and text measurement
// cost some 5 M instructions a spinner); the others take that size.
wxSpinCtrl* NewSpinner(wxWindow* parent, int id, wxSize& best)
{
    if (best != wxDefaultSize)
        return new PresizedSpinner(parent, id, best);
    wxSpinCtrl* spinner = new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition,
        wxDefaultSize, wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
    best = spinner->GetBestSize();
    return spinner;
}

// Narrower than GTK's default entry: the captions typed here are short, and the width is the
// property sheet's.
wxTextCtrl* NewField(wxWindow* parent, int id, const wxString& text)
{
    wxTextCtrl* field = new wxTextCtrl(
        parent, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text");
    field->SetMinSize(wxSize(parent->FromDIP(80), -1));
    return field;
}

wxButton* NewButton(wxWindow* parent, int id, const wxString& label)
{
    return new wxButton(
        parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
}

wxStaticText* NewLabel(wxWindow* parent, const wxString& label)
{
    return new wxStaticText(
        parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, "staticText");
}

// A row of buttons sharing its width in proportion to their labels: no narrower than the
// labels need (equal shares would make each as wide as the widest).
wxBoxSizer* ButtonRow(std::initializer_list<wxWindow*> buttons)
{
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    bool first = true;
    for (wxWindow* button : buttons) {
        row->Add(button, std::max(button->GetBestSize().x, 1), wxEXPAND | (first ? 0 : wxLEFT), 5);
        first = false;
    }
    return row;
}

// A group box with a grid of label and field pairs, then rows of buttons, each a row.
wxStaticBoxSizer* Group(wxWindow* panel, const wxString& title, wxGridBagSizer* grid)
{
    wxStaticBoxSizer* box = new wxStaticBoxSizer(wxVERTICAL, panel, title);
    box->Add(grid, 0, wxEXPAND | wxALL, 4);
    return box;
}

} // namespace

// ---- widgets and layout --------------------------------------------------------------------

// One row per command, so that the three groups fit the centre pane at the frame's default size
// without scrolling, GTK's tall spin controls included.
void StowletTestFrame::CreateCommandPanel(wxPanel* panel)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    const wxGBSpan two(1, 2), four(1, 4);
    wxSize spinnerSize = wxDefaultSize; // measured by the first spinner

    // Tabs group: Name and Icon, then Index with Rename and Delete, then the two additions.
    wxGridBagSizer* tabsGrid = new wxGridBagSizer(4, 5);
    m_tabName = NewField(panel, ID_TAB_NAME, _("Tab"));
    m_tabIcon = NewSpinner(panel, ID_TAB_ICON, spinnerSize);
    m_tabIndex = NewSpinner(panel, ID_TAB_INDEX, spinnerSize);
    wxButton* tabAdd = NewButton(panel, ID_TAB_ADD, _("Add"));
    wxButton* tabAddEdit = NewButton(panel, ID_TAB_ADD_EDIT, _("Add and Edit"));
    m_tabRename = NewButton(panel, ID_TAB_RENAME, _("Rename"));
    m_tabDelete = NewButton(panel, ID_TAB_DELETE, _("Delete"));
    const int centred = wxALIGN_CENTER_VERTICAL;
    tabsGrid->Add(NewLabel(panel, _("Name:")), wxGBPosition(0, 0), wxDefaultSpan, centred);
    tabsGrid->Add(m_tabName, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND | centred);
    tabsGrid->Add(NewLabel(panel, _("Icon:")), wxGBPosition(0, 2), wxDefaultSpan, centred);
    tabsGrid->Add(m_tabIcon, wxGBPosition(0, 3), wxDefaultSpan, wxEXPAND);
    tabsGrid->Add(NewLabel(panel, _("Index:")), wxGBPosition(1, 0), wxDefaultSpan, centred);
    tabsGrid->Add(m_tabIndex, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    tabsGrid->Add(ButtonRow({ m_tabRename, m_tabDelete }), wxGBPosition(1, 2), two, wxEXPAND);
    tabsGrid->Add(ButtonRow({ tabAdd, tabAddEdit }), wxGBPosition(2, 0), four, wxEXPAND);
    tabsGrid->AddGrowableCol(1, 1);
    tabsGrid->AddGrowableCol(3, 1);

    // Items group: Tab and Icon, then Name with the additions, then Index with Rename and
    // Delete, so that each button sits beside the field it uses.
    wxGridBagSizer* itemsGrid = new wxGridBagSizer(4, 5);
    m_itemTab = NewSpinner(panel, ID_ITEM_TAB, spinnerSize);
    m_itemIcon = NewSpinner(panel, ID_ITEM_ICON, spinnerSize);
    m_itemName = NewField(panel, ID_ITEM_NAME, _("Item"));
    m_itemIndex = NewSpinner(panel, ID_ITEM_INDEX, spinnerSize);
    m_itemAdd = NewButton(panel, ID_ITEM_ADD, _("Add"));
    m_itemAddEdit = NewButton(panel, ID_ITEM_ADD_EDIT, _("Add and Edit"));
    m_itemRename = NewButton(panel, ID_ITEM_RENAME, _("Rename"));
    m_itemDelete = NewButton(panel, ID_ITEM_DELETE, _("Delete"));
    itemsGrid->Add(NewLabel(panel, _("Tab:")), wxGBPosition(0, 0), wxDefaultSpan, centred);
    itemsGrid->Add(m_itemTab, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    itemsGrid->Add(NewLabel(panel, _("Icon:")), wxGBPosition(0, 2), wxDefaultSpan, centred);
    itemsGrid->Add(m_itemIcon, wxGBPosition(0, 3), wxDefaultSpan, wxEXPAND);
    itemsGrid->Add(NewLabel(panel, _("Name:")), wxGBPosition(1, 0), wxDefaultSpan, centred);
    itemsGrid->Add(m_itemName, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND | centred);
    itemsGrid->Add(ButtonRow({ m_itemAdd, m_itemAddEdit }), wxGBPosition(1, 2), two, wxEXPAND);
    itemsGrid->Add(NewLabel(panel, _("Index:")), wxGBPosition(2, 0), wxDefaultSpan, centred);
    itemsGrid->Add(m_itemIndex, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    itemsGrid->Add(ButtonRow({ m_itemRename, m_itemDelete }), wxGBPosition(2, 2), two, wxEXPAND);
    itemsGrid->AddGrowableCol(1, 1);
    itemsGrid->AddGrowableCol(3, 1);

    // Stowlet group: the skin commands, then each swap with its two spinners.
    wxGridBagSizer* stowletGrid = new wxGridBagSizer(4, 5);
    m_toggleSkin = new wxCheckBox(panel, ID_TOGGLE_SKIN, _("Toggle skin"), wxDefaultPosition,
        wxDefaultSize, 0, wxDefaultValidator, "check");
    m_swapTabFirst = NewSpinner(panel, ID_SWAP_TAB_FIRST, spinnerSize);
    m_swapTabSecond = NewSpinner(panel, ID_SWAP_TAB_SECOND, spinnerSize);
    m_swapItemFirst = NewSpinner(panel, ID_SWAP_ITEM_FIRST, spinnerSize);
    m_swapItemSecond = NewSpinner(panel, ID_SWAP_ITEM_SECOND, spinnerSize);
    stowletGrid->Add(NewButton(panel, ID_LOAD_SKIN, _("Load skin")), wxGBPosition(0, 0),
        wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(NewButton(panel, ID_SAVE_SKIN, _("Save skin")), wxGBPosition(0, 1),
        wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(m_toggleSkin, wxGBPosition(0, 2), wxDefaultSpan, centred);
    stowletGrid->Add(m_swapTabFirst, wxGBPosition(1, 0), wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(m_swapTabSecond, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(NewButton(panel, ID_SWAP_TABS, _("Swap Tabs")), wxGBPosition(1, 2),
        wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(m_swapItemFirst, wxGBPosition(2, 0), wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(m_swapItemSecond, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    stowletGrid->Add(NewButton(panel, ID_SWAP_ITEMS, _("Swap Items")), wxGBPosition(2, 2),
        wxDefaultSpan, wxEXPAND);
    for (int column = 0; column < 3; ++column)
        stowletGrid->AddGrowableCol(column, 1);

    sizer->Add(Group(panel, _("Tabs"), tabsGrid), 0, wxEXPAND | wxALL, 4);
    sizer->Add(Group(panel, _("Items"), itemsGrid), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    sizer->Add(
        Group(panel, _("Stowlet"), stowletGrid), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    panel->SetSizer(sizer);
    sizer->Fit(panel);
    panel->FitInside(); // the sizer's minimum becomes the scrollable area
}

namespace {

// Limits the spinner to min..max (an empty range shows min, disabled) and keeps its value in it.
void Follow(wxSpinCtrl* spinner, int min, int max)
{
    const bool any = max >= min;
    if (!any)
        max = min;
    if (spinner->GetMin() != min || spinner->GetMax() != max)
        spinner->SetRange(min, max);
    spinner->SetValue(std::clamp(spinner->GetValue(), min, max));
    spinner->Enable(any);
}

int ItemCount(const wxStowletTab* tab) { return tab ? tab->GetItemCount() : 0; }

} // namespace

void StowletTestFrame::SyncCommandPanel()
{
    const int tabs = m_palette->GetTabCount();
    Follow(m_tabIndex, 0, tabs - 1);
    Follow(m_itemTab, 0, tabs - 1);
    Follow(m_tabIcon, -1, m_palette->GetTabIconCount() - 1);
    Follow(m_itemIcon, -1, m_palette->GetItemIconCount() - 1);
    Follow(m_swapTabFirst, 0, tabs - 1);
    Follow(m_swapTabSecond, 0, tabs - 1);

    const wxStowletTab* tab = m_palette->GetTab(m_tabIndex->GetValue());
    m_tabRename->Enable(tab != nullptr);
    m_tabDelete->Enable(tab && tab->deletable);

    wxStowletTab* itemTab = m_palette->GetTab(m_itemTab->GetValue());
    Follow(m_itemIndex, 0, ItemCount(itemTab) - 1);
    const wxStowletItem* item = itemTab ? itemTab->GetItem(m_itemIndex->GetValue()) : nullptr;
    m_itemAdd->Enable(itemTab != nullptr);
    m_itemAddEdit->Enable(itemTab != nullptr);
    m_itemRename->Enable(item != nullptr);
    m_itemDelete->Enable(item && item->deletable);

    // Swap Items acts on the open tab.
    wxStowletTab* open = m_palette->GetSelectedTab();
    const int openItems = ItemCount(open);
    Follow(m_swapItemFirst, 0, openItems - 1);
    Follow(m_swapItemSecond, 0, openItems - 1);
    const int a = m_swapTabFirst->GetValue(), b = m_swapTabSecond->GetValue();
    if (wxWindow* swapTabs = FindWindow(ID_SWAP_TABS))
        swapTabs->Enable(tabs > 1 && a != b);
    const wxStowletItem* first = openItems ? open->GetItem(m_swapItemFirst->GetValue()) : nullptr;
    const wxStowletItem* second = openItems ? open->GetItem(m_swapItemSecond->GetValue()) : nullptr;
    if (wxWindow* swapItems = FindWindow(ID_SWAP_ITEMS))
        swapItems->Enable(first && second && first != second && first->movable && second->movable);
}

void StowletTestFrame::ShowChosenCaptions(bool tab, bool item)
{
    const wxStowletTab* chosenTab = m_palette->GetTab(m_tabIndex->GetValue());
    if (tab && chosenTab)
        m_tabName->SetValue(chosenTab->GetCaption());
    const wxStowletTab* itemTab = m_palette->GetTab(m_itemTab->GetValue());
    const wxStowletItem* chosenItem = itemTab ? itemTab->GetItem(m_itemIndex->GetValue()) : nullptr;
    if (item && chosenItem)
        m_itemName->SetValue(chosenItem->GetCaption());
}

void StowletTestFrame::OnCommandSpinner(wxSpinEvent& event)
{
    event.Skip();
    SyncCommandPanel();
    // The Name fields follow the chosen tab and item, so Rename starts from their captions.
    const int id = event.GetId();
    ShowChosenCaptions(id == ID_TAB_INDEX, id == ID_ITEM_TAB || id == ID_ITEM_INDEX);
}

void StowletTestFrame::SetInitialRanges()
{
    const int tabs = m_palette->GetTabCount();
    // An empty selected tab would give an empty range; such a spinner keeps 0 to 100.
    const wxStowletTab* selected = m_palette->GetSelectedTab();
    const int items = selected ? selected->GetItemCount() : 0;

    m_itemTab->SetRange(0, tabs - 1);
    m_itemTab->SetValue(0);
    m_itemIcon->SetRange(-1, m_palette->GetItemIconCount());
    m_itemIcon->SetValue(0);
    if (items > 0)
        m_itemIndex->SetRange(0, items - 1);
    m_itemIndex->SetValue(0);
    m_tabIcon->SetRange(-1, m_palette->GetTabIconCount());
    m_tabIcon->SetValue(0);
    m_tabIndex->SetRange(0, tabs - 1);
    m_tabIndex->SetValue(0);
    for (wxSpinCtrl* spinner : { m_swapTabFirst, m_swapTabSecond }) {
        spinner->SetRange(0, tabs - 1);
        spinner->SetValue(0);
    }
    for (wxSpinCtrl* spinner : { m_swapItemFirst, m_swapItemSecond }) {
        if (items > 0)
            spinner->SetRange(0, items - 1);
        spinner->SetValue(0);
    }
    m_toggleSkin->SetValue(true);
}

// ---- tabs group ----------------------------------------------------------------------------

wxStowletTab* StowletTestFrame::AddTabFromFields()
{
    const int icon = m_tabIcon->GetValue();
    const int id = std::rand();
    wxStowletTab* tab = new wxStowletTab(m_tabName->GetValue(), id, icon);
    m_palette->AddTab(tab);
    const int last = m_palette->GetTabCount() - 1;
    m_itemTab->SetRange(0, last);
    m_tabIndex->SetRange(0, last);
    return tab;
}

// ---- undoable steps of the tabs and items ----------------------------------------------------

namespace {

using TabRef = std::shared_ptr<wxWeakRef<wxStowletTab>>;
using ItemRef = std::shared_ptr<wxWeakRef<wxStowletItem>>;

// What it takes to make a tab or an item again after it was deleted.
struct ObjectCopy
{
    explicit ObjectCopy(const wxToolObject& object)
        : caption(object.GetCaption())
        , toolTip(object.GetToolTip())
        , id(object.GetId())
        , icon(object.GetIconIndex())
    {
    }
    wxString caption, toolTip;
    int id, icon;
};

wxStowletTab* MakeTab(const ObjectCopy& copy)
{
    wxStowletTab* tab = new wxStowletTab(copy.caption, copy.id, copy.icon);
    tab->SetToolTip(copy.toolTip);
    return tab;
}

wxStowletItem MakeItem(const ObjectCopy& copy)
{
    wxStowletItem item(copy.caption, copy.id, copy.icon);
    item.SetToolTip(copy.toolTip);
    return item;
}

} // namespace

void StowletTestFrame::RecordTabAdded(wxStowletTab* tab)
{
    const ObjectCopy copy(*tab);
    TabRef ref = std::make_shared<wxWeakRef<wxStowletTab>>(tab);
    RecordContentChange(
        _("Add tab"),
        [this, ref, copy] {
            wxStowletTab* again = MakeTab(copy);
            m_palette->AddTab(again);
            *ref = again;
        },
        [this, ref] {
            if (wxStowletTab* added = *ref)
                m_palette->DeleteTab(m_palette->GetTabIndex(added));
        });
}

void StowletTestFrame::RecordItemAdded(wxStowletTab* tab, int index)
{
    wxStowletItem* item = tab ? tab->GetItem(index) : nullptr;
    if (!item)
        return;
    const ObjectCopy copy(*item);
    TabRef tabRef = std::make_shared<wxWeakRef<wxStowletTab>>(tab);
    ItemRef ref = std::make_shared<wxWeakRef<wxStowletItem>>(item);
    RecordContentChange(
        _("Add item"),
        [tabRef, ref, copy] {
            if (wxStowletTab* owner = *tabRef)
                *ref = owner->GetItem(owner->AddItem(MakeItem(copy)));
        },
        [ref] {
            if (wxStowletItem* added = *ref) {
                if (wxStowletTab* owner = added->GetParentTab())
                    owner->DeleteItem(owner->GetItemIndex(added));
            }
        });
}

void StowletTestFrame::OnAddTab(wxCommandEvent&) { RecordTabAdded(AddTabFromFields()); }

void StowletTestFrame::OnAddAndEditTab(wxCommandEvent&)
{
    wxStowletTab* tab = AddTabFromFields();
    RecordTabAdded(tab);
    tab->Select(true);
    m_palette->EditCaption(tab);
}

// Renames an object to caption as one undoable step.
void StowletTestFrame::RenameObject(wxToolObject* object, const wxString& caption)
{
    const wxString before = object->GetCaption();
    object->SetCaption(caption);
    m_palette->Refresh();
    auto ref = std::make_shared<wxWeakRef<wxToolObject>>(object);
    auto rename = [ref](const wxString& text) {
        return [ref, text] {
            if (wxToolObject* named = *ref)
                named->SetCaption(text);
        };
    };
    RecordContentChange(_("Rename"), rename(caption), rename(before));
}

void StowletTestFrame::OnIdleWatchEdit(wxIdleEvent& event)
{
    event.Skip();
    wxStowletItem* now = m_palette->GetEditedObject();
    if (now == m_editing.get())
        return;
    if (wxStowletItem* ended = m_editing.get()) {
        const wxString caption = ended->GetCaption();
        if (caption != m_editingCaption) {
            // Made already by the editor: recorded with the caption it had before.
            ended->SetCaption(m_editingCaption);
            RenameObject(ended, caption);
        }
        ShowChosenCaptions(true, true);
    }
    m_editing = now;
    m_editingCaption = now ? now->GetCaption() : wxString();
}

// Renames to the text of the Name field beside the button.
void StowletTestFrame::OnRenameTab(wxCommandEvent&)
{
    if (wxStowletTab* tab = m_palette->GetTab(m_tabIndex->GetValue())) {
        RenameObject(tab, m_tabName->GetValue());
        m_tabName->SetValue(tab->GetCaption());
    }
}

namespace {

// A window hosted by a deleted tab, kept for undo: it waits hidden in the control while the
// tab is gone and is destroyed with the last undo step that could give it back.
struct KeptWindow
{
    wxWeakRef<wxWindow> window;
    bool waiting = false; // held here, not by a tab
    ~KeptWindow()
    {
        if (waiting && window)
            window->Destroy();
    }
};

} // namespace

void StowletTestFrame::OnDeleteTab(wxCommandEvent&)
{
    const int index = m_tabIndex->GetValue();
    wxStowletTab* tab = m_palette->GetTab(index);
    if (!tab || !tab->deletable)
        return;
    const ObjectCopy copy(*tab);
    std::vector<ObjectCopy> items;
    for (int i = 0; i < tab->GetItemCount(); ++i)
        items.emplace_back(*tab->GetItem(i));
    auto kept = std::make_shared<KeptWindow>();
    // Taken out first: deleting the tab would destroy it.
    auto deleteTab = [this, kept](wxStowletTab* doomed) {
        kept->window = doomed->ReleaseWindow();
        kept->waiting = kept->window != nullptr;
        if (!m_palette->DeleteTab(m_palette->GetTabIndex(doomed)) && kept->waiting) {
            doomed->SetWindow(kept->window);
            kept->waiting = false;
            return false;
        }
        return true;
    };
    TabRef ref = std::make_shared<wxWeakRef<wxStowletTab>>(tab);
    if (!deleteTab(tab))
        return;
    RecordContentChange(
        _("Delete tab"),
        [ref, deleteTab] {
            if (wxStowletTab* again = *ref)
                deleteTab(again);
        },
        [this, ref, copy, items, index, kept] {
            wxStowletTab* again = MakeTab(copy);
            m_palette->AddTab(again);
            for (const ObjectCopy& item : items)
                again->AddItem(MakeItem(item));
            if (kept->waiting && kept->window) {
                again->SetWindow(kept->window);
                kept->waiting = false;
            }
            MoveOwnTab(m_palette->GetTabCount() - 1, index, true);
            *ref = again;
        });
}

// ---- items group ---------------------------------------------------------------------------

int StowletTestFrame::AddItemFromFields(wxStowletTab*& tab)
{
    tab = m_palette->GetTab(m_itemTab->GetValue());
    if (!tab)
        return -1;
    const int icon = m_itemIcon->GetValue();
    const int id = std::rand();
    return tab->AddItem(wxStowletItem(m_itemName->GetValue(), id, icon));
}

void StowletTestFrame::OnAddItem(wxCommandEvent&)
{
    wxStowletTab* tab = nullptr;
    const int index = AddItemFromFields(tab);
    RecordItemAdded(tab, index);
}

void StowletTestFrame::OnAddAndEditItem(wxCommandEvent&)
{
    wxStowletTab* tab = nullptr;
    const int index = AddItemFromFields(tab);
    RecordItemAdded(tab, index);
    if (tab)
        m_palette->EditCaption(tab->GetItem(index)); // null for a refused addition
}

void StowletTestFrame::OnRenameItem(wxCommandEvent&)
{
    if (wxStowletTab* tab = m_palette->GetTab(m_itemTab->GetValue())) {
        if (wxStowletItem* item = tab->GetItem(m_itemIndex->GetValue())) {
            RenameObject(item, m_itemName->GetValue());
            m_itemName->SetValue(item->GetCaption());
        }
    }
}

void StowletTestFrame::OnDeleteItem(wxCommandEvent&)
{
    DeleteItemUndoably(m_palette->GetTab(m_itemTab->GetValue()), m_itemIndex->GetValue());
}

void StowletTestFrame::DeleteItemUndoably(wxStowletTab* tab, int index)
{
    const wxStowletItem* item = tab ? tab->GetItem(index) : nullptr;
    if (!item)
        return;
    const ObjectCopy copy(*item);
    ItemRef ref = std::make_shared<wxWeakRef<wxStowletItem>>(tab->GetItem(index));
    TabRef tabRef = std::make_shared<wxWeakRef<wxStowletTab>>(tab);
    if (!tab->DeleteItem(index))
        return;
    RecordContentChange(
        _("Delete item"),
        [ref] {
            if (wxStowletItem* again = *ref) {
                if (wxStowletTab* owner = again->GetParentTab())
                    owner->DeleteItem(owner->GetItemIndex(again));
            }
        },
        [this, tabRef, ref, copy, index] {
            if (wxStowletTab* owner = *tabRef) {
                // Back in its place in one move whose line the ITEM_ADDED line stands for.
                const int added = owner->AddItem(MakeItem(copy));
                *ref = owner->GetItem(added);
                const int t = m_palette->GetTabIndex(owner);
                if (added >= 0 && added != index)
                    MoveOwnItem(t, added, t, index, true);
            }
        });
}

// ---- moves --------------------------------------------------------------------------------

bool StowletTestFrame::MoveOwnItem(int fromTab, int fromIndex, int toTab, int toIndex, bool quiet)
{
    if (!m_palette->MoveItem(fromTab, fromIndex, toTab, toIndex))
        return false;
    m_ownMoves.push_back(quiet);
    return true;
}

bool StowletTestFrame::MoveOwnTab(int from, int to, bool quiet)
{
    if (!m_palette->MoveTab(from, to))
        return false;
    m_ownMoves.push_back(quiet);
    return true;
}

bool StowletTestFrame::NoteMove(const wxStowletEvent& event)
{
    if (!m_ownMoves.empty()) {
        const bool quiet = m_ownMoves.front();
        m_ownMoves.pop_front();
        return !quiet;
    }
    if (event.GetEventType() == wxEVT_STOWLET_TAB_MOVED)
        RecordTabMove(event);
    else
        RecordItemMove(event);
    return true;
}

void StowletTestFrame::RecordItemMove(const wxStowletEvent& event)
{
    wxStowletTab* from = m_palette->GetTab(event.GetFromTabIndex());
    wxStowletTab* to = event.GetTab();
    wxStowletItem* item = event.GetItem();
    if (!from || !to || !item || (from == to && event.GetSecondIndex() == event.GetIndex()))
        return;
    ItemRef ref = std::make_shared<wxWeakRef<wxStowletItem>>(item);
    TabRef fromRef = std::make_shared<wxWeakRef<wxStowletTab>>(from);
    TabRef toRef = std::make_shared<wxWeakRef<wxStowletTab>>(to);
    // From wherever the item is now to the place it had before or after the drag.
    auto moveTo = [this, ref](TabRef tab, int index) {
        return [this, ref, tab, index] {
            wxStowletItem* moved = *ref;
            wxStowletTab* target = *tab;
            wxStowletTab* owner = moved ? moved->GetParentTab() : nullptr;
            if (owner && target)
                MoveOwnItem(m_palette->GetTabIndex(owner), owner->GetItemIndex(moved),
                    m_palette->GetTabIndex(target), index, false);
        };
    };
    RecordContentChange(
        _("Move item"), moveTo(toRef, event.GetIndex()), moveTo(fromRef, event.GetSecondIndex()));
}

void StowletTestFrame::RecordTabMove(const wxStowletEvent& event)
{
    wxStowletTab* tab = event.GetTab();
    if (!tab || event.GetSecondIndex() == event.GetIndex())
        return;
    TabRef ref = std::make_shared<wxWeakRef<wxStowletTab>>(tab);
    auto moveTo = [this, ref](int index) {
        return [this, ref, index] {
            if (wxStowletTab* moved = *ref)
                MoveOwnTab(m_palette->GetTabIndex(moved), index, false);
        };
    };
    RecordContentChange(_("Move tab"), moveTo(event.GetIndex()), moveTo(event.GetSecondIndex()));
}

// ---- stowlet group -------------------------------------------------------------------------

void StowletTestFrame::OnSwapTabs(wxCommandEvent&)
{
    const int first = m_swapTabFirst->GetValue(), second = m_swapTabSecond->GetValue();
    if (!m_palette->SwapTabs(first, second))
        return;
    TabRef a = std::make_shared<wxWeakRef<wxStowletTab>>(m_palette->GetTab(first));
    TabRef b = std::make_shared<wxWeakRef<wxStowletTab>>(m_palette->GetTab(second));
    auto swap = [this, a, b] {
        if (*a && *b)
            m_palette->SwapTabs(m_palette->GetTabIndex(*a), m_palette->GetTabIndex(*b));
    };
    RecordContentChange(_("Swap tabs"), swap, swap);
}

void StowletTestFrame::OnSwapItems(wxCommandEvent&)
{
    // Acts on the open tab, not on the tab the Items group names.
    wxStowletTab* tab = m_palette->GetSelectedTab();
    const int first = m_swapItemFirst->GetValue(), second = m_swapItemSecond->GetValue();
    if (!tab || !tab->SwapItems(first, second))
        return;
    ItemRef a = std::make_shared<wxWeakRef<wxStowletItem>>(tab->GetItem(first));
    ItemRef b = std::make_shared<wxWeakRef<wxStowletItem>>(tab->GetItem(second));
    auto swap = [a, b] {
        wxStowletItem* x = *a;
        wxStowletItem* y = *b;
        if (x && y && x->GetParentTab() == y->GetParentTab() && x->GetParentTab())
            x->GetParentTab()->SwapItems(
                x->GetParentTab()->GetItemIndex(x), x->GetParentTab()->GetItemIndex(y));
    };
    RecordContentChange(_("Swap items"), swap, swap);
}

void StowletTestFrame::OnToggleSkin(wxCommandEvent&)
{
    const bool enable = m_toggleSkin->GetValue();
    const SkinState before = CaptureSkin(*m_palette);
    m_palette->EnableSkin(enable);
    // SetPropertyValue raises no change event, so the sheet does not write back.
    static const char* const rows[]
        = { "UseBackground", "UseTabBackground", "UseItemNormalBackground",
              "UseItemHoverBackground", "UseItemSelectedBackground", "UseButtonBackground" };
    for (const char* name : rows) {
        if (wxPGProperty* property = m_propertyGrid->GetPropertyByName(name))
            m_propertyGrid->SetPropertyValue(property, enable);
    }
    RecordSkinChange(_("Toggle skin"), before);
}

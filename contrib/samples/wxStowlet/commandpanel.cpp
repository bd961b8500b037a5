// The command panel: three groups of widgets that drive the palette control through its
// programming interface, and the handlers of its buttons and check box.
#include <algorithm>
#include <cstdlib>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"
#include "mainframe.h"

namespace {

// Spinners start at 0 to 100, value 0; the real ranges are set once the layout is done.
wxSpinCtrl* NewSpinner(wxWindow* parent, int id, const wxSize& size = wxDefaultSize)
{
    return new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, size, wxSP_ARROW_KEYS, 0,
        100, 0, "wxSpinCtrl");
}

wxTextCtrl* NewField(wxWindow* parent, int id, const wxString& text)
{
    return new wxTextCtrl(
        parent, id, text, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text");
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

// The 2 x 2 grid of a group's "Add", "Add and Edit", "Rename" and "Delete" buttons.
wxGridSizer* ButtonGrid(wxButton* add, wxButton* addEdit, wxButton* rename, wxButton* remove)
{
    wxGridSizer* grid = new wxGridSizer(2, 2, 5, 5);
    for (wxButton* button : { add, addEdit, rename, remove })
        grid->Add(button, 1, wxEXPAND);
    return grid;
}

} // namespace

// ---- widgets and layout --------------------------------------------------------------------

void StowletTestFrame::CreateCommandPanel(wxPanel* panel)
{
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);

    // Tabs group
    wxStaticBoxSizer* tabsBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Tabs"));
    wxGridBagSizer* tabsGrid = new wxGridBagSizer(5, 5);
    m_tabName = NewField(panel, ID_TAB_NAME, _("Tab"));
    m_tabIcon = NewSpinner(panel, ID_TAB_ICON);
    m_tabIndex = NewSpinner(panel, ID_TAB_INDEX);
    wxButton* tabAdd = NewButton(panel, ID_TAB_ADD, _("Add"));
    wxButton* tabAddEdit = NewButton(panel, ID_TAB_ADD_EDIT, _("Add and Edit"));
    m_tabRename = NewButton(panel, ID_TAB_RENAME, _("Rename"));
    m_tabDelete = NewButton(panel, ID_TAB_DELETE, _("Delete"));
    tabsGrid->Add(NewLabel(panel, _("Name:")), wxGBPosition(0, 0));
    tabsGrid->Add(m_tabName, wxGBPosition(0, 1), wxDefaultSpan, wxEXPAND);
    tabsGrid->Add(NewLabel(panel, _("Icon:")), wxGBPosition(1, 0));
    tabsGrid->Add(m_tabIcon, wxGBPosition(1, 1), wxDefaultSpan, wxEXPAND);
    tabsGrid->Add(NewLabel(panel, _("Index:")), wxGBPosition(2, 0));
    tabsGrid->Add(m_tabIndex, wxGBPosition(2, 1), wxDefaultSpan, wxEXPAND);
    tabsGrid->Add(ButtonGrid(tabAdd, tabAddEdit, m_tabRename, m_tabDelete), wxGBPosition(3, 0),
        wxGBSpan(1, 2), wxEXPAND);
    tabsGrid->AddGrowableCol(1, 1);
    tabsBox->Add(tabsGrid, 1, wxEXPAND | wxALL, 5);

    // Items group: here the labels expand too.
    wxStaticBoxSizer* itemsBox = new wxStaticBoxSizer(wxVERTICAL, panel, _("Items"));
    wxGridBagSizer* itemsGrid = new wxGridBagSizer(5, 5);
    m_itemTab = NewSpinner(panel, ID_ITEM_TAB);
    m_itemIcon = NewSpinner(panel, ID_ITEM_ICON);
    m_itemName = NewField(panel, ID_ITEM_NAME, _("Item"));
    m_itemIndex = NewSpinner(panel, ID_ITEM_INDEX);
    m_itemAdd = NewButton(panel, ID_ITEM_ADD, _("Add"));
    m_itemAddEdit = NewButton(panel, ID_ITEM_ADD_EDIT, _("Add and Edit"));
    m_itemRename = NewButton(panel, ID_ITEM_RENAME, _("Rename"));
    m_itemDelete = NewButton(panel, ID_ITEM_DELETE, _("Delete"));
    const wxString labels[] = { _("Tab:"), _("Icon:"), _("Name:"), _("Index:") };
    wxWindow* fields[] = { m_itemTab, m_itemIcon, m_itemName, m_itemIndex };
    for (int row = 0; row < 4; ++row) {
        itemsGrid->Add(NewLabel(panel, labels[row]), wxGBPosition(row, 0), wxDefaultSpan, wxEXPAND);
        itemsGrid->Add(fields[row], wxGBPosition(row, 1), wxDefaultSpan, wxEXPAND);
    }
    itemsGrid->Add(ButtonGrid(m_itemAdd, m_itemAddEdit, m_itemRename, m_itemDelete),
        wxGBPosition(4, 0), wxGBSpan(1, 2), wxEXPAND);
    itemsGrid->AddGrowableCol(1, 1);
    itemsBox->Add(itemsGrid, 1, wxEXPAND | wxALL, 5);

    // Stowlet group
    wxStaticBoxSizer* stowletBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, _("Stowlet"));
    wxGridSizer* stowletGrid = new wxGridSizer(3, 3, 5, 5);
    m_toggleSkin = new wxCheckBox(panel, ID_TOGGLE_SKIN, _("Toggle skin"), wxDefaultPosition,
        wxDefaultSize, 0, wxDefaultValidator, "check");
    const wxSize swapSize(80, -1);
    m_swapTabFirst = NewSpinner(panel, ID_SWAP_TAB_FIRST, swapSize);
    m_swapTabSecond = NewSpinner(panel, ID_SWAP_TAB_SECOND, swapSize);
    m_swapItemFirst = NewSpinner(panel, ID_SWAP_ITEM_FIRST, swapSize);
    m_swapItemSecond = NewSpinner(panel, ID_SWAP_ITEM_SECOND, swapSize);
    wxWindow* cells[] = { NewButton(panel, ID_LOAD_SKIN, _("Load skin")),
        NewButton(panel, ID_SAVE_SKIN, _("Save skin")), m_toggleSkin, m_swapTabFirst,
        m_swapTabSecond, NewButton(panel, ID_SWAP_TABS, _("Swap Tabs")), m_swapItemFirst,
        m_swapItemSecond, NewButton(panel, ID_SWAP_ITEMS, _("Swap Items")) };
    for (wxWindow* cell : cells)
        stowletGrid->Add(cell, 1, wxEXPAND);
    stowletBox->Add(stowletGrid, 1, wxEXPAND | wxALL, 5);

    sizer->Add(tabsBox, 0, wxEXPAND | wxALL, 5);
    sizer->Add(itemsBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    sizer->Add(stowletBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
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

void StowletTestFrame::OnAddTab(wxCommandEvent&) { AddTabFromFields(); }

void StowletTestFrame::OnAddAndEditTab(wxCommandEvent&)
{
    wxStowletTab* tab = AddTabFromFields();
    tab->Select(true);
    m_palette->EditCaption(tab);
}

// Renames to the text of the Name field beside the button.
void StowletTestFrame::OnRenameTab(wxCommandEvent&)
{
    if (wxStowletTab* tab = m_palette->GetTab(m_tabIndex->GetValue())) {
        tab->SetCaption(m_tabName->GetValue());
        m_palette->Refresh();
        m_tabName->SetValue(tab->GetCaption());
    }
}

void StowletTestFrame::OnDeleteTab(wxCommandEvent&)
{
    m_palette->DeleteTab(m_tabIndex->GetValue());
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
    AddItemFromFields(tab);
}

void StowletTestFrame::OnAddAndEditItem(wxCommandEvent&)
{
    wxStowletTab* tab = nullptr;
    const int index = AddItemFromFields(tab);
    if (tab)
        m_palette->EditCaption(tab->GetItem(index)); // null for a refused addition
}

void StowletTestFrame::OnRenameItem(wxCommandEvent&)
{
    if (wxStowletTab* tab = m_palette->GetTab(m_itemTab->GetValue())) {
        if (wxStowletItem* item = tab->GetItem(m_itemIndex->GetValue())) {
            item->SetCaption(m_itemName->GetValue());
            m_palette->Refresh();
            m_itemName->SetValue(item->GetCaption());
        }
    }
}

void StowletTestFrame::OnDeleteItem(wxCommandEvent&)
{
    if (wxStowletTab* tab = m_palette->GetTab(m_itemTab->GetValue()))
        tab->DeleteItem(m_itemIndex->GetValue());
}

// ---- stowlet group -------------------------------------------------------------------------

void StowletTestFrame::OnSwapTabs(wxCommandEvent&)
{
    m_palette->SwapTabs(m_swapTabFirst->GetValue(), m_swapTabSecond->GetValue());
}

void StowletTestFrame::OnSwapItems(wxCommandEvent&)
{
    // Acts on the open tab, not on the tab the Items group names.
    if (wxStowletTab* tab = m_palette->GetSelectedTab())
        tab->SwapItems(m_swapItemFirst->GetValue(), m_swapItemSecond->GetValue());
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

// The demonstration content of the palette control: a skin from ./res/, five tabs (one hosting a
// tree control) and 120 items, so that every skin setting has something to act on.
#include <cstdlib>
#include <ctime>

#include <wx/sizer.h>
#include <wx/treectrl.h>
#include <wx/wupdlock.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"
#include "mainframe.h"

namespace {

// A random index into an icon strip of count icons; -1 (no icon) for an empty strip.
int RandomIcon(int count) { return count > 0 ? std::rand() % count : -1; }

wxTreeCtrl* CreateDemoTree(wxWindow* parent)
{
    wxTreeCtrl* tree = new wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
        wxBORDER_NONE, wxDefaultValidator, "treeCtrl");
    // Frozen, the tree lays its rows out once, when it next goes idle, instead of once more on
    // Expand; it starts in a hidden tab, so nobody sees it before then.
    wxWindowUpdateLocker frozen(tree);
    wxTreeItemId root = tree->AddRoot(_("Root"));
    tree->AppendItem(root, _("Item 1"));
    tree->AppendItem(root, _("Item 2"));
    tree->AppendItem(root, _("Item 3"));
    tree->Expand(root);
    return tree;
}

} // namespace

void StowletTestFrame::CreateDemoContent(wxWindow* parent)
{
    wxSizer* sizer = parent->GetSizer();

    m_palette = new wxStowlet(parent, ID_PALETTE, wxDefaultPosition, wxSize(160, 300),
        wxBORDER_NONE | wxSTOWLET_KEYBOARD | wxSTOWLET_REORDER | wxSTOWLET_SEARCH);
    m_palette->SetMinSize(wxSize(160, 300));

    // The skin: paths stay relative to the working directory, as a skin file keeps them.
    m_palette->SetBackground("./res/Background.png");
    m_palette->SetItemsTransparent(true);
    m_palette->SetTabHeight(26);
    m_palette->SetTabTextColour(*wxWHITE);
    m_palette->SetItemTextColour(*wxWHITE);
    m_palette->SetTabHoverFont(m_palette->GetFont().Bold());
    m_palette->SetTabIcons("./res/TabIcons.png", 16, 16, false);
    m_palette->SetItemIcons("./res/ItemIcons.png", 16, 16, false);

    const wxStowletBitmapSet normal(
        "./res/TAB_Skin_Left.PNG", "./res/TAB_Skin_Middle.PNG", "./res/TAB_Skin_Right.PNG");
    const wxStowletBitmapSet hover("./res/TAB_Skin_Left_Hov.PNG", "./res/TAB_Skin_Middle_Hov.PNG",
        "./res/TAB_Skin_Right_Hov.PNG");
    const wxStowletBitmapSet selected("./res/TAB_Skin_Left_Sel.PNG",
        "./res/TAB_Skin_Middle_Sel.PNG", "./res/TAB_Skin_Right_Sel.PNG");
    m_palette->SetTabBackground(normal, hover, selected);
    m_palette->SetUseTabBackground(true);
    m_palette->SetButtonBackground(normal, hover, selected);
    m_palette->SetUseButtonBackground(true);

    m_palette->SetBackgroundColour(wxColour(35, 42, 68));
    m_palette->SetItemNormalColour(wxColour(35, 42, 68));
    m_palette->SetItemHoverColour(wxColour(79, 95, 121));
    m_palette->SetItemSelectedColour(wxColour(146, 151, 164));
    m_palette->SetTabNormalColour(wxColour(170, 170, 170));
    m_palette->SetTabSelectedColour(wxColour(236, 233, 216));
    m_palette->SetButtonNormalColour(wxColour(170, 170, 170));

    // The only seeding: every random id and icon of the editor comes from here on.
    std::srand(unsigned(std::time(nullptr)));

    const int tabIcons = m_palette->GetTabIconCount();
    wxStowletTab* tab1 = new wxStowletTab(_("Tab 1"), 1, -1);
    if (tabIcons > 0)
        tab1->SetIconIndex(RandomIcon(tabIcons));
    tab1->SetToolTip(_("First tab"));
    wxStowletTab* tab2 = new wxStowletTab(_("Tab 2"), 2, -1);
    tab2->SetToolTip(_("Second tab without icon"));
    wxStowletTab* tab3 = new wxStowletTab(_("Tab 3"), 3, -1);
    if (tabIcons > 0)
        tab3->SetIconIndex(RandomIcon(tabIcons));
    wxStowletTab* tab4 = new wxStowletTab(_("Tab 4"), 4, -1);
    if (tabIcons > 0)
        tab4->SetIconIndex(RandomIcon(tabIcons));

    m_palette->AddTab(tab1);
    m_palette->AddTab(tab2);
    m_palette->AddTab(tab3);

    wxStowletTab* treeTab = new wxStowletTab(_("wxTreeCtrl inside tab"), -1, -1);
    treeTab->SetWindow(CreateDemoTree(m_palette));
    m_palette->AddTab(treeTab);
    m_palette->AddTab(tab4);

    // One template item, copied by AddItem; its first caption never reaches the control.
    const int itemIcons = m_palette->GetItemIconCount();
    wxStowletItem item("Item1", 0, -1);
    for (int i = 0; i < 120; ++i) {
        const wxString caption = wxString::Format(_("Item %i"), i);
        item.SetCaption(caption);
        item.SetToolTip(caption);
        item.SetId(i + 1);
        if (itemIcons > 0)
            item.SetIconIndex(RandomIcon(itemIcons));
        wxStowletTab* target = i < 30 ? tab1 : i < 60 ? tab2 : i < 90 ? tab3 : tab4;
        target->AddItem(item);
    }

    tab3->Select(true);

    if (sizer)
        sizer->Add(m_palette, 1, wxEXPAND, 0);
}

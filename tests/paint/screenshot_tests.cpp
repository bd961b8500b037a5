// The control with the demo skin and demo-like content, rendered and saved as a picture: beside
// the test binary always, and as the README's docs/control.png with STOWLET_UPDATE_DOCS=1.
#include <cstdlib>

#include <wx/filename.h>
#include <wx/treectrl.h>

#include "paintsupport.h"

namespace {

wxString Res(const char* name) { return wxFileName(STOWLET_RES_DIR, name).GetFullPath(); }

wxStowletBitmapSet DemoSet(const char* suffix)
{
    return wxStowletBitmapSet(Res(wxString::Format("TAB_Skin_Left%s.PNG", suffix)),
        Res(wxString::Format("TAB_Skin_Middle%s.PNG", suffix)),
        Res(wxString::Format("TAB_Skin_Right%s.PNG", suffix)));
}

void ApplyDemoSkin(wxStowlet* c)
{
    c->SetBackground(Res("Background.png"));
    c->SetItemsTransparent(true);
    c->SetTabHeight(26);
    c->SetTabTextColour(*wxWHITE);
    c->SetItemTextColour(*wxWHITE);
    c->SetTabHoverFont(c->GetFont().Bold());
    c->SetTabIcons(Res("TabIcons.png"), 16, 16, false);
    c->SetItemIcons(Res("ItemIcons.png"), 16, 16, false);
    const wxStowletBitmapSet normal = DemoSet(""), hover = DemoSet("_Hov"),
                             selected = DemoSet("_Sel");
    c->SetTabBackground(normal, hover, selected);
    c->SetUseTabBackground(true);
    c->SetButtonBackground(normal, hover, selected);
    c->SetUseButtonBackground(true);
    c->SetBackgroundColour(wxColour(35, 42, 68));
    c->SetItemNormalColour(wxColour(35, 42, 68));
    c->SetItemHoverColour(wxColour(79, 95, 121));
    c->SetItemSelectedColour(wxColour(146, 151, 164));
    c->SetTabNormalColour(wxColour(170, 170, 170));
    c->SetTabSelectedColour(wxColour(236, 233, 216));
    c->SetButtonNormalColour(wxColour(170, 170, 170));
}

// Five tabs as the editor's demo has them, with fixed icons so the picture does not change.
void AddDemoContent(wxStowlet* c)
{
    const char* const captions[] = { "Tab 1", "Tab 2", "Tab 3", "wxTreeCtrl inside tab", "Tab 4" };
    const int icons[] = { 0, -1, 2, -1, 4 };
    for (int t = 0; t < 5; ++t)
        c->AddTab(new wxStowletTab(captions[t], t + 1, icons[t]));
    wxTreeCtrl* tree = new wxTreeCtrl(c, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    tree->Expand(tree->AddRoot("Root"));
    c->GetTab(3)->SetWindow(tree);
    const int tabOfItems[] = { 0, 1, 2, 4 };
    for (int i = 0; i < 120; ++i) {
        const wxString caption = wxString::Format("Item %i", i);
        wxStowletItem item(caption, i + 1, (i * 7) % std::max(1, c->GetItemIconCount()));
        item.SetToolTip(caption);
        c->GetTab(tabOfItems[i / 30])->AddItem(item);
    }
}

// The control's own default border colours, not the probe colours of the other tests.
using Screenshot = StowletTest;

TEST_F(Screenshot, DemoSkinAndContent)
{
    ApplyDemoSkin(ctrl);
    ASSERT_GT(ctrl->GetTabIconCount(), 4) << "the demo artwork in " << STOWLET_RES_DIR;
    ASSERT_GT(ctrl->GetItemIconCount(), 1);
    AddDemoContent(ctrl);
    ctrl->GetTab(2)->Select(true);
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
    Deliver();
    // A hovered caption and item show off those looks too.
    wxStowletTab* open = ctrl->GetSelectedTab();
    ASSERT_EQ(open, ctrl->GetTab(2));
    ctrl->GetTab(0)->hover = true;
    open->items[2]->hover = true;

    const wxImage image = RenderControl(ctrl);
    const wxString out = wxFileName(STOWLET_PAINT_OUT, "control.png").GetFullPath();
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG)) << out;
    const char* update = std::getenv("STOWLET_UPDATE_DOCS");
    if (update && wxString(update) == "1") {
        const wxString docs = wxFileName(STOWLET_SOURCE_DIR "/docs", "control.png").GetFullPath();
        ASSERT_TRUE(image.SaveFile(docs, wxBITMAP_TYPE_PNG)) << docs;
    }

    // The skin is really in the picture: the normal caption's left piece and the tile.
    wxImage left(Res("TAB_Skin_Left.PNG"));
    ASSERT_TRUE(left.IsOk());
    const wxRect tab2 = ctrl->GetTab(1)->rect;
    EXPECT_EQ(PixelText(image, tab2.x + 3, tab2.y + 13), PixelText(left, 3, 13));
    wxImage tile(Res("Background.png"));
    const wxRect client = open->clientRect;
    const int x = client.GetRight() - 2, y = client.GetBottom() - 2; // below the last item
    EXPECT_EQ(PixelText(image, x, y), PixelText(tile, x % tile.GetWidth(), y % tile.GetHeight()));
}

} // namespace

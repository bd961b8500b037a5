// The preview strip: a hidden palette control holding one tab with one item takes the edited
// skin; for each look the objects' state flags are set and the control renders itself.
#include "skinpreview.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include <wxstowlet/stowlet.h>

#include "bitmapsetinfo.h"

SkinPreview::SkinPreview(wxWindow* parent, wxStowlet* source)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 60), wxBORDER_NONE, "preview")
    , m_source(source)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SkinPreview::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The cells follow the strip's width.
        if (m_preview && std::max(GetClientSize().x / kColumns, 20) != m_cell.x)
            CallAfter([this] { Sync(); });
        Refresh();
    });
}

void SkinPreview::Sync()
{
    if (!m_preview) {
        m_preview
            = new wxStowlet(this, wxID_ANY, wxDefaultPosition, wxSize(100, 60), wxBORDER_NONE);
        m_preview->Hide();
        wxStowletTab* tab = new wxStowletTab(_("Caption"), 1, 0);
        m_preview->AddTab(tab);
        const wxString caption = _("Item");
        tab->AddItem(wxStowletItem(caption, 2, 0));
        tab->Select(true);
        // The first half of the item's caption as a filter: every look shows the highlight of
        // a match (and the caption its count).
        m_preview->SetFilter(caption.Left((caption.length() + 1) / 2));
    }
    // The three-part backgrounds (27 pictures) are handed over with the source's decoded
    // bitmaps instead of being read from their files again.
    SkinState skin = CaptureSkin(*m_source);
    for (wxVariant& value : skin.settings) {
        if (wxToolObjectBackgroundInfoFromVariant(value))
            value.MakeNull(); // a value of no kind: ApplySkin leaves that setting alone
    }
    ApplySkin(*m_preview, skin);
    const wxStowlet& source = *m_source;
    m_preview->SetTabBackground(source.GetTabNormalBackground(), source.GetTabHoverBackground(),
        source.GetTabSelectedBackground());
    m_preview->SetItemBackground(source.GetItemNormalBackground(), source.GetItemHoverBackground(),
        source.GetItemSelectedBackground());
    m_preview->SetButtonBackground(source.GetButtonNormalBackground(),
        source.GetButtonHoverBackground(), source.GetButtonSelectedBackground());
    if (m_preview->GetPreDrawBackgrounds())
        m_preview->PreDrawBackgroundBitmaps();
    m_preview->PreDrawItemBitmaps();
    // The control is given room for three items, so it shows no scroll buttons; each look
    // shows the caption, the item and a little of the area below.
    const int tabHeight = std::clamp(m_source->GetTabHeight(), 0, 400);
    const int itemHeight = std::clamp(m_source->GetItemHeight(), 0, 400);
    m_cell = wxSize(
        std::max(GetClientSize().x / kColumns, 20), tabHeight + itemHeight + 6 + LabelHeight());
    m_preview->SetSize(m_cell.x, tabHeight + 3 * itemHeight + 12);
    m_preview->UpdateLayout();
    const int height = kRows * m_cell.y;
    if (GetMinSize().y != height) {
        SetMinSize(wxSize(-1, height));
        if (GetParent())
            GetParent()->Layout();
    }
    Refresh();
}

int SkinPreview::LabelHeight() const { return GetCharHeight() + 2; }

wxString SkinPreview::LookName(int look)
{
    static const char* const names[kLooks] = { wxTRANSLATE("Normal"), wxTRANSLATE("Hover"),
        wxTRANSLATE("Selected"), wxTRANSLATE("Pressed") };
    return look >= 0 && look < kLooks ? wxGetTranslation(names[look]) : wxString();
}

wxRect SkinPreview::LabelRect(int look) const
{
    return wxRect((look % kColumns) * m_cell.x, (look / kColumns + 1) * m_cell.y - LabelHeight(),
        m_cell.x, LabelHeight());
}

wxImage SkinPreview::RenderLooks()
{
    wxBitmap bitmap(std::max(GetClientSize().x, 1), std::max(GetClientSize().y, 1));
    {
        wxMemoryDC dc(bitmap);
        DrawLooks(dc);
    }
    return bitmap.ConvertToImage();
}

void SkinPreview::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    if (!m_preview && !m_syncPending) {
        // Built after the first paint of the frame, not during its construction.
        m_syncPending = true;
        CallAfter([this] { Sync(); });
    }
    DrawLooks(dc);
}

void SkinPreview::DrawLooks(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (!m_preview || m_preview->GetTabCount() == 0)
        return;
    wxStowletTab* tab = m_preview->GetTab(0);
    wxStowletItem* item = tab->GetItem(0);
    if (!item)
        return;
    const wxSize size = m_preview->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    for (int look = 0; look < kLooks; ++look) {
        tab->hover = look == 1;
        tab->pressed = look == 3;
        item->hover = look == 1;
        item->selected = look == 2;
        item->pressed = look == 3;
        wxBitmap shot(size);
        {
            wxMemoryDC memory(shot);
            m_preview->Render(memory, wxRect(size));
        }
        // Two looks a row: normal and hover above, selected and pressed below, each with its
        // name under it.
        const int shown = std::max(m_cell.y - LabelHeight(), 1);
        const wxBitmap part
            = shot.GetSubBitmap(wxRect(0, 0, std::min(m_cell.x, size.x), std::min(shown, size.y)));
        const wxPoint at((look % kColumns) * m_cell.x, (look / kColumns) * m_cell.y);
        dc.DrawBitmap(part, at);
        dc.SetFont(GetFont());
        dc.SetTextForeground(GetParent()->GetForegroundColour());
        dc.DrawText(LookName(look), at.x + 2, at.y + shown);
    }
    tab->hover = tab->pressed = false;
    item->hover = item->selected = item->pressed = false;
}

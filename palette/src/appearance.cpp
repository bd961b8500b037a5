// The appearance settings: setters (with the re-layout or repaint each one needs), the bitmap
// set accessors, icon strips and the skin switch.
#include <algorithm>
#include <climits>

#include "devicebitmap.h"
#include "imageloader.h"
#include "wxstowlet/control.h"

namespace {

// Cuts a strip into icons of imageWidth x imageHeight from the left; the last piece may be
// narrower. Nothing for an image that did not load or a non-positive icon size.
void CutIconStrip(
    const wxImage& strip, int imageWidth, int imageHeight, std::vector<wxBitmap>& icons)
{
    if (!strip.IsOk() || strip.GetWidth() <= 0 || strip.GetHeight() <= 0 || imageWidth <= 0
        || imageHeight <= 0)
        return;
    const int width = strip.GetWidth();
    const int height = std::min(strip.GetHeight(), imageHeight);
    // Stepping by x += imageWidth could overflow for a huge width; count from what is left.
    for (int x = 0; x < width;) {
        const int pieceWidth = std::min(imageWidth, width - x);
        icons.push_back(wxBitmap(strip.GetSubImage(wxRect(x, 0, pieceWidth, height))));
        if (imageWidth >= width - x)
            break;
        x += imageWidth;
    }
}

// Notes the pieces of the strip's @2x variant, cut at twice the icon size, as the 2x pictures of
// the icons cut from the strip at first and after.
void NoteDoubleScaleIcons(const wxString& path, const wxImage& strip, int imageWidth,
    int imageHeight, const std::vector<wxBitmap>& icons, size_t first)
{
    if (first >= icons.size() || imageWidth > INT_MAX / 2 || imageHeight > INT_MAX / 2)
        return;
    const wxImage doubledStrip = StowletLoadDoubleScaleImage(path, strip.GetSize());
    std::vector<wxBitmap> doubled;
    CutIconStrip(doubledStrip, imageWidth * 2, imageHeight * 2, doubled);
    for (size_t i = 0; i < doubled.size() && first + i < icons.size(); ++i)
        StowletNoteDoubleScale(icons[first + i], doubled[i]);
}

} // namespace

// --- general ---------------------------------------------------------------------------------

void wxStowlet::SetStyle(int style)
{
    FlushPendingLayout();
    m_style = style;
    const int tabStyle
        = style == wxSTOWLET_STYLE_THUMBNAILS || style == wxSTOWLET_STYLE_ICONS ? style : 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->style = tabStyle;
    UpdateLayout();
    Refresh();
}

void wxStowlet::SetBackground(const wxString& path)
{
    m_backgroundPath = path;
    if (path.empty()) {
        // The old picture stays on screen until the next repaint.
        m_backgroundBitmap = wxBitmap();
        return;
    }
    m_backgroundBitmap = StowletLoadScalableBitmap(path);
    Refresh();
}

void wxStowlet::SetUseBackground(bool value)
{
    m_useBackground = value;
    Refresh();
}

void wxStowlet::SetBorderHighlightColour(const wxColour& colour)
{
    m_borderHighlightPen = wxPen(colour, 1, wxPENSTYLE_SOLID);
}

void wxStowlet::SetBorderShadowColour(const wxColour& colour)
{
    m_borderShadowPen = wxPen(colour, 1, wxPENSTYLE_SOLID);
}

void wxStowlet::SetItemsTransparent(bool value)
{
    m_itemsTransparent = value;
    Refresh();
}

void wxStowlet::SetSelectedItemTransparent(bool value)
{
    m_selectedItemTransparent = value;
    Refresh();
}

void wxStowlet::SetUseStdArrows(bool value)
{
    m_useStdArrows = value;
    Refresh();
}

void wxStowlet::SetPreDrawBackgrounds(bool value)
{
    m_preDrawBackgrounds = value;
    if (value)
        PreDrawBackgroundBitmaps();
    Refresh();
}

void wxStowlet::EnableSkin(bool enable)
{
    SetUseBackground(enable);
    SetUseTabBackground(enable);
    m_useItemNormalBackground = m_useItemHoverBackground = m_useItemSelectedBackground = enable;
    Refresh();
    SetUseButtonBackground(enable);
}

// --- tabs ------------------------------------------------------------------------------------

void wxStowlet::SetTabHeight(int value)
{
    FlushPendingLayout();
    m_tabHeight = value;
    LayoutTabs(false, false, false);
    Refresh();
}

void wxStowlet::SetTabSpacing(int value)
{
    FlushPendingLayout();
    m_tabSpacing = value;
    LayoutTabs(false, false, false);
    Refresh();
}

void wxStowlet::SetTabCaptionSpacing(int value)
{
    m_tabCaptionSpacing = value;
    Refresh();
}

void wxStowlet::SetTabNormalColour(const wxColour& colour)
{
    m_tabNormalColour = colour;
    Refresh();
}

void wxStowlet::SetTabHoverColour(const wxColour& colour)
{
    m_tabHoverColour = colour;
    Refresh();
}

void wxStowlet::SetTabSelectedColour(const wxColour& colour)
{
    m_tabSelectedColour = colour;
    Refresh();
}

void wxStowlet::SetTabTextColour(const wxColour& colour)
{
    m_tabTextColour = colour;
    Refresh();
}

void wxStowlet::SetTabNormalFont(const wxFont& font)
{
    m_tabNormalFont = font;
    Refresh();
}

void wxStowlet::SetTabHoverFont(const wxFont& font)
{
    m_tabHoverFont = font;
    Refresh();
}

void wxStowlet::SetTabSelectedFont(const wxFont& font)
{
    m_tabSelectedFont = font;
    Refresh();
}

void wxStowlet::SetUseTabBackground(bool value)
{
    m_useTabBackground = value;
    Refresh();
}

void wxStowlet::GetTabBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_tabNormalBackground;
    hover = m_tabHoverBackground;
    selected = m_tabSelectedBackground;
}

void wxStowlet::SetTabBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
    const wxStowletBitmapSet& selected)
{
    m_tabNormalBackground = normal;
    m_tabHoverBackground = hover;
    m_tabSelectedBackground = selected;
}

void wxStowlet::SetTabIcons(const wxString& path, int imageWidth, int imageHeight, bool clear)
{
    const wxImage strip = StowletLoadImage(path);
    m_tabIconWidth = imageWidth;
    m_tabIconHeight = imageHeight;
    if (clear)
        m_tabIcons.clear();
    const size_t first = m_tabIcons.size();
    CutIconStrip(strip, imageWidth, imageHeight, m_tabIcons);
    NoteDoubleScaleIcons(path, strip, imageWidth, imageHeight, m_tabIcons, first);
    m_tabIconsPath = path;
}

void wxStowlet::GetTabIcons(wxString& path, int& imageWidth, int& imageHeight) const
{
    path = m_tabIconsPath;
    imageWidth = m_tabIconWidth;
    imageHeight = m_tabIconHeight;
}

const wxBitmap& wxStowlet::GetTabIcon(int index) const
{
    if (index < 0 || index >= GetTabIconCount())
        return wxNullBitmap;
    return m_tabIcons[index];
}

// --- items -----------------------------------------------------------------------------------

void wxStowlet::SetItemHeight(int value)
{
    FlushPendingLayout();
    m_itemHeight = value;
    LayoutTabs(false, true, false);
    Refresh();
}

void wxStowlet::SetItemSpacing(int value)
{
    FlushPendingLayout();
    m_itemSpacing = value;
    LayoutTabs(false, true, false);
    Refresh();
}

void wxStowlet::SetItemCaptionSpacing(int value)
{
    m_itemCaptionSpacing = value;
    Refresh();
}

void wxStowlet::SetItemNormalColour(const wxColour& colour)
{
    m_itemNormalColour = colour;
    Refresh();
}

void wxStowlet::SetItemHoverColour(const wxColour& colour)
{
    m_itemHoverColour = colour;
    Refresh();
}

void wxStowlet::SetItemSelectedColour(const wxColour& colour)
{
    m_itemSelectedColour = colour;
    Refresh();
}

void wxStowlet::SetItemTextColour(const wxColour& colour)
{
    m_itemTextColour = colour;
    Refresh();
}

void wxStowlet::SetItemNormalFont(const wxFont& font)
{
    m_itemNormalFont = font;
    Refresh();
}

void wxStowlet::SetItemHoverFont(const wxFont& font)
{
    m_itemHoverFont = font;
    Refresh();
}

void wxStowlet::SetItemSelectedFont(const wxFont& font)
{
    m_itemSelectedFont = font;
    Refresh();
}

void wxStowlet::SetUseItemNormalBackground(bool value)
{
    m_useItemNormalBackground = value;
    Refresh();
}

void wxStowlet::SetUseItemHoverBackground(bool value)
{
    m_useItemHoverBackground = value;
    Refresh();
}

void wxStowlet::SetUseItemSelectedBackground(bool value)
{
    m_useItemSelectedBackground = value;
    Refresh();
}

void wxStowlet::GetItemBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_itemNormalBackground;
    hover = m_itemHoverBackground;
    selected = m_itemSelectedBackground;
}

void wxStowlet::SetItemBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
    const wxStowletBitmapSet& selected)
{
    m_itemNormalBackground = normal;
    m_itemHoverBackground = hover;
    m_itemSelectedBackground = selected;
}

void wxStowlet::SetItemIcons(const wxString& path, int imageWidth, int imageHeight, bool clear)
{
    const wxImage strip = StowletLoadImage(path);
    m_itemIconWidth = imageWidth;
    m_itemIconHeight = imageHeight;
    if (clear)
        m_itemIcons.clear();
    const size_t first = m_itemIcons.size();
    CutIconStrip(strip, imageWidth, imageHeight, m_itemIcons);
    NoteDoubleScaleIcons(path, strip, imageWidth, imageHeight, m_itemIcons, first);
    m_itemIconsPath = path;
}

void wxStowlet::GetItemIcons(wxString& path, int& imageWidth, int& imageHeight) const
{
    path = m_itemIconsPath;
    imageWidth = m_itemIconWidth;
    imageHeight = m_itemIconHeight;
}

const wxBitmap& wxStowlet::GetItemIcon(int index) const
{
    if (index < 0 || index >= GetItemIconCount())
        return wxNullBitmap;
    return m_itemIcons[index];
}

// --- scroll buttons --------------------------------------------------------------------------

void wxStowlet::SetButtonNormalColour(const wxColour& colour)
{
    m_buttonNormalColour = colour;
    Refresh();
}

void wxStowlet::SetButtonHoverColour(const wxColour& colour)
{
    m_buttonHoverColour = colour;
    Refresh();
}

void wxStowlet::SetButtonSelectedColour(const wxColour& colour)
{
    m_buttonSelectedColour = colour;
    Refresh();
}

void wxStowlet::SetUseButtonBackground(bool value)
{
    m_useButtonBackground = value;
    Refresh();
}

void wxStowlet::GetButtonBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_buttonNormalBackground;
    hover = m_buttonHoverBackground;
    selected = m_buttonSelectedBackground;
}

void wxStowlet::SetButtonBackground(const wxStowletBitmapSet& normal,
    const wxStowletBitmapSet& hover, const wxStowletBitmapSet& selected)
{
    m_buttonNormalBackground = normal;
    m_buttonHoverBackground = hover;
    m_buttonSelectedBackground = selected;
}

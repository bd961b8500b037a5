// The appearance settings: the setters of the settings list (with the re-layout or repaint each
// one needs), the setters written by hand, the bitmap set accessors, icon strips and the skin
// switch.
#include <algorithm>

#include "controlimpl.h"
#include "devicebitmap.h"
#include "imageloader.h"
#include "settingkinds.h"
#include "systemlook.h"
#include "wxstowlet/control.h"

using namespace wxStowletInternal;

namespace {

// The pieces a strip of the given size is cut into, icons of imageWidth x imageHeight from the
// left; the last piece may be narrower. None for an empty strip or a non-positive icon size.
std::vector<wxRect> IconStripPieces(const wxSize& strip, int imageWidth, int imageHeight)
{
    std::vector<wxRect> pieces;
    if (strip.x <= 0 || strip.y <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return pieces;
    const int height = std::min(strip.y, imageHeight);
    // Stepping by x += imageWidth could overflow for a huge width; count from what is left.
    for (int x = 0; x < strip.x;) {
        pieces.push_back(wxRect(x, 0, std::min(imageWidth, strip.x - x), height));
        if (imageWidth >= strip.x - x)
            break;
        x += imageWidth;
    }
    return pieces;
}

// Cuts a strip into its icons and notes the same pieces of the strip's @2x variant as their 2x
// pictures. Nothing for an image that did not load.
void CutIconStrip(const wxStowletPictureOrigin& origin, const wxImage& strip, int imageWidth,
    int imageHeight, std::vector<wxBitmap>& icons)
{
    if (!strip.IsOk())
        return;
    const std::vector<wxRect> pieces = IconStripPieces(strip.GetSize(), imageWidth, imageHeight);
    std::vector<wxBitmap> cut;
    for (const wxRect& piece : pieces)
        cut.push_back(wxBitmap(strip.GetSubImage(piece)));
    StowletNoteDoubleScale(origin, strip.GetSize(), cut, pieces);
    icons.insert(icons.end(), cut.begin(), cut.end());
}

} // namespace

// --- the list's setters ----------------------------------------------------------------------

// One setter for each entry of the settings list whose Effect is not Own. A setter that moves
// captions or items brings deferred geometry up to date first, so that the new value is laid out
// from where the control stands.
#define STOWLET_SETTER(Name, member, Kind, Default, Effect)                                        \
    STOWLET_SETTER_##Effect(Name, member, STOWLET_SETTING_VALUE_##Kind)
#define STOWLET_SETTER_Own(Name, member, Value)
#define STOWLET_SETTER_Store(Name, member, Value)                                                  \
    void wxStowlet::Set##Name(Value value)                                                         \
    {                                                                                              \
        StowletStoreSetting(m_impl->m_##member, value);                                            \
        StowletSettingStored(*this, #Name);                                                        \
    }
// A repainted setting may also change what the captions measure (a font, a spacing): the best
// size is asked for again.
#define STOWLET_SETTER_Repaint(Name, member, Value)                                                \
    void wxStowlet::Set##Name(Value value)                                                         \
    {                                                                                              \
        StowletStoreSetting(m_impl->m_##member, value);                                            \
        StowletSettingStored(*this, #Name);                                                        \
        InvalidateBestSize();                                                                      \
        Refresh();                                                                                 \
    }
#define STOWLET_SETTER_LAYOUT(Name, member, Value, layoutItems)                                    \
    void wxStowlet::Set##Name(Value value)                                                         \
    {                                                                                              \
        FlushPendingLayout();                                                                      \
        StowletStoreSetting(m_impl->m_##member, value);                                            \
        LayoutTabs(false, layoutItems, false);                                                     \
        Refresh();                                                                                 \
    }
#define STOWLET_SETTER_Tabs(Name, member, Value) STOWLET_SETTER_LAYOUT(Name, member, Value, false)
#define STOWLET_SETTER_Items(Name, member, Value) STOWLET_SETTER_LAYOUT(Name, member, Value, true)

WXSTOWLET_SETTINGS(STOWLET_SETTER)

// One getter for each entry of the settings list, returning what the kind's getter returns (a
// pen's colour for a Pen).
#define STOWLET_GETTER(Name, member, Kind, Default, Effect) STOWLET_GETTER_##Kind(Name, member)
#define STOWLET_GETTER_Flag(Name, member)                                                          \
    bool wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Number(Name, member)                                                        \
    int wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Choice(Name, member)                                                        \
    int wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Path(Name, member)                                                          \
    const wxString& wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Colour(Name, member)                                                        \
    const wxColour& wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Font(Name, member)                                                          \
    const wxFont& wxStowlet::Get##Name() const { return m_impl->m_##member; }
#define STOWLET_GETTER_Pen(Name, member)                                                           \
    wxColour wxStowlet::Get##Name() const { return m_impl->m_##member.GetColour(); }

WXSTOWLET_SETTINGS(STOWLET_GETTER)

// --- general ---------------------------------------------------------------------------------

void wxStowlet::SetStyle(int style)
{
    FlushPendingLayout();
    m_impl->m_style = style;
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
    m_impl->m_backgroundPath = path;
    m_impl->m_backgroundOrigin = wxStowletPictureOrigin(path);
    if (path.empty()) {
        // The old picture stays on screen until the next repaint.
        m_impl->m_backgroundBitmap = wxBitmap();
        return;
    }
    m_impl->m_backgroundBitmap = StowletLoadScalableBitmap(m_impl->m_backgroundOrigin);
    Refresh();
}

void wxStowlet::SetPreDrawBackgrounds(bool value)
{
    m_impl->m_preDrawBackgrounds = value;
    if (value)
        PreDrawBackgroundBitmaps();
    Refresh();
}

const wxBitmap& wxStowlet::GetBackgroundBitmap() const { return m_impl->m_backgroundBitmap; }
const wxStowletPictureOrigin& wxStowlet::GetBackgroundOrigin() const
{
    return m_impl->m_backgroundOrigin;
}
const wxPen& wxStowlet::GetBorderHighlightPen() const { return m_impl->m_borderHighlightPen; }
const wxPen& wxStowlet::GetBorderShadowPen() const { return m_impl->m_borderShadowPen; }

void wxStowlet::EnableSkin(bool enable)
{
    SetUseBackground(enable);
    SetUseTabBackground(enable);
    m_impl->m_useItemNormalBackground = m_impl->m_useItemHoverBackground
        = m_impl->m_useItemSelectedBackground = enable;
    Refresh();
    SetUseButtonBackground(enable);
}

// --- tabs ------------------------------------------------------------------------------------

void wxStowlet::GetTabBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_impl->m_tabNormalBackground;
    hover = m_impl->m_tabHoverBackground;
    selected = m_impl->m_tabSelectedBackground;
}

void wxStowlet::SetTabBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
    const wxStowletBitmapSet& selected)
{
    m_impl->m_tabNormalBackground = normal;
    m_impl->m_tabHoverBackground = hover;
    m_impl->m_tabSelectedBackground = selected;
}

void wxStowlet::SetTabIcons(const wxString& path, int imageWidth, int imageHeight, bool clear)
{
    const wxImage strip = StowletLoadImage(path);
    m_impl->m_tabIconWidth = imageWidth;
    m_impl->m_tabIconHeight = imageHeight;
    if (clear)
        m_impl->m_tabIcons.clear();
    m_impl->m_tabIconsOrigin = wxStowletPictureOrigin(path);
    CutIconStrip(m_impl->m_tabIconsOrigin, strip, imageWidth, imageHeight, m_impl->m_tabIcons);
    m_impl->m_tabIconsPath = path;
    InvalidateBestSize(); // the icons' room beside the captions
}

const wxStowletBitmapSet& wxStowlet::GetTabNormalBackground() const
{
    return m_impl->m_tabNormalBackground;
}
const wxStowletBitmapSet& wxStowlet::GetTabHoverBackground() const
{
    return m_impl->m_tabHoverBackground;
}
const wxStowletBitmapSet& wxStowlet::GetTabSelectedBackground() const
{
    return m_impl->m_tabSelectedBackground;
}
const wxString& wxStowlet::GetTabIconsPath() const { return m_impl->m_tabIconsPath; }
const wxStowletPictureOrigin& wxStowlet::GetTabIconsOrigin() const
{
    return m_impl->m_tabIconsOrigin;
}
int wxStowlet::GetTabIconWidth() const { return m_impl->m_tabIconWidth; }
int wxStowlet::GetTabIconHeight() const { return m_impl->m_tabIconHeight; }
int wxStowlet::GetTabIconCount() const { return int(m_impl->m_tabIcons.size()); }

void wxStowlet::GetTabIcons(wxString& path, int& imageWidth, int& imageHeight) const
{
    path = m_impl->m_tabIconsPath;
    imageWidth = m_impl->m_tabIconWidth;
    imageHeight = m_impl->m_tabIconHeight;
}

const wxBitmap& wxStowlet::GetTabIcon(int index) const
{
    if (index < 0 || index >= GetTabIconCount())
        return wxNullBitmap;
    return m_impl->m_tabIcons[index];
}

// --- items -----------------------------------------------------------------------------------

void wxStowlet::GetItemBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_impl->m_itemNormalBackground;
    hover = m_impl->m_itemHoverBackground;
    selected = m_impl->m_itemSelectedBackground;
}

void wxStowlet::SetItemBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
    const wxStowletBitmapSet& selected)
{
    m_impl->m_itemNormalBackground = normal;
    m_impl->m_itemHoverBackground = hover;
    m_impl->m_itemSelectedBackground = selected;
}

void wxStowlet::SetItemIcons(const wxString& path, int imageWidth, int imageHeight, bool clear)
{
    const wxImage strip = StowletLoadImage(path);
    m_impl->m_itemIconWidth = imageWidth;
    m_impl->m_itemIconHeight = imageHeight;
    if (clear)
        m_impl->m_itemIcons.clear();
    m_impl->m_itemIconsOrigin = wxStowletPictureOrigin(path);
    CutIconStrip(m_impl->m_itemIconsOrigin, strip, imageWidth, imageHeight, m_impl->m_itemIcons);
    m_impl->m_itemIconsPath = path;
}

const wxStowletBitmapSet& wxStowlet::GetItemNormalBackground() const
{
    return m_impl->m_itemNormalBackground;
}
const wxStowletBitmapSet& wxStowlet::GetItemHoverBackground() const
{
    return m_impl->m_itemHoverBackground;
}
const wxStowletBitmapSet& wxStowlet::GetItemSelectedBackground() const
{
    return m_impl->m_itemSelectedBackground;
}
const wxString& wxStowlet::GetItemIconsPath() const { return m_impl->m_itemIconsPath; }
const wxStowletPictureOrigin& wxStowlet::GetItemIconsOrigin() const
{
    return m_impl->m_itemIconsOrigin;
}
int wxStowlet::GetItemIconWidth() const { return m_impl->m_itemIconWidth; }
int wxStowlet::GetItemIconHeight() const { return m_impl->m_itemIconHeight; }
int wxStowlet::GetItemIconCount() const { return int(m_impl->m_itemIcons.size()); }

void wxStowlet::GetItemIcons(wxString& path, int& imageWidth, int& imageHeight) const
{
    path = m_impl->m_itemIconsPath;
    imageWidth = m_impl->m_itemIconWidth;
    imageHeight = m_impl->m_itemIconHeight;
}

const wxBitmap& wxStowlet::GetItemIcon(int index) const
{
    if (index < 0 || index >= GetItemIconCount())
        return wxNullBitmap;
    return m_impl->m_itemIcons[index];
}

// --- scroll buttons --------------------------------------------------------------------------

const wxStowletBitmapSet& wxStowlet::GetButtonNormalBackground() const
{
    return m_impl->m_buttonNormalBackground;
}
const wxStowletBitmapSet& wxStowlet::GetButtonHoverBackground() const
{
    return m_impl->m_buttonHoverBackground;
}
const wxStowletBitmapSet& wxStowlet::GetButtonSelectedBackground() const
{
    return m_impl->m_buttonSelectedBackground;
}

void wxStowlet::GetButtonBackground(
    wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const
{
    normal = m_impl->m_buttonNormalBackground;
    hover = m_impl->m_buttonHoverBackground;
    selected = m_impl->m_buttonSelectedBackground;
}

void wxStowlet::SetButtonBackground(const wxStowletBitmapSet& normal,
    const wxStowletBitmapSet& hover, const wxStowletBitmapSet& selected)
{
    m_impl->m_buttonNormalBackground = normal;
    m_impl->m_buttonHoverBackground = hover;
    m_impl->m_buttonSelectedBackground = selected;
}

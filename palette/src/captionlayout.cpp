// Where a caption's icon and text go: one place for the offsets that painting, the best size, the
// caption editor and hit testing share.
#include "captionlayout.h"

#include <algorithm>

#include "wxstowlet/control.h"

namespace wxStowletInternal {

int StowletTabTextIndent(const wxStowlet& c, bool withIcon)
{
    // Without an icon the text starts 4 pixels in; with one, after the spacing, a 2-pixel gap,
    // the icon and a 5-pixel gap.
    if (!withIcon)
        return 4;
    return c.GetTabCaptionSpacing() + 2 + c.GetTabIconWidth() + 5;
}

StowletCaptionLayout StowletTabCaptionLayout(
    const wxStowlet& c, const wxStowletTab& tab, const wxRect& r, const wxSize& text)
{
    StowletCaptionLayout layout;
    const bool withIcon = tab.iconIndex >= 0;
    if (withIcon) {
        const int ih = c.GetTabIconHeight();
        layout.icon = wxRect(
            r.x + c.GetTabCaptionSpacing() + 2, r.y + (r.height - ih) / 2, c.GetTabIconWidth(), ih);
    }
    layout.text = wxRect(r.x + StowletTabTextIndent(c, withIcon),
        r.y + std::max(0, (c.GetTabHeight() - text.y) / 2), text.x, text.y);
    return layout;
}

StowletCaptionLayout StowletItemCaptionLayout(
    const wxStowlet& c, const wxStowletItem& item, int style, const wxRect& r, const wxSize& text)
{
    StowletCaptionLayout layout;
    const int x = r.x + c.GetItemCaptionSpacing() + 2;
    const int iw = c.GetItemIconWidth(), ih = c.GetItemIconHeight();
    const bool withIcon = item.iconIndex >= 0;
    // Captions line up whether or not their item has an icon; one pixel after the icon's place.
    if (style == wxSTOWLET_STYLE_THUMBNAILS) {
        if (withIcon)
            layout.icon = wxRect(
                x + (r.width - iw) / 2, r.y + std::max(0, (r.height - ih - text.y) / 2), iw, ih);
        layout.text = wxRect(x + 1 + (r.width - text.x) / 2,
            r.y + std::max(0, (ih + r.height - text.y) / 2), text.x, text.y);
    } else if (style == wxSTOWLET_STYLE_ICONS) {
        if (withIcon)
            layout.icon = wxRect(x + (r.width - iw) / 2, r.y + (r.height - ih) / 2, iw, ih);
        layout.text = wxRect(x + 1, r.y, 0, 0); // the icon grid shows no captions
    } else {
        if (withIcon)
            layout.icon = wxRect(x, r.y + (r.height - ih) / 2, iw, ih);
        layout.text
            = wxRect(x + 1 + iw + 2, r.y + std::max(0, c.GetItemHeight() - ih) / 2, text.x, text.y);
    }
    return layout;
}

} // namespace wxStowletInternal

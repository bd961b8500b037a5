// The kept layouts: one map from text to the layouts of that text in each font it was drawn in,
// with a use stamp each; when it is full, the layouts not among the latest uses go.
#include "textlayouts.h"

#include <cmath>
#include <iterator>
#include <tuple>
#include <unordered_map>

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/module.h>

#ifdef __WXGTK3__
#include <pango/pangocairo.h>
#include <wx/fontutil.h>
#endif

namespace wxStowletInternal {

#ifdef __WXGTK3__
namespace {

// One cairo font options object, owned.
class FontOptions
{
public:
    FontOptions()
        : m_options(cairo_font_options_create())
    {
    }
    FontOptions(const FontOptions&) = delete;
    FontOptions& operator=(const FontOptions&) = delete;
    ~FontOptions() { cairo_font_options_destroy(m_options); }

    cairo_font_options_t* Get() const { return m_options; }
    void CopyFrom(const cairo_font_options_t* other)
    {
        cairo_font_options_destroy(m_options);
        m_options = cairo_font_options_copy(other);
    }

private:
    cairo_font_options_t* m_options;
};

// Reused by every comparison of targets, so that drawing a caption allocates none.
struct Scratch
{
    FontOptions target; // the target surface's options, merged with set
    FontOptions set; // those set on the context
};

// What a layout's shaping depends on besides its text and font: the target's font options
// merged with those set on the context, and the transformation without its translation (the
// same things pango_cairo_update_layout compares; it would shape again on every call, as it
// marks the layout changed whenever it sets the transformation, changed or not).
class Target
{
public:
    // This target is cr's now; true when that differs from what it was.
    bool Take(cairo_t* cr, Scratch& scratch)
    {
        cairo_font_options_t* options = scratch.target.Get();
        cairo_surface_get_font_options(cairo_get_target(cr), options);
        cairo_get_font_options(cr, scratch.set.Get());
        cairo_font_options_merge(options, scratch.set.Get());
        cairo_matrix_t matrix;
        cairo_get_matrix(cr, &matrix);
        const bool same = cairo_font_options_equal(options, m_options.Get()) && matrix.xx == m_xx
            && matrix.yx == m_yx && matrix.xy == m_xy && matrix.yy == m_yy;
        if (!same) {
            m_options.CopyFrom(options);
            m_xx = matrix.xx, m_yx = matrix.yx, m_xy = matrix.xy, m_yy = matrix.yy;
        }
        return !same;
    }

private:
    FontOptions m_options;
    double m_xx = 0, m_yx = 0, m_xy = 0, m_yy = 0;
};

struct Kept
{
    wxFont font;
    PangoLayout* layout = nullptr; // owned
    Target target; // what layout was last shaped for
    unsigned long long lastUse = 0;

    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept()
    {
        if (layout)
            g_object_unref(layout);
    }
};

// True when a layout made in kept's font is the one of font: the same description and the same
// underline and strike-through (which wxFont adds to a layout as attributes).
bool SameLayoutFont(Kept& kept, const wxFont& font)
{
    if (kept.font.GetRefData() == font.GetRefData())
        return true;
    // Equal fonts are often separate copies; their descriptions compare quickly.
    const PangoFontDescription* a = kept.font.GetNativeFontInfo()->description;
    const PangoFontDescription* b = font.GetNativeFontInfo()->description;
    if (!pango_font_description_equal(a, b) || kept.font.GetUnderlined() != font.GetUnderlined()
        || kept.font.GetStrikethrough() != font.GetStrikethrough())
        return false;
    kept.font = font; // the next lookup matches on the first test
    return true;
}

class KeptLayouts
{
public:
    // The layout of text in font, ready to draw on cr: kept, or made now.
    PangoLayout* Find(cairo_t* cr, const wxFont& font, const wxString& text)
    {
        const auto [first, last] = m_kept.equal_range(text);
        for (auto it = first; it != last; ++it) {
            Kept& kept = it->second;
            if (!SameLayoutFont(kept, font))
                continue;
            kept.lastUse = ++m_clock;
            if (kept.target.Take(cr, m_scratch))
                pango_cairo_update_layout(cr, kept.layout);
            return kept.layout;
        }
        if (m_kept.size() >= kStowletMaxKeptTexts)
            DropOldest();
        Kept& kept = m_kept
                         .emplace(std::piecewise_construct, std::forward_as_tuple(text),
                             std::forward_as_tuple())
                         ->second;
        kept.font = font;
        kept.lastUse = ++m_clock;
        kept.target.Take(cr, m_scratch);
        // What wxGraphicsContext::DrawText does for a text on a cairo context.
        kept.layout = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(kept.layout, font.GetNativeFontInfo()->description);
        // A text that does not convert draws nothing, as the context draws nothing for it.
        const wxScopedCharBuffer utf8 = text.utf8_str();
        pango_layout_set_text(kept.layout, utf8.data() ? utf8.data() : "", int(utf8.length()));
        font.GTKSetPangoAttrs(kept.layout);
        return kept.layout;
    }

    size_t Size() const { return m_kept.size(); }

private:
    // Keeps the layouts of the latest half of the bound's uses: every caption of a paint that
    // draws no more than that many.
    void DropOldest()
    {
        const unsigned long long keepAfter = m_clock - kStowletMaxKeptTexts / 2;
        for (auto it = m_kept.begin(); it != m_kept.end();)
            it = it->second.lastUse > keepAfter ? std::next(it) : m_kept.erase(it);
    }

    std::unordered_multimap<wxString, Kept> m_kept;
    unsigned long long m_clock = 0; // counts uses
    Scratch m_scratch;
};

KeptLayouts* g_layouts = nullptr;

// The layouts go while the toolkit still runs, not among the program's static objects.
class KeptLayoutsModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        delete g_layouts;
        g_layouts = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(KeptLayoutsModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(KeptLayoutsModule, wxModule);

} // namespace
#endif

#ifdef __WXGTK3__
namespace {

// The target of gc when a kept layout of text in font can be drawn there, else null.
cairo_t* KeptLayoutTarget(wxGraphicsContext& gc, const wxFont& font, const wxString& text)
{
    if (gc.GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !font.IsOk()
        || text.length() > kStowletMaxKeptTextLength)
        return nullptr;
    if (!g_layouts)
        g_layouts = new KeptLayouts;
    return static_cast<cairo_t*>(gc.GetNativeContext());
}

} // namespace
#endif

bool StowletDrawKeptText(wxGraphicsContext& gc, const wxFont& font, const wxColour& colour,
    const wxString& text, double x, double y)
{
#ifdef __WXGTK3__
    cairo_t* cr = KeptLayoutTarget(gc, font, text);
    if (!cr || !colour.IsOk())
        return false;
    if (text.empty())
        return true;
    PangoLayout* layout = g_layouts->Find(cr, font, text);
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
        colour.Alpha() / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    return true;
#else
    (void)gc, (void)font, (void)colour, (void)text, (void)x, (void)y;
    return false;
#endif
}

bool StowletKeptTextExtent(
    wxGraphicsContext& gc, const wxFont& font, const wxString& text, wxSize& extent)
{
#ifdef __WXGTK3__
    cairo_t* cr = KeptLayoutTarget(gc, font, text);
    if (!cr)
        return false;
    int width = 0, height = 0;
    if (!text.empty()) // the DC measures an empty text as 0 x 0
        pango_layout_get_size(g_layouts->Find(cr, font, text), &width, &height);
    // The DC rounds the context's fractional extent up.
    extent = wxSize(
        int(std::ceil(width / double(PANGO_SCALE))), int(std::ceil(height / double(PANGO_SCALE))));
    return true;
#else
    (void)gc, (void)font, (void)text, (void)extent;
    return false;
#endif
}

void StowletDrawText(wxDC& dc, const wxString& text, int x, int y)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT
        || dc.GetLogicalFunction() != wxCOPY) {
        dc.DrawText(text, x, y);
        return;
    }
    const bool mirrored = dc.GetLayoutDirection() == wxLayout_RightToLeft;
    if (mirrored) {
        // Mirrored once more about the text's own box, whose width is a whole number of pixels
        // so that the glyphs fall on the pixel grid as they do left to right.
        wxSize extent;
        if (!StowletKeptTextExtent(*gc, dc.GetFont(), text, extent)) {
            wxDouble width = 0, height = 0;
            gc->GetTextExtent(text, &width, &height);
            extent.x = int(std::ceil(width));
        }
        gc->PushState();
        gc->Translate(x + extent.x, y);
        gc->Scale(-1, 1);
        x = y = 0;
    }
    if (!StowletDrawKeptText(*gc, dc.GetFont(), dc.GetTextForeground(), text, x, y))
        gc->DrawText(text, x, y);
    if (mirrored)
        gc->PopState();
}

size_t StowletKeptTextCount()
{
#ifdef __WXGTK3__
    return g_layouts ? g_layouts->Size() : 0;
#else
    return 0;
#endif
}

} // namespace wxStowletInternal

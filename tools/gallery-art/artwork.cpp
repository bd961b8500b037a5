// The gallery's pictures. Background pieces are either opaque or use only fully transparent and
// fully opaque pixels: the control renders them into magenta-masked caches, where a half
// transparent edge would leave a magenta fringe. Icons are drawn straight onto the control, so
// they get antialiased edges. Every picture is drawn at scale 1 and, for screens of scale 2, at
// twice the size from the same shapes (logical coordinates, scale device pixels to one), saved
// as its @2x file.
#include <algorithm>
#include <cmath>
#include <functional>

#include "gallery.h"

namespace {

struct Rgb
{
    unsigned char r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t)
{
    auto channel = [t](int x, int y) { return (unsigned char)std::lround(x + (y - x) * t); };
    return { channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b) };
}

void Put(wxImage& image, int x, int y, Rgb c)
{
    image.SetRGB(x, y, c.r, c.g, c.b);
    if (image.HasAlpha())
        image.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
}

// --- background pieces ---------------------------------------------------------------------------

// The name of a picture at a scale: "name.png", or "name@2x.png" at scale 2.
wxString Scaled(const wxString& name, int scale)
{
    if (scale == 1)
        return name;
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + wxString::Format("@%dx", scale) + name.substr(dot);
}

// Signed distance from the point (px, py) to a w x h rectangle with rounded corners of the
// given radius; negative inside.
double BoxDistance(double px, double py, int w, int h, double radius)
{
    const double qx = std::fabs(px - w / 2.0) - (w / 2.0 - radius);
    const double qy = std::fabs(py - h / 2.0) - (h / 2.0 - radius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

struct BarLook
{
    int radius = 0; // corner radius; corners outside it are fully transparent
    int outlineWidth = 0; // pixels of outline inside the edge
    Rgb outline = { 0, 0, 0 };
    // The body depends on y only (logical, the pixel's top), so the middle tiles.
    std::function<Rgb(double y, int h)> fill;
};

// A whole bar of width w and height h (logical pixels) in the given look.
wxImage DrawBar(int w, int h, const BarLook& look, int scale)
{
    wxImage image(w * scale, h * scale);
    if (look.radius > 0) {
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), w * h * scale * scale, wxIMAGE_ALPHA_TRANSPARENT);
    }
    for (int y = 0; y < h * scale; ++y) {
        for (int x = 0; x < w * scale; ++x) {
            const double d = BoxDistance((x + 0.5) / scale, (y + 0.5) / scale, w, h, look.radius);
            if (d >= 0)
                continue;
            Put(image, x, y,
                d > -look.outlineWidth ? look.outline : look.fill(double(y) / scale, h));
        }
    }
    return image;
}

BarLook Flat(Rgb fill, int outlineWidth = 0, Rgb outline = { 0, 0, 0 }, int radius = 0)
{
    BarLook look;
    look.radius = radius;
    look.outlineWidth = outlineWidth;
    look.outline = outline;
    look.fill = [fill](double, int) { return fill; };
    return look;
}

BarLook Gradient(Rgb top, Rgb bottom, int outlineWidth, Rgb outline, int radius)
{
    BarLook look = Flat(top, outlineWidth, outline, radius);
    look.fill
        = [top, bottom](double y, int h) { return Mix(top, bottom, h > 1 ? y / (h - 1.0) : 0); };
    return look;
}

// Cuts a bar (drawn at scale) into the left, middle and right pieces of a bitmap set and adds
// them as <prefix>_left.png, <prefix>_middle.png and <prefix>_right.png (widths logical).
void AddPieces(std::vector<GalleryPicture>& out, const wxString& prefix, const wxImage& bar,
    int leftWidth, int middleWidth, int scale)
{
    const int h = bar.GetHeight();
    const int left = leftWidth * scale, middle = middleWidth * scale;
    const int right = bar.GetWidth() - left - middle;
    out.push_back({ Scaled(prefix + "_left.png", scale), bar.GetSubImage(wxRect(0, 0, left, h)) });
    out.push_back(
        { Scaled(prefix + "_middle.png", scale), bar.GetSubImage(wxRect(left, 0, middle, h)) });
    out.push_back({ Scaled(prefix + "_right.png", scale),
        bar.GetSubImage(wxRect(left + middle, 0, right, h)) });
}

// A rectangle in logical pixels.
void PaintRect(wxImage& image, int x, int y, int w, int h, Rgb c, int scale)
{
    for (int j = y * scale; j < (y + h) * scale; ++j)
        for (int i = x * scale; i < (x + w) * scale; ++i)
            Put(image, i, j, c);
}

// A small downward chevron, five logical pixels wide, with its top-left corner at (x, y).
void PaintChevron(wxImage& image, int x, int y, Rgb c, int scale)
{
    static const char* const rows[] = { "#...#", "##.##", ".###.", "..#.." };
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            if (rows[j][i] == '#')
                PaintRect(image, x + i, y + j, 1, 1, c, scale);
}

// --- icons -----------------------------------------------------------------------------------

// Signed distance of a point (origin at the icon's centre, one unit a pixel) to a shape.
using Shape = std::function<double(double x, double y)>;

double Box(double x, double y, double a, double b)
{
    const double qx = std::fabs(x) - a, qy = std::fabs(y) - b;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0);
}

// Eight shapes, the item strips use them in this order, the tab strips the first four.
std::vector<Shape> Shapes(double s)
{
    const double k = std::sqrt(3.0) / 2;
    return {
        [s](double x, double y) { return std::hypot(x, y) - 6.5 * s; },
        [s](double x, double y) { return Box(x, y, 5.5 * s, 5.5 * s); },
        [s, k](double x, double y) {
            // equilateral triangle, point up: flipped into upward y, its centre moved to the
            // icon's centre
            const double r = 6.4 * s, u = r / 4 - y;
            return std::max({ -u - r / 2, k * x + 0.5 * u - r / 2, -k * x + 0.5 * u - r / 2 });
        },
        [s](double x, double y) {
            return (std::fabs(x) + std::fabs(y) - 7.0 * s) / std::sqrt(2.0);
        },
        [s](double x, double y) {
            return std::min(Box(x, y, 6.5 * s, 2.0 * s), Box(x, y, 2.0 * s, 6.5 * s));
        },
        [s](double x, double y) { return std::fabs(std::hypot(x, y) - 5.0 * s) - 1.8 * s; },
        [s, k](double x, double y) {
            // hexagon with flat top and bottom
            return std::max(k * std::fabs(x) + 0.5 * std::fabs(y), std::fabs(y)) - 6.0 * s;
        },
        [s](double x, double y) {
            // five-pointed star: the radius swings between the points and the notches
            const double a = std::atan2(x, -y);
            const double t
                = std::fabs(std::fmod(a + 2 * M_PI, 2 * M_PI / 5) - M_PI / 5) / (M_PI / 5);
            const double r = (3.0 + 4.2 * t) * s;
            return (std::hypot(x, y) - r) * 0.7;
        },
    };
}

struct IconLook
{
    std::vector<Rgb> fills; // cycles over the icons
    Rgb outline = { 0, 0, 0 };
    double outlineWidth = 0; // 0: no outline
    bool crisp = false; // only fully transparent or fully opaque pixels
};

// One strip of count icons of size x size (logical pixels) in the look.
wxImage DrawIconStrip(int count, int size, const IconLook& look, int scale)
{
    const std::vector<Shape> shapes = Shapes(size / 16.0);
    wxImage strip(count * size * scale, size * scale);
    strip.InitAlpha();
    const int samples = 4;
    for (int n = 0; n < count; ++n) {
        const Shape& shape = shapes[n % shapes.size()];
        const Rgb fill = look.fills[n % look.fills.size()];
        for (int y = 0; y < size * scale; ++y) {
            for (int x = 0; x < size * scale; ++x) {
                int covered = 0, edge = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        const double px = (x + (sx + 0.5) / samples) / scale - size / 2.0;
                        const double py = (y + (sy + 0.5) / samples) / scale - size / 2.0;
                        const double d = shape(px, py);
                        if (d < 0) {
                            ++covered;
                            if (d > -look.outlineWidth)
                                ++edge;
                        }
                    }
                }
                const double coverage = covered / double(samples * samples);
                const Rgb c = covered ? Mix(fill, look.outline, edge / double(covered)) : fill;
                const int sx = n * size * scale + x;
                strip.SetRGB(sx, y, c.r, c.g, c.b);
                const double alpha = look.crisp ? (coverage >= 0.5 ? 1.0 : 0.0) : coverage;
                strip.SetAlpha(sx, y, (unsigned char)std::lround(alpha * 255));
            }
        }
    }
    return strip;
}

// --- the skins ---------------------------------------------------------------------------------

// Flat dark: plain bars, a blue accent, a chevron at the right end of each caption.
void DrawMidnight(std::vector<GalleryPicture>& out, int s)
{
    const Rgb accent = { 0, 122, 204 };
    struct TabLook
    {
        const char* name;
        Rgb fill, stripe, chevron;
    };
    const TabLook tabs[] = {
        { "normal", { 45, 45, 52 }, { 45, 45, 52 }, { 120, 120, 132 } },
        { "hover", { 58, 58, 68 }, accent, { 200, 200, 210 } },
        { "selected", accent, { 0, 90, 158 }, { 255, 255, 255 } },
    };
    for (const TabLook& look : tabs) {
        wxImage bar = DrawBar(22, 24, Flat(look.fill), s);
        PaintRect(bar, 0, 0, 3, 24, look.stripe, s);
        PaintChevron(bar, 22 - 10, 10, look.chevron, s);
        AddPieces(out, wxString("midnight/tab_") + look.name, bar, 4, 4, s);
    }

    wxImage hover = DrawBar(8, 22, Flat({ 56, 56, 66 }), s);
    AddPieces(out, "midnight/item_hover", hover, 3, 4, s);
    wxImage selected = DrawBar(8, 22, Flat({ 0, 84, 148 }), s);
    PaintRect(selected, 0, 0, 3, 22, { 0, 150, 255 }, s);
    AddPieces(out, "midnight/item_selected", selected, 3, 4, s);

    const Rgb border = { 30, 30, 34 };
    AddPieces(out, "midnight/button_normal", DrawBar(8, 24, Flat({ 96, 96, 108 }, 1, border), s), 2,
        4, s);
    AddPieces(out, "midnight/button_hover", DrawBar(8, 24, Flat({ 124, 124, 140 }, 1, border), s),
        2, 4, s);
    AddPieces(out, "midnight/button_selected", DrawBar(8, 24, Flat(accent, 1, border), s), 2, 4, s);

    IconLook icons;
    icons.fills = std::vector<Rgb> { { 0, 150, 255 }, { 255, 170, 0 }, { 90, 200, 120 },
        { 220, 90, 200 }, { 240, 80, 80 }, { 120, 220, 230 }, { 200, 200, 210 }, { 250, 220, 90 } };
    out.push_back({ Scaled("midnight/tab_icons.png", s), DrawIconStrip(4, 16, icons, s) });
    out.push_back({ Scaled("midnight/item_icons.png", s), DrawIconStrip(8, 16, icons, s) });
}

// Light classic: no background pictures at all (the frames come from the control), only icons
// with a dark outline in the colours of an old desktop.
void DrawClassic(std::vector<GalleryPicture>& out, int s)
{
    IconLook icons;
    icons.fills = std::vector<Rgb> { { 255, 204, 0 }, { 0, 102, 204 }, { 0, 153, 51 },
        { 204, 0, 0 }, { 153, 51, 153 }, { 0, 153, 153 }, { 192, 192, 192 }, { 255, 128, 0 } };
    icons.outline = { 64, 64, 64 };
    icons.outlineWidth = 1.0;
    out.push_back({ Scaled("classic/tab_icons.png", s), DrawIconStrip(4, 16, icons, s) });
    out.push_back({ Scaled("classic/item_icons.png", s), DrawIconStrip(8, 16, icons, s) });
}

// High contrast: black, white and yellow only, thick outlines, crisp icons.
void DrawContrast(std::vector<GalleryPicture>& out, int s)
{
    const Rgb black = { 0, 0, 0 }, white = { 255, 255, 255 }, yellow = { 255, 255, 0 };
    const Rgb blue = { 0, 0, 160 };
    AddPieces(out, "contrast/tab_normal", DrawBar(16, 26, Flat(black, 2, white), s), 6, 4, s);
    AddPieces(out, "contrast/tab_hover", DrawBar(16, 26, Flat(black, 2, yellow), s), 6, 4, s);
    AddPieces(out, "contrast/tab_selected", DrawBar(16, 26, Flat(blue, 2, yellow), s), 6, 4, s);
    AddPieces(out, "contrast/item_hover", DrawBar(12, 24, Flat(black, 2, yellow), s), 4, 4, s);
    AddPieces(out, "contrast/item_selected", DrawBar(12, 24, Flat(blue, 2, yellow), s), 4, 4, s);
    AddPieces(out, "contrast/button_normal", DrawBar(8, 26, Flat(white, 1, black), s), 2, 4, s);
    AddPieces(out, "contrast/button_hover", DrawBar(8, 26, Flat(yellow, 1, black), s), 2, 4, s);
    AddPieces(out, "contrast/button_selected", DrawBar(8, 26, Flat({ 0, 255, 255 }, 1, black), s),
        2, 4, s);

    IconLook icons;
    icons.fills = std::vector<Rgb> { white, yellow };
    icons.crisp = true;
    out.push_back({ Scaled("contrast/tab_icons.png", s), DrawIconStrip(4, 16, icons, s) });
    out.push_back({ Scaled("contrast/item_icons.png", s), DrawIconStrip(8, 16, icons, s) });
}

// Meadow: rounded green captions over a woven pale tile, large icons shown as thumbnails.
void DrawMeadow(std::vector<GalleryPicture>& out, int s)
{
    const Rgb edge = { 52, 110, 40 };
    AddPieces(out, "meadow/tab_normal",
        DrawBar(16, 24, Gradient({ 128, 190, 100 }, { 78, 146, 58 }, 1, edge, 5), s), 6, 4, s);
    AddPieces(out, "meadow/tab_hover",
        DrawBar(16, 24, Gradient({ 156, 212, 126 }, { 100, 170, 76 }, 1, edge, 5), s), 6, 4, s);
    AddPieces(out, "meadow/tab_selected",
        DrawBar(16, 24, Gradient({ 70, 134, 52 }, { 104, 168, 80 }, 1, edge, 5), s), 6, 4, s);
    AddPieces(out, "meadow/item_hover",
        DrawBar(16, 44, Flat({ 246, 250, 238 }, 1, { 170, 204, 150 }, 5), s), 6, 4, s);
    AddPieces(out, "meadow/item_selected",
        DrawBar(16, 44, Gradient({ 208, 234, 190 }, { 180, 218, 160 }, 1, edge, 5), s), 6, 4, s);
    AddPieces(out, "meadow/button_normal",
        DrawBar(12, 24, Gradient({ 170, 214, 146 }, { 128, 186, 104 }, 1, edge, 4), s), 4, 4, s);
    AddPieces(out, "meadow/button_hover",
        DrawBar(12, 24, Gradient({ 196, 230, 176 }, { 150, 204, 126 }, 1, edge, 4), s), 4, 4, s);
    AddPieces(out, "meadow/button_selected",
        DrawBar(12, 24, Gradient({ 120, 176, 98 }, { 160, 206, 136 }, 1, edge, 4), s), 4, 4, s);

    // A woven tile: two pale greens in offset diagonal bands, seamless at 16 pixels.
    wxImage tile(16 * s, 16 * s);
    for (int y = 0; y < 16 * s; ++y)
        for (int x = 0; x < 16 * s; ++x) {
            const int lx = x / s, ly = y / s;
            Put(tile, x, y,
                ((lx + ly) / 4 + (lx - ly + 16) / 4) % 2 ? Rgb { 236, 243, 228 }
                                                         : Rgb { 228, 238, 218 });
        }
    out.push_back({ Scaled("meadow/background.png", s), tile });

    IconLook icons;
    icons.fills = std::vector<Rgb> { { 230, 90, 60 }, { 250, 190, 40 }, { 70, 150, 220 },
        { 160, 90, 200 }, { 60, 170, 90 }, { 240, 120, 170 }, { 110, 110, 110 }, { 250, 150, 30 } };
    icons.outline = { 50, 60, 40 };
    icons.outlineWidth = 1.2;
    out.push_back({ Scaled("meadow/tab_icons.png", s), DrawIconStrip(4, 16, icons, s) });
    out.push_back({ Scaled("meadow/item_icons.png", s), DrawIconStrip(8, 24, icons, s) });
}

} // namespace

std::vector<GalleryPicture> DrawGalleryArtwork(int scale)
{
    std::vector<GalleryPicture> out;
    DrawMidnight(out, scale);
    DrawClassic(out, scale);
    DrawContrast(out, scale);
    DrawMeadow(out, scale);
    return out;
}

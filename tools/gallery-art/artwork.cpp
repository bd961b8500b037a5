// The gallery's pictures. Background pieces are either opaque or use only fully transparent and
// fully opaque pixels: the control renders them into magenta-masked caches, where a half
// transparent edge would leave a magenta fringe. Icons are drawn straight onto the control, so
// they get antialiased edges.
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

// Signed distance from the pixel centre (x, y) to a w x h rectangle with rounded corners of the
// given radius; negative inside.
double BoxDistance(int x, int y, int w, int h, double radius)
{
    const double px = x + 0.5, py = y + 0.5;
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
    std::function<Rgb(int y, int h)> fill; // the body depends on y only, so the middle tiles
};

// A whole bar of width w and height h in the given look.
wxImage DrawBar(int w, int h, const BarLook& look)
{
    wxImage image(w, h);
    if (look.radius > 0) {
        image.InitAlpha();
        std::fill_n(image.GetAlpha(), w * h, wxIMAGE_ALPHA_TRANSPARENT);
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double d = BoxDistance(x, y, w, h, look.radius);
            if (d >= 0)
                continue;
            Put(image, x, y, d > -look.outlineWidth ? look.outline : look.fill(y, h));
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
    look.fill = [fill](int, int) { return fill; };
    return look;
}

BarLook Gradient(Rgb top, Rgb bottom, int outlineWidth, Rgb outline, int radius)
{
    BarLook look = Flat(top, outlineWidth, outline, radius);
    look.fill = [top, bottom](int y, int h) { return Mix(top, bottom, h > 1 ? y / (h - 1.0) : 0); };
    return look;
}

// Cuts a bar into the left, middle and right pieces of a bitmap set and adds them as
// <prefix>_left.png, <prefix>_middle.png and <prefix>_right.png.
void AddPieces(std::vector<GalleryPicture>& out, const wxString& prefix, const wxImage& bar,
    int leftWidth, int middleWidth)
{
    const int h = bar.GetHeight();
    const int rightWidth = bar.GetWidth() - leftWidth - middleWidth;
    out.push_back({ prefix + "_left.png", bar.GetSubImage(wxRect(0, 0, leftWidth, h)) });
    out.push_back(
        { prefix + "_middle.png", bar.GetSubImage(wxRect(leftWidth, 0, middleWidth, h)) });
    out.push_back({ prefix + "_right.png",
        bar.GetSubImage(wxRect(leftWidth + middleWidth, 0, rightWidth, h)) });
}

void PaintRect(wxImage& image, int x, int y, int w, int h, Rgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Put(image, i, j, c);
}

// A small downward chevron, five pixels wide, with its top-left corner at (x, y).
void PaintChevron(wxImage& image, int x, int y, Rgb c)
{
    static const char* const rows[] = { "#...#", "##.##", ".###.", "..#.." };
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            if (rows[j][i] == '#')
                Put(image, x + i, y + j, c);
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

// One strip of count icons of size x size in the look.
wxImage DrawIconStrip(int count, int size, const IconLook& look)
{
    const std::vector<Shape> shapes = Shapes(size / 16.0);
    wxImage strip(count * size, size);
    strip.InitAlpha();
    const int samples = 4;
    for (int n = 0; n < count; ++n) {
        const Shape& shape = shapes[n % shapes.size()];
        const Rgb fill = look.fills[n % look.fills.size()];
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                int covered = 0, edge = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        const double px = x + (sx + 0.5) / samples - size / 2.0;
                        const double py = y + (sy + 0.5) / samples - size / 2.0;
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
                const int sx = n * size + x;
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
void DrawMidnight(std::vector<GalleryPicture>& out)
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
        wxImage bar = DrawBar(22, 24, Flat(look.fill));
        PaintRect(bar, 0, 0, 3, 24, look.stripe);
        PaintChevron(bar, 22 - 10, 10, look.chevron);
        AddPieces(out, wxString("midnight/tab_") + look.name, bar, 4, 4);
    }

    wxImage hover = DrawBar(8, 22, Flat({ 56, 56, 66 }));
    AddPieces(out, "midnight/item_hover", hover, 3, 4);
    wxImage selected = DrawBar(8, 22, Flat({ 0, 84, 148 }));
    PaintRect(selected, 0, 0, 3, 22, { 0, 150, 255 });
    AddPieces(out, "midnight/item_selected", selected, 3, 4);

    const Rgb border = { 30, 30, 34 };
    AddPieces(
        out, "midnight/button_normal", DrawBar(8, 24, Flat({ 96, 96, 108 }, 1, border)), 2, 4);
    AddPieces(
        out, "midnight/button_hover", DrawBar(8, 24, Flat({ 124, 124, 140 }, 1, border)), 2, 4);
    AddPieces(out, "midnight/button_selected", DrawBar(8, 24, Flat(accent, 1, border)), 2, 4);

    IconLook icons;
    icons.fills = std::vector<Rgb> { { 0, 150, 255 }, { 255, 170, 0 }, { 90, 200, 120 },
        { 220, 90, 200 }, { 240, 80, 80 }, { 120, 220, 230 }, { 200, 200, 210 }, { 250, 220, 90 } };
    out.push_back({ "midnight/tab_icons.png", DrawIconStrip(4, 16, icons) });
    out.push_back({ "midnight/item_icons.png", DrawIconStrip(8, 16, icons) });
}

// Light classic: no background pictures at all (the frames come from the control), only icons
// with a dark outline in the colours of an old desktop.
void DrawClassic(std::vector<GalleryPicture>& out)
{
    IconLook icons;
    icons.fills = std::vector<Rgb> { { 255, 204, 0 }, { 0, 102, 204 }, { 0, 153, 51 },
        { 204, 0, 0 }, { 153, 51, 153 }, { 0, 153, 153 }, { 192, 192, 192 }, { 255, 128, 0 } };
    icons.outline = { 64, 64, 64 };
    icons.outlineWidth = 1.0;
    out.push_back({ "classic/tab_icons.png", DrawIconStrip(4, 16, icons) });
    out.push_back({ "classic/item_icons.png", DrawIconStrip(8, 16, icons) });
}

// High contrast: black, white and yellow only, thick outlines, crisp icons.
void DrawContrast(std::vector<GalleryPicture>& out)
{
    const Rgb black = { 0, 0, 0 }, white = { 255, 255, 255 }, yellow = { 255, 255, 0 };
    const Rgb blue = { 0, 0, 160 };
    AddPieces(out, "contrast/tab_normal", DrawBar(16, 26, Flat(black, 2, white)), 6, 4);
    AddPieces(out, "contrast/tab_hover", DrawBar(16, 26, Flat(black, 2, yellow)), 6, 4);
    AddPieces(out, "contrast/tab_selected", DrawBar(16, 26, Flat(blue, 2, yellow)), 6, 4);
    AddPieces(out, "contrast/item_hover", DrawBar(12, 24, Flat(black, 2, yellow)), 4, 4);
    AddPieces(out, "contrast/item_selected", DrawBar(12, 24, Flat(blue, 2, yellow)), 4, 4);
    AddPieces(out, "contrast/button_normal", DrawBar(8, 26, Flat(white, 1, black)), 2, 4);
    AddPieces(out, "contrast/button_hover", DrawBar(8, 26, Flat(yellow, 1, black)), 2, 4);
    AddPieces(
        out, "contrast/button_selected", DrawBar(8, 26, Flat({ 0, 255, 255 }, 1, black)), 2, 4);

    IconLook icons;
    icons.fills = std::vector<Rgb> { white, yellow };
    icons.crisp = true;
    out.push_back({ "contrast/tab_icons.png", DrawIconStrip(4, 16, icons) });
    out.push_back({ "contrast/item_icons.png", DrawIconStrip(8, 16, icons) });
}

// Meadow: rounded green captions over a woven pale tile, large icons shown as thumbnails.
void DrawMeadow(std::vector<GalleryPicture>& out)
{
    const Rgb edge = { 52, 110, 40 };
    AddPieces(out, "meadow/tab_normal",
        DrawBar(16, 24, Gradient({ 128, 190, 100 }, { 78, 146, 58 }, 1, edge, 5)), 6, 4);
    AddPieces(out, "meadow/tab_hover",
        DrawBar(16, 24, Gradient({ 156, 212, 126 }, { 100, 170, 76 }, 1, edge, 5)), 6, 4);
    AddPieces(out, "meadow/tab_selected",
        DrawBar(16, 24, Gradient({ 70, 134, 52 }, { 104, 168, 80 }, 1, edge, 5)), 6, 4);
    AddPieces(out, "meadow/item_hover",
        DrawBar(16, 44, Flat({ 246, 250, 238 }, 1, { 170, 204, 150 }, 5)), 6, 4);
    AddPieces(out, "meadow/item_selected",
        DrawBar(16, 44, Gradient({ 208, 234, 190 }, { 180, 218, 160 }, 1, edge, 5)), 6, 4);
    AddPieces(out, "meadow/button_normal",
        DrawBar(12, 24, Gradient({ 170, 214, 146 }, { 128, 186, 104 }, 1, edge, 4)), 4, 4);
    AddPieces(out, "meadow/button_hover",
        DrawBar(12, 24, Gradient({ 196, 230, 176 }, { 150, 204, 126 }, 1, edge, 4)), 4, 4);
    AddPieces(out, "meadow/button_selected",
        DrawBar(12, 24, Gradient({ 120, 176, 98 }, { 160, 206, 136 }, 1, edge, 4)), 4, 4);

    // A woven tile: two pale greens in offset diagonal bands, seamless at 16 pixels.
    wxImage tile(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            Put(tile, x, y,
                ((x + y) / 4 + (x - y + 16) / 4) % 2 ? Rgb { 236, 243, 228 }
                                                     : Rgb { 228, 238, 218 });
    out.push_back({ "meadow/background.png", tile });

    IconLook icons;
    icons.fills = std::vector<Rgb> { { 230, 90, 60 }, { 250, 190, 40 }, { 70, 150, 220 },
        { 160, 90, 200 }, { 60, 170, 90 }, { 240, 120, 170 }, { 110, 110, 110 }, { 250, 150, 30 } };
    icons.outline = { 50, 60, 40 };
    icons.outlineWidth = 1.2;
    out.push_back({ "meadow/tab_icons.png", DrawIconStrip(4, 16, icons) });
    out.push_back({ "meadow/item_icons.png", DrawIconStrip(8, 24, icons) });
}

} // namespace

std::vector<GalleryPicture> DrawGalleryArtwork()
{
    std::vector<GalleryPicture> out;
    DrawMidnight(out);
    DrawClassic(out);
    DrawContrast(out);
    DrawMeadow(out);
    return out;
}

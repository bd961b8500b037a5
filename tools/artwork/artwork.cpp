// Writes the demo skin's pictures: the nine caption pieces (left, middle, right in the normal,
// hover and selected looks), the tab and item icon strips and the background tile, each also at
// twice the size as its @2x file (TabIcons@2x.png beside TabIcons.png) for screens of scale 2.
//
//   stowlet_artwork <output folder>
//
// Everything is computed from shapes and colours below, so the output is the same on every run.
// Edges are antialiased by supersampling; pixels that a piece does not cover are fully
// transparent, so the control's magenta-masked caches show no fringes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

namespace {

struct Rgb
{
    double r, g, b;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return { a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t };
}

Rgb Lighter(const Rgb& c, double amount) { return Mix(c, { 255, 255, 255 }, amount); }
Rgb Darker(const Rgb& c, double amount) { return Mix(c, { 0, 0, 0 }, amount); }

unsigned char Byte(double v) { return (unsigned char)std::lround(std::clamp(v, 0.0, 255.0)); }

void Put(wxImage& image, int x, int y, const Rgb& c, double alpha)
{
    image.SetRGB(x, y, Byte(c.r), Byte(c.g), Byte(c.b));
    image.SetAlpha(x, y, Byte(alpha * 255));
}

wxImage Blank(int width, int height)
{
    wxImage image(width, height);
    image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetAlpha(x, y, 0);
    return image;
}

// The demo window colour; antialiased caption corners blend towards it.
const Rgb kWindow = { 35, 42, 68 };

// --- caption bars ------------------------------------------------------------------------------

const int kBarHeight = 26; // the demo TabHeight
const int kLeftWidth = 6, kMiddleWidth = 4, kRightWidth = 6;
const double kRadius = 4;

struct Look
{
    const char* suffix; // file name suffix of the look's pieces
    Rgb outline, highlight, top, bottom;
    bool sunken; // the highlight runs along the bottom instead of the top
    bool accent; // a coloured stripe at the left end
    Rgb accentColour;
};

// Signed distance from (px, py) to a rounded rectangle of the given size at the origin.
double RoundedRectDistance(double px, double py, double w, double h, double radius)
{
    const double qx = std::fabs(px - w / 2) - (w / 2 - radius);
    const double qy = std::fabs(py - h / 2) - (h / 2 - radius);
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

// Colour of one sample of a whole bar of width w; the body depends on y only, so every column
// far enough from both ends is the same and the middle piece tiles without seams.
bool BarSample(const Look& look, double px, double py, double w, Rgb& out)
{
    const double d = RoundedRectDistance(px, py, w, kBarHeight, kRadius);
    if (d > 0)
        return false;
    const double t = py / kBarHeight;
    Rgb body = Mix(look.top, look.bottom, t);
    if (py < kBarHeight / 2.0 && !look.sunken)
        body = Lighter(body, 0.04); // a faint gloss on the upper half
    if (d > -1) {
        out = look.outline;
    } else if (d > -2 && (look.sunken ? py > kBarHeight / 2.0 : py < kBarHeight / 2.0)) {
        out = look.highlight;
    } else if (look.accent && px >= 1 && px < 3 && py >= 5 && py < kBarHeight - 5) {
        out = look.accentColour;
    } else {
        out = body;
    }
    return true;
}

// The file name of a picture at a scale: "name.ext", or "name@2x.ext" at scale 2.
wxString ScaledName(const wxString& name, int scale)
{
    if (scale == 1)
        return name;
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + wxString::Format("@%dx", scale) + name.substr(dot);
}

// A bar of width x kBarHeight logical pixels, scale device pixels to one; samples are taken in
// logical coordinates, so both scales show the same shape.
wxImage RenderBar(const Look& look, int width, int scale)
{
    const int n = 4; // samples per axis
    wxImage image = Blank(width * scale, kBarHeight * scale);
    for (int y = 0; y < kBarHeight * scale; ++y)
        for (int x = 0; x < width * scale; ++x) {
            Rgb sum = { 0, 0, 0 };
            int hits = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    Rgb c;
                    if (BarSample(look, (x + (sx + 0.5) / n) / scale, (y + (sy + 0.5) / n) / scale,
                            width, c)) {
                        sum = { sum.r + c.r, sum.g + c.g, sum.b + c.b };
                        ++hits;
                    }
                }
            const double coverage = double(hits) / (n * n);
            if (coverage < 0.25)
                continue; // stays fully transparent
            const Rgb mean = { sum.r / hits, sum.g / hits, sum.b / hits };
            Put(image, x, y, Mix(kWindow, mean, coverage), 1.0);
        }
    return image;
}

bool WriteCaptionPieces(const wxString& folder, int scale)
{
    const Look looks[] = {
        { "", { 20, 25, 42 }, { 100, 116, 156 }, { 70, 84, 122 }, { 42, 51, 82 }, false, false,
            {} },
        { "_Hov", { 24, 30, 52 }, { 146, 164, 206 }, { 92, 110, 158 }, { 54, 68, 108 }, false, true,
            { 120, 192, 248 } },
        { "_Sel", { 16, 20, 34 }, { 84, 98, 138 }, { 34, 42, 70 }, { 62, 76, 114 }, true, true,
            { 248, 192, 92 } },
    };
    const int width = kLeftWidth + kMiddleWidth + kRightWidth;
    for (const Look& look : looks) {
        const wxImage bar = RenderBar(look, width, scale);
        const struct
        {
            const char* name;
            int x, w;
        } pieces[] = { { "Left", 0, kLeftWidth }, { "Middle", kLeftWidth, kMiddleWidth },
            { "Right", kLeftWidth + kMiddleWidth, kRightWidth } };
        for (const auto& piece : pieces) {
            const wxImage part
                = bar.GetSubImage(wxRect(piece.x * scale, 0, piece.w * scale, kBarHeight * scale));
            const wxString name = wxString::Format("TAB_Skin_%s%s.PNG", piece.name, look.suffix);
            const wxString path = wxFileName(folder, ScaledName(name, scale)).GetFullPath();
            if (!part.SaveFile(path, wxBITMAP_TYPE_PNG))
                return false;
        }
    }
    return true;
}

// --- icons ---------------------------------------------------------------------------------------

const int kIcon = 16;

using Shape = std::function<bool(double x, double y)>;

Shape Circle(double cx, double cy, double r)
{
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Box(double x0, double y0, double x1, double y1)
{
    return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// Even-odd point-in-polygon test.
Shape Polygon(std::vector<std::pair<double, double>> points)
{
    return [points](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto& [xi, yi] = points[i];
            const auto& [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
                inside = !inside;
        }
        return inside;
    };
}

Shape Union(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) || b(x, y); };
}

Shape Minus(Shape a, Shape b)
{
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

Shape RegularPolygon(double cx, double cy, double r, int corners, double turn, double inner = 0)
{
    std::vector<std::pair<double, double>> points;
    const int n = inner > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        const double radius = (inner > 0 && i % 2) ? inner : r;
        const double a = turn + i * 2 * M_PI / n;
        points.push_back({ cx + radius * std::sin(a), cy - radius * std::cos(a) });
    }
    return Polygon(points);
}

Shape Heart()
{
    return [](double x, double y) {
        const double u = (x - 8) / 6.5, v = (8.6 - y) / 6.5; // y up, heart centred
        const double a = u * u + v * v - 0.55;
        return a * a * a - u * u * v * v * v <= 0;
    };
}

Shape Gear()
{
    return [](double x, double y) {
        const double dx = x - 8, dy = y - 8, r = std::sqrt(dx * dx + dy * dy);
        const double teeth = std::sin(8 * std::atan2(dy, dx)) > 0 ? 7.2 : 5.6;
        return r <= teeth && r >= 2.2;
    };
}

struct Icon
{
    Shape shape;
    Rgb colour;
};

// One 16 x 16 icon (logical pixels, scale device pixels to one) at (ox, 0) of the strip: a
// top-lit fill with a dark one-pixel outline.
void DrawIcon(wxImage& strip, int ox, const Icon& icon, int scale)
{
    const int n = 4;
    const Rgb outline = Darker(icon.colour, 0.65);
    const double ring[][2] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 0.7, 0.7 },
        { -0.7, 0.7 }, { 0.7, -0.7 }, { -0.7, -0.7 } };
    for (int y = 0; y < kIcon * scale; ++y)
        for (int x = 0; x < kIcon * scale; ++x) {
            int fill = 0, edge = 0;
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const double px = (x + (sx + 0.5) / n) / scale;
                    const double py = (y + (sy + 0.5) / n) / scale;
                    if (icon.shape(px, py)) {
                        ++fill;
                        continue;
                    }
                    for (const auto& o : ring)
                        if (icon.shape(px + o[0], py + o[1])) {
                            ++edge;
                            break;
                        }
                }
            const int hits = fill + edge;
            if (!hits)
                continue;
            const Rgb body
                = Mix(Lighter(icon.colour, 0.45), icon.colour, double(y) / (kIcon * scale));
            const Rgb c = Mix(outline, body, double(fill) / hits);
            Put(strip, ox * scale + x, y, c, double(hits) / (n * n));
        }
}

bool WriteStrip(
    const wxString& folder, const wxString& name, const std::vector<Icon>& icons, int scale)
{
    wxImage strip = Blank(kIcon * int(icons.size()) * scale, kIcon * scale);
    for (size_t i = 0; i < icons.size(); ++i)
        DrawIcon(strip, int(i) * kIcon, icons[i], scale);
    return strip.SaveFile(
        wxFileName(folder, ScaledName(name, scale)).GetFullPath(), wxBITMAP_TYPE_PNG);
}

bool WriteIcons(const wxString& folder, int scale)
{
    const Shape folderShape
        = Union(Polygon({ { 1.5, 3 }, { 6.5, 3 }, { 8, 5 }, { 1.5, 5 } }), Box(1.5, 4.5, 14.5, 13));
    const std::vector<Icon> tabIcons = {
        { folderShape, { 236, 178, 64 } },
        { Gear(), { 150, 170, 200 } },
        { RegularPolygon(8, 8.5, 7, 5, 0, 3), { 250, 210, 60 } },
        { Heart(), { 232, 72, 92 } },
        { Union(Minus(Circle(8, 8, 6.5), Circle(8, 8, 4.5)), Circle(8, 8, 2.2)), { 90, 200, 140 } },
        { Polygon({ { 9.5, 1 }, { 3, 9 }, { 7.5, 9 }, { 6, 15 }, { 13, 6.5 }, { 8.5, 6.5 } }),
            { 255, 160, 40 } },
    };
    const Shape document
        = Polygon({ { 3, 1.5 }, { 10, 1.5 }, { 13, 4.5 }, { 13, 14.5 }, { 3, 14.5 } });
    const std::vector<Icon> itemIcons = {
        { Circle(8, 8, 6), { 84, 200, 96 } },
        { Box(2.5, 2.5, 13.5, 13.5), { 70, 130, 230 } },
        { Polygon({ { 8, 1.5 }, { 14.5, 14 }, { 1.5, 14 } }), { 246, 140, 50 } },
        { Polygon({ { 8, 1 }, { 15, 8 }, { 8, 15 }, { 1, 8 } }), { 60, 210, 220 } },
        { Union(Box(6, 1.5, 10, 14.5), Box(1.5, 6, 14.5, 10)), { 226, 60, 60 } },
        { RegularPolygon(8, 8, 6.8, 6, M_PI / 6), { 160, 100, 220 } },
        { document, { 220, 224, 232 } },
        { Union(Circle(8, 10, 4.6), Polygon({ { 8, 1 }, { 12.2, 8.4 }, { 3.8, 8.4 } })),
            { 90, 170, 250 } },
        { Minus(Circle(8, 8, 6.5), Circle(11, 6.5, 5.2)), { 240, 226, 140 } },
        { Polygon(
              { { 1.5, 6 }, { 8, 6 }, { 8, 2 }, { 14.5, 8 }, { 8, 14 }, { 8, 10 }, { 1.5, 10 } }),
            { 160, 226, 70 } },
        { Union(Minus(Circle(6.5, 6.5, 5), Circle(6.5, 6.5, 3)),
              Polygon({ { 9.5, 11 }, { 11, 9.5 }, { 15, 13.5 }, { 13.5, 15 } })),
            { 176, 184, 196 } },
        { Minus(Circle(8, 8, 6.5), Circle(8, 8, 3.5)), { 240, 120, 190 } },
    };
    return WriteStrip(folder, "TabIcons.png", tabIcons, scale)
        && WriteStrip(folder, "ItemIcons.png", itemIcons, scale);
}

// --- background ----------------------------------------------------------------------------------

// A 32 x 32 tile: the window colour with a faint diamond lattice and a little grain. Every term
// repeats within the tile, so it tiles without seams. At scale 2 the lattice is the same and
// the grain finer.
bool WriteBackground(const wxString& folder, int scale)
{
    const int size = 32;
    wxImage tile(size * scale, size * scale);
    unsigned state = 20240611u; // fixed seed: the same grain on every run
    for (int y = 0; y < size * scale; ++y)
        for (int x = 0; x < size * scale; ++x) {
            state = state * 1664525u + 1013904223u;
            const double grain = double((state >> 16) % 3) - 1.0; // -1, 0 or +1
            const int lx = x / scale, ly = y / scale;
            const bool lattice = (lx + ly) % 16 == 0 || (lx - ly + size) % 16 == 0;
            Rgb c = kWindow;
            if (lattice)
                c = { c.r + 4, c.g + 5, c.b + 8 };
            c = { c.r + grain, c.g + grain, c.b + grain };
            tile.SetRGB(x, y, Byte(c.r), Byte(c.g), Byte(c.b));
        }
    return tile.SaveFile(
        wxFileName(folder, ScaledName("Background.png", scale)).GetFullPath(), wxBITMAP_TYPE_PNG);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    wxInitializer init;
    if (!init.IsOk()) {
        std::fprintf(stderr, "stowlet_artwork: the toolkit did not initialise\n");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);
    const wxString folder = wxString::FromUTF8(argv[1]);
    if (!wxFileName::DirExists(folder) && !wxFileName::Mkdir(folder, 0755, wxPATH_MKDIR_FULL)) {
        std::fprintf(stderr, "stowlet_artwork: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int scale : { 1, 2 })
        if (!WriteCaptionPieces(folder, scale) || !WriteIcons(folder, scale)
            || !WriteBackground(folder, scale)) {
            std::fprintf(stderr, "stowlet_artwork: writing into %s failed\n", argv[1]);
            return 1;
        }
    return 0;
}

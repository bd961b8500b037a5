// Texts drawn from kept layouts give exactly the pixels the graphics context draws for the same
// text, font and colour, also when the layout was shaped for another target (another scale, a
// bitmap before the screen); no more layouts are kept than the bound.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include "paintsupport.h"
#include "textlayouts.h"

using namespace wxStowletInternal;

namespace {

const wxColour kBack(30, 60, 90);

struct TextCase
{
    const char* name;
    wxString text;
    wxFont font;
    wxColour colour;
};

// Draws text at (3, 4): from a kept layout, or as the context itself does.
void DrawWith(wxGraphicsContext& gc, const TextCase& c, bool kept)
{
    if (kept) {
        EXPECT_TRUE(StowletDrawKeptText(gc, c.font, c.colour, c.text, 3, 4));
    } else {
        gc.SetFont(c.font, c.colour);
        gc.DrawText(c.text, 3, 4);
    }
}

// The text drawn on a fresh bitmap of 200 x 40 logical pixels at a scale, in device pixels.
wxImage Drawn(const TextCase& c, bool kept, double scale)
{
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(wxSize(200, 40), scale, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kBack));
        dc.Clear();
        DrawWith(*dc.GetGraphicsContext(), c, kept);
    }
    return bitmap.ConvertToImage();
}

int Differences(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return -1;
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            count += PixelText(a, x, y) != PixelText(b, x, y);
    return count;
}

int Inked(const wxImage& image)
{
    return int(PixelsOf(image, wxRect(image.GetSize()), kBack).size());
}

class KeptText : public PaintTest
{
protected:
    std::vector<TextCase> Cases() const
    {
        const wxFont base = ctrl->GetItemNormalFont();
        return {
            { "the control's font", "Item 000001", base, *wxBLACK },
            { "bold and larger", "Tab 2", base.Bold().Scaled(1.5f), *wxWHITE },
            { "italic and underlined", "Underlined", base.Italic().Underlined(), *wxRED },
            { "struck through", "Struck", base.Strikethrough(), wxColour(250, 250, 0) },
            { "translucent colour", "Half", base, wxColour(200, 30, 30, 128) },
            { "accents and Greek", wxString::FromUTF8("Größe Ωμέγα"), base, *wxWHITE },
            { "fixed width", "0O1lI", wxFont(wxFontInfo(11).Family(wxFONTFAMILY_TELETYPE)),
                *wxGREEN },
        };
    }
};

TEST_F(KeptText, SamePixelsAsTheContextAtEachScale)
{
    for (const TextCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Shaped first at scale 1, then drawn at 2 and at 1 again from the kept layout.
        for (double scale : { 1.0, 2.0, 1.0 }) {
            SCOPED_TRACE(scale);
            const wxImage direct = Drawn(c, false, scale);
            const int total = direct.GetWidth() * direct.GetHeight();
            ASSERT_LT(Inked(direct), total) << "the text draws nothing";
            EXPECT_EQ(Differences(Drawn(c, true, scale), direct), 0);
        }
    }
}

// The window's paint DC draws to the X server's surface, whose font options may differ from a
// bitmap's: a layout shaped for the bitmap must not be drawn there unchanged.
TEST_F(KeptText, SamePixelsOnScreenAsTheContextDraws)
{
    wxFrame* top = new wxFrame(nullptr, wxID_ANY, "kept text", wxPoint(400, 40));
    wxWindow* canvas = new wxWindow(top, wxID_ANY, wxDefaultPosition, wxSize(200, 40));
    top->SetClientSize(200, 40);
    canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    const TextCase c = Cases()[1];
    bool kept = false;
    int paints = 0;
    canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(canvas);
        dc.SetBackground(wxBrush(kBack));
        dc.Clear();
        DrawWith(*dc.GetGraphicsContext(), c, kept);
        ++paints;
    });
    top->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return paints > 0 && canvas->IsShownOnScreen(); }));
    wxImage direct;
    RunLoopUntil([&] {
        direct = GrabFromScreen(canvas);
        return Inked(direct) < 200 * 40;
    });
    ASSERT_LT(Inked(direct), 200 * 40) << "the text never showed";

    Drawn(c, true, 1.0); // the kept layout is shaped for a bitmap first
    kept = true;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int before = paints;
        canvas->Refresh();
        canvas->Update();
        ASSERT_TRUE(RunLoopUntil([&] { return paints > before; }));
        wxImage shown;
        RunLoopUntil([&] {
            shown = GrabFromScreen(canvas);
            return Differences(shown, direct) == 0;
        });
        EXPECT_EQ(Differences(shown, direct), 0);
    }
    top->Destroy();
}

TEST_F(KeptText, KeepsNoMoreThanTheBoundAndKeepsTheLatest)
{
    wxBitmap bitmap(60, 20, 24);
    wxMemoryDC dc(bitmap);
    wxGraphicsContext& gc = *dc.GetGraphicsContext();
    const wxFont& font = ctrl->GetItemNormalFont();
    wxString last;
    for (size_t i = 0; i < 3 * kStowletMaxKeptTexts; ++i) {
        last = wxString::Format("text %zu", i);
        ASSERT_TRUE(StowletDrawKeptText(gc, font, *wxBLACK, last, 0, 0));
    }
    const size_t kept = StowletKeptTextCount();
    EXPECT_LE(kept, kStowletMaxKeptTexts);
    EXPECT_TRUE(StowletDrawKeptText(gc, font, *wxBLACK, last, 0, 0));
    EXPECT_EQ(StowletKeptTextCount(), kept) << "the latest text was shaped again";
    EXPECT_FALSE(StowletDrawKeptText(gc, wxNullFont, *wxBLACK, last, 0, 0)) << "no font";
    const wxString longText(wxUniChar('x'), kStowletMaxKeptTextLength + 1);
    EXPECT_FALSE(StowletDrawKeptText(gc, font, *wxBLACK, longText, 0, 0)) << "too long";
    EXPECT_EQ(StowletKeptTextCount(), kept);
}

} // namespace

namespace {

TEST_F(KeptText, ExtentIsTheDCsAtEachScale)
{
    std::vector<TextCase> cases = Cases();
    cases.push_back({ "empty", "", ctrl->GetItemNormalFont(), *wxBLACK });
    cases.push_back({ "smaller", "Small text", ctrl->GetItemNormalFont().Scaled(0.7f), *wxBLACK });
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (double scale : { 1.0, 2.0, 1.5 }) {
            SCOPED_TRACE(scale);
            wxBitmap bitmap;
            bitmap.CreateWithDIPSize(wxSize(200, 40), scale, 24);
            wxMemoryDC dc(bitmap);
            dc.SetFont(c.font);
            wxSize kept;
            ASSERT_TRUE(StowletKeptTextExtent(*dc.GetGraphicsContext(), c.font, c.text, kept));
            EXPECT_EQ(kept, dc.GetTextExtent(c.text));
        }
    }
}

} // namespace

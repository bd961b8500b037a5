/*
 * Helpers for the painting tests: they make solid pictures, write images to temporary PNG files,
 * read a window's pixels back from the screen and search images for a colour. Each written file's
 * path goes into a list shared within this file, which the fixture empties around every test,
 * deleting the files at the end. The fixture also gives the control fixed colours and opens tabs,
 * waiting for the animation to end before a test looks at pixels.
 */
#include "paintsupport.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace {

std::vector<wxString> g_files; // removed when the test that wrote them ends

// The process id keeps test processes running at the same time apart, the counter keeps calls
// within one process apart. The path is listed before anything is written, so even a partly
// written file is removed.
wxString FreshPath()
{
    static int counter = 0;
    const wxString name = wxString::Format("stowlet-paint-%lu-%d.png", wxGetProcessId(), ++counter);
    const wxString path = wxFileName(wxFileName::GetTempDir(), name).GetFullPath();
    g_files.push_back(path);
    return path;
}

} // namespace

wxBitmap SolidBitmap(int width, int height, const wxColour& colour, int transparentColumn)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    if (transparentColumn >= 0) {
        // SetAlpha needs an alpha channel to exist; without a transparent column none is made and
        // the picture stays opaque.
        image.InitAlpha();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetAlpha(x, y, x == transparentColumn ? 0 : 255);
    }
    return wxBitmap(image);
}

wxString WritePng(const wxImage& image)
{
    const wxString path = FreshPath();
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

wxString WriteIconStrip(const std::vector<wxColour>& icons)
{
    // Icon i starts at x = 16 * i, so three colours give a 48 x 16 strip.
    wxImage strip(16 * int(icons.size()), 16);
    for (size_t i = 0; i < icons.size(); ++i)
        strip.SetRGB(
            wxRect(16 * int(i), 0, 16, 16), icons[i].Red(), icons[i].Green(), icons[i].Blue());
    return WritePng(strip);
}

wxImage GrabFromScreen(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    // A right-to-left window maps its client x to the screen's from its right edge: the client
    // width is its left.
    const bool rtl = window->GetLayoutDirection() == wxLayout_RightToLeft;
    const wxPoint origin = window->ClientToScreen(wxPoint(rtl ? size.x : 0, 0));
    wxBitmap bitmap(size.x, size.y, 24);
    wxMemoryDC dc(bitmap);
    wxScreenDC screen;
    dc.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    // The bitmap must leave the DC before it is read as an image.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

std::vector<wxColour> IconColours(int count, int seed)
{
    std::vector<wxColour> result;
    // Channels must stay within 0 to 255: red reaches 240 at i = 4, so count may be at most 5.
    for (int i = 0; i < count; ++i)
        result.emplace_back(40 + 50 * i, 200 - 30 * i, 60 + seed);
    return result;
}

wxString Rgb(const wxColour& colour)
{
    return wxString::Format("%d,%d,%d", colour.Red(), colour.Green(), colour.Blue());
}

std::vector<wxPoint> PixelsOf(const wxImage& image, const wxRect& rect, const wxColour& colour)
{
    std::vector<wxPoint> found;
    for (int y = rect.y; y < rect.y + rect.height; ++y)
        for (int x = rect.x; x < rect.x + rect.width; ++x)
            if (PixelIs(image, x, y, colour))
                found.emplace_back(x, y);
    return found;
}

void PaintTest::SetUp()
{
    StowletTest::SetUp();
    g_files.clear();
    ctrl->SetBackgroundColour(colours::back);
    ctrl->SetBorderHighlightColour(colours::highlight);
    ctrl->SetBorderShadowColour(colours::shadow);
    ctrl->SetTabNormalColour(wxColour(200, 40, 40));
    ctrl->SetTabHoverColour(wxColour(40, 200, 40));
    ctrl->SetTabSelectedColour(wxColour(40, 40, 200));
    ctrl->SetItemNormalColour(wxColour(120, 0, 0));
    ctrl->SetItemHoverColour(wxColour(0, 120, 0));
    ctrl->SetItemSelectedColour(wxColour(0, 0, 120));
    ctrl->SetButtonNormalColour(wxColour(160, 100, 0));
    ctrl->SetButtonHoverColour(wxColour(100, 160, 0));
    ctrl->SetButtonSelectedColour(wxColour(0, 100, 160));
    // Black text set by the host stays black on every fill (the default one would be made
    // readable on these fills).
    ctrl->SetTabTextColour(*wxBLACK);
    ctrl->SetItemTextColour(*wxBLACK);
}

void PaintTest::TearDown()
{
    for (const wxString& path : g_files)
        wxRemoveFile(path);
    g_files.clear();
    StowletTest::TearDown();
}

void PaintTest::FinishAnimation()
{
    // A timeout ends only this function; the caller carries on with the failure recorded.
    ASSERT_TRUE(RunLoopUntil([&] { return !ctrl->IsAnimating(); }));
}

void PaintTest::OpenTabs(int n, int open)
{
    AddTabs(n);
    ctrl->GetTab(open)->Select(true);
    // Selecting can start a slide, so the wait comes between it and the layout.
    FinishAnimation();
    ctrl->UpdateLayout();
    Deliver();
}

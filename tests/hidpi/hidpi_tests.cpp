// On a screen of scale 2: pictures with an @2x file are drawn from it, pixel for pixel; pictures
// without one are scaled smoothly; pre-drawn caches are made at the device scale. Pixels are read
// back from the X server in device pixels.
#include <unistd.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "devicebitmap.h"
#include "fixture.h"
#include "logcapture.h"
#include "pixels.h"

using namespace wxStowletInternal;

namespace {

const wxColour kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 160, 0), kFill(200, 200, 200);

// A picture of 1-pixel squares, red where x + y is even.
wxImage Checker(int width, int height)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const wxColour& c = (x + y) % 2 ? kBlue : kRed;
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    return image;
}

wxImage Solid(int width, int height, const wxColour& c)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), c.Red(), c.Green(), c.Blue());
    return image;
}

// Counts the PNG images decoded while it lives, through a reader put in place of the stock one.
class PngDecodes
{
public:
    PngDecodes() { Swap(new Counting(count)); }
    ~PngDecodes() { Swap(new wxPNGHandler); }
    int count = 0;

private:
    class Counting : public wxPNGHandler
    {
    public:
        explicit Counting(int& count)
            : m_count(count)
        {
        }
        bool LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int index) override
        {
            ++m_count;
            return wxPNGHandler::LoadFile(image, stream, verbose, index);
        }

    private:
        int& m_count;
    };

    // The toolkit keeps one reader of a type: the one in place goes first.
    static void Swap(wxImageHandler* reader)
    {
        if (wxImageHandler* old = wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::RemoveHandler(old->GetName());
        wxImage::InsertHandler(reader);
    }
};

bool IsRed(const wxImage& image, int x, int y) { return PixelIs(image, x, y, kRed); }
bool IsBlue(const wxImage& image, int x, int y) { return PixelIs(image, x, y, kBlue); }

class HiDpiTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        folder = wxFileName::CreateTempFileName("stowlet-hidpi");
        wxRemoveFile(folder);
        wxFileName::Mkdir(folder);
        ASSERT_EQ(ctrl->GetContentScaleFactor(), 2.0) << "the suite needs GDK_SCALE=2";
        ctrl->SetTabNormalColour(kFill);
        ctrl->SetTabHoverColour(kFill);
        ctrl->SetTabSelectedColour(kFill);
        ctrl->SetItemNormalColour(kFill);
        ctrl->SetItemSelectedColour(kFill);
    }
    void TearDown() override
    {
        StowletTest::TearDown();
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString Write(const wxString& name, const wxImage& image)
    {
        const wxString path = folder + "/" + name;
        image.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    }

    // What the X server shows of a rectangle of the control (logical pixels), in device pixels.
    wxImage Grab(const wxRect& logical)
    {
        ctrl->Refresh();
        ctrl->Update();
        Settle();
        const wxPoint origin = ctrl->ClientToScreen(logical.GetPosition());
        const double s = ctrl->GetContentScaleFactor();
        const wxString out = folder + "/grab.png";
        if (wxFileExists(out))
            wxRemoveFile(out);
        const wxString command = wxString::Format(
            "import -window root -crop %dx%d+%d+%d +repage %s", int(logical.width * s),
            int(logical.height * s), int(origin.x * s), int(origin.y * s), out);
        wxArrayString output, errors;
        EXPECT_EQ(wxExecute(command, output, errors, wxEXEC_SYNC), 0) << command;
        return wxImage(out, wxBITMAP_TYPE_PNG);
    }

    wxString folder;
};

// The tab icon has an @2x file: its 32 x 32 device pixels are that picture's, each pixel pure
// (no colour interpolated at its edges or inside). The item icon has none: it covers the same
// 32 x 32 device pixels with the 1x picture scaled smoothly, so colours between red and blue
// appear, which an enlarging by repeated pixels would never make.
TEST_F(HiDpiTest, TwoTimesIconIsSharpAndOneTimesIconIsScaled)
{
    const wxString tabs = Write("tabs.png", Solid(16, 16, kGreen));
    Write("tabs@2x.png", Checker(32, 32));
    const wxString items = Write("items.png", Checker(16, 16));
    ctrl->SetTabIcons(tabs, 16, 16, true);
    ctrl->SetItemIcons(items, 16, 16, true);
    ctrl->AddTab(new wxStowletTab("", 1, 0));
    ctrl->GetTab(0)->AddItem(wxStowletItem("", 2, 0));
    ctrl->GetTab(0)->GetItem(0)->Select(false);
    ctrl->UpdateLayout();
    Deliver();

    // The tab icon sits at (TabCaptionSpacing + 2, (TabHeight - 16) / 2).
    const wxRect tabIcon(ctrl->GetTabCaptionSpacing() + 2, (ctrl->GetTabHeight() - 16) / 2, 16, 16);
    const wxImage tab = Grab(tabIcon);
    ASSERT_EQ(tab.GetSize(), wxSize(32, 32));
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            wrong += !((x + y) % 2 ? IsBlue(tab, x, y) : IsRed(tab, x, y));
    EXPECT_EQ(wrong, 0) << "first pixels " << PixelText(tab, 0, 0) << " " << PixelText(tab, 1, 0);

    const wxRect cell = ctrl->GetTab(0)->GetItem(0)->GetControlRect();
    const wxRect itemIcon(cell.x + ctrl->GetItemCaptionSpacing() + 2,
        cell.y + (cell.height - ctrl->GetItemIconHeight()) / 2, 16, 16);
    const wxImage item = Grab(itemIcon.Inflate(1, 1));
    ASSERT_EQ(item.GetSize(), wxSize(36, 36));
    int mixed = 0, pure = 0;
    for (int y = 2; y < 34; ++y)
        for (int x = 2; x < 34; ++x) {
            const int r = item.GetRed(x, y), b = item.GetBlue(x, y);
            mixed += r > 60 && b > 60 && item.GetGreen(x, y) < 60;
            pure += IsRed(item, x, y) || IsBlue(item, x, y);
        }
    EXPECT_GT(mixed, 32 * 32 / 2) << "pure red or blue pixels: " << pure;
    // Around it, the item's fill: the icon covers exactly its 32 x 32 device pixels.
    for (int i = 0; i < 36; ++i) {
        EXPECT_TRUE(PixelIs(item, i, 0, kFill)) << i << ": " << PixelText(item, i, 0);
        EXPECT_TRUE(PixelIs(item, 0, i, kFill)) << i << ": " << PixelText(item, 0, i);
        EXPECT_TRUE(PixelIs(item, i, 35, kFill)) << i << ": " << PixelText(item, i, 35);
    }
}

// Caption pieces with @2x files, drawn from the pre-drawn caches: the caches are made at twice
// the logical size and keep the pieces' device pixels.
TEST_F(HiDpiTest, PreDrawnCachesAreMadeAtTheDeviceScale)
{
    const int h = ctrl->GetTabHeight();
    const wxString left = Write("left.png", Solid(4, h, kGreen));
    Write("left@2x.png", Checker(8, 2 * h));
    const wxString middle = Write("middle.png", Solid(4, h, kGreen));
    Write("middle@2x.png", Checker(8, 2 * h));
    const wxStowletBitmapSet set(left, middle, left);
    ctrl->SetTabBackground(set, set, set);
    ctrl->SetUseTabBackground(true);
    ctrl->SetPreDrawBackgrounds(true);
    ctrl->AddTab(new wxStowletTab("", 1, -1));
    ctrl->UpdateLayout();
    Deliver();

    const wxBitmap& cache = ctrl->GetCachedBackground(wxStowlet::CacheTabNormal);
    ASSERT_TRUE(cache.IsOk());
    EXPECT_EQ(cache.GetScaleFactor(), 2.0);
    EXPECT_EQ(cache.GetSize(), wxSize(2 * ctrl->GetClientSize().x, 2 * h));

    const wxImage caption = Grab(wxRect(0, 0, 40, h));
    int wrong = 0;
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 0; x < 80; ++x)
            wrong += !((x + y) % 2 ? IsBlue(caption, x, y) : IsRed(caption, x, y));
    EXPECT_EQ(wrong, 0) << PixelText(caption, 0, 0) << " " << PixelText(caption, 1, 0);

    // An icon-grid cell shows its part of the item cache, cut in logical pixels.
    const int ih = ctrl->GetItemHeight();
    const wxString itemPiece = Write("item.png", Solid(4, ih, kGreen));
    Write("item@2x.png", Checker(8, 2 * ih));
    const wxStowletBitmapSet items(itemPiece, itemPiece, itemPiece);
    ctrl->SetItemBackground(items, items, items);
    ctrl->SetUseItemNormalBackground(true);
    ctrl->SetStyle(wxSTOWLET_STYLE_ICONS);
    AddItems(0, 3);
    for (int i = 0; i < 3; ++i)
        ctrl->GetTab(0)->GetItem(i)->Select(false);
    ctrl->PreDrawItemBitmaps();
    Deliver();
    const wxRect cell = ctrl->GetTab(0)->GetItem(1)->GetControlRect();
    ASSERT_LT(cell.width, ctrl->GetClientSize().x - 2) << "not a grid cell";
    const wxImage grid = Grab(cell);
    wrong = 0;
    for (int y = 0; y < grid.GetHeight(); ++y)
        for (int x = 0; x < grid.GetWidth(); ++x)
            wrong += !((x + y) % 2 ? IsBlue(grid, x, y) : IsRed(grid, x, y));
    EXPECT_EQ(wrong, 0) << PixelText(grid, 0, 0) << " " << PixelText(grid, 1, 0);
}

// The @2x strip is read with the 1x strip and decoded once, when its first icon is drawn: a file
// removed after loading still draws, and loading alone decodes only the 1x strip.
TEST_F(HiDpiTest, TwoTimesFileIsReadWithItsPictureAndDecodedWhenFirstDrawn)
{
    const wxString tabs = Write("tabs.png", Solid(32, 16, kGreen));
    Write("tabs@2x.png", Checker(64, 32));
    PngDecodes decodes;
    ctrl->SetTabIcons(tabs, 16, 16, true);
    EXPECT_EQ(decodes.count, 1) << "the 1x strip only";
    wxRemoveFile(folder + "/tabs@2x.png");
    ctrl->AddTab(new wxStowletTab("", 1, 0));
    ctrl->AddTab(new wxStowletTab("", 2, 1));
    ctrl->UpdateLayout();
    Deliver();
    ctrl->Refresh();
    ctrl->Update();
    EXPECT_EQ(decodes.count, 2) << "and the @2x strip, once for both icons";
    for (int t = 0; t < 2; ++t) {
        const wxRect& caption = ctrl->GetTab(t)->rect;
        const wxImage icon = Grab(wxRect(caption.x + ctrl->GetTabCaptionSpacing() + 2,
            caption.y + (caption.height - 16) / 2, 16, 16));
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                wrong += !((x + y) % 2 ? IsBlue(icon, x, y) : IsRed(icon, x, y));
        EXPECT_EQ(wrong, 0) << "icon " << t << ": " << PixelText(icon, 0, 0);
    }
}

// A @2x file that cannot be used is logged, and the 1x picture is scaled instead: one whose
// header declares the wrong size as it is loaded, one whose data does not decode when it would
// first be drawn.
TEST_F(HiDpiTest, TwoTimesFileThatCannotBeUsedIsLoggedAndTheOneTimesPictureScaled)
{
    struct Case
    {
        const char* name;
        wxString expected; // in the log
        bool atLoad;
    };
    const Case cases[] = {
        { "wrong size", "is 30x32, not twice 16x16: not used", true },
        { "truncated data", "Failed to load image from file", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString tabs = Write("tabs.png", Solid(16, 16, kGreen));
        const wxString doubled = Write("tabs@2x.png", Checker(c.atLoad ? 30 : 32, 32));
        if (!c.atLoad) {
            // The header stays whole; the image data is cut off.
            ASSERT_GT(wxFileName::GetSize(doubled), 64);
            ASSERT_EQ(truncate(doubled.fn_str(), 64), 0);
        }
        LogCapture log;
        ctrl->SetTabIcons(tabs, 16, 16, true);
        EXPECT_EQ(log.Has(c.expected), c.atLoad) << log.text;
        if (ctrl->GetTabCount() == 0)
            ctrl->AddTab(new wxStowletTab("", 1, 0));
        ctrl->UpdateLayout();
        Deliver();
        const wxImage tab = Grab(
            wxRect(ctrl->GetTabCaptionSpacing() + 2, (ctrl->GetTabHeight() - 16) / 2, 16, 16));
        for (int y = 0; y < 32; y += 7)
            for (int x = 0; x < 32; x += 7)
                EXPECT_TRUE(PixelIs(tab, x, y, kGreen))
                    << x << "," << y << ": " << PixelText(tab, x, y);
        EXPECT_TRUE(log.Has(c.expected)) << log.text;
        EXPECT_TRUE(log.Has(doubled)) << log.text;
    }
}

// Pictures replaced by new ones leave the cache: loading strips again and again keeps it small.
TEST_F(HiDpiTest, ReplacedPicturesLeaveTheCache)
{
    const wxString tabs = Write("tabs.png", Solid(32, 16, kGreen));
    Write("tabs@2x.png", Checker(64, 32));
    const wxString items = Write("items.png", Checker(16, 16));
    ctrl->AddTab(new wxStowletTab("", 1, 0));
    ctrl->GetTab(0)->AddItem(wxStowletItem("", 2, 0));
    const size_t before = StowletDeviceBitmapCacheSize();
    for (int i = 0; i < 150; ++i) {
        ctrl->SetTabIcons(tabs, 16, 16, true);
        ctrl->SetItemIcons(items, 16, 16, true);
        ctrl->Refresh();
        ctrl->Update();
    }
    EXPECT_LT(StowletDeviceBitmapCacheSize(), before + 80);
}

} // namespace

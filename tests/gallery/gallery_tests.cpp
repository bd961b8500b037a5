// The ready skins of res/skins/: each loads with all of its pictures, is a fixed point of the
// writer, draws a look of its own, and loads through the editor's Load command.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "fixture.h"
#include "ids.h"
#include "mainframe.h"
#include "pixels.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSkins = fs::path(STOWLET_RES_DIR) / "skins";

// The skin names (file names without ".xml"), sorted.
std::vector<std::string> SkinNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSkins, error)) {
        if (entry.path().extension() == ".xml")
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

wxString SkinFile(const std::string& name) { return (kSkins / (name + ".xml")).string(); }

std::string ReadBytes(const wxString& file)
{
    std::ifstream in(file.fn_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of its own under the system's temporary folder, removed with the object.
struct TempFolder
{
    TempFolder()
    {
        path = fs::temp_directory_path() / ("stowlet-gallery-" + std::to_string(wxGetProcessId()));
        fs::create_directories(path);
    }
    ~TempFolder()
    {
        std::error_code error;
        fs::remove_all(path, error);
    }
    wxString File(const char* name) const { return (path / name).string(); }
    fs::path path;
};

// Every image path the control holds, with whether its picture was loaded.
std::vector<std::pair<wxString, bool>> ImagesOf(const wxStowlet& c)
{
    std::vector<std::pair<wxString, bool>> images = {
        { c.GetBackground(), c.GetBackgroundBitmap().IsOk() },
        { c.GetTabIconsPath(), c.GetTabIconCount() > 0 },
        { c.GetItemIconsPath(), c.GetItemIconCount() > 0 },
    };
    const wxStowletBitmapSet* sets[] = {
        &c.GetTabNormalBackground(),
        &c.GetTabHoverBackground(),
        &c.GetTabSelectedBackground(),
        &c.GetItemNormalBackground(),
        &c.GetItemHoverBackground(),
        &c.GetItemSelectedBackground(),
        &c.GetButtonNormalBackground(),
        &c.GetButtonHoverBackground(),
        &c.GetButtonSelectedBackground(),
    };
    for (const wxStowletBitmapSet* set : sets) {
        images.push_back({ set->leftPath, set->left.IsOk() });
        images.push_back({ set->middlePath, set->middle.IsOk() });
        images.push_back({ set->rightPath, set->right.IsOk() });
    }
    return images;
}

// LoadSkin moves the working directory into the skin's folder; every test goes back.
class GalleryTest : public StowletTest
{
protected:
    void SetUp() override
    {
        startDir = wxGetCwd();
        StowletTest::SetUp();
    }
    void TearDown() override
    {
        StowletTest::TearDown();
        wxSetWorkingDirectory(startDir);
    }

    // Three tabs of ten items, the first open, then the skin; settled and laid out.
    bool LoadOntoDemoTabs(const std::string& name)
    {
        AddTabs(3);
        for (int t = 0; t < 3; ++t)
            AddItems(t, 10);
        ctrl->GetTab(0)->Select(true);
        const bool loaded = ctrl->LoadSkin(SkinFile(name));
        Deliver();
        RunLoopUntil([&] { return !ctrl->IsAnimating(); });
        return loaded;
    }

    wxString startDir;
};

class EverySkin : public GalleryTest, public testing::WithParamInterface<std::string>
{
};

TEST(Gallery, HoldsTheDemoSkinAndAtLeastThreeMore)
{
    const std::vector<std::string> names = SkinNames();
    std::string listed;
    for (const std::string& name : names)
        listed += " " + name;
    EXPECT_EQ(std::count(names.begin(), names.end(), "demo"), 1) << "skins:" << listed;
    EXPECT_GE(names.size(), 4u) << "skins:" << listed;
}

TEST_P(EverySkin, LoadsWithEveryPictureItNames)
{
    ASSERT_TRUE(LoadOntoDemoTabs(GetParam()));
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_LOADED), 1);
    for (const auto& [path, loaded] : ImagesOf(*ctrl)) {
        if (!path.empty()) {
            EXPECT_TRUE(loaded) << "no picture from " << path;
        }
    }
}

// The committed file is what the writer makes of it, and a second round changes nothing.
TEST_P(EverySkin, RoundTripsByteForByte)
{
    // A copy of the resources, so that the saves can go beside the skin: saved into the folder
    // its pictures were found from, the paths are written as held.
    TempFolder temp;
    fs::copy(STOWLET_RES_DIR, temp.path / "res", fs::copy_options::recursive);
    const fs::path skins = temp.path / "res" / "skins";
    ASSERT_TRUE(ctrl->LoadSkin((skins / (GetParam() + ".xml")).string()));
    const wxString first = (skins / "first.xml").string(), second = (skins / "second.xml").string();
    // Wherever the host stands.
    ASSERT_TRUE(wxSetWorkingDirectory(temp.path.string()));
    ASSERT_TRUE(ctrl->SaveSkin(first));
    EXPECT_EQ(ReadBytes(first), ReadBytes(SkinFile(GetParam())))
        << "the skin file is not in the writer's own form; regenerate it";
    ASSERT_TRUE(ctrl->LoadSkin(first));
    ASSERT_TRUE(ctrl->SaveSkin(second));
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

INSTANTIATE_TEST_SUITE_P(Gallery, EverySkin, testing::ValuesIn(SkinNames()),
    [](const testing::TestParamInfo<std::string>& test) { return test.param; });

// What the skin says a closed caption shows at (x, y) of its bar: the normal middle piece
// where tab pictures are used, else the normal fill colour.
wxColour ExpectedCaptionPixel(const wxStowlet& c, int x, int y)
{
    const wxStowletBitmapSet& set = c.GetTabNormalBackground();
    if (!c.GetUseTabBackground() || !set.middle.IsOk())
        return c.GetTabNormalColour();
    const wxImage middle = set.middle.ConvertToImage();
    const int left = set.left.IsOk() ? set.left.GetWidth() : 0;
    const int column = (x - left) % middle.GetWidth();
    return wxColour(
        middle.GetRed(column, y), middle.GetGreen(column, y), middle.GetBlue(column, y));
}

// Each skin draws its captions from its own settings, and no two skins look alike there.
TEST_F(GalleryTest, EachSkinDrawsItsOwnCaptions)
{
    std::map<wxString, std::string> seen; // caption pixel -> skin
    for (const std::string& name : SkinNames()) {
        SCOPED_TRACE(name);
        CreateControl();
        ASSERT_TRUE(LoadOntoDemoTabs(name));
        // A closed caption, right of its text and left of any scroll button.
        const wxRect bar = ctrl->GetTab(1)->rect;
        const int x = bar.x + bar.width - ctrl->GetTabHeight() - 8, y = bar.y + 3;
        const wxImage image = RenderControl(ctrl);
        EXPECT_TRUE(PixelIs(image, x, y, ExpectedCaptionPixel(*ctrl, x - bar.x, 3)))
            << "drawn " << PixelText(image, x, y);
        const auto [other, fresh] = seen.emplace(PixelText(image, x, y), name);
        EXPECT_TRUE(fresh) << "captions look like those of " << other->second;
    }
}

// Every image the control holds as an absolute path (empty stays empty), with whether it loaded.
std::vector<std::pair<wxString, bool>> AbsoluteImagesOf(const wxStowlet& c)
{
    std::vector<std::pair<wxString, bool>> images = ImagesOf(c);
    for (auto& image : images) {
        if (image.first.empty())
            continue;
        wxFileName name(image.first);
        name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        image.first = name.GetFullPath();
    }
    return images;
}

// The editor's own Load command takes each skin completely: its Save command writes a copy
// elsewhere that names the same pictures, the log reports the load, and "Toggle skin" follows
// the skin's flags.
TEST(GalleryEditor, LoadsEachSkinThroughTheEditorsCommands)
{
    const wxString startDir = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(STOWLET_SOURCE_DIR));
    StowletTestFrame* frame = new StowletTestFrame(nullptr);
    frame->Show(true);
    ASSERT_TRUE(RunLoopUntil([&] { return frame->m_palette->IsShownOnScreen(); }));
    DeliverQueuedEvents();
    TempFolder temp;
    for (const std::string& name : SkinNames()) {
        SCOPED_TRACE(name);
        wxString chosen = SkinFile(name);
        StowletTestFrame::chooseSkinFile = [&chosen](wxWindow*) { return std::optional(chosen); };
        StowletTestFrame::chooseSaveFile = StowletTestFrame::chooseSkinFile;
        StowletTestFrame::askCopyPictures = [](wxWindow*) { return false; };
        frame->m_log->Clear();
        ASSERT_TRUE(frame->ProcessCommand(ID_LOAD_SKIN));
        DeliverQueuedEvents();
        EXPECT_NE(frame->m_log->GetValue().Find("SKIN_LOADED"), wxNOT_FOUND);

        const wxStowlet& p = *frame->m_palette;
        const bool anyBitmaps = p.GetUseBackground() || p.GetUseTabBackground()
            || p.GetUseItemNormalBackground() || p.GetUseItemHoverBackground()
            || p.GetUseItemSelectedBackground() || p.GetUseButtonBackground();
        EXPECT_EQ(frame->m_toggleSkin->GetValue(), anyBitmaps);

        const auto images = AbsoluteImagesOf(p);
        chosen = temp.File("saved.xml");
        ASSERT_TRUE(frame->ProcessCommand(ID_SAVE_SKIN_AS));
        DeliverQueuedEvents();
        ASSERT_TRUE(frame->ProcessCommand(ID_LOAD_SKIN));
        DeliverQueuedEvents();
        EXPECT_EQ(AbsoluteImagesOf(p), images);
    }
    StowletTestFrame::chooseSkinFile = &StowletTestFrame::ShowSkinFileDialog;
    StowletTestFrame::chooseSaveFile = &StowletTestFrame::ShowSaveSkinDialog;
    StowletTestFrame::askCopyPictures = &StowletTestFrame::AskCopyPictures;
    DestroyNow(frame);
    DeliverQueuedEvents();
    wxSetWorkingDirectory(startDir);
}

} // namespace

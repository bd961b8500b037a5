// Pictures held once per file: every slot naming the same file, by one path, through symbolic
// links or hard links, holds one decoded picture; a file rewritten since is read anew; a @2x
// file beside it is only checked on a screen of scale 1.
#include <unistd.h>

#include <wx/filename.h>

#include "devicebitmap.h"
#include "fixture.h"
#include "logcapture.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

void WriteSolid(const wxString& path, int size, const wxColour& colour)
{
    wxImage image(size, size);
    image.SetRGB(wxRect(0, 0, size, size), colour.Red(), colour.Green(), colour.Blue());
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

class SharedPicturesTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        ASSERT_TRUE(wxFileName::Mkdir(scratch.File("skin"), wxS_DIR_DEFAULT, 0));
        WriteSolid(scratch.File("pic.png"), 4, *wxRED);
        ASSERT_EQ(::symlink("pic.png", scratch.File("link.png").fn_str()), 0);
        ASSERT_EQ(::symlink("..", scratch.File("skin/up").fn_str()), 0);
        ASSERT_EQ(::link(scratch.File("pic.png").fn_str(), scratch.File("hard.png").fn_str()), 0);
    }

    // Every slot of the control naming path (through different spellings in turn), loaded from
    // a skin file in skin/.
    void LoadSkinNaming(const std::vector<wxString>& paths)
    {
        size_t next = 0;
        auto name = [&] { return paths[next++ % paths.size()]; };
        ASSERT_TRUE(wxSetWorkingDirectory(scratch.File("skin")));
        ctrl->SetBackground(name());
        ctrl->SetTabIcons(name(), 4, 4, true);
        ctrl->SetItemIcons(name(), 4, 4, true);
        wxStowletBitmapSet sets[9];
        for (wxStowletBitmapSet& set : sets) {
            set.SetLeft(name());
            set.SetMiddle(name());
            set.SetRight(name());
        }
        ctrl->SetTabBackground(sets[0], sets[1], sets[2]);
        ctrl->SetItemBackground(sets[3], sets[4], sets[5]);
        ctrl->SetButtonBackground(sets[6], sets[7], sets[8]);
        ASSERT_TRUE(ctrl->SaveSkin(scratch.File("skin/skin.xml")));
        CreateControl();
        ASSERT_TRUE(ctrl->LoadSkin(scratch.File("skin/skin.xml")));
    }

    // The 28 pictures the control holds whole (the icon strips are cut into pieces of their own).
    std::vector<wxBitmap> Pictures() const
    {
        std::vector<wxBitmap> pictures { ctrl->GetBackgroundBitmap() };
        for (const wxStowletBitmapSet* set : { &ctrl->GetTabNormalBackground(),
                 &ctrl->GetTabHoverBackground(), &ctrl->GetTabSelectedBackground(),
                 &ctrl->GetItemNormalBackground(), &ctrl->GetItemHoverBackground(),
                 &ctrl->GetItemSelectedBackground(), &ctrl->GetButtonNormalBackground(),
                 &ctrl->GetButtonHoverBackground(), &ctrl->GetButtonSelectedBackground() }) {
            pictures.push_back(set->left);
            pictures.push_back(set->middle);
            pictures.push_back(set->right);
        }
        return pictures;
    }

    ScratchDir scratch;
    WorkingDirGuard cwd;
};

TEST_F(SharedPicturesTest, EverySlotNamingOneFileHoldsOnePicture)
{
    const std::vector<std::vector<wxString>> spellings = {
        { "../pic.png" },
        { "../pic.png", "../link.png", "up/pic.png", "../skin/up/link.png" },
        { "../hard.png", "../pic.png" },
    };
    for (const std::vector<wxString>& names : spellings) {
        SCOPED_TRACE(names.back().ToStdString());
        LoadSkinNaming(names);
        const std::vector<wxBitmap> pictures = Pictures();
        ASSERT_TRUE(pictures[0].IsOk());
        for (const wxBitmap& picture : pictures)
            EXPECT_TRUE(picture.IsSameAs(pictures[0]));
        EXPECT_EQ(ctrl->GetTabIconCount(), 1);
        EXPECT_EQ(ctrl->GetItemIconCount(), 1);
    }
}

// What the slots shared is let go with the skin that named it, and a file rewritten between
// two loads is read again rather than taken from the picture still held.
TEST_F(SharedPicturesTest, ARewrittenFileIsReadAgainAndAnUnusedPictureGoes)
{
    LoadSkinNaming({ "../pic.png" });
    const wxBitmap red = ctrl->GetBackgroundBitmap();
    WriteSolid(scratch.File("pic.png"), 4, *wxGREEN);
    wxStowletBitmapSet again("../pic.png", "", "");
    ASSERT_TRUE(again.left.IsOk());
    EXPECT_FALSE(again.left.IsSameAs(red));
    EXPECT_EQ(again.left.ConvertToImage().GetGreen(1, 1), 255);

    const size_t held = StowletDeviceBitmapCacheSize();
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(scratch.File("skin/skin.xml"))); // now green throughout
    EXPECT_TRUE(ctrl->GetBackgroundBitmap().IsSameAs(again.left));
    EXPECT_LT(StowletDeviceBitmapCacheSize(), held + 1);
}

// On a screen of scale 1 the @2x file is checked but not kept: one of the wrong size is
// refused at load, once for the 28 slots that share its picture and once for each icon strip.
TEST_F(SharedPicturesTest, ADoubleScaleFileIsCheckedOnceAtLoad)
{
    LoadSkinNaming({ "../pic.png" });
    WriteSolid(scratch.File("pic@2x.png"), 6, *wxBLUE);
    CreateControl();
    LogCapture log;
    ASSERT_TRUE(ctrl->LoadSkin(scratch.File("skin/skin.xml")));
    size_t refusals = 0;
    for (size_t at = log.text.find("not twice"); at != wxString::npos;
         at = log.text.find("not twice", at + 1))
        ++refusals;
    EXPECT_EQ(refusals, 3u) << log.text;
}

} // namespace

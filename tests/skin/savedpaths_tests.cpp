// A skin saved into another folder names the same pictures from there: each picture is named
// from the new file's folder, from where it was found (through links and ".."), whatever the
// working directory at the save; the saved skin draws exactly as the original.
#include <unistd.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "fixture.h"
#include "pixels.h"
#include "platform/platform.h"
#include "skinpaths.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

struct RelativeCase
{
    const char* location;
    const char* folder;
    const char* written;
};

// Between resolved paths ".." is plain text.
const RelativeCase kRelativeCases[] = {
    { "/w/skins/a.png", "/w/skins", "a.png" },
    { "/w/skins/a.png", "/w/other", "../skins/a.png" },
    { "/w/a.png", "/w/skins/sub", "../../a.png" },
    { "/w/res/x/a.png", "/w", "res/x/a.png" },
    // Nothing shared but the root: absolute.
    { "/w/a.png", "/elsewhere/s", "/w/a.png" },
    { "/a.png", "/w", "/a.png" },
};

TEST(SkinRelativePathTest, NamesTheFileFromTheFolder)
{
    for (const RelativeCase& c : kRelativeCases) {
        SCOPED_TRACE(testing::Message() << c.location << " from " << c.folder);
        EXPECT_EQ(SkinRelativePath(c.location, c.folder), wxString(c.written));
    }
}

// Copies every file of from (not its sub-folders) into the existing folder to.
void CopyFiles(const wxString& from, const wxString& to)
{
    wxDir dir(from);
    ASSERT_TRUE(dir.IsOpened());
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
         more = dir.GetNext(&name))
        ASSERT_TRUE(wxCopyFile(from + "/" + name, to + "/" + name));
}

// A folder of its own under /var/tmp, so that it shares only the root with the scratch folders.
class OtherTreeDir
{
public:
    OtherTreeDir()
    {
        char pattern[] = "/var/tmp/stowlet-other-XXXXXX";
        if (::mkdtemp(pattern))
            m_path = pattern;
    }
    ~OtherTreeDir()
    {
        if (!m_path.empty())
            wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

class SavedPathsTest : public StowletTest
{
protected:
    // Tabs with icons and items, the first tab open, so every picture of the skin is drawn.
    wxImage LoadAndRender(const wxString& skin)
    {
        CreateControl(160, 300);
        for (int t = 0; t < 3; ++t) {
            wxStowletTab* tab = new wxStowletTab(wxString::Format("Tab %d", t), t + 1, t);
            ctrl->AddTab(tab);
            for (int i = 0; i < 4; ++i)
                tab->AddItem(wxStowletItem(wxString::Format("Item %d", i), 100 + i, i));
        }
        EXPECT_TRUE(ctrl->LoadSkin(skin));
        ctrl->UpdateLayout();
        return RenderControl(ctrl);
    }

    WorkingDirGuard cwd;
};

// The demo skin names its pictures "../Background.png" and so on; saved beside its folder and
// into a tree that shares nothing with it, each copy draws pixel for pixel as the original.
TEST_F(SavedPathsTest, ASkinSavedElsewhereDrawsAsTheOriginal)
{
    ScratchDir scratch;
    ASSERT_TRUE(wxFileName::Mkdir(scratch.File("res/skins"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(scratch.File("copy"), wxS_DIR_DEFAULT, 0));
    CopyFiles(STOWLET_RES_DIR, scratch.File("res"));
    ASSERT_TRUE(wxCopyFile(STOWLET_RES_DIR "/skins/demo.xml", scratch.File("res/skins/demo.xml")));
    OtherTreeDir other;
    ASSERT_FALSE(other.Path().empty());

    const wxImage original = LoadAndRender(scratch.File("res/skins/demo.xml"));
    ASSERT_TRUE(ctrl->GetBackgroundBitmap().IsOk());
    const wxString copies[] = { scratch.File("copy/sibling.xml"), other.Path() + "/other.xml" };
    for (const wxString& copy : copies)
        ASSERT_TRUE(ctrl->SaveSkin(copy)) << copy;

    for (const wxString& copy : copies) {
        SCOPED_TRACE(copy.ToStdString());
        wxSetWorkingDirectory("/");
        const wxImage again = LoadAndRender(copy);
        EXPECT_TRUE(ctrl->GetBackgroundBitmap().IsOk());
        ASSERT_EQ(again.GetSize(), original.GetSize());
        int differing = 0;
        for (int y = 0; y < original.GetHeight(); ++y)
            for (int x = 0; x < original.GetWidth(); ++x)
                differing += PixelText(again, x, y) != PixelText(original, x, y);
        EXPECT_EQ(differing, 0);
    }
    // Relative beside it, absolute in the unrelated tree.
    CreateControl();
    ASSERT_TRUE(ctrl->LoadSkin(copies[0]));
    EXPECT_EQ(ctrl->GetBackground(), "../res/Background.png");
    ASSERT_TRUE(ctrl->LoadSkin(copies[1]));
    EXPECT_TRUE(wxFileName(ctrl->GetBackground()).IsAbsolute()) << ctrl->GetBackground();
}

// --- links and ".." ---------------------------------------------------------------------------

// A tree of folders, links and pictures, each picture one solid colour:
//   src/            the skin's folder, with src/pic.png
//   src/link        -> ../other/deep          (relative link)
//   src/abslink     -> <root>/other/deep      (absolute link)
//   src/chain       -> link                   (a link to a link)
//   src/up          -> link/..                (a link whose target climbs after a link)
//   src/dangling    -> nowhere
//   src/piclink.png -> ../other/pic.png       (a link to a picture)
//   src/hard.png       a hard link of other/pic.png
//   other/pic.png, other/deep/pic.png, pic.png (at the root)
//   saved/          where the skin is saved
struct LinkCase
{
    const char* path; // as the skin names it; "<root>" stands for the tree's folder
    const char* drawn; // the file drawn, from the root; empty: none (missing)
    const char* written; // as the saved skin names it
};

const LinkCase kLinkCases[] = {
    { "pic.png", "src/pic.png", "../src/pic.png" },
    { "link/pic.png", "other/deep/pic.png", "../other/deep/pic.png" },
    { "link/../pic.png", "other/pic.png", "../other/pic.png" },
    { "link/../../pic.png", "pic.png", "../pic.png" },
    { "abslink/../pic.png", "other/pic.png", "../other/pic.png" },
    { "chain/../pic.png", "other/pic.png", "../other/pic.png" },
    { "up/pic.png", "other/pic.png", "../other/pic.png" },
    { "./link/./../deep/pic.png", "other/deep/pic.png", "../other/deep/pic.png" },
    { "../src/link/../pic.png", "other/pic.png", "../other/pic.png" },
    { "piclink.png", "other/pic.png", "../src/piclink.png" },
    { "hard.png", "other/pic.png", "../src/hard.png" },
    { "<root>/src/link/../pic.png", "other/pic.png", "<root>/src/link/../pic.png" },
    { "missing/../pic.png", "", "missing/../pic.png" },
    { "dangling/../pic.png", "", "dangling/../pic.png" },
};

wxColour ColourOf(const wxString& drawn)
{
    if (drawn == "src/pic.png")
        return wxColour(200, 0, 0);
    if (drawn == "other/pic.png")
        return wxColour(0, 200, 0);
    if (drawn == "other/deep/pic.png")
        return wxColour(0, 0, 200);
    return wxColour(200, 200, 0); // pic.png at the root
}

void WriteSolid(const wxString& path, const wxColour& colour)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), colour.Red(), colour.Green(), colour.Blue());
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
}

class LinkedPathsTest : public StowletTest
{
protected:
    void SetUp() override
    {
        StowletTest::SetUp();
        const wxString root = scratch.Path();
        for (const char* folder : { "src", "other/deep", "saved", "elsewhere" })
            ASSERT_TRUE(
                wxFileName::Mkdir(scratch.File(folder), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const char* file : { "src/pic.png", "other/pic.png", "other/deep/pic.png", "pic.png" })
            WriteSolid(scratch.File(file), ColourOf(file));
        const std::pair<wxString, wxString> links[] = {
            { "../other/deep", "src/link" },
            { root + "/other/deep", "src/abslink" },
            { "link", "src/chain" },
            { "link/..", "src/up" },
            { "nowhere", "src/dangling" },
            { "../other/pic.png", "src/piclink.png" },
        };
        for (const auto& link : links)
            ASSERT_EQ(::symlink(link.first.fn_str(), scratch.File(link.second).fn_str()), 0);
        ASSERT_EQ(
            ::link(scratch.File("other/pic.png").fn_str(), scratch.File("src/hard.png").fn_str()),
            0);
    }

    wxString Expand(const char* text) const
    {
        wxString s(text);
        s.Replace("<root>", scratch.Path());
        return s;
    }

    // The colour the control draws at its centre: its background picture, or its colour.
    wxString Centre()
    {
        ctrl->Refresh();
        return PixelText(RenderControl(ctrl), 80, 150);
    }

    // Loads skin into a fresh control from an unrelated working directory.
    void LoadFresh(const wxString& skin)
    {
        CreateControl();
        wxSetWorkingDirectory(scratch.File("elsewhere"));
        ASSERT_TRUE(ctrl->LoadSkin(skin));
    }

    ScratchDir scratch;
    WorkingDirGuard cwd;
};

// Each picture path is shown from where the file system finds it; the host then moves the
// working directory, and the skin saved elsewhere names that same file, which a fresh control
// loading it from yet another folder paints.
TEST_F(LinkedPathsTest, ASavedSkinNamesTheFileThatWasDrawn)
{
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(c.path);
        const wxString skin = scratch.File("src/skin.xml");
        const wxString saved = scratch.File("saved/skin.xml");
        CreateControl();
        ctrl->SetBackgroundColour(wxColour(1, 2, 3));
        ctrl->SetUseBackground(true);
        ASSERT_TRUE(wxSetWorkingDirectory(scratch.File("src")));
        ctrl->SetBackground(Expand(c.path));
        ASSERT_TRUE(ctrl->SaveSkin(skin)); // its own folder: the path as given

        LoadFresh(skin);
        const wxString original = Centre();
        const wxString drawn = c.drawn[0] ? scratch.File(c.drawn) : wxString();
        const wxColour colour = drawn.empty() ? wxColour(1, 2, 3) : ColourOf(c.drawn);
        EXPECT_EQ(
            original, wxString::Format("%d,%d,%d", colour.Red(), colour.Green(), colour.Blue()));
        EXPECT_EQ(ctrl->GetBackgroundOrigin().IsFound(), !drawn.empty());

        // The host's own file dialog moves the working directory before the save.
        wxSetWorkingDirectory(scratch.File("other/deep"));
        ASSERT_TRUE(ctrl->SaveSkin(saved));
        LoadFresh(saved);
        EXPECT_EQ(ctrl->GetBackground(), Expand(c.written));
        EXPECT_EQ(Centre(), original);
        if (!drawn.empty()) {
            wxStowletPlatform::FileIdentity want, got;
            ASSERT_TRUE(wxStowletPlatform::GetFileIdentity(drawn, want));
            const wxString named = wxFileName(ctrl->GetBackground()).IsAbsolute()
                ? ctrl->GetBackground()
                : scratch.File("saved/" + ctrl->GetBackground());
            ASSERT_TRUE(wxStowletPlatform::GetFileIdentity(named, got)) << named;
            EXPECT_TRUE(got == want);
        }
    }
}

// What the editor builds on: the path as given, the folder it was found from and the location.
TEST_F(LinkedPathsTest, AnOriginTellsWhereThePictureWasFound)
{
    ASSERT_TRUE(wxSetWorkingDirectory(scratch.File("src")));
    wxStowletBitmapSet set("link/../pic.png", "missing/../pic.png", "");
    wxString folder;
    ASSERT_TRUE(wxStowletPlatform::ResolvePath(scratch.File("src"), folder));
    wxString other;
    ASSERT_TRUE(wxStowletPlatform::ResolvePath(scratch.File("other"), other));
    wxSetWorkingDirectory("/");
    EXPECT_EQ(set.GetLeftOrigin().GetPath(), "link/../pic.png");
    EXPECT_EQ(set.GetLeftOrigin().GetFolder(), folder);
    EXPECT_EQ(set.GetLeftOrigin().GetLocation(), other + "/pic.png");
    EXPECT_TRUE(set.left.IsOk());
    EXPECT_FALSE(set.GetMiddleOrigin().IsFound());
    EXPECT_FALSE(set.middle.IsOk());
    EXPECT_TRUE(set.GetRightOrigin().GetPath().empty());
    EXPECT_TRUE(set.GetRightOrigin().GetFolder().empty());
}

} // namespace

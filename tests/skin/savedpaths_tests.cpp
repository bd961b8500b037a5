// A skin saved into another folder names the same pictures from there: relative paths are
// rebased onto the new file's folder, and the saved skin draws exactly as the original.
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "fixture.h"
#include "pixels.h"
#include "skinpaths.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

struct RebaseCase
{
    const char* from;
    const char* to;
    const char* path;
    const char* written;
};

// Folders that do not exist are taken as written (no links to resolve).
const RebaseCase kRebaseCases[] = {
    { "/nowhere/w/skins", "/nowhere/w/skins", "../x.png", "../x.png" },
    { "/nowhere/w/skins", "/nowhere/w/./skins/", "./a//b.png", "./a//b.png" },
    { "/nowhere/w/skins", "/nowhere/w/other", "../x.png", "../x.png" },
    { "/nowhere/w/skins", "/nowhere/w/other", "a.png", "../skins/a.png" },
    { "/nowhere/w/skins", "/nowhere/w/skins/sub", "a.png", "../a.png" },
    { "/nowhere/w", "/nowhere/w/skins", "./res/./b/../a.png", "../res/a.png" },
    { "/nowhere/w/skins", "/nowhere/w", "../skins/a.png", "skins/a.png" },
    { "/nowhere/w/skins", "/nowhere/w/res", "../res/a.png", "a.png" },
    // Nothing shared but the root: absolute.
    { "/nowhere/w/skins", "/elsewhere/s", "../x.png", "/nowhere/w/x.png" },
    { "/nowhere/w/skins", "/elsewhere/s", "", "" },
    { "/nowhere/w/skins", "/elsewhere/s", "/abs/x.png", "/abs/x.png" },
};

TEST(SkinPathRebaserTest, RelativePathsNameTheSameFileFromTheNewFolder)
{
    for (const RebaseCase& c : kRebaseCases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << ": " << c.path);
        EXPECT_EQ(SkinPathRebaser(c.from, c.to).Rebase(c.path), wxString(c.written));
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

} // namespace

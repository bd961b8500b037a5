// The platform layer's answers about paths: a path resolved as the file system resolves it, and
// one file told apart from another however it is reached (links, hard links, "..").
#include <wx/filename.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "fixture.h"
#include "platform/platform.h"
#include "skinsupport.h"

using namespace wxStowletPlatform;

namespace {

// The two system calls take their arguments in opposite orders: CreateHardLinkW wants the new name
// first, link() the existing file.
bool MakeHardLink(const wxString& existing, const wxString& link)
{
#ifdef _WIN32
    return ::CreateHardLinkW(link.wc_str(), existing.wc_str(), nullptr);
#else
    return ::link(existing.fn_str(), link.fn_str()) == 0;
#endif
}

// A failed resolve is recorded without stopping the test, since gtest's ASSERT macros need a void
// function; the caller then compares whatever resolved holds.
wxString Resolved(const wxString& path)
{
    wxString resolved;
    EXPECT_TRUE(ResolvePath(path, resolved)) << path;
    return resolved;
}

} // namespace

using PlatformTest = StowletTest;

TEST_F(PlatformTest, FileIdentityFollowsHardLinksAndTellsCopiesApart)
{
    ScratchDir dir;
    WriteBytes(dir.File("a.png"), "picture");
    // Same bytes as a.png, so an identity drawn from content or size would wrongly match the two.
    WriteBytes(dir.File("copy.png"), "picture");
    ASSERT_TRUE(MakeHardLink(dir.File("a.png"), dir.File("hard.png")));
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("sub")));

    FileIdentity a, hard, copy, dotted, missing;
    ASSERT_TRUE(GetFileIdentity(dir.File("a.png"), a));
    ASSERT_TRUE(GetFileIdentity(dir.File("hard.png"), hard));
    ASSERT_TRUE(GetFileIdentity(dir.File("copy.png"), copy));
    const wxString sep = wxFILE_SEP_PATH;
    ASSERT_TRUE(GetFileIdentity(dir.File("sub") + sep + ".." + sep + "a.png", dotted));
    EXPECT_EQ(a, hard);
    EXPECT_EQ(a, dotted);
    EXPECT_NE(a, copy);
    EXPECT_FALSE(GetFileIdentity(dir.File("missing.png"), missing));
}

TEST_F(PlatformTest, ResolvedPathsAreAbsoluteAndNameTheSameFile)
{
    ScratchDir dir;
    WriteBytes(dir.File("a.png"), "picture");
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("sub")));
    // A wxString rather than the bare character: ".." + sep below would otherwise be pointer
    // arithmetic on the literal.
    const wxString sep = wxFILE_SEP_PATH;

    const wxString direct = Resolved(dir.File("a.png"));
    EXPECT_TRUE(wxFileName(direct).IsAbsolute()) << direct;
    EXPECT_EQ(Resolved(dir.File("sub") + sep + ".." + sep + "." + sep + "a.png"), direct);
    // The expected folder comes from the resolved file, not from dir.Path(), which may itself run
    // through a link.
    EXPECT_EQ(Resolved(dir.File("sub")), wxFileName(direct).GetPath() + sep + "sub");

    WorkingDirGuard cwd;
    ASSERT_TRUE(wxSetWorkingDirectory(dir.File("sub")));
    EXPECT_EQ(Resolved(".." + sep + "a.png"), direct);

    wxString resolved;
    // Here the parent folder is missing, not just the last name.
    EXPECT_FALSE(ResolvePath(dir.File("missing") + sep + "a.png", resolved));
}

#ifndef _WIN32
// Where links lead, ".." climbs from the link's target, as the file system climbs.
TEST_F(PlatformTest, LinksAreFollowedBeforeDotDot)
{
    ScratchDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("other/deep"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    WriteBytes(dir.File("other/pic.png"), "picture");
    // A relative link target counts from the folder holding the link, whatever the working
    // directory is.
    ASSERT_EQ(::symlink("other/deep", dir.File("link").fn_str()), 0);

    // link leads to other/deep, so link/.. is other. Cancelling "link/.." as text would give
    // pic.png in the scratch folder, where no such file exists.
    EXPECT_EQ(Resolved(dir.File("link/../pic.png")), Resolved(dir.File("other/pic.png")));
    FileIdentity throughLink, direct;
    ASSERT_TRUE(GetFileIdentity(dir.File("link/../pic.png"), throughLink));
    ASSERT_TRUE(GetFileIdentity(dir.File("other/pic.png"), direct));
    EXPECT_EQ(throughLink, direct);
}
#endif

// A failed save loses nothing: real write failures at several points of the document, made by a
// file-size limit on this process (permissions do not fail when the tests run as root).
#include <csignal>
#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "fixture.h"
#include "skinsupport.h"

namespace {

// Lowers this process's file-size limit, with SIGXFSZ at the given disposition: at its default
// a write past the limit kills the process unless the save keeps the signal off; ignored, the
// write fails with EFBIG. Both are restored on destruction.
class FileSizeLimit
{
public:
    FileSizeLimit(rlim_t bytes, void (*disposition)(int))
    {
        std::fflush(stdout);
        std::fflush(stderr);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, disposition);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool Ok() const { return m_ok; }

private:
    rlimit m_saved {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

std::vector<wxString> FilesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    return names;
}

} // namespace

using SkinSaveFailureTest = StowletTest;

TEST_F(SkinSaveFailureTest, AWriteFailingAnywhereKeepsTheOldFileWhole)
{
    ScratchDir dir;
    // The document's relative paths are then written as held, as SkinBytes gives them.
    WorkingDirGuard cwd;
    wxSetWorkingDirectory(dir.Path());
    const wxString file = dir.File("skin.xml");
    ASSERT_TRUE(ctrl->SaveSkin(file));
    const std::string old = ReadBytes(file);
    ApplyKnownSettings(*ctrl);
    const std::string next = SkinBytes(*ctrl);
    ASSERT_NE(old, next);
    Deliver();
    recorder.Clear();

    // Before the first byte, after one, inside the first element, half-way, one byte short; with
    // the signal a file-size limit raises at its default (it would kill the process) and ignored.
    const size_t limits[] = { 0, 1, 64, next.size() / 2, next.size() - 1 };
    for (auto disposition : { SIG_DFL, SIG_IGN })
        for (size_t limit : limits) {
            SCOPED_TRACE(testing::Message()
                << "file-size limit " << limit
                << (disposition == SIG_DFL ? ", SIGXFSZ at its default" : ", SIGXFSZ ignored"));
            bool saved;
            {
                FileSizeLimit guard(limit, disposition);
                ASSERT_TRUE(guard.Ok());
                saved = ctrl->SaveSkin(file);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadBytes(file), old);
            // No temporary file is left behind.
            EXPECT_EQ(FilesIn(dir.Path()), std::vector<wxString> { "skin.xml" });
            Deliver();
            EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 0);
        }

    // With room for exactly the document the save succeeds, with the document's bytes.
    {
        FileSizeLimit guard(next.size(), SIG_DFL);
        ASSERT_TRUE(guard.Ok());
        EXPECT_TRUE(ctrl->SaveSkin(file));
    }
    EXPECT_EQ(ReadBytes(file), next);
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 1);
}

TEST_F(SkinSaveFailureTest, ReplacingKeepsPermissionsAndFollowsALink)
{
    ScratchDir dir;
    const wxString real = dir.File("real.xml");
    const wxString link = dir.File("link.xml");
    WriteBytes(real, "old");
    ASSERT_EQ(chmod(real.fn_str(), 0604), 0);
    ASSERT_EQ(symlink("real.xml", link.fn_str()), 0);

    ASSERT_TRUE(ctrl->SaveSkin(link));
    struct stat st;
    ASSERT_EQ(lstat(link.fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(stat(real.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(ReadBytes(real), SkinBytes(*ctrl));
}

TEST_F(SkinSaveFailureTest, ATargetThatIsAFolderIsLeftAlone)
{
    ScratchDir dir;
    const wxString folder = dir.File("skin.xml");
    ASSERT_TRUE(wxMkdir(folder));
    EXPECT_FALSE(ctrl->SaveSkin(folder));
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<wxString> {});
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 0);
}

// Replacing by rename could overwrite a file the user made read-only; it is refused instead.
TEST_F(SkinSaveFailureTest, AFileThatMayNotBeWrittenIsRefused)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not fail for root";
    ScratchDir dir;
    const wxString file = dir.File("skin.xml");
    WriteBytes(file, "old");
    ASSERT_EQ(chmod(file.fn_str(), 0444), 0);
    EXPECT_FALSE(ctrl->SaveSkin(file));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<wxString> { "skin.xml" });
    Deliver();
    EXPECT_EQ(recorder.Count(wxEVT_STOWLET_SKIN_SAVED), 0);
}

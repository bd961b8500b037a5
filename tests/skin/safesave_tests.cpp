// The safe save in the cases a careful save still gets wrong: a process killed in the middle of
// saves, names at the file-name limit, links that dangle or loop, set-user-id bits under another
// owner, and the umask, which must be read without being changed (another thread may be
// creating files meanwhile).
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

#include <dlfcn.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/log.h>

#include "fileio.h"
#include "fixture.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

// Counts the calls to umask made by this process, the library's included, and passes them on.
static std::atomic<int> g_umaskCalls { 0 };
extern "C" mode_t umask(mode_t mask)
{
    using Umask = mode_t (*)(mode_t);
    static const Umask real = reinterpret_cast<Umask>(dlsym(RTLD_NEXT, "umask"));
    ++g_umaskCalls;
    return real(mask);
}

namespace {

std::vector<wxString> Entries(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

bool Save(const wxString& path, const std::string& bytes, bool unnamed = true)
{
    return StowletWriteFileAtomically(path, bytes.data(), bytes.size(), unnamed);
}

// The names a save of bytes to name in dir gives files there, as the kernel reports them
// (an unnamed file has none until it is linked in): only a file with a name can outlive a kill.
std::vector<std::string> NamesMadeBySave(
    const ScratchDir& dir, const wxString& name, const std::string& bytes)
{
    std::vector<std::string> names;
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, dir.Path().fn_str(), IN_CREATE) < 0) {
        ADD_FAILURE() << "inotify: " << std::strerror(errno);
        return names;
    }
    EXPECT_TRUE(Save(dir.File(name), bytes));
    // The kernel queues the events before the calls that cause them return.
    alignas(inotify_event) char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            names.push_back(event->len ? event->name : "");
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    close(fd);
    return names;
}

} // namespace

using SafeSaveTest = StowletTest;

// Saving processes killed at random moments of a save (200 of them, STOWLET_KILL_ROUNDS sets
// another number, and half as many saving through a named temporary file, as on a file system
// without unnamed files): the skin is always a complete version, and whatever a kill left beside
// it is gone after the next save.
TEST_F(SafeSaveTest, KilledSavesLeaveNothingThatStays)
{
    const char* roundsText = std::getenv("STOWLET_KILL_ROUNDS");
    const int rounds = roundsText ? std::atoi(roundsText) : 200;
    // Versions of different lengths, so a torn file cannot pass for one.
    std::vector<std::string> versions;
    for (int v = 0; v < 4; ++v)
        versions.push_back(std::string(2000 + 700 * v, char('a' + v)));
    auto* saves = static_cast<std::atomic<long>*>(mmap(nullptr, sizeof(std::atomic<long>),
        PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(saves, MAP_FAILED);
    std::mt19937 rng(12);
    std::uniform_real_distribution<double> fraction(0.0, 1.5);

    for (bool unnamed : { true, false }) {
        SCOPED_TRACE(unnamed ? "unnamed temporary files" : "named temporary files");
        const int kills = unnamed ? rounds : rounds / 2;
        ScratchDir dir;
        const wxString file = dir.File("skin.xml");
        ASSERT_TRUE(Save(file, versions[0], unnamed));

        // How long one save takes here, to spread the kills over all of its steps.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(Save(file, versions[i % 4], unnamed));
        const auto perSave = (std::chrono::steady_clock::now() - start) / 20;

        int leftBehind = 0;
        for (int round = 0; round < kills; ++round) {
            saves->store(0);
            std::fflush(nullptr);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                wxLog::EnableLogging(false);
                for (long n = 0;; ++n) {
                    Save(file, versions[n % 4], unnamed);
                    saves->fetch_add(1);
                }
            }
            // Once the child is saving, a random part of one save's time later, it is killed.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (saves->load() < 1 && std::chrono::steady_clock::now() < limit) { }
            const auto at = std::chrono::steady_clock::now()
                + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    perSave * fraction(rng));
            while (std::chrono::steady_clock::now() < at) { }
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);

            const std::string now = ReadBytes(file);
            ASSERT_NE(std::find(versions.begin(), versions.end(), now), versions.end())
                << "round " << round << ": a torn skin of " << now.size() << " bytes";
            if (Entries(dir.Path()).size() > 1)
                ++leftBehind;
        }
        RecordProperty(unnamed ? "kills that left a file, unnamed temporary files"
                               : "kills that left a file, named temporary files",
            leftBehind);

        ASSERT_TRUE(Save(file, versions[1], unnamed));
        EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "skin.xml" })
            << leftBehind << " of " << kills << " kills left a file beside the skin";
        EXPECT_EQ(ReadBytes(file), versions[1]);
    }
    munmap(saves, sizeof(std::atomic<long>));
}

// A new file gets its own name only once complete, so no kill can leave anything beside it. Over
// an existing file there is no call that links an unnamed file in its place: that save names the
// file for the two calls before its rename (the next save removes what a kill left there).
TEST_F(SafeSaveTest, ANewFileIsNamedOnlyWhenComplete)
{
    ScratchDir dir;
    EXPECT_EQ(NamesMadeBySave(dir, "skin.xml", "first"), std::vector<std::string> { "skin.xml" });
    const std::vector<std::string> replacing = NamesMadeBySave(dir, "skin.xml", "second");
    ASSERT_EQ(replacing.size(), 1u);
    EXPECT_EQ(replacing[0].rfind(".stowlet-save-", 0), 0u) << replacing[0];
    EXPECT_EQ(ReadBytes(dir.File("skin.xml")), "second");
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "skin.xml" });
}

// The temporary name does not grow with the target's: names up to the 255-byte limit save.
TEST_F(SafeSaveTest, NamesUpToTheLimitSave)
{
    ScratchDir dir;
    for (size_t length : { 200, 247, 248, 250, 255 }) {
        const wxString name = wxString(std::string(length - 4, 'n')) + ".xml";
        EXPECT_TRUE(Save(dir.File(name), "skin")) << length;
        EXPECT_EQ(ReadBytes(dir.File(name)), "skin") << length;
    }
    EXPECT_EQ(Entries(dir.Path()).size(), 5u);
}

// A dangling link is written through: the file it names is created and the link stays. A loop
// of links is refused and left as it was.
TEST_F(SafeSaveTest, DanglingLinksAreWrittenThroughAndLoopsRefused)
{
    ScratchDir dir;
    ASSERT_EQ(mkdir(dir.File("sub").fn_str(), 0755), 0);
    ASSERT_EQ(symlink("sub/target.xml", dir.File("link.xml").fn_str()), 0);
    ASSERT_EQ(symlink("link.xml", dir.File("chain.xml").fn_str()), 0);
    EXPECT_TRUE(Save(dir.File("chain.xml"), "through"));
    struct stat st;
    ASSERT_EQ(lstat(dir.File("link.xml").fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(lstat(dir.File("chain.xml").fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir.File("sub/target.xml")), "through");

    ASSERT_EQ(symlink("b.xml", dir.File("a.xml").fn_str()), 0);
    ASSERT_EQ(symlink("a.xml", dir.File("b.xml").fn_str()), 0);
    {
        wxLogNull quiet;
        EXPECT_FALSE(Save(dir.File("a.xml"), "loop"));
    }
    ASSERT_EQ(lstat(dir.File("a.xml").fn_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(Entries(dir.Path()),
        (std::vector<wxString> { "a.xml", "b.xml", "chain.xml", "link.xml", "sub" }));
}

// Saving as root over another user's file keeps its owner and every mode bit, set-user-id and
// set-group-id included.
TEST_F(SafeSaveTest, AnotherOwnersModeBitsAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can save over another user's file";
    ScratchDir dir;
    const wxString file = dir.File("skin.xml");
    ASSERT_TRUE(Save(file, "old"));
    ASSERT_EQ(chown(file.fn_str(), 4321, 4322), 0);
    ASSERT_EQ(chmod(file.fn_str(), 06751), 0);
    ASSERT_TRUE(Save(file, "new"));
    struct stat st;
    ASSERT_EQ(stat(file.fn_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 06751u);
}

// A new file gets 0666 less the umask, found without setting the umask (which would give files
// another thread creates meanwhile the wrong mode).
TEST_F(SafeSaveTest, NewFilesTakeTheUmaskWithoutChangingIt)
{
    ScratchDir dir;
    const mode_t saved = ::umask(027);
    const int before = g_umaskCalls.load();
    const bool saved1 = Save(dir.File("new.xml"), "new");
    const int calls = g_umaskCalls.load() - before;
    ::umask(saved);
    ASSERT_TRUE(saved1);
    EXPECT_EQ(calls, 0);
    struct stat st;
    ASSERT_EQ(stat(dir.File("new.xml").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

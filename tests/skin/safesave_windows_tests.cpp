// The safe save where Windows differs: the target held open by another handle (with and without
// share-delete), a read-only target, names longer than MAX_PATH and outside ASCII, a folder in
// the target's place, and what a killed save leaves behind. Every failure keeps the old file whole
// and leaves no temporary file.
#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "fileio.h"
#include "fixture.h"
#include "logcapture.h"
#include "skinsupport.h"

using namespace wxStowletInternal;

namespace {

std::vector<wxString> Entries(const wxString& folder)
{
    std::vector<wxString> names;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = L"\\\\?\\" + std::wstring(folder.wc_str()) + L"\\*";
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const wxString name(found.cFileName);
        if (name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool Save(const wxString& path, const std::string& bytes)
{
    return StowletWriteFileAtomically(path, bytes.data(), bytes.size());
}

std::string Read(const wxString& path)
{
    std::string bytes;
    EXPECT_TRUE(StowletReadFile(path, 1 << 20, StowletFileKind::Skin, bytes)) << path;
    return bytes;
}

// Another process's handle on a file, with the sharing it grants; closed when it goes.
class HeldFile
{
public:
    HeldFile(const wxString& path, DWORD share)
        : m_handle(::CreateFileW(path.wc_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
            FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        EXPECT_NE(m_handle, INVALID_HANDLE_VALUE) << path;
    }
    ~HeldFile()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }

private:
    HANDLE m_handle;
};

// Folders nested beyond MAX_PATH, made and removed through "\\?\" paths: the shell's recursive
// delete behind wxFileName::Rmdir must never meet them (under Wine it then deletes the working
// directory's files instead).
class LongFolders
{
public:
    explicit LongFolders(const wxString& base)
        : m_path(base)
    {
    }
    ~LongFolders()
    {
        for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) {
            ::DeleteFileW((*folder + L"\\skin.xml").c_str());
            ::RemoveDirectoryW(folder->c_str());
        }
    }
    bool Deepen(const wxString& name)
    {
        m_path += "\\" + name;
        m_made.push_back(L"\\\\?\\" + std::wstring(m_path.wc_str()));
        return ::CreateDirectoryW(m_made.back().c_str(), nullptr);
    }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
    std::vector<std::wstring> m_made;
};

} // namespace

using WindowsSafeSaveTest = StowletTest;

TEST_F(WindowsSafeSaveTest, ReplacesAndCreatesLeavingOnlyTheFile)
{
    ScratchDir dir;
    const wxString file = dir.File("skin.xml");
    ASSERT_TRUE(Save(file, "first"));
    EXPECT_EQ(Read(file), "first");
    ASSERT_TRUE(Save(file, std::string(100000, 'x')));
    EXPECT_EQ(Read(file), std::string(100000, 'x'));
    ASSERT_TRUE(Save(file, ""));
    EXPECT_EQ(Read(file), "");
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "skin.xml" });
}

// A scanner or an indexer holding the file: without share-delete the save fails after a short,
// bounded retry, names the file and keeps its content; with share-delete it goes through.
TEST_F(WindowsSafeSaveTest, AHeldTargetIsRetriedThenRefusedWithItsContentKept)
{
    ScratchDir dir;
    const wxString file = dir.File("held.xml");
    ASSERT_TRUE(Save(file, "old"));
    {
        HeldFile held(file, FILE_SHARE_READ | FILE_SHARE_WRITE);
        LogCapture log;
        EXPECT_FALSE(Save(file, "new"));
        EXPECT_TRUE(log.Has("held.xml")) << log.text;
    }
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "held.xml" });
    {
        HeldFile held(file, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
        EXPECT_TRUE(Save(file, "new"));
    }
    EXPECT_EQ(Read(file), "new");
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "held.xml" });
}

TEST_F(WindowsSafeSaveTest, AReadOnlyTargetIsRefused)
{
    ScratchDir dir;
    const wxString file = dir.File("locked.xml");
    ASSERT_TRUE(Save(file, "old"));
    ASSERT_TRUE(::SetFileAttributesW(file.wc_str(), FILE_ATTRIBUTE_READONLY));
    {
        LogCapture log;
        EXPECT_FALSE(Save(file, "new"));
        EXPECT_TRUE(log.Has("locked.xml") && log.Has("read-only")) << log.text;
    }
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "locked.xml" });
    ::SetFileAttributesW(file.wc_str(), FILE_ATTRIBUTE_NORMAL);
}

// Names the narrow calls cannot carry: beyond MAX_PATH, and outside ASCII.
TEST_F(WindowsSafeSaveTest, LongAndNonAsciiNamesSaveAndRead)
{
    ScratchDir dir;
    LongFolders chain(dir.Path());
    while (chain.Path().length() < MAX_PATH + 40)
        ASSERT_TRUE(chain.Deepen(wxString(40, 'd'))) << ::GetLastError();
    const wxString names[] = {
        chain.Path() + "\\skin.xml",
        dir.File(wxString::FromUTF8("sk\xc3\xafn-\xe6\x97\xa5\xe6\x9c\xac-\xd0\xb6.xml")),
    };
    for (const wxString& file : names) {
        SCOPED_TRACE(file.utf8_string());
        ASSERT_TRUE(Save(file, "first"));
        ASSERT_TRUE(Save(file, "second"));
        EXPECT_EQ(Read(file), "second");
    }
    // Each under its own name, and nothing else beside them.
    EXPECT_EQ(Entries(chain.Path()), std::vector<wxString> { "skin.xml" });
    EXPECT_EQ(Entries(dir.Path()),
        (std::vector<wxString> { wxString(40, 'd'), wxFileName(names[1]).GetFullName() }));
}

TEST_F(WindowsSafeSaveTest, AFolderInTheTargetsPlaceIsLeftAlone)
{
    ScratchDir dir;
    const wxString folder = dir.File("skin.xml");
    ASSERT_TRUE(::CreateDirectoryW(folder.wc_str(), nullptr));
    LogCapture log;
    EXPECT_FALSE(Save(folder, "data"));
    EXPECT_TRUE(log.Has("skin.xml")) << log.text;
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_EQ(Entries(dir.Path()), std::vector<wxString> { "skin.xml" });
}

// A save killed in the middle leaves its temporary file; the next save into the folder removes
// those of processes that are gone, and keeps those of processes that still run.
TEST_F(WindowsSafeSaveTest, TemporariesOfGoneProcessesAreRemoved)
{
    ScratchDir dir;
    const wxString gone = dir.File(".stowlet-save-4294967000-abcdefgh");
    const wxString running = dir.File(
        wxString::Format(".stowlet-save-%lu-abcdefgh", (unsigned long)::GetCurrentProcessId()));
    WriteBytes(gone, "left by a killed save");
    WriteBytes(running, "a save of this process");
    ASSERT_TRUE(Save(dir.File("skin.xml"), "data"));
    EXPECT_EQ(Entries(dir.Path()),
        (std::vector<wxString> { wxFileName(running).GetFullName(), "skin.xml" }));
}

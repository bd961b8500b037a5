// "Save skin as..." with the pictures copied: every picture and its @2x file, new names where a
// name is taken, nothing of the user's overwritten or written through, and on any failure the
// folder and the shown skin exactly as before.
#include <csignal>
#include <set>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "editorfixture.h"

namespace {

struct Folder
{
    Folder()
        : path(wxFileName::CreateTempFileName("copies"))
    {
        wxRemoveFile(path);
        wxMkdir(path);
    }
    ~Folder()
    {
        if (mounted)
            umount2(path.fn_str(), MNT_DETACH);
        wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE);
    }
    wxString File(const wxString& name) const { return path + "/" + name; }
    // Mounts a small file system here; false where the test may not mount one.
    bool Mount(const char* options, unsigned long flags = 0)
    {
        mounted = mount("tmpfs", path.fn_str(), "tmpfs", flags, options) == 0;
        return mounted;
    }
    // The names in the folder, hidden ones too.
    std::set<wxString> Names() const
    {
        std::set<wxString> names;
        wxDir dir(path);
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DEFAULT | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.insert(name);
        return names;
    }
    wxString path;
    bool mounted = false;
};

wxString ReadFile(const wxString& path)
{
    wxString text;
    wxFFile(path).ReadAll(&text);
    return text;
}

void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), bytes.size());
}

std::string Bytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes(size_t(file.Length()), '\0');
    file.Read(&bytes[0], bytes.size());
    return bytes;
}

const wxString kRes = STOWLET_RES_DIR;

} // namespace

class PictureCopyTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        StowletTestFrame::askCopyPictures = [](wxWindow*) { return true; };
        StowletTestFrame::chooseSaveFile = [this](wxWindow*) { return nextFile; };
    }
    // Save as into target with the copy; the skin file's text.
    wxString SaveAs(const wxString& target)
    {
        nextFile = target;
        ChooseMenu(wxID_SAVEAS);
        return ReadFile(target);
    }
    // The shown skin, its file and its state, to compare before and after a failure.
    struct Shown
    {
        wxString background, tabIcons, file, title, cwd;
        bool modified;
        bool operator==(const Shown& o) const
        {
            return background == o.background && tabIcons == o.tabIcons && file == o.file
                && title == o.title && cwd == o.cwd && modified == o.modified;
        }
    };
    Shown Now() const
    {
        wxString icons;
        int w, h;
        palette()->GetTabIcons(icons, w, h);
        return { palette()->GetBackground(), icons, frame->GetSkinFile(), frame->GetTitle(),
            wxGetCwd(), frame->IsModified() };
    }
    // A failed copy leaves the folder, the shown skin and the original file as they were.
    void ExpectNothingChanged(const Folder& target, const std::set<wxString>& names,
        const Shown& before, const wxString& original, const wxString& originalText)
    {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].Contains(target.path)) << errors[0];
        EXPECT_EQ(target.Names(), names);
        EXPECT_TRUE(Now() == before) << "shown: " << Now().background << " in " << Now().cwd;
        // A plain Save still writes the original skin with its own pictures.
        ChooseMenu(wxID_SAVE);
        EXPECT_EQ(ReadFile(original), originalText);
    }

    std::optional<wxString> nextFile;
};

// Every picture, every @2x file under the matching name, plain names in the file; undo goes
// back to the skin and file shown before.
TEST_F(PictureCopyTest, TheCopyHoldsEveryPictureAndItsDoubleScaleFile)
{
    Folder target;
    const wxString before = palette()->GetBackground();
    const wxString text = SaveAs(target.File("skin.xml"));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(text.Contains("<Background Path=\"Background.png\"/>")) << text;
    int doubled = 0;
    for (const wxString& name : target.Names()) {
        EXPECT_FALSE(name.StartsWith(".")) << "a temporary file was left: " << name;
        if (!name.Contains("@2x"))
            continue;
        ++doubled;
        EXPECT_EQ(Bytes(target.File(name)), Bytes(kRes + "/" + name)) << name;
    }
    EXPECT_EQ(doubled, 12);
    EXPECT_EQ(frame->GetSkinFile(), target.File("skin.xml"));
    EXPECT_FALSE(frame->IsModified());
    ChooseMenu(wxID_UNDO);
    EXPECT_EQ(palette()->GetBackground(), before);
    EXPECT_EQ(frame->GetSkinFile(), "");
}

// Two pictures of one name from two folders, a name taken by another file (whose @2x follows
// the new name), and a file with the same bytes, which is used as it is.
TEST_F(PictureCopyTest, TakenNamesGetNewNamesAndSameBytesAreShared)
{
    Folder a, b, target;
    ASSERT_TRUE(wxCopyFile(kRes + "/TabIcons.png", a.File("pic.png")));
    ASSERT_TRUE(wxCopyFile(kRes + "/ItemIcons.png", b.File("pic.png")));
    palette()->SetTabIcons(a.File("pic.png"), 16, 16, true);
    palette()->SetItemIcons(b.File("pic.png"), 16, 16, true);
    WriteFile(target.File("Background.png"), "not this picture");
    ASSERT_TRUE(wxCopyFile(kRes + "/TAB_Skin_Left.PNG", target.File("TAB_Skin_Left.PNG")));
    ASSERT_TRUE(wxCopyFile(kRes + "/TAB_Skin_Left@2x.PNG", target.File("TAB_Skin_Left@2x.PNG")));

    const wxString text = SaveAs(target.File("skin.xml"));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(text.Contains("<TabIcons Path=\"pic.png\"")) << text;
    EXPECT_TRUE(text.Contains("<ItemIcons Path=\"pic-2.png\"")) << text;
    EXPECT_EQ(Bytes(target.File("pic.png")), Bytes(a.File("pic.png")));
    EXPECT_EQ(Bytes(target.File("pic-2.png")), Bytes(b.File("pic.png")));
    EXPECT_EQ(Bytes(target.File("Background.png")), "not this picture");
    EXPECT_TRUE(text.Contains("<Background Path=\"Background-2.png\"/>")) << text;
    EXPECT_EQ(Bytes(target.File("Background-2@2x.png")), Bytes(kRes + "/Background@2x.png"));
    EXPECT_TRUE(text.Contains("Left=\"TAB_Skin_Left.PNG\"")) << text;
    EXPECT_FALSE(wxFileExists(target.File("TAB_Skin_Left-2.PNG")));
}

// Not regular files in the way: a pipe (which would block a reader or writer forever) and a
// dangling link (which a write would follow out of the folder) are left alone and named.
TEST_F(PictureCopyTest, PipesAndDanglingLinksAreLeftAloneAndReported)
{
    Folder target, elsewhere;
    ASSERT_EQ(mkfifo(target.File("Background.png").fn_str(), 0600), 0);
    ASSERT_EQ(
        symlink(elsewhere.File("out.PNG").fn_str(), target.File("TAB_Skin_Left.PNG").fn_str()), 0);
    const wxString text = SaveAs(target.File("skin.xml"));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(text.Contains("<Background Path=\"Background-2.png\"/>")) << text;
    EXPECT_TRUE(text.Contains("Left=\"TAB_Skin_Left-2.PNG\"")) << text;
    EXPECT_FALSE(wxFileExists(elsewhere.File("out.PNG"))) << "written through the link";
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].Contains(target.File("Background.png"))) << notes[0];
    EXPECT_TRUE(notes[0].Contains(target.File("TAB_Skin_Left.PNG"))) << notes[0];
}

// A target that fills up midway, and one that cannot be written at all.
TEST_F(PictureCopyTest, AFailedCopyLeavesTheFolderAndTheShownSkinAsBefore)
{
    Folder source;
    const wxString original = source.File("original.xml");
    nextFile = original;
    StowletTestFrame::askCopyPictures = [](wxWindow*) { return false; };
    ChooseMenu(wxID_SAVEAS);
    StowletTestFrame::askCopyPictures = [](wxWindow*) { return true; };
    ChooseMenu(wxID_SAVE); // saved once more: the mark and the file agree
    const wxString originalText = ReadFile(original);
    ASSERT_TRUE(originalText.Contains("Background.png")) << originalText;

    {
        SCOPED_TRACE("full");
        Folder full;
        const bool mounted = full.Mount("size=16k");
        WriteFile(full.File("mine.txt"), "the user's");
        const std::set<wxString> names = full.Names();
        const Shown before = Now();
        // Without a small file system, a file size limit makes the writes fail as a full disk.
        rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        if (!mounted) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            small.rlim_cur = 3000;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        nextFile = full.File("copy.xml");
        ChooseMenu(wxID_SAVEAS);
        setrlimit(RLIMIT_FSIZE, &old);
        ExpectNothingChanged(full, names, before, original, originalText);
        errors.clear();
    }
    {
        SCOPED_TRACE("read-only");
        Folder locked;
        // As root only a read-only file system refuses a write.
        if (geteuid() == 0 ? locked.Mount("size=64k", MS_RDONLY)
                           : chmod(locked.path.fn_str(), 0555) == 0) {
            const std::set<wxString> names = locked.Names();
            const Shown before = Now();
            nextFile = locked.File("copy.xml");
            ChooseMenu(wxID_SAVEAS);
            ExpectNothingChanged(locked, names, before, original, originalText);
            chmod(locked.path.fn_str(), 0755);
        }
    }
}

// Saving onto one of the skin's own pictures is refused, with or without the copy.
TEST_F(PictureCopyTest, SavingOntoAPictureOfTheSkinIsRefused)
{
    Folder folder;
    ASSERT_TRUE(wxCopyFile(kRes + "/Background.png", folder.File("Background.png")));
    palette()->SetBackground(folder.File("Background.png"));
    const std::string picture = Bytes(folder.File("Background.png"));
    for (bool copy : { true, false }) {
        SCOPED_TRACE(copy);
        errors.clear();
        StowletTestFrame::askCopyPictures = [copy](wxWindow*) { return copy; };
        nextFile = folder.File("Background.png");
        ChooseMenu(wxID_SAVEAS);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].Contains("pictures")) << errors[0];
        EXPECT_EQ(Bytes(folder.File("Background.png")), picture);
        EXPECT_EQ(frame->GetSkinFile(), "");
    }
}

// The copy is made of the file the control shows, found as the file system resolves a link
// followed by "..", not of the file the path names as text.
TEST_F(PictureCopyTest, TheCopyIsOfThePictureTheControlFound)
{
    Folder source, target;
    ASSERT_TRUE(wxFileName::Mkdir(source.File("deep/deeper"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_EQ(symlink(source.File("deep/deeper").fn_str(), source.File("link").fn_str()), 0);
    ASSERT_TRUE(wxCopyFile(kRes + "/TabIcons.png", source.File("deep/pic.png")));
    ASSERT_TRUE(wxCopyFile(kRes + "/ItemIcons.png", source.File("pic.png"))); // the text's file
    ASSERT_TRUE(wxSetWorkingDirectory(source.path));
    palette()->SetBackground("link/../pic.png");
    const wxString text = SaveAs(target.File("skin.xml"));
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(text.Contains("<Background Path=\"pic.png\"/>")) << text;
    EXPECT_EQ(Bytes(target.File("pic.png")), Bytes(source.File("deep/pic.png")));
}

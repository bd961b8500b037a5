// Fuzzes where a saved skin's pictures lead. Each input seeds a generator that builds a tree of
// folders, pictures, symbolic links (relative and absolute, to folders and to files, chained,
// dangling, looping, climbing with "..") and hard links, names pictures through random paths of
// those names and
// "..", loads the skin, moves the working directory somewhere random and saves the skin into a
// random folder. The saved skin must name, from its own folder, the very files that were drawn
// (by device and inode), and name a picture that was missing exactly as it was given; any other
// outcome aborts, which the fuzzer records.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <wxstowlet/control.h>

#include "fuzzsupport.h"

namespace fs = std::filesystem;

namespace {

// The choices of one input: a generator seeded from its bytes, so that even a short input builds
// a whole tree, and each input always builds the same one.
class Choices
{
public:
    Choices(const uint8_t* data, size_t size)
        : m_random(std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(data), size)))
    {
    }
    template <class T> T ConsumeIntegralInRange(T low, T high)
    {
        return std::uniform_int_distribution<T>(low, high)(m_random);
    }
    bool ConsumeBool() { return ConsumeIntegralInRange(0, 1) == 1; }
    size_t remaining_bytes() const { return 1; }

private:
    std::mt19937_64 m_random;
};
using FuzzedDataProvider = Choices;

// Device and inode of what path names from the working directory; false when nothing is there.
bool IdentityOf(const std::string& path, dev_t& device, ino_t& inode)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    device = st.st_dev;
    inode = st.st_ino;
    return true;
}

std::string g_png; // a 2 x 2 picture

// The tree of one input: real folders (never through a link), and every name made in them.
class Tree
{
public:
    explicit Tree(const std::string& root)
        : m_root(root)
    {
        std::error_code error;
        fs::remove_all(root, error); // removes links, never what they lead to
        fs::create_directories(root, error);
        m_root = fs::canonical(root, error).string();
        m_folders.push_back("");
    }

    const std::string& Root() const { return m_root; }
    std::string Real(const std::string& relative) const
    {
        return relative.empty() ? m_root : m_root + "/" + relative;
    }

    void Grow(FuzzedDataProvider& in)
    {
        // A few folders first, so that links and ".." have somewhere to lead.
        const int folders = in.ConsumeIntegralInRange(2, 5);
        for (int i = 0; i < folders; ++i) {
            const std::string parent = Pick(in, m_folders);
            const std::string name = parent.empty() ? NewName() : parent + "/" + NewName();
            if (::mkdir(Real(name).c_str(), 0700) == 0)
                m_folders.push_back(name);
        }
        const int steps = in.ConsumeIntegralInRange(1, 24);
        for (int i = 0; i < steps && in.remaining_bytes() > 0; ++i) {
            const std::string folder = Pick(in, m_folders);
            const std::string name = folder.empty() ? NewName() : folder + "/" + NewName();
            switch (in.ConsumeIntegralInRange(0, 5)) {
            case 0:
                if (::mkdir(Real(name).c_str(), 0700) == 0)
                    m_folders.push_back(name);
                break;
            case 1:
            case 2:
                Write(Real(name + ".png"), g_png);
                m_names.push_back(name + ".png");
                break;
            case 3:
                if (!m_names.empty()
                    && ::link(Real(Pick(in, m_names)).c_str(), Real(name + ".png").c_str()) == 0)
                    m_names.push_back(name + ".png");
                break;
            default: {
                const bool file = in.ConsumeBool();
                const std::string link = file ? name + ".png" : name;
                if (::symlink(RandomPath(in, false, Real(folder)).c_str(), Real(link).c_str()) == 0)
                    m_names.push_back(link);
                break;
            }
            }
        }
    }

    // A path walked from the real folder from (relative to it; absolute from the root
    // sometimes): each step goes into a folder or a link to one that is there, climbs "..",
    // stays (".") or names something missing, so that links followed by ".." are common. Ends in
    // a name found where the walk arrived (a picture, a link, a folder) when picture, or maybe.
    std::string RandomPath(FuzzedDataProvider& in, bool picture, const std::string& from)
    {
        const bool absolute = in.ConsumeIntegralInRange(0, 7) == 0;
        std::string path = absolute ? m_root + "/" : "";
        std::string here = absolute ? m_root : from;
        const int parts = in.ConsumeIntegralInRange(0, 5);
        for (int i = 0; i < parts; ++i) {
            std::string step;
            switch (in.ConsumeIntegralInRange(0, 6)) {
            case 0:
            case 1:
                // Never above the tree: what lies beyond is not the input's.
                step = Inside(here + "/..") ? ".." : PickEntry(in, here, true);
                break;
            case 2:
                step = ".";
                break;
            case 3:
                step = "missing";
                break;
            default:
                step = PickEntry(in, here, true);
                break;
            }
            if (step.empty())
                step = "missing";
            path += step + "/";
            here += "/" + step;
        }
        if (picture || in.ConsumeBool()) {
            const std::string last = PickEntry(in, here, false);
            path += last.empty() ? "none.png" : last;
        }
        if (path.empty())
            path = ".";
        return path;
    }

    std::string PickFolder(FuzzedDataProvider& in) { return Real(Pick(in, m_folders)); }

    // A folder other than avoid, when the tree has one.
    std::string PickOtherFolder(FuzzedDataProvider& in, const std::string& avoid)
    {
        for (int tries = 0; tries < 4; ++tries) {
            const std::string folder = PickFolder(in);
            if (folder != avoid)
                return folder;
        }
        return PickFolder(in);
    }

    // Whether the file system finds path inside the tree (or finds nothing there).
    bool Inside(const std::string& path) const
    {
        std::error_code error;
        const fs::path real = fs::canonical(path, error);
        if (error)
            return true;
        const std::string text = real.string();
        return text.compare(0, m_root.size(), m_root) == 0
            && (text.size() == m_root.size() || text[m_root.size()] == '/');
    }

private:
    // A name in the folder the file system finds at here: a folder (or a link to one) when
    // folders, else anything; empty when there is none.
    std::string PickEntry(FuzzedDataProvider& in, const std::string& here, bool folders) const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator it(here, error), end; !error && it != end;
             it.increment(error)) {
            // Only what leads into the tree: other processes' folders change under the walk.
            if ((!folders || fs::is_directory(it->path(), error)) && Inside(it->path().string()))
                names.push_back(it->path().filename().string());
        }
        std::sort(names.begin(), names.end()); // the order of the listing is not the input's
        return Pick(in, names);
    }

    static const std::string& Pick(FuzzedDataProvider& in, const std::vector<std::string>& from)
    {
        static const std::string none;
        if (from.empty())
            return none;
        return from[in.ConsumeIntegralInRange<size_t>(0, from.size() - 1)];
    }

    std::string NewName() { return "n" + std::to_string(m_next++); }

    static void Write(const std::string& path, const std::string& bytes)
    {
        FuzzWriteFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }

    std::string m_root;
    std::vector<std::string> m_folders; // relative to the root, "" the root itself
    std::vector<std::string> m_names; // pictures and links, relative to the root
    int m_next = 0;
};

// One picture slot: the path the skin gives it, and what it named when the skin was loaded.
struct Slot
{
    std::string path;
    bool drawn = false; // a picture was loaded
    bool there = false; // something was there at all
    bool inside = true; // what is there lies in this input's tree (nothing else may change it)
    dev_t device = 0;
    ino_t inode = 0;
};

[[noreturn]] void Fail(const char* what, const Slot& slot, const wxString& saved,
    const std::string& skinFolder, const std::string& savedFolder)
{
    std::fprintf(stderr, "paths-fuzzer: %s\n  given: %s (found from %s)\n  saved: %s (in %s)\n",
        what, slot.path.c_str(), skinFolder.c_str(), static_cast<const char*>(saved.utf8_str()),
        savedFolder.c_str());
    std::abort();
}

wxStowlet* g_control = nullptr;
std::string g_startFolder; // the fuzzer's own paths (corpus, artifacts) are relative to it

// The paths the control holds, in slot order: the background, then the tab set's three pieces.
std::vector<wxString> HeldPaths(const wxStowlet& c)
{
    const wxStowletBitmapSet& set = c.GetTabNormalBackground();
    return { c.GetBackground(), set.GetLeft(), set.GetMiddle(), set.GetRight() };
}

std::vector<bool> Drawn(const wxStowlet& c)
{
    const wxStowletBitmapSet& set = c.GetTabNormalBackground();
    return { c.GetBackgroundBitmap().IsOk(), set.left.IsOk(), set.middle.IsOk(), set.right.IsOk() };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxFrame* frame = FuzzInitialise();
    g_startFolder = fs::current_path().string();
    g_control = new wxStowlet(frame, 10001, wxDefaultPosition, wxSize(160, 300));
    wxImage image(2, 2);
    image.SetRGB(wxRect(0, 0, 2, 2), 10, 200, 30);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    g_png.resize(out.GetLength());
    out.CopyTo(&g_png[0], g_png.size());
    return 0;
}

int CheckOneInput(FuzzedDataProvider& in);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Choices in(data, size);
    const int result = CheckOneInput(in);
    ::chdir(g_startFolder.c_str());
    return result;
}

int CheckOneInput(FuzzedDataProvider& in)
{
    Tree tree(FuzzScratchDir() + "/tree");
    tree.Grow(in);

    const std::string skinFolder = tree.PickFolder(in);
    std::vector<Slot> slots(4);
    for (Slot& slot : slots)
        slot.path = tree.RandomPath(in, true, skinFolder);
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<wxStowletSkin>\n"
                      "  <Background Path=\""
        + slots[0].path + "\"/>\n  <Tabs>\n    <NormalBackground Left=\"" + slots[1].path
        + "\" Middle=\"" + slots[2].path + "\" Right=\"" + slots[3].path
        + "\"/>\n  </Tabs>\n</wxStowletSkin>\n";
    const std::string skin = skinFolder + "/skin.xml";
    FuzzWriteFile(skin, reinterpret_cast<const uint8_t*>(xml.data()), xml.size());

    wxStowlet& control = *g_control;
    if (!control.LoadSkin(skin))
        return 0;
    // What was drawn, as the kernel finds each path from the skin's folder, now the working one.
    const std::vector<bool> drawn = Drawn(control);
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i].drawn = drawn[i];
        slots[i].there = IdentityOf(slots[i].path, slots[i].device, slots[i].inode);
        slots[i].inside = tree.Inside(slots[i].path);
    }

    // The host moves somewhere (maybe through a link, maybe nowhere), then saves elsewhere.
    const std::string moved = tree.RandomPath(in, false, tree.Root());
    ::chdir((moved[0] == '/' ? moved : tree.Root() + "/" + moved).c_str());
    const std::string savedFolder = tree.PickOtherFolder(in, skinFolder);
    const std::string saved = savedFolder + "/saved.xml";
    if (!control.SaveSkin(saved))
        Fail("the save failed", slots[0], "", skinFolder, savedFolder);

    if (!control.LoadSkin(saved))
        Fail("the saved skin does not load", slots[0], "", skinFolder, savedFolder);
    const std::vector<wxString> names = HeldPaths(control);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const std::string name(names[i].utf8_str());
        // PATHS_FUZZER_TRACE=1 shows what each slot gave and got, to see what the trees reach.
        if (std::getenv("PATHS_FUZZER_TRACE"))
            std::fprintf(stderr, "slot %s there %d drawn %d from %s saved %s in %s\n",
                slot.path.c_str(), slot.there, slot.drawn, skinFolder.c_str(), name.c_str(),
                savedFolder.c_str());
        if (!slot.there) {
            if (name != slot.path)
                Fail("a missing picture was not written as given", slot, names[i], skinFolder,
                    savedFolder);
            continue;
        }
        if (!slot.drawn || !slot.inside)
            continue; // there but refused (no file was drawn), or not this input's
        dev_t device;
        ino_t inode;
        if (!IdentityOf(name, device, inode))
            Fail("the saved name leads nowhere", slot, names[i], skinFolder, savedFolder);
        if (device != slot.device || inode != slot.inode)
            Fail("the saved name leads to another file", slot, names[i], skinFolder, savedFolder);
    }
    return 0;
}

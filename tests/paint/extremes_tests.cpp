// Every size setting at the ends of the int range, in every style, with and without the skin's
// bitmaps: layout, scrolling and painting must each end within the area to repaint or the
// visible rows, whatever the sizes. A watchdog ends the run, naming the case, when one case takes
// longer than two seconds (a loop that runs to a size instead of to the visible area).
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "paintsupport.h"

namespace {

// Runs one case after another on the calling thread; a case still running after the time limit
// ends the process with its name, since the thread that hangs cannot report anything itself.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::milliseconds limit)
        : m_limit(limit)
        , m_thread([this] { Watch(); })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Run(const std::string& name, const std::function<void()>& body)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_name = name;
            ++m_generation;
        }
        m_wake.notify_all();
        body();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_name.clear();
            ++m_generation;
        }
        m_wake.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            if (m_name.empty()) {
                m_wake.wait(lock);
                continue;
            }
            const unsigned long generation = m_generation;
            if (!m_wake.wait_for(
                    lock, m_limit, [&] { return m_quit || m_generation != generation; })) {
                std::fprintf(stderr, "watchdog: \"%s\" still running after %lld ms\n",
                    m_name.c_str(), (long long)m_limit.count());
                std::fflush(stderr);
                std::_Exit(3);
            }
        }
    }

    const std::chrono::milliseconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_name;
    unsigned long m_generation = 0;
    bool m_quit = false;
    std::thread m_thread;
};

const int kExtremes[] = { 0, 1, -1, INT_MAX, INT_MIN };

struct SizeSetting
{
    const char* name;
    std::function<void(wxStowlet&, int, const wxString& tabIcons, const wxString& itemIcons)> set;
};

const SizeSetting kSettings[] = {
    { "TabHeight",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetTabHeight(v); } },
    { "TabSpacing",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetTabSpacing(v); } },
    { "TabCaptionSpacing",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetTabCaptionSpacing(v); } },
    { "ItemHeight",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetItemHeight(v); } },
    { "ItemSpacing",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetItemSpacing(v); } },
    { "ItemCaptionSpacing",
        [](wxStowlet& c, int v, const wxString&, const wxString&) { c.SetItemCaptionSpacing(v); } },
    { "TabIcons ImageWidth",
        [](wxStowlet& c, int v, const wxString& t, const wxString&) {
            c.SetTabIcons(t, v, 16, true);
        } },
    { "TabIcons ImageHeight",
        [](wxStowlet& c, int v, const wxString& t, const wxString&) {
            c.SetTabIcons(t, 16, v, true);
        } },
    { "ItemIcons ImageWidth",
        [](wxStowlet& c, int v, const wxString&, const wxString& i) {
            c.SetItemIcons(i, v, 16, true);
        } },
    { "ItemIcons ImageHeight",
        [](wxStowlet& c, int v, const wxString&, const wxString& i) {
            c.SetItemIcons(i, 16, v, true);
        } },
};

// Three-part sets whose middle piece is one pixel wide: the most tiles a strip can take.
wxStowletBitmapSet ThinSet(const wxColour& colour)
{
    wxStowletBitmapSet set;
    set.left = SolidBitmap(3, 20, colour);
    set.middle = SolidBitmap(1, 20, colour);
    set.right = SolidBitmap(3, 20, colour);
    return set;
}

class ExtremeSizes : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        m_tabIcons = WriteIconStrip(IconColours(3, 1));
        m_itemIcons = WriteIconStrip(IconColours(3, 2));
        m_background = WritePng(wxImage(1, 1)); // the smallest tile
    }

    enum Bitmaps { kNone, kDrawnPieceByPiece, kPreDrawn };

    // A fresh control with three tabs, the middle one open with 30 items (one hovered, one
    // pressed), the second tab's caption hovered, and the skin's bitmaps as asked.
    void Prepare(int style, Bitmaps bitmaps)
    {
        CreateControl();
        ctrl->SetStyle(style);
        for (int t = 0; t < 3; ++t)
            ctrl->AddTab(new wxStowletTab(wxString::Format("Tab %d", t), t, t));
        for (int i = 0; i < 30; ++i)
            ctrl->GetTab(1)->AddItem(wxStowletItem(wxString::Format("Item %d", i), i, i % 3));
        ctrl->GetTab(1)->Select(true);
        RunLoopUntil([&] { return !ctrl->IsAnimating(); });
        ctrl->SetTabIcons(m_tabIcons, 16, 16, true);
        ctrl->SetItemIcons(m_itemIcons, 16, 16, true);
        if (bitmaps != kNone) {
            ctrl->SetBackground(m_background);
            ctrl->SetTabBackground(ThinSet(*wxRED), ThinSet(*wxGREEN), ThinSet(*wxBLUE));
            ctrl->SetItemBackground(ThinSet(*wxRED), ThinSet(*wxGREEN), ThinSet(*wxBLUE));
            ctrl->SetButtonBackground(ThinSet(*wxRED), ThinSet(*wxGREEN), ThinSet(*wxBLUE));
            ctrl->EnableSkin(true);
            ctrl->SetUseStdArrows(true);
        }
        ctrl->SetPreDrawBackgrounds(bitmaps == kPreDrawn);
        ctrl->GetTab(0)->hover = true;
        ctrl->GetTab(2)->pressed = true;
        ctrl->GetTab(1)->GetItem(1)->hover = true;
        ctrl->GetTab(1)->GetItem(2)->pressed = true;
        ctrl->upButton->hover = true;
        ctrl->downButton->pressed = true;
    }

    // Everything that walks geometry: layouts, scrolling both ways, an item brought into view,
    // the caches, and painting through Render and through the real paint handler.
    void Exercise()
    {
        ctrl->UpdateLayout();
        ctrl->LayoutTabs(false, true, false);
        wxStowletTab* open = ctrl->GetTab(1);
        for (int i = 0; i < 3; ++i)
            open->ScrollStep(wxSTOWLET_SCROLL_DOWN, true);
        open->ScrollStep(wxSTOWLET_SCROLL_UP, true);
        open->EnsureVisible(open->GetItemCount() - 1);
        open->EnsureItemVisible(open->GetItemCount() - 1);
        ctrl->PreDrawBackgroundBitmaps();
        const wxSize size = ctrl->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            ctrl->Render(dc, wxRect(size));
            ctrl->Render(dc, wxRect(size.x / 2, size.y / 3, 7, 9));
        }
        ctrl->Refresh();
        ctrl->Update();
        // A slide there and back, stepped here rather than by the timer; it must arrive.
        for (int target : { 2, 1 }) {
            ctrl->GetTab(target)->Select(true);
            ctrl->timer->Stop();
            int steps = 0;
            while (!ctrl->AnimateStep(ctrl->previousTab))
                ASSERT_LT(++steps, 100000) << "the slide never arrives";
            ctrl->UpdateLayout();
            wxMemoryDC dc(bitmap);
            ctrl->Render(dc, wxRect(size));
        }
    }

    wxString m_tabIcons, m_itemIcons, m_background;
};

TEST_F(ExtremeSizes, EverySizeSettingLaysOutAndPaintsInBoundedTime)
{
    wxLogNull quiet; // caches too large for the toolkit are reported, as they should be
    Watchdog watchdog(std::chrono::milliseconds(2000));
    const char* const bitmapNames[] = { "no bitmaps", "bitmaps drawn piece by piece", "pre-drawn" };
    for (int style : { wxSTOWLET_STYLE_LIST, wxSTOWLET_STYLE_THUMBNAILS, wxSTOWLET_STYLE_ICONS })
        for (Bitmaps bitmaps : { kNone, kDrawnPieceByPiece, kPreDrawn }) {
            Prepare(style, bitmaps);
            for (const SizeSetting& setting : kSettings)
                for (int value : kExtremes) {
                    const std::string name = std::string(setting.name) + " = "
                        + std::to_string(value) + ", style " + std::to_string(style) + ", "
                        + bitmapNames[bitmaps];
                    SCOPED_TRACE(name);
                    watchdog.Run(name, [&] {
                        setting.set(*ctrl, value, m_tabIcons, m_itemIcons);
                        Exercise();
                    });
                    // The next value starts from the defaults again.
                    setting.set(*ctrl, setting.name[3] == 'I' ? 16 : 20, m_tabIcons, m_itemIcons);
                }
        }
}

// The same values read from skin files: the demo skin (every bitmap in use) with one size at a
// time replaced.
TEST_F(ExtremeSizes, SkinsWithExtremeSizesLoadAndPaintInBoundedTime)
{
    wxLogNull quiet;
    Watchdog watchdog(std::chrono::milliseconds(2000));
    const wxString cwd = wxGetCwd(); // LoadSkin moves it
    std::string demo;
    {
        wxFFile in(STOWLET_RES_DIR "/skins/demo.xml", "rb");
        ASSERT_TRUE(in.IsOpened());
        wxString text;
        ASSERT_TRUE(in.ReadAll(&text));
        demo = text.ToStdString();
    }
    // Its pictures named from wherever the test's copy is.
    for (size_t at; (at = demo.find("\"../")) != std::string::npos;)
        demo.replace(at, 4, std::string("\"") + STOWLET_RES_DIR + "/");
    const struct
    {
        const char* element;
        const char* attribute;
    } sizes[] = { { "<Sizes TabHeight", "TabHeight" }, { "<Sizes TabHeight", "TabSpacing" },
        { "<Sizes ItemHeight", "ItemHeight" }, { "<Sizes ItemHeight", "ItemSpacing" },
        { "<TabIcons", "ImageWidth" }, { "<TabIcons", "ImageHeight" },
        { "<ItemIcons", "ImageWidth" }, { "<ItemIcons", "ImageHeight" } };
    const wxString path = wxFileName::CreateTempFileName("stowlet-extreme");
    Prepare(wxSTOWLET_STYLE_LIST, kNone);
    for (const auto& size : sizes)
        for (int value : kExtremes) {
            std::string xml = demo;
            const size_t element = xml.find(size.element);
            ASSERT_NE(element, std::string::npos) << size.element;
            const size_t name = xml.find(std::string(size.attribute) + "=\"", element);
            const size_t begin = name + std::strlen(size.attribute) + 2;
            xml.replace(begin, xml.find('"', begin) - begin, std::to_string(value));
            wxFFile(path, "wb").Write(xml.data(), xml.size());
            const std::string caseName = std::string(size.element + 1) + ": " + size.attribute
                + " = " + std::to_string(value) + " from the demo skin";
            watchdog.Run(caseName, [&] {
                ASSERT_TRUE(ctrl->LoadSkin(path)) << caseName;
                Exercise();
            });
        }
    wxRemoveFile(path);
    wxSetWorkingDirectory(cwd);
}

} // namespace

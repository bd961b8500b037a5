// What the pointer carries during a real drag through the X server: the screen around the
// pointer shows the dragged object as the control draws it, not a blank rectangle.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "dragdriver.h"
#include "inputsupport.h"

namespace {

// The colours that make up a noticeable share of a part of the control as Render draws it
// (not the antialiased fringes of the text).
std::vector<wxColour> ColoursOf(wxStowlet* control, const wxRect& part)
{
    const wxSize size = control->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        control->Render(dc, wxRect(size));
    }
    const wxImage image = bitmap.ConvertToImage().GetSubImage(part.Intersect(wxRect(size)));
    std::map<wxUint32, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++counts[wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                         .GetRGB()];
    std::vector<wxColour> colours;
    for (const auto& [rgb, count] : counts)
        if (count * 50 >= image.GetWidth() * image.GetHeight()) {
            wxColour c;
            c.SetRGB(rgb);
            colours.push_back(c);
        }
    return colours;
}

bool Near(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 24 && std::abs(a.Green() - b.Green()) <= 24
        && std::abs(a.Blue() - b.Blue()) <= 24;
}

// Reads the screen around the pointer on the GUI thread (a timer runs inside the toolkit's drag
// loop too): the percentage of pixels, in a box of the object's size placed as the press took
// hold of it, that have one of the object's colours. The best seen is kept for the driver.
class PointerWatch : public wxTimer
{
public:
    // Only boxes wholly within the screen rectangle within count: there the object's colours
    // can only come from the picture.
    void Watch(const std::vector<wxColour>& colours, const wxSize& size, const wxPoint& hold,
        const wxRect& within)
    {
        m_within = within;
        m_colours = colours;
        m_size = size;
        m_hold = hold;
        Start(50);
    }
    void Notify() override
    {
        if (m_colours.empty())
            return;
        // A pixel's tolerance for where the toolkit puts the picture.
        const wxRect box = wxRect(wxGetMousePosition() - m_hold, m_size).Deflate(2);
        if (!m_within.Contains(box))
            return;
        // Read through the X server as a screenshot tool would: what the user sees, the drag's
        // own windows included.
        const wxString command
            = wxString::Format("import -window root -crop %dx%d+%d+%d -depth 8 rgb:- 2>/dev/null",
                box.width, box.height, box.x, box.y);
        std::vector<unsigned char> rgb(size_t(box.width) * box.height * 3);
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return;
        const size_t got = fread(rgb.data(), 1, rgb.size(), pipe);
        pclose(pipe);
        if (got != rgb.size())
            return;
        const wxImage image(box.width, box.height, rgb.data(), true);
        int matching = 0;
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) {
                const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
                for (const wxColour& own : m_colours)
                    if (Near(c, own)) {
                        ++matching;
                        break;
                    }
            }
        const int share = 100 * matching / std::max(1, box.width * box.height);
        if (share > best.load())
            best = share;
    }
    std::atomic<int> best { 0 };

private:
    std::vector<wxColour> m_colours;
    wxSize m_size;
    wxPoint m_hold;
    wxRect m_within;
};

// A panel beside the palette that takes any text, so that an item's drag has somewhere to go.
class Target : public wxDropTarget
{
public:
    Target()
        : wxDropTarget(new wxStowletItemDataObject)
    {
    }
    wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult def) override
    {
        ++overs;
        return def;
    }
    wxDragResult OnData(wxCoord, wxCoord, wxDragResult def) override { return def; }
    std::atomic<int> overs { 0 };
};

// The share of the box that must show the object's colours: the rest is the antialiased edge of
// text over other colours and the tolerance at the box's borders.
constexpr int kShown = 80;

class DragImage : public InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        if (!CanDragThroughXServer())
            GTEST_SKIP() << "xdotool is needed to drag through the X server";
        if (std::system("import -version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "ImageMagick's import is needed to read the screen";
        // Colours far from white and from the panel's grey: a blank picture cannot pass.
        ctrl->SetItemNormalColour(wxColour(40, 110, 190));
        ctrl->SetItemHoverColour(wxColour(60, 150, 70));
        ctrl->SetItemSelectedColour(wxColour(190, 70, 50));
        ctrl->SetItemTextColour(wxColour(250, 230, 40));
        ctrl->SetTabNormalColour(wxColour(120, 40, 150));
        ctrl->SetTabHoverColour(wxColour(150, 60, 120));
        ctrl->SetTabSelectedColour(wxColour(90, 30, 110));
        ctrl->SetTabTextColour(wxColour(240, 240, 60));
        ctrl->SetBorderHighlightColour(wxColour(30, 200, 200));
        ctrl->SetBorderShadowColour(wxColour(100, 20, 20));
        frame->SetClientSize(400, 300);
        panel = new wxPanel(frame, wxID_ANY, wxPoint(200, 0), wxSize(200, 300));
        panel->SetBackgroundColour(wxColour(235, 235, 235));
        target = new Target;
        panel->SetDropTarget(target);
        ctrl->SetSize(0, 0, 160, 300);
        ASSERT_TRUE(RunLoopUntil(
            [&] { return panel->IsShownOnScreen() && ctrl->GetSize() == wxSize(160, 300); }));
        Settle();
    }

    wxPanel* panel = nullptr;
    Target* target = nullptr;
    PointerWatch watch;
};

TEST_F(DragImage, AnItemsDragCarriesItsCellAsDrawn)
{
    // A partly shown item (its cell runs past the open area's bottom) is carried whole.
    for (int row : { 3, 11 }) {
        SCOPED_TRACE(row);
        wxStowletItem* item = tab0->items[row];
        const wxRect cell = item->GetControlRect();
        std::atomic<int> begins { 0 };
        auto onBegin = [&](wxStowletEvent& event) {
            ++begins;
            // The item as it is drawn once pressed, which is what the drag takes along.
            watch.Watch(ColoursOf(ctrl, cell.Intersect(tab0->GetItemArea())), cell.GetSize(),
                wxPoint(cell.width / 2, cell.height / 2), panel->GetScreenRect());
            event.Skip();
        };
        frame->Bind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
        // The toolkit moves the picture one motion behind the pointer: a last short move (a pixel a
        // step) brings it to within a pixel of where the pointer rests.
        const wxPoint over = panel->ClientToScreen(wxPoint(100, 150));
        DragAlongThroughXServer(ctrl->ClientToScreen(CentreOf(item)),
            [&] { return begins.load() > 0; },
            { { over, [&] { return target->overs.load() > 0; } },
                { over + wxPoint(5, 5), [&] { return watch.best.load() >= kShown; } } });
        RunLoopUntil([&] { return !ctrl->IsDragging(); });
        Deliver();
        frame->Unbind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
        watch.Stop();
        EXPECT_EQ(begins, 1);
        EXPECT_GE(watch.best.load(), kShown);
        watch.best = 0;
    }
}

TEST_F(DragImage, ACaptionsDragCarriesItsCaptionAsDrawn)
{
    ctrl->SetWindowStyleFlag(ctrl->GetWindowStyleFlag() | wxSTOWLET_REORDER);
    const wxRect caption = tab0->rect;
    // Over the open tab's items only, away from every caption: there the caption's colours can
    // only come from its picture.
    const wxRect items(ctrl->ClientToScreen(wxPoint(0, 60)), wxSize(160, 150));
    std::atomic<bool> moving { false };
    wxTimer arm; // the caption as drawn once its drag has begun
    arm.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!ctrl->IsMovingTab() || moving)
            return;
        watch.Watch(ColoursOf(ctrl, caption), caption.GetSize(),
            CentreOf(tab0) - caption.GetPosition(), items);
        moving = true;
    });
    arm.Start(10);
    const wxPoint at = ctrl->ClientToScreen(wxPoint(80, 150));
    DragAlongThroughXServer(ctrl->ClientToScreen(CentreOf(tab0)), [&] { return moving.load(); },
        { { at, nullptr }, { at + wxPoint(5, 5), [&] { return watch.best.load() >= kShown; } } });
    RunLoopUntil([&] { return !ctrl->IsMovingTab(); });
    arm.Stop();
    watch.Stop();
    EXPECT_TRUE(moving);
    EXPECT_GE(watch.best.load(), kShown);
}

} // namespace

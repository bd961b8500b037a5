// The Canvas pane: palette items dragged onto it through the X server arrive with their data and
// are drawn there; the log writes the two drag lines; the View menu hides and shows the pane; an
// item dropped back inside the palette moves there instead.
#include <atomic>

#include <wx/dcmemory.h>
#include <wx/dnd.h>
#include <wx/frame.h>

#include "canvas.h"
#include "dragdriver.h"
#include "editorfixture.h"

namespace {

// Pixels of rect that are not the canvas's white.
int InkIn(const wxImage& image, const wxRect& rect)
{
    // A pixel adds 1 as soon as one channel is not 255, so (255, 255, 254) counts as ink. The rect
    // is not clipped and must lie inside the image.
    int ink = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y)
        for (int x = rect.x; x < rect.GetRight(); ++x)
            ink += image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255
                || image.GetBlue(x, y) != 255;
    return ink;
}

// Draws the canvas into a bitmap of its client size, so a pixel's position in the image is its
// client position and nothing covering the window on screen matters.
wxImage RenderCanvas(StowletCanvas* canvas)
{
    const wxSize size = canvas->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the DC, which releases the bitmap before it is converted.
        wxMemoryDC dc(bitmap);
        canvas->Render(dc);
    }
    return bitmap.ConvertToImage();
}

} // namespace

TEST_F(EditorTest, AnItemDraggedToTheCanvasArrivesAndIsDrawnThere)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    StowletCanvas* canvas = frame->m_canvas;
    ASSERT_TRUE(canvas->IsShownOnScreen());
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 3);
    wxStowletItem* item = tab->GetItem(2);
    ASSERT_GE(item->GetIconIndex(), 0);
    std::atomic<bool> begun { false };
    auto onBegin = [&](wxStowletEvent& event) {
        begun = true;
        event.Skip();
    };
    palette()->Bind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
    MarkLog();

    const wxRect cell = item->GetControlRect();
    const wxPoint from = palette()->ClientToScreen(wxPoint(cell.x + 30, cell.y + cell.height / 2));
    const wxPoint drop(canvas->GetClientSize().x / 2, canvas->GetClientSize().y * 3 / 4);
    // Released once the canvas has seen the drag over it: a loaded machine may still be
    // delivering the motion when the button goes up.
    DragThroughXServer(
        from, canvas->ClientToScreen(drop), [&] { return begun.load(); },
        [&] { return canvas->GetDragOvers() > 0; });
    ASSERT_TRUE(RunLoopUntil([&] { return !canvas->GetPlaced().empty(); }));
    Deliver();
    palette()->Unbind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);

    ASSERT_EQ(canvas->GetPlaced().size(), 1u);
    const StowletCanvas::Placed& placed = canvas->GetPlaced()[0];
    EXPECT_EQ(placed.caption, item->GetCaption());
    EXPECT_EQ(placed.id, item->GetId());
    EXPECT_EQ(placed.iconIndex, item->GetIconIndex());
    EXPECT_LE(std::abs(placed.at.x - drop.x) + std::abs(placed.at.y - drop.y), 3);

    // The icon at its own size around the drop point, the caption to its right.
    const wxSize icon = palette()->GetItemIcon(item->GetIconIndex()).GetSize();
    const wxImage image = RenderCanvas(canvas);
    const wxRect iconBox(placed.at - wxPoint(icon.x / 2, icon.y / 2), icon);
    EXPECT_GT(InkIn(image, iconBox), icon.x * icon.y / 4);
    EXPECT_GT(InkIn(image, wxRect(iconBox.GetRight() + 4, iconBox.y, 60, icon.y)), 10);
    EXPECT_EQ(InkIn(image, wxRect(0, 0, image.GetWidth(), iconBox.y - 2)), 0)
        << "nothing elsewhere";

    const std::vector<std::string> lines = NewLogLines();
    const std::string begin = wxString::Format(
        "BEGIN_DRAG: %s (%s):ID=%d", tab->GetCaption(), item->GetCaption(), item->GetId())
                                  .ToStdString();
    const std::string end
        = wxString::Format("END_DRAG: %s (result = copy)", item->GetCaption()).ToStdString();
    EXPECT_NE(std::find(lines.begin(), lines.end(), begin), lines.end()) << begin;
    EXPECT_NE(std::find(lines.begin(), lines.end(), end), lines.end()) << end;
}

TEST_F(EditorTest, TheViewMenuHidesAndShowsTheCanvas)
{
    // The test relies on the pane being shown at the start; each choice must then flip the menu's
    // check mark and the pane together.
    EXPECT_TRUE(MenuChecked(ID_VIEW_CANVAS));
    ChooseMenu(ID_VIEW_CANVAS);
    EXPECT_FALSE(MenuChecked(ID_VIEW_CANVAS));
    EXPECT_FALSE(frame->m_canvas->IsShown());
    ChooseMenu(ID_VIEW_CANVAS);
    EXPECT_TRUE(MenuChecked(ID_VIEW_CANVAS));
    EXPECT_TRUE(frame->m_canvas->IsShown());
}

// The editor's palette moves items by dragging: dropped back inside, an item moves instead of
// leaving, and a skin file dropped on the palette afterwards still reaches the frame.
TEST_F(EditorTest, AnItemDroppedInsideThePaletteMovesThereAndSkinsStillLoad)
{
    if (!CanDragThroughXServer())
        GTEST_SKIP() << "xdotool is needed to drag through the X server";
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 8);
    wxStowletItem* item = tab->GetItem(2);
    MarkLog();
    const wxRect cell = item->GetControlRect();
    const wxRect sixth = tab->GetItem(6)->GetControlRect();
    ASSERT_TRUE(DragInPalette(
        wxPoint(cell.x + 30, cell.y + cell.height / 2), wxPoint(sixth.x + 30, sixth.y + 3)));
    EXPECT_EQ(tab->GetItemIndex(item), 5);
    EXPECT_TRUE(frame->m_canvas->GetPlaced().empty());
    const std::vector<std::string> lines = NewLogLines();
    const std::string moved = wxString::Format("ITEM_MOVED: %s (Tab index %d, 2 -> %s, 5)",
        item->GetCaption(), palette()->GetTabIndex(tab), tab->GetCaption())
                                  .ToStdString();
    EXPECT_NE(std::find(lines.begin(), lines.end(), moved), lines.end()) << moved;

    // A file dragged from another window onto the palette, which refuses it.
    wxFrame* source = new wxFrame(nullptr, wxID_ANY, "source", wxPoint(0, 0), wxSize(160, 120));
    std::atomic<bool> dragging { false };
    source->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
        if (!event.LeftIsDown() || dragging)
            return;
        dragging = true;
        wxFileDataObject data;
        data.AddFile(STOWLET_RES_DIR "/skins/meadow.xml");
        wxDropSource drag(data, source);
        drag.DoDragDrop(wxDrag_CopyOnly);
    });
    source->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return source->IsShownOnScreen(); }));
    Settle();
    DragThroughXServer(source->ClientToScreen(wxPoint(40, 30)),
        palette()->ClientToScreen(wxPoint(sixth.x + 30, sixth.y + 3)),
        [&] { return dragging.load(); });
    RunLoopUntil([&] { return !frame->GetSkinFile().empty(); });
    Deliver();
    source->Destroy();
    EXPECT_TRUE(frame->GetSkinFile().EndsWith("meadow.xml")) << frame->GetSkinFile();
}

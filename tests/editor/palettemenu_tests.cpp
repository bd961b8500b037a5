// The palette's context menu in the editor, through the X server: a right click on an item
// offers Rename and Delete, and each does what it says to that item.
#include <atomic>
#include <cstdlib>
#include <thread>

#include <wx/uiaction.h>

#include "dragdriver.h"
#include "editorfixture.h"

namespace {

class PaletteMenu : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        if (!CanDragThroughXServer())
            GTEST_SKIP() << "xdotool is needed to pick from the menu through the X server";
        palette()->Bind(wxEVT_MENU_OPEN, &PaletteMenu::OnMenuOpen, this);
    }
    void TearDown() override
    {
        if (frame)
            palette()->Unbind(wxEVT_MENU_OPEN, &PaletteMenu::OnMenuOpen, this);
        EditorTest::TearDown();
    }
    void OnMenuOpen(wxMenuEvent& event)
    {
        opened = true;
        event.Skip();
    }

    // Right-clicks the centre of item, then, once the menu is up, presses keys (xdotool key
    // names) in it; returns when the menu has closed.
    void PickFromMenu(const wxStowletItem* item, const char* keys)
    {
        const wxRect cell = item->GetControlRect();
        const wxPoint at
            = palette()->ClientToScreen(wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        wxUIActionSimulator sim;
        sim.MouseMove(at);
        RunLoopUntil([&] { return wxGetMousePosition() == at; }, 2000);
        Settle();
        opened = false;
        std::atomic<bool> finished { false };
        std::thread driver([&] {
            (void)std::system("xdotool click 3");
            for (int i = 0; i < 3000 && !opened; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::string command = std::string("xdotool key ") + keys;
            (void)std::system(command.c_str());
            finished = true;
        });
        RunLoopUntil([&] { return finished.load(); }, 10000);
        driver.join();
        Settle();
        Deliver();
    }

    std::atomic<bool> opened { false };
};

TEST_F(PaletteMenu, RenameEditsTheClickedItemAndDeleteDeletesIt)
{
    wxStowletTab* tab = palette()->GetSelectedTab();
    ASSERT_TRUE(tab && tab->GetItemCount() > 4);
    wxStowletItem* renamed = tab->GetItem(1);
    PickFromMenu(renamed, "Home Return");
    EXPECT_TRUE(opened) << "the right click opened the menu";
    EXPECT_EQ(palette()->GetEditedObject(), renamed);
    EXPECT_TRUE(palette()->editor->IsShown());
    palette()->CloseEditor(false);

    const int count = tab->GetItemCount();
    const wxString gone = tab->GetItem(3)->GetCaption();
    MarkLog();
    PickFromMenu(tab->GetItem(3), "End Return");
    ASSERT_EQ(tab->GetItemCount(), count - 1);
    EXPECT_NE(tab->GetItem(3)->GetCaption(), gone);
    const std::vector<std::string> lines = NewLogLines();
    const std::string deleted
        = wxString::Format("ITEM_DELETED: %s (Item index = 3)", tab->GetCaption()).ToStdString();
    EXPECT_NE(std::find(lines.begin(), lines.end(), deleted), lines.end()) << deleted;
}

} // namespace

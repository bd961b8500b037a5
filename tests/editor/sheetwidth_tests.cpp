// The property sheet gets the width: every pixel the palette and the command panel do not need,
// booleans as check boxes; the panes and the window are kept between runs, and View > Reset
// layout puts the panes back.
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include "editorfixture.h"

TEST_F(EditorTest, TheSheetGetsTheWidthTheOtherPanesDoNotNeed)
{
    ASSERT_EQ(frame->GetSize(), frame->FromDIP(wxSize(900, 680)));
    wxWindow* panel = frame->m_commandPanel;
    const int needed = panel->GetSizer()->GetMinSize().x;
    EXPECT_GE(panel->GetClientSize().x, needed) << "the command panel keeps its widgets in view";
    EXPECT_LE(panel->GetClientSize().x, needed + frame->FromDIP(40)) << "and takes no more";
    EXPECT_GE(frame->m_propertyGrid->GetParent()->GetSize().x, frame->FromDIP(300));
    // Booleans are check boxes, which need no room for "False".
    int flags = 0;
    for (wxPropertyGridIterator it = frame->m_propertyGrid->GetIterator(); !it.AtEnd(); ++it) {
        if ((*it)->IsKindOf(wxCLASSINFO(wxBoolProperty))) {
            ++flags;
            EXPECT_TRUE((*it)->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool()) << (*it)->GetName();
        }
    }
    EXPECT_GT(flags, 10);
}

TEST_F(EditorTest, PanesAndWindowAreKeptBetweenRunsAndResetLayoutPutsThemBack)
{
    TempFolder folder;
    wxFileConfig* config = new wxFileConfig("editor", "", folder.File("editor.ini"));
    delete wxConfigBase::Set(config);
    StowletTestFrame* first = new StowletTestFrame(nullptr);
    first->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return first->IsShownOnScreen(); }));
    first->TogglePane("Canvas");
    const wxSize size = first->FromDIP(wxSize(1000, 720));
    first->SetSize(size);
    DeliverQueuedEvents();
    DestroyNow(first);
    DeliverQueuedEvents();
    config->Flush();

    StowletTestFrame* second = new StowletTestFrame(nullptr);
    second->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return second->IsShownOnScreen(); }));
    EXPECT_FALSE(second->IsPaneShown("Canvas"));
    EXPECT_EQ(second->GetSize(), size);
    EXPECT_EQ(second->m_manager.GetPane("Canvas").caption, "Canvas");
    ASSERT_TRUE(second->ProcessCommand(ID_VIEW_RESET_LAYOUT));
    EXPECT_TRUE(second->IsPaneShown("Canvas"));
    DestroyNow(second);
    DeliverQueuedEvents();
    delete wxConfigBase::Set(nullptr);
}

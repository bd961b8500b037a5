#include "editorfixture.h"

#include <atomic>

#include <wx/aboutdlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include "dragdriver.h"

void EditorTest::SetUp()
{
    startDir = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(STOWLET_SOURCE_DIR));
    // No modal dialog may open in a test: each is answered here or by the test itself.
    StowletTestFrame::chooseSaveFile = [](wxWindow*) {
        ADD_FAILURE() << "unexpected save dialog";
        return std::optional<wxString>();
    };
    StowletTestFrame::askSaveChanges = [this](wxWindow*, const wxString&) {
        ++changesAsked;
        return changesAnswer;
    };
    StowletTestFrame::askCopyPictures = [](wxWindow*) { return false; };
    StowletTestFrame::askRevert = [this](wxWindow*, const wxString& fileName) {
        revertQuestions.push_back(fileName);
        return revertAnswer;
    };
    StowletTestFrame::askRemoveRecent = [this](wxWindow*, const wxString& fileName) {
        removeQuestions.push_back(fileName);
        return true;
    };
    StowletTestFrame::showAbout = [this](const wxAboutDialogInfo& info, wxWindow*) {
        aboutShown = info.GetName() + "\n" + info.GetVersion() + "\n" + info.GetLicence();
    };
    StowletTestFrame::reportError
        = [this](wxWindow*, const wxString& message) { errors.push_back(message); };
    StowletTestFrame::reportNote
        = [this](wxWindow*, const wxString& message) { notes.push_back(message); };
    frame = new StowletTestFrame(nullptr);
    frame->Show(true);
    ASSERT_TRUE(RunLoopUntil([&] { return palette()->IsShownOnScreen(); }));
    Deliver();
    MarkLog();
}

void EditorTest::TearDown()
{
    StowletTestFrame::chooseSkinFile = &StowletTestFrame::ShowSkinFileDialog;
    StowletTestFrame::chooseSaveFile = &StowletTestFrame::ShowSaveSkinDialog;
    StowletTestFrame::askSaveChanges = &StowletTestFrame::AskSaveChanges;
    StowletTestFrame::askCopyPictures = &StowletTestFrame::AskCopyPictures;
    StowletTestFrame::askRevert = &StowletTestFrame::AskRevert;
    StowletTestFrame::reportError = &StowletTestFrame::ShowError;
    StowletTestFrame::reportNote = &StowletTestFrame::ShowNote;
    StowletTestFrame::askRemoveRecent = &StowletTestFrame::AskRemoveRecent;
    StowletTestFrame::showAbout
        = [](const wxAboutDialogInfo& info, wxWindow* parent) { wxAboutBox(info, parent); };
    if (frame)
        DestroyNow(frame);
    frame = nullptr;
    DeliverQueuedEvents();
    wxSetWorkingDirectory(startDir);
}

void EditorTest::Deliver()
{
    DeliverQueuedEvents();
    RunLoopUntil([&] { return !palette()->IsAnimating(); });
    DeliverQueuedEvents();
}

bool EditorTest::DragInPalette(const wxPoint& start, const wxPoint& end)
{
    std::atomic<bool> begun { false };
    auto onBegin = [&](wxStowletEvent& event) {
        begun = true;
        event.Skip();
    };
    palette()->Bind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
    DragThroughXServer(palette()->ClientToScreen(start), palette()->ClientToScreen(end),
        [&] { return begun.load(); });
    RunLoopUntil([&] { return !palette()->IsDragging(); });
    Deliver();
    palette()->Unbind(wxEVT_STOWLET_BEGIN_DRAG, onBegin);
    return begun;
}

void EditorTest::Press(int id)
{
    wxWindow* window = wxWindow::FindWindowById(id, frame->m_commandPanel);
    ASSERT_NE(window, nullptr) << "no widget with id " << id;
    if (wxCheckBox* box = dynamic_cast<wxCheckBox*>(window)) {
        // SetValue sends no event, so the box is toggled first and the event then carries the new
        // state.
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(box->GetValue());
        box->HandleWindowEvent(event);
    } else {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(window);
        window->HandleWindowEvent(event);
    }
    Deliver();
}

void EditorTest::ChooseMenu(int id)
{
    ASSERT_NE(frame->GetMenuBar()->FindItem(id), nullptr) << "no menu item " << id;
    ASSERT_TRUE(frame->ProcessCommand(id));
    Deliver();
}

bool EditorTest::MenuChecked(int id)
{
    frame->GetMenuBar()->UpdateMenus();
    return frame->GetMenuBar()->FindItem(id)->IsChecked();
}

std::vector<std::string> EditorTest::LogLines() const
{
    std::vector<std::string> lines;
    std::string text = frame->m_log->GetValue().utf8_string();
#ifdef __WXMSW__
    // The native text control keeps each "\r\n" the log writes as one line end of its own.
    wxString native = frame->m_log->GetValue();
    native.Replace("\r\n", "\n");
    native.Replace("\r", "\n");
    native.Replace("\n", "\r\n");
    text = native.utf8_string();
#endif
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start) + "<unterminated>");
    return lines;
}

std::vector<std::string> EditorTest::NewLogLines() const
{
    std::vector<std::string> lines = LogLines();
    // The log may have been cleared since the mark, so the count is capped at the lines there are.
    lines.erase(lines.begin(), lines.begin() + std::min(logMark, lines.size()));
    return lines;
}

void EditorTest::MarkLog() { logMark = LogLines().size(); }

std::string RangeOf(const wxSpinCtrl* spinner)
{
    return std::to_string(spinner->GetMin()) + ".." + std::to_string(spinner->GetMax());
}

TempFolder::TempFolder()
    : path(wxFileName::CreateTempFileName("editor"))
{
    wxRemoveFile(path);
    wxMkdir(path);
}

TempFolder::~TempFolder() { wxFileName::Rmdir(path, wxPATH_RMDIR_RECURSIVE); }

/*
 * Turns toolkit log records into a list of strings, writes image files into a fresh folder, and
 * shows a property grid whose change events are noted by name. Destructors put back the log target
 * and remove the folder, so both last as long as their object. SetUp waits for the grid to be on
 * screen; TearDown destroys the frame, then runs what is still queued.
 */
#include "sheetfixture.h"

#include "bitmapsetinfo.h"

#include <atomic>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

// ---- log ------------------------------------------------------------------------------------

LogCapture::LogCapture()
    : m_previous(wxLog::SetActiveTarget(this))
{
}

// Nested captures must end in reverse order, since each one restores the target it replaced.
LogCapture::~LogCapture() { wxLog::SetActiveTarget(m_previous); }

void LogCapture::DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&)
{
    // Taken here, the text has no time stamp or level prefix yet; the level is dropped.
    messages.push_back(message.utf8_string());
}

// ---- files ----------------------------------------------------------------------------------

TempFolder::TempFolder()
{
    // This call creates an empty file to claim an unused name, so the file must go before a folder
    // can take that name.
    m_path = wxFileName::CreateTempFileName("stowlet-props");
    wxRemoveFile(m_path);
    wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

TempFolder::~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }

wxString TempFolder::Path(const wxString& name) const
{
    return m_path + wxFileName::GetPathSeparator() + name;
}

wxString TempFolder::WriteImage(
    const wxString& name, int width, int height, const wxColour& colour, const wxString& subFolder)
{
    wxString folder = m_path;
    if (!subFolder.empty()) {
        folder = Path(subFolder);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    const wxString path = folder + wxFileName::GetPathSeparator() + name;
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    return path;
}

wxString TempFolder::WriteJunk(const wxString& name)
{
    const wxString path = Path(name);
    wxFFile file(path, "wb");
    file.Write(wxString("this is no picture"));
    return path;
}

void PrintTo(const wxBitmapSetInfo& value, std::ostream* out)
{
    *out << "{" << value.Left << " | " << value.Middle << " | " << value.Right << "}";
}

void PrintTo(const wxToolObjectBackgroundInfo& value, std::ostream* out)
{
    PrintTo(value.Normal, out);
    PrintTo(value.Hover, out);
    PrintTo(value.Selected, out);
}

wxString UniqueName(const char* stem, const char* extension)
{
    // One counter serves all stems: "a" and then "b" give a-1.png and b-2.png.
    static std::atomic<int> counter { 0 };
    return wxString::Format("%s-%d%s", stem, ++counter, extension);
}

// ---- grid -----------------------------------------------------------------------------------

void GridTest::SetUp()
{
    frame = new wxFrame(nullptr, wxID_ANY, "property grid test", wxPoint(20, 20), wxSize(420, 700));
    grid = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
        wxPG_SPLITTER_AUTO_CENTER | wxTAB_TRAVERSAL);
    grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event) {
        changed.push_back(event.GetPropertyName().utf8_string());
        event.Skip();
    });
    frame->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return grid->IsShownOnScreen(); }));
    Settle();
}

void GridTest::TearDown()
{
    // The grid is the frame's child and dies with it, so both pointers are cleared before queued
    // events run.
    if (frame)
        DestroyNow(frame);
    frame = nullptr;
    grid = nullptr;
    DeliverQueuedEvents();
}

void GridTest::Repaint()
{
    // Refresh only marks the grid as stale; Update paints it without waiting for the event loop.
    grid->Refresh();
    grid->Update();
    Settle();
}

// Helpers of the property sheet tests: a property grid in a shown frame, the warnings the
// toolkit's log receives, and image files of chosen sizes in a fresh folder.
#ifndef STOWLET_TEST_SHEETFIXTURE_H
#define STOWLET_TEST_SHEETFIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/propgrid/propgrid.h>

#include "eventloop.h"

// Collects what is logged while it lives; the previous log target is restored afterwards.
class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;
    std::vector<std::string> messages;

protected:
    void DoLogRecord(
        wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
};

// A fresh folder under the system's temporary folder, removed with its files afterwards.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    // Writes a PNG of the given size filled with colour; returns its full path. The sub-folder
    // is created when given.
    wxString WriteImage(const wxString& name, int width, int height,
        const wxColour& colour = *wxRED, const wxString& subFolder = "");
    // Writes bytes that are no image under an image's name.
    wxString WriteJunk(const wxString& name);
    wxString Path(const wxString& name) const;

private:
    wxString m_path;
};

class wxBitmapSetInfo;
class wxToolObjectBackgroundInfo;
// Readable values in failure messages.
void PrintTo(const wxBitmapSetInfo& value, std::ostream* out);
void PrintTo(const wxToolObjectBackgroundInfo& value, std::ostream* out);

// A name no other test uses, so that each test meets the program-wide image list fresh.
wxString UniqueName(const char* stem, const char* extension = ".png");

// A wxPropertyGrid filling a shown frame, with every change notification recorded.
class GridTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws the grid now through its own paint handler.
    void Repaint();

    wxFrame* frame = nullptr;
    wxPropertyGrid* grid = nullptr;
    // Names of the properties the change notifications named, in arrival order.
    std::vector<std::string> changed;
};

#endif

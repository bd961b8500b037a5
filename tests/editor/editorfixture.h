// The editor's real main frame, built from the repository root (so ./res is found) and shown,
// with its start-up notifications delivered; helpers press its buttons and read its log.
#ifndef STOWLET_TEST_EDITORFIXTURE_H
#define STOWLET_TEST_EDITORFIXTURE_H

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "eventloop.h"
#include "ids.h"
#include "mainframe.h"

class EditorTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks the button (or toggles the check box) with that id through the event tables, as
    // the toolkit does for a real click, then delivers the control's notifications.
    void Press(int id);
    // Chooses a menu item as the menu bar does, then delivers the notifications.
    void ChooseMenu(int id);
    // Refreshes the menus' check marks through the update-UI handlers; the mark of item id.
    bool MenuChecked(int id);
    // Delivers queued notifications and waits until no tab slide is running.
    void Deliver();
    // Drags the palette's object under start (client coordinates) to end through the X server,
    // as a user does: waits for BEGIN_DRAG, then for the drag to end; false when none began.
    bool DragInPalette(const wxPoint& start, const wxPoint& end);

    // All log lines, "LOG Messages:" first, without their "\r\n".
    std::vector<std::string> LogLines() const;
    // The lines written since the last MarkLog().
    std::vector<std::string> NewLogLines() const;
    void MarkLog();

    wxStowlet* palette() const { return frame->m_palette; }

    StowletTestFrame* frame = nullptr;
    wxString startDir;
    // Every message the frame showed the user, in order (no box is shown in the tests).
    std::vector<wxString> errors;
    std::vector<wxString> notes; // the remarks it made after a success

    // The questions the frame asked about unsaved changes, each answered by changesAnswer.
    int changesAsked = 0;
    int changesAnswer = wxID_NO;
    // The files Revert asked about, each answered by revertAnswer (true: Revert).
    std::vector<wxString> revertQuestions;
    bool revertAnswer = true;
    std::vector<wxString> removeQuestions; // missing recent skins offered for removal (yes)
    wxString aboutShown; // the About box's name, version and licence, one a line
    size_t logMark = 0;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
struct TempFolder
{
    TempFolder();
    ~TempFolder();
    wxString File(const wxString& name) const { return path + "/" + name; }
    wxString path;
};

// A spinner's range as "min..max", for readable failures.
std::string RangeOf(const wxSpinCtrl* spinner);

#endif

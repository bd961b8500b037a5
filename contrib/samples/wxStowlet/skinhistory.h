// Undo and redo of the skin: each step holds the whole skin before and after a change (a row
// edit, a load, "Toggle skin", "New skin"), so undoing puts back exactly what was there.
#ifndef STOWLET_EDITOR_SKINHISTORY_H
#define STOWLET_EDITOR_SKINHISTORY_H

#include <wx/cmdproc.h>

#include "skinstate.h"

class StowletTestFrame;

class SkinChangeCommand : public wxCommand
{
public:
    // The change has already been made when the step is recorded: the first Do does nothing.
    SkinChangeCommand(
        StowletTestFrame* frame, const wxString& name, SkinState before, SkinState after);
    bool Do() override;
    bool Undo() override;

private:
    StowletTestFrame* m_frame;
    SkinState m_before, m_after;
    bool m_done = false;
};

// The frame's undo stack: after every step, undo and redo the title's modified mark follows.
class SkinHistory : public wxCommandProcessor
{
public:
    explicit SkinHistory(StowletTestFrame* frame);
    bool Submit(wxCommand* command, bool storeIt = true) override;
    bool Undo() override;
    bool Redo() override;
    // Marks the current step as the one the skin file holds.
    void MarkSkinSaved();
    // Whether a skin change lies between the saved step and the current one; changes of the
    // tabs and items do not count, the file does not hold them.
    bool IsSkinDirty() const;

private:
    // The position of command in the list: -1 for none (before the first), -2 when missing.
    int IndexOf(const wxCommand* command) const;

    StowletTestFrame* m_frame;
    const wxCommand* m_savedAt = nullptr; // the step current when the skin was saved or loaded
};

#endif

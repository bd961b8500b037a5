// Undo and redo of the skin: each step holds the whole skin before and after a change (a row
// edit, a load, "Toggle skin", "New skin"), so undoing puts back exactly what was there. The
// file the shown skin belongs to follows the steps: undoing a load brings back the skin shown
// before with its own file and its own saved state.
#ifndef STOWLET_EDITOR_SKINHISTORY_H
#define STOWLET_EDITOR_SKINHISTORY_H

#include <memory>

#include <wx/cmdproc.h>

#include "skinstate.h"

class StowletTestFrame;

// A skin as a document: the file it belongs to and the step at which it last matched it.
struct SkinDocument
{
    wxString path; // absolute; empty when it has no file yet
    bool untitled = false; // made by "New skin": the title calls it "Untitled"
    const wxCommand* savedAt = nullptr; // the step current when it matched its file
    bool stale = false; // its file was since written with another skin
};
using SkinDocumentRef = std::shared_ptr<SkinDocument>;

class SkinChangeCommand : public wxCommand
{
public:
    // The change has already been made when the step is recorded: the first Do does nothing.
    SkinChangeCommand(
        StowletTestFrame* frame, const wxString& name, SkinState before, SkinState after);
    bool Do() override;
    bool Undo() override;

    // For a step that opened another document (a load, New, a save with copies): the document
    // shown before it and the one it opened; null for a step within one document.
    SkinDocumentRef documentBefore, documentAfter;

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

    // The document shown now.
    const SkinDocument& Document() const { return *m_document; }
    // Records step, already made, as the opening of a new document that matches path (empty
    // for none); untitled names a document made by "New skin".
    void SubmitOpening(SkinChangeCommand* step, const wxString& path, bool untitled);
    // The shown skin was written to path, which becomes its document's file; every other
    // document of that file no longer matches it.
    void MarkSavedTo(const wxString& path);
    // Whether a skin change lies between the saved step and the current one; changes of the
    // tabs and items do not count, the file does not hold them.
    bool IsSkinDirty() const;

private:
    // The position of command in the list: -1 for none (before the first), -2 when missing.
    int IndexOf(const wxCommand* command) const;
    // After an undo or redo of step: the document it leads to is shown.
    void Follow(const wxCommand* step, bool undone);

    StowletTestFrame* m_frame;
    SkinDocumentRef m_document;
};

#endif

// The undo stack of the skin editor.
#include "skinhistory.h"

#include <algorithm>
#include <utility>

#include "mainframe.h"

// Each skin change is kept as a before and after snapshot on a wxCommandProcessor limited to 100
// steps. Submit, undo and redo run the base class first, so the frame updates against the new
// current step. The modified state is not stored but worked out from the steps between the saved
// and the current one.
SkinChangeCommand::SkinChangeCommand(
    StowletTestFrame* frame, const wxString& name, SkinState before, SkinState after)
    : wxCommand(true, name)
    , m_frame(frame)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

bool SkinChangeCommand::Do()
{
    // Submit calls Do once for a change already made; a later call is a redo and must restore the
    // after state.
    if (m_done)
        m_frame->RestoreSkin(m_after);
    m_done = true;
    return true;
}

bool SkinChangeCommand::Undo()
{
    m_frame->RestoreSkin(m_before);
    return true;
}

SkinHistory::SkinHistory(StowletTestFrame* frame)
    : wxCommandProcessor(100)
    , m_frame(frame)
{
}

bool SkinHistory::Submit(wxCommand* command, bool storeIt)
{
    const bool done = wxCommandProcessor::Submit(command, storeIt);
    m_frame->UpdateDocumentState();
    return done;
}

bool SkinHistory::Undo()
{
    const bool done = wxCommandProcessor::Undo();
    m_frame->UpdateDocumentState();
    return done;
}

void SkinHistory::MarkSkinSaved()
{
    MarkAsSaved();
    m_savedAt = GetCurrentCommand();
}

int SkinHistory::IndexOf(const wxCommand* command) const
{
    // Null means every step is undone; -1 sorts just before index 0.
    if (!command)
        return -1;
    int index = 0;
    for (const wxObject* object : GetCommands()) {
        if (object == command)
            return index;
        ++index;
    }
    return -2;
}

bool SkinHistory::IsSkinDirty() const
{
    const int saved = IndexOf(m_savedAt), current = IndexOf(GetCurrentCommand());
    if (saved == -2)
        return true; // the saved step was dropped: its state cannot be reached again
    // Works in both directions: saved 1 and current 3, or the reverse, checks steps 2 and 3; equal
    // positions check none.
    const int low = std::min(saved, current), high = std::max(saved, current);
    int index = 0;
    for (const wxObject* object : GetCommands()) {
        if (index > low && index <= high && dynamic_cast<const SkinChangeCommand*>(object))
            return true;
        ++index;
    }
    return false;
}

bool SkinHistory::Redo()
{
    const bool done = wxCommandProcessor::Redo();
    m_frame->UpdateDocumentState();
    return done;
}

// The undo stack of the skin editor.
#include "skinhistory.h"

#include <algorithm>
#include <utility>

#include "mainframe.h"

// Undo and redo of the skin by whole snapshots: a command holds the state before and after a
// change, and the processor, which keeps at most 100 steps, hands one of them back to the frame. A
// step that opened another document also carries both documents, so m_document switches together
// with the skin. Whether the skin is modified is not stored but worked out from where the saved
// and current steps stand in the list.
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
    , m_document(std::make_shared<SkinDocument>())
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
    // Read before the base call, which moves the current step back by one; Redo reads it
    // afterwards, when the redone step has become the current one.
    const wxCommand* step = GetCurrentCommand();
    const bool done = wxCommandProcessor::Undo();
    if (done)
        Follow(step, true);
    m_frame->UpdateDocumentState();
    return done;
}

bool SkinHistory::Redo()
{
    const bool done = wxCommandProcessor::Redo();
    if (done)
        Follow(GetCurrentCommand(), false);
    m_frame->UpdateDocumentState();
    return done;
}

void SkinHistory::Follow(const wxCommand* step, bool undone)
{
    const SkinChangeCommand* change = dynamic_cast<const SkinChangeCommand*>(step);
    if (!change || !change->documentAfter)
        return;
    m_document = undone ? change->documentBefore : change->documentAfter;
    // Another skin, another icon strip: the demo items get indexes valid for it.
    m_frame->GiveItemsRandomIcons();
}

void SkinHistory::SubmitOpening(SkinChangeCommand* step, const wxString& path, bool untitled)
{
    SkinDocumentRef opened = std::make_shared<SkinDocument>();
    opened->path = path;
    opened->untitled = untitled;
    // The order matters: the old document is kept before m_document is replaced, and Submit comes
    // after that because it makes the frame update from the shown document. MarkSavedTo needs the
    // step already submitted, since it records the current command as savedAt.
    step->documentBefore = m_document;
    step->documentAfter = opened;
    m_document = opened;
    Submit(step);
    MarkSavedTo(path);
}

void SkinHistory::MarkSavedTo(const wxString& path)
{
    MarkAsSaved();
    m_document->path = path;
    m_document->savedAt = GetCurrentCommand();
    m_document->stale = false;
    // Documents without a file share the empty path and must not make each other stale.
    if (path.empty())
        return;
    for (const wxObject* object : GetCommands()) {
        const SkinChangeCommand* change = dynamic_cast<const SkinChangeCommand*>(object);
        if (!change || !change->documentAfter)
            continue;
        for (const SkinDocumentRef& other : { change->documentBefore, change->documentAfter }) {
            if (other != m_document && other->path == path)
                other->stale = true;
        }
    }
    m_frame->UpdateDocumentState();
}

int SkinHistory::IndexOf(const wxCommand* command) const
{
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
    if (m_document->stale)
        return true;
    const int saved = IndexOf(m_document->savedAt), current = IndexOf(GetCurrentCommand());
    if (saved == -2)
        return true; // the saved step was dropped: its state cannot be reached again
    // The step at low is part of both states, so it is left out: with saved 1 and current 3, steps
    // 2 and 3 are checked, and likewise with saved 3 and current 1 after two undos. With saved -1
    // the check starts at step 0.
    const int low = std::min(saved, current), high = std::max(saved, current);
    int index = 0;
    for (const wxObject* object : GetCommands()) {
        if (index > low && index <= high && dynamic_cast<const SkinChangeCommand*>(object))
            return true;
        ++index;
    }
    return false;
}

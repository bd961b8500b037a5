// The undo stack of the skin editor.
#include "skinhistory.h"

#include <utility>

#include "mainframe.h"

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

bool SkinHistory::Redo()
{
    const bool done = wxCommandProcessor::Redo();
    m_frame->UpdateDocumentState();
    return done;
}

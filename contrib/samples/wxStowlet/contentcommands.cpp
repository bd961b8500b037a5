// The undoable steps of the command panel.
#include "contentcommands.h"

#include <utility>

ContentCommand::ContentCommand(
    const wxString& name, std::function<void()> redo, std::function<void()> undo)
    : wxCommand(true, name)
    , m_redo(std::move(redo))
    , m_undo(std::move(undo))
{
}

bool ContentCommand::Do()
{
    // Submitting the step to a wxCommandProcessor calls Do at once, which without this check would
    // apply the change twice.
    if (m_done)
        m_redo();
    m_done = true;
    return true;
}

bool ContentCommand::Undo()
{
    // m_done stays set, so the next Do calls m_redo.
    m_undo();
    return true;
}

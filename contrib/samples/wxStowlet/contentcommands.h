// Undo and redo of what the command panel does to the palette's tabs and items. The objects are
// followed through weak references, so a step whose tab or item has gone meanwhile (deleted by
// other means) does nothing instead of acting on another object.
#ifndef STOWLET_EDITOR_CONTENTCOMMANDS_H
#define STOWLET_EDITOR_CONTENTCOMMANDS_H

#include <functional>

#include <wx/cmdproc.h>

class ContentCommand : public wxCommand
{
public:
    // The change has been made when the step is recorded: the first Do does nothing, later
    // ones call redo.
    ContentCommand(const wxString& name, std::function<void()> redo, std::function<void()> undo);
    bool Do() override;
    bool Undo() override;

private:
    std::function<void()> m_redo, m_undo;
    bool m_done = false;
};

#endif

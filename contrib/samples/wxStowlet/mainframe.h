// Placeholder main frame: one palette control with a few tabs and items.
#ifndef STOWLET_EDITOR_MAINFRAME_H
#define STOWLET_EDITOR_MAINFRAME_H

#include <wx/frame.h>

class wxStowlet;

class StowletTestFrame : public wxFrame
{
public:
    explicit StowletTestFrame(wxWindow* parent);

    wxStowlet* palette = nullptr;
};

#endif

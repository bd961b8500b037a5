// A snapshot of everything a skin holds in the palette control, with the working directory its
// relative image paths resolve against: what undo, redo and "New skin" put back.
#ifndef STOWLET_EDITOR_SKINSTATE_H
#define STOWLET_EDITOR_SKINSTATE_H

#include <functional>
#include <vector>

#include <wx/string.h>
#include <wx/variant.h>

class wxStowlet;

struct SkinState
{
    std::vector<wxVariant> settings; // one value per row of the property sheet's table
    // One per row too: the system colour a colour row follows by name, empty for none.
    std::vector<wxString> systemColours;
    wxString tabIcons, itemIcons;
    int tabIconWidth = 0, tabIconHeight = 0, itemIconWidth = 0, itemIconHeight = 0;
    wxString folder; // the working directory when the snapshot was taken
    // Where the control found each picture (its location, empty when none was there), in the
    // order ForEachPath visits the paths; what copies of the pictures are made from.
    std::vector<wxString> locations;

    bool IsEmpty() const { return settings.empty(); }
    // Every image path of the snapshot (the background, the icon strips, the 27 background
    // pieces) passed to visit, which may change it.
    void ForEachPath(const std::function<void(wxString& path)>& visit);
};

// Defined beside the property sheet's settings table, which they walk.
SkinState CaptureSkin(const wxStowlet& control);
// Applies every setting (changing the working directory to state.folder first) and repaints.
void ApplySkin(wxStowlet& control, const SkinState& state);

#endif

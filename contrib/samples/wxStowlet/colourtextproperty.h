// A colour row that refuses text that names no colour ("banana"), so the grid shows its own
// validation message instead of quietly taking black.
#ifndef STOWLET_EDITOR_COLOURTEXTPROPERTY_H
#define STOWLET_EDITOR_COLOURTEXTPROPERTY_H

#include <wx/propgrid/advprops.h>

class StrictColourProperty : public wxColourProperty
{
public:
    StrictColourProperty(const wxString& label, const wxString& name);
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    // Whether text names a colour: one of the row's own labels, "(r,g,b)" or "r,g,b" with
    // channels 0 to 255, "#rrggbb", "rgb(r,g,b)" or a colour name the toolkit knows.
    bool IsColourText(const wxString& text) const;
};

#endif

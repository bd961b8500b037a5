// A colour row that refuses text that names no colour ("banana"), so the grid shows its own
// validation message instead of quietly taking black. Its list offers the system colours too,
// which the control then follows by name (through theme changes, and saved by name).
#ifndef STOWLET_EDITOR_COLOURTEXTPROPERTY_H
#define STOWLET_EDITOR_COLOURTEXTPROPERTY_H

#include <wx/propgrid/advprops.h>
#include <wx/settings.h>

class StrictColourProperty : public wxColourProperty
{
public:
    StrictColourProperty(const wxString& label, const wxString& name);
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    // Whether text names a colour: one of the row's own labels, "(r,g,b)" or "r,g,b" with
    // channels 0 to 255, "#rrggbb", "rgb(r,g,b)" or a colour name the toolkit knows.
    bool IsColourText(const wxString& text) const;
    bool IntToValue(wxVariant& variant, int number, int argFlags = 0) const override;
    wxColour GetColour(int value) const override;
    // The system colour the user picked from the list for the value just taken, once: empty
    // after any other choice or text, and when asked again.
    wxString TakePickedSystemColour() const;

private:
    bool IsSystemValue(int value) const
    {
        return value >= m_firstSystem && value < m_firstSystem + int(wxSYS_COLOUR_MAX);
    }

    int m_firstSystem = 0; // the list's value of the first system colour
    mutable wxString m_picked;
};

#endif

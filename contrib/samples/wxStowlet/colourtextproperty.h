// A colour row that refuses text that names no colour ("banana"), so the grid shows its own
// validation message instead of quietly taking black. Its list offers the system colours too,
// which the control then follows by name (through theme changes, and saved by name); the row
// shows that name while the control follows it.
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
    // The system colour the control follows by name for this row ("Highlight"), empty for none;
    // set before the row's value. A value of that colour shows as its entry ("System:
    // Highlight"); any other shows as a named colour or its channels, never as a system entry it
    // only happens to equal (white is "White", not "System: Window").
    void ShowFollowing(const wxString& systemColour);
    void OnSetValue() override;
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;

private:
    bool IsSystemValue(int value) const
    {
        return value >= m_firstSystem && value < m_firstSystem + int(wxSYS_COLOUR_MAX);
    }

    // The position in the list a value of colour shows as; wxNOT_FOUND for its channels.
    int ShownEntry(const wxColour& colour) const;

    int m_firstSystem = 0; // the list's value of the first system colour
    int m_following = -1; // the system colour followed by name (a wxSystemColour), -1 for none
    mutable wxString m_picked;
};

#endif

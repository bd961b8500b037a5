// A three-part background as a row: its value is a wxBitmapSetInfo, shown by three image-file
// children "Left", "Middle" and "Right".
#ifndef STOWLET_EDITOR_BITMAPSETPROPERTY_H
#define STOWLET_EDITOR_BITMAPSETPROPERTY_H

#include <wx/propgrid/property.h>

#include "bitmapsetinfo.h"

class wxBitmapSetInfoProperty : public wxPGProperty
{
    WX_PG_DECLARE_PROPERTY_CLASS(wxBitmapSetInfoProperty)
public:
    wxBitmapSetInfoProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL,
        const wxBitmapSetInfo& value = wxBitmapSetInfo());
    ~wxBitmapSetInfoProperty() override;

    // A value of another type is refused with a warning; the previous value stays.
    void OnSetValue() override;
    // The children's texts joined by "; " (full paths with wxPG_FULL_VALUE).
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Reads text in the form ValueToString writes (see FromText).
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    void RefreshChildren() override;
    wxVariant ChildChanged(
        wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;

    const wxBitmapSetInfo& GetInfo() const { return m_info; }

    // current with up to three "; "-separated parts of text typed over Left, Middle and Right.
    // An empty part clears its path; a bare file name replaces only the file name of the path
    // it stands for, keeping its folder; anything with a folder (or any part, with
    // wxPG_FULL_VALUE) becomes the whole path.
    static wxBitmapSetInfo FromText(
        const wxBitmapSetInfo& current, const wxString& text, int argFlags);

private:
    wxBitmapSetInfo m_info; // the last accepted value
};

// The class under its longer name; the short name is the one the grid shows.
using wxBitmapSetInfoPropertyClass = wxBitmapSetInfoProperty;

#endif

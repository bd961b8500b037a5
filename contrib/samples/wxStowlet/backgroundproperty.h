// The background of a tab, item or scroll button as a row: its value is a
// wxToolObjectBackgroundInfo, shown by three bitmap-set children "Normal", "Hover" and
// "Selected", each with its three image-file children.
#ifndef STOWLET_EDITOR_BACKGROUNDPROPERTY_H
#define STOWLET_EDITOR_BACKGROUNDPROPERTY_H

#include <wx/propgrid/property.h>

#include "bitmapsetinfo.h"

class wxToolObjectBackgroundInfoProperty : public wxPGProperty
{
    WX_PG_DECLARE_PROPERTY_CLASS(wxToolObjectBackgroundInfoProperty)
public:
    wxToolObjectBackgroundInfoProperty(const wxString& label = wxPG_LABEL,
        const wxString& name = wxPG_LABEL,
        const wxToolObjectBackgroundInfo& value = wxToolObjectBackgroundInfo());
    ~wxToolObjectBackgroundInfoProperty() override;

    // A value of another type is refused with a warning; the previous value stays.
    void OnSetValue() override;
    // The three sets' texts, each in square brackets, separated by one space.
    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    // Reads text in the form ValueToString writes; false when it holds no bracketed set.
    bool StringToValue(wxVariant& variant, const wxString& text, int argFlags = 0) const override;
    void RefreshChildren() override;
    wxVariant ChildChanged(
        wxVariant& thisValue, int childIndex, wxVariant& childValue) const override;

    const wxToolObjectBackgroundInfo& GetInfo() const { return m_info; }

private:
    wxToolObjectBackgroundInfo m_info; // the last accepted value
};

// The class under its longer name; the short name is the one the grid shows.
using wxToolObjectBackgroundInfoPropertyClass = wxToolObjectBackgroundInfoProperty;

#endif

// The property sheet's value types: the three image paths of a three-part background, and the
// three such sets of a tab, item or scroll button (normal, hover, selected). Paths only; the
// control's wxStowletBitmapSet also holds the loaded bitmaps.
#ifndef STOWLET_EDITOR_BITMAPSETINFO_H
#define STOWLET_EDITOR_BITMAPSETINFO_H

#include <wx/object.h>
#include <wx/propgrid/propgriddefs.h>
#include <wx/string.h>
#include <wx/variant.h>

class wxBitmapSetInfo
{
public:
    wxBitmapSetInfo() = default;
    wxBitmapSetInfo(const wxString& left, const wxString& middle, const wxString& right)
        : Left(left)
        , Middle(middle)
        , Right(right)
    {
    }

    // Field by position: 0 Left, 1 Middle, 2 Right (a child's index among its siblings).
    wxString& Field(int index);

    // Case-sensitive, character by character.
    bool operator==(const wxBitmapSetInfo& other) const
    {
        return Left == other.Left && Middle == other.Middle && Right == other.Right;
    }
    bool operator!=(const wxBitmapSetInfo& other) const { return !(*this == other); }

    wxString Left, Middle, Right;
};

// A wxObject so that it can travel through object-valued interfaces; the base holds no data.
class wxToolObjectBackgroundInfo : public wxObject
{
public:
    wxToolObjectBackgroundInfo() = default;
    wxToolObjectBackgroundInfo(const wxBitmapSetInfo& normal, const wxBitmapSetInfo& hover,
        const wxBitmapSetInfo& selected)
        : Normal(normal)
        , Hover(hover)
        , Selected(selected)
    {
    }
    wxToolObjectBackgroundInfo(const wxToolObjectBackgroundInfo& other) = default;
    wxToolObjectBackgroundInfo& operator=(const wxToolObjectBackgroundInfo& other) = default;

    // Set by position: 0 Normal, 1 Hover, 2 Selected.
    wxBitmapSetInfo& Set(int index);

    bool operator==(const wxToolObjectBackgroundInfo& other) const
    {
        return Normal == other.Normal && Hover == other.Hover && Selected == other.Selected;
    }
    bool operator!=(const wxToolObjectBackgroundInfo& other) const { return !(*this == other); }

    wxBitmapSetInfo Normal, Hover, Selected;

    wxDECLARE_DYNAMIC_CLASS(wxToolObjectBackgroundInfo);
};

// ---- variant data: one copy of a value inside the grid's generic wxVariant ----------------

class wxVariantData_wxBitmapSetInfo : public wxVariantData
{
public:
    wxVariantData_wxBitmapSetInfo() = default;
    explicit wxVariantData_wxBitmapSetInfo(const wxBitmapSetInfo& value)
        : m_value(value)
    {
    }

    // Data of another class is unequal, with a warning in the log.
    bool Eq(wxVariantData& data) const override;
    wxString GetType() const override { return TypeName(); }
    wxVariantData* Clone() const override { return new wxVariantData_wxBitmapSetInfo(m_value); }
    // Copies into data of this class; other data is left unchanged, with a warning.
    bool Copy(wxVariantData& data) const;

    static wxString TypeName() { return "wxBitmapSetInfo"; }
    const wxBitmapSetInfo& GetValue() const { return m_value; }

private:
    wxBitmapSetInfo m_value;
};

class wxVariantData_wxToolObjectBackgroundInfo : public wxVariantData
{
public:
    wxVariantData_wxToolObjectBackgroundInfo() = default;
    explicit wxVariantData_wxToolObjectBackgroundInfo(const wxToolObjectBackgroundInfo& value)
        : m_value(value)
    {
    }

    bool Eq(wxVariantData& data) const override;
    wxString GetType() const override { return TypeName(); }
    wxVariantData* Clone() const override
    {
        return new wxVariantData_wxToolObjectBackgroundInfo(m_value);
    }
    bool Copy(wxVariantData& data) const;

    static wxString TypeName() { return "wxToolObjectBackgroundInfo"; }
    const wxToolObjectBackgroundInfo& GetValue() const { return m_value; }

private:
    wxToolObjectBackgroundInfo m_value;
};

// ---- moving values in and out of variants ---------------------------------------------------

// The variant is unnamed; the grid names it after the property when it stores it.
wxVariant& operator<<(wxVariant& variant, const wxBitmapSetInfo& value);
wxVariant& operator<<(wxVariant& variant, const wxToolObjectBackgroundInfo& value);

// The value held by variant, or null when it holds anything else (also a null variant).
const wxBitmapSetInfo* wxBitmapSetInfoFromVariant(const wxVariant& variant);
const wxToolObjectBackgroundInfo* wxToolObjectBackgroundInfoFromVariant(const wxVariant& variant);

// Checks a variant about to become a property's value: null with a warning in the log when its
// type name or its data class is not the value type's.
const wxBitmapSetInfo* wxBitmapSetInfoFromPropertyValue(const wxVariant& variant);
const wxToolObjectBackgroundInfo* wxToolObjectBackgroundInfoFromPropertyValue(
    const wxVariant& variant);

template <> inline wxVariant WXVARIANT(const wxBitmapSetInfo& value)
{
    wxVariant variant;
    variant << value;
    return variant;
}

template <> inline wxVariant WXVARIANT(const wxToolObjectBackgroundInfo& value)
{
    wxVariant variant;
    variant << value;
    return variant;
}

#endif

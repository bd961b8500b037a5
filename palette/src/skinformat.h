// The skin file format shared by the writer and the reader: the root's children and the three
// groups (Buttons, Tabs, Items) as tables, mostly of entries of the settings list, named in the
// order the file holds them (an entry's name is its element or attribute name and leads to its
// accessors), the number conversions and the font weight codes. Internal to the library.
#ifndef STOWLET_SKINFORMAT_H
#define STOWLET_SKINFORMAT_H

#include <initializer_list>
#include <string>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include "wxstowlet/control.h"

namespace wxStowletInternal {

struct SkinColourField
{
    const char* element;
    const wxColour& (wxStowlet::*get)() const;
    void (wxStowlet::*set)(const wxColour&);
};

struct SkinFlagField
{
    const char* attribute;
    bool (wxStowlet::*get)() const;
    void (wxStowlet::*set)(bool);
    const char* readDefault; // used by the reader when the attribute is missing
};

struct SkinSizeField
{
    const char* attribute;
    int (wxStowlet::*get)() const;
    void (wxStowlet::*set)(int); // null: written but never read back
    const char* readDefault;
};

struct SkinFontField
{
    const char* element;
    const wxFont& (wxStowlet::*get)() const;
    void (wxStowlet::*set)(const wxFont&);
};

enum SkinState { SkinNormal, SkinHover, SkinSelected, SkinStateCount };

struct SkinGroup
{
    // Each list in the order written; the colours hover, normal, selected, text (the hover colour
    // comes first), the sizes height, spacing, caption spacing, the fonts normal, hover, selected.
    std::initializer_list<SkinColourField> colours;
    std::initializer_list<SkinFlagField> flags;
    std::initializer_list<SkinSizeField> sizes;
    const wxStowletBitmapSet& (wxStowlet::*background[SkinStateCount])() const;
    void (wxStowlet::*setBackground)(
        const wxStowletBitmapSet&, const wxStowletBitmapSet&, const wxStowletBitmapSet&);
    std::initializer_list<SkinFontField> fonts;
};

enum { SkinButtons, SkinTabs, SkinItems, SkinGroupCount };

// Buttons, Tabs, Items, in document order.
extern const SkinGroup kSkinGroups[SkinGroupCount];
// The root's Flags element, in written order.
extern const std::initializer_list<SkinFlagField> kSkinRootFlags;

// What a child of the root holds, which says how it is written and read.
enum class SkinRootKind {
    Style, // StyleValue: the style, stored as read and applied once, after the whole file
    Colour, // Red, Green, Blue
    Image, // Path: an image path
    Icons, // Path, ImageWidth, ImageHeight: an icon strip
    Flags, // the attributes of kSkinRootFlags
    Group, // one of kSkinGroups
};

// A child of the root; only the accessors of its kind are set.
struct SkinRootElement
{
    const char* element;
    SkinRootKind kind;
    // Colour: a value, since the window's own colour has no reference to give.
    wxColour (*getColour)(const wxStowlet&) = nullptr;
    void (*setColour)(wxStowlet&, const wxColour&) = nullptr;
    const wxString& (wxStowlet::*getImage)() const = nullptr;
    void (wxStowlet::*setImage)(const wxString&) = nullptr;
    void (wxStowlet::*getIcons)(wxString& path, int& width, int& height) const = nullptr;
    void (wxStowlet::*setIcons)(const wxString& path, int width, int height, bool clear) = nullptr;
    // Image and Icons: where the picture was found.
    const wxStowletPictureOrigin& (wxStowlet::*getOrigin)() const = nullptr;
    int group = -1; // Group: its index in kSkinGroups
    // Colour: an optional element, which files written before it never had. Left out while the
    // colour is this default, so that such a skin's file stays as it was; read as the default
    // when absent. Null for an element always written.
    wxColour (*defaultColour)() = nullptr;
};

// The root's children, in document order.
extern const std::initializer_list<SkinRootElement> kSkinRootElements;
// NormalBackground, HoverBackground, SelectedBackground.
extern const char* const kSkinBackgroundElements[SkinStateCount];

// A number as the file writes it: the value read as an unsigned 32-bit number.
wxString SkinNumberText(int value);
// A number as the reader converts it: leading white space skipped, an optional sign, digits up to
// the first other character, 0 without digits, clamped to the signed 32-bit range.
int SkinParseNumber(const wxString& text);

// Weight codes: the classic 90 (normal), 91 (light) and 92 (bold) for those weights; any other
// weight as its numeric value on the 1..1000 scale (600 semibold, 900 heavy).
int SkinWeightCode(int numericWeight);
// The numeric weight for a code: the classic codes and 1..1000; anything else is normal.
int SkinNumericWeight(int code);

// The bytes SaveSkin writes for control: UTF-8, two spaces of indentation per level. Image paths
// as the control holds them, or, given the folder of the file written (absolute, resolved), the
// names that open from there the files the control found (wxStowletPictureOrigin::NameFrom).
bool StowletSkinDocumentBytes(
    const wxStowlet& control, std::string& bytes, const wxString* folder = nullptr);

} // namespace wxStowletInternal

#endif

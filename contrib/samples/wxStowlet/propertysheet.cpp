// The property sheet: which rows it has, how they are filled from the palette control, and how
// an edit of a row reaches the control. One table maps each row name to the control's getter
// and setter; every entry of the control's settings list is a row of it, made from the entry
// (its kind gives the row's kind), so only the few rows that are no entry are written here. The
// layout below only says where each row goes.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/filefn.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/wupdlock.h>

#include <wxstowlet/stowlet.h>

#include "advimageproperty.h"
#include "backgroundproperty.h"
#include "colourtextproperty.h"
#include "mainframe.h"
#include "rowhelp.h"

namespace {

// ---- the settings -----------------------------------------------------------------------------

enum class Kind {
    Style, // choice "List" = 0, "Thumbnails" = 1
    Flag, // bool
    Colour, // wxColour
    Font, // wxFont
    Length, // long; a negative edit is made positive, in the row and in the control
    Image, // path string
    Background // wxToolObjectBackgroundInfo
};

struct Setting
{
    const char* name;
    Kind kind;
    wxVariant (*get)(const wxStowlet& control); // the control's value as a row value
    void (*apply)(wxStowlet& control, const wxVariant&); // the row's value to the control
    // For a background row: where its nine pictures were found, in the order of their paths.
    void (*locations)(const wxStowlet& control, std::vector<wxString>& out) = nullptr;
};

// Where the three pictures of a set were found (empty for a missing one).
void SetLocations(const wxStowletBitmapSet& set, std::vector<wxString>& out)
{
    for (const wxStowletPictureOrigin& origin :
        { set.GetLeftOrigin(), set.GetMiddleOrigin(), set.GetRightOrigin() })
        out.push_back(origin.GetLocation());
}

wxColour ColourOf(const wxVariant& value)
{
    wxColour colour;
    colour << value;
    return colour;
}

wxFont FontOf(const wxVariant& value)
{
    wxFont font;
    font << value;
    return font;
}

wxStowletBitmapSet Bitmaps(const wxBitmapSetInfo& info)
{
    return wxStowletBitmapSet(info.Left, info.Middle, info.Right);
}

wxBitmapSetInfo Paths(const wxStowletBitmapSet& set)
{
    return wxBitmapSetInfo(set.GetLeft(), set.GetMiddle(), set.GetRight());
}

wxVariant BackgroundValue(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
    const wxStowletBitmapSet& selected)
{
    return WXVARIANT(wxToolObjectBackgroundInfo(Paths(normal), Paths(hover), Paths(selected)));
}

// Calls setter with the three sets of value, ignoring a value of another type.
template <class Setter>
bool ApplyBackground(wxStowlet& control, const wxVariant& value, Setter setter)
{
    const wxToolObjectBackgroundInfo* info = wxToolObjectBackgroundInfoFromVariant(value);
    if (!info)
        return false;
    (control.*setter)(Bitmaps(info->Normal), Bitmaps(info->Hover), Bitmaps(info->Selected));
    return true;
}

// The background setters only store the sets: the pre-rendered caches that paint from them are
// rebuilt here so that the edit shows at once.
void ApplyTabBackground(wxStowlet& control, const wxVariant& value)
{
    if (!ApplyBackground(control, value, &wxStowlet::SetTabBackground))
        return;
    if (control.GetPreDrawBackgrounds())
        control.PreDrawBackgroundBitmaps();
    control.Refresh();
}

void ApplyItemBackground(wxStowlet& control, const wxVariant& value)
{
    if (!ApplyBackground(control, value, &wxStowlet::SetItemBackground))
        return;
    control.PreDrawItemBitmaps(); // items are always drawn from their caches
    control.Refresh();
}

void ApplyButtonBackground(wxStowlet& control, const wxVariant& value)
{
    if (ApplyBackground(control, value, &wxStowlet::SetButtonBackground))
        control.Refresh();
}

// The window's own colour and the two border pens have setters that do not repaint.
void RepaintAll(wxStowlet& control) { control.Refresh(true, nullptr); }

// How the sheet shows an entry of the control's settings list: its row kind, and whether an edit
// repaints the whole control afterwards (a colour kept as a pen has a setter that does not).
struct ListRow
{
    Kind kind;
    bool repaintAll;
};

// The row of each kind of the list's entries.
namespace RowOfKind {
constexpr ListRow Flag { Kind::Flag, false };
constexpr ListRow Number { Kind::Length, false };
constexpr ListRow Choice { Kind::Style, false };
constexpr ListRow Path { Kind::Image, false };
constexpr ListRow Colour { Kind::Colour, false };
constexpr ListRow Font { Kind::Font, false };
constexpr ListRow Pen { Kind::Colour, true };
} // namespace RowOfKind

// The choice row offers the style's two labels; another choice entry would show them too.
#define IS_STYLE_CHOICE(Name, member, ListKind, Default, Effect)                                   \
    &&(std::string_view(#ListKind) != "Choice" || std::string_view(#Name) == "Style")
static_assert(true WXSTOWLET_SETTINGS(IS_STYLE_CHOICE),
    "a choice entry other than Style needs its own labels in CreateRow");
#undef IS_STYLE_CHOICE

template <Kind K, auto Get> wxVariant RowValue(const wxStowlet& control)
{
    if constexpr (K == Kind::Flag)
        return wxVariant(bool((control.*Get)()));
    else if constexpr (K == Kind::Colour)
        return WXVARIANT(wxColour((control.*Get)()));
    else if constexpr (K == Kind::Font)
        return WXVARIANT(wxFont((control.*Get)()));
    else if constexpr (K == Kind::Length || K == Kind::Style)
        return wxVariant(long((control.*Get)()));
    else
        return wxVariant(wxString((control.*Get)()));
}

template <Kind K, auto Set, bool RepaintAfter>
void ApplyRow(wxStowlet& control, const wxVariant& value)
{
    if constexpr (K == Kind::Flag)
        (control.*Set)(value.GetBool());
    else if constexpr (K == Kind::Colour)
        (control.*Set)(ColourOf(value));
    else if constexpr (K == Kind::Font)
        (control.*Set)(FontOf(value));
    else if constexpr (K == Kind::Length || K == Kind::Style)
        (control.*Set)(int(value.GetLong()));
    else
        (control.*Set)(value.GetString());
    if constexpr (RepaintAfter)
        RepaintAll(control);
}

template <const ListRow& Row, auto Get, auto Set> constexpr Setting ListSetting(const char* name)
{
    return { name, Row.kind, &RowValue<Row.kind, Get>, &ApplyRow<Row.kind, Set, Row.repaintAll> };
}

// The row of the list's entry Name: its kind and accessors follow from the entry.
#define LIST_ROW(Name, member, ListKind, Default, Effect)                                          \
    ListSetting<RowOfKind::ListKind, &wxStowlet::Get##Name, &wxStowlet::Set##Name>(#Name),
#define BACKGROUND(Label, Group)                                                                   \
    Setting                                                                                        \
    {                                                                                              \
        Label, Kind::Background,                                                                   \
            [](const wxStowlet& c) {                                                               \
                return BackgroundValue(c.Get##Group##NormalBackground(),                           \
                    c.Get##Group##HoverBackground(), c.Get##Group##SelectedBackground());          \
            },                                                                                     \
            Apply##Group##Background, [](const wxStowlet& c, std::vector<wxString>& out) {         \
                SetLocations(c.Get##Group##NormalBackground(), out);                               \
                SetLocations(c.Get##Group##HoverBackground(), out);                                \
                SetLocations(c.Get##Group##SelectedBackground(), out);                             \
            }                                                                                      \
    }

// In the order in which a refresh fills the rows and a snapshot is applied: every entry of the
// settings list in the list's order, then the rows that are no entry of it. The bitmap sets come
// after the pre-draw switch and the sizes, so the caches they rebuild are made from both.
const Setting kSettings[] = {
    WXSTOWLET_SETTINGS(LIST_ROW)
    // The window's own colour.
    { "BackgroundColour", Kind::Colour,
        [](const wxStowlet& c) { return WXVARIANT(wxColour(c.GetBackgroundColour())); },
        [](wxStowlet& c, const wxVariant& v) {
            c.SetBackgroundColour(ColourOf(v));
            RepaintAll(c);
        } },
    BACKGROUND(wxTRANSLATE("Tab Background"), Tab),
    BACKGROUND(wxTRANSLATE("Item Background"), Item),
    BACKGROUND(wxTRANSLATE("Button Background"), Button),
};

#undef LIST_ROW
#undef BACKGROUND

const Setting* FindSetting(const wxString& name)
{
    for (const Setting& setting : kSettings) {
        if (name == setting.name)
            return &setting;
    }
    return nullptr;
}

// ---- the layout -------------------------------------------------------------------------------

struct Category
{
    const char* label;
    std::initializer_list<const char*> rows; // in the order they are appended
};

// The grid sorts what it shows; this is only the order of appending.
const Category kLayout[] = {
    { wxTRANSLATE("Appearance"),
        { "Style", "ItemsTransparent", "SelectedItemTransparent", "UseBackground", "UseStdArrows",
            "PreDrawBackgrounds", "SelectNewTab", "ShowSelectionAlways", "BackgroundColour",
            "BorderHighlightColour", "BorderShadowColour", "Background" } },
    { wxTRANSLATE("Items"),
        { "Item Background", "ItemNormalFont", "ItemHoverFont", "ItemSelectedFont",
            "ItemTextColour", "ItemHeight", "ItemSpacing", "ItemCaptionSpacing", "ItemNormalColour",
            "ItemHoverColour", "ItemSelectedColour", "UseItemNormalBackground",
            "UseItemHoverBackground", "UseItemSelectedBackground", "FilterHighlightColour",
            "FilterHighlightTextColour" } },
    { wxTRANSLATE("Tabs"),
        { "Tab Background", "TabNormalFont", "TabHoverFont", "TabSelectedFont", "TabTextColour",
            "TabHeight", "TabSpacing", "TabCaptionSpacing", "TabNormalColour", "TabHoverColour",
            "TabSelectedColour", "UseTabBackground" } },
    { wxTRANSLATE("Buttons"),
        { "Button Background", "ButtonNormalColour", "ButtonHoverColour", "ButtonSelectedColour",
            "UseButtonBackground" } },
};

wxPGProperty* CreateRow(const Setting& setting)
{
    const wxString name = setting.name;
    switch (setting.kind) {
    case Kind::Style: {
        wxArrayString labels;
        labels.Add(_("List"));
        labels.Add(_("Thumbnails"));
        return new wxEnumProperty(name, name, labels, wxArrayInt(), 0);
    }
    case Kind::Flag:
        return new wxBoolProperty(name, name);
    case Kind::Colour:
        return new StrictColourProperty(name, name);
    case Kind::Font:
        return new wxFontProperty(name, name, *wxNORMAL_FONT);
    case Kind::Length:
        return new wxIntProperty(name, name);
    case Kind::Image:
        return new wxAdvImageFileProperty(name, name);
    case Kind::Background:
        return new wxToolObjectBackgroundInfoProperty(wxGetTranslation(name), name);
    }
    return nullptr;
}

// What a background row showed before the user's edit, kept with the row, so that an edit
// hands the control only the paths the user changed, whatever the other eight hold.
class ShownBackground : public wxClientData
{
public:
    explicit ShownBackground(const wxToolObjectBackgroundInfo& shown)
        : value(shown)
    {
    }
    wxToolObjectBackgroundInfo value;
};

void RememberShown(wxPGProperty* row)
{
    const wxToolObjectBackgroundInfo* info = wxToolObjectBackgroundInfoFromVariant(row->GetValue());
    row->SetClientObject(new ShownBackground(info ? *info : wxToolObjectBackgroundInfo()));
}

// The control's current paths with every path the edit changed replaced by the edited one.
wxVariant MergeEdit(wxPGProperty* row, const wxVariant& edited, const wxVariant& control)
{
    const wxToolObjectBackgroundInfo* now = wxToolObjectBackgroundInfoFromVariant(edited);
    const wxToolObjectBackgroundInfo* current = wxToolObjectBackgroundInfoFromVariant(control);
    const ShownBackground* shown = static_cast<ShownBackground*>(row->GetClientObject());
    if (!now || !current || !shown)
        return edited;
    wxToolObjectBackgroundInfo before = shown->value, after = *now, merged = *current;
    for (int state = 0; state < 3; ++state) {
        for (int part = 0; part < 3; ++part) {
            if (after.Set(state).Field(part) != before.Set(state).Field(part))
                merged.Set(state).Field(part) = after.Set(state).Field(part);
        }
    }
    return WXVARIANT(merged);
}

// Writes the control's value into one row; raises no change notification.
void FillRow(
    wxPropertyGrid* grid, wxPGProperty* row, const Setting& setting, const wxStowlet& control)
{
    const wxVariant value = setting.get(control);
    if (auto* colourRow = dynamic_cast<StrictColourProperty*>(row))
        colourRow->ShowFollowing(control.GetSystemColour(setting.name));
    // The row offers only "List" and "Thumbnails"; any other style shows as no choice.
    if (setting.kind == Kind::Style && value.GetLong() != 0 && value.GetLong() != 1)
        grid->SetPropertyValueUnspecified(row);
    else
        grid->SetPropertyValue(row, value);
    if (setting.kind == Kind::Background)
        RememberShown(row);
}

// The grid's own sorting ignores case; rows are shown in character-code order instead, so
// "SelectNewTab" comes before "SelectedItemTransparent".
int CompareLabels(wxPropertyGrid*, wxPGProperty* a, wxPGProperty* b)
{
    return a->GetLabel().Cmp(b->GetLabel());
}

bool AnySkinBitmapsUsed(const wxStowlet& control)
{
    return control.GetUseBackground() || control.GetUseTabBackground()
        || control.GetUseButtonBackground() || control.GetUseItemNormalBackground()
        || control.GetUseItemHoverBackground() || control.GetUseItemSelectedBackground();
}

} // namespace

// ---- snapshots of the whole skin ----------------------------------------------------------------

SkinState CaptureSkin(const wxStowlet& control)
{
    SkinState state;
    for (const Setting& setting : kSettings) {
        state.settings.push_back(setting.get(control));
        state.systemColours.push_back(
            setting.kind == Kind::Colour ? control.GetSystemColour(setting.name) : wxString());
    }
    control.GetTabIcons(state.tabIcons, state.tabIconWidth, state.tabIconHeight);
    control.GetItemIcons(state.itemIcons, state.itemIconWidth, state.itemIconHeight);
    state.folder = wxGetCwd();
    // Where the control found each picture, in the order ForEachPath visits their paths.
    for (const Setting& setting : kSettings) {
        if (setting.kind == Kind::Image) // the one picture row of the list: Background
            state.locations.push_back(control.GetBackgroundOrigin().GetLocation());
        else if (setting.locations)
            setting.locations(control, state.locations);
    }
    state.locations.push_back(control.GetTabIconsOrigin().GetLocation());
    state.locations.push_back(control.GetItemIconsOrigin().GetLocation());
    return state;
}

void ApplySkin(wxStowlet& control, const SkinState& state)
{
    if (state.settings.size() != std::size(kSettings))
        return;
    if (!state.folder.empty())
        wxSetWorkingDirectory(state.folder);
    for (size_t i = 0; i < state.settings.size(); ++i)
        kSettings[i].apply(control, state.settings[i]);
    // The values above hold; a colour that followed a system colour by name follows it again.
    for (size_t i = 0; i < state.systemColours.size() && i < std::size(kSettings); ++i) {
        if (!state.systemColours[i].empty())
            control.SetSystemColour(kSettings[i].name, state.systemColours[i]);
    }
    control.SetTabIcons(state.tabIcons, state.tabIconWidth, state.tabIconHeight, true);
    control.SetItemIcons(state.itemIcons, state.itemIconWidth, state.itemIconHeight, true);
    control.UpdateLayout();
    control.Refresh();
}

void SkinState::ForEachPath(const std::function<void(wxString& path)>& visit)
{
    if (settings.size() != std::size(kSettings))
        return;
    for (size_t i = 0; i < settings.size(); ++i) {
        if (kSettings[i].kind == Kind::Image) {
            wxString path = settings[i].GetString();
            visit(path);
            settings[i] = path;
        } else if (kSettings[i].kind == Kind::Background) {
            const wxToolObjectBackgroundInfo* info
                = wxToolObjectBackgroundInfoFromVariant(settings[i]);
            if (!info)
                continue;
            wxToolObjectBackgroundInfo changed = *info;
            for (int state = 0; state < 3; ++state)
                for (int part = 0; part < 3; ++part)
                    visit(changed.Set(state).Field(part));
            settings[i] = WXVARIANT(changed);
        }
    }
    visit(tabIcons);
    visit(itemIcons);
}

void StowletTestFrame::ReportClamp(const wxString& row, long long typed, long long kept)
{
    const wxString text
        = wxString::Format(_("%s: %lld is out of the range 0 to %lld; %lld is used."), row, typed,
            (long long)kMaxLength, kept);
    ShowSheetMessage(text);
}

void StowletTestFrame::ShowSheetMessage(const wxString& text)
{
    if (wxStatusBar* bar = GetStatusBar())
        bar->SetStatusText(text, 0);
    ShowSheetHelp(text);
}

void StowletTestFrame::ShowSheetHelp(const wxString& text)
{
    if (!m_sheetHelp)
        return;
    // Wrapped to the pane's width: a line naming the flags that hide a colour is long.
    m_sheetHelp->SetLabel(text);
    m_sheetHelp->Wrap(std::max(m_sheetHelp->GetClientSize().x, 40));
}

void StowletTestFrame::OnPropertyGridSelected(wxPropertyGridEvent& event)
{
    event.Skip();
    if (!m_sheetHelp)
        return;
    wxPGProperty* row = event.GetProperty();
    ShowSheetHelp(row ? RowDescription(row->GetName()) : wxString());
}

// ---- the frame's three functions --------------------------------------------------------------

void StowletTestFrame::PopulatePropertyGrid()
{
    m_propertyGrid->SetSortFunction(CompareLabels);
    {
        // Frozen, the grid sorts and measures its rows once, not after every row added.
        wxWindowUpdateLocker frozen(m_propertyGrid);
        for (const Category& category : kLayout) {
            m_propertyGrid->Append(new wxPropertyCategory(_(category.label), category.label));
            for (const char* name : category.rows) {
                const Setting* setting = FindSetting(name);
                wxPGProperty* row = m_propertyGrid->Append(CreateRow(*setting));
                // Every row shows the control's value from the start, fonts and backgrounds too.
                FillRow(m_propertyGrid, row, *setting, *m_palette);
                row->SetHelpString(RowDescription(name));
            }
        }
    }
    // A check box says on or off in less room than "False".
    m_propertyGrid->SetPropertyAttributeAll(wxPG_BOOL_USE_CHECKBOX, true);
    FitLabelColumn();
}

// The label column as wide as the longest row name in bold (a modified row is drawn bold),
// so that no name is cut.
void StowletTestFrame::FitLabelColumn()
{
    m_propertyGrid->SetSplitterLeft(true);
    // Many sub-rows share a name ("Point Size", "Left"): each name is measured once per font.
    std::vector<wxString> labels;
    for (wxPropertyGridIterator it = m_propertyGrid->GetIterator(); !it.AtEnd(); ++it)
        labels.push_back((*it)->GetLabel());
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    wxClientDC dc(m_propertyGrid);
    const wxFont normal = m_propertyGrid->GetFont();
    std::vector<int> plain;
    dc.SetFont(normal);
    for (const wxString& label : labels)
        plain.push_back(dc.GetTextExtent(label).x);
    dc.SetFont(normal.Bold());
    int extra = 0;
    for (size_t i = 0; i < labels.size(); ++i)
        extra = std::max(extra, dc.GetTextExtent(labels[i]).x - plain[i]);
    m_propertyGrid->SetSplitterPosition(m_propertyGrid->GetSplitterPosition() + extra + 4);
}

void StowletTestFrame::UpdatePropertyGrid()
{
    // Each new value would repaint the grid at once; one repaint at the end is enough.
    wxWindowUpdateLocker noRepaints(m_propertyGrid);
    for (const Setting& setting : kSettings) {
        if (wxPGProperty* row = m_propertyGrid->GetPropertyByName(setting.name))
            FillRow(m_propertyGrid, row, setting, *m_palette);
    }
    m_toggleSkin->SetValue(AnySkinBitmapsUsed(*m_palette));
}

void StowletTestFrame::OnPropertyGridChanged(wxPropertyGridEvent& event)
{
    wxPGProperty* row = event.GetProperty();
    if (!row)
        return;
    const Setting* setting = FindSetting(row->GetName());
    if (!setting)
        return;
    wxVariant value = row->GetValue();
    if (value.IsNull())
        return;
    const SkinState before = CaptureSkin(*m_palette);
    switch (setting->kind) {
    case Kind::Length: {
        // Read as 64 bits, made positive and limited before it is narrowed for the control.
        const long long typed = value.GetType() == "longlong" ? value.GetLongLong().GetValue()
                                                              : (long long)value.GetLong();
        const bool beyond = typed > kMaxLength || typed < -kMaxLength;
        const long long kept = beyond ? kMaxLength : (typed < 0 ? -typed : typed);
        if (beyond)
            ReportClamp(setting->name, typed, kept);
        value = long(kept);
        m_propertyGrid->SetPropertyValue(row, value);
        break;
    }
    case Kind::Image:
        // The row shows the file name only; the control needs the whole path.
        value = row->GetValueAsString(wxPG_FULL_VALUE);
        break;
    case Kind::Background:
        value = MergeEdit(row, value, setting->get(*m_palette));
        RememberShown(row);
        break;
    default:
        break;
    }
    setting->apply(*m_palette, value);
    // A system colour picked from a colour row's list is followed by name.
    if (const auto* colourRow = dynamic_cast<const StrictColourProperty*>(row)) {
        const wxString picked = colourRow->TakePickedSystemColour();
        if (!picked.empty())
            m_palette->SetSystemColour(setting->name, picked);
        FillRow(m_propertyGrid, row, *setting, *m_palette); // the name it follows, or none
    }
    RecordSkinChange(setting->name, before);
}

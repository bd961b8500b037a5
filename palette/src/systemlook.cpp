// The system colours a control follows, the readable text colours derived from them, and the
// theme changes that renew them.
#include "systemlook.h"

#include <algorithm>
#include <cmath>

#include <wx/event.h>
#include <wx/log.h>

#include "controlimpl.h"
#include "settingkinds.h"
#include "wxstowlet/control.h"

namespace wxStowletInternal {

// --- contrast --------------------------------------------------------------------------------

namespace {

// Undoes the sRGB transfer curve, taking a byte to linear light from 0 to 1. Near black the curve
// is a straight line: channel 10 is 0.039 and is divided by 12.92, while channel 11 is 0.043 and
// takes the power branch.
double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

// The weights add up to 1, so black gives 0 and white gives 1. Alpha is not read: a translucent
// colour must go through StowletOver first.
double StowletLuminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green())
        + 0.0722 * Linear(colour.Blue());
}

double StowletContrast(const wxColour& a, const wxColour& b)
{
    const double la = StowletLuminance(a), lb = StowletLuminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white on black is 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wxColour StowletOver(const wxColour& top, const wxColour& under)
{
    const double a = top.Alpha() / 255.0;
    auto mix = [a](unsigned char t, unsigned char u) {
        // A weighted mean of two bytes stays within 0 to 255, so the cast cannot wrap. Alpha 128
        // gives a weight of about 0.502, so white over black becomes 128.
        return static_cast<unsigned char>(std::lround(t * a + u * (1 - a)));
    };
    // Built from three channels, so the result is opaque and can be measured by StowletLuminance.
    return wxColour(mix(top.Red(), under.Red()), mix(top.Green(), under.Green()),
        mix(top.Blue(), under.Blue()));
}

wxColour StowletReadable(
    const wxColour& preferred, const wxColour& alternative, const wxColour& fill, double ratio)
{
    if (StowletContrast(preferred, fill) >= ratio)
        return preferred;
    // FocusMarkOn passes an empty colour to say there is no alternative; the check keeps it from
    // being measured.
    if (alternative.IsOk() && StowletContrast(alternative, fill) >= ratio)
        return alternative;
    // Returned without another test against ratio, so a caller asking for more than black or white
    // can reach gets the better of the two. On a fill of grey 119 black reaches about 4.69 and
    // white 4.48, so black is taken; a tie also goes to black.
    return StowletContrast(*wxBLACK, fill) >= StowletContrast(*wxWHITE, fill) ? *wxBLACK : *wxWHITE;
}

namespace {

// readable moved towards fill as far as it stays readable: the dimmed text of a disabled control.
wxColour Dimmed(const wxColour& readable, const wxColour& fill)
{
    // The colour a share t of the way to fill: 0 is readable itself, 1 would be the fill.
    auto at = [&](double t) {
        auto mix = [t](unsigned char r, unsigned char f) {
            return static_cast<unsigned char>(std::lround(r * (1 - t) + f * t));
        };
        return wxColour(mix(readable.Red(), fill.Red()), mix(readable.Green(), fill.Green()),
            mix(readable.Blue(), fill.Blue()));
    };
    // The search keeps low at a share whose colour passes. That holds at the start only because
    // the caller passes a colour StowletReadable has already brought to the ratio.
    double low = 0, high = 0.6; // never more than the way to a faint ghost
    // Contrast falls as the colour nears the fill, so halving finds the limit. Twelve halvings
    // narrow 0.6 to about 0.00015, much finer than one channel step. For black on white 0.3 and
    // 0.45 pass, 0.525 fails, and the search settles on grey 118.
    for (int step = 0; step < 12; ++step) {
        const double mid = (low + high) / 2;
        (StowletContrast(at(mid), fill) >= kStowletTextContrast ? low : high) = mid;
    }
    // The last share that passed, not the midpoint, which might fall just short of the ratio.
    return at(low);
}

// --- system colour names ---------------------------------------------------------------------

struct SystemColourName
{
    wxSystemColour index;
    const char* name;
};

// Serves the lookups in both directions, the list of names and the search in ThemeBackground. That
// search compares colour values and takes the first match, so row order matters: where Menu and
// Window have the same colour, Menu is found.
const SystemColourName kSystemColours[] = {
    { wxSYS_COLOUR_SCROLLBAR, "Scrollbar" },
    { wxSYS_COLOUR_DESKTOP, "Desktop" },
    { wxSYS_COLOUR_ACTIVECAPTION, "ActiveCaption" },
    { wxSYS_COLOUR_INACTIVECAPTION, "InactiveCaption" },
    { wxSYS_COLOUR_MENU, "Menu" },
    { wxSYS_COLOUR_WINDOW, "Window" },
    { wxSYS_COLOUR_WINDOWFRAME, "WindowFrame" },
    { wxSYS_COLOUR_MENUTEXT, "MenuText" },
    { wxSYS_COLOUR_WINDOWTEXT, "WindowText" },
    { wxSYS_COLOUR_CAPTIONTEXT, "CaptionText" },
    { wxSYS_COLOUR_ACTIVEBORDER, "ActiveBorder" },
    { wxSYS_COLOUR_INACTIVEBORDER, "InactiveBorder" },
    { wxSYS_COLOUR_APPWORKSPACE, "AppWorkspace" },
    { wxSYS_COLOUR_HIGHLIGHT, "Highlight" },
    { wxSYS_COLOUR_HIGHLIGHTTEXT, "HighlightText" },
    { wxSYS_COLOUR_BTNFACE, "ButtonFace" },
    { wxSYS_COLOUR_BTNSHADOW, "ButtonShadow" },
    { wxSYS_COLOUR_GRAYTEXT, "GrayText" },
    { wxSYS_COLOUR_BTNTEXT, "ButtonText" },
    { wxSYS_COLOUR_INACTIVECAPTIONTEXT, "InactiveCaptionText" },
    { wxSYS_COLOUR_BTNHIGHLIGHT, "ButtonHighlight" },
    { wxSYS_COLOUR_3DDKSHADOW, "3DDarkShadow" },
    { wxSYS_COLOUR_3DLIGHT, "3DLight" },
    { wxSYS_COLOUR_INFOTEXT, "InfoText" },
    { wxSYS_COLOUR_INFOBK, "InfoBackground" },
    { wxSYS_COLOUR_LISTBOX, "ListBox" },
    { wxSYS_COLOUR_HOTLIGHT, "HotLight" },
    { wxSYS_COLOUR_GRADIENTACTIVECAPTION, "GradientActiveCaption" },
    { wxSYS_COLOUR_GRADIENTINACTIVECAPTION, "GradientInactiveCaption" },
    { wxSYS_COLOUR_MENUHILIGHT, "MenuHighlight" },
    { wxSYS_COLOUR_MENUBAR, "MenuBar" },
    { wxSYS_COLOUR_LISTBOXTEXT, "ListBoxText" },
    { wxSYS_COLOUR_LISTBOXHIGHLIGHTTEXT, "ListBoxHighlightText" },
};

} // namespace

// The comparison is case-sensitive. When the name is unknown, index is left as it was, so callers
// must test the result before reading it.
bool StowletFindSystemColour(const wxString& name, wxSystemColour& index)
{
    for (const SystemColourName& c : kSystemColours)
        if (name == c.name) {
            index = c.index;
            return true;
        }
    return false;
}

wxString StowletSystemColourName(wxSystemColour index)
{
    for (const SystemColourName& c : kSystemColours)
        if (c.index == index)
            return c.name;
    // Empty for an index without a row, such as wxSYS_COLOUR_MAX.
    return wxString();
}

wxArrayString StowletSystemColourNames()
{
    wxArrayString names;
    for (const SystemColourName& c : kSystemColours)
        names.push_back(c.name);
    return names;
}

// --- the colour settings ---------------------------------------------------------------------

namespace {

// The system colour a new window of the control's class takes as its background, found among
// the system colours when the first control is made: the toolkit does not renew its default
// attributes of a class when the theme changes. wxSYS_COLOUR_MAX when none matches.
wxSystemColour g_themeBackground = wxSYS_COLOUR_MAX;

// The window's own background colour by the theme now, as a new control takes it.
wxColour ThemeBackground(const wxStowlet& control)
{
    // The match is kept for the whole process and shared by all controls. Later calls ask the
    // system for that index again, which is how a new theme's value is seen.
    if (g_themeBackground == wxSYS_COLOUR_MAX) {
        const wxColour colour = control.GetDefaultAttributes().colBg;
        for (const SystemColourName& c : kSystemColours)
            if (wxSystemSettings::GetColour(c.index) == colour) {
                g_themeBackground = c.index;
                break;
            }
        // With no match the class's own colour is used and the index stays unset, so the next call
        // searches again.
        if (g_themeBackground == wxSYS_COLOUR_MAX)
            return colour;
    }
    return wxSystemSettings::GetColour(g_themeBackground);
}

// One row of the table that lets the rest of the code read, write and compute the default of a
// setting by its index, without knowing its getter or setter.
struct ColourSetting
{
    const char* name;
    wxColour (*get)(const wxStowlet&);
    void (*set)(wxStowlet&, const wxColour&);
    // The default now: the settings list's, computed from the control's background colour.
    wxColour (*byDefault)(const wxStowlet&);
    bool border; // a frame's edge, which a dark theme draws in shades of its background
};

// Applied by WXSTOWLET_SETTINGS to each entry of the list; the entry's Kind is pasted on to choose
// a macro below. Kinds that hold no colour expand to nothing and so leave no row. A new kind needs
// its own macro here or the table does not compile.
#define STOWLET_COLOUR_SETTING(Name, member, Kind, Default, Effect)                                \
    STOWLET_COLOUR_SETTING_##Kind(Name, Default)
#define STOWLET_COLOUR_SETTING_Flag(Name, Default)
#define STOWLET_COLOUR_SETTING_Number(Name, Default)
#define STOWLET_COLOUR_SETTING_Choice(Name, Default)
#define STOWLET_COLOUR_SETTING_Path(Name, Default)
#define STOWLET_COLOUR_SETTING_Font(Name, Default)
// A Default expression may refer to the local named background, so that name must stay. The cast
// to void silences the unused warning for defaults that don't use it.
#define STOWLET_COLOUR_SETTING_ENTRY(Name, Default, border)                                        \
    { #Name, [](const wxStowlet& c) { return wxColour(c.Get##Name()); },                           \
        [](wxStowlet& c, const wxColour& v) { c.Set##Name(v); },                                   \
        [](const wxStowlet& c) {                                                                   \
            const wxColour background = c.GetBackgroundColour();                                   \
            (void)background;                                                                      \
            return wxColour(Default);                                                              \
        },                                                                                         \
        border },
#define STOWLET_COLOUR_SETTING_Colour(Name, Default)                                               \
    STOWLET_COLOUR_SETTING_ENTRY(Name, Default, false)
#define STOWLET_COLOUR_SETTING_Pen(Name, Default) STOWLET_COLOUR_SETTING_ENTRY(Name, Default, true)

// The window's background first: the defaults of the others copy it.
const ColourSetting kColourSettings[]
    = { { "BackgroundColour", [](const wxStowlet& c) { return c.GetBackgroundColour(); },
            [](wxStowlet& c, const wxColour& v) {
                c.SetBackgroundColour(v);
                c.Refresh();
            },
            ThemeBackground, false },
          WXSTOWLET_SETTINGS(STOWLET_COLOUR_SETTING) };

// Also the size of m_entries, so one setting index names both a table row and its entry.
const int kColourSettingCount = int(WXSIZEOF(kColourSettings));

// The text colour setting of the caption or item looks.
int TextSetting(StowletLookGroup group)
{
    // Looked up once, on first use. Both names must be in the settings list, since Follows indexes
    // with the result unchecked. The button group would get the item setting here, but TextOf
    // returns before asking for it.
    static const int tab = StowletColourSettingIndex("TabTextColour");
    static const int item = StowletColourSettingIndex("ItemTextColour");
    return group == kStowletTabLooks ? tab : item;
}

// The theme's own text colour for a look, tried when the default one is not readable there.
wxSystemColour PairedText(StowletLookGroup group, StowletLookState state)
{
    return group == kStowletItemLooks && state == kStowletHoverLook ? wxSYS_COLOUR_INFOTEXT
                                                                    : wxSYS_COLOUR_BTNTEXT;
}

} // namespace

// Case-sensitive. Index 0 is the window background, which Start and SystemValue rely on.
int StowletColourSettingIndex(const wxString& name)
{
    for (int i = 0; i < kColourSettingCount; ++i)
        if (name == kColourSettings[i].name)
            return i;
    return -1;
}

// --- following the system --------------------------------------------------------------------

StowletSystemLook::StowletSystemLook()
    : m_entries(kColourSettingCount)
{
}

StowletSystemLook::~StowletSystemLook()
{
    // m_control is null when Start never ran. Otherwise the control must still be able to take the
    // call, and the arguments must match those of Bind for the handler to be removed.
    if (m_control)
        m_control->Unbind(wxEVT_SYS_COLOUR_CHANGED, &StowletSystemLook::OnSysColourChanged, this);
}

void StowletSystemLook::Start(wxStowlet& control)
{
    // A second call must not bind the handler twice or judge again which settings are fixed.
    if (m_control)
        return;
    m_control = &control;
    // The values the window was given by default; one set before the window existed is kept.
    for (int i = 0; i < kColourSettingCount; ++i) {
        Entry& e = m_entries[i];
        const ColourSetting& s = kColourSettings[i];
        e.given = i == 0 ? ThemeBackground(control) : s.byDefault(control);
        if (s.get(control) != e.given)
            e.source = Source::Fixed;
    }
    // Run after the loop has told defaults from fixed values, so only the former are touched. It
    // changes those whose system value differs from the plain default, such as borders under a
    // dark theme.
    Follow(control);
    control.Bind(wxEVT_SYS_COLOUR_CHANGED, &StowletSystemLook::OnSysColourChanged, this);
}

void StowletSystemLook::Name(wxStowlet& control, int setting, wxSystemColour index)
{
    if (setting < 0 || setting >= kColourSettingCount)
        return;
    Entry& e = m_entries[setting];
    e.source = Source::Named;
    e.index = index;
    e.given = wxSystemSettings::GetColour(index);
    // A setter that reports its write through StowletSettingStored would end in Fix and undo the
    // naming; the flag makes Fix ignore it.
    m_writing = true;
    kColourSettings[setting].set(control, e.given);
    m_writing = false;
}

void StowletSystemLook::Fix(int setting)
{
    // Only the source changes; the colour stored in the control stays. An index of -1 is ignored.
    if (!m_writing && setting >= 0 && setting < kColourSettingCount)
        m_entries[setting].source = Source::Fixed;
}

bool StowletSystemLook::NameOf(const wxStowlet& control, int setting, wxSystemColour& index) const
{
    // The range test has to come first, because Follows indexes the entries unchecked. A named
    // setting that has since been given another colour has no name any more.
    if (setting < 0 || setting >= kColourSettingCount || !Follows(control, setting)
        || m_entries[setting].source != Source::Named)
        return false;
    index = m_entries[setting].index;
    return true;
}

bool StowletSystemLook::Follows(const wxStowlet& control, int setting) const
{
    // Both tests are needed: the source catches setters that report through Fix, the value those
    // that don't. Setting the very colour last given, without a report, leaves the setting
    // following.
    const Entry& e = m_entries[setting];
    // A setter that gave it another value since took it off the system.
    return e.source != Source::Fixed && kColourSettings[setting].get(control) == e.given;
}

wxColour StowletSystemLook::SystemValue(const wxStowlet& control, int setting) const
{
    const Entry& e = m_entries[setting];
    // A named colour is used as the system has it, before the border rule, so a named border is
    // not shaded.
    if (e.source == Source::Named)
        return wxSystemSettings::GetColour(e.index);
    if (setting == 0)
        return ThemeBackground(control);
    const ColourSetting& s = kColourSettings[setting];
    if (s.border && wxSystemSettings::GetAppearance().IsDark()) {
        // White and grey edges glare on a dark background: shades of it instead.
        const wxColour background = control.GetBackgroundColour();
        // 100 would leave the background as it is: 140 lightens it and 60 darkens it. A white
        // default edge has luminance 1 and becomes the lighter shade; mid grey 128 has about 0.22
        // and becomes the darker one.
        return StowletLuminance(s.byDefault(control)) > 0.5 ? background.ChangeLightness(140)
                                                            : background.ChangeLightness(60);
    }
    return s.byDefault(control);
}

void StowletSystemLook::Follow(wxStowlet& control)
{
    // Fetched here once per theme change, so TextOf need not ask the system on each draw.
    for (int group = 0; group < 3; ++group)
        for (int state = 0; state < 3; ++state)
            m_derived[group][state].paired = wxSystemSettings::GetColour(
                PairedText(StowletLookGroup(group), StowletLookState(state)));
    // In table order: the background first, which the defaults of the others copy.
    for (int i = 0; i < kColourSettingCount; ++i) {
        // Tested against the old given value, so it must come before given is replaced below.
        if (!Follows(control, i))
            continue;
        Entry& e = m_entries[i];
        const wxColour value = SystemValue(control, i);
        if (value == e.given)
            continue;
        // Recorded together with the write: if given and the control's value differed afterwards,
        // Follows would take the setting for a host's and the next theme change would pass it by.
        e.given = value;
        m_writing = true;
        kColourSettings[i].set(control, value);
        m_writing = false;
    }
}

void StowletSystemLook::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    event.Skip(); // the toolkit passes it on to the children
    if (!m_control)
        return;
    // The derived text colours need no clearing: TextOf compares its inputs and derives again
    // where they changed.
    Follow(*m_control);
    m_control->Refresh();
}

// --- readable text ---------------------------------------------------------------------------

wxColour StowletSystemLook::FillUnder(const wxStowlet& control, const StowletLook& look) const
{
    const wxColour background = control.GetBackgroundColour();
    // A look that paints no fill of its own shows the window's background behind its text.
    if (look.useBackground || look.transparent || !look.fill)
        return background;
    return StowletOver(*look.fill, background);
}

const wxColour* StowletSystemLook::TextOf(
    const wxStowlet& control, StowletLookGroup group, const StowletLook& look) const
{
    // The look's own pointer is returned, null included, for buttons, before Start has run, and
    // where the host or a skin has set the text colour.
    if (!look.text || group == kStowletButtonLooks || !m_control
        || !Follows(control, TextSetting(group)))
        return look.text;
    const bool enabled = control.IsEnabled();
    const wxColour fill = FillUnder(control, look);
    // One cached result for each group and state. The members are mutable because drawing calls
    // this on a const object.
    Derived& d = m_derived[group][look.state];
    const wxColour& alternative = d.paired;
    // Derivation takes many power computations, so it is repeated only when one of its four inputs
    // differs from the last call.
    if (!(d.text == *look.text && d.fill == fill && d.alternative == alternative
            && d.enabled == enabled)) {
        d.text = *look.text;
        d.enabled = enabled;
        d.fill = fill;
        d.alternative = alternative;
        d.result = StowletReadable(*look.text, alternative, fill, kStowletTextContrast);
        // Dimmed after the readable colour is chosen, as its search must start from a colour that
        // passes.
        if (!enabled)
            d.result = Dimmed(d.result, fill);
    }
    // Points into the cache: a later call for the same group and state may overwrite the colour,
    // so use or copy it before then.
    return &d.result;
}

wxColour StowletSystemLook::FocusMarkOn(
    const wxStowlet& control, StowletLookGroup group, const StowletLook& look) const
{
    const wxColour fill = FillUnder(control, look);
    const wxColour focus = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    // A mark needs only 3 : 1, less than the 4.5 : 1 of text, so the theme's highlight colour is
    // kept more often.
    if (StowletContrast(focus, fill) >= kStowletMarkContrast)
        return focus;
    const wxColour* text = TextOf(control, group, look);
    // Derived text already passes here, being measured on the same fill. A text colour set by the
    // host may not, and then black or white is used; black is also tried first where the look has
    // no text colour.
    return StowletReadable(text ? *text : *wxBLACK, wxColour(), fill, kStowletMarkContrast);
}

StowletSystemLook& StowletSystemLookOf(const wxStowlet& control)
{
    return control.m_impl->m_systemLook;
}

void StowletSettingStored(const wxStowlet& control, const char* name)
{
    // Names of settings that are not colours give -1 and are ignored, so setters of other kinds
    // may report here too.
    const int setting = StowletColourSettingIndex(name);
    if (setting >= 0)
        StowletSystemLookOf(control).Fix(setting);
}

wxColour StowletFocusMarkColour(const wxStowlet& control)
{
    const wxStowletTab* tab = control.GetSelectedTab();
    if (!tab)
        return *wxBLACK;
    const wxStowletItem* item = tab->GetItem(tab->GetSelectedIndex());
    const StowletSystemLook& look = StowletSystemLookOf(control);
    // The mark belongs to the selected item only where the tab shows its items; with no such item,
    // or with a window in the tab, it is measured against the caption's look.
    if (item && !tab->GetWindow())
        return look.FocusMarkOn(control, kStowletItemLooks, StowletLookOf(control, *item));
    return look.FocusMarkOn(control, kStowletTabLooks, StowletLookOf(control, *tab));
}

} // namespace wxStowletInternal

// --- the control's system colours ------------------------------------------------------------

using namespace wxStowletInternal;

bool wxStowlet::SetSystemColour(const wxString& setting, const wxString& systemColour)
{
    const int index = StowletColourSettingIndex(setting);
    wxSystemColour colour;
    // Both names are checked before anything changes, so a false result leaves the setting as it
    // was. colour has no value until the lookup succeeds.
    if (index < 0 || !StowletFindSystemColour(systemColour, colour))
        return false;
    StowletSystemLookOf(*this).Name(*this, index, colour);
    return true;
}

wxString wxStowlet::GetSystemColour(const wxString& setting) const
{
    wxSystemColour colour;
    // An unknown setting arrives as -1, which NameOf rejects, so it gives the same empty string as
    // a setting that follows no named colour.
    if (!StowletSystemLookOf(*this).NameOf(*this, StowletColourSettingIndex(setting), colour))
        return wxString();
    return StowletSystemColourName(colour);
}

wxArrayString wxStowlet::GetSystemColourNames() { return StowletSystemColourNames(); }

// Colours from the system, kept readable. Internal to the library.
//
// A colour setting either follows the system (its default, or a system colour named by a skin or
// a host) or holds a value of its own. A following setting takes the system's new value when
// the theme changes; one given another value (by a setter, or by a skin without a name) keeps
// it. Text that follows the system is drawn in a colour derived to stay readable (a contrast of
// at least 4.5 : 1) on the fill it is drawn on, which a theme's own pair need not be: a
// translucent tooltip background, a dark theme's light text on a light fill.
#ifndef STOWLET_SYSTEMLOOK_H
#define STOWLET_SYSTEMLOOK_H

#include <vector>

#include <wx/colour.h>
#include <wx/settings.h>
#include <wx/string.h>

#include "look.h"

class wxSysColourChangedEvent;

namespace wxStowletInternal {

// Contrast the text of every look keeps with its fill, and a focus mark with what it is drawn on.
constexpr double kStowletTextContrast = 4.5;
constexpr double kStowletMarkContrast = 3.0;

// The relative luminance of an opaque colour, 0 (black) to 1 (white).
double StowletLuminance(const wxColour& colour);
// The contrast ratio of two opaque colours, 1 to 21.
double StowletContrast(const wxColour& a, const wxColour& b);
// top drawn over under (which is opaque): what the screen shows.
wxColour StowletOver(const wxColour& top, const wxColour& under);
// preferred when it keeps ratio on fill, else alternative when that does, else black or white,
// whichever contrasts more (one of them always reaches 4.58 : 1).
wxColour StowletReadable(
    const wxColour& preferred, const wxColour& alternative, const wxColour& fill, double ratio);

// A system colour by its name in skin files ("WindowText", "InfoBackground", ...), and back.
bool StowletFindSystemColour(const wxString& name, wxSystemColour& index);
wxString StowletSystemColourName(wxSystemColour index);
// Every name, in the toolkit's order of the colours.
wxArrayString StowletSystemColourNames();

// The colour settings that may follow the system: BackgroundColour and every colour (and pen)
// entry of the settings list, by the list's name. -1 for another name.
int StowletColourSettingIndex(const wxString& name);

class StowletSystemLook;
// The control's (made with its private state).
StowletSystemLook& StowletSystemLookOf(const wxStowlet& control);

// A setter stored a value of the settings list's entry name: a colour that followed the system
// holds that value from now on.
void StowletSettingStored(const wxStowlet& control, const char* name);

// The colour of the focus mark now, over what it marks.
wxColour StowletFocusMarkColour(const wxStowlet& control);

// Which colour settings follow the system, and the readable text colours derived from them.
class StowletSystemLook
{
public:
    StowletSystemLook();
    ~StowletSystemLook();
    StowletSystemLook(const StowletSystemLook&) = delete;
    StowletSystemLook& operator=(const StowletSystemLook&) = delete;

    // Once the window exists: every colour still at its default follows the system from now on
    // (and takes the theme's value where the default depends on it), and theme changes are
    // followed.
    void Start(wxStowlet& control);
    // Setting follows the system colour index now and after theme changes.
    void Name(wxStowlet& control, int setting, wxSystemColour index);
    // Setting holds the value it has now, whatever the system does; nothing for the colours this
    // object is writing itself.
    void Fix(int setting);
    // The system colour the setting follows by name; false when none.
    bool NameOf(const wxStowlet& control, int setting, wxSystemColour& index) const;

    // The colour a look's text is drawn in: its own while the text colour is the host's or the
    // skin's, else the derived readable one.
    const wxColour* TextOf(
        const wxStowlet& control, StowletLookGroup group, const StowletLook& look) const;
    // The colour of the focus mark drawn over a look: the theme's focus colour where it shows.
    wxColour FocusMarkOn(
        const wxStowlet& control, StowletLookGroup group, const StowletLook& look) const;

private:
    enum class Source : unsigned char { Fixed, Default, Named };
    struct Entry
    {
        Source source = Source::Default;
        wxSystemColour index = wxSYS_COLOUR_WINDOW; // Named: which one
        wxColour given; // the value it was last given by the system; it follows while it has it
    };
    struct Derived
    {
        wxColour paired; // the theme's own text colour for the look, renewed by theme changes
        wxColour text, fill, alternative; // what it was derived from
        bool enabled = true;
        wxColour result;
    };

    bool Follows(const wxStowlet& control, int setting) const;
    // The value setting has by the system now, as its default or its named colour.
    wxColour SystemValue(const wxStowlet& control, int setting) const;
    // Every following setting takes the system's value now, and the looks their paired text.
    void Follow(wxStowlet& control);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    // The opaque colour a look's text is drawn on.
    wxColour FillUnder(const wxStowlet& control, const StowletLook& look) const;

    wxStowlet* m_control = nullptr; // set by Start
    bool m_writing = false; // a setter called from here is no host's
    std::vector<Entry> m_entries; // one for each colour setting
    mutable Derived m_derived[3][3]; // by group and state
};

} // namespace wxStowletInternal

#endif

// What each kind of entry of the settings list (wxstowlet/settinglist.h) means inside the
// library: the value its setter takes, how the value is stored, and how a default that depends on
// the window is set. Internal to the library.
#ifndef STOWLET_SETTINGKINDS_H
#define STOWLET_SETTINGKINDS_H

#include "wxstowlet/settinglist.h"

namespace wxStowletInternal {

// The kinds, for code that checks or dispatches on an entry's kind at compile time.
enum class StowletSettingKind { Flag, Number, Choice, Path, Colour, Font, Pen };

// StowletSettingKindOf::Name is the kind of the list's entry Name; naming a setting that is not in
// the list does not compile.
namespace StowletSettingKindOf {
#define STOWLET_SETTING_KIND_OF(Name, member, Kind, Default, Effect)                               \
    constexpr StowletSettingKind Name = StowletSettingKind::Kind;
WXSTOWLET_SETTINGS(STOWLET_SETTING_KIND_OF)
#undef STOWLET_SETTING_KIND_OF
} // namespace StowletSettingKindOf

// The type a setter of the kind takes.
#define STOWLET_SETTING_VALUE_Flag bool
#define STOWLET_SETTING_VALUE_Number int
#define STOWLET_SETTING_VALUE_Choice int
#define STOWLET_SETTING_VALUE_Path const wxString&
#define STOWLET_SETTING_VALUE_Colour const wxColour&
#define STOWLET_SETTING_VALUE_Font const wxFont&
#define STOWLET_SETTING_VALUE_Pen const wxColour&

// A value stored as given; a pen's colour as a 1-pixel solid pen.
template <class T> void StowletStoreSetting(T& member, const T& value) { member = value; }
inline void StowletStoreSetting(wxPen& member, const wxColour& colour)
{
    member = wxPen(colour, 1, wxPENSTYLE_SOLID);
}

} // namespace wxStowletInternal

// The member declaration of one entry, for WXSTOWLET_SETTINGS: values of a kind that has a
// constant default are initialised with it; colours, fonts and pens get theirs when the window
// is made.
#define STOWLET_SETTING_MEMBER(Name, member, Kind, Default, Effect)                                \
    STOWLET_SETTING_MEMBER_##Kind(member, Default)
// A Flag member.
#define STOWLET_SETTING_MEMBER_Flag(member, Default) bool m_##member = Default;
// A Number member.
#define STOWLET_SETTING_MEMBER_Number(member, Default) int m_##member = Default;
// A Choice member.
#define STOWLET_SETTING_MEMBER_Choice(member, Default) int m_##member = Default;
// A Path member.
#define STOWLET_SETTING_MEMBER_Path(member, Default) wxString m_##member = Default;
// A Colour member.
#define STOWLET_SETTING_MEMBER_Colour(member, Default) wxColour m_##member;
// A Font member.
#define STOWLET_SETTING_MEMBER_Font(member, Default) wxFont m_##member;
// A Pen member.
#define STOWLET_SETTING_MEMBER_Pen(member, Default) wxPen m_##member;

// Sets the default of an entry whose kind has none in the class (colours, fonts, pens); expanded
// where background and font name the window's own (inside the control's members, hence the
// namespace named in full).
#define STOWLET_SETTING_DEFAULT(Name, member, Kind, Default, Effect)                               \
    STOWLET_SETTING_DEFAULT_##Kind(member, Default)
#define STOWLET_SETTING_DEFAULT_Flag(member, Default)
#define STOWLET_SETTING_DEFAULT_Number(member, Default)
#define STOWLET_SETTING_DEFAULT_Choice(member, Default)
#define STOWLET_SETTING_DEFAULT_Path(member, Default)
// A value set before the window existed is kept.
#define STOWLET_SETTING_DEFAULT_Colour(member, Default)                                            \
    if (!m_impl->m_##member.IsOk())                                                                \
        m_impl->m_##member = Default;
#define STOWLET_SETTING_DEFAULT_Font(member, Default)                                              \
    if (!m_impl->m_##member.IsOk())                                                                \
        m_impl->m_##member = Default;
#define STOWLET_SETTING_DEFAULT_Pen(member, Default)                                               \
    if (!m_impl->m_##member.IsOk())                                                                \
        wxStowletInternal::StowletStoreSetting(m_impl->m_##member, Default);

#endif

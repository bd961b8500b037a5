// The library's messages are looked up in its own catalog, "wxstowlet", and never in the
// host's: a host that loads that catalog (wxTranslations::AddCatalog("wxstowlet")) gets them in
// the user's language, any other host gets the English text as written. po/ extracts every
// STOWLET_TR and STOWLET_TR_NOOP into po/wxstowlet.pot. Internal to the library.
#ifndef STOWLET_TRANSLATE_H
#define STOWLET_TRANSLATE_H

#include <wx/translation.h>

#define STOWLET_TEXT_DOMAIN "wxstowlet"

// The translation of the literal s in the library's catalog (s itself when there is none).
#define STOWLET_TR(s) wxGetTranslation(wxS(s), wxS(STOWLET_TEXT_DOMAIN))

// Marks s for the catalog where it is kept untranslated and looked up later with StowletTr.
#define STOWLET_TR_NOOP(s) s

namespace wxStowletInternal {

// The translation of a message marked with STOWLET_TR_NOOP.
inline const wxString& StowletTr(const char* s)
{
    return wxGetTranslation(wxString::FromUTF8(s), wxS(STOWLET_TEXT_DOMAIN));
}

} // namespace wxStowletInternal

#endif

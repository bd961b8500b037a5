// The editor's translations: the user's locale and the catalogs of the editor, the library and
// the toolkit.
#ifndef STOWLET_EDITOR_TRANSLATIONS_H
#define STOWLET_EDITOR_TRANSLATIONS_H

#include <wx/arrstr.h>

// Switches to the user's locale (wxUILocale::UseDefault) and loads, for the user's language,
// the editor's catalog ("wxstowlet-skineditor"), the library's ("wxstowlet") and the toolkit's
// own, looked up in folders (each holding <lang>/LC_MESSAGES/<domain>.mo) before the toolkit's
// standard places. Without a catalog for the language every text stays as written.
void SetUpTranslations(const wxArrayString& folders);

// The folders an editor started from executablePath looks in: beside it (an uninstalled build),
// the share/locale folder of its prefix (an installed one, also when moved) and the folder it
// was configured to be installed into.
wxArrayString CatalogFolders(const wxString& executablePath);

#endif

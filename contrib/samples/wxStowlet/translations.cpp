#include "translations.h"

#include <wx/filename.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

void SetUpTranslations(const wxArrayString& folders)
{
    // Numbers in skin files do not follow the locale (the writer formats them itself), so the
    // whole of the user's locale can be taken.
    wxUILocale::UseDefault();
    for (const wxString& folder : folders)
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder);
    wxTranslations* translations = new wxTranslations;
    wxTranslations::Set(translations);
    translations->AddStdCatalog();
    translations->AddCatalog("wxstowlet-skineditor");
    translations->AddCatalog("wxstowlet");
}

wxArrayString CatalogFolders(const wxString& executablePath)
{
    wxArrayString folders;
    const wxFileName exe(executablePath);
    folders.Add(exe.GetPath() + "/locale");
    wxFileName prefix(exe.GetPath(), wxString());
    prefix.RemoveLastDir();
    folders.Add(prefix.GetPath() + "/share/locale");
#ifdef STOWLET_INSTALL_LOCALEDIR
    folders.Add(STOWLET_INSTALL_LOCALEDIR);
#endif
    return folders;
}

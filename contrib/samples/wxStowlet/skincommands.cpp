// Loading and saving skins: the commands only choose a file and hand it to the control, whose
// notifications then reach the event log from the event loop.
#include <cstdlib>

#include <wx/filedlg.h>

#include <wxstowlet/stowlet.h>

#include "mainframe.h"

StowletTestFrame::SkinFileChooser StowletTestFrame::chooseSkinFile
    = &StowletTestFrame::ShowSkinFileDialog;

wxFileDialog* StowletTestFrame::CreateSkinFileDialog(wxWindow* parent)
{
    // The toolkit's default style in both commands: an open dialog that asks nothing before an
    // overwrite, demands no existing file and adds no extension.
    wxFileDialog* dialog = new wxFileDialog(parent, _("Select a file"), wxEmptyString,
        wxEmptyString, wxFileSelectorDefaultWildcardStr, wxFD_DEFAULT_STYLE, wxDefaultPosition,
        wxDefaultSize, "filedlg");
    dialog->SetWildcard(_("wxStowlet XML Skin-files (*.xml)|*.xml"));
    return dialog;
}

std::optional<wxString> StowletTestFrame::ShowSkinFileDialog(wxWindow* parent)
{
    wxFileDialog* dialog = CreateSkinFileDialog(parent);
    std::optional<wxString> path;
    if (dialog->ShowModal() == wxID_OK)
        path = dialog->GetPath();
    dialog->Destroy();
    return path;
}

void StowletTestFrame::OnSaveSkin(wxCommandEvent&)
{
    // A failed save is reported by the toolkit's file stream in its own log.
    if (std::optional<wxString> path = chooseSkinFile(this))
        m_palette->SaveSkin(*path);
}

void StowletTestFrame::OnLoadSkin(wxCommandEvent&)
{
    if (std::optional<wxString> path = chooseSkinFile(this)) {
        m_palette->LoadSkin(*path);
        // Laid out again whatever the load gave; the sheet is refilled by OnSkinLoaded.
        m_palette->UpdateLayout();
    }
    GiveItemsRandomIcons();
}

// Every item of every tab gets a random index into the current item icon strip; nothing
// changes without item icons. No repaint: the icons show with the next one.
void StowletTestFrame::GiveItemsRandomIcons()
{
    const int icons = m_palette->GetItemIconCount();
    if (icons <= 0)
        return;
    for (int t = 0; t < m_palette->GetTabCount(); ++t) {
        wxStowletTab* tab = m_palette->GetTab(t);
        for (int i = 0; i < tab->GetItemCount(); ++i)
            tab->GetItem(i)->SetIconIndex(std::rand() % icons);
    }
}

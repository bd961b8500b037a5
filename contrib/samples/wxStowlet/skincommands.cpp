// The skin as a document: New, Load, Save, Save As, Revert and the recent files, the question
// about unsaved changes, the error messages, and the title with its modified mark. The control
// reads and writes the files; its notifications reach the event log from the event loop.
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <wxstowlet/stowlet.h>

#include "contentcommands.h"
#include "mainframe.h"
#include "picturecopies.h"
#include "skinhistory.h"
#include "skinpreview.h"

namespace {

// Only marked for translation here; the dialogs translate it with _() when they are created. The
// part before the bar is shown to the user, the part after it is the file pattern, so a
// translation has to keep the bar and the pattern.
const char* const kSkinWildcard = wxTRANSLATE("wxStowlet XML Skin-files (*.xml)|*.xml");

// Collects what the control logs during one call, so that a failure is reported once, in one
// message that names the file, instead of as a row of toolkit boxes.
class CapturedLog : public wxLog
{
public:
    // Becomes the active log target for as long as the object lives and remembers the one it
    // replaces.
    CapturedLog()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    // Puts the earlier target back. The objects are therefore kept in an inner block that ends
    // before an error is reported or a warning is logged, or that message would land in m_text
    // too.
    ~CapturedLog() override { wxLog::SetActiveTarget(m_previous); }
    const wxString& Text() const { return m_text; }

protected:
    // Takes the record without passing it on, so nothing appears on the screen while the control
    // works.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // The toolkit numbers its levels from the most severe upwards, so a higher value than
        // wxLOG_Warning means mere information, which is dropped.
        if (level > wxLOG_Warning)
            return;
        // The line break goes between messages only: one message stays a single line without a
        // break at its end.
        if (!m_text.empty())
            m_text += "\n";
        m_text += msg;
    }

private:
    // Not owned, only handed back on destruction.
    wxLog* m_previous;
    wxString m_text;
};

// Why fileName is not a skin, or empty when its first element is wxStowletSkin. Only the start
// of the file is read: the control's own reader checks the rest.
wxString NotASkinReason(const wxString& fileName)
{
    // Tested before opening, so that a folder or another special file gets this reason instead of
    // a read error.
    if (!wxFileName::FileExists(fileName))
        return _("the file does not exist or is not a regular file");
    std::ifstream in(fileName.fn_str(), std::ios::binary);
    if (!in)
        return _("the file cannot be read");
    // The prolog and the name of the root element have to fit in these 4096 bytes. A shorter file
    // ends the read early, and gcount then cuts the buffer to what was really read; an empty file
    // leaves it empty and is refused below as not XML.
    std::string head(4096, '\0');
    in.read(&head[0], std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    // Skips the UTF-8 byte order mark, which may stand before the first tag. With fewer than three
    // bytes the comparison simply fails.
    size_t at = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // Each pass skips white space and then one XML declaration, processing instruction or comment;
    // the first other tag ends the loop. For a declaration, a comment and then <wxStowletSkin>,
    // two passes skip and the third breaks with at on the root's '<'.
    for (;;) {
        at = head.find_first_not_of(" \t\r\n", at);
        if (at == std::string::npos || head[at] != '<')
            return _("it is not an XML document");
        const char* close;
        if (head.compare(at, 2, "<?") == 0)
            close = "?>";
        else if (head.compare(at, 4, "<!--") == 0)
            close = "-->";
        else
            break;
        at = head.find(close, at);
        if (at == std::string::npos)
            return _("it is not an XML document");
        // Moves past the closing mark, or the next pass would start on the mark itself and find no
        // '<' there.
        at += std::strlen(close);
    }
    // The name runs from behind '<' to white space, '/' or '>'. With '<' at 22 and a blank at 36
    // the length is 36 - 22 - 1 = 13, the length of "wxStowletSkin". If no such character follows
    // within the buffer, the name is taken as empty and the file is refused.
    const size_t end = head.find_first_of(" \t\r\n/>", at + 1);
    const std::string root = head.substr(at + 1, end == std::string::npos ? 0 : end - at - 1);
    // The name in the message is cut to 64 bytes, so that a file with an endless first tag cannot
    // fill the message box.
    if (root != "wxStowletSkin")
        return wxString::Format(_("its root element is \"%s\", not \"wxStowletSkin\""),
            wxString::FromUTF8(root.substr(0, 64)));
    return wxString();
}

// The file's name without its folder, for the title and the questions; a skin that has no file yet
// is called Untitled.
wxString DisplayName(const wxString& fileName)
{
    return fileName.empty() ? wxString(_("Untitled")) : wxFileName(fileName).GetFullName();
}

} // namespace

// ---- dialogs and questions (replaceable by tests) -------------------------------------------

StowletTestFrame::SkinFileChooser StowletTestFrame::chooseSkinFile
    = &StowletTestFrame::ShowSkinFileDialog;
StowletTestFrame::SkinFileChooser StowletTestFrame::chooseSaveFile
    = &StowletTestFrame::ShowSaveSkinDialog;
// ConfirmDiscard expects wxID_YES to save or wxID_NO to discard. Any other value counts as cancel,
// and a replacement has to keep to that.
StowletTestFrame::ChangesQuestion StowletTestFrame::askSaveChanges
    = &StowletTestFrame::AskSaveChanges;
StowletTestFrame::RevertQuestion StowletTestFrame::askRevert = &StowletTestFrame::AskRevert;
// Called only after chooseSaveFile has returned a path, since the standard answer comes from that
// dialog's check box.
StowletTestFrame::CopyQuestion StowletTestFrame::askCopyPictures
    = &StowletTestFrame::AskCopyPictures;
StowletTestFrame::ErrorReporter StowletTestFrame::reportError = &StowletTestFrame::ShowError;
StowletTestFrame::RemoveQuestion StowletTestFrame::askRemoveRecent
    = &StowletTestFrame::AskRemoveRecent;
StowletTestFrame::ErrorReporter StowletTestFrame::reportNote = &StowletTestFrame::ShowNote;

// The caller owns the dialog and has to call Destroy on it.
wxFileDialog* StowletTestFrame::CreateSkinFileDialog(wxWindow* parent)
{
    // The toolkit's default style: an open dialog that demands no existing file.
    wxFileDialog* dialog = new wxFileDialog(parent, _("Select a file"), wxEmptyString,
        wxEmptyString, wxFileSelectorDefaultWildcardStr, wxFD_DEFAULT_STYLE, wxDefaultPosition,
        wxDefaultSize, "filedlg");
    dialog->SetWildcard(_(kSkinWildcard));
    dialog->SetDirectory(LastSkinFolder());
    return dialog;
}

namespace {

// The last skin folder while the program runs (the configuration keeps it between runs).
wxString g_lastSkinFolder;
const char* const kLastSkinFolderKey = "LastSkinFolder";

} // namespace

// Tries the folder remembered in this run, then the one in the configuration, then the gallery.
// The result can be empty when no demo resources were found either.
wxString StowletTestFrame::LastSkinFolder()
{
    wxString folder = g_lastSkinFolder;
    if (folder.empty()) {
        // Get(false) does not create a configuration object when none is set, so the lookup leaves
        // nothing behind.
        if (wxConfigBase* config = wxConfigBase::Get(false))
            folder = config->Read(kLastSkinFolderKey, wxString());
    }
    // Applies to both sources: a folder that was deleted or unmounted since gives way to the
    // gallery.
    if (folder.empty() || !wxDirExists(folder))
        folder = DemoResourcePath("skins"); // the gallery
    return folder;
}

void StowletTestFrame::SetLastSkinFolder(const wxString& folder)
{
    g_lastSkinFolder = folder;
    if (wxConfigBase* config = wxConfigBase::Get(false))
        config->Write(kLastSkinFolderKey, folder);
}

// Returns no value when the user cancels. The path is copied out before the dialog is destroyed.
std::optional<wxString> StowletTestFrame::ShowSkinFileDialog(wxWindow* parent)
{
    wxFileDialog* dialog = CreateSkinFileDialog(parent);
    std::optional<wxString> path;
    if (dialog->ShowModal() == wxID_OK)
        path = dialog->GetPath();
    dialog->Destroy();
    return path;
}

// The save dialog's own check box: copy the pictures next to the new file. Its last answer is
// what AskCopyPictures gives, so the question needs no second dialog.
namespace {

// A panel around the check box, so that the dialog's extra control can be recognised by its type
// afterwards. The dialog is its parent and destroys it; the panel does the same for the box.
class CopyPicturesControl : public wxPanel
{
public:
    explicit CopyPicturesControl(wxWindow* parent)
        : wxPanel(parent)
    {
        m_box = new wxCheckBox(this, wxID_ANY, _("Copy the pictures next to the skin file"));
        wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(m_box, 0, wxALL, 2);
        SetSizerAndFit(sizer);
    }
    bool IsChecked() const { return m_box->GetValue(); }

private:
    wxCheckBox* m_box;
};

// Carries the answer from ShowSaveSkinDialog to AskCopyPictures, because the dialog and its check
// box are gone by the time the question is asked.
bool g_copyPicturesChecked = false;

// A free function, as the dialog takes a plain function pointer and calls it when it builds its
// extra control.
wxWindow* CreateCopyPicturesControl(wxWindow* parent) { return new CopyPicturesControl(parent); }

} // namespace

wxFileDialog* StowletTestFrame::CreateSaveSkinDialog(wxWindow* parent)
{
    wxFileDialog* dialog = new wxFileDialog(parent, _("Select a file"), wxEmptyString,
        wxEmptyString, _(kSkinWildcard), wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition,
        wxDefaultSize, "filedlg");
    dialog->SetExtraControlCreator(&CreateCopyPicturesControl);
    return dialog;
}

// Adds the extension only where there is none: "blue" becomes "blue.xml", while "blue.skin" stays
// as typed.
wxString StowletTestFrame::WithSkinExtension(const wxString& fileName)
{
    wxFileName name(fileName);
    if (!name.HasExt())
        name.SetExt("xml");
    return name.GetFullPath();
}

// A skin with a file starts in that file's folder under its own name. One without starts in the
// last skin folder as Untitled.xml.
void StowletTestFrame::PrepareSaveDialog(wxFileDialog& dialog) const
{
    const wxString& file = GetSkinFile();
    dialog.SetDirectory(file.empty() ? LastSkinFolder() : wxFileName(file).GetPath());
    dialog.SetFilename(file.empty() ? wxString(_("Untitled.xml")) : wxFileName(file).GetFullName());
}

std::optional<wxString> StowletTestFrame::ShowSaveSkinDialog(wxWindow* parent)
{
    wxFileDialog* dialog = CreateSaveSkinDialog(parent);
    // Under any other parent window the dialog keeps its default folder and an empty name.
    if (const auto* frame = dynamic_cast<const StowletTestFrame*>(parent))
        frame->PrepareSaveDialog(*dialog);
    std::optional<wxString> path;
    // Cleared before each showing, so a cancelled dialog, or one without the extra control, cannot
    // leave the previous answer standing.
    g_copyPicturesChecked = false;
    if (dialog->ShowModal() == wxID_OK) {
        path = WithSkinExtension(dialog->GetPath());
        if (auto* extra = dynamic_cast<CopyPicturesControl*>(dialog->GetExtraControl()))
            g_copyPicturesChecked = extra->IsChecked();
    }
    dialog->Destroy();
    return path;
}

// Returns the button's id. The new labels leave the ids alone: Save is wxID_YES and Don't Save is
// wxID_NO. Cancel is the default button, so a hasty Enter loses nothing.
int StowletTestFrame::AskSaveChanges(wxWindow* parent, const wxString& fileName)
{
    wxMessageDialog dialog(parent,
        wxString::Format(_("Save changes to %s?"), DisplayName(fileName)),
        _("wxStowlet SkinEditor"), wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    dialog.SetExtendedMessage(_("Your changes will be lost if you don't save them."));
    dialog.SetYesNoCancelLabels(_("&Save"), _("&Don't Save"), _("Cancel"));
    return dialog.ShowModal();
}

bool StowletTestFrame::AskRevert(wxWindow* parent, const wxString& fileName)
{
    wxMessageDialog dialog(parent,
        wxString::Format(_("Revert unsaved changes to %s?"), DisplayName(fileName)),
        _("wxStowlet SkinEditor"), wxOK | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    dialog.SetExtendedMessage(_("The changes since the skin was last saved will be lost."));
    dialog.SetOKCancelLabels(_("&Revert"), _("Cancel"));
    return dialog.ShowModal() == wxID_OK;
}

// Only Remove gives true; whatever else ends the dialog keeps the entry.
bool StowletTestFrame::AskRemoveRecent(wxWindow* parent, const wxString& fileName)
{
    wxMessageDialog dialog(parent,
        wxString::Format(_("The skin \"%s\" no longer exists."), fileName),
        _("wxStowlet SkinEditor"), wxYES_NO | wxICON_WARNING);
    dialog.SetExtendedMessage(_("Remove it from the recent skins?"));
    dialog.SetYesNoLabels(_("&Remove"), _("&Keep"));
    return dialog.ShowModal() == wxID_YES;
}

// Asks nothing itself, so its answer is meaningful only right after ShowSaveSkinDialog.
bool StowletTestFrame::AskCopyPictures(wxWindow*) { return g_copyPicturesChecked; }

void StowletTestFrame::ShowError(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, _("wxStowlet SkinEditor"), wxOK | wxICON_ERROR, parent);
}

void StowletTestFrame::ShowNote(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, _("wxStowlet SkinEditor"), wxOK | wxICON_INFORMATION, parent);
}

// ---- the document's state -------------------------------------------------------------------

bool StowletTestFrame::IsModified() const { return m_history && m_history->IsSkinDirty(); }

// Returns a reference into the history's document, which changes with the next load or save. Code
// that goes on to load or save takes a copy first. The static empty string gives the reference
// something to refer to before a history exists.
const wxString& StowletTestFrame::GetSkinFile() const
{
    static const wxString none;
    return m_history ? m_history->Document().path : none;
}

// Brings title, status bar and menu texts in line with the history. A changed blue.xml gives
// "wxStowlet SkinEditor - blue.xml*". The plain program name stands alone while there is no file,
// no change and no skin begun with New.
void StowletTestFrame::UpdateDocumentState()
{
    const wxString& file = GetSkinFile();
    wxString title = _("wxStowlet SkinEditor");
    if (!file.empty() || IsModified() || (m_history && m_history->Document().untitled))
        title += " - " + DisplayName(file) + (IsModified() ? "*" : "");
    if (GetTitle() != title)
        SetTitle(title);
    // The path goes into the second field, if the bar has one. Comparing first avoids needless
    // redrawing, as with the title above.
    if (wxStatusBar* bar = GetStatusBar()) {
        if (bar->GetFieldsCount() > 1 && bar->GetStatusText(1) != file)
            bar->SetStatusText(file, 1);
    }
    if (m_history)
        m_history->SetMenuStrings();
}

// Call this after the control has changed: before is the state from the caller, and the state
// after is captured here. The history has to exist by then.
void StowletTestFrame::RecordSkinChange(const wxString& name, const SkinState& before)
{
    m_history->Submit(new SkinChangeCommand(this, name, before, CaptureSkin(*m_palette)));
    if (m_preview)
        m_preview->Sync();
}

// The control comes first, because the sheet is refreshed from the control's values and would show
// the old ones otherwise.
void StowletTestFrame::RestoreSkin(const SkinState& state)
{
    ApplySkin(*m_palette, state);
    UpdatePropertyGrid();
    if (m_preview)
        m_preview->Sync();
}

wxCommandProcessor* StowletTestFrame::GetHistory() const { return m_history; }

void StowletTestFrame::RecordContentChange(
    const wxString& name, std::function<void()> redo, std::function<void()> undo)
{
    // After an undo or redo the panel shows what exists again (a rename sends no notification).
    auto then = [this](std::function<void()> step) {
        // Wraps a step so that repaint and panel update follow it on both undo and redo. The
        // lambda holds the frame's pointer, so the frame must outlive the commands in its history.
        return [this, step] {
            step();
            m_palette->Refresh();
            SyncCommandPanel();
        };
    };
    m_history->Submit(new ContentCommand(name, then(std::move(redo)), then(std::move(undo))));
}

// True means that the caller may replace the skin or close. A save that fails or is cancelled
// gives false, so the changes stay in the editor.
bool StowletTestFrame::ConfirmDiscard()
{
    if (!IsModified())
        return true;
    // A copy, since saving changes the document that GetSkinFile refers to.
    const wxString file = GetSkinFile();
    switch (askSaveChanges(this, file)) {
    case wxID_YES:
        return file.empty() ? SaveSkinAs() : SaveSkinTo(file);
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

// ---- loading ---------------------------------------------------------------------------------

bool StowletTestFrame::LoadSkinFile(const wxString& fileName, const wxString& commandName)
{
    // Made absolute before anything else, as loading changes the working directory and a relative
    // name would then mean another file.
    const wxString path = wxFileName(fileName).GetAbsolutePath();
    const wxString reason = NotASkinReason(path);
    if (!reason.empty()) {
        reportError(this, wxString::Format(_("Cannot load the skin \"%s\": %s."), path, reason));
        return false;
    }
    // Captured before the control reads the file: it is the state undo returns to, and its folder
    // is the working directory to restore after a failure.
    const SkinState before = CaptureSkin(*m_palette);
    bool loaded;
    wxString details;
    {
        // The block ends the capture before the messages below are issued.
        CapturedLog log;
        loaded = m_palette->LoadSkin(path);
        details = log.Text();
    }
    // Laid out again whatever the load gave; the sheet is refilled by OnSkinLoaded.
    m_palette->UpdateLayout();
    if (!loaded) {
        // A failed load changes nothing but the working directory.
        wxSetWorkingDirectory(before.folder);
        reportError(this,
            wxString::Format(_("Cannot load the skin \"%s\": the file is not a valid skin.\n%s"),
                path, details));
        return false;
    }
    // The skin did load, so its problems go to the normal log as a warning and the load carries
    // on.
    if (!details.empty())
        wxLogWarning(_("Skin \"%s\" loaded with problems:\n%s"), path, details);
    // The load is a step in the history like any edit, but one that also makes path the current
    // document.
    m_history->SubmitOpening(
        new SkinChangeCommand(this, commandName, before, CaptureSkin(*m_palette)), path, false);
    if (m_preview)
        m_preview->Sync();
    // The new skin may bring an icon strip of another length, so the items get indices that fit
    // it.
    GiveItemsRandomIcons();
    // Has to follow SubmitOpening, because the title and the status bar take the path from the
    // history.
    BecomeSkinFile(path);
    return true;
}

bool StowletTestFrame::OpenSkin(const wxString& fileName)
{
    if (!ConfirmDiscard())
        return false;
    return LoadSkinFile(fileName, _("Load skin"));
}

// Unsaved changes are settled before the file dialog opens, so cancelling the question shows no
// dialog at all.
void StowletTestFrame::OnLoadSkin(wxCommandEvent&)
{
    bool loaded = false;
    if (ConfirmDiscard()) {
        if (std::optional<wxString> path = chooseSkinFile(this))
            loaded = LoadSkinFile(*path, _("Load skin"));
    }
    // A cancelled or failed load gives new icons too (a load that worked has given them).
    if (!loaded)
        GiveItemsRandomIcons();
}

void StowletTestFrame::OnRecentSkin(wxCommandEvent& event)
{
    // The menu entries have consecutive ids from wxID_FILE1, so wxID_FILE1 + 2 is entry 2. An id
    // below the first wraps round to a huge number and fails the range check as well.
    const size_t index = size_t(event.GetId() - wxID_FILE1);
    if (index >= m_recent->GetCount())
        return;
    const wxString file = m_recent->GetHistoryFile(index);
    if (!wxFileName::Exists(file)) {
        // Gone since: offered for removal rather than refused again each time it is chosen.
        if (askRemoveRecent(this, file)) {
            m_recent->RemoveFileFromHistory(index);
            // Written at once, so that the entry does not return with the next start.
            if (wxConfigBase* config = wxConfigBase::Get(false))
                m_recent->Save(*config);
        }
        return;
    }
    OpenSkin(file);
}

void StowletTestFrame::OnRevertSkin(wxCommandEvent&)
{
    // Saving first would leave nothing to revert to: the question is whether to drop them.
    const wxString file = GetSkinFile();
    // Without a file there is nothing to go back to. An unchanged skin is read again without a
    // question, which picks up changes made to the file elsewhere.
    if (file.empty() || (IsModified() && !askRevert(this, file)))
        return;
    // Goes past OpenSkin, whose question about saving would come on top of the one just answered.
    LoadSkinFile(file, _("Revert"));
}

// Shared end of loading and saving. It expects an absolute path and a history that already names
// it as the document.
void StowletTestFrame::BecomeSkinFile(const wxString& path)
{
    SetLastSkinFolder(wxFileName(path).GetPath());
    m_recent->AddFileToHistory(path);
    if (wxConfigBase* config = wxConfigBase::Get(false))
        m_recent->Save(*config);
    m_propertyGrid->ClearModifiedStatus();
    UpdateDocumentState();
}

// The startup skin is applied first and then recorded with an empty path, so the document has no
// file and Save will ask for one. The recent skins stay as they are, which is why BecomeSkinFile
// is not used here.
void StowletTestFrame::OnNewSkin(wxCommandEvent&)
{
    if (!ConfirmDiscard())
        return;
    const SkinState before = CaptureSkin(*m_palette);
    RestoreSkin(m_startupSkin);
    m_history->SubmitOpening(
        new SkinChangeCommand(this, _("New skin"), before, m_startupSkin), wxString(), true);
    GiveItemsRandomIcons();
    m_propertyGrid->ClearModifiedStatus();
    UpdateDocumentState();
}

// ---- saving ----------------------------------------------------------------------------------

bool StowletTestFrame::WriteSkin(const wxString& path)
{
    bool saved;
    wxString details;
    {
        // The inner block restores the normal log before an error is reported.
        CapturedLog log;
        saved = m_palette->SaveSkin(path);
        details = log.Text();
    }
    if (!saved)
        reportError(this,
            wxString::Format(_("Cannot save the skin to \"%s\": the file cannot be written.\n%s"),
                path, details));
    return saved;
}

// The history is marked only after the write has succeeded, so a failed save leaves the skin
// modified and its file name unchanged.
bool StowletTestFrame::SaveSkinTo(const wxString& fileName)
{
    const wxString path = wxFileName(fileName).GetAbsolutePath();
    // Writing here would overwrite a picture that the skin itself still needs.
    if (IsPictureOf(CaptureSkin(*m_palette), path)) {
        reportError(this,
            wxString::Format(
                _("Cannot save the skin to \"%s\": the file is one of the skin's pictures."),
                path));
        return false;
    }
    if (!WriteSkin(path))
        return false;
    // Comes before BecomeSkinFile, which builds the title and its modified mark from the history.
    m_history->MarkSavedTo(path);
    BecomeSkinFile(path);
    return true;
}

bool StowletTestFrame::SaveSkinAs()
{
    std::optional<wxString> path = chooseSaveFile(this);
    if (!path)
        return false;
    // Asked after the file has been chosen, because the answer was given in that same dialog.
    if (askCopyPictures(this))
        return SaveSkinWithCopies(*path);
    return SaveSkinTo(*path);
}

// Copies the pictures, points the control at the copies, writes the skin and only then keeps the
// copies. Each failure on the way reports an error and returns false with the control showing the
// skin it had before.
bool StowletTestFrame::SaveSkinWithCopies(const wxString& fileName)
{
    const wxString path = wxFileName(fileName).GetAbsolutePath();
    const SkinState before = CaptureSkin(*m_palette);
    // Checked before a single picture is copied, so a refusal leaves the disk untouched.
    if (IsPictureOf(before, path)) {
        reportError(this,
            wxString::Format(
                _("Cannot save the skin to \"%s\": the file is one of the skin's pictures."),
                path));
        return false;
    }
    PictureCopies copies(path);
    // Starts as the present skin; CopyInto then puts the copies' names into it. If that fails, the
    // control has not been touched yet and needs no restoring.
    SkinState after = before;
    wxString error;
    if (!copies.CopyInto(after, error)) {
        reportError(this,
            wxString::Format(
                _("Cannot save the skin to \"%s\" with its pictures: %s."), path, error));
        return false;
    }
    // The control names the copies only while it writes them; a failure puts back the skin
    // as it was, and the copies are taken back with copies.
    RestoreSkin(after);
    if (!WriteSkin(path)) {
        RestoreSkin(before);
        return false;
    }
    // From here on the copies stay. It must wait for the write, since until then leaving the
    // function takes them back.
    copies.Commit();
    // Recorded as a step because the skin now names other pictures; before still holds the old
    // names for undo.
    m_history->SubmitOpening(
        new SkinChangeCommand(this, _("Save skin as"), before, CaptureSkin(*m_palette)), path,
        false);
    BecomeSkinFile(path);
    if (!copies.Skipped().empty())
        reportNote(this,
            wxString::Format(_("The skin was saved to \"%s\". These are not regular files and "
                               "were left alone; the pictures were copied under other names:\n%s"),
                path, wxJoin(copies.Skipped(), '\n', 0)));
    return true;
}

// The results can be ignored, as a failed save has already told the user and the skin stays
// modified.
void StowletTestFrame::OnSaveSkin(wxCommandEvent&)
{
    const wxString file = GetSkinFile();
    if (file.empty())
        SaveSkinAs();
    else
        SaveSkinTo(file);
}

void StowletTestFrame::OnSaveSkinAs(wxCommandEvent&) { SaveSkinAs(); }

// ---- undo and redo ---------------------------------------------------------------------------

void StowletTestFrame::OnUndo(wxCommandEvent&) { m_history->Undo(); }

void StowletTestFrame::OnRedo(wxCommandEvent&) { m_history->Redo(); }

// ---- closing ---------------------------------------------------------------------------------

void StowletTestFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be refused, such as a forced one, skips the question, since a cancel
    // could not be honoured.
    if (event.CanVeto() && !ConfirmDiscard()) {
        event.Veto();
        return;
    }
    event.Skip(); // the default handler destroys the frame
}

// Every item of every tab gets a random index into the current item icon strip; nothing
// changes without item icons. No repaint: the icons show with the next one.
void StowletTestFrame::GiveItemsRandomIcons()
{
    // The test for zero also protects the remainder below. With 5 icons, rand() % 5 gives an index
    // from 0 to 4.
    const int icons = m_palette->GetItemIconCount();
    if (icons <= 0)
        return;
    for (int t = 0; t < m_palette->GetTabCount(); ++t) {
        wxStowletTab* tab = m_palette->GetTab(t);
        for (int i = 0; i < tab->GetItemCount(); ++i)
            tab->GetItem(i)->SetIconIndex(std::rand() % icons);
    }
}

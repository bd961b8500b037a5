// The event log: one line per notification of the palette control, built from separate pieces
// and ended by "\r\n". The same handlers keep the command panel in step with the control; they
// run from the event loop, so they read the control's state after the whole operation.
#include <algorithm>

#include <memory>
#include <wx/button.h>

#include <wx/checkbox.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <wxstowlet/stowlet.h>

#include "ids.h"
#include "mainframe.h"

namespace {

// Shows value in the spinner. A value beyond its range (an item added past the last index, a
// skin with more icons) widens the range first, so the field never shows a clamped number that
// the Rename and Delete buttons would then act on.
void ShowInSpinner(wxSpinCtrl* spinner, int value)
{
    if (value < spinner->GetMin() || value > spinner->GetMax())
        spinner->SetRange(std::min(value, spinner->GetMin()), std::max(value, spinner->GetMax()));
    spinner->SetValue(value);
}

} // namespace

// Lines wait for the end of the burst they belong to: one append, then the view shows the end.
void StowletTestFrame::Log(const wxString& text)
{
    m_pendingLog += text;
    RequestPanelSync();
}

// The pieces as separate appends, then the line's end.
void StowletTestFrame::LogLine(std::initializer_list<wxString> pieces)
{
    for (const wxString& piece : pieces)
        Log(piece);
    Log("\r\n"); // a line end is no text to translate
}

void StowletTestFrame::RequestPanelSync()
{
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    CallAfter(&StowletTestFrame::FlushNotifications);
}

// The panel as the handlers of the burst, run one after the other, would leave it: the last
// value asked for each field, then the ranges and buttons that follow from the control.
void StowletTestFrame::FlushNotifications()
{
    m_flushQueued = false;
    if (!m_pendingLog.empty()) {
        wxString text;
        text.swap(m_pendingLog);
        m_log->AppendText(text);
        m_log->ShowPosition(m_log->GetLastPosition());
    }
    PanelRequest request;
    std::swap(request, m_panelRequest);
    if (request.tabName)
        m_tabName->SetValue(*request.tabName);
    const std::pair<const std::optional<int>&, wxSpinCtrl*> spinners[]
        = { { request.tabIndex, m_tabIndex }, { request.itemTab, m_itemTab },
              { request.tabIcon, m_tabIcon }, { request.itemIndex, m_itemIndex },
              { request.itemIcon, m_itemIcon } };
    for (const auto& [value, spinner] : spinners)
        if (value)
            ShowInSpinner(spinner, *value);
    SyncCommandPanel();
    if (request.itemNameFollows)
        ShowChosenCaptions(false, true);
    else if (request.itemName)
        m_itemName->SetValue(*request.itemName);
}

// ---- the log's context menu -------------------------------------------------------------------

StowletTestFrame::SkinFileChooser StowletTestFrame::chooseLogFile
    = &StowletTestFrame::ShowSaveLogDialog;

wxFileDialog* StowletTestFrame::CreateSaveLogDialog(wxWindow* parent)
{
    // "All files" first: under a "*.txt" filter the dialog would add ".txt" to "event.log".
    return new wxFileDialog(parent, _("Save log"), wxEmptyString, "stowlet-log.txt",
        _("All files (*)|*|Text files (*.txt)|*.txt"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

std::optional<wxString> StowletTestFrame::ShowSaveLogDialog(wxWindow* parent)
{
    std::unique_ptr<wxFileDialog> dialog(CreateSaveLogDialog(parent));
    if (dialog->ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog->GetPath();
}

wxMenu* StowletTestFrame::CreateLogMenu()
{
    wxMenu* menu = new wxMenu;
    menu->Append(ID_LOG_CLEAR, _("Clear"));
    menu->Append(ID_LOG_SAVE, _("Save log..."));
    return menu;
}

void StowletTestFrame::OnLogMenu(wxContextMenuEvent&)
{
    std::unique_ptr<wxMenu> menu(CreateLogMenu());
    PopupMenu(menu.get()); // the commands reach the frame's menu handlers
}

// Back to the log's first line, as at start-up.
void StowletTestFrame::OnLogClear(wxCommandEvent&)
{
    m_pendingLog.clear();
    m_log->SetValue(_("LOG Messages:") + "\r\n");
}

void StowletTestFrame::OnLogSave(wxCommandEvent&)
{
    const std::optional<wxString> path = chooseLogFile(this);
    if (!path)
        return;
    if (!m_pendingLog.empty())
        FlushNotifications(); // every line delivered so far is saved
    wxFFile file;
    bool written;
    {
        wxLogNull quiet; // reported below, once, naming the file
        written
            = file.Open(*path, "wb") && file.Write(m_log->GetValue(), wxConvUTF8) && file.Close();
    }
    if (!written)
        reportError(this,
            wxString::Format(
                _("Cannot save the log to \"%s\": the file cannot be written."), *path));
}

// ---- tabs ----------------------------------------------------------------------------------

void StowletTestFrame::OnTabSelected(wxStowletEvent& event)
{
    // Whatever the notification, the command panel then offers only what exists.
    RequestPanelSync();
    // The tooltip of what was under the pointer no longer belongs to what is shown there.
    m_palette->UnsetToolTip();
    Log(_("TAB_SELECTED: "));
    wxStowletTab* tab = event.GetTab();
    if (!tab) {
        LogLine({ _("Error retrieving tab") });
        return;
    }
    LogLine({ tab->GetCaption() });

    // The swap-item spinners follow the open tab's items once the panel is synchronised.
    m_panelRequest.tabName = tab->GetCaption();
    const int index = m_palette->GetTabIndex(tab);
    m_panelRequest.tabIndex = index;
    m_panelRequest.itemTab = index;
    m_panelRequest.tabIcon = tab->GetIconIndex();
    // The Items group now names this tab: its index and name follow to an item of it.
    m_panelRequest.itemName.reset();
    m_panelRequest.itemNameFollows = true;
}

void StowletTestFrame::OnTabAdded(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("TAB_ADDED: "));
    wxStowletTab* tab = event.GetTab();
    if (!tab) {
        LogLine({ _("Error retrieving tab") });
        return;
    }
    LogLine({ tab->GetCaption() });
}

void StowletTestFrame::OnTabDeleted(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("TAB_DELETED: "));
    LogLine({ wxString::Format(_("Tab index = %i"), event.GetIndex()) });
}

void StowletTestFrame::OnTabsSwapped(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("TABS_SWAPPED: "));
    // The swap has happened: the tab at the first index is the one that came from the second.
    const wxStowletTab* first = m_palette->GetTab(event.GetIndex());
    const wxStowletTab* second = m_palette->GetTab(event.GetSecondIndex());
    if (!first || !second) {
        LogLine({ _("Error retrieving tabs") });
        return;
    }
    LogLine({ first->GetCaption(), ", ", second->GetCaption() });
}

// ---- items ---------------------------------------------------------------------------------

void StowletTestFrame::OnItemSelected(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("ITEM_SELECTED: "));
    wxStowletItem* item = event.GetItem();
    if (!item) {
        LogLine({ _("Error retrieving item") });
        return;
    }
    // The item's caption in parentheses follows the tab's id directly.
    wxStowletTab* tab = item->GetParentTab();
    if (tab) {
        Log(tab->GetCaption());
        Log(wxString::Format(":ID=%i", tab->GetId()));
    }
    LogLine({ " (", item->GetCaption(), ")", wxString::Format(":ID=%i", item->GetId()) });

    if (tab) {
        m_panelRequest.itemTab = m_palette->GetTabIndex(tab);
        m_panelRequest.itemIndex = tab->GetItemIndex(item);
    }
    m_panelRequest.itemName = item->GetCaption();
    m_panelRequest.itemNameFollows = false;
    m_panelRequest.itemIcon = item->GetIconIndex();
}

void StowletTestFrame::OnItemAdded(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("ITEM_ADDED: "));
    wxStowletItem* item = event.GetItem();
    if (!item) {
        LogLine({ _("Error retrieving item") });
        return;
    }
    LogLine({ item->GetCaption() });
}

void StowletTestFrame::OnItemDeleted(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("ITEM_DELETED: "));
    wxStowletTab* tab = event.GetTab();
    if (!tab) {
        LogLine({ _("Error retrieving tab") });
        return;
    }
    LogLine({ wxString::Format(_("%s (Item index = %i)"), tab->GetCaption(), event.GetIndex()) });
}

void StowletTestFrame::OnItemsSwapped(wxStowletEvent& event)
{
    RequestPanelSync();
    Log(_("ITEMS_SWAPPED: "));
    wxStowletTab* tab = event.GetTab();
    if (!tab) {
        LogLine({ _("Error retrieving tab") });
        return;
    }
    const wxStowletItem* first = tab->GetItem(event.GetIndex());
    const wxStowletItem* second = tab->GetItem(event.GetSecondIndex());
    LogLine({ tab->GetCaption(), " (", first ? first->GetCaption() : wxString("ERROR"), ",",
        second ? second->GetCaption() : wxString("ERROR"), ")" });
}

// ---- skins ---------------------------------------------------------------------------------

void StowletTestFrame::OnSkinLoaded(wxStowletEvent&)
{
    RequestPanelSync();
    Log(_("SKIN_LOADED") + "\r\n");
    // The only path by which a loaded skin reaches the sheet (and the "Toggle skin" box).
    UpdatePropertyGrid();
}

void StowletTestFrame::OnSkinSaved(wxStowletEvent&) { Log(_("SKIN_SAVED") + "\r\n"); }

// ---- dragging ------------------------------------------------------------------------------

namespace {

wxString DragResultName(wxDragResult result)
{
    switch (result) {
    case wxDragCopy:
        return "copy";
    case wxDragMove:
        return "move";
    case wxDragLink:
        return "link";
    case wxDragCancel:
        return "cancel";
    case wxDragError:
        return "error";
    default:
        return "none";
    }
}

} // namespace

void StowletTestFrame::LogTabItemLine(const wxStowletEvent& event)
{
    const wxStowletTab* tab = event.GetTab();
    const wxStowletItem* item = event.GetItem();
    if (!tab || !item) {
        LogLine({ _("Error retrieving item") });
        return;
    }
    LogLine({ tab->GetCaption(), " (", item->GetCaption(), ")",
        wxString::Format(":ID=%i", item->GetId()) });
}

void StowletTestFrame::OnBeginDrag(wxStowletEvent& event)
{
    // A tooltip left up would float over the drop place for the whole drag.
    m_palette->UnsetToolTip();
    Log(_("BEGIN_DRAG: "));
    LogTabItemLine(event);
}

void StowletTestFrame::OnEndDrag(wxStowletEvent& event)
{
    Log(_("END_DRAG: "));
    const wxStowletItem* item = event.GetItem();
    LogLine({ item ? item->GetCaption() : wxString(_("(item gone)")),
        wxString::Format(_(" (result = %s)"), DragResultName(event.GetDragResult())) });
}

// ---- activation and moves ------------------------------------------------------------------

void StowletTestFrame::OnItemActivated(wxStowletEvent& event)
{
    Log(_("ITEM_ACTIVATED: "));
    LogTabItemLine(event);
}

void StowletTestFrame::OnFilterChanged(wxStowletEvent& event)
{
    Log(_("FILTER_CHANGED: "));
    LogLine(
        { wxString::Format(_("%i matches in %i tabs"), event.GetIndex(), event.GetSecondIndex()),
            wxString::Format(" (\"%s\")", m_palette->GetFilter()) });
}

void StowletTestFrame::OnItemMoved(wxStowletEvent& event)
{
    // Tab counts change with a move between tabs: the panel's ranges follow.
    RequestPanelSync();
    if (!NoteMove(event))
        return;
    Log(_("ITEM_MOVED: "));
    const wxStowletTab* to = event.GetTab();
    const wxStowletItem* item = event.GetItem();
    if (!to || !item) {
        LogLine({ _("Error retrieving item") });
        return;
    }
    // The old tab by its index then: it may have moved since.
    LogLine({ item->GetCaption(),
        wxString::Format(_(" (Tab index %i, %i -> %s, %i)"), event.GetFromTabIndex(),
            event.GetSecondIndex(), to->GetCaption(), event.GetIndex()) });
}

void StowletTestFrame::OnTabMoved(wxStowletEvent& event)
{
    RequestPanelSync();
    if (!NoteMove(event))
        return;
    Log(_("TAB_MOVED: "));
    const wxStowletTab* tab = event.GetTab();
    if (!tab) {
        LogLine({ _("Error retrieving tab") });
        return;
    }
    LogLine({ tab->GetCaption(),
        wxString::Format(_(" (Tab index %i -> %i)"), event.GetSecondIndex(), event.GetIndex()) });
}

// The skin editor's main frame: the palette control with its demo content, the property sheet,
// the event log and the command panel in docked panes, the File and View menus, a status bar.
#ifndef STOWLET_EDITOR_MAINFRAME_H
#define STOWLET_EDITOR_MAINFRAME_H

#include <initializer_list>

#include <deque>
#include <functional>
#include <optional>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/weakref.h>

#include "skinstate.h"

class wxButton;
class wxCloseEvent;
class wxCommandProcessor;
class SkinHistory;
class wxFileHistory;
class wxMenu;
class wxCheckBox;
class wxFileDialog;
class wxAboutDialogInfo;
class wxPanel;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxSpinCtrl;
class wxStaticText;
class SkinPreview;
class wxSpinEvent;
class wxTextCtrl;
class wxUpdateUIEvent;
class wxStowlet;
class wxStowletEvent;
class wxStowletTab;
class wxStowletItem;
class wxIdleEvent;
class wxToolObject;
class StowletCanvas;

class StowletTestFrame : public wxFrame
{
public:
    // For creation by class name only: a bare frame and its docking manager, no content.
    StowletTestFrame();
    // Builds the whole editor; the order of the steps matters (see the constructor).
    explicit StowletTestFrame(wxWindow* parent);
    ~StowletTestFrame() override;

    // --- frame, panes and menus (mainframe.cpp) ------------------------------------------
    // Replaces (and destroys) any menu bar the frame has with a new File and View menu.
    void CreateMenuBar();
    // False for a hidden pane and for a name no pane has.
    bool IsPaneShown(const wxString& name);
    // Shows a hidden pane or hides a shown one; an unknown name does nothing.
    void TogglePane(const wxString& name);
    // The panes as layout (a saved perspective), their captions kept as this run has them.
    void ApplyLayout(const wxString& layout);

    // --- demo content and command panel (democontent.cpp, commandpanel.cpp) -------------
    // Creates the palette control in parent, gives it the demo skin, tabs and items, and adds
    // it to parent's sizer when there is one.
    void CreateDemoContent(wxWindow* parent);

    // --- property sheet (propertysheet.cpp) ----------------------------------------------
    void PopulatePropertyGrid();
    void UpdatePropertyGrid();
    void OnPropertyGridChanged(wxPropertyGridEvent& event);
    void OnPropertyGridSelected(wxPropertyGridEvent& event);
    // Tells the user about an edit of the sheet that was changed or refused: in the status bar
    // and in the help area.
    void ShowSheetMessage(const wxString& text);
    // Sizes in the sheet are kept to 0..kMaxLength, which the control can paint.
    static constexpr long long kMaxLength = 4096;

    // --- skin file commands (skincommands.cpp) --------------------------------------------
    // The "Select a file" dialog both commands show; the caller destroys it.
    static wxFileDialog* CreateSkinFileDialog(wxWindow* parent);
    // Shows the dialog modally; the confirmed full path, or nothing when cancelled.
    static std::optional<wxString> ShowSkinFileDialog(wxWindow* parent);
    // How the commands choose their file: the real dialog unless a test replaces it.
    using SkinFileChooser = std::function<std::optional<wxString>(wxWindow* parent)>;
    static SkinFileChooser chooseSkinFile;
    // The save dialog of "Save skin as..." (and of the first "Save skin"): "Select a file",
    // asks before an overwrite; the caller destroys it.
    static wxFileDialog* CreateSaveSkinDialog(wxWindow* parent);
    // Shows it; the confirmed path with ".xml" added when the name has no extension.
    static std::optional<wxString> ShowSaveSkinDialog(wxWindow* parent);
    static SkinFileChooser chooseSaveFile;
    // fileName with ".xml" added when its name has no extension.
    static wxString WithSkinExtension(const wxString& fileName);
    // The answer to "Save changes to ...?": wxID_YES (Save), wxID_NO (Don't Save) or wxID_CANCEL.
    using ChangesQuestion = std::function<int(wxWindow* parent, const wxString& fileName)>;
    static int AskSaveChanges(wxWindow* parent, const wxString& fileName);
    static ChangesQuestion askSaveChanges;
    // The answer to "Revert unsaved changes to NAME?": true for Revert, false for Cancel.
    using RevertQuestion = std::function<bool(wxWindow* parent, const wxString& fileName)>;
    static bool AskRevert(wxWindow* parent, const wxString& fileName);
    static RevertQuestion askRevert;
    // Whether "Save skin as..." copies the skin's pictures next to the new file: by default the
    // answer of the save dialog's check box.
    using CopyQuestion = std::function<bool(wxWindow* parent)>;
    static bool AskCopyPictures(wxWindow* parent);
    static CopyQuestion askCopyPictures;
    // Shows an error message to the user.
    using ErrorReporter = std::function<void(wxWindow* parent, const wxString& message)>;
    static void ShowError(wxWindow* parent, const wxString& message);
    static ErrorReporter reportError;
    // Tells the user something that went well with a remark (what a copy left alone).
    static void ShowNote(wxWindow* parent, const wxString& message);
    static ErrorReporter reportNote;

    // The dialog of "Save skin as...": in the folder of the current file (else the last skin
    // folder) with the current file's name proposed.
    void PrepareSaveDialog(wxFileDialog& dialog) const;
    // The folder Load skin starts in: the last skin folder, the gallery the first time.
    static wxString LastSkinFolder();
    static void SetLastSkinFolder(const wxString& folder);
    // Whether a recent skin that no longer exists is taken off the list.
    using RemoveQuestion = std::function<bool(wxWindow* parent, const wxString& fileName)>;
    static bool AskRemoveRecent(wxWindow* parent, const wxString& fileName);
    static RemoveQuestion askRemoveRecent;
    // Shows the About box; a test may replace it.
    using AboutShower = std::function<void(const wxAboutDialogInfo& info, wxWindow* parent)>;
    static AboutShower showAbout;
    // What the About box says: the version, the licence and the credits.
    static wxAboutDialogInfo AboutInfo();

    // The dialog "Save log..." shows: every file type first, so a typed extension is kept.
    static wxFileDialog* CreateSaveLogDialog(wxWindow* parent);
    // The file "Save log..." writes, or nothing when cancelled; a test may replace it.
    static std::optional<wxString> ShowSaveLogDialog(wxWindow* parent);
    static SkinFileChooser chooseLogFile;
    // The event log's context menu: Clear and Save log...; the caller owns it.
    wxMenu* CreateLogMenu();

    // --- the skin document (skincommands.cpp) --------------------------------------------
    // Loads fileName as an undoable change, after asking about unsaved changes; a file that
    // cannot be read or is not a skin is refused with a message before anything changes.
    bool OpenSkin(const wxString& fileName);
    // Writes the skin to fileName and makes it the current file; a message on failure.
    bool SaveSkinTo(const wxString& fileName);
    // Asks about unsaved changes; false when the user cancelled (or saving failed).
    bool ConfirmDiscard();
    bool IsModified() const;
    // The file the shown skin belongs to, empty when it has none.
    const wxString& GetSkinFile() const;
    wxCommandProcessor* GetHistory() const;
    // Deletes the item as an undoable step (the Items group's Delete, the palette's menu).
    void DeleteItemUndoably(wxStowletTab* tab, int index);
    // Records a change already made to the control (before and after) as an undoable step.
    void RecordSkinChange(const wxString& name, const SkinState& before);
    // Puts the control and the sheet into state (undo, redo, New skin).
    void RestoreSkin(const SkinState& state);
    // The title and the status bar's folder after a change of the file or of its modified mark.
    void UpdateDocumentState();

    // Child windows, owned and destroyed by the toolkit. Tests and the property sheet read
    // them directly.
    wxAuiManager m_manager;
    wxStowlet* m_palette = nullptr;
    StowletCanvas* m_canvas = nullptr; // the Canvas pane palette items are dropped on
    wxPropertyGrid* m_propertyGrid = nullptr;
    wxStaticText* m_sheetHelp = nullptr; // the selected row's description, under the sheet
    SkinPreview* m_preview = nullptr; // the four looks, under the help
    wxPanel* m_commandPanel = nullptr;
    wxTextCtrl* m_log = nullptr;
    wxCheckBox* m_toggleSkin = nullptr;

    // Tabs group
    wxTextCtrl* m_tabName = nullptr;
    wxSpinCtrl* m_tabIcon = nullptr;
    wxSpinCtrl* m_tabIndex = nullptr;
    wxButton* m_tabRename = nullptr;
    wxButton* m_tabDelete = nullptr;

    // Items group
    wxSpinCtrl* m_itemTab = nullptr;
    wxSpinCtrl* m_itemIcon = nullptr;
    wxTextCtrl* m_itemName = nullptr;
    wxSpinCtrl* m_itemIndex = nullptr;
    wxButton* m_itemAdd = nullptr;
    wxButton* m_itemAddEdit = nullptr;
    wxButton* m_itemRename = nullptr;
    wxButton* m_itemDelete = nullptr;

    // Swap spinners
    wxSpinCtrl* m_swapTabFirst = nullptr;
    wxSpinCtrl* m_swapTabSecond = nullptr;
    wxSpinCtrl* m_swapItemFirst = nullptr;
    wxSpinCtrl* m_swapItemSecond = nullptr;

private:
    // skincommands.cpp
    void OnNewSkin(wxCommandEvent& event);
    void OnSaveSkinAs(wxCommandEvent& event);
    void OnRevertSkin(wxCommandEvent& event);
    void OnRecentSkin(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Loads without asking; false (and a message) when refused or failing.
    bool LoadSkinFile(const wxString& fileName, const wxString& commandName);
    // The skin now is what path holds (just loaded or saved): first among the recent skins, its
    // rows unmarked, the title and status bar following.
    void BecomeSkinFile(const wxString& path);
    bool SaveSkinAs();
    // Copies the pictures next to fileName and saves the skin there naming the copies, as one
    // step; on failure the folder and the shown skin are as before.
    bool SaveSkinWithCopies(const wxString& fileName);
    // Writes the shown skin to path (absolute); a message on failure.
    bool WriteSkin(const wxString& path);

    SkinState m_startupSkin; // what "New skin" goes back to
    SkinHistory* m_history = nullptr;
    wxString m_defaultLayout; // the panes as the constructor placed them: View > Reset layout
    int m_layoutWidth = 0; // the client width the panes were last laid out for (0: building)
    wxWeakRef<wxStowletItem> m_editing; // the object under in-place edit at the last idle time
    wxString m_editingCaption; // its caption when the edit began
    wxFileHistory* m_recent = nullptr;

    // commandpanel.cpp
    void CreateCommandPanel(wxPanel* panel);
    void SetInitialRanges();
    // Ranges, values and enabled states of the panel from the control as it is now.
    void SyncCommandPanel();
    void OnCommandSpinner(wxSpinEvent& event);
    // The Name fields show the captions of the tab and the item the spinners name.
    void ShowChosenCaptions(bool tab, bool item);

    // menu and update-UI handlers
    void OnExit(wxCommandEvent& event);
    void OnUserGuide(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnViewProperties(wxCommandEvent& event);
    void OnViewPalette(wxCommandEvent& event);
    void OnViewLog(wxCommandEvent& event);
    void OnViewStatusBar(wxCommandEvent& event);
    void OnUpdateViewProperties(wxUpdateUIEvent& event);
    void OnUpdateViewPalette(wxUpdateUIEvent& event);
    void OnUpdateViewLog(wxUpdateUIEvent& event);
    void OnUpdateViewStatusBar(wxUpdateUIEvent& event);
    void OnUpdateRevertSkin(wxUpdateUIEvent& event);
    void CreateEditorStatusBar();
    // The default width of the property sheet's pane: what the other panes leave.
    int SheetPaneWidth() const;
    // Gives the property sheet's pane what the window's width changed since the last call.
    void GiveWidthToSheet();
    void FitLabelColumn();
    // Shows text in the help area under the sheet, wrapped to its width.
    void ShowSheetHelp(const wxString& text);
    void ReportClamp(const wxString& row, long long typed, long long kept);
    void OnPaletteMotion(wxMouseEvent& event);

    // command panel handlers
    void OnAddTab(wxCommandEvent& event);
    void OnAddAndEditTab(wxCommandEvent& event);
    void OnRenameTab(wxCommandEvent& event);
    void OnDeleteTab(wxCommandEvent& event);
    void OnAddItem(wxCommandEvent& event);
    void OnAddAndEditItem(wxCommandEvent& event);
    void OnRenameItem(wxCommandEvent& event);
    void OnDeleteItem(wxCommandEvent& event);
    void OnSwapTabs(wxCommandEvent& event);
    void OnSwapItems(wxCommandEvent& event);
    void OnToggleSkin(wxCommandEvent& event);
    // Records a change of the tabs or items made by the command panel as an undoable step.
    void RecordContentChange(
        const wxString& name, std::function<void()> redo, std::function<void()> undo);
    void RecordTabAdded(wxStowletTab* tab);
    // Moves made by the editor itself (undo and redo of a move, a deleted object put back):
    // their notifications are not recorded as steps again, and a quiet one's is not logged.
    bool MoveOwnItem(int fromTab, int fromIndex, int toTab, int toIndex, bool quiet);
    bool MoveOwnTab(int from, int to, bool quiet);
    // For a move's notification: records a move the editor did not make (a drag) as an
    // undoable step; false when its line is not to be written.
    bool NoteMove(const wxStowletEvent& event);
    void RecordItemMove(const wxStowletEvent& event);
    void RecordTabMove(const wxStowletEvent& event);
    std::deque<bool> m_ownMoves; // the editor's own moves whose notifications are still queued
    void RecordItemAdded(wxStowletTab* tab, int index);
    void RenameObject(wxToolObject* object, const wxString& caption);
    // Notices when an in-place caption edit has ended (the control sends no notification):
    // the rename becomes an undoable step and the Name fields show the new caption.
    void OnIdleWatchEdit(wxIdleEvent& event);
    // Adds a tab made from the Tabs group's fields, widens the tab spinners, returns the tab.
    wxStowletTab* AddTabFromFields();
    // Adds an item made from the Items group's fields to the tab the group names (stored in
    // tab, null when there is none); returns the new index or -1.
    int AddItemFromFields(wxStowletTab*& tab);

    // event log handlers (eventlog.cpp)
    void OnTabSelected(wxStowletEvent& event);
    void OnTabAdded(wxStowletEvent& event);
    void OnTabDeleted(wxStowletEvent& event);
    void OnTabsSwapped(wxStowletEvent& event);
    void OnItemSelected(wxStowletEvent& event);
    void OnItemAdded(wxStowletEvent& event);
    void OnItemDeleted(wxStowletEvent& event);
    void OnItemsSwapped(wxStowletEvent& event);
    void OnSkinLoaded(wxStowletEvent& event);
    void OnSkinSaved(wxStowletEvent& event);
    void OnBeginDrag(wxStowletEvent& event);
    void OnEndDrag(wxStowletEvent& event);
    void OnItemActivated(wxStowletEvent& event);
    void OnItemMoved(wxStowletEvent& event);
    void OnTabMoved(wxStowletEvent& event);
    void OnFilterChanged(wxStowletEvent& event);
    void Log(const wxString& text);
    // The log's text and the command panel's fields as the handlers want them: written to the
    // widgets once, after the notifications queued with them, so that a burst (the demo content
    // queues some 250) costs one append and one panel update instead of one per notification.
    struct PanelRequest
    {
        std::optional<wxString> tabName;
        std::optional<int> tabIndex, itemTab, tabIcon, itemIndex, itemIcon;
        std::optional<wxString> itemName;
        bool itemNameFollows = false; // the Items group's Name shows the chosen item's caption
    };
    void RequestPanelSync();
    void FlushNotifications();
    wxString m_pendingLog;
    PanelRequest m_panelRequest;
    bool m_flushQueued = false;
    void OnLogMenu(wxContextMenuEvent& event);
    void OnLogClear(wxCommandEvent& event);
    void OnLogSave(wxCommandEvent& event);
    void LogLine(std::initializer_list<wxString> pieces);
    // "<tab> (<item>):ID=<id>", the line of the notifications that name a tab's item.
    void LogTabItemLine(const wxStowletEvent& event);

    // skin file commands (skincommands.cpp)
    void OnLoadSkin(wxCommandEvent& event);
    void OnSaveSkin(wxCommandEvent& event);

public:
    // Every item gets a random index into the item icon strip (nothing without item icons):
    // what every way of opening a skin does.
    void GiveItemsRandomIcons();

private:
    wxDECLARE_DYNAMIC_CLASS(StowletTestFrame);
    wxDECLARE_EVENT_TABLE();
};

// Makes "./res/..." resolve for an installed program: when the working directory has no res
// folder, changes into the first data folder that has one (next to the program's bin folder,
// then the folder chosen at build time). Returns whether ./res exists afterwards.
bool FindDemoResources();
// The path of relative (as "skins/meadow.xml") in the demo resources' folder found first
// (absolute, with a trailing separator before relative); empty when there is none.
wxString DemoResourcePath(const wxString& relative);

#endif

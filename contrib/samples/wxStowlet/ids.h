// Window and menu ids of the skin editor. They are fixed numbers: handlers are bound to them in
// the frame's static event table, and tests find the widgets by them.
#ifndef STOWLET_EDITOR_IDS_H
#define STOWLET_EDITOR_IDS_H

#include <wx/defs.h>

enum {
    // The palette control and the property grid share this id; event types tell them apart.
    ID_PALETTE = 10001,
    ID_PROPERTY_GRID = 10001,

    // Items group
    ID_ITEM_NAME = 10002,
    ID_ITEM_ICON = 10003,
    ID_ITEM_TAB = 10004,
    ID_ITEM_INDEX = 10005,
    ID_ITEM_ADD = 10006,
    ID_ITEM_ADD_EDIT = 10007,
    ID_ITEM_RENAME = 10008,
    ID_ITEM_DELETE = 10009,

    // Tabs group
    ID_TAB_NAME = 10010,
    ID_TAB_ICON = 10011,
    ID_TAB_INDEX = 10012,
    ID_TAB_ADD = 10013,
    ID_TAB_ADD_EDIT = 10014,
    ID_TAB_RENAME = 10015,
    ID_TAB_DELETE = 10016,

    // Stowlet group
    ID_SWAP_TAB_FIRST = 10017,
    ID_SWAP_TAB_SECOND = 10018,
    ID_SWAP_TABS = 10019,
    ID_SWAP_ITEM_FIRST = 10020,
    ID_SWAP_ITEM_SECOND = 10021,
    ID_SWAP_ITEMS = 10022,
    ID_TOGGLE_SKIN = 10023,

    ID_LOG = 10024,

    // View menu
    ID_VIEW_PROPERTIES = 10025,
    ID_VIEW_PALETTE = 10026,
    ID_VIEW_LOG = 10027,
    ID_VIEW_STATUSBAR = 10028,
    ID_VIEW_CANVAS = 10040,
    ID_VIEW_RESET_LAYOUT = 10043,

    // The palette's context menu on an item
    ID_ITEM_MENU_RENAME = 10041,
    ID_ITEM_MENU_DELETE = 10042,

    // Load and save are the toolkit's stock Open and Save ids (5000, 5003), Exit its stock Exit
    // id (5006): the buttons and the File menu share them.
    ID_LOAD_SKIN = wxID_OPEN,
    ID_SAVE_SKIN = wxID_SAVE,
    ID_EXIT = wxID_EXIT,
    ID_NEW_SKIN = wxID_NEW,
    ID_SAVE_SKIN_AS = wxID_SAVEAS,
    ID_REVERT_SKIN = wxID_REVERT_TO_SAVED,
    ID_UNDO = wxID_UNDO,
    ID_REDO = wxID_REDO,
    // The recent skins are wxID_FILE1 to wxID_FILE9.
    ID_RECENT_FIRST = wxID_FILE1,
    ID_RECENT_LAST = wxID_FILE9,
    // Help menu
    ID_USER_GUIDE = wxID_HELP,
    ID_ABOUT = wxID_ABOUT,

    // The event log's context menu
    ID_LOG_CLEAR = 10029,
    ID_LOG_SAVE = 10030,

    ID_STATUSBAR = 0
};

static_assert(wxID_OPEN == 5000 && wxID_SAVE == 5003 && wxID_EXIT == 5006,
    "the editor's load, save and exit ids are fixed numbers");

#endif

// The palette control: a vertical stack of tabs, one open at a time, showing its items or a
// hosted window. Every visual aspect is a setting of its skin, saved to and read from XML.
#ifndef WXSTOWLET_CONTROL_H
#define WXSTOWLET_CONTROL_H

#include <vector>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/timer.h>
#include <wx/validate.h>
#include <wx/weakref.h>

#include "wxstowlet/bitmapset.h"
#include "wxstowlet/captioneditor.h"
#include "wxstowlet/export.h"
#include "wxstowlet/scrollbutton.h"
#include "wxstowlet/settinglist.h"
#include "wxstowlet/toolobject.h"

class wxDC;
class wxStowlet;
class wxStowletEvent;
namespace wxStowletInternal {
class StowletFilterPattern;
// The filter's pattern of a control, null while nothing is filtered (filter.cpp).
const StowletFilterPattern* StowletFilterPatternOf(const wxStowlet& control);
class SkinReader; // applies a skin file, with access to the settings stored without a setter
struct ControlImpl; // the control's private state
struct TabImpl; // a tab's private state
enum class InteractionState; // what the mouse is doing (interaction.cpp)
class StowletSystemLook; // the colours that follow the system
StowletSystemLook& StowletSystemLookOf(const wxStowlet& control);
} // namespace wxStowletInternal

// Display styles (the Style setting).
enum { wxSTOWLET_STYLE_LIST = 0, wxSTOWLET_STYLE_THUMBNAILS = 1, wxSTOWLET_STYLE_ICONS = 2 };

// Id of the timer driving the slide animation.
enum { wxSTOWLET_TIMER_ID = 11001 };

// Window style bit, off by default so that a host sees no change until it asks: the control
// handles the navigation keys while it has the focus and shows a focus mark.
enum { wxSTOWLET_KEYBOARD = 0x0002 };

// Window style bit, off by default for the same reason: items and tabs are moved by dragging
// them inside the control (an item between two others or onto another tab's caption, a caption
// between two others), with an insertion mark, hover-to-open and scrolling at the edges. A closed
// caption then opens when the button is released on it rather than when it is pressed, so that a
// press can begin its move.
enum { wxSTOWLET_REORDER = 0x0004 };

// Window style bit, off by default: a search field above the captions, part of the control,
// whose text is the filter (SetFilter). With wxSTOWLET_KEYBOARD, Ctrl+F or a letter typed in the
// palette moves into it, Down goes from it to the first match, Enter activates the selected
// match, Escape clears the filter and a second Escape returns to the palette.
enum { wxSTOWLET_SEARCH = 0x0008 };

// Id of the timer that opens a hovered caption and scrolls near the edges during a drag.
enum { wxSTOWLET_DRAG_TIMER_ID = 11002 };

// What lies under a point: the part flags of wxStowlet::HitTest, exactly one of the first seven
// (in the manner of the toolkit's tree control).
enum {
    wxSTOWLET_HITTEST_NOWHERE = 0x0001, // outside the client area
    wxSTOWLET_HITTEST_ONCAPTION = 0x0002, // a tab's caption bar (tab)
    wxSTOWLET_HITTEST_ONITEM = 0x0004, // an item of the open tab where it is drawn (tab, index)
    wxSTOWLET_HITTEST_ONUPBUTTON = 0x0008, // the open tab's up scroll button (tab: the open one)
    wxSTOWLET_HITTEST_ONDOWNBUTTON = 0x0010, // the down scroll button (tab: the open one)
    // The open tab's item area where no item is drawn, or its hosted window (tab: the open one).
    wxSTOWLET_HITTEST_ONOPENAREA = 0x0020,
    wxSTOWLET_HITTEST_ONBACKGROUND = 0x0040, // anywhere else in the client area
    // Added during a move by dragging (wxSTOWLET_REORDER) where a drop would land (dropTab,
    // dropIndex).
    wxSTOWLET_HITTEST_ONDROPPLACE = 0x0100,
    // The parts that name an object (GetObject).
    wxSTOWLET_HITTEST_ONOBJECT = wxSTOWLET_HITTEST_ONCAPTION | wxSTOWLET_HITTEST_ONITEM,
    wxSTOWLET_HITTEST_ONBUTTON = wxSTOWLET_HITTEST_ONUPBUTTON | wxSTOWLET_HITTEST_ONDOWNBUTTON,
};

// The answer of wxStowlet::HitTest.
struct WXSTOWLET_EXPORT wxStowletHitTestResult
{
    int flags = wxSTOWLET_HITTEST_NOWHERE; // the part, and wxSTOWLET_HITTEST_ONDROPPLACE
    // The caption's tab, the item's tab, or the open tab for its buttons and open area; null
    // for the background and outside.
    wxStowletTab* tab = nullptr;
    int index = -1; // the item's index in tab; -1 for every other part
    // With wxSTOWLET_HITTEST_ONDROPPLACE: the tab a dragged item would go to (the open tab, or
    // the tab of another caption, at its end) and its index there after the move; for a dragged
    // caption, dropTab is null and dropIndex the tab's index after the move. Else null and -1.
    wxStowletTab* dropTab = nullptr;
    int dropIndex = -1; // see dropTab

    bool Has(int part) const { return (flags & part) != 0; } // any of the flags in part
    // The caption's tab or the item; null for every other part.
    wxStowletItem* GetObject() const;
};

// The window name a control gets unless its creator gives another ("control").
extern WXSTOWLET_EXPORT const char wxStowletNameStr[];

// The palette control window. Tabs are added with AddTab and items with wxStowletTab::AddItem;
// every change of the structure and every skin load and save is reported as a wxStowletEvent,
// queued and delivered from the event loop. The look is the skin: the settings below, saved
// with SaveSkin and read with LoadSkin.
class WXSTOWLET_EXPORT wxStowlet : public wxControl
{
public:
    // For creation by class name (and resource loaders): makes no window until Create.
    wxStowlet();
    // Creates the window with every setting at its default, the hidden caption editor, the two
    // scroll buttons and the stopped timer. No tab.
    wxStowlet(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = 0);
    // The same with a validator and a window name.
    wxStowlet(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
        const wxValidator& validator, const wxString& name = wxStowletNameStr);
    // The second step after the default constructor: what the constructor above does, keeping
    // settings made before. False (and no window) when the toolkit refuses the window or the
    // control was created already.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxDefaultSize, long style = 0,
        const wxValidator& validator = wxDefaultValidator, const wxString& name = wxStowletNameStr);
    // The same with the default validator, as the control was first made (kept for callers that
    // name the window without a validator).
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
        const wxString& name);
    // Deletes the timer and the scroll buttons, then every tab. Sends nothing.
    ~wxStowlet() override;

    // --- tabs ----------------------------------------------------------------------------
    // Returns the new tab's index, or -1 for a null tab, one that already belongs to a control
    // or one hosting a window the control cannot host (itself, an ancestor, its caption editor;
    // the caller keeps such a tab). The control owns the tab from now on. Commits a caption edit;
    // queues TAB_ADDED, and TAB_SELECTED when the tab opens (the first tab before TAB_ADDED,
    // SelectNewTab after).
    int AddTab(wxStowletTab* tab);
    // False for an index out of range or a tab that is not deletable. Drops an edit of the
    // tab's or its items' captions; the tab before it (or the new first) opens at once, with no
    // animation and no TAB_SELECTED; queues TAB_DELETED with the former index and no tab.
    bool DeleteTab(int index);
    // False when either index has no tab. The open tab stays open wherever it moves; queues
    // TABS_SWAPPED with both indexes as passed, also for an index swapped with itself.
    bool SwapTabs(int index1, int index2);
    wxStowletTab* GetTab(int index) const; // null outside 0..count-1
    int GetTabIndex(const wxStowletTab* tab) const; // -1 when absent
    int GetTabCount() const { return int(tabs.GetCount()); } // the number of tabs
    wxStowletTab* GetSelectedTab() const { return selectedTab; } // the open tab, null for none
    // The control's step of selecting a tab: closes the open one and starts the animation.
    // Sends nothing; hosts select with wxStowletTab::Select(true), which queues TAB_SELECTED.
    // A tab of another control or of none is refused (nothing changes).
    void SetSelectedTab(wxStowletTab* tab);

    // --- layout ----------------------------------------------------------------------------
    // Places the captions, the open area and the scroll buttons. Without force, a window too
    // short for every caption and one more keeps the captions where they are.
    void LayoutTabs(bool force, bool layoutItems, bool refresh);
    // The full layout: every caption, every tab's items scrolled back to the top, the open
    // tab's window placed.
    void UpdateLayout();
    // One slide-animation step from prev towards the open tab; true when the captions arrived.
    bool AnimateStep(wxStowletTab* prev);
    bool IsAnimating() const { return timer && timer->IsRunning(); } // the slide is running

    // --- dragging items out ----------------------------------------------------------------
    // True while an item's drag runs (the toolkit's drag loop has the mouse).
    bool IsDragging() const;

    // --- moving items and tabs -------------------------------------------------------------
    // Moves the item at fromIndex of tab fromTab so that it ends at toIndex of tab toTab
    // (0..count-1 within one tab, 0..count into another). Places keep their cells, as a removal
    // and an insertion would leave them: the items passed over take their neighbours' cells and
    // another tab gains a cell after its last. The item keeps its contents and its selection:
    // selected, it becomes its new tab's selected item, and its old tab selects a replacement
    // (queuing ITEM_SELECTED after ITEM_MOVED) when ShowSelectionAlways is set. False, with
    // nothing changed, for an index out of range, an item that is not movable or one under
    // caption edit. Queues ITEM_MOVED, also for a move onto itself.
    bool MoveItem(int fromTab, int fromIndex, int toTab, int toIndex);
    // Moves the tab at from so that it ends at index to, the tabs between moving up or down by
    // one, as a series of SwapTabs of neighbours would. The open tab stays open. False when
    // either index has no tab. Queues TAB_MOVED, also for a move onto itself.
    bool MoveTab(int from, int to);
    // While a drag with wxSTOWLET_REORDER is over the control: the line between two items or
    // two captions where a drop would land. Empty otherwise, also while the drop would land on
    // a caption, which then shows its hover look (GetDropCaption).
    wxRect GetInsertionMarkRect() const;
    wxStowletTab* GetDropCaption() const; // the caption a drop would hit
    bool IsMovingTab() const; // a caption is being dragged

    // --- keyboard (wxSTOWLET_KEYBOARD) ------------------------------------------------------
    // Where the focus mark is drawn: the open tab's selected item (clipped to the item area),
    // or its caption when no item is selected; empty without the style, the focus or a tab.
    wxRect GetFocusMarkRect() const;
    // Tab reaches the control only with wxSTOWLET_KEYBOARD, the style that gives keys a meaning;
    // a click gives it the focus either way.
    bool AcceptsFocusFromKeyboard() const override;
    // Setting or clearing wxSTOWLET_KEYBOARD after creation makes Tab stop at the control or pass
    // it by from then on, as the style given at creation does.
    void SetWindowStyleFlag(long style) override;

    // --- filter ----------------------------------------------------------------------------
    // Shows only the items whose caption matches text: contains it, ignoring case and accents
    // (Latin, Greek and Cyrillic), or has words that the text's words start, in order ("ra bu"
    // finds "Radio button"). Every caption shows its number of matches; a tab without one is
    // dimmed and does not open; when the open tab has none, the first tab with one opens (with
    // the slide). Every tab's items go back to the top and the open tab's first match is
    // selected. A text of nothing but spaces shows everything, as an empty one does. Indexes
    // stay those of the tab's items, hidden or not. Commits a caption edit; queues
    // FILTER_CHANGED when the text changed; nothing when it did not.
    void SetFilter(const wxString& text);
    wxString GetFilter() const; // the text as set, empty for none
    bool IsFiltered() const; // a filter with some text besides spaces is set
    // The matching items of every tab, and the tabs that have one; without a filter, every item
    // and every tab with one.
    //@{
    int GetMatchCount() const;
    int GetMatchingTabCount() const;
    //@}
    // Where a caption's number of matches is drawn (control coordinates); empty without a filter.
    wxRect GetMatchCountRect(const wxStowletTab* tab) const;
    // FilterHighlightColour: the fill behind the part of a shown caption that matched the filter.
    //@{
    const wxColour& GetFilterHighlightColour() const;
    void SetFilterHighlightColour(const wxColour& colour);
    //@}
    // FilterHighlightTextColour: the colour of the part of a shown caption that matched.
    //@{
    const wxColour& GetFilterHighlightTextColour() const;
    void SetFilterHighlightTextColour(const wxColour& colour);
    //@}

    // --- search field (wxSTOWLET_SEARCH) -------------------------------------------------------
    // The field above the captions, a wxSearchCtrl (wx/srchctrl.h: wxDynamicCast it to reach
    // the field's own interface); null without the style (or before the window is laid out).
    wxWindow* GetSearchField() const;
    int GetSearchFieldHeight() const; // the rows it takes above the captions, 0 without it

    // --- hit testing ------------------------------------------------------------------------
    // What lies under point (client coordinates), the one answer the mouse, dragging, tooltips
    // and the keyboard use too: one part (wxSTOWLET_HITTEST_ONCAPTION and the others), with
    // wxSTOWLET_HITTEST_ONDROPPLACE added while a drag with wxSTOWLET_REORDER would drop there.
    // The scroll buttons lie over the open tab's caption and items and come first; an item
    // counts where it is drawn (its cell clipped to the open area). The geometry read is the
    // current one, also during the slide animation (the mouse ignores presses meanwhile).
    wxStowletHitTestResult HitTest(const wxPoint& point) const;
    // The tab whose caption, or the open tab's item that is drawn, under point (client
    // coordinates); null for none (a scroll button, the background, a hosted window). The
    // object of HitTest.
    wxStowletItem* HitTestObject(const wxPoint& point) const;

    // --- caption editing -------------------------------------------------------------------
    // Shows the editor over a tab's caption or an item (opening its tab without animation and
    // scrolling it into view). Nothing for null or an object of no tab of this control. An edit
    // in progress is dropped. Sends nothing.
    void EditCaption(wxStowletItem* object);
    // Writes the editor's text, also an empty one, into the edited caption and hides the
    // editor; nothing when no edit is in progress. Sends nothing.
    void CommitEdit();
    // Ends an edit, committing it or dropping it. Always true.
    bool CloseEditor(bool commit);
    wxStowletItem* GetEditedObject() const; // the tab or item being edited, null when idle
    // Makes the object's tooltip the control's; nothing for null.
    void SetToolTipFrom(const wxToolObject* object);

    // --- skin files ------------------------------------------------------------------------
    // Writes the whole skin; on success queues SKIN_SAVED. False when it cannot be written; a
    // failure leaves any previous file as it was. Relative image paths are written relative to
    // the file's folder (absolute when the two folders share nothing but the root), so they name
    // the same pictures as the control's paths do from the working directory.
    bool SaveSkin(wxString fileName);
    // Reads a skin and applies every setting it names; on success queues SKIN_LOADED. False
    // (no setting changed, nothing sent) when the file yields no document. The file's folder
    // becomes the working directory, so relative image paths resolve there, even on failure.
    bool LoadSkin(wxString fileName);

    // --- painting --------------------------------------------------------------------------
    // Draws the whole control into dc, visiting only what intersects updateRect.
    void Render(wxDC& dc, const wxRect& updateRect);
    // Renders the nine pre-drawn backgrounds at the current width (a cache too large for the
    // toolkit stays null, with a warning).
    void PreDrawBackgroundBitmaps();
    void PreDrawItemBitmaps(); // the three item caches only

    // --- system colours --------------------------------------------------------------------
    // A colour setting (BackgroundColour or a colour of the skin, by its name in skin files:
    // "TabTextColour", "ItemHoverColour", ...) may follow a system colour: it takes that colour
    // now and again whenever the theme changes, until it is set to a value of its own. A colour
    // left at its default follows the system the same way, and text in a colour that follows the
    // system is drawn in one that stays readable on its fill (the getters return the setting).
    // False, with nothing changed, for an unknown setting or system colour name.
    bool SetSystemColour(const wxString& setting, const wxString& systemColour);
    // The name of the system colour the setting follows; empty when it follows none by name.
    wxString GetSystemColour(const wxString& setting) const;
    // The names of the system colours, in the toolkit's order ("Scrollbar", "Desktop", ...).
    static wxArrayString GetSystemColourNames();

    // --- general settings ------------------------------------------------------------------
    // Each setter of a setting stores the value as given and lays out and repaints as far as
    // the value matters; none sends a notification.
    // Style: the display style of every tab's items, wxSTOWLET_STYLE_LIST, _THUMBNAILS or _ICONS
    // (another value shows a list).
    //@{
    int GetStyle() const;
    void SetStyle(int style);
    //@}
    // Background: the path of the picture tiled behind everything, as given, and the picture
    // loaded from it (null when it could not be read). An empty path clears both.
    //@{
    const wxString& GetBackground() const;
    const wxBitmap& GetBackgroundBitmap() const;
    void SetBackground(const wxString& path);
    // Where the picture was found when SetBackground was called (a skin's load calls it).
    const wxStowletPictureOrigin& GetBackgroundOrigin() const;
    //@}
    // UseBackground: whether the Background picture is tiled behind everything (else the background
    // colour fills).
    //@{
    bool GetUseBackground() const;
    void SetUseBackground(bool value);
    //@}
    // BorderHighlightColour: the light edge of raised frames (captions, items, buttons).
    //@{
    wxColour GetBorderHighlightColour() const;
    void SetBorderHighlightColour(const wxColour& colour);
    //@}
    const wxPen& GetBorderHighlightPen() const; // 1 px, solid
    // BorderShadowColour: the dark edge of raised frames.
    //@{
    wxColour GetBorderShadowColour() const;
    void SetBorderShadowColour(const wxColour& colour);
    //@}
    const wxPen& GetBorderShadowPen() const; // 1 px, solid
    // ItemsTransparent: whether items in their normal look show the background instead of a fill.
    //@{
    bool GetItemsTransparent() const;
    void SetItemsTransparent(bool value);
    //@}
    // SelectedItemTransparent: whether the selected item shows the background instead of a fill.
    //@{
    bool GetSelectedItemTransparent() const;
    void SetSelectedItemTransparent(bool value);
    //@}
    // UseStdArrows: whether the scroll buttons draw their arrows.
    //@{
    bool GetUseStdArrows() const;
    void SetUseStdArrows(bool value);
    //@}
    // PreDrawBackgrounds: whether the caption and item backgrounds are drawn from the nine
    // pre-drawn caches; switching it on renders them.
    //@{
    bool GetPreDrawBackgrounds() const;
    void SetPreDrawBackgrounds(bool value);
    //@}
    // SelectNewTab: whether AddTab opens each new tab (the first tab opens always).
    //@{
    bool GetSelectNewTab() const;
    void SetSelectNewTab(bool value);
    //@}
    // ShowSelectionAlways: whether a tab keeps an item selected when its selected item is deleted.
    //@{
    bool GetShowSelectionAlways() const;
    void SetShowSelectionAlways(bool value);
    //@}
    // Sets the six background flags (not UseStdArrows) to one value and repaints.
    void EnableSkin(bool enable);

    // --- tab settings ----------------------------------------------------------------------
    // TabHeight: the height of a caption bar, and the size of the square scroll buttons, in pixels.
    //@{
    int GetTabHeight() const;
    void SetTabHeight(int value);
    //@}
    // TabSpacing: the gap between two caption bars, in pixels.
    //@{
    int GetTabSpacing() const;
    void SetTabSpacing(int value);
    //@}
    // TabCaptionSpacing: the gap between a caption bar's edge, its icon and its text, in pixels.
    //@{
    int GetTabCaptionSpacing() const;
    void SetTabCaptionSpacing(int value);
    //@}
    // TabNormalColour: the fill of a caption bar without a background set.
    //@{
    const wxColour& GetTabNormalColour() const;
    void SetTabNormalColour(const wxColour& colour);
    //@}
    // TabHoverColour: the fill of the caption bar under the mouse.
    //@{
    const wxColour& GetTabHoverColour() const;
    void SetTabHoverColour(const wxColour& colour);
    //@}
    // TabSelectedColour: the fill of the open tab's caption bar.
    //@{
    const wxColour& GetTabSelectedColour() const;
    void SetTabSelectedColour(const wxColour& colour);
    //@}
    // TabTextColour: the colour of caption texts.
    //@{
    const wxColour& GetTabTextColour() const;
    void SetTabTextColour(const wxColour& colour);
    //@}
    // TabNormalFont: the font of caption texts.
    //@{
    const wxFont& GetTabNormalFont() const;
    void SetTabNormalFont(const wxFont& font);
    //@}
    // TabHoverFont: the font of the caption under the mouse.
    //@{
    const wxFont& GetTabHoverFont() const;
    void SetTabHoverFont(const wxFont& font);
    //@}
    // TabSelectedFont: the font of the open tab's caption.
    //@{
    const wxFont& GetTabSelectedFont() const;
    void SetTabSelectedFont(const wxFont& font);
    //@}
    // UseTabBackground: whether caption bars are drawn from their three bitmap sets instead of a
    // fill.
    //@{
    bool GetUseTabBackground() const;
    void SetUseTabBackground(bool value);
    //@}
    // Copies the normal, hover and selected sets (paths and bitmaps) into the arguments.
    void GetTabBackground(
        wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const;
    // The three bitmap sets of the caption bars: normal, hover and selected (pressed) look.
    //@{
    const wxStowletBitmapSet& GetTabNormalBackground() const;
    const wxStowletBitmapSet& GetTabHoverBackground() const;
    const wxStowletBitmapSet& GetTabSelectedBackground() const;
    //@}
    // Stores the three sets only: no repaint, and the pre-drawn caches keep their old look.
    void SetTabBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
        const wxStowletBitmapSet& selected);
    // Loads the strip, stores the icon size, empties the list first when clear, appends the cut
    // pieces, stores the path. No repaint.
    void SetTabIcons(const wxString& path, int imageWidth, int imageHeight, bool clear);
    // The caption icon strip: its path as given, the size of one icon, and the number of icons
    // cut from it.
    //@{
    void GetTabIcons(wxString& path, int& imageWidth, int& imageHeight) const;
    const wxString& GetTabIconsPath() const;
    const wxStowletPictureOrigin& GetTabIconsOrigin() const; // where SetTabIcons found the strip
    int GetTabIconWidth() const;
    int GetTabIconHeight() const;
    int GetTabIconCount() const;
    //@}
    const wxBitmap& GetTabIcon(int index) const; // a null bitmap outside 0..count-1

    // --- item settings ---------------------------------------------------------------------
    // ItemHeight: the height of an item cell, in pixels.
    //@{
    int GetItemHeight() const;
    void SetItemHeight(int value);
    //@}
    // ItemSpacing: the gap between two item cells, in pixels; a scroll step is ItemSpacing +
    // ItemHeight.
    //@{
    int GetItemSpacing() const;
    void SetItemSpacing(int value);
    //@}
    // ItemCaptionSpacing: the gap between an item's edge, its icon and its text, in pixels.
    //@{
    int GetItemCaptionSpacing() const;
    void SetItemCaptionSpacing(int value);
    //@}
    // ItemNormalColour: the fill of an item in its normal look.
    //@{
    const wxColour& GetItemNormalColour() const;
    void SetItemNormalColour(const wxColour& colour);
    //@}
    // ItemHoverColour: the fill of the item under the mouse.
    //@{
    const wxColour& GetItemHoverColour() const;
    void SetItemHoverColour(const wxColour& colour);
    //@}
    // ItemSelectedColour: the fill of the selected item.
    //@{
    const wxColour& GetItemSelectedColour() const;
    void SetItemSelectedColour(const wxColour& colour);
    //@}
    // ItemTextColour: the colour of item captions.
    //@{
    const wxColour& GetItemTextColour() const;
    void SetItemTextColour(const wxColour& colour);
    //@}
    // ItemNormalFont: the font of item captions.
    //@{
    const wxFont& GetItemNormalFont() const;
    void SetItemNormalFont(const wxFont& font);
    //@}
    // ItemHoverFont: the font of the caption of the item under the mouse.
    //@{
    const wxFont& GetItemHoverFont() const;
    void SetItemHoverFont(const wxFont& font);
    //@}
    // ItemSelectedFont: the font of the selected item's caption.
    //@{
    const wxFont& GetItemSelectedFont() const;
    void SetItemSelectedFont(const wxFont& font);
    //@}
    // UseItemNormalBackground: whether items in their normal look are drawn from the normal bitmap
    // set.
    //@{
    bool GetUseItemNormalBackground() const;
    void SetUseItemNormalBackground(bool value);
    //@}
    // UseItemHoverBackground: whether the item under the mouse is drawn from the hover bitmap set.
    //@{
    bool GetUseItemHoverBackground() const;
    void SetUseItemHoverBackground(bool value);
    //@}
    // UseItemSelectedBackground: whether the selected item is drawn from the selected bitmap set.
    //@{
    bool GetUseItemSelectedBackground() const;
    void SetUseItemSelectedBackground(bool value);
    //@}
    // Copies the normal, hover and selected sets (paths and bitmaps) into the arguments.
    void GetItemBackground(
        wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const;
    // The three bitmap sets of the items: normal, hover and selected (pressed) look.
    //@{
    const wxStowletBitmapSet& GetItemNormalBackground() const;
    const wxStowletBitmapSet& GetItemHoverBackground() const;
    const wxStowletBitmapSet& GetItemSelectedBackground() const;
    //@}
    // Stores the three sets only: no repaint, and the pre-drawn caches keep their old look.
    void SetItemBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
        const wxStowletBitmapSet& selected);
    // As SetTabIcons, for the item icons.
    void SetItemIcons(const wxString& path, int imageWidth, int imageHeight, bool clear);
    // The item icon strip: its path as given, the size of one icon, and the number of icons
    // cut from it.
    //@{
    void GetItemIcons(wxString& path, int& imageWidth, int& imageHeight) const;
    const wxString& GetItemIconsPath() const;
    const wxStowletPictureOrigin& GetItemIconsOrigin() const; // where SetItemIcons found it
    int GetItemIconWidth() const;
    int GetItemIconHeight() const;
    int GetItemIconCount() const;
    //@}
    const wxBitmap& GetItemIcon(int index) const; // a null bitmap outside 0..count-1

    // --- scroll button settings ------------------------------------------------------------
    // ButtonNormalColour: the fill of a scroll button.
    //@{
    const wxColour& GetButtonNormalColour() const;
    void SetButtonNormalColour(const wxColour& colour);
    //@}
    // ButtonHoverColour: the fill of the scroll button under the mouse.
    //@{
    const wxColour& GetButtonHoverColour() const;
    void SetButtonHoverColour(const wxColour& colour);
    //@}
    // ButtonSelectedColour: the fill of a pressed scroll button.
    //@{
    const wxColour& GetButtonSelectedColour() const;
    void SetButtonSelectedColour(const wxColour& colour);
    //@}
    // UseButtonBackground: whether the scroll buttons are drawn from their bitmap sets instead of a
    // fill.
    //@{
    bool GetUseButtonBackground() const;
    void SetUseButtonBackground(bool value);
    //@}
    // Copies the normal, hover and selected sets (paths and bitmaps) into the arguments.
    void GetButtonBackground(
        wxStowletBitmapSet& normal, wxStowletBitmapSet& hover, wxStowletBitmapSet& selected) const;
    // The three bitmap sets of the scroll buttons: normal, hover and selected (pressed) look.
    //@{
    const wxStowletBitmapSet& GetButtonNormalBackground() const;
    const wxStowletBitmapSet& GetButtonHoverBackground() const;
    const wxStowletBitmapSet& GetButtonSelectedBackground() const;
    //@}
    // Stores the three sets only: no repaint, and the pre-drawn caches keep their old look.
    void SetButtonBackground(const wxStowletBitmapSet& normal, const wxStowletBitmapSet& hover,
        const wxStowletBitmapSet& selected);

    // The nine pre-rendered backgrounds (tab full width, tab short, item; normal, hover,
    // selected each). Null until rendered.
    enum CacheIndex {
        CacheTabNormal,
        CacheTabHover,
        CacheTabSelected,
        CacheShortTabNormal,
        CacheShortTabHover,
        CacheShortTabSelected,
        CacheItemNormal,
        CacheItemHover,
        CacheItemSelected,
        CacheCount
    };
    // A null bitmap for an index outside 0..CacheCount-1.
    const wxBitmap& GetCachedBackground(int index) const;

    // --- structure: geometry is data that painting, hit testing and tests read ------------
    wxStowletTabList tabs; // display order, index 0 at the top; owns the tabs
    wxStowletTab* selectedTab = nullptr; // the open tab
    wxStowletTab* previousTab = nullptr; // open before the last change; animation source
    // Tracked: a host may destroy the control's children (DestroyChildren), and the control then
    // makes a new editor when it next needs one.
    wxWeakRef<wxToolItemEditorTextCtrl> editor;
    wxStowletScrollButton* upButton = nullptr; // the open tab's up button; owned
    wxStowletScrollButton* downButton = nullptr; // the open tab's down button; owned
    wxTimer* timer = nullptr; // drives the slide animation (id wxSTOWLET_TIMER_ID); owned

    // Queues a notification for the control's event handler (see OnQueuedNotifications). GUI
    // thread only, like every other operation of the control.
    void SendStowletEvent(wxEventType type, wxStowletTab* tab = nullptr,
        wxStowletItem* item = nullptr, int index = -1, int secondIndex = -1);

protected:
    void DoThaw() override; // brings deferred geometry up to date, then repaints
    // Completes a control whose window only the base class's Create made.
    bool TryBefore(wxEvent& event) override;
    // The widest caption with its icon beside the scroll buttons, every caption bar and a few
    // rows of items.
    wxSize DoGetBestSize() const override;
    // Deferred geometry is brought up to date at the size it was deferred at.
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    // A tooltip the host sets on the control is kept: it shows again whenever the pointer is
    // over no tab, item or button (which show their own) and after it left the window.
    //@{
    void DoSetToolTipText(const wxString& tip) override;
    void DoSetToolTip(wxToolTip* tip) override;
    //@}

private:
    friend class wxStowletItem;
    friend class wxStowletTab;
    friend class wxStowletInternal::SkinReader;
    friend wxStowletInternal::StowletSystemLook& wxStowletInternal::StowletSystemLookOf(
        const wxStowlet& control);

    void Init(); // the constructors' common part: the private state, the tab list's ownership
    // The defaults of the settings that depend on the window (colours, fonts, pens).
    void SetWindowDefaults();
    void CreateParts();
    void FinishCreation(); // what Create adds to the toolkit's window: defaults and parts
    // True when the control has its parts (timer, editor, scroll buttons), making them first
    // for a window that only the base class's Create made; false while there is no window.
    bool EnsureParts();

    void QueueCarrier();
    void OnQueuedNotifications(wxCommandEvent& event); // delivers the waiting notifications
    void CreateEditor(); // a new hidden caption editor
    // False for a window that a tab of this control cannot host (see wxStowletTab::SetWindow).
    bool CanHost(const wxWindow* window) const;
    void RenderCaches(int first, int last);

    // The one gate of deferred geometry (ControlImpl::m_layoutGate) calls ApplyPendingLayout.
    friend class wxStowletLayoutGate;
    void FlushPendingLayout() const; // passes the gate

    void ApplyPendingLayout();
    void DeferEnsureItemVisible(wxStowletTab* tab, int index);
    // UpdateLayout, leaving the items of skip where they are (its caller places them).
    void UpdateLayoutExcept(wxStowletTab* skip);
    bool IsOwnTab(const wxStowletTab* tab) const { return GetTabIndex(tab) >= 0; }
    // DeleteTab without its checks and the delete: the tab at index (in range) leaves the control,
    // its owner cleared. ForgetTab does it for a tab of the control that is being destroyed.
    void RemoveTab(int index);
    void ForgetTab(wxStowletTab* tab);
    // Invalidates a rectangle; empty or inverted ones (odd settings) are skipped.
    void RefreshArea(const wxRect& area);
    // Where the caption editor of object belongs now (its caption or its cell clipped to the
    // open area, right of the icon indent); height 0 while the object is out of view.
    wxRect EditorArea(const wxStowletItem* object) const;
    // Moves the editor of an edit in progress over its object after any layout change, hides
    // it while the object is out of view and shows it again when it returns. Cheap when idle.
    void PlaceEditor();

    // interaction.cpp: what the mouse is doing, read from the facts (the timer, the drags, the
    // editor, the held objects); the buttons' flags, each repainting the button on a change.
    wxStowletInternal::InteractionState CurrentInteraction() const;
    void SetButtonHover(wxStowletScrollButton& button, bool hover);
    void SetButtonPressed(wxStowletScrollButton& button, bool pressed);
    void ShowToolTip(
        const wxString& text); // the control's own, not the host's; unchanged text: nothing

    // filter.cpp (the filter's state is the private state's m_filter).
    friend class wxToolObject; // SetCaption matches a renamed item again
    // The filter's pattern, null while nothing is filtered.
    const wxStowletInternal::StowletFilterPattern* FilterPattern() const;
    friend const wxStowletInternal::StowletFilterPattern* wxStowletInternal::StowletFilterPatternOf(
        const wxStowlet& control);
    // The item's caption changed: matched again when a filter is set.
    void RefilterCaption(wxToolObject* object);
    bool FilterHidesTab(const wxStowletTab* tab) const; // filtered, and the tab has no match
    // searchfield.cpp: makes, places or (without the style) destroys the search field.
    void PlaceSearchField();
    void OnSearchText(wxCommandEvent& event);
    void OnSearchKey(wxKeyEvent& event);
    // A key of the palette that moves into the search field (Ctrl+F, or a typed letter when
    // typed); true when it did.
    bool SearchKeyFromPalette(const wxKeyEvent& event, bool typed);

    // event handlers
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);

    // keyboard.cpp: the keys of wxSTOWLET_KEYBOARD; a double click activates an item.
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    // Selects the open tab's shown item in slot (clamped; see wxStowletTab::SlotCount) as a
    // click would and scrolls it into view.
    void SelectItemByKey(int slot);
    int RowsPerPage() const; // rows of items the open area shows, at least 1
    bool TypeAheadActive() const; // letters typed within the last second

    // Dragging items out.
    // Starts the drag of the pressed item once the held button moved beyond the system's
    // threshold; true when the motion belongs to the drag.
    bool DragIfMoved(const wxMouseEvent& event);
    // Sends BEGIN_DRAG and, unless vetoed, runs the drag; queues END_DRAG after the drop.
    void DragItemOut(wxStowletItem* item);

    // reorder.cpp: moving by dragging (wxSTOWLET_REORDER). An item's drag is the drag-out one,
    // with the control as a drop target of its own items (ReorderTarget); a caption's drag
    // captures the mouse and stays inside.
    friend class wxStowletReorderTarget;
    struct DropPlace
    {
        wxStowletTab* tab = nullptr; // where the item would go; null: nowhere
        int index = -1; // its index there after the move
        wxRect mark; // the insertion line; empty for a drop on tab's caption
    };
    DropPlace ItemDropPlace(const wxPoint& point) const;
    // HitTest's two halves: the part under point, and where a running move by dragging would
    // drop there (which asks the first).
    wxStowletHitTestResult HitPart(const wxPoint& point) const;
    void AddDropPlace(const wxPoint& point, wxStowletHitTestResult& hit) const;
    int TabDropSlot(const wxPoint& point) const; // 0..count: before which tab a caption goes
    wxRect TabSlotMark(int slot) const;
    // Shows mark and caption as the drop target (null: none), repainting what changed.
    void ShowDropTarget(const wxRect& mark, wxStowletTab* caption);
    void InstallReorderTarget(); // unless the host has a drop target of its own on the control
    // The drag's pointer moved to point (client coordinates): hover-to-open and edge scrolling.
    void TrackDragPointer(const wxPoint& point);
    void StopDragTracking();
    void OnDragTimer(wxTimerEvent& event);
    // Caption drags, from the mouse handlers: true when the event belongs to the drag.
    bool DragTabIfMoved(const wxMouseEvent& event);
    bool EndTabDrag(const wxPoint& point, bool drop);
    void OnTabDragCaptureLost(wxMouseCaptureLostEvent& event);
    void RenderInsertionMark(wxDC& dc, const wxRect& updateRect) const;

    int DragThreshold(bool vertical) const; // the system's drag threshold on one axis

    // Everything else the control keeps: the settings, the interaction and drag state, the
    // queued notifications, the deferred layout (controlimpl.h, internal). Owned; behind one
    // pointer so that the class keeps its size as the library grows.
    wxStowletInternal::ControlImpl* m_impl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxStowlet);
    wxDECLARE_EVENT_TABLE();
};

#endif

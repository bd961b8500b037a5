// Tabs and items: the plain heap objects the palette control shows. They are not windows; hit
// testing, hover tracking, caption editing and repainting treat both through one base.
#ifndef WXSTOWLET_TOOLOBJECT_H
#define WXSTOWLET_TOOLOBJECT_H

#include <memory>

#include <wx/dynarray.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/list.h>
#include <wx/string.h>
#include <wx/tracker.h>

#include "wxstowlet/export.h"
#include "wxstowlet/objectrect.h"
#include <wx/weakref.h>
#include <wx/window.h>

class wxDC;
class wxMouseEvent;
class wxWindow;
class wxStowlet;
class wxStowletTab;
struct wxStowletHitTestResult;
namespace wxStowletInternal {
struct TabImpl; // a tab's private state
}

// Tells queued notifications whether the object they name still exists: a shared flag that the
// object clears when it is destroyed. (wxWeakRef would do the same, but it unlinks itself from
// the object by walking a list of every reference to it, so delivering many queued events that
// name one tab costs time quadratic in their number.) A copy of an object is another object and
// gets its own flag.
class WXSTOWLET_EXPORT wxToolObjectLifeline
{
public:
    wxToolObjectLifeline() = default;
    wxToolObjectLifeline(const wxToolObjectLifeline&) { } // a copy gets a flag of its own
    wxToolObjectLifeline& operator=(const wxToolObjectLifeline&) { return *this; } // keeps its own
    ~wxToolObjectLifeline()
    {
        if (m_alive)
            *m_alive = false;
    }
    // The flag, made on first use.
    std::shared_ptr<const bool> Get()
    {
        if (!m_alive)
            m_alive = std::make_shared<bool>(true);
        return m_alive;
    }

private:
    std::shared_ptr<bool> m_alive;
};

// A pointer to a tab or item that reads null once the object has been destroyed.
template <class T> class wxToolObjectRef
{
public:
    wxToolObjectRef() = default;
    wxToolObjectRef(T* object) { *this = object; } // refers to object (null allowed)
    // Refers to object from now on (null allowed).
    wxToolObjectRef& operator=(T* object)
    {
        m_object = object;
        m_alive = object ? object->GetLifeline() : nullptr;
        return *this;
    }
    T* get() const { return m_alive && *m_alive ? m_object : nullptr; } // null once destroyed
    operator T*() const { return get(); } // as get()

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

// Fields shared by tabs and items. Trackable, so a host may also hold wxWeakRef to them.
class WXSTOWLET_EXPORT wxToolObject : public wxTrackable
{
public:
    wxToolObject(const wxString& caption, int id, int iconIndex); // no owner, every flag clear
    wxToolObject(const wxToolObject& other) = default; // every field; a lifeline of its own
    wxToolObject(wxToolObject&& other) = default; // the strings move; the lifeline never does
    wxToolObject& operator=(const wxToolObject& other) = default; // every field; not the lifeline
    virtual ~wxToolObject() = 0;

    // Tab: the caption bar in control client coordinates. Item: its cell relative to the
    // top-left corner of its tab's clientRect. Written by layout only. Reads and writes as a
    // wxRect (an item of a tab follows its tab's shift, see wxToolObjectRect). Always current,
    // also while the control is frozen: items added to the open tab then leave their scrolling
    // into view behind the control's layout gate, and reading or writing any item's rect does
    // it first.
    wxToolObjectRect rect;
    wxString toolTip; // shown as the control's tooltip while the mouse is over the object
    wxStowlet* owner; // the control the object belongs to; not owning
    wxString caption; // drawn on the object and edited in place
    // (The fields are in this order so that an item packs without padding: a long list of
    // items costs fewer bytes each.)
    int id; // the caller's number, never interpreted
    int iconIndex; // into the control's tab or item icon list; out of range: no icon
    bool selected = false; // tab: the open tab; item: the selected item of its tab
    bool pressed = false; // the left button went down on the object and is still held
    bool hover = false; // the mouse is over the object
    bool movable = true; // SwapItems refuses an item whose flag is false
    bool deletable = true; // DeleteTab and DeleteItem refuse an object whose flag is false

    // The caption; the setter stores it (an item of a control with a filter set is matched
    // again at once), callers repaint through the control.
    //@{
    const wxString& GetCaption() const { return caption; }
    void SetCaption(const wxString& text);
    //@}
    // The tooltip; the setter stores only.
    //@{
    const wxString& GetToolTip() const { return toolTip; }
    void SetToolTip(const wxString& text) { toolTip = text; }
    //@}
    // The caller's id; the setter stores only.
    //@{
    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    //@}
    // The icon index; the setter stores only, callers repaint through the control.
    //@{
    int GetIconIndex() const { return iconIndex; }
    void SetIconIndex(int value) { iconIndex = value; }
    //@}
    bool IsSelected() const { return selected; } // the selected flag
    // A flag that reads false once this object is destroyed (what wxToolObjectRef holds).
    std::shared_ptr<const bool> GetLifeline() const { return m_lifeline.Get(); }

private:
    mutable wxToolObjectLifeline m_lifeline;
};

// Whether an item is the very one its tab holds, not a copy of it: copies and assignments
// leave the flag alone, so a copy of a stored item never thinks it is stored.
class wxStowletStoredFlag
{
public:
    wxStowletStoredFlag() = default;
    wxStowletStoredFlag(const wxStowletStoredFlag&) { } // a copy is not stored
    wxStowletStoredFlag& operator=(const wxStowletStoredFlag&) { return *this; } // keeps its own
    bool value = false; // true for the object in its tab's items
};

// An item: an icon plus a caption inside a tab. Copies share strings and copy every field,
// back pointers and flags included (AddItem and SwapItems rely on it).
class WXSTOWLET_EXPORT wxStowletItem : public wxToolObject
{
public:
    // An item of no tab yet; AddItem stores a copy of it.
    wxStowletItem(const wxString& caption = wxEmptyString, int id = 0, int iconIndex = -1);
    wxStowletItem(const wxStowletItem& other) = default; // every field, as the class says
    wxStowletItem(wxStowletItem&& other) = default; // every field; the strings move
    wxStowletItem& operator=(const wxStowletItem& other) = default; // every field
    // A stored item (one GetItem returned) that its host deletes leaves its tab first, as
    // DeleteItem(its index) would take it out, whatever its deletable flag: ITEM_DELETED (and
    // ITEM_SELECTED for a replacement) are queued as usual, an edit of its caption is dropped
    // and an edit of another caption is committed. A copy or an item of no tab just goes.
    ~wxStowletItem() override;

    // Stores the flag; an item of a control that becomes selected queues ITEM_SELECTED (its
    // tab's selectedIndex is left as it is). A tab that becomes selected opens (animated) and
    // queues TAB_SELECTED. Nothing when the flag already has that value.
    virtual void Select(bool select);
    // Invalidates the object's rectangle on its owner (an item's grown by one pixel).
    virtual void RefreshObject();
    // True when (x, y), in control coordinates, lies inside the object (edges inclusive).
    virtual bool HitTest(int x, int y) const;

    // Items come from chunks of their own: a long list then lies together in memory (layout and
    // scrolling walk every item) instead of between the notifications queued with each
    // addition. Tabs (a larger type) use the ordinary heap.
    //@{
    static void* operator new(size_t size);
    static void operator delete(void* pointer, size_t size);
    //@}

    // The geometry accessors: what they return is what painting and hit testing use, current
    // also while the control is frozen (as the rectangles they read are).
    //@{
    // The item's rectangle in control coordinates (its cell moved by its tab's clientRect).
    wxRect GetControlRect() const;
    // rect: a tab's caption bar in control coordinates, an item's cell relative to its tab's
    // clientRect.
    wxRect GetRect() const;
    //@}
    wxStowletTab* GetParentTab() const { return parentTab; } // null for a tab or a loose item
    bool IsTab() const { return isTab; } // true for a wxStowletTab

    wxStowletTab* parentTab = nullptr; // the tab holding the item; null for a tab. Not owning.

protected:
    bool isTab = false; // set by wxStowletTab's constructor

private:
    friend class wxStowletTab;
    wxStowletStoredFlag m_stored; // set while the object is in its tab's items
};

// A tab's items, in display order (the tab owns them).
WX_DEFINE_ARRAY_PTR(wxStowletItem*, wxStowletItemArray);

// A tab: a caption bar and, while open, the area below it showing its items or one hosted
// window. Owns heap copies of its items and its hosted window.
class WXSTOWLET_EXPORT wxStowletTab : public wxStowletItem
{
public:
    // A tab of no control, without items or window, until AddTab takes it.
    wxStowletTab(const wxString& caption = wxEmptyString, int id = 0, int iconIndex = -1);
    wxStowletTab(const wxStowletTab&) = delete;
    wxStowletTab& operator=(const wxStowletTab&) = delete;
    // A tab of a control leaves it first, as DeleteTab(its index) would take it out, whatever
    // its deletable flag: TAB_DELETED is queued as usual, an edit of its or its items' captions
    // is dropped and the tab before it (or the new first) opens. So a host may delete a tab that
    // GetTab returned. Then destroys the hosted window and deletes every item (sending nothing
    // for them).
    ~wxStowletTab() override;

    void Select(bool select) override;
    void RefreshObject() override;
    bool HitTest(int x, int y) const override;

    // --- items ---------------------------------------------------------------------------
    // Stores a heap copy; returns its index, or -1 when the tab belongs to no control. Commits
    // a caption edit; queues ITEM_ADDED, then ITEM_SELECTED when the copy is selected (always in
    // the open tab, where it is also scrolled into view) and TAB_SELECTED when the tab opens
    // because none was open.
    int AddItem(wxStowletItem item);
    // False for an index out of range, an item under caption edit, or one not deletable.
    // Commits another edit; queues ITEM_DELETED with the former index, and ITEM_SELECTED when
    // ShowSelectionAlways selects a replacement.
    bool DeleteItem(int index);
    // False when either index has no item or either item is not movable. Cells stay put;
    // contents trade places, the selection follows its item. Queues ITEMS_SWAPPED.
    bool SwapItems(int index1, int index2);
    wxStowletItem* GetItem(int index) const; // null outside 0..count-1
    int GetItemIndex(const wxStowletItem* item) const; // -1 when absent
    int GetItemCount() const { return int(items.size()); } // the number of items
    int GetSelectedIndex() const { return selectedIndex; } // the selected item, -1 for none
    // While the control has a filter set (wxStowlet::SetFilter), only matching items are shown:
    // drawn, hit and reached by the keyboard. Without a filter every item is shown.
    //@{
    bool IsItemShown(int index) const; // false outside 0..count-1
    int GetShownCount() const { return SlotCount(); } // the matches while filtered
    //@}
    // The shown items counted from 0 in display order ("slots"): every item without a filter,
    // the matches with one. Layout gives cells to slots; painting, hit testing and the keys walk
    // them, so their cost follows what is shown.
    //@{
    int SlotCount() const;
    int IndexOfSlot(int slot) const; // the item's index in a slot, -1 outside 0..SlotCount()-1
    int SlotOf(int index) const; // the slot of an item, -1 for one not shown or out of range
    wxStowletItem* SlotItem(int slot) const { return GetItem(IndexOfSlot(slot)); }
    // The slots first <= s < last whose cells meet the item area (GetDrawnRange in slots).
    void GetDrawnSlots(int& first, int& last) const;
    //@}
    // Makes index the selected item (queuing ITEM_SELECTED) and computes its cell; used by
    // AddItem.
    void UpdateNewItem(int index);

    // --- hosted window -------------------------------------------------------------------
    // Destroys the previous window; hides the new one and reparents it to the control, placing
    // it at once when the tab is open. Giving the tab its own window again changes nothing.
    // Refused (nothing changes) for a window the control cannot host: the control itself, one
    // of its ancestors or its caption editor.
    void SetWindow(wxWindow* window);
    wxWindow* GetWindow() const { return window; } // the hosted window, null for none
    // Gives up the hosted window without destroying it: hidden, it stays a child of the
    // control (which destroys it with itself) and may be given to a tab again. Null when the
    // tab hosts none.
    wxWindow* ReleaseWindow();
    // Moves the hosted window over clientRect, sizes it to it and shows it; nothing without a
    // window or owner.
    void PlaceWindow();
    void HideWindow(); // hides the hosted window, if any

    // --- layout and scrolling ------------------------------------------------------------
    // Recomputes the items' cells (positions from the top, sizes, or both) and the visible range.
    void RelayoutItems(bool positions, bool sizes, bool refresh);
    void UpdateVisibleRange(); // firstVisible and lastVisible from the items' current cells
    // Where items are drawn and hit: clientRect below the caption's last row, in control
    // coordinates; empty for a closed tab. This and the accessors below are current also while
    // the control is frozen (the last two bring the deferred scrolling up to date first).
    wxRect GetItemArea() const;
    wxRect GetClientRect() const; // clientRect
    // firstVisible and lastVisible, current also while frozen (unlike the fields; see there).
    void GetVisibleRange(int& first, int& last) const;
    // Items first <= i < last have cells that meet the item area: painting draws them clipped
    // to it and hit testing finds them there. Empty for a closed tab or one hosting a window.
    void GetDrawnRange(int& first, int& last) const;
    // The item drawn at point (control coordinates), -1 for none or a point outside the area.
    int ItemAtPoint(const wxPoint& point) const;
    bool CanScroll(int direction) const; // 5 up, 6 down; false without items
    void ScrollItems(int dy, bool refresh); // moves every item down by dy (up when negative)
    // One step of ItemSpacing + ItemHeight; false when the tab cannot scroll that way.
    bool ScrollStep(int direction, bool refresh);
    // Scrolls step by step until the item is inside the open area or no step is left; false
    // for a missing item or a tab of no control. Sends nothing.
    bool EnsureVisible(int index);
    // The same from a full layout (every tab's items back at the top); nothing for an index
    // past the end. Used when an item is added and when its caption is edited.
    void EnsureItemVisible(int index);

    // --- mouse, called by the control for every tab --------------------------------------
    // The control passes every mouse event on to each tab (OnClientMotion: motion over the open
    // area); a tab reacts to what happens over its caption and its items.
    //@{
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnClientMotion(wxMouseEvent& event);
    //@}

    // The caption's text extent in font on dc (which is left with that font when it measures),
    // measured again only when the caption, the font or the DC's scale changed since.
    wxSize CaptionExtent(wxDC& dc, const wxFont& font) const;

    // The open tab's item area; empty for every other tab. Like the captions' rect and the
    // scroll buttons', current also while the control is frozen: the layout of everything but
    // the open tab's items is done when an addition starts a deferral.
    wxRect clientRect;
    wxStowletItemArray items; // in display order; owned
    int hoverIndex = -1; // item under the mouse, -1 for none
    int selectedIndex = -1; // selected item, -1 for none
    // Items firstVisible <= i < lastVisible are painted and hit. Plain ints, which no gate can
    // guard: while the control is frozen and items were added to this (open) tab, the two keep
    // their values from before those additions until the deferred scrolling is done, by Thaw or
    // by the first read of any item's rect, GetVisibleRange or GetDrawnRange (or anything that
    // reads those: hit testing, painting, scrolling). Every other tab's pair is current. While
    // a filter is set the two count slots (see SlotCount); GetVisibleRange gives item indexes.
    int firstVisible = -1;
    int lastVisible = -1; // see firstVisible
    int style = 0; // 0 List, 1 Thumbnails, 2 icon grid
    // Hosted instead of items; owned. Tracked, so a window destroyed from outside (a host's
    // DestroyChildren) reads null here instead of dangling.
    wxWeakRef<wxWindow> window;

private:
    friend class wxStowlet;
    friend class wxStowletItem;
    // Takes the item at index (in range) out of items with everything DeleteItem does but the
    // checks and the delete, which are the caller's.
    void RemoveItem(int index);
    // What a stored item does as it is destroyed: out of items, as DeleteItem would take it.
    void ForgetItem(wxStowletItem* item);

    // The filter's step after the tab's items changed: matches again, and places the shown items
    // at the current scroll offset. Nothing without a filter.
    void RefilterItems();
    // The filter's steps as an item is added (true when it is shown) or removed: the matches
    // follow, the cells are the caller's.
    bool FilterAddedItem(int index);
    void FilterRemovedItem(int index);
    // The item at from went to to in items (from -1: one entered at to; to -1: the one at from
    // left): the matches name the same items again, the moved one matched anew.
    void FilterMovedItem(int from, int to);
    // The shown item at or after index, else the last shown one before it; -1 for none.
    int ShownNear(int index) const;
    wxSize CellSize() const;
    wxPoint CellPosition(int index) const;
    int ScrollAmount() const; // ItemSpacing + ItemHeight
    // Where item index is drawn and hit: its cell clipped to area (GetItemArea()); empty for a
    // missing item or a tab hosting a window.
    wxRect DrawnItemRect(int index, const wxRect& area) const;

    // The interaction state, each piece changed only here; every setter repaints exactly the
    // objects whose look changed.
    //@{
    // Makes item index the one under the mouse (-1 or an index out of range: none); the flag of
    // the previous one goes, the new one's is set (also again after a swap cleared it).
    void SetHoverIndex(int index);
    // The caption's own hover flag.
    void SetCaptionHover(bool value);
    // Makes item index the selected one, stored as given: the previous selected item first
    // loses its selected and pressed flags, then the item at index (if any) is selected, which
    // queues ITEM_SELECTED also when it is the previous one. Repaints both when refresh.
    void SetSelectedIndex(int index, bool refresh);
    // Items moved in the list: the one at from went to to (from -1: one entered at to; to -1:
    // the one at from left). The index keeps naming its item, -1 for one that left; no flag
    // changes and nothing is repainted or sent, as no look changed.
    void FollowMovedHover(int from, int to);
    void FollowMovedSelection(int from, int to); // as FollowMovedHover, for selectedIndex
    //@}
    void SetItemHover(int index, bool hover);
    void SetItemPressed(int index, bool pressed); // repaints the item when the flag changed
    void SetCaptionPressed(bool pressed); // repaints the caption when the flag changed
    // Clears an item's hover flag without a repaint, for contents that trade places (whose
    // caller repaints them).
    void ForgetItemHover(wxStowletItem* item);
    // The tab's reactions to one hit test of a press, a release and a motion (interaction.cpp);
    // HoverItemsAt is the open area's part of HoverAt. LeaveAll: the mouse left the window.
    //@{
    void PressAt(const wxStowletHitTestResult& hit);
    void ReleaseAt(const wxStowletHitTestResult& hit);
    void HoverAt(const wxStowletHitTestResult& hit);
    void HoverItemsAt(const wxStowletHitTestResult& hit);
    void LeaveAll();
    //@}

    int NormalStyle() const;
    // True when cells follow a closed form with y never decreasing (ItemHeight > 0).
    bool HasRegularCells() const;
    int CellsPerRow() const; // icon grid only
    wxPoint RegularPosition(int i) const; // item i's cell at scroll offset 0
    bool KeyMatchesPositions() const; // style, row height and cells per row as in the key
    bool KeyMatchesSettings() const; // and the cell size too
    // Brings every item to its closed-form cell moved down by dy, in one pass.
    void ApplyRegularLayout(int dy);
    // The visible range that items at closed-form cells moved by dy would have.
    void RegularVisibleRange(int dy, int& first, int& last) const;
    // Steps of the scrolling loops in closed form: how many ScrollStep calls the loop would
    // make before its condition or CanScroll fails. y and bottom are the target item's top and
    // bottom; firstY and lastBottom the first item's top and the last item's bottom.
    int StepsUp(int y, int firstY) const;
    int StepsDown(int bottom, int lastBottom) const;
    void NoteItemPlaced(int index);
    // UpdateNewItem's selection and cell steps without the scroll into view (AddItem scrolls
    // with EnsureItemVisible right after, which starts from a fresh layout).
    void SelectNewItem(int index);
    void RefreshClient();

    // The layout key, the cells' shift and CaptionExtent's cache (controlimpl.h, internal).
    // Owned; behind one pointer so that the class keeps its size as the library grows.
    wxStowletInternal::TabImpl* m_impl = nullptr;
};

// The control's tabs, in display order (the control owns them).
WX_DECLARE_USER_EXPORTED_LIST(wxStowletTab, wxStowletTabList, WXSTOWLET_EXPORT);

#endif

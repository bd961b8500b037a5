// The control window: construction, destruction, the event table, tab operations and the
// queueing of notifications.
#include <memory>

#include <wx/log.h>
#include <wx/settings.h>

#include "captionlayout.h"
#include "controlimpl.h"
#include "settingkinds.h"
#include "textinset.h"
#include "translate.h"
#include "wxstowlet/control.h"
#include "wxstowlet/event.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxStowlet, wxControl);

// The control's private carrier of its queued notifications; never leaves the control.
wxDEFINE_EVENT(wxEVT_STOWLET_QUEUED_NOTIFICATIONS, wxCommandEvent);

wxBEGIN_EVENT_TABLE(wxStowlet, wxControl)
    EVT_PAINT(wxStowlet::OnPaint)
    EVT_ERASE_BACKGROUND(wxStowlet::OnEraseBackground)
    EVT_SIZE(wxStowlet::OnSize)
    EVT_CONTEXT_MENU(wxStowlet::OnContextMenu)
    EVT_LEFT_DOWN(wxStowlet::OnLeftDown)
    EVT_LEFT_UP(wxStowlet::OnLeftUp)
    EVT_LEFT_DCLICK(wxStowlet::OnLeftDClick)
    EVT_KEY_DOWN(wxStowlet::OnKeyDown)
    EVT_CHAR(wxStowlet::OnChar)
    EVT_CHAR_HOOK(wxStowlet::OnSearchKey) // the search field's keys; others pass
    EVT_TEXT(wxID_ANY, wxStowlet::OnSearchText) // the search field's text; others pass
    EVT_SET_FOCUS(wxStowlet::OnFocusChange)
    EVT_KILL_FOCUS(wxStowlet::OnFocusChange)
    EVT_MOUSEWHEEL(wxStowlet::OnMouseWheel)
    EVT_MOTION(wxStowlet::OnMotion)
    EVT_LEAVE_WINDOW(wxStowlet::OnLeaveWindow)
    EVT_TIMER(wxSTOWLET_TIMER_ID, wxStowlet::OnTimer)
    EVT_COMMAND(wxID_ANY, wxEVT_STOWLET_QUEUED_NOTIFICATIONS, wxStowlet::OnQueuedNotifications)
wxEND_EVENT_TABLE()

wxStowletScrollButton::wxStowletScrollButton(wxStowlet* control, int scroll, int size)
    : rect(0, 0, size, size)
    , toolTip(scroll == wxSTOWLET_SCROLL_UP ? STOWLET_TR("Scroll Up") : STOWLET_TR("Scroll Down"))
    , direction(scroll)
    , owner(control)
{
}

// --- construction ----------------------------------------------------------------------------

const char wxStowletNameStr[] = "control";

wxStowlet::wxStowlet() { Init(); }

wxStowlet::wxStowlet(
    wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

wxStowlet::wxStowlet(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxValidator& validator, const wxString& name)
{
    Init();
    Create(parent, id, pos, size, style, validator, name);
}

void wxStowlet::Init()
{
    m_impl = new wxStowletInternal::ControlImpl(this);
    tabs.DeleteContents(true);
}

bool wxStowlet::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxString& name)
{
    return Create(parent, id, pos, size, style, wxDefaultValidator, name);
}

bool wxStowlet::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
    long style, const wxValidator& validator, const wxString& name)
{
    if (timer) {
        wxLogWarning("wxStowlet::Create: the control has its window already");
        return false;
    }
    // The paint handler fills every pixel; nothing is erased first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Events the toolkit sends while it makes the window must not make the parts a second time.
    m_impl->m_partsBlocked = true;
    const bool created = wxControl::Create(parent, id, pos, size, style, validator, name);
    m_impl->m_partsBlocked = false;
    if (!created)
        return false;
    FinishCreation();
#ifdef __WXMSW__
    // wxMSW sends no size event for a window made at its size (wxGTK sends one when it is
    // shown): the parts are placed for it here.
    wxSizeEvent sized(GetSize(), GetId());
    OnSize(sized);
#endif
    return true;
}

void wxStowlet::FinishCreation()
{
    SetWindowDefaults();
    CreateParts();
    // The window's own attributes, fixed at their current values: without them every paint DC
    // (and every GetBackgroundColour) asks the toolkit's style machinery for the defaults again.
    // The font as SetOwnFont would fix it, without handing it to the toolkit's widget again
    // (the same font): that asks the toolkit to lay the parent out, and a frame then sends a
    // size event and stretches the new control, its only child, over its client area.
    const wxFont font = GetFont();
    m_font = font;
    m_hasFont = font.IsOk();
    m_inheritFont = false;
    SetOwnForegroundColour(GetForegroundColour());
    SetOwnBackgroundColour(GetBackgroundColour());
    m_impl->m_systemLook.Start(*this); // the colours at their defaults follow the system
    // The toolkit makes a window that Tab passes by unable to take the focus at all; a click
    // still gives it (and wxSTOWLET_KEYBOARD may be set later).
    SetCanFocus(true);
}

bool wxStowlet::EnsureParts()
{
    if (timer)
        return true;
    if (m_impl->m_partsBlocked || !GetHandle())
        return false; // no window yet: nothing to paint or place
    // The window came from the base class's Create alone, which knows nothing of the parts.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    FinishCreation();
    // Tabs added meanwhile had no scroll buttons to place: the full layout they missed.
    UpdateLayout();
    Refresh();
    return true;
}

// The defaults of the list's colours, fonts and pens (the other settings have theirs in the
// class). Colours that copy the background and the fonts are taken once, here, and do not follow
// later changes of the window's own. A value set before the window existed (between the default
// constructor and Create) is kept.
void wxStowlet::SetWindowDefaults()
{
    // The settings list's colour and font defaults name these two.
    const wxColour background = GetBackgroundColour();
    const wxFont font = GetFont();
    WXSTOWLET_SETTINGS(STOWLET_SETTING_DEFAULT)
}

void wxStowlet::CreateParts()
{
    timer = new wxTimer(this, wxSTOWLET_TIMER_ID);
    CreateEditor();
    upButton = new wxStowletScrollButton(this, wxSTOWLET_SCROLL_UP, m_impl->m_tabHeight);
    downButton = new wxStowletScrollButton(this, wxSTOWLET_SCROLL_DOWN, m_impl->m_tabHeight);
    tabs.DeleteContents(true);
    m_impl->m_accessible = wxStowletInternal::StowletAccessibleAttach(this);
}

void wxStowlet::CreateEditor()
{
    editor = new wxToolItemEditorTextCtrl(
        this, nullptr, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    // Its text starts where a caption without an icon has its own, so that the editor can lie
    // over every caption with the two texts in one place.
    wxStowletInternal::StowletSetTextInset(
        *editor, wxStowletInternal::StowletTabTextIndent(*this, false));
}

bool wxStowlet::CanHost(const wxWindow* window) const
{
    if (!window)
        return true;
    if (window == editor || window == GetSearchField())
        return false;
    // Reparenting the control or one of its ancestors into the control would make a cycle.
    for (const wxWindow* w = this; w; w = w->GetParent())
        if (w == window)
            return false;
    return true;
}

wxStowlet::~wxStowlet()
{
    // Events the dying children send up here must not make new parts.
    m_impl->m_partsBlocked = true;
    wxStowletInternal::StowletAccessibleDetach(m_impl->m_accessible);
    m_impl->m_accessible = nullptr;
    if (timer)
        timer->Stop();
    delete timer;
    timer = nullptr;
    delete m_impl->m_dragTimer;
    m_impl->m_dragTimer = nullptr;
    delete upButton;
    delete downButton;
    upButton = downButton = nullptr;
    // No edit may write into a tab or item that goes away with the list below.
    if (editor)
        editor->editedObject = nullptr;
    m_impl->m_pendingTab = nullptr;
    m_impl->m_layoutGate.Clear();
    selectedTab = previousTab = nullptr;
    // The tabs go with the list, quietly: none of them leaves the control as a deleted one does.
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext())
        node->GetData()->owner = nullptr;
    // Undelivered notifications go with the control, as the toolkit drops a window's pending
    // events (the carrier among them).
    for (size_t i = m_impl->m_queuedHead; i < m_impl->m_queued.size(); ++i)
        delete m_impl->m_queued[i];
    // The tabs go before the state their items' cells read through (the gate).
    tabs.Clear();
    delete m_impl;
    m_impl = nullptr;
}

// The menu is the host's to offer (HitTestObject names what was clicked): the event goes on up.
void wxStowlet::OnContextMenu(wxContextMenuEvent& event) { event.Skip(); }

// --- notifications ---------------------------------------------------------------------------

void wxStowlet::SendStowletEvent(
    wxEventType type, wxStowletTab* tab, wxStowletItem* item, int index, int secondIndex)
{
    wxStowletEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetTab(tab);
    event.SetItem(item);
    event.SetIndex(index);
    event.SetSecondIndex(secondIndex);
    if (wxStowletInternal::StowletAccessibleInUse(m_impl->m_accessible))
        wxStowletInternal::StowletAccessibleNotified(m_impl->m_accessible, type, tab, index);
    m_impl->m_queued.push_back(new wxStowletEvent(event));
    if (!m_impl->m_carrierQueued)
        QueueCarrier();
}

void wxStowlet::QueueCarrier()
{
    m_impl->m_carrierQueued = true;
    QueueEvent(new wxCommandEvent(wxEVT_STOWLET_QUEUED_NOTIFICATIONS, GetId()));
}

// Each notification reaches the event handler as if the toolkit had queued it there itself: in
// order, one after another, those raised by handlers meanwhile after the rest. A carrier stays
// queued while more wait, so a nested event loop in a handler delivers them (and the app still
// reports pending work); a carrier that finds nothing left does nothing.
void wxStowlet::OnQueuedNotifications(wxCommandEvent&)
{
    m_impl->m_carrierQueued = false;
    const wxWeakRef<wxStowlet> alive(this);
    while (m_impl->m_queuedHead < m_impl->m_queued.size()) {
        std::unique_ptr<wxStowletEvent> event(m_impl->m_queued[m_impl->m_queuedHead]);
        m_impl->m_queued[m_impl->m_queuedHead++] = nullptr;
        if (m_impl->m_queuedHead < m_impl->m_queued.size() && !m_impl->m_carrierQueued)
            QueueCarrier();
        GetEventHandler()->ProcessEvent(*event);
        if (!alive)
            return; // destroyed by a handler: its queue went with it
    }
    // Drained: the array's memory goes back, not kept at its peak.
    std::vector<wxStowletEvent*>().swap(m_impl->m_queued);
    m_impl->m_queuedHead = 0;
}

// --- deferred geometry -----------------------------------------------------------------------

void wxStowletLayoutGate::Open() const { m_control->ApplyPendingLayout(); }

void wxStowlet::FlushPendingLayout() const { m_impl->m_layoutGate.Pass(); }

void wxStowlet::DeferEnsureItemVisible(wxStowletTab* tab, int index)
{
    m_impl->m_pendingTab = tab;
    m_impl->m_pendingIndex = index;
    m_impl->m_layoutGate.Shut();
}

void wxStowlet::ApplyPendingLayout()
{
    wxStowletTab* tab = m_impl->m_pendingTab;
    m_impl->m_pendingTab = nullptr;
    m_impl->m_layoutGate.Clear(); // the work below reads its geometry through the open gate
    if (!IsOwnTab(tab))
        return;
    tab->EnsureItemVisible(m_impl->m_pendingIndex);
    Refresh();
}

void wxStowlet::DoThaw()
{
    FlushPendingLayout();
    wxControl::DoThaw();
}

void wxStowlet::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    FlushPendingLayout();
    wxControl::DoSetSize(x, y, width, height, sizeFlags);
}

void wxStowlet::RefreshArea(const wxRect& area)
{
    if (area.width > 0 && area.height > 0)
        Refresh(true, &area);
}

bool wxStowlet::TryBefore(wxEvent& event)
{
    // The first event of a window made by the base class's Create alone completes the control.
    if (!timer)
        EnsureParts();
    return wxControl::TryBefore(event);
}

// --- tabs ------------------------------------------------------------------------------------

wxStowletTab* wxStowlet::GetTab(int index) const
{
    if (index < 0 || index >= GetTabCount())
        return nullptr;
    return tabs.Item(index)->GetData();
}

int wxStowlet::GetTabIndex(const wxStowletTab* tab) const
{
    if (!tab)
        return -1;
    int index = 0;
    for (wxStowletTabList::compatibility_iterator node = tabs.GetFirst(); node;
         node = node->GetNext(), ++index)
        if (node->GetData() == tab)
            return index;
    return -1;
}

int wxStowlet::AddTab(wxStowletTab* tab)
{
    if (!tab)
        return -1;
    // A tab belongs to one control: adding it twice would delete it twice.
    if (tab->owner) {
        wxLogDebug("AddTab: tab \"%s\" already belongs to a control", tab->GetCaption());
        return -1;
    }
    if (!CanHost(tab->GetWindow())) {
        wxLogDebug("AddTab: tab \"%s\" hosts a window the control cannot host", tab->GetCaption());
        return -1;
    }
    FlushPendingLayout();
    CommitEdit();
    // A flag set before the tab was added would make the selection below a no-op and leave the
    // control with a flagged tab that is not its open tab.
    tab->selected = false;
    // Every tab lays out in the control's style, also one added after SetStyle.
    tab->style
        = m_impl->m_style == wxSTOWLET_STYLE_THUMBNAILS || m_impl->m_style == wxSTOWLET_STYLE_ICONS
        ? m_impl->m_style
        : wxSTOWLET_STYLE_LIST;
    tabs.Append(tab);
    tab->owner = this;
    tab->m_impl->cellShift.gate = &m_impl->m_layoutGate; // its items' cells read through the gate
    if (!selectedTab)
        tab->Select(true);
    const int index = GetTabCount() - 1;
    LayoutTabs(false, true, true);
    Refresh();
    SendStowletEvent(wxEVT_STOWLET_TAB_ADDED, tab);
    if (m_impl->m_selectNewTab && !tab->selected)
        tab->Select(true);
    return index;
}

bool wxStowlet::DeleteTab(int index)
{
    wxStowletTab* tab = GetTab(index);
    if (!tab || !tab->deletable)
        return false;
    RemoveTab(index);
    delete tab;
    return true;
}

void wxStowlet::ForgetTab(wxStowletTab* tab)
{
    const int index = GetTabIndex(tab);
    if (index >= 0)
        RemoveTab(index);
}

void wxStowlet::RemoveTab(int index)
{
    wxStowletTab* tab = GetTab(index);
    FlushPendingLayout();
    // An edit of the tab's caption or of one of its items ends here, dropped: committing would
    // write into an object that is about to be destroyed.
    if (wxStowletItem* edited = GetEditedObject())
        if (edited == tab || edited->parentTab == tab)
            CloseEditor(false);

    wxStowletTab* wasOpen = selectedTab;
    selectedTab = nullptr;
    if (previousTab == tab)
        previousTab = nullptr;
    // The node goes, the tab is the caller's to delete.
    wxStowletTabList::compatibility_iterator node = tabs.Item(index);
    node->SetData(nullptr);
    tabs.DeleteNode(node);
    tab->owner = nullptr;

    wxStowletTab* substitute = nullptr; // opened by the filter in the neighbour's place
    if (GetTabCount() > 0) {
        wxStowletTab* neighbour = GetTab(index > 0 ? index - 1 : 0);
        // A filter keeps a tab without matches closed: the first tab with one opens instead.
        for (size_t t = 0; FilterHidesTab(neighbour) && t < tabs.GetCount(); ++t)
            if (!FilterHidesTab(GetTab(int(t))))
                neighbour = substitute = GetTab(int(t));
        selectedTab = neighbour;
        neighbour->Select(true);
        neighbour->selected = true; // also where no tab has a match, as the others are closed
        if (wasOpen && wasOpen != tab && wasOpen != neighbour) {
            wasOpen->selected = false;
            wasOpen->HideWindow();
        }
    }
    LayoutTabs(false, true, false);
    UpdateLayout();
    if (substitute && !substitute->IsItemShown(substitute->GetSelectedIndex())) {
        substitute->SetSelectedIndex(substitute->IndexOfSlot(0), true);
        substitute->EnsureVisible(substitute->IndexOfSlot(0));
    }
    Refresh();
    SendStowletEvent(wxEVT_STOWLET_TAB_DELETED, nullptr, nullptr, index);
}

bool wxStowlet::SwapTabs(int index1, int index2)
{
    if (index1 < 0 || index2 < 0 || index1 >= GetTabCount() || index2 >= GetTabCount())
        return false;
    wxStowletTabList::compatibility_iterator node1 = tabs.Item(index1);
    wxStowletTabList::compatibility_iterator node2 = tabs.Item(index2);
    if (!node1 || !node2 || !node1->GetData() || !node2->GetData())
        return false;
    FlushPendingLayout();
    wxStowletTab* tab1 = node1->GetData();
    node1->SetData(node2->GetData());
    node2->SetData(tab1);
    LayoutTabs(false, true, true);
    PlaceEditor();
    SendStowletEvent(wxEVT_STOWLET_TABS_SWAPPED, nullptr, nullptr, index1, index2);
    return true;
}

void wxStowlet::SetSelectedTab(wxStowletTab* tab)
{
    if (tab == selectedTab)
        return;
    // Only the control's own tabs can open: a foreign one would be left behind, dangling, when
    // its owner deletes it.
    if (tab && !IsOwnTab(tab)) {
        wxLogDebug(
            "SetSelectedTab: the tab \"%s\" is not one of this control's", tab->GetCaption());
        return;
    }
    FlushPendingLayout();
    if (selectedTab) {
        selectedTab->Select(false);
        selectedTab->HideWindow();
    }
    previousTab = selectedTab;
    selectedTab = tab;
    m_impl->m_animationSteps = 0;
    if (timer)
        timer->Start(10, wxTIMER_CONTINUOUS);
    PlaceEditor(); // an item of the closing tab goes out of view
    if (wxStowletInternal::StowletAccessibleInUse(m_impl->m_accessible))
        wxStowletInternal::StowletAccessibleTabOpened(m_impl->m_accessible, previousTab);
}

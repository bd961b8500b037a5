// The control through ATK, which the toolkit leaves off on GTK: the control's widget answers
// with a page-tab list whose children are the tabs (name: the caption; selected: the open tab);
// the open tab's one child is the list of its items (name: the caption; selected, focused, index
// and count), or the window it hosts. The objects are made when an assistive technology first
// asks for the widget's, and a tab's or item's object when it is first read or first named by
// an event; until then nothing here runs beyond the check in accessible.h.
#include "accessible.h"

#include <wx/defs.h> // says which toolkit

#if defined(__WXGTK3__) && defined(STOWLET_HAVE_ATK)

#include <algorithm>
#include <string>
#include <unordered_map>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

#include "wxstowlet/control.h"
#include "wxstowlet/event.h"
#include "wxstowlet/toolobject.h"

namespace wxStowletInternal {

namespace {

enum class NodeKind { Tab, List, Item };

struct Link;

// What a tab's, a list's or an item's object reads; its link is null once the control is gone.
struct NodeData
{
    Link* link = nullptr;
    NodeKind kind = NodeKind::Tab;
    wxToolObjectRef<wxStowletTab> tab; // the tab, the list's tab, the item's tab when made
    wxToolObjectRef<wxStowletItem> item;
    std::string name, description; // kept for the pointers handed out
    bool removalTold = false; // its object is gone and readers were told
};

// The control's side. Owns the control's object and every node it made (one reference each).
struct Link : StowletAccessible
{
    wxStowlet* control = nullptr;
    GtkWidget* widget = nullptr;
    AtkObject* atk = nullptr;
    bool hasFocus = false;
    std::unordered_map<const void*, AtkObject*> nodes[3]; // by kind, keyed by tab or item
    size_t sweepAt[3] = { 64, 64, 64 }; // node counts at which dead nodes are dropped
    AtkObject* focused = nullptr; // the node last told focused; one reference of its own
    guint focusIdle = 0; // the idle call that tells a gained focus, while it waits
};

} // namespace

} // namespace wxStowletInternal

using wxStowletInternal::Link;
using wxStowletInternal::NodeData;
using wxStowletInternal::NodeKind;

// ---- the GObject types ---------------------------------------------------------------------

extern "C" {

struct StowletAtkControl
{
    GtkWidgetAccessible parent;
    Link* link;
};
struct StowletAtkControlClass
{
    GtkWidgetAccessibleClass parent_class;
};

struct StowletAtkNode
{
    AtkObject parent;
    NodeData* data;
};
struct StowletAtkNodeClass
{
    AtkObjectClass parent_class;
};

// A list node: a node that also tells its selection.
struct StowletAtkList
{
    StowletAtkNode parent;
};
struct StowletAtkListClass
{
    StowletAtkNodeClass parent_class;
};

static void stowlet_atk_control_selection_init(AtkSelectionIface* iface);
static void stowlet_atk_node_component_init(AtkComponentIface* iface);
static void stowlet_atk_list_selection_init(AtkSelectionIface* iface);

G_DEFINE_TYPE_WITH_CODE(StowletAtkControl, stowlet_atk_control, GTK_TYPE_WIDGET_ACCESSIBLE,
    G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, stowlet_atk_control_selection_init))
G_DEFINE_TYPE_WITH_CODE(StowletAtkNode, stowlet_atk_node, ATK_TYPE_OBJECT,
    G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, stowlet_atk_node_component_init))
G_DEFINE_TYPE_WITH_CODE(StowletAtkList, stowlet_atk_list, stowlet_atk_node_get_type(),
    G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, stowlet_atk_list_selection_init))

} // extern "C"

namespace wxStowletInternal {

namespace {

Link* LinkOf(AtkObject* object)
{
    if (G_TYPE_CHECK_INSTANCE_TYPE(object, stowlet_atk_control_get_type()))
        return reinterpret_cast<StowletAtkControl*>(object)->link;
    return nullptr;
}

NodeData* DataOf(AtkObject* object) { return reinterpret_cast<StowletAtkNode*>(object)->data; }

NodeData* DataOf(AtkSelection* object) { return DataOf(ATK_OBJECT(object)); }

// The tab of a live node whose control is alive, else null.
wxStowletTab* LiveTab(const NodeData* data)
{
    if (!data->link || !data->link->control)
        return nullptr;
    wxStowletTab* tab = data->tab;
    return tab && tab->owner == data->link->control ? tab : nullptr;
}

// The item of a live item node, still an item of the node's tab, else null.
wxStowletItem* LiveItem(const NodeData* data)
{
    wxStowletTab* tab = LiveTab(data);
    wxStowletItem* item = data->item;
    return tab && item && item->GetParentTab() == tab ? item : nullptr;
}

// The open tab of the node's control when it is the node's tab and shows items.
wxStowletTab* OpenItemsTab(const NodeData* data)
{
    wxStowletTab* tab = LiveTab(data);
    return tab && tab == data->link->control->GetSelectedTab() && !tab->GetWindow() ? tab : nullptr;
}

// Drops the nodes whose objects are gone, once their number has doubled since the last time.
void Sweep(Link& link, NodeKind kind)
{
    auto& nodes = link.nodes[int(kind)];
    if (nodes.size() < link.sweepAt[int(kind)])
        return;
    for (auto it = nodes.begin(); it != nodes.end();) {
        NodeData* data = DataOf(it->second);
        const bool alive
            = kind == NodeKind::Item ? LiveItem(data) != nullptr : LiveTab(data) != nullptr;
        if (alive) {
            ++it;
            continue;
        }
        data->link = nullptr;
        g_object_unref(it->second);
        it = nodes.erase(it);
    }
    link.sweepAt[int(kind)] = std::max<size_t>(64, nodes.size() * 2);
}

AtkRole RoleOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Tab:
        return ATK_ROLE_PAGE_TAB;
    case NodeKind::List:
        return ATK_ROLE_LIST;
    case NodeKind::Item:
        break;
    }
    return ATK_ROLE_LIST_ITEM;
}

// The node of kind for tab (and item), made on first use; not a new reference.
AtkObject* NodeOf(Link& link, NodeKind kind, wxStowletTab* tab, wxStowletItem* item = nullptr)
{
    const void* key = kind == NodeKind::Item ? static_cast<const void*>(item) : tab;
    if (!key)
        return nullptr;
    auto& nodes = link.nodes[int(kind)];
    auto found = nodes.find(key);
    if (found != nodes.end()) {
        NodeData* data = DataOf(found->second);
        // The same address may now be another object: the old node goes defunct.
        const bool same = kind == NodeKind::Item ? data->item.get() == item && LiveItem(data)
                                                 : data->tab.get() == tab && LiveTab(data);
        if (same)
            return found->second;
        data->link = nullptr;
        g_object_unref(found->second);
        nodes.erase(found);
    }
    Sweep(link, kind);
    const GType type
        = kind == NodeKind::List ? stowlet_atk_list_get_type() : stowlet_atk_node_get_type();
    AtkObject* node = ATK_OBJECT(g_object_new(type, nullptr));
    NodeData* data = DataOf(node);
    data->link = &link;
    data->kind = kind;
    data->tab = tab;
    data->item = item;
    atk_object_initialize(node, nullptr);
    node->role = RoleOf(kind);
    nodes.emplace(key, node);
    return node;
}

AtkObject* Ref(AtkObject* object) { return object ? ATK_OBJECT(g_object_ref(object)) : nullptr; }

// The node that has the keyboard focus inside the control: the open tab's selected item, else
// the open tab; null while the control does not have the focus.
AtkObject* FocusNode(Link& link)
{
    wxStowletTab* tab = link.control ? link.control->GetSelectedTab() : nullptr;
    if (!link.hasFocus || !tab)
        return nullptr;
    if (!tab->GetWindow()) {
        if (wxStowletItem* item = tab->GetItem(tab->GetSelectedIndex()))
            return NodeOf(link, NodeKind::Item, tab, item);
    }
    return NodeOf(link, NodeKind::Tab, tab);
}

// Tells readers where the focus is now, when it moved.
void UpdateFocus(Link& link)
{
    AtkObject* now = FocusNode(link);
    if (now == link.focused)
        return;
    AtkObject* before = link.focused;
    link.focused = Ref(now);
    if (before) {
        atk_object_notify_state_change(before, ATK_STATE_FOCUSED, FALSE);
        g_object_unref(before);
    }
    if (now) {
        atk_object_notify_state_change(now, ATK_STATE_FOCUSED, TRUE);
        g_signal_emit_by_name(link.atk, "active-descendant-changed", now);
    }
}

// The rectangle of a node in control coordinates; empty for a dead one.
wxRect RectOf(const NodeData* data)
{
    switch (data->kind) {
    case NodeKind::Tab:
        if (wxStowletTab* tab = LiveTab(data))
            return tab->rect;
        break;
    case NodeKind::List:
        if (wxStowletTab* tab = OpenItemsTab(data))
            return tab->GetItemArea();
        break;
    case NodeKind::Item:
        if (wxStowletItem* item = LiveItem(data))
            return item->GetControlRect();
        break;
    }
    return wxRect();
}

bool IsShowingItem(wxStowletTab* tab, int index)
{
    int first = -1, last = -1;
    tab->GetVisibleRange(first, last);
    return index >= first && index < last;
}

// ---- the control's object ----------------------------------------------------------------

wxStowletTab* OpenTab(AtkObject* object)
{
    Link* link = LinkOf(object);
    return link && link->control ? link->control->GetSelectedTab() : nullptr;
}

} // namespace

} // namespace wxStowletInternal

using namespace wxStowletInternal;

extern "C" {

static gint stowlet_atk_control_get_n_children(AtkObject* object)
{
    Link* link = LinkOf(object);
    return link && link->control ? gint(link->control->GetTabCount()) : 0;
}

static AtkObject* stowlet_atk_control_ref_child(AtkObject* object, gint index)
{
    Link* link = LinkOf(object);
    if (!link || !link->control)
        return nullptr;
    return Ref(NodeOf(*link, NodeKind::Tab, link->control->GetTab(index)));
}

// The widget's states, and animated while tabs slide (the tabs' places are moving).
static AtkStateSet* stowlet_atk_control_ref_state_set(AtkObject* object)
{
    AtkStateSet* states = ATK_OBJECT_CLASS(stowlet_atk_control_parent_class)->ref_state_set(object);
    Link* link = LinkOf(object);
    if (link && link->control && link->control->IsAnimating())
        atk_state_set_add_state(states, ATK_STATE_ANIMATED);
    return states;
}

static void stowlet_atk_control_initialize(AtkObject* object, gpointer data)
{
    ATK_OBJECT_CLASS(stowlet_atk_control_parent_class)->initialize(object, data);
    object->role = ATK_ROLE_PAGE_TAB_LIST;
}

static void stowlet_atk_control_class_init(StowletAtkControlClass* klass)
{
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = stowlet_atk_control_get_n_children;
    atk->ref_child = stowlet_atk_control_ref_child;
    atk->initialize = stowlet_atk_control_initialize;
    atk->ref_state_set = stowlet_atk_control_ref_state_set;
}

static void stowlet_atk_control_init(StowletAtkControl* self) { self->link = nullptr; }

static gboolean stowlet_atk_control_add_selection(AtkSelection* selection, gint index)
{
    Link* link = LinkOf(ATK_OBJECT(selection));
    wxStowletTab* tab = link && link->control ? link->control->GetTab(index) : nullptr;
    if (!tab)
        return FALSE;
    tab->Select(true); // opens it, as a click on its caption does
    return TRUE;
}

static AtkObject* stowlet_atk_control_ref_selection(AtkSelection* selection, gint index)
{
    Link* link = LinkOf(ATK_OBJECT(selection));
    wxStowletTab* open = OpenTab(ATK_OBJECT(selection));
    return index == 0 && open ? Ref(NodeOf(*link, NodeKind::Tab, open)) : nullptr;
}

static gint stowlet_atk_control_get_selection_count(AtkSelection* selection)
{
    return OpenTab(ATK_OBJECT(selection)) ? 1 : 0;
}

static gboolean stowlet_atk_control_is_child_selected(AtkSelection* selection, gint index)
{
    Link* link = LinkOf(ATK_OBJECT(selection));
    wxStowletTab* open = OpenTab(ATK_OBJECT(selection));
    return open && link->control->GetTab(index) == open;
}

static void stowlet_atk_control_selection_init(AtkSelectionIface* iface)
{
    iface->add_selection = stowlet_atk_control_add_selection;
    iface->ref_selection = stowlet_atk_control_ref_selection;
    iface->get_selection_count = stowlet_atk_control_get_selection_count;
    iface->is_child_selected = stowlet_atk_control_is_child_selected;
}

// ---- the nodes -----------------------------------------------------------------------------

static const gchar* stowlet_atk_node_get_name(AtkObject* object)
{
    NodeData* data = DataOf(object);
    const wxToolObject* shown = data->kind == NodeKind::Item
        ? static_cast<const wxToolObject*>(LiveItem(data))
        : LiveTab(data);
    if (!shown)
        return nullptr;
    data->name = shown->GetCaption().utf8_string();
    return data->name.c_str();
}

static const gchar* stowlet_atk_node_get_description(AtkObject* object)
{
    NodeData* data = DataOf(object);
    const wxToolObject* shown = data->kind == NodeKind::Item
        ? static_cast<const wxToolObject*>(LiveItem(data))
        : data->kind == NodeKind::Tab ? LiveTab(data)
                                      : nullptr;
    if (!shown || shown->GetToolTip() == shown->GetCaption())
        return nullptr;
    data->description = shown->GetToolTip().utf8_string();
    return data->description.c_str();
}

static AtkObject* stowlet_atk_node_get_parent(AtkObject* object)
{
    NodeData* data = DataOf(object);
    wxStowletTab* tab = LiveTab(data);
    if (!tab)
        return nullptr;
    switch (data->kind) {
    case NodeKind::Tab:
        return data->link->atk;
    case NodeKind::List:
        return NodeOf(*data->link, NodeKind::Tab, tab);
    case NodeKind::Item:
        break;
    }
    return NodeOf(*data->link, NodeKind::List, tab);
}

static gint stowlet_atk_node_get_n_children(AtkObject* object)
{
    NodeData* data = DataOf(object);
    switch (data->kind) {
    case NodeKind::Tab: {
        wxStowletTab* tab = LiveTab(data);
        return tab && tab == data->link->control->GetSelectedTab() ? 1 : 0;
    }
    case NodeKind::List:
        if (wxStowletTab* tab = OpenItemsTab(data))
            return tab->GetItemCount();
        return 0;
    case NodeKind::Item:
        break;
    }
    return 0;
}

static AtkObject* stowlet_atk_node_ref_child(AtkObject* object, gint index)
{
    NodeData* data = DataOf(object);
    switch (data->kind) {
    case NodeKind::Tab: {
        wxStowletTab* tab = LiveTab(data);
        if (index != 0 || !tab || tab != data->link->control->GetSelectedTab())
            return nullptr;
        if (wxWindow* hosted = tab->GetWindow())
            return Ref(
                hosted->GetHandle() ? gtk_widget_get_accessible(hosted->GetHandle()) : nullptr);
        return Ref(NodeOf(*data->link, NodeKind::List, tab));
    }
    case NodeKind::List:
        if (wxStowletTab* tab = OpenItemsTab(data))
            return Ref(NodeOf(*data->link, NodeKind::Item, tab, tab->GetItem(index)));
        return nullptr;
    case NodeKind::Item:
        break;
    }
    return nullptr;
}

static gint stowlet_atk_node_get_index_in_parent(AtkObject* object)
{
    NodeData* data = DataOf(object);
    switch (data->kind) {
    case NodeKind::Tab:
        if (wxStowletTab* tab = LiveTab(data))
            return data->link->control->GetTabIndex(tab);
        return -1;
    case NodeKind::List:
        return LiveTab(data) ? 0 : -1;
    case NodeKind::Item:
        break;
    }
    wxStowletItem* item = LiveItem(data);
    return item ? item->GetParentTab()->GetItemIndex(item) : -1;
}

static AtkStateSet* stowlet_atk_node_ref_state_set(AtkObject* object)
{
    AtkStateSet* states = atk_state_set_new();
    NodeData* data = DataOf(object);
    wxStowletTab* tab = LiveTab(data);
    wxStowletItem* item = LiveItem(data);
    if (!tab || (data->kind == NodeKind::Item && !item)) {
        atk_state_set_add_state(states, ATK_STATE_DEFUNCT);
        return states;
    }
    wxStowlet* control = data->link->control;
    const bool open = tab == control->GetSelectedTab();
    bool showing = control->IsShownOnScreen();
    atk_state_set_add_state(states, ATK_STATE_ENABLED);
    atk_state_set_add_state(states, ATK_STATE_SENSITIVE);
    switch (data->kind) {
    case NodeKind::Tab:
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (open)
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
        break;
    case NodeKind::List:
        showing = showing && open;
        atk_state_set_add_state(states, ATK_STATE_MANAGES_DESCENDANTS);
        break;
    case NodeKind::Item:
        showing = showing && open && IsShowingItem(tab, tab->GetItemIndex(item));
        atk_state_set_add_state(states, ATK_STATE_SELECTABLE);
        atk_state_set_add_state(states, ATK_STATE_FOCUSABLE);
        if (item->IsSelected())
            atk_state_set_add_state(states, ATK_STATE_SELECTED);
        break;
    }
    atk_state_set_add_state(states, ATK_STATE_VISIBLE);
    if (showing)
        atk_state_set_add_state(states, ATK_STATE_SHOWING);
    if (FocusNode(*data->link) == object)
        atk_state_set_add_state(states, ATK_STATE_FOCUSED);
    return states;
}

static void stowlet_atk_node_finalize(GObject* object)
{
    delete reinterpret_cast<StowletAtkNode*>(object)->data;
    G_OBJECT_CLASS(stowlet_atk_node_parent_class)->finalize(object);
}

static void stowlet_atk_node_class_init(StowletAtkNodeClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = stowlet_atk_node_finalize;
    AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
    atk->get_name = stowlet_atk_node_get_name;
    atk->get_description = stowlet_atk_node_get_description;
    atk->get_parent = stowlet_atk_node_get_parent;
    atk->get_n_children = stowlet_atk_node_get_n_children;
    atk->ref_child = stowlet_atk_node_ref_child;
    atk->get_index_in_parent = stowlet_atk_node_get_index_in_parent;
    atk->ref_state_set = stowlet_atk_node_ref_state_set;
}

static void stowlet_atk_node_init(StowletAtkNode* self) { self->data = new NodeData; }

static void stowlet_atk_node_get_extents(
    AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coords)
{
    NodeData* data = DataOf(ATK_OBJECT(component));
    const wxRect rect = RectOf(data);
    if (rect.IsEmpty()) {
        *x = *y = *width = *height = 0;
        return;
    }
    wxPoint origin = data->link->control->ClientToScreen(rect.GetPosition());
    if (coords == ATK_XY_WINDOW) {
        GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(data->link->widget));
        gint left = 0, topEdge = 0;
        if (top)
            gdk_window_get_origin(top, &left, &topEdge);
        origin -= wxPoint(left, topEdge);
    }
    *x = origin.x;
    *y = origin.y;
    *width = rect.width;
    *height = rect.height;
}

static void stowlet_atk_node_component_init(AtkComponentIface* iface)
{
    iface->get_extents = stowlet_atk_node_get_extents;
}

static void stowlet_atk_list_class_init(StowletAtkListClass*) { }

static void stowlet_atk_list_init(StowletAtkList*) { }

static AtkObject* stowlet_atk_list_ref_selection(AtkSelection* selection, gint index)
{
    NodeData* data = DataOf(selection);
    wxStowletTab* tab = OpenItemsTab(data);
    wxStowletItem* item = tab && index == 0 ? tab->GetItem(tab->GetSelectedIndex()) : nullptr;
    return item ? Ref(NodeOf(*data->link, NodeKind::Item, tab, item)) : nullptr;
}

static gint stowlet_atk_list_get_selection_count(AtkSelection* selection)
{
    wxStowletTab* tab = OpenItemsTab(DataOf(selection));
    return tab && tab->GetItem(tab->GetSelectedIndex()) ? 1 : 0;
}

static gboolean stowlet_atk_list_is_child_selected(AtkSelection* selection, gint index)
{
    wxStowletTab* tab = OpenItemsTab(DataOf(selection));
    return tab && index >= 0 && index == tab->GetSelectedIndex();
}

static void stowlet_atk_list_selection_init(AtkSelectionIface* iface)
{
    // Readers see the selection; they move it as the user does, with the keys or the mouse.
    iface->ref_selection = stowlet_atk_list_ref_selection;
    iface->get_selection_count = stowlet_atk_list_get_selection_count;
    iface->is_child_selected = stowlet_atk_list_is_child_selected;
}

} // extern "C"

// ---- the link to the widget ----------------------------------------------------------------

namespace wxStowletInternal {

namespace {

GQuark LinkQuark()
{
    static const GQuark quark = g_quark_from_static_string("wxstowlet-accessible");
    return quark;
}

using AccessibleGetter = AtkObject* (*)(GtkWidget*);

// The widget classes whose accessible getter is replaced, with the getter they had.
std::unordered_map<GType, AccessibleGetter>& ReplacedGetters()
{
    static std::unordered_map<GType, AccessibleGetter> getters;
    return getters;
}

// A control's widget answers with the control's object; every other widget of the class as
// the class did.
AtkObject* GetAccessible(GtkWidget* widget)
{
    if (Link* link = static_cast<Link*>(g_object_get_qdata(G_OBJECT(widget), LinkQuark()))) {
        if (!link->atk) {
            AtkObject* atk = ATK_OBJECT(
                g_object_new(stowlet_atk_control_get_type(), "widget", widget, nullptr));
            reinterpret_cast<StowletAtkControl*>(atk)->link = link;
            atk_object_initialize(atk, widget);
            link->atk = atk;
            link->hasFocus = wxWindow::FindFocus() == link->control;
            link->inUse = true;
        }
        return link->atk;
    }
    for (GType type = G_OBJECT_TYPE(widget); type; type = g_type_parent(type)) {
        auto found = ReplacedGetters().find(type);
        if (found != ReplacedGetters().end())
            return found->second(widget);
    }
    return nullptr;
}

GtkWidget* WidgetOf(wxStowlet* control)
{
    return control->m_wxwindow ? control->m_wxwindow : control->GetHandle();
}

} // namespace

StowletAccessible* StowletAccessibleAttach(wxStowlet* control)
{
    GtkWidget* widget = WidgetOf(control);
    if (!widget)
        return nullptr;
    GtkWidgetClass* klass = GTK_WIDGET_GET_CLASS(widget);
    if (klass->get_accessible != &GetAccessible) {
        ReplacedGetters()[G_OBJECT_TYPE(widget)] = klass->get_accessible;
        klass->get_accessible = &GetAccessible;
    }
    Link* link = new Link;
    link->control = control;
    link->widget = widget;
    g_object_set_qdata(G_OBJECT(widget), LinkQuark(), link);
    return link;
}

void StowletAccessibleDetach(StowletAccessible* base)
{
    Link* link = static_cast<Link*>(base);
    if (!link)
        return;
    g_object_set_qdata(G_OBJECT(link->widget), LinkQuark(), nullptr);
    if (link->focusIdle)
        g_source_remove(link->focusIdle);
    if (link->focused)
        g_object_unref(link->focused);
    for (auto& nodes : link->nodes) {
        for (auto& node : nodes) {
            DataOf(node.second)->link = nullptr;
            g_object_unref(node.second);
        }
    }
    if (link->atk) {
        reinterpret_cast<StowletAtkControl*>(link->atk)->link = nullptr;
        atk_object_notify_state_change(link->atk, ATK_STATE_DEFUNCT, TRUE);
        gtk_accessible_set_widget(GTK_ACCESSIBLE(link->atk), nullptr);
        g_object_unref(link->atk);
    }
    delete link;
}

void StowletAccessibleTabOpened(StowletAccessible* base, wxStowletTab* previous)
{
    Link& link = *static_cast<Link*>(base);
    wxStowletTab* open = link.control->GetSelectedTab();
    auto& tabs = link.nodes[int(NodeKind::Tab)];
    if (previous && tabs.count(previous)) {
        AtkObject* closed = NodeOf(link, NodeKind::Tab, previous);
        atk_object_notify_state_change(closed, ATK_STATE_SELECTED, FALSE);
        auto list = link.nodes[int(NodeKind::List)].find(previous);
        if (list != link.nodes[int(NodeKind::List)].end())
            g_signal_emit_by_name(closed, "children-changed::remove", 0, list->second);
    }
    if (AtkObject* opened = NodeOf(link, NodeKind::Tab, open)) {
        atk_object_notify_state_change(opened, ATK_STATE_SELECTED, TRUE);
        if (!open->GetWindow())
            g_signal_emit_by_name(
                opened, "children-changed::add", 0, NodeOf(link, NodeKind::List, open));
    }
    g_signal_emit_by_name(link.atk, "selection-changed");
    UpdateFocus(link);
}

void StowletAccessibleSelectionMoved(StowletAccessible* base, wxStowletTab* tab, int previous)
{
    Link& link = *static_cast<Link*>(base);
    if (tab != link.control->GetSelectedTab() || tab->GetWindow())
        return; // only the open tab's items are shown to readers
    if (wxStowletItem* before = tab->GetItem(previous)) {
        if (link.nodes[int(NodeKind::Item)].count(before))
            atk_object_notify_state_change(
                NodeOf(link, NodeKind::Item, tab, before), ATK_STATE_SELECTED, FALSE);
    }
    if (wxStowletItem* now = tab->GetItem(tab->GetSelectedIndex()))
        atk_object_notify_state_change(
            NodeOf(link, NodeKind::Item, tab, now), ATK_STATE_SELECTED, TRUE);
    g_signal_emit_by_name(NodeOf(link, NodeKind::List, tab), "selection-changed");
    UpdateFocus(link);
}

namespace {

// The first node of kind whose object is gone and whose removal readers were not told yet, now
// told; null when there is none (readers never saw it).
AtkObject* TakeRemovedNode(Link& link, NodeKind kind)
{
    for (auto& node : link.nodes[int(kind)]) {
        NodeData* data = DataOf(node.second);
        const bool alive
            = kind == NodeKind::Item ? LiveItem(data) != nullptr : LiveTab(data) != nullptr;
        if (!alive && !data->removalTold) {
            data->removalTold = true;
            atk_object_notify_state_change(node.second, ATK_STATE_DEFUNCT, TRUE);
            return node.second;
        }
    }
    return nullptr;
}

} // namespace

void StowletAccessibleNotified(
    StowletAccessible* base, wxEventType type, wxStowletTab* tab, int index)
{
    Link& link = *static_cast<Link*>(base);
    if (type == wxEVT_STOWLET_TAB_ADDED) {
        g_signal_emit_by_name(link.atk, "children-changed::add", link.control->GetTabIndex(tab),
            NodeOf(link, NodeKind::Tab, tab));
    } else if (type == wxEVT_STOWLET_TAB_DELETED) {
        g_signal_emit_by_name(
            link.atk, "children-changed::remove", index, TakeRemovedNode(link, NodeKind::Tab));
    }
    // An item list manages its descendants: readers read its items as they need them, and are
    // not told of each one added or deleted (the bridge drops such changes of such a list).
}

void StowletAccessibleRenamed(wxStowlet* control, const wxStowletItem* object)
{
    GtkWidget* widget = control ? WidgetOf(control) : nullptr;
    Link* link
        = widget ? static_cast<Link*>(g_object_get_qdata(G_OBJECT(widget), LinkQuark())) : nullptr;
    if (!link || !link->inUse || !object)
        return;
    // Readers keep names: the node they hold says its name changed (it reads the new one).
    const NodeKind kind = object->IsTab() ? NodeKind::Tab : NodeKind::Item;
    auto found = link->nodes[int(kind)].find(object);
    if (found != link->nodes[int(kind)].end())
        g_object_notify(G_OBJECT(found->second), "accessible-name");
}

void StowletAccessibleFocusMoved(StowletAccessible* base, bool focused)
{
    Link& link = *static_cast<Link*>(base);
    link.hasFocus = focused;
    if (!focused) {
        UpdateFocus(link);
        return;
    }
    // The widget's own object tells its focus after this handler; the focused tab or item is
    // told after that, so that readers end on it.
    if (!link.focusIdle)
        link.focusIdle = g_idle_add(
            [](gpointer data) -> gboolean {
                Link* waiting = static_cast<Link*>(data);
                waiting->focusIdle = 0;
                UpdateFocus(*waiting);
                return G_SOURCE_REMOVE;
            },
            &link);
}

} // namespace wxStowletInternal

#else // no ATK: nothing to tell

namespace wxStowletInternal {

StowletAccessible* StowletAccessibleAttach(wxStowlet*) { return nullptr; }
void StowletAccessibleDetach(StowletAccessible*) { }
void StowletAccessibleTabOpened(StowletAccessible*, wxStowletTab*) { }
void StowletAccessibleSelectionMoved(StowletAccessible*, wxStowletTab*, int) { }
void StowletAccessibleNotified(StowletAccessible*, wxEventType, wxStowletTab*, int) { }
void StowletAccessibleRenamed(wxStowlet*, const wxStowletItem*) { }
void StowletAccessibleFocusMoved(StowletAccessible*, bool) { }

} // namespace wxStowletInternal

#endif

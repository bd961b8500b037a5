#!/usr/bin/python3
"""a11y_client.py <app>: starts the app and reads its palette control over AT-SPI, as a screen
reader does: the tree, the names, the states and the extents, then the events that real keys and
clicks (xdotool, through the X server) raise. Every wait is bounded; exits non-zero on a fault."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("a11y: FAILED:", what, file=sys.stderr)
    return condition


def pump(seconds=0.0):
    """Delivers what the bus has for us, for at least the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        try:
            result = condition()
        except Exception:  # the tree may change under a query
            result = None
        if result:
            return result
        time.sleep(0.05)
    return None


def find_role(node, role, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if node.getRole() == role:
            return node
        for i in range(node.childCount):
            found = find_role(node.getChildAtIndex(i), role, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def the_palette():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "a11y_app":
            return find_role(app, pyatspi.ROLE_PAGE_TAB_LIST)
    return None


def states(node):
    return node.getState()


def has(node, state):
    return states(node).contains(state)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def settled_centre(palette, node):
    """The centre of node once the palette's tabs have stopped sliding."""
    wait_for(lambda: not has(palette, pyatspi.STATE_ANIMATED))
    return centre(node)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


events = []


def record(event):
    try:
        name = event.source.name
    except Exception:
        name = None
    events.append((event.type, name, event.detail1))


def saw(kind, name, detail1=1):
    return any(e[0] == kind and e[1] == name and e[2] == detail1 for e in events)


def expect_event(kind, name, why, detail1=1):
    """Waits for the event from the object of that name (detail1: 1 set, 0 cleared)."""
    check(wait_for(lambda: saw("object:" + kind, name, detail1)), why)


def start_app():
    """The app, once its palette is on the bus. An app that could not reach the display (another
    test's server taking the number, on a busy machine) is started again, twice at most."""
    for attempt in range(3):
        app = subprocess.Popen([sys.argv[1]])
        # A one-element list: an accessible object's truth is its number of children.
        found = wait_for(lambda: [the_palette()] if the_palette() is not None
                         else app.poll() is not None)
        if isinstance(found, list):
            return app, found[0]
        if app.poll() is None:
            return app, None
        print("a11y: the app ended with %s before it showed; again" % app.returncode,
              file=sys.stderr)
        time.sleep(1)
    return None, None


def main():
    pyatspi.Registry.registerEventListener(
        record, "object:state-changed:selected", "object:state-changed:focused",
        "object:selection-changed", "object:active-descendant-changed",
        "object:children-changed", "object:property-change:accessible-name")
    app, palette = start_app()
    try:
        if check(palette is not None, "the app shows a page tab list"):
            run(palette)
    finally:
        if app is not None:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
    if failures:
        print("a11y: %d check(s) failed" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("a11y: all checks passed")


def run(palette):
    # The tree: the tabs by caption, the open one selected, its items as a list.
    tabs = wait_for(lambda: children(palette) if palette.childCount == 3 else None)
    if not check(tabs is not None, "three tabs, not %d" % palette.childCount):
        return
    check([t.name for t in tabs] == ["Alpha", "Beta", "Gamma"],
          "tab names %s" % [t.name for t in tabs])
    check(all(t.getRole() == pyatspi.ROLE_PAGE_TAB for t in tabs), "tabs are page tabs")
    check(tabs[0].description == "The first tab", "a tab's tooltip is its description")
    check([has(t, pyatspi.STATE_SELECTED) for t in tabs] == [True, False, False],
          "only the open tab is selected")
    check([t.getIndexInParent() for t in tabs] == [0, 1, 2], "tab indexes")
    check(palette.querySelection().nSelectedChildren == 1
          and palette.querySelection().getSelectedChild(0).name == "Alpha",
          "the page tab list's selection is the open tab")
    check([t.childCount for t in tabs] == [1, 0, 0], "only the open tab has content")
    items_list = tabs[0].getChildAtIndex(0)
    check(items_list.getRole() == pyatspi.ROLE_LIST, "the open tab's content is a list")
    items = children(items_list)
    check([i.name for i in items] == ["Alpha %d" % n for n in range(5)],
          "item names %s" % [i.name for i in items])
    check(all(i.getRole() == pyatspi.ROLE_LIST_ITEM for i in items), "items are list items")
    check([i.getIndexInParent() for i in items] == list(range(5)), "item indexes")
    check(items[2].parent.name == items_list.name and items[2].parent.childCount == 5,
          "an item's parent is the list of five")
    selected = [i.name for i in items if has(i, pyatspi.STATE_SELECTED)]
    check(selected == ["Alpha 4"], "the last item added is the selected one, not %s" % selected)

    # A click on an item selects it; its object says so and the events tell it.
    x, y = settled_centre(palette, items[1])
    xdotool("mousemove", x, y, "click", "1")
    expect_event("state-changed:selected", "Alpha 1", "a click raises selected on the item")
    expect_event("state-changed:focused", "Alpha 1",
                 "the focus follows the selection to the clicked item")
    check(has(items[1], pyatspi.STATE_SELECTED) and has(items[1], pyatspi.STATE_FOCUSED),
          "the clicked item is selected and focused")
    check(not has(tabs[0], pyatspi.STATE_FOCUSED), "the tab lost the focus to its item")
    check(items_list.querySelection().getSelectedChild(0).name == "Alpha 1",
          "the list's selection is the clicked item")

    # The keys move the selection and the focus.
    events.clear()
    xdotool("key", "Down")
    expect_event("state-changed:selected", "Alpha 2", "Down raises selected on the next item")
    expect_event("state-changed:selected", "Alpha 1",
                 "Down raises unselected on the previous item", 0)
    expect_event("state-changed:focused", "Alpha 2", "Down moves the focus to the next item")
    expect_event("selection-changed", "Alpha", "the list tells its selection changed", 0)
    check(has(items[2], pyatspi.STATE_SELECTED) and not has(items[1], pyatspi.STATE_SELECTED),
          "the states follow the keys")

    # Ctrl+Down opens the next tab: the tabs' selected states and the tree follow.
    events.clear()
    xdotool("key", "ctrl+Down")
    expect_event("state-changed:selected", "Beta", "opening Beta raises selected on it")
    expect_event("state-changed:selected", "Alpha", "opening Beta raises unselected on Alpha", 0)
    check(wait_for(lambda: has(tabs[1], pyatspi.STATE_SELECTED)
                   and not has(tabs[0], pyatspi.STATE_SELECTED)), "Beta is the selected tab")
    check(wait_for(lambda: tabs[1].childCount == 1 and tabs[0].childCount == 0),
          "the content moved to Beta")
    beta_items = children(tabs[1].getChildAtIndex(0))
    check([i.name for i in beta_items] == ["Beta 0", "Beta 1", "Beta 2"],
          "Beta's items %s" % [i.name for i in beta_items])

    # A click on a caption opens its tab; a tab hosting a window shows that window.
    events.clear()
    x, y = settled_centre(palette, tabs[2])
    xdotool("mousemove", x, y, "click", "1")
    expect_event("state-changed:selected", "Gamma",
                 "a click on Gamma's caption raises selected on it")
    hosted = wait_for(lambda: tabs[2].getChildAtIndex(0) if tabs[2].childCount == 1 else None)
    check(hosted is not None and hosted.getRole() == pyatspi.ROLE_PUSH_BUTTON
          and hosted.name == "Inside", "Gamma's content is its button")

    # Back on Beta by a click on its caption: an item clicked there is selected.
    events.clear()
    x, y = settled_centre(palette, tabs[1])
    xdotool("mousemove", x, y, "click", "1")
    expect_event("state-changed:selected", "Beta", "Beta opens again")
    beta_items = wait_for(lambda: children(tabs[1].getChildAtIndex(0)))
    wait_for(lambda: has(beta_items[2], pyatspi.STATE_SHOWING))
    x, y = settled_centre(palette, beta_items[2])
    xdotool("mousemove", x, y, "click", "1")
    expect_event("state-changed:selected", "Beta 2", "a click on Beta 2 raises selected on it")

    # Tabs added and deleted change the tree, and readers are told; so do items.
    events.clear()
    xdotool("key", "F5")
    check(wait_for(lambda: any(e[0] == "object:children-changed:add" for e in events)),
          "adding a tab raises children-changed:add")
    check(wait_for(lambda: [t.name for t in children(palette)] == ["Alpha", "Beta", "Gamma",
                                                                    "Delta"]),
          "the added tab is the last child")
    events.clear()
    xdotool("key", "F6")
    check(wait_for(lambda: any(e[0] == "object:children-changed:remove" for e in events)),
          "deleting a tab raises children-changed:remove")
    check(wait_for(lambda: [t.name for t in children(palette)] == ["Beta", "Gamma", "Delta"]),
          "the deleted tab is gone: %s" % [t.name for t in children(palette)])
    check(has(tabs[0], pyatspi.STATE_DEFUNCT), "the deleted tab's object is defunct")
    xdotool("key", "F7")
    # The item list manages its descendants: it is read again, not told of each item.
    beta_list = tabs[1].getChildAtIndex(0)
    check(wait_for(lambda: [i.name for i in children(beta_list)]
                   == ["Beta 0", "Beta 1", "Beta 2", "Beta 3"]),
          "the added item is the open tab's last child")

    # An item renamed in place (F2, typing, Enter) tells readers its new name.
    events.clear()
    renamed = beta_list.querySelection().getSelectedChild(0)  # F7 selected the added item
    xdotool("key", "F2")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "Renamed")
    xdotool("key", "Return")
    check(wait_for(lambda: any(e[:2] == ("object:property-change:accessible-name", "Renamed")
                               for e in events)),
          "renaming an item raises property-change:accessible-name on it")
    check(wait_for(lambda: renamed.name == "Renamed"),
          "the item's name is its new caption, not %s" % renamed.name)


main()

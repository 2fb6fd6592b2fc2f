#!/usr/bin/python3
"""Reads and drives the program's menu bar through its accessibility interface (AT-SPI).

  atspi_menus.py list APP          one line per top-level menu entry: "caption showing x y w h"
  atspi_menus.py texts APP         one line per text on screen, in every shown window:
                                   "window|role|text|x y w h"
  atspi_menus.py choose APP A B    chooses the entry B of the top-level menu A (captions
                                   without "&", as assistive technology reads them)

Waits up to 20 seconds for the application and its menu bar to appear; exits 1 on failure.
"""
import sys
import time

import pyatspi

TIMEOUT = 20


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def find_role(node, role, depth=0):
    if node is None or depth > 12:
        return None
    if node.getRole() == role:
        return node
    for i in range(node.childCount):
        found = find_role(node.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def menu_bar(app_name):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            app = find_app(app_name)
            bar = find_role(app, pyatspi.ROLE_MENU_BAR) if app is not None else None
            if bar is not None and bar.childCount > 0:
                return bar
        except Exception:  # the tree changes while windows appear
            pass
        time.sleep(0.2)
    sys.exit("no menu bar of %s within %d s" % (app_name, TIMEOUT))


def list_entries(app_name):
    bar = menu_bar(app_name)
    for i in range(bar.childCount):
        entry = bar.getChildAtIndex(i)
        showing = entry.getState().contains(pyatspi.STATE_SHOWING)
        ext = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print("%s %d %d %d %d %d" % (entry.name.replace(" ", "_"), int(showing), ext.x, ext.y,
                                      ext.width, ext.height))


TEXT_ROLES = {
    pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_PUSH_BUTTON: "button",
    pyatspi.ROLE_COMBO_BOX: "combo",
    pyatspi.ROLE_TEXT: "text",
    pyatspi.ROLE_ENTRY: "text",
    pyatspi.ROLE_MENU: "menu",
    pyatspi.ROLE_MENU_ITEM: "menu",
    pyatspi.ROLE_STATIC: "label",
}


def walk_texts(window_name, node, depth=0):
    if node is None or depth > 12:
        return
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    role = TEXT_ROLES.get(node.getRole())
    if role is not None:
        name = node.name
        if role == "text":
            try:
                text = node.queryText()
                name = text.getText(0, min(40, text.characterCount))
            except NotImplementedError:
                pass
        ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if name and ext.width > 0 and ext.height > 0:
            print("%s|%s|%s|%d %d %d %d" % (window_name, role, name.replace("|", " ").replace("\n", " "),
                                            ext.x, ext.y, ext.width, ext.height))
    if role in ("combo", "text"):
        return
    for i in range(node.childCount):
        walk_texts(window_name, node.getChildAtIndex(i), depth + 1)


def list_texts(app_name):
    menu_bar(app_name)
    app = find_app(app_name)
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        walk_texts(window.name, window)


def child_named(node, name):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child.name.replace("&", "") == name:
            return child
    sys.exit("no entry %r under %r" % (name, node.name))


def do_default_action(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("click", "press", "Press", "activate", "Activate"):
            action.doAction(i)
            return
    action.doAction(0)


def choose(app_name, menu, entry):
    bar = menu_bar(app_name)
    top = child_named(bar, menu)
    # A menu's entries sit in its popup menu, one level below the menu bar's entry.
    target = None
    for i in range(top.childCount):
        child = top.getChildAtIndex(i)
        if child.name.replace("&", "") == entry:
            target = child
        for j in range(child.childCount):
            if child.getChildAtIndex(j).name.replace("&", "") == entry:
                target = child.getChildAtIndex(j)
    if target is None:
        sys.exit("no entry %r in menu %r" % (entry, menu))
    do_default_action(target)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "list":
        list_entries(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "texts":
        list_texts(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "choose":
        choose(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.exit(__doc__)


main()

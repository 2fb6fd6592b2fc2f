#!/usr/bin/python3
"""Reads what assistive technology sees of a running program, through the accessibility bus.

    accessible.py combo-text PID WINDOW

prints the text that the first combo box in the window titled WINDOW of process PID shows,
which is its selected item. Exit code 1 when there is no such window or box. The program must
have been started on the same session bus with its accessibility switched on."""

import sys

import pyatspi


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window_of(app, title):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == title:
            return window
    return None


def combo_text(pid, title):
    app = application_of(pid)
    window = window_of(app, title) if app is not None else None
    if window is None:
        return None
    box = pyatspi.findDescendant(window, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
    return box.name if box is not None else None


def main():
    if len(sys.argv) != 4 or sys.argv[1] != "combo-text":
        sys.exit(__doc__)
    text = combo_text(int(sys.argv[2]), sys.argv[3])
    if text is None:
        return 1
    print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())

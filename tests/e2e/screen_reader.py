#!/usr/bin/python3
"""What a screen reader finds of the running program, through the accessibility bus alone.

    screen_reader.py circles PID
        one line per highlight circle, "name|description", the circles being the push buttons
        inside the image named after the card (the board picture) in the window "Setup"; the
        first line is "image|NAME" for the picture itself
    screen_reader.py press PID NAME
        runs the default action ("Press") of the first circle named NAME
    screen_reader.py focused PID WINDOW
        "role|name" of the object with the keyboard focus in the window titled WINDOW
    screen_reader.py showing PID WINDOW
        exit code 0 when a window titled WINDOW is showing
    screen_reader.py jumpers PID
        the names of the jumpers in the window "DC Power", one a line

Exit code 1 when what is asked for is not there. The program must have been started on the
same session bus with its accessibility switched on."""

import sys

import accessible
import pyatspi

MAIN_WINDOW = "Setup"


def window_of(pid, title):
    app = accessible.application_of(pid)
    return accessible.window_of(app, title) if app is not None else None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def board_picture(pid):
    window = window_of(pid, MAIN_WINDOW)
    if window is None:
        return None
    return pyatspi.findDescendant(
        window, lambda a: a.getRole() == pyatspi.ROLE_IMAGE and a.childCount > 0)


def circles(pid):
    board = board_picture(pid)
    if board is None:
        return None
    found = []
    for i in range(board.childCount):
        child = board.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            found.append(child)
    return board, found


def press(pid, name):
    result = circles(pid)
    if result is None:
        return False
    for circle in result[1]:
        if circle.name == name:
            actions = circle.queryAction()
            for i in range(actions.nActions):
                if actions.getName(i) == "Press":
                    return actions.doAction(i)
    return False


def focused(pid, title):
    window = window_of(pid, title)
    if window is None or not showing(window):
        return None
    node = pyatspi.findDescendant(
        window, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
    if node is None:
        return None
    return "%s|%s" % (node.getRoleName(), node.name)


def jumpers(pid):
    window = window_of(pid, "DC Power")
    if window is None:
        return None
    return [a.name for a in pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name.startswith("Jumper"))]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    command, pid = sys.argv[1], int(sys.argv[2])
    if command == "circles" and len(sys.argv) == 3:
        result = circles(pid)
        if result is None:
            return 1
        board, found = result
        print("image|%s" % board.name)
        for circle in found:
            print("%s|%s" % (circle.name, circle.description))
        return 0
    if command == "press" and len(sys.argv) == 4:
        return 0 if press(pid, sys.argv[3]) else 1
    if command == "focused" and len(sys.argv) == 4:
        text = focused(pid, sys.argv[3])
        if text is None:
            return 1
        print(text)
        return 0
    if command == "showing" and len(sys.argv) == 4:
        window = window_of(pid, sys.argv[3])
        return 0 if window is not None and showing(window) else 1
    if command == "jumpers" and len(sys.argv) == 3:
        names = jumpers(pid)
        if not names:
            return 1
        print("\n".join(names))
        return 0
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())

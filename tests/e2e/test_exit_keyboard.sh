#!/usr/bin/env bash
# "Exit" in the "File" menu, chosen from the keyboard (Alt+F, then E), ends the program with
# exit code 0.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
# The help window opens by itself with the focus; the menu belongs to the main window.
wait_help_window >/dev/null
focus_window "$WIN"
xdotool key alt+f
wait_for visible_popup_of_class Settings || fail "Alt+F opened no menu"
pass "Alt+F opens the File menu"
xdotool key e
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
pass "E ends the program with exit code 0"

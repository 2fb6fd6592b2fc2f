#!/usr/bin/env bash
# The window manager's close command, Alt+F4 on the active main window, ends the program with
# exit code 0, also while the help window that opened by itself is on screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
wait_help_window >/dev/null
focus_window "$WIN"
app_running || fail "the program ended before Alt+F4"
xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
pass "Alt+F4 ends the program with exit code 0"

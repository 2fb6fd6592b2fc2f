#!/usr/bin/env bash
# A mouse click on the close box in the window's title bar ends the program with exit code 0,
# also while the help window that opened by itself is on screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
# The title bar takes its final layout once the window is maximised.
wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
wait_help_window >/dev/null
read -r x y < <(close_box_centre "$WIN")
xdotool mousemove "$x" "$y"
xdotool click 1
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the program ended with exit code $rc"
pass "a click on the close box at ($x, $y) ends the program with exit code 0"

#!/usr/bin/env bash
# A mouse click on the close box in the window's title bar ends the program with exit code 0,
# also while the help window that opened by itself is on screen.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

# The close box is the right-most button of openbox's title bar: a square as high as the
# title bar's middle part, at its right end.
close_box_centre() {
  local fx fy fw fh l r t b
  read -r fx fy fw fh < <(frame_geometry "$1")
  read -r l r t b < <(frame_extents "$1")
  echo "$((fx + fw - 1 - t / 2)) $((fy + t / 2))"
}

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

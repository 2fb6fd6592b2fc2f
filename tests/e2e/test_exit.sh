#!/usr/bin/env bash
# Every way of closing the main window ends the program with exit code 0, also while another
# window of it is on screen: a table of the ways, each run against a fresh start of its program
# on one display.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${SETTINGS_EXE:?the program to test}" "${PLATFORM_PAGE_EXE:?the platform test page program}"

# ---- Starts: each sets WIN, the main window, once the start has settled --------------------

# The program, with the help window that opens by itself on screen and focused.
start_settings() {
  e2e_start_app "$SETTINGS_EXE"
  WIN=$(wait_window Setup)
  # The title bar takes its final layout once the window is maximised.
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
  wait_help_window >/dev/null
}

# The platform test page: its main form A and a second form B, both open.
start_platform_page() {
  e2e_start_app "$PLATFORM_PAGE_EXE" activation
  WIN=$(wait_window "Form A")
  wait_window "Form B" >/dev/null
}

# ---- Ways to close the main window ---------------------------------------------------------

alt_f4() {
  focus_window "$WIN"
  xdotool key alt+F4
}

close_box() {
  local x y
  read -r x y < <(close_box_centre "$WIN")
  xdotool mousemove "$x" "$y"
  xdotool click 1
}

exit_from_keyboard() {
  focus_window "$WIN"
  xdotool key alt+f
  wait_for visible_popup_of_class Settings || fail "Alt+F opened no menu"
  xdotool key e
}

# ---- The table: start | way | what it is --------------------------------------------------

EXITS=(
  "start_settings|alt_f4|Alt+F4 on the main window, the help window open"
  "start_settings|close_box|a click on the main window's close box, the help window open"
  "start_settings|exit_from_keyboard|\"Exit\" of the \"File\" menu from the keyboard (Alt+F, E)"
  "start_platform_page|alt_f4|Alt+F4 on the page's main form, a second form open"
)

e2e_start_display
for row in "${EXITS[@]}"; do
  IFS='|' read -r start way what <<<"$row"
  "$start"
  app_running || fail "$what: the program ended before it was closed"
  "$way"
  rc=$(wait_exit)
  [ "$rc" -eq 0 ] || fail "$what: the program ended with exit code $rc"
  pass "$what ends the program with exit code 0"
done

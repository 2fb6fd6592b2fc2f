#!/usr/bin/env bash
# A whole session of the program built with AddressSanitizer and UndefinedBehaviorSanitizer,
# driven as a person uses it: the help window that opens by itself is closed with Start, and
# Done closes the popup that Start opened; hovering circles opens and closes their popups, a
# click pins one and Done closes it; the Settings and Options menus open popups, Next and
# Previous walk them; the Help menu shows the help window (closed by its close box) and the
# support window (closed by its Close button); in the DC power popup the box is chosen with
# the mouse and the keyboard and the middle jumper is clicked twice; then a click on the main
# window's close box ends the program. The test fails when the program does not end with exit
# code 0 or when the sanitizers leave any report; the reports are printed.
#
# Screenshots along the way (the circle drawn in its active look, the photograph bare again,
# the shunts and pictures of the DC power panel) show that the session really ran.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"
source "$E2E_DIR/dc_power.sh"

: "${SETTINGS_SANITIZED_EXE:?the program built with the sanitizers}"

SUPPRESSIONS=$(cd "$E2E_DIR/sanitizer" && pwd)
E2E_REPORT_DIR=$E2E_TMP/reports
# Largest difference per channel of a ring from the one worked out here (see test_highlights.sh).
TOLERANCE=2

# Leaks are reported when the program ends; LeakSanitizer reads its suppressions from
# LSAN_OPTIONS. Every report goes to a file of its own in the report directory. Besides the
# defaults, ASan checks that no static object uses one of another file before it is
# initialised, and catches uses of a stack frame after its function has returned.
ASAN_CHECKS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1
ASAN_CHECKS+=:detect_stack_use_after_return=1
start_sanitized_program() {
  mkdir "$E2E_REPORT_DIR"
  e2e_start_session_bus
  board_launch env \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ASAN_OPTIONS="$ASAN_CHECKS:log_path=$E2E_REPORT_DIR/asan" \
    LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$E2E_REPORT_DIR/ubsan" \
    "$SETTINGS_SANITIZED_EXE"
}

# No report file, and no report in the program's output either: GCC's UBSan runtime, loaded
# beside ASan's, writes to standard error whatever its log_path says.
no_reports() {
  local reports=("$E2E_REPORT_DIR"/*)
  [ ! -e "${reports[0]}" ] &&
    ! grep -Eq 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$E2E_TMP/app.log"
}

# The help window opens by itself; Start hides it and opens the DC power popup.
check_help_start() {
  local help x y w h
  help=$(wait_help_window)
  read -r x y w h < <(window_geometry "$help")
  # The Start button: centred, 8 pixels above the bottom edge, 25 high.
  xdotool mousemove --sync $((x + w / 2)) $((y + h - 8 - 12)) click 1
  wait_for window_gone "$HELP_TITLE" || fail "Start did not hide the help window"
  expect_popups "DC Power"
  press_popup_button "DC Power" Done
  expect_popups
  wait_for bare_board_shown || fail "the photograph does not show bare after Done"
  pass "the help window opened by itself; Start opened DC Power, Done closed it"
}

# From the bare board, hovering circle $1 opens the popup titled $2 and draws the circle in its
# active look; leaving for the bare board closes it.
hover() {
  move_to "$(circle_centre "$1")"
  expect_popups "$2"
  expect_circles active "$TOLERANCE" "$1"
  move_to "$(board_point "$BARE")"
  expect_popups
}

check_hovers() {
  move_to "$(board_point "$BARE")"
  hover USBUpstreamHighlight0 "Upstream Connector"
  hover LEDUpstreamHighlight "Power/Activity LEDs"
  hover USBDownstreamHighlight1 "Downstream Connectors"
  hover LEDDownstreamHighlight2 "Downstream LEDs"
  hover DCInHighlight "DC Power"
  expect_circles idle "$TOLERANCE" USBUpstreamHighlight0 LEDUpstreamHighlight \
    USBDownstreamHighlight1 LEDDownstreamHighlight2 DCInHighlight
  pass "hovering five circles opened and closed their popups, each circle drawn in its active look"
}

check_click_pins() {
  move_to "$(circle_centre USBDownstreamHighlight2)"
  expect_popups "Downstream Connectors"
  xdotool click 1
  move_to "$(board_point "$BARE")"
  # Pinned and open, with the main window active: the group shows the lit look, not idle.
  focus_window "$WIN"
  expect_circles lit "$TOLERANCE" "${DOWNSTREAM_CONNECTORS[@]}"
  popups_are "Downstream Connectors" || fail "the clicked circle's popup closed when the mouse left"
  press_popup_button "Downstream Connectors" Done
  expect_popups
  pass "a click pinned the popup; Done closed it"
}

# Opens menu $1 of the main window from the keyboard and presses the keys after it.
menu_keys() {
  focus_window "$WIN"
  xdotool key "$1"
  wait_for visible_popup_of_class Settings || fail "$1 opened no menu"
  shift
  xdotool key "$@"
}

check_menus() {
  menu_keys alt+s Return
  expect_popups "DC Power"
  press_popup_button "DC Power" Done
  expect_popups
  # The Options menu's second entry, then a walk forward and back. (The page has no calibration
  # circle, so its menu bar has no Calibration menu.)
  menu_keys alt+o Down Return
  expect_popups "Power/Activity LEDs"
  walk_to Next "Power/Activity LEDs" "Downstream Connectors"
  walk_to Next "Downstream Connectors" "Downstream LEDs"
  walk_to Next "Downstream LEDs" "Upstream Connector"
  walk_to Previous "Upstream Connector" "Downstream LEDs"
  press_popup_button "Downstream LEDs" Done
  expect_popups
  pass "Settings and Options entries opened their popups; Next and Previous walked them"
}

# Presses $1 on the popup titled $2 and expects the popup titled $3 instead.
walk_to() {
  press_popup_button "$2" "$1"
  expect_popups "$3"
}

check_help_menu() {
  menu_keys alt+h o
  local help
  help=$(wait_window "$HELP_TITLE")
  move_to "$(close_box_centre "$help")"
  xdotool click 1
  wait_for window_gone "$HELP_TITLE" || fail "the help window's close box did not close it"
  expect_popups
  menu_keys alt+h t
  local tech x y
  tech=$(wait_window "Technical Support")
  read -r x y _ _ < <(window_geometry "$tech")
  # The Close button: 73 x 25 at (116, 97) of the 305 x 122 client area.
  move_to "$((x + 116 + 36)) $((y + 97 + 12))"
  xdotool click 1
  wait_for window_gone "Technical Support" || fail "Close did not hide the support window"
  pass "the Help menu showed the help window (closed by its close box) and the support window (closed by Close)"
}

check_dc_power() {
  open_popup_by_circle
  wait_for panel_is 0 || fail "the DC power panel shows \"$(panel_state)\" before any choice"
  focus_box
  expect_item 0 "opening the popup"
  choose_with_mouse 1
  expect_item 1 "choosing \"Power Screw Terminal\" with the mouse"
  choose_with_mouse 2
  expect_item 2 "choosing \"Power Jack\" with the mouse"
  xdotool key Home
  expect_item 0 "Home"
  xdotool key Down
  expect_item 1 "Down"
  xdotool key alt+Down
  wait_for box_list_open || fail "Alt+Down opened no list"
  xdotool key Down Return
  wait_for box_list_closed || fail "Return left the list open"
  expect_item 2 "choosing \"Power Jack\" in the list with the keyboard"
  # Two clicks some pixels apart, so that the second is not taken for a double click.
  move_to "$(panel_point $((JUMPER_LEFT + 12)) $((JUMPER_TOPS[1] + 5)))"
  xdotool click 1
  expect_item 0 "a click on the middle jumper"
  move_to "$(panel_point $((JUMPER_LEFT + 30)) $((JUMPER_TOPS[1] + 11)))"
  xdotool click 1
  expect_item 2 "a second click on the middle jumper"
  close_popup
}

# The user's way to close the main window: a click on its close box in the title bar.
close_main_window() {
  local x y
  read -r x y < <(close_box_centre "$WIN")
  xdotool mousemove --sync "$x" "$y" click 1
  local rc
  rc=$(wait_exit)
  [ "$rc" -eq 0 ] || fail "the sanitized program ended with exit code $rc"
  no_reports || fail "the sanitizers reported faults"
  pass "a click on the close box ended the program with exit code 0 and no sanitizer report"
}

start_sanitized_program
check_help_start
check_hovers
check_click_pins
check_menus
check_help_menu
check_dc_power
no_reports || fail "the sanitizers reported faults during the session"
close_main_window

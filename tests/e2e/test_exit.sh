#!/usr/bin/env bash
# Every way of closing the main window ends the program with exit code 0, also while another
# window of it is on screen: a table of the ways, each run against a fresh start of its program
# on one display. The program built with the sanitizers (SETTINGS_SANITIZED_EXE, when the build
# has one) runs some of the rows too, which then also fail on any report of the sanitizers.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"

: "${SETTINGS_EXE:?the program to test}" "${PLATFORM_PAGE_EXE:?the platform test page program}"
SETTINGS_SANITIZED_EXE=${SETTINGS_SANITIZED_EXE:-}
SUPPRESSIONS=$(cd "$E2E_DIR/sanitizer" && pwd)

# ---- Starts: each sets WIN, the main window, once the start has settled --------------------

# The program, with the help window that opens by itself on screen and focused.
start_settings() {
  e2e_start_app "$SETTINGS_EXE"
  settle_settings
}

# The sanitized program likewise; its reports go to a directory of this start's own.
SANITIZED_STARTS=0
start_sanitized() {
  SANITIZED_STARTS=$((SANITIZED_STARTS + 1))
  E2E_REPORT_DIR=$E2E_TMP/reports$SANITIZED_STARTS
  mkdir "$E2E_REPORT_DIR"
  e2e_start_app env \
    ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:log_path=$E2E_REPORT_DIR/asan" \
    LSAN_OPTIONS="suppressions=$SUPPRESSIONS/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$E2E_REPORT_DIR/ubsan" \
    "$SETTINGS_SANITIZED_EXE"
  settle_settings
}

settle_settings() {
  WIN=$(wait_window Setup)
  # The title bar takes its final layout once the window is maximised.
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
  wait_help_window >/dev/null
}

# Enter in the help window does what its Start button does: the help window hides and the DC
# power popup opens, pinned.
open_dc_power_pinned() {
  xdotool key Return
  wait_for window_gone "$HELP_TITLE" || fail "Enter did not hide the help window"
  wait_window "DC Power" >/dev/null
}

start_settings_dc_pinned() {
  start_settings
  open_dc_power_pinned
}

start_sanitized_dc_pinned() {
  start_sanitized
  open_dc_power_pinned
}

# No report file, and no report in the program's output either: GCC's UBSan runtime, loaded
# beside ASan's, writes to standard error whatever its log_path says.
no_reports() {
  local reports=("$E2E_REPORT_DIR"/*)
  [ ! -e "${reports[0]}" ] &&
    ! grep -Eq 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$E2E_TMP/app.log"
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
  "start_settings_dc_pinned|alt_f4|Alt+F4 on the main window, the DC power popup pinned"
  "start_settings_dc_pinned|close_box|a click on the main window's close box, the DC power popup pinned"
  "start_settings_dc_pinned|exit_from_keyboard|\"Exit\" from the keyboard, the DC power popup pinned"
)
SANITIZED_EXITS=(
  "start_sanitized_dc_pinned|alt_f4|the sanitized program: Alt+F4 on the main window, the DC power popup pinned"
  "start_sanitized_dc_pinned|close_box|the sanitized program: a click on the close box, the DC power popup pinned"
  "start_sanitized_dc_pinned|exit_from_keyboard|the sanitized program: \"Exit\" from the keyboard, the DC power popup pinned"
)
if [ -n "$SETTINGS_SANITIZED_EXE" ]; then
  EXITS+=("${SANITIZED_EXITS[@]}")
else
  echo "skip: no sanitized program was built, so its ${#SANITIZED_EXITS[@]} rows do not run"
fi

e2e_start_display
# A session bus of the test's own, as a desktop session has one: without it libdbus tries to
# start one and leaks a buffer when that fails, which LeakSanitizer would report.
e2e_start_session_bus
for row in "${EXITS[@]}"; do
  IFS='|' read -r start way what <<<"$row"
  E2E_REPORT_DIR=
  "$start"
  app_running || fail "$what: the program ended before it was closed"
  "$way"
  rc=$(wait_exit)
  [ "$rc" -eq 0 ] || fail "$what: the program ended with exit code $rc"
  if [ -n "$E2E_REPORT_DIR" ]; then
    no_reports || fail "$what: the sanitizers reported faults"
    pass "$what ends the program with exit code 0 and no sanitizer report"
  else
    pass "$what ends the program with exit code 0"
  fi
done

#!/usr/bin/env bash
# A stay-on-top tool window over a maximised main window, in real windows: after a click on
# the main window, which activates and raises it, the tool window is still above it, in the
# window manager's stacking order and on screen.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

NAVY="0 0 128"    # the main form's Color
YELLOW="255 255 0" # the tool window's Color

printed() { grep -qx "$1" "$E2E_TMP/app.log"; }
last_activation_is() { [ "$(grep -E '^(de)?activate ' "$E2E_TMP/app.log" | tail -n1)" = "$1" ]; }

# Position of window $1 in the window manager's stacking order, bottom first.
stacking_index() {
  local ids i=0 id
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING | awk -F' # ' 'NF==2{gsub(/,/, "", $2); print $2}')
  for id in $ids; do
    i=$((i + 1))
    [ "$((id))" -eq "$1" ] && { echo "$i"; return 0; }
  done
  return 1
}
tool_stacked_above_main() {
  local main tool
  main=$(stacking_index "$MAIN") && tool=$(stacking_index "$TOOL") &&
    [ -n "$main" ] && [ -n "$tool" ] && [ "$tool" -gt "$main" ]
}

# True when one screenshot shows the tool window's colour at its centre and the main
# window's at ($1, $2).
screen_shows_tool_over_main() {
  local shot="$E2E_TMP/shot.png" colours
  screenshot "$shot"
  mapfile -t colours < <(pixels "$shot" "$TOOL_CX $TOOL_CY" "$1 $2")
  colour_near "${colours[0]}" "$YELLOW" 2 && colour_near "${colours[1]}" "$NAVY" 2
}

e2e_start_display
e2e_start_app "$PLATFORM_PAGE_EXE" stayontop
MAIN=$(wait_window "Platform test: main")
TOOL=$(wait_window "Platform test: tool")
# The main form shows and is activated after the tool window: the start has settled once the
# window manager has it active and the last activation that the page heard is its own.
start_settled() { is_active_window "$MAIN" && last_activation_is "activate MainForm"; }
wait_for start_settled ||
  fail "after the start the active window is $(active_window), not the main form ($MAIN); the page heard: $(grep -E '^(de)?activate ' "$E2E_TMP/app.log" || true)"
wait_for window_has_state "$MAIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the main form is not maximised"
wait_for window_has_state "$TOOL" ABOVE || fail "the tool window does not ask to stay above"
read -r tx ty tw th < <(window_geometry "$TOOL")
TOOL_CX=$((tx + tw / 2))
TOOL_CY=$((ty + th / 2))
# A place on the main window well away from the tool window.
read -r fx fy fw fh < <(frame_geometry "$TOOL")
CLICK_X=100
CLICK_Y=$((E2E_SCREEN_H - 100))
[ "$CLICK_Y" -gt $((fy + fh)) ] || fail "the tool window reaches the place to click, ($CLICK_X, $CLICK_Y)"

wait_for tool_stacked_above_main || fail "the tool window is not above the main window at the start"
wait_for screen_shows_tool_over_main "$CLICK_X" "$CLICK_Y" ||
  fail "the tool window's colour does not show at its place at the start"
pass "the tool window shows above the maximised main window"

xdotool mousemove --sync "$CLICK_X" "$CLICK_Y" click 1
wait_for is_active_window "$MAIN" || fail "the click did not activate the main window"
wait_for last_activation_is "activate MainForm" || fail "the main form did not hear its activation"
tool_stacked_above_main ||
  fail "after the click the main window is stacked above the tool window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
window_has_state "$TOOL" ABOVE || fail "the tool window lost its stay-on-top state"
wait_for screen_shows_tool_over_main "$CLICK_X" "$CLICK_Y" ||
  fail "after the click the tool window's colour no longer shows at its place"
pass "after a click activates the main window, the tool window stays above it"

xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"

#!/usr/bin/env bash
# Two forms side by side in real windows: a click into the inactive one makes it active, and
# the form that loses activation hears WM_ACTIVATE (inactive) before the other hears it
# (active), both ways.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

activation_lines() { grep -E '^(de)?activate ' "$E2E_TMP/app.log" || true; }
# The activation lines after the first $1 of them.
activation_lines_after() { activation_lines | tail -n "+$(($1 + 1))"; }
last_activation_is() { [ "$(activation_lines | tail -n1)" = "$1" ]; }

click_client_centre() {
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  xdotool mousemove --sync "$((x + w / 2))" "$((y + h / 2))" click 1
}

# Clicks into window $1 and checks that the activation lines that follow are exactly $2.
click_and_expect() {
  local win=$1 expected=$2 mark
  mark=$(activation_lines | wc -l)
  click_client_centre "$win"
  wait_for is_active_window "$win" || fail "the click did not activate window $win"
  wait_for last_activation_is "${expected##*$'\n'}" ||
    fail "no \"${expected##*$'\n'}\" after the click; got: $(activation_lines_after "$mark")"
  [ "$(activation_lines_after "$mark")" = "$expected" ] ||
    fail "after the click into $win: expected
$expected
got
$(activation_lines_after "$mark")"
}

e2e_start_display
e2e_start_app "$PLATFORM_PAGE_EXE" activation
WIN_A=$(wait_window "Form A")
WIN_B=$(wait_window "Form B")
# A, the main form, shows last: the start has settled once the window manager has A active and
# the last activation that the page heard is A's.
start_settled() { is_active_window "$WIN_A" && last_activation_is "activate A"; }
wait_for start_settled ||
  fail "after the start the active window is $(active_window), not A ($WIN_A); the page heard: $(activation_lines)"

click_and_expect "$WIN_B" "deactivate A
activate B"
pass "a click into B: A hears it is inactive before B hears it is active"

click_and_expect "$WIN_A" "deactivate B
activate A"
pass "a click into A: B hears it is inactive before A hears it is active"

xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"

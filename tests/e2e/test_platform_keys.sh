#!/usr/bin/env bash
# Enter and Esc in a real window: with the focus on a read-only memo, Return presses the
# form's default button and Escape its cancel button, once each. With the focus on another
# button, Return presses that button (as Space would) and not the default one, while Escape
# still presses the cancel button.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

# Client-area centre of the Other button: at (230, 130), 90 x 28.
OTHER_CENTRE="275 144"

printed() { grep -qx "$1" "$E2E_TMP/app.log"; }
click_lines() { grep -E '^click ' "$E2E_TMP/app.log" || true; }
click_count_is() { [ "$(click_lines | wc -l)" -eq "$1" ]; }

# Presses key $1 and waits until the page has reported $2 clicks in all; the clicks must then
# be exactly the lines in $3.
press_and_expect() {
  local key=$1 count=$2 expected=$3
  xdotool key "$key"
  wait_for click_count_is "$count" || fail "after $key: expected
$expected
got
$(click_lines)"
  [ "$(click_lines)" = "$expected" ] || fail "after $key: expected
$expected
got
$(click_lines)"
}

e2e_start_display
e2e_start_app "$PLATFORM_PAGE_EXE" keys
WIN=$(wait_window "Platform test: keys")
focus_window "$WIN"
wait_for printed "focus Notes" || fail "the memo did not get the focus"

press_and_expect Return 1 "click OK"
pass "Return in the read-only memo presses the default button once"

press_and_expect Escape 2 "click OK
click Cancel"
pass "Escape in the memo presses the cancel button once (and Return pressed OK only once)"

read -r WX WY _ _ < <(window_geometry "$WIN")
p=($OTHER_CENTRE)
xdotool mousemove --sync "$((WX + p[0]))" "$((WY + p[1]))" click 1
wait_for printed "focus Other" || fail "a click on Other did not give it the focus"
wait_for click_count_is 3 || fail "a click on Other was not reported"

press_and_expect Return 4 "click OK
click Cancel
click Other
click Other"
pass "Return on the focused Other button presses Other, not the default button"

press_and_expect Escape 5 "click OK
click Cancel
click Other
click Other
click Cancel"
pass "Escape with the focus on Other still presses the cancel button"

focus_window "$WIN"
xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"

#!/usr/bin/env bash
# A form holding a panel holding a button, in a real window: the pointer moves onto the
# button, off it onto the panel, then out of the window. The mouse leaving a child is relayed
# to its parent with the child named, and from there further up with the parent named; each
# control's own OnMouseLeave fires after its parents heard of it.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

# Client-area positions on the page's form: the panel at (20, 20) is 260 x 160, the button on
# it at (80, 60) is 100 x 40.
BUTTON_CENTRE="150 100"
PANEL_ONLY="40 40"

printed() { grep -qx "$1" "$E2E_TMP/app.log"; }
# The leave notifications the page printed, in order.
leave_lines() { grep -E 'leave|OnMouseLeave' "$E2E_TMP/app.log" || true; }

move_to_client() {
  local p=($1)
  xdotool mousemove --sync "$((WX + p[0]))" "$((WY + p[1]))"
}

e2e_start_display
xdotool mousemove --sync 5 5
e2e_start_app "$PLATFORM_PAGE_EXE" leave
WIN=$(wait_window "Platform test: leave")
focus_window "$WIN"
read -r WX WY _ _ < <(window_geometry "$WIN")
# The form is designed at (200, 150): the pointer at (5, 5) is outside it.
[ "$WX" -gt 5 ] && [ "$WY" -gt 5 ] || fail "the form covers the pointer's start at (5, 5)"

move_to_client "$BUTTON_CENTRE"
wait_for printed "Button1 OnMouseEnter" || fail "the button did not hear the mouse enter"
[ -z "$(leave_lines)" ] || fail "entering the button reported a leave: $(leave_lines)"
pass "the pointer entered the button without any leave"

move_to_client "$PANEL_ONLY"
wait_for printed "Button1 OnMouseLeave" || fail "the button did not hear the mouse leave"
expected="Panel1 hears leave of Button1
LeaveForm hears leave of Panel1
Button1 OnMouseLeave"
[ "$(leave_lines)" = "$expected" ] ||
  fail "leaving the button for the panel: expected
$expected
got
$(leave_lines)"
pass "the button's leave reached the panel (with the button) and the form (with the panel)"

xdotool mousemove --sync 1250 1000
wait_for printed "LeaveForm hears own leave" || fail "the form did not hear the mouse leave it"
expected="$expected
Panel1 hears own leave
LeaveForm hears leave of Panel1
Panel1 OnMouseLeave
LeaveForm hears own leave"
[ "$(leave_lines)" = "$expected" ] ||
  fail "leaving the window from the panel: expected
$expected
got
$(leave_lines)"
pass "leaving the window: the panel, relayed to the form, then the form itself"

xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"

#!/usr/bin/env bash
# Alt+F4 on the page's main form ends the page with exit code 0, although a second form is
# still open.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

e2e_start_display
e2e_start_app "$PLATFORM_PAGE_EXE" activation
WIN_A=$(wait_window "Form A")
wait_window "Form B" >/dev/null
focus_window "$WIN_A"
app_running || fail "the page ended before Alt+F4"
xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"
pass "Alt+F4 on the main form ends the page with exit code 0"

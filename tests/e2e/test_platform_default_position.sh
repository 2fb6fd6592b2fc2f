#!/usr/bin/env bash
# A form with Position poDefault, designed at (617, 533), in a real window: the window manager
# chooses its place (this suite's openbox centres a window on the free screen), and the form's
# Left and Top then report that place, the outer corner of the window manager's frame.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${PLATFORM_PAGE_EXE:?the platform test page program}"

last_position() { grep -E '^position PlacedForm ' "$E2E_TMP/app.log" | tail -n1; }
last_position_is() { [ "$(last_position)" = "$1" ]; }
within() {
  local d=$(($1 - $2))
  [ "${d#-}" -le "$3" ]
}

e2e_start_display
e2e_start_app "$PLATFORM_PAGE_EXE" placement
WIN=$(wait_window "Platform test: placement")
focus_window "$WIN"
read -r fx fy fw fh < <(frame_geometry "$WIN")

wait_for last_position_is "position PlacedForm $fx $fy" ||
  fail "the form reports \"$(last_position)\"; its frame is at ($fx, $fy)"
pass "the form's Left and Top report where the window is, ($fx, $fy)"

# A window that asks for a place of its own is not placed by the window manager.
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
if [[ $hints == *"specified location"* ]]; then
  fail "a poDefault form asks the window manager for a place of its own (at ($fx, $fy)):" \
    "$(grep 'specified location' <<<"$hints")"
fi
[ "$fx $fy" != "617 533" ] || fail "the window stayed at its designed place (617, 533)"
# The only window on an empty screen: the free area is the whole work area.
read -r ax ay aw ah < <(work_area)
within "$fx" $((ax + (aw - fw) / 2)) 1 && within "$fy" $((ay + (ah - fh) / 2)) 1 ||
  fail "the frame is at ($fx, $fy), size $fw x $fh; the window manager centres it in $aw x $ah"
pass "the window manager placed the window at ($fx, $fy), not at the designed (617, 533)"

xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"

#!/usr/bin/env bash
# The jumper test page in a real window: clicks move a jumper's shunt on screen, turned
# jumpers show the shunt where their orientation puts it, the background is the radio
# panel's colour, and the second press of a double click does not advance the state.
source "${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}/lib.sh"

: "${JUMPER_PAGE_EXE:?the jumper test page program}"

MAROON="128 0 0"
GREY="128 128 128"
WHITE="255 255 255"

# Client-area positions of the jumpers: the page's panel at (10, 10), the jumpers on it.
UP="20 20"    # 40 x 16, otUp, starts at jsRight
LEFT="70 20"  # 16 x 40, otLeft, starts at jsOpen
DOWN="100 20" # 40 x 16, otDown, starts at jsOpen
RIGHT="150 20" # 16 x 40, otRight, starts at jsOpen

# Screen position of pixel ($2, $3) of the jumper whose client position is $1.
at() {
  local origin=($1)
  echo "$((WX + origin[0] + $2)) $((WY + origin[1] + $3))"
}

click_jumper() {
  local p=($(at "$1" "$2" "$3"))
  xdotool mousemove --sync "${p[0]}" "${p[1]}" click 1
}

# True when one screenshot shows, on the jumper at $1, each "x y colour" triple that follows.
screen_shows() {
  local origin=$1 shot="$E2E_TMP/shot.png"
  shift
  screenshot "$shot"
  while [ $# -gt 0 ]; do
    local p=($(at "$origin" "$1" "$2"))
    colour_near "$(pixel "$shot" "${p[0]}" "${p[1]}")" "$3" 2 || return 1
    shift 3
  done
}

printed() { grep -qx "$1" "$E2E_TMP/app.log"; }
count_printed() { grep -c "^$1 " "$E2E_TMP/app.log" || true; }

e2e_start_display
e2e_start_app "$JUMPER_PAGE_EXE"
WIN=$(wait_window "Jumper test")
read -r WX WY _ _ < <(window_geometry "$WIN")

wait_for screen_shows "$UP" 35 8 "$MAROON" 5 8 "$GREY" 0 0 "$WHITE" ||
  fail "the upright jumper does not show its shunt on the right pins"
pass "jsRight shows the shunt on the middle and right pin, on the panel's colour"

# Two clicks some pixels apart, so that the second is not taken for a double click.
click_jumper "$UP" 8 4
wait_for printed "UpJumper jsOpen" || fail "the first click did not open the jumper"
wait_for screen_shows "$UP" 35 8 "$GREY" 5 8 "$GREY" || fail "the open jumper still shows a shunt"
click_jumper "$UP" 30 12
wait_for printed "UpJumper jsLeft" || fail "the second click did not move the shunt left"
wait_for screen_shows "$UP" 5 8 "$MAROON" 35 8 "$GREY" ||
  fail "the shunt did not move to the left pins on screen"
pass "clicks advance jsRight, jsOpen, jsLeft and the picture follows"

click_jumper "$LEFT" 8 20
wait_for printed "LeftJumper jsLeft" || fail "the turned jumper did not react"
wait_for screen_shows "$LEFT" 8 34 "$MAROON" 8 4 "$GREY" ||
  fail "a jumper turned left does not show the left pins at the bottom"
pass "a jumper turned left shows its left pins at the bottom"

p=($(at "$DOWN" 20 8))
xdotool mousemove --sync "${p[0]}" "${p[1]}" click --repeat 2 --delay 60 1
# A later click elsewhere is handled after both presses of the double click.
click_jumper "$RIGHT" 8 20
wait_for printed "RightJumper jsLeft" || fail "the jumper turned right did not react"
[ "$(count_printed DownJumper)" -eq 1 ] && printed "DownJumper jsLeft" ||
  fail "a double click advanced the jumper $(count_printed DownJumper) times"
wait_for screen_shows "$DOWN" 34 7 "$MAROON" 5 7 "$GREY" ||
  fail "a jumper turned upside down does not show jsLeft on the right"
wait_for screen_shows "$RIGHT" 7 5 "$MAROON" 7 35 "$GREY" ||
  fail "a jumper turned right does not show the left pins at the top"
pass "a double click advances once; half and quarter turns show the shunt in place"

xdotool windowactivate "$WIN" 2>/dev/null || true
wait_for test "$(xdotool getactivewindow 2>/dev/null)" = "$WIN" || fail "the page did not become active"
xdotool key alt+F4
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "the page ended with exit code $rc"
pass "closing the window ends the page with exit code 0"

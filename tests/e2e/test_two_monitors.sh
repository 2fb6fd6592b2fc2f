#!/usr/bin/env bash
# The hub board page on a desktop of two monitors, as a laptop with a larger monitor set as
# primary to its right has them: the left monitor 1280 x 1024 at the origin, the primary
# 1000 x 768 at (1280, 256), bottom edges in line. The page opens maximised on the primary, and
# every window it opens stands on that monitor: the help window in the page's middle, sized for
# that monitor; the popups that Start, a hover, a click and a menu entry open at their panels'
# places, counted from the monitor's corner, moved onto the monitor where they would reach past
# its edge; the support window.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
E2E_SCREEN_W=2280
E2E_SCREEN_H=1024
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"

MON_X=1280
MON_Y=256
MON_W=1000
MON_H=768
E2E_MONITORS=("LEFT 1280/338x1024/270+0+0 screen" "*RIGHT 1000/265x768/203+1280+256 none")

# True when the rectangle "x y w h" lies wholly on the right monitor.
on_right_monitor() {
  local g=($1)
  [ "${g[0]}" -ge "$MON_X" ] && [ "${g[1]}" -ge "$MON_Y" ] &&
    [ $((g[0] + g[2])) -le $((MON_X + MON_W)) ] && [ $((g[1] + g[3])) -le $((MON_Y + MON_H)) ]
}

# $1 moved onto the span from $2 of length $3 for a window $4 long: the far edge first, then
# the near one.
onto() {
  local v=$1 low=$2 length=$3 size=$4
  [ $((v + size)) -le $((low + length)) ] || v=$((low + length - size))
  [ "$v" -ge "$low" ] || v=$low
  echo "$v"
}

# Where the popup titled $1, of outer size $2 x $3, must stand: its panel's place in the client
# area, counted from the monitor's corner and moved onto the monitor.
expected_place_on_monitor() {
  local x y
  read -r x y < <(expected_popup_place "$1")
  echo "$(onto $((MON_X + x)) "$MON_X" "$MON_W" "$2") $(onto $((MON_Y + y)) "$MON_Y" "$MON_H" "$3")"
}

# The popup titled $1 is open and its frame stands where expected_place_on_monitor says; prints
# its outer rectangle as the program has it, "x y w h".
expect_popup_on_monitor() {
  local popup frame fx fy w h expected
  popup=$(wait_window "$1")
  frame=$(frame_geometry "$popup")
  read -r fx fy _ _ <<<"$frame"
  # The program moves a popup onto the monitor by its own outer size: the inside and the
  # platform's frame of a tool window, 4 pixels around and a caption of 16.
  read -r _ _ w h < <(window_geometry "$popup")
  expected=$(expected_place_on_monitor "$1" $((w + 8)) $((h + 24)))
  [ "$fx $fy" = "$expected" ] ||
    fail "the popup \"$1\" (frame $frame) stands at ($fx, $fy), not at ($expected)"
  on_right_monitor "$fx $fy $((w + 8)) $((h + 24))" ||
    fail "the popup \"$1\" (frame $frame, inside $w x $h) is not on the right monitor"
  echo "$fx $fy $((w + 8)) $((h + 24))"
}

check_page_on_primary() {
  local frame
  frame=$(frame_geometry "$WIN")
  [ "$frame" = "$MON_X $MON_Y $MON_W $MON_H" ] ||
    fail "the maximised page's frame is $frame, not the right monitor $MON_X $MON_Y $MON_W $MON_H"
  pass "the page opens maximised on the primary monitor, ($frame)"
}

# 1000 x 768: the scale is the smaller of 768 / 450 and 1000 / 800, 1.25, which makes the help
# window's inside 305 x 138 * 1.25 = 381.25 x 172.5, rounded (a half to the even): 381 x 172.
check_help_on_page() {
  HELP=$(wait_help_window)
  local w h frame hx hy hw hh mx my mw mh
  read -r _ _ w h < <(window_geometry "$HELP")
  [ "$w $h" = "381 172" ] || fail "the help window's inside is $w x $h, not 381 x 172"
  frame=$(frame_geometry "$HELP")
  read -r hx hy hw hh <<<"$frame"
  read -r mx my mw mh < <(frame_geometry "$WIN")
  local dx=$(((hx + hw / 2) - (mx + mw / 2))) dy=$(((hy + hh / 2) - (my + mh / 2)))
  [ "${dx#-}" -le 16 ] && [ "${dy#-}" -le 16 ] ||
    fail "the help window (frame $frame) is not centred on the page ($mx $my $mw $mh)"
  pass "the help window opens 381 x 172 inside, centred on the page (frame $frame)"
}

check_start() {
  focus_window "$HELP"
  local x y w h
  read -r x y w h < <(window_geometry "$HELP")
  # The Start button: 173 x 25, centred, 8 pixels above the bottom edge.
  xdotool mousemove --sync $((x + w / 2)) $((y + h - 8 - 12)) click 1
  wait_for window_gone "$HELP_TITLE" || fail "Start did not hide the help window"
  local frame
  frame=$(expect_popup_on_monitor "DC Power")
  pass "Start opens \"DC Power\" at its panel's place on the page's monitor ($frame)"
  press_popup_button "DC Power" Done
  expect_popups
}

check_hover_and_click() {
  move_to "$(board_point "$BARE")"
  move_to "$(circle_centre USBDownstreamHighlight1)"
  expect_popups "Downstream Connectors"
  local frame fw x
  frame=$(expect_popup_on_monitor "Downstream Connectors")
  read -r _ _ fw _ <<<"$frame"
  read -r x _ < <(expected_popup_place "Downstream Connectors")
  [ $((MON_X + x + fw)) -gt $((MON_X + MON_W)) ] ||
    fail "the panel's place ($((MON_X + x))) leaves room for the popup: the edge is not tested"
  pass "hovering opens \"Downstream Connectors\", moved from its panel's place $((MON_X + x)) onto the monitor's right edge ($frame)"
  xdotool click 1
  move_to "$(board_point "$BARE")"
  popups_are "Downstream Connectors" || fail "the clicked popup closed when the mouse left"
  frame=$(expect_popup_on_monitor "Downstream Connectors")
  pass "a click pins it there"
  press_popup_button "Downstream Connectors" Done
  expect_popups
}

check_menu_entry() {
  focus_window "$WIN"
  # The keyboard opens the menu at its first entry; the fourth is "Downstream LEDs".
  xdotool key alt+o
  wait_for visible_popup_of_class Settings || fail "Alt+O opened no menu"
  xdotool key Down Down Down Return
  expect_popups "Downstream LEDs"
  local frame
  frame=$(expect_popup_on_monitor "Downstream LEDs")
  pass "Options > Downstream LEDs opens its popup at its panel's place on the page's monitor ($frame)"
  press_popup_button "Downstream LEDs" Done
  expect_popups
}

check_support_window() {
  focus_window "$WIN"
  xdotool key alt+h
  wait_for visible_popup_of_class Settings || fail "Alt+H opened no menu"
  xdotool key t
  local tech frame
  tech=$(wait_window "Technical Support")
  frame=$(window_geometry "$tech")
  on_right_monitor "$frame" || fail "the support window (inside $frame) is not on the page's monitor"
  pass "the support window opens on the page's monitor (inside $frame)"
  focus_window "$tech"
  xdotool key Escape
  wait_for window_gone "Technical Support" || fail "Esc did not close the support window"
}

board_launch "${SETTINGS_EXE:?the program to test}"
check_page_on_primary
check_help_on_page
check_start
wait_for bare_board_shown || fail "the photograph did not appear at ($OX, $OY)"
check_hover_and_click
check_menu_entry
check_support_window
app_running || fail "the program ended by itself"

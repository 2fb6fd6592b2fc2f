#!/usr/bin/env bash
# The start as a new user meets it: the header line across the top of the main window, the
# help window opening by itself above the main window and in its middle, 488 x 221 on a
# 1280 x 1024 screen, with the hub board's help text; Start, Enter and Esc each hiding it and
# opening the "DC Power" popup pinned, with "DC Power" checked in the "Settings" menu; and the
# Help menu's command showing the help window again where it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}"

POPUP_TITLE="DC Power"

check_header_line() {
  local x y w h shot=$E2E_TMP/header.png
  read -r x y w h < <(window_geometry "$WIN")
  # The line's band: the top of the client area, below the menu bar, above the photograph.
  local top=$((y + MENU_BAR_H)) band=28 centre=$((x + w / 2))
  header_drawn() {
    screenshot "$shot"
    [ "$(dark_pixels $((centre - 150)) "$top" 300 "$band" "$shot")" -gt 200 ]
  }
  wait_for header_drawn || fail "no dark text in the middle of the top $band pixel rows of the client area"
  local left right
  left=$(dark_pixels "$x" "$top" 300 "$band" "$shot")
  right=$(dark_pixels $((x + w - 300)) "$top" 300 "$band" "$shot")
  [ "$left" -eq 0 ] && [ "$right" -eq 0 ] ||
    fail "the header line is not centred: $left dark pixels at the left end, $right at the right end"
  pass "the header line stands centred across the top of the main window"
}

check_help_opens_by_itself() {
  HELP=$(wait_help_window)
  pass "the help window opens by itself"
  local x y w h
  read -r x y w h < <(window_geometry "$HELP")
  [ "$w $h" = "488 221" ] || fail "the help window's inside is $w x $h, not 488 x 221"
  window_has_state "$HELP" ABOVE || fail "the help window does not stay on top: $(xprop -id "$HELP" _NET_WM_STATE)"
  local mx my mw mh hx hy hw hh
  read -r mx my mw mh < <(frame_geometry "$WIN")
  read -r hx hy hw hh < <(frame_geometry "$HELP")
  local dx=$(((hx + hw / 2) - (mx + mw / 2))) dy=$(((hy + hh / 2) - (my + mh / 2)))
  [ "${dx#-}" -le 16 ] && [ "${dy#-}" -le 16 ] ||
    fail "the help window (frame $hx $hy $hw $hh) is not centred on the main window ($mx $my $mw $mh)"
  pass "it is 488 x 221 inside, stays on top and stands in the middle of the main window"
}

check_help_text() {
  local x y w h text
  read -r x y w h < <(window_geometry "$HELP")
  xdotool mousemove $((x + 100)) $((y + 60)) click 1
  text=$(copied_text)
  local expected
  expected=$(cat <<'TEXT'
TORVEN KP4-SS-30 Settings Program

This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.

Yellow circles provide information on configuring jumpers and switches.

Blue circles are informational only. They provide information on standard and optional features of the product family.

Red circles handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the setup circles (using the same settings) to configure this program, then perform the calibration circles.

Mouse over the highlight circles to see configuration or information popups for setup, features, and calibration. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.
TEXT
)
  [ "$text" = "$expected" ] || fail "the help window shows:
$text"
  pass "the help text has the hub board's title line and no note or card-list paragraph"
}

# Dark pixels in the check-mark column of the "Settings" menu, opened from the keyboard.
settings_menu_marks() {
  local shot=$E2E_TMP/menu.png menu mx my mw mh
  focus_window "$WIN"
  xdotool key alt+s
  wait_for visible_popup_of_class Settings || fail "Alt+S opened no menu"
  menu=$(visible_popup_of_class Settings)
  read -r mx my mw mh < <(window_geometry "$menu")
  screenshot "$shot"
  dark_pixels "$mx" "$my" 24 "$mh" "$shot"
  xdotool key Escape
  wait_for eval '! visible_popup_of_class Settings' || fail "Escape left the menu open"
  xdotool key Escape
}

# Presses Start by $1 ("click", or a key name) and checks what follows.
check_start_by() {
  local how=$1 x y w h
  focus_window "$HELP"
  if [ "$how" = click ]; then
    read -r x y w h < <(window_geometry "$HELP")
    # The Start button: 173 x 25, centred, 8 pixels above the bottom edge.
    xdotool mousemove $((x + w / 2)) $((y + h - 8 - 12)) click 1
  else
    xdotool key "$how"
  fi
  wait_for window_gone "$HELP_TITLE" || fail "$how did not hide the help window"
  local popup
  popup=$(wait_window "$POPUP_TITLE")
  local marks
  marks=$(settings_menu_marks)
  [ "$marks" -gt "$UNCHECKED_MARKS" ] ||
    fail "after $how the Settings menu shows no check mark ($marks dark pixels, $UNCHECKED_MARKS unchecked)"
  # Pinned: the simulated mouse left the circle at once, and the focus has been elsewhere.
  visible_window_named "$POPUP_TITLE" >/dev/null || fail "the popup did not stay open after $how"
  pass "$how hides the help window and opens the \"$POPUP_TITLE\" popup pinned, checked in the Settings menu"
  focus_window "$popup"
  xdotool key alt+F4
  wait_for window_gone "$POPUP_TITLE" || fail "Alt+F4 did not close the popup"
}

# The Help menu's first command, from the keyboard.
show_help_again() {
  focus_window "$WIN"
  xdotool key alt+h
  wait_for visible_popup_of_class Settings || fail "Alt+H opened no menu"
  xdotool key o
  HELP=$(wait_window "$HELP_TITLE")
  local now
  now=$(frame_geometry "$HELP")
  [ "$now" = "$HELP_FRAME" ] || fail "the help window came back at $now, not where it was ($HELP_FRAME)"
}

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the main window is not maximised"
check_help_opens_by_itself
check_header_line
check_help_text
UNCHECKED_MARKS=$(settings_menu_marks)
HELP_FRAME=$(frame_geometry "$HELP")
check_start_by click
show_help_again
pass "H&ow to use this program shows the help window again where it was"
check_start_by Return
show_help_again
check_start_by Escape
app_running || fail "the program ended by itself"

#!/usr/bin/env bash
# The highlight circles of the hub board page as a person uses them with the mouse and the
# menus: hovering a downstream connector opens the group's one popup at its panel's place and
# leaving closes it; a click pins it, with a check mark in the "Options" menu, and Done closes
# it and clears the mark; the mouse carried from the circle into the popup holds it until it
# leaves the popup; a menu entry opens its popup pinned; Next and Previous walk the "Options"
# menu and wrap around at its ends.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"

OPTIONS_ENTRIES=("Upstream Connector" "Power/Activity LEDs" "Downstream Connectors"
  "Downstream LEDs")

# The menu's pictures: before any popup was pinned, and now.
MENU_UNCHECKED=$E2E_TMP/options-unchecked.png
MENU_NOW=$E2E_TMP/options-now.png

# The "Options" menu shows a check mark at entry $1 (0 to 3) and nowhere else, or none at all
# for "none".
expect_options_check() {
  menu_picture alt+o "$MENU_NOW"
  local row
  row=$(differing_row "$MENU_UNCHECKED" "$MENU_NOW" "${#OPTIONS_ENTRIES[@]}")
  if [ "$row" != "$1" ]; then
    cp "$MENU_NOW" /tmp/settings-e2e-options-menu.png
    fail "the Options menu differs from its unchecked look at entry row \"$row\", expected \"$1\" (picture kept in /tmp/settings-e2e-options-menu.png)"
  fi
}

check_menu_bar() {
  menu_picture alt+o "$MENU_UNCHECKED"
  local options_x=$MENU_X
  menu_picture alt+s "$E2E_TMP/settings-menu.png"
  local settings_x=$MENU_X
  menu_picture alt+f "$E2E_TMP/file-menu.png"
  local file_x=$MENU_X
  menu_picture alt+h "$E2E_TMP/help-menu.png"
  local help_x=$MENU_X
  [ "$file_x" -lt "$settings_x" ] && [ "$settings_x" -lt "$options_x" ] &&
    [ "$options_x" -lt "$help_x" ] ||
    fail "menus open at x File $file_x, Settings $settings_x, Options $options_x, Help $help_x"
  pass "the menu bar reads File, Settings, Options, Help (menus at x $file_x, $settings_x, $options_x, $help_x)"
}

check_hover_opens_one_popup() {
  move_to "$(board_point "$BARE")"
  move_to "$(circle_centre USBDownstreamHighlight1)"
  expect_popups "Downstream Connectors"
  local popup fx fy
  popup=$(visible_window_named "Downstream Connectors")
  read -r fx fy _ _ < <(frame_geometry "$popup")
  local expected
  expected=$(expected_popup_place "Downstream Connectors")
  [ "$fx $fy" = "$expected" ] ||
    fail "the popup's frame stands at ($fx, $fy), not at its panel's place ($expected)"
  wait_for is_active_window "$popup" || fail "the popup did not become the active window"
  pass "hovering a downstream connector opens one active popup \"Downstream Connectors\" at ($fx, $fy)"

  move_to "$(board_point "$BARE")"
  expect_popups
  pass "leaving the circle for the bare board closes the popup"
}

check_click_pins() {
  move_to "$(circle_centre USBDownstreamHighlight2)"
  expect_popups "Downstream Connectors"
  xdotool click 1
  move_to "$(board_point "$BARE")"
  # The menu opens after the pointer's move has been handled.
  expect_options_check 2
  popups_are "Downstream Connectors" || fail "the pinned popup closed when the mouse left the circle"
  pass "a click pins the popup: it stays after the mouse leaves, and Options checks its entry"

  press_popup_button "Downstream Connectors" Done
  expect_popups
  expect_options_check none
  pass "Done closes the pinned popup and clears the check mark"
}

# Copies the text of the popup's text box as a person would: click into it, select all, copy.
popup_text() {
  local id x y
  id=$(visible_window_named "$1") || fail "no popup \"$1\""
  read -r x y _ _ < <(window_geometry "$id")
  # The text box lies under the 9-pixel panel, 6 pixels in from the left.
  xdotool mousemove --sync "$((x + 20))" "$((y + 20))" click 1
  xdotool key ctrl+a ctrl+c
  clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
  wait_for clipboard_holds "${POPUP_TEXT[$1]}" || true
  xclip -o -selection clipboard 2>/dev/null || true
}

check_moving_into_popup_holds_it() {
  move_to "$(circle_centre USBDownstreamHighlight3)"
  expect_popups "Downstream Connectors"
  local text
  text=$(popup_text "Downstream Connectors")
  [ "$text" = "${POPUP_TEXT["Downstream Connectors"]}" ] ||
    fail "the popup's text box holds \"$text\""
  pass "the popup shows its panel's text"
  expect_options_check 2
  popups_are "Downstream Connectors" || fail "the popup closed while the mouse was in it"
  pass "moving from the circle into the popup holds it open, and Options checks its entry"

  move_to "$(board_point "$BARE")"
  expect_popups
  expect_options_check none
  pass "leaving the held popup closes it and clears the check mark"
}

check_menu_entry_opens_pinned() {
  focus_window "$WIN"
  # The keyboard opens the menu at its first entry; the fourth is "Downstream LEDs".
  xdotool key alt+o
  wait_for visible_popup_of_class Settings || fail "Alt+O opened no menu"
  xdotool key Down Down Down Return
  expect_popups "Downstream LEDs"
  local popup fx fy
  popup=$(visible_window_named "Downstream LEDs")
  read -r fx fy _ _ < <(frame_geometry "$popup")
  [ "$fx $fy" = "$(expected_popup_place "Downstream LEDs")" ] ||
    fail "the popup stands at ($fx, $fy), not at $(expected_popup_place "Downstream LEDs")"
  wait_for is_active_window "$popup" || fail "the popup opened from the menu has no focus"
  # Pinned: the mouse passing over one of its circles and away leaves it open.
  move_to "$(circle_centre LEDDownstreamHighlight2)"
  move_to "$(board_point "$BARE")"
  expect_options_check 3
  popups_are "Downstream LEDs" || fail "the popup opened from the menu closed on a hover"
  pass "Options > Downstream LEDs opens its popup pinned and focused"
}

# Presses $1 on the one open popup, titled $2, and expects the popup titled $3 instead.
walk() {
  press_popup_button "$2" "$1"
  expect_popups "$3"
}

check_walk() {
  local n=${#OPTIONS_ENTRIES[@]} i from=3
  for ((i = 1; i <= n; i++)); do
    walk Next "${OPTIONS_ENTRIES[$(((from + i - 1) % n))]}" "${OPTIONS_ENTRIES[$(((from + i) % n))]}"
  done
  pass "Next walks Downstream LEDs, Upstream Connector, Power/Activity LEDs, Downstream Connectors, Downstream LEDs"
  for ((i = 1; i <= n; i++)); do
    walk Previous "${OPTIONS_ENTRIES[$(((from - i + 1 + n) % n))]}" "${OPTIONS_ENTRIES[$(((from - i + n) % n))]}"
  done
  pass "Previous walks back through Downstream Connectors, Power/Activity LEDs, Upstream Connector to Downstream LEDs"
  expect_options_check 3
  press_popup_button "Downstream LEDs" Done
  expect_popups
  expect_options_check none
  pass "the walk keeps one popup open and pinned; Done ends it"
}

board_start
check_menu_bar
check_hover_opens_one_popup
check_click_pins
check_moving_into_popup_holds_it
check_menu_entry_opens_pinned
check_walk
app_running || fail "the program ended by itself"

#!/usr/bin/env bash
# A page that words installed cards, with a stand-in for the maker's driver library found by
# the driver's name: the card-list window opens at once, 305 x 122 inside, listing the cards
# whose texts are not empty; the header line says whether a card was found; Esc hides the
# list and the "File" menu's first command shows it again where it was, above "Exit". Without
# the driver library the list says that it could not be loaded.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${CARD_PAGE_EXE:?the card-list test page}" "${BRDLINK_STANDIN_DIR:?the directory of the stand-in driver library}"

LIST_TITLE="KP4-SS-30 Cards installed"

# The page's report of its header line, once the supporter has built.
header_line() {
  wait_for grep -q '^header: ' "$E2E_TMP/app.log" || fail "the page reported no header line"
  sed -n 's/^header: //p' "$E2E_TMP/app.log" | head -n1
}

# Starts the page with the environment given before it ("NAME=value ..."), waits for its
# windows; sets WIN and LIST.
start_page() {
  e2e_start_app env "$@" "$CARD_PAGE_EXE"
  WIN=$(wait_window "Card list test")
  LIST=$(wait_window "$LIST_TITLE")
  # The help window opens by itself as well; the tests here look at the list.
  wait_help_window >/dev/null
}

list_text() {
  local x y w h
  focus_window "$LIST"
  read -r x y w h < <(window_geometry "$LIST")
  xdotool mousemove $((x + 100)) $((y + 40)) click 1
  copied_text
}

e2e_start_display
mkdir "$E2E_TMP/no-driver"

# Three cards, worded "A", "" and "C".
start_page LD_LIBRARY_PATH="$BRDLINK_STANDIN_DIR" CARD_PAGE_CARDS=3
read -r x y w h < <(window_geometry "$LIST")
[ "$w $h" = "305 122" ] || fail "the card list's inside is $w x $h, not 305 x 122"
window_has_state "$LIST" ABOVE || fail "the card list does not stay on top"
header=$(header_line)
[ "$header" = "KP4-SS-30 Settings Program" ] || fail "with cards the header reads \"$header\""
text=$(list_text)
[ "$text" = $'A\nC' ] || fail "three cards A, \"\" and C are listed as:
$text"
pass "three cards A, \"\" and C: the list shows A and C, the header \"$header\""

frame=$(frame_geometry "$LIST")
xdotool key Escape
wait_for window_gone "$LIST_TITLE" || fail "Esc did not hide the card list"
focus_window "$WIN"
xdotool key alt+f
wait_for visible_popup_of_class Settings || fail "Alt+F opened no menu"
# The first entry is the card-list command.
xdotool key Return
LIST=$(wait_window "$LIST_TITLE")
[ "$(frame_geometry "$LIST")" = "$frame" ] ||
  fail "the card list came back at $(frame_geometry "$LIST"), not where it was ($frame)"
pass "Esc hides the list, and the File menu's first command shows it again where it was"
# "Exit" stays the last entry.
focus_window "$WIN"
xdotool key alt+f
wait_for visible_popup_of_class Settings || fail "Alt+F opened no menu"
xdotool key Up Return
rc=$(wait_exit)
[ "$rc" -eq 0 ] || fail "Exit ended the page with exit code $rc"
pass "\"Exit\" follows the command in the File menu"

# No card.
start_page LD_LIBRARY_PATH="$BRDLINK_STANDIN_DIR" CARD_PAGE_CARDS=0
header=$(header_line)
[ "$header" = "No KP4-SS-30 Found" ] || fail "without cards the header reads \"$header\""
text=$(list_text)
[ "$text" = "No Card Found" ] || fail "without cards the list shows: $text"
pass "no card: the list shows \"No Card Found\", the header \"$header\""
e2e_stop_app

# No driver library where the loader looks.
start_page LD_LIBRARY_PATH="$E2E_TMP/no-driver"
header=$(header_line)
[ "$header" = "No KP4-SS-30 Found" ] || fail "without the driver library the header reads \"$header\""
text=$(list_text)
[[ $text == *"driver library could not be loaded"* ]] ||
  fail "without the driver library the list shows: $text"
pass "no driver library: the list says so, the header \"$header\""
e2e_stop_app

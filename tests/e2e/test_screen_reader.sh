#!/usr/bin/env bash
# The hub board page as a screen-reader user meets it, through the accessibility bus and the
# keyboard alone (the mouse never moves onto the program): the help window opens with Start
# focused and Space presses it; every circle describes its place with its panel's text, and
# pressing it opens its popup with the focus on its panel; in the DC power popup Tab walks the
# controls, the selection box changes from the keyboard and each jumper then says where its
# shunt sits.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"

READER=$E2E_DIR/screen_reader.py
reader() { timeout 20 /usr/bin/python3 "$READER" "$1" "$E2E_APP_PID" "${@:2}"; }

# Each place, the circles that stand for it, and its panel's line in the stored layout.
PLACES=("Upstream Connector" "DC Power" "Power/Activity LEDs" "Downstream Connectors"
  "Downstream LEDs")
declare -A CIRCLES=(
  ["Upstream Connector"]=1 ["DC Power"]=1 ["Power/Activity LEDs"]=1
  ["Downstream Connectors"]=4 ["Downstream LEDs"]=4
)
declare -A TEXT=(
  ["Upstream Connector"]='The "upstream" USB port has a USB 3.1 type B socket.'
  ["DC Power"]='Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.'
  ["Power/Activity LEDs"]='The large green LED indicates overall power. The small red LED indicates activity.'
  ["Downstream Connectors"]='Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.'
  ["Downstream LEDs"]='These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.'
)

FOCUSED=
focus_is() {
  FOCUSED=$(reader focused "$1") || return 1
  [ "$FOCUSED" = "$2" ]
}
expect_focus() {
  wait_for focus_is "$1" "$2" || fail "$3: the focus in \"$1\" is on \"$FOCUSED\", not \"$2\""
}

e2e_start_session_bus
e2e_start_accessibility
board_launch "${SETTINGS_EXE:?the program to test}"

# ---- The help window: Start has the focus, Space presses it ---------------------------------
help=$(wait_window_quietly "$HELP_CAPTION") || fail "the help window did not open by itself"
expect_focus "$HELP_CAPTION" "push button|Start" "the help window first shown"
wait_for is_active_window "$help" || fail "the help window is not the active window"
xdotool key space
wait_for eval '! reader showing "$HELP_CAPTION"' || fail "Space in the help window did not hide it"
wait_for reader showing "DC Power" || fail "Start opened no DC power popup"
expect_focus "DC Power" "panel|DC Power" "the popup that Start opened"
pass "the help window opens with Start focused; Space opens the first place's popup"

# ---- Every circle describes its place -----------------------------------------------------
listing=$(reader circles) || fail "no picture with circles in the main window"
image=$(head -n1 <<<"$listing")
[ "$image" = "image|KP4-SS-30" ] || fail "the board picture reads \"$image\""
for place in "${PLACES[@]}"; do
  want="$place|${TEXT[$place]}"
  count=$(grep -cxF -- "$want" <<<"$listing" || true)
  [ "$count" = "${CIRCLES[$place]}" ] ||
    fail "$count circles read \"$want\", not ${CIRCLES[$place]}: $listing"
done
[ "$(wc -l <<<"$listing")" = 12 ] || fail "the picture holds other than 11 circles: $listing"
pass "the board picture is named after the card; each circle's description is its panel's text"

# ---- Pressing each circle opens its popup with the focus on its panel ----------------------
for place in "${PLACES[@]}"; do
  reader press "$place" || fail "the circle \"$place\" cannot be pressed"
  wait_for reader showing "$place" || fail "pressing \"$place\" opened no popup"
  expect_focus "$place" "panel|$place" "the popup of \"$place\""
done
pass "each circle's press opens its popup with the focus on its panel"

# ---- The DC power popup from the keyboard ---------------------------------------------------
reader press "DC Power" || fail "the DC power circle cannot be pressed"
expect_focus "DC Power" "panel|DC Power" "the DC power popup focused again"
walk=()
for _ in 1 2 3 4 5 6; do
  previous=$FOCUSED
  xdotool key Tab
  wait_for eval '! focus_is "DC Power" "$previous"' || fail "Tab left the focus on \"$previous\""
  walk+=("$FOCUSED")
done
want_walk=("combo box|Bus Powered" "push button|Previous" "push button|Next" "push button|Done"
  "text|${TEXT["DC Power"]}" "combo box|Bus Powered")
[ "${walk[*]}" = "${want_walk[*]}" ] || fail "Tab walks the DC power popup as: ${walk[*]}"
pass "Tab walks the DC power popup's controls in order; its text box reads its text"

jumpers_say() { [ "$(reader jumpers | tr '\n' '/')" = "$1" ]; }
xdotool key Down
expect_focus "DC Power" "combo box|Power Screw Terminal" "Down in the selection box"
wait_for jumpers_say "Jumper 1 of 3: shunt on the left and middle pins/Jumper 2 of 3: shunt on the left and middle pins/Jumper 3 of 3: shunt on the left and middle pins/" ||
  fail "after Down the jumpers read: $(reader jumpers | tr '\n' '/')"
xdotool key Up
expect_focus "DC Power" "combo box|Bus Powered" "Up in the selection box"
wait_for jumpers_say "Jumper 1 of 3: shunt on the middle and right pins/Jumper 2 of 3: shunt on the middle and right pins/Jumper 3 of 3: shunt on the middle and right pins/" ||
  fail "after Up the jumpers read: $(reader jumpers | tr '\n' '/')"
pass "the selection box changes from the keyboard and each jumper says where its shunt sits"

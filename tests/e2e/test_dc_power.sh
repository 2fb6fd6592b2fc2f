#!/usr/bin/env bash
# The DC power popup of the hub board page in the real program: right after start the box
# shows "Bus Powered", all three shunts sit toward VBUS and no picture shows; choosing "Power
# Screw Terminal" or "Power Jack" with the mouse or with the keyboard moves all three shunts
# toward VEXT and shows only the matching picture; a click on the middle jumper selects "Power
# Jack" and a second one "Bus Powered" again; closing and reopening the popup keeps the state;
# with "Power Screw Terminal" chosen, a click on a jumper goes back to "Bus Powered".
# Shunts, pictures and the box's item are read as dc_power.sh tells.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"
source "$E2E_DIR/dc_power.sh"

accessibility_on
board_start
open_popup_by_circle
wait_for panel_is 0 || fail "right after start the panel shows \"$(panel_state)\""
focus_box
expect_item 0 "start"

choose_with_mouse 1
expect_item 1 "choosing \"Power Screw Terminal\" with the mouse"
choose_with_mouse 2
expect_item 2 "choosing \"Power Jack\" with the mouse"
choose_with_mouse 0
expect_item 0 "choosing \"Bus Powered\" with the mouse"

xdotool key Down
expect_item 1 "Down in the box"
xdotool key Down
expect_item 2 "Down again"
xdotool key Home
expect_item 0 "Home"
xdotool key alt+Down
wait_for box_list_open || fail "Alt+Down opened no list"
xdotool key Down Down Return
wait_for box_list_closed || fail "Return left the list open"
expect_item 2 "choosing \"Power Jack\" in the list with the keyboard"
xdotool key Up
expect_item 1 "Up in the box"
xdotool key Up
expect_item 0 "Up again"

# The middle jumper, clicked twice at places some pixels apart, so that the second click is
# not taken for the second press of a double click.
move_to "$(panel_point $((JUMPER_LEFT + 12)) $((JUMPER_TOPS[1] + 5)))"
xdotool click 1
expect_item 2 "a click on the middle jumper"
move_to "$(panel_point $((JUMPER_LEFT + 30)) $((JUMPER_TOPS[1] + 11)))"
xdotool click 1
expect_item 0 "a second click on the middle jumper"

xdotool key Down
expect_item 1 "Down in the box"
close_popup
open_popup_by_menu
focus_box
expect_item 1 "closing and reopening the popup from the Settings menu"
xdotool key End
expect_item 2 "End in the box"
close_popup
open_popup_by_circle
focus_box
expect_item 2 "closing and reopening the popup from its circle"

xdotool key Up
expect_item 1 "Up in the box"
move_to "$(panel_point $((JUMPER_LEFT + 12)) $((JUMPER_TOPS[2] + 5)))"
xdotool click 1
expect_item 0 "a click on the bottom jumper while \"Power Screw Terminal\" is selected"

app_running || fail "the program ended by itself"

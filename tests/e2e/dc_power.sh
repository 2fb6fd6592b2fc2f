# Helpers for the DC power popup of the hub board page in the real program: opening and
# closing it, reading the three shunts and the two pictures from screenshot pixels at places
# worked out from the panel's layout (the pictures compared with the bitmaps built into the
# program, read by ImageMagick), and choosing in the selection box and reading its item. The
# box's selection is read as assistive technology reads it, over the accessibility bus of a
# session bus of the test's own. Source it after lib.sh and board.sh.

PICTURE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets/dc" && pwd)
ITEMS=("Bus Powered" "Power Screw Terminal" "Power Jack")

MAROON="128 0 0"
GREY="128 128 128"

# Places in the DC power panel, which fills the top of the popup's client area.
JUMPER_LEFT=88
JUMPER_TOPS=(8 24 40) # 40 x 16 each, pins in a row
JACK="8 96 112 48"
TERMINAL="92 64 32 32"
BOX="8 152 160 21"
BLANK="160 100" # no control covers it

# Where the popup's client area starts on screen: sets PX PY.
locate_popup() {
  local id
  id=$(visible_window_named "DC Power") || fail "no DC Power popup"
  read -r PX PY _ _ < <(window_geometry "$id")
  POPUP=$id
}

panel_point() { echo "$((PX + $1)) $((PY + $2))"; }

# Saves the screen's pixels in rectangle "x y w h" to $2.
grab() {
  local r=($1)
  /usr/bin/import -window root -crop "${r[2]}x${r[3]}+${r[0]}+${r[1]}" +repage "$2"
}
# Saves the panel's pixels (176 x 176, in panel coordinates) to $1.
grab_panel() { grab "$PX $PY 176 176" "$1"; }

# Opens the popup with the mouse, as a person does: over the circle, then a click pins it.
open_popup_by_circle() {
  move_to "$(circle_centre DCInHighlight)"
  expect_popups "DC Power"
  xdotool click 1
  locate_popup
  wait_for is_active_window "$POPUP" || fail "the DC Power popup did not become active"
}

# The "Settings" menu's one entry opens the popup pinned.
open_popup_by_menu() {
  focus_window "$WIN"
  xdotool key alt+s
  wait_for visible_popup_of_class Settings || fail "Alt+S opened no menu"
  xdotool key Return
  expect_popups "DC Power"
  locate_popup
  wait_for is_active_window "$POPUP" || fail "the DC Power popup did not become active"
}

close_popup() {
  press_popup_button "DC Power" Done
  expect_popups
}

# ---- What the panel shows -------------------------------------------------------------------

# The shunt side ("left" toward VEXT, "right" toward VBUS) of jumper $2 (0..2) in panel
# picture $1.
shunt_side() {
  local shot=$1 top=${JUMPER_TOPS[$2]} colours
  # Past the outer pins (x 9 and 31, radius 2), on the middle row.
  mapfile -t colours < <(pixels "$shot" "$((JUMPER_LEFT + 5)) $((top + 8))" \
    "$((JUMPER_LEFT + 35)) $((top + 8))")
  if colour_near "${colours[0]}" "$MAROON" 2 && colour_near "${colours[1]}" "$GREY" 2; then
    echo left
  elif colour_near "${colours[0]}" "$GREY" 2 && colour_near "${colours[1]}" "$MAROON" 2; then
    echo right
  else
    echo "unclear (${colours[0]} / ${colours[1]})"
  fi
}

# What the rectangle "x y w h" of panel picture $1 shows: "picture" when it is bitmap $3
# pixel for pixel, "nothing" when it is all the panel's colour, else "other".
region_shows() {
  local shot=$1 r=($2) bitmap=$3 crop=$E2E_TMP/region.png
  /usr/bin/convert "$shot" -crop "${r[2]}x${r[3]}+${r[0]}+${r[1]}" +repage "$crop"
  if [ "$(differing_pixels "$crop" "$bitmap")" = 0 ]; then
    echo picture
    return
  fi
  local blank
  blank=$(pixel "$shot" $BLANK)
  local fill=$E2E_TMP/fill.png
  /usr/bin/convert -size "${r[2]}x${r[3]}" "xc:rgb(${blank// /,})" "$fill"
  if [ "$(differing_pixels "$crop" "$fill")" = 0 ]; then
    echo nothing
  else
    echo other
  fi
}

# One line: the three shunt sides, then what the terminal's and the jack's places show.
panel_state() {
  local shot=$E2E_TMP/panel.png j sides=()
  grab_panel "$shot"
  for j in 0 1 2; do sides+=("$(shunt_side "$shot" "$j")"); done
  echo "shunts ${sides[*]}; terminal $(region_shows "$shot" "$TERMINAL" "$PICTURE_DIR/terminal.bmp");" \
    "jack $(region_shows "$shot" "$JACK" "$PICTURE_DIR/jack.bmp")"
}

expected_state() {
  case $1 in
    0) echo "shunts right right right; terminal nothing; jack nothing" ;;
    1) echo "shunts left left left; terminal picture; jack nothing" ;;
    2) echo "shunts left left left; terminal nothing; jack picture" ;;
  esac
}

panel_is() { [ "$(panel_state)" = "$(expected_state "$1")" ]; }

# ---- The selection box ----------------------------------------------------------------------

BOX_LIST=
box_list_open() { BOX_LIST=$(visible_popup_of_class Settings); }
box_list_closed() { ! visible_popup_of_class Settings >/dev/null; }

# The program's accessibility is on, on a session bus of the test's own: call before the
# program starts.
accessibility_on() {
  e2e_start_session_bus
  e2e_start_accessibility
}

# The text that assistive technology reads from the DC power popup's selection box.
box_text() {
  timeout 20 /usr/bin/python3 "$E2E_LIB_DIR/accessible.py" combo-text "$E2E_APP_PID" "DC Power"
}

# Gives the box the keyboard focus as a keyboard user does: Tab until Alt+Down opens its list.
focus_box() {
  local i
  for i in 1 2 3 4 5 6 7 8; do
    xdotool key alt+Down
    if E2E_TIMEOUT=1 wait_for box_list_open; then
      xdotool key Escape
      wait_for box_list_closed || fail "Escape left the list open"
      return 0
    fi
    xdotool key Tab
  done
  fail "Tab did not bring the focus to the box"
}

# The item (0..2) that the box shows, as assistive technology reads it; its text in quotes
# when it is none of the items.
box_item() {
  local text i
  text=$(box_text) || fail "assistive technology finds no selection box in the DC Power popup"
  for i in "${!ITEMS[@]}"; do
    [ "${ITEMS[$i]}" != "$text" ] || { echo "$i"; return 0; }
  done
  echo "\"$text\""
}
box_item_is() { [ "$(box_item)" = "$1" ]; }

# The box shows item $1, all three shunts sit on its side and only its picture shows.
expect_item() {
  local item=$1 how=$2 row
  wait_for panel_is "$item" || {
    grab_panel /tmp/settings-e2e-dc-power.png
    fail "after $how the panel shows \"$(panel_state)\", expected \"$(expected_state "$item")\" (picture kept in /tmp/settings-e2e-dc-power.png)"
  }
  wait_for box_item_is "$item" || {
    row=$(box_item)
    fail "after $how the box shows \"${ITEMS[$row]:-$row}\", expected \"${ITEMS[$item]}\""
  }
  pass "after $how: \"${ITEMS[$item]}\", $(expected_state "$item")"
}

# With the mouse: a click opens the list, a click on the item chooses it.
choose_with_mouse() {
  local b=($BOX) x y w h
  move_to "$(panel_point $((b[0] + b[2] / 2)) $((b[1] + b[3] / 2)))"
  xdotool click 1
  wait_for box_list_open || fail "a click on the box opened no list"
  read -r x y w h < <(window_geometry "$BOX_LIST")
  move_to "$((x + w / 2)) $((y + h * (2 * $1 + 1) / 6))"
  xdotool click 1
  wait_for box_list_closed || fail "the list stayed open after a click on \"${ITEMS[$1]}\""
}

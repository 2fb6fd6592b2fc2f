#!/usr/bin/env bash
# The main window as a person sees it: captioned "Setup", maximised over the work area, the
# board photograph centred on it with the photograph's own pixels on white, and a menu bar
# whose "File" and "Help" menus open from the keyboard.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

: "${SETTINGS_EXE:?the program to test}" "${BOARD_JPEG:?the board photograph built into it}"

# Largest difference per colour channel between the screen and the decoded photograph.
TOLERANCE=12
WHITE="255 255 255"

check_maximised() {
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ ||
    fail "not maximised: $(xprop -id "$WIN" _NET_WM_STATE)"
  frame_fills_work_area() { [ "$(frame_geometry "$WIN")" = "$(work_area)" ]; }
  wait_for frame_fills_work_area ||
    fail "frame $(frame_geometry "$WIN") does not fill the work area $(work_area)"
  pass "maximised over the work area $(work_area)"
}

# Points of the photograph (its pixel coordinates) to compare: the four corners and a spread
# through the middle column, which the highlight circles of the page leave bare.
sample_points() {
  local w=$1 h=$2
  printf '%s\n' "0 0" "$((w - 1)) 0" "0 $((h - 1))" "$((w - 1)) $((h - 1))" \
    "$((w / 2)) $((h / 2))" "$((w / 3)) $((h / 5))" "$((w * 2 / 3)) $((h / 5))" \
    "$((w / 3)) $((h * 4 / 5))" "$((w * 2 / 3)) $((h * 4 / 5))"
}

# Compares the screenshot $1 with the photograph at screen position ($2, $3); prints what
# differs and returns 1 on the first mismatch.
photo_matches() {
  local shot=$1 ox=$2 oy=$3 point x y
  local points screen_points=()
  mapfile -t points < <(sample_points "$PHOTO_W" "$PHOTO_H")
  for point in "${points[@]}"; do
    read -r x y <<<"$point"
    screen_points+=("$((ox + x)) $((oy + y))")
  done
  local expected actual
  mapfile -t expected < <(pixels "$REFERENCE" "${points[@]}")
  mapfile -t actual < <(pixels "$shot" "${screen_points[@]}")
  local i
  for i in "${!points[@]}"; do
    if ! colour_near "${actual[$i]}" "${expected[$i]}" "$TOLERANCE"; then
      echo "photo pixel (${points[$i]}) at screen (${screen_points[$i]}) is ${actual[$i]}, expected ${expected[$i]}"
      return 1
    fi
  done
  middle_column_matches "$shot" "$ox" "$oy"
}

# The whole middle column of the photograph, pixel by pixel.
middle_column_matches() {
  local shot=$1 ox=$2 oy=$3
  local left=$((PHOTO_W / 4)) width=$((PHOTO_W / 2))
  local crop="${width}x${PHOTO_H}"
  /usr/bin/convert "$shot" -crop "$crop+$((ox + left))+$oy" +repage "$E2E_TMP/screen-column.png"
  /usr/bin/convert "$REFERENCE" -crop "$crop+$left+0" +repage "$E2E_TMP/photo-column.png"
  local differing
  differing=$(/usr/bin/compare -metric AE -fuzz 5% "$E2E_TMP/screen-column.png" \
    "$E2E_TMP/photo-column.png" null: 2>&1) || true
  if [ "$differing" != 0 ]; then
    echo "$differing pixels of the photograph's middle column ($crop from x $left) differ on screen"
    return 1
  fi
}

# The pixels just outside each edge of the photograph show the window's white.
surroundings_white() {
  local shot=$1 ox=$2 oy=$3 point colour
  local mid_x=$((ox + PHOTO_W / 2)) mid_y=$((oy + PHOTO_H / 2))
  local outside=("$((ox - 1)) $mid_y" "$((ox + PHOTO_W)) $mid_y" "$mid_x $((oy - 1))"
    "$mid_x $((oy + PHOTO_H))")
  local colours i
  mapfile -t colours < <(pixels "$shot" "${outside[@]}")
  for i in "${!outside[@]}"; do
    colour_near "${colours[$i]}" "$WHITE" 0 ||
      { echo "screen (${outside[$i]}) next to the photograph is ${colours[$i]}, not white"; return 1; }
  done
}

# The photograph is looked for on the whole screen by its pixels, and must then stand where
# centring on the window puts it.
check_photograph() {
  board_reference
  read -r PHOTO_W PHOTO_H < <(image_size "$REFERENCE")
  local shot=$E2E_TMP/shot.png found centred report
  found=$(board_photo_origin "$WIN" "$PHOTO_W" "$PHOTO_H")
  if [ -z "$found" ]; then
    screenshot "$shot"
    cp "$shot" "${E2E_FAILURE_SHOT:-/tmp/settings-e2e-main-window.png}"
    fail "the photograph shows nowhere on the screen (screenshot kept in ${E2E_FAILURE_SHOT:-/tmp/settings-e2e-main-window.png})"
  fi
  read -r ORIGIN_X ORIGIN_Y <<<"$found"
  centred=$(board_photo_centred_origin "$WIN" "$PHOTO_W" "$PHOTO_H")
  [ "$found" = "$centred" ] ||
    fail "the photograph shows at screen ($found), not centred on the window at ($centred)"
  photo_right() {
    screenshot "$shot"
    report=$(photo_matches "$shot" "$ORIGIN_X" "$ORIGIN_Y" &&
      surroundings_white "$shot" "$ORIGIN_X" "$ORIGIN_Y")
  }
  wait_for photo_right || {
    photo_right || true
    cp "$shot" "${E2E_FAILURE_SHOT:-/tmp/settings-e2e-main-window.png}"
    fail "photograph found at screen ($ORIGIN_X, $ORIGIN_Y): $report (screenshot kept in ${E2E_FAILURE_SHOT:-/tmp/settings-e2e-main-window.png})"
  }
  pass "the ${PHOTO_W}x$PHOTO_H photograph shows centred at screen ($ORIGIN_X, $ORIGIN_Y) on white"
}

# Opens a menu with the key $1; prints the popup's geometry "x y width height".
open_menu() {
  xdotool key "$1"
  wait_for visible_popup_of_class Settings || fail "$1 opened no menu"
  window_geometry "$(visible_popup_of_class Settings)"
}

close_menu() {
  xdotool key Escape
  wait_for eval '! visible_popup_of_class Settings' || fail "Escape left the menu open"
  xdotool key Escape
}

check_menus() {
  local wx wy ww wh fx fy fw fh hx hy hw hh
  read -r wx wy ww wh < <(window_geometry "$WIN")
  focus_window "$WIN"
  read -r fx fy fw fh < <(open_menu alt+f)
  close_menu
  read -r hx hy hw hh < <(open_menu alt+h)
  close_menu
  [ "$fx" -ge "$wx" ] && [ "$fx" -lt "$((wx + 40))" ] ||
    fail "the File menu opens at x $fx, not under the first title of the menu bar (window at $wx)"
  [ "$hx" -gt "$fx" ] || fail "the Help menu (x $hx) does not open right of the File menu (x $fx)"
  local below=$((wy + MENU_BAR_H))
  [ "$fy" -ge "$((below - 2))" ] && [ "$fy" -le "$((below + 2))" ] ||
    fail "the File menu opens at y $fy, not below the ${MENU_BAR_H}-pixel menu bar (y $below)"
  # "File" holds one command and "Help" two.
  [ "$hh" -gt "$fh" ] || fail "the Help menu ($hh high) is not taller than the File menu ($fh high)"
  pass "Alt+F and Alt+H open the File and Help menus; Escape closes them"
}

e2e_start_display
e2e_start_app "$SETTINGS_EXE"
WIN=$(wait_window Setup)
pass "window \"Setup\" is shown"
# The help window opens by itself in the middle, over the photograph.
close_help_window
check_maximised
check_photograph
check_menus
app_running || fail "the program ended by itself"

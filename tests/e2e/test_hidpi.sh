#!/usr/bin/env bash
# The hub board page on screens with more device pixels than logical ones. At scale 2 on a
# 2560 x 2048 screen: the photograph is the rendering at twice the size shown pixel for pixel
# (compared, outside the circles, with that picture as ImageMagick decodes it), every circle's
# idle ring is shaded over it at device pixels, and a jumper is the classic drawing grown by
# whole pixels in classic colours. At scale 1.5 on 1920 x 1536: the photograph stands where
# and as large as the scale puts it. HIDPI_SHOTS, when set, names a folder that keeps the
# screenshots.
E2E_DIR=${E2E_DIR:-$(dirname "${BASH_SOURCE[0]}")}
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"
source "$E2E_DIR/dc_power.sh"
: "${BOARD_2X_JPEG:?the photograph at twice the size, built into the program}"

COMPARE="/usr/bin/python3 $E2E_DIR/compare_board.py"
# The decoders may differ by one, and the ring may round the other way at a half.
TOLERANCE=2
CLASSIC_COLOURS=("0 0 0" "128 0 0" "0 128 0" "128 128 0" "0 0 128" "128 0 128" "0 128 128"
  "128 128 128" "192 192 192" "255 0 0" "0 255 0" "255 255 0" "0 0 255" "255 0 255"
  "0 255 255" "255 255 255")

keep_shot() {
  [ -z "${HIDPI_SHOTS:-}" ] || cp "$1" "$HIDPI_SHOTS/$2"
}

# Starts the program at scale $1 on a screen of $2 x $3 and puts the help window away.
start_scaled() {
  E2E_SCREEN_W=$2
  E2E_SCREEN_H=$3
  e2e_start_display
  xdotool mousemove --sync "$((E2E_SCREEN_W - 2))" "$((E2E_SCREEN_H - 2))"
  e2e_start_app env QT_SCALE_FACTOR="$1" "${SETTINGS_EXE:?the program to test}"
  WIN=$(wait_window Setup)
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
  put_away_help_window
}

# Where the photograph's top-left device pixel must be at scale $1: the board centres itself
# on the form in logical pixels, and a logical edge e lies on device pixel round(e x scale).
expected_origin() {
  local x y w h
  read -r x y w h < <(window_geometry "$WIN")
  awk -v s="$1" -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v fw="$FORM_EXTRA_W" \
    -v fh="$FORM_EXTRA_H" -v menu="$MENU_BAR_H" -v pw="$PHOTO_W" -v ph="$PHOTO_H" 'BEGIN {
      lw = int(w / s + 0.5); lh = int(h / s + 0.5)
      left = int((lw + fw - pw) / 2); top = int((lh - menu + fh - ph) / 2)
      printf "%d %d\n", x + int(left * s + 0.5), y + int((menu + top) * s + 0.5)
    }'
}

# Finds picture $1 on a fresh screenshot $2 within tolerance $3, by its part $4; prints "x y".
find_on_screen() {
  local found=
  located() { screenshot "$2" && found=$(picture_on_screen "$2" "$1" "$3" "$4"); }
  wait_for located "$@" || return 1
  echo "$found"
}

check_scale_2() {
  start_scaled 2 2560 2048
  local reference=$E2E_TMP/board-2x.png shot=$E2E_TMP/scale2.png
  /usr/bin/convert "$BOARD_2X_JPEG" "$reference"
  [ "$(image_size "$reference")" = "1200 968" ] || fail "the finer photograph is $(image_size "$reference")"
  local origin
  origin=$(find_on_screen "$reference" "$shot" "$TOLERANCE" "300 0 600 160") ||
    fail "the photograph at twice the size shows nowhere at scale 2"
  read -r OX OY <<<"$origin"
  [ "$origin" = "$(expected_origin 2)" ] ||
    fail "the photograph stands at ($origin), not at ($(expected_origin 2))"
  pass "at scale 2 the photograph rendered at twice the size stands at ($origin)"

  # The circles paint with the photograph; wait until the rings are there too.
  local name c circles=() rings_ok
  for name in "${!CIRCLE[@]}"; do
    c=(${CIRCLE[$name]})
    circles+=("$((2 * c[0])),$((2 * c[1])),$((2 * c[2])),$((2 * c[3]))")
  done
  rings_shown() {
    screenshot "$shot"
    for name in "${!CIRCLE[@]}"; do
      c=(${CIRCLE[$name]})
      local colour=(${RING_COLOUR[${c[4]}]})
      rings_ok=$($COMPARE ring "$shot" "$reference" "$OX" "$OY" "$TOLERANCE" \
        "$((2 * c[0])),$((2 * c[1])),$((2 * c[2])),$((2 * c[3]))" \
        "${colour[0]},${colour[1]},${colour[2]}" "${IDLE_K[${c[4]}]}" 0) ||
        { rings_ok="$name: $rings_ok"; return 1; }
    done
  }
  E2E_TIMEOUT=5 wait_for rings_shown || fail "at scale 2 a circle's idle ring is not the finer one: $rings_ok"
  pass "every circle's idle ring is shaded over the finer photograph, device pixel by device pixel"
  keep_shot "$shot" scale-2.png

  local report
  report=$($COMPARE photo "$shot" "$reference" "$OX" "$OY" "$TOLERANCE" "${circles[@]}") ||
    fail "outside the circles the photograph is not the finer picture: $report"
  pass "outside the circles every device pixel is the finer photograph's"

  open_popup_by_menu
  local panel=$E2E_TMP/popup2.png colours colour background
  screenshot "$panel"
  keep_shot "$panel" scale-2-dc-power.png
  background=$(pixels "$panel" "$((PX + 2 * ${BLANK% *})) $((PY + 2 * ${BLANK#* }))")
  mapfile -t colours < <($COMPARE blocks "$panel" "$((PX + 2 * JUMPER_LEFT))" \
    "$((PY + 2 * JUMPER_TOPS[0]))" 80 96 2) || fail "the jumpers are blurred: ${colours[*]}"
  for colour in "${colours[@]}"; do
    [ "$colour" = "$background" ] && continue
    printf '%s\n' "${CLASSIC_COLOURS[@]}" | grep -qx "$colour" ||
      fail "the jumpers show $colour, not a colour of the classic palette"
  done
  [ "${#colours[@]}" -ge 3 ] || fail "the jumpers show only ${colours[*]}"
  pass "the three jumpers are drawn in 2 x 2 blocks of classic colours (${#colours[@]} colours)"
  e2e_cleanup
}

# At 1.5 the finer photograph is scaled smoothly to 900 x 726 device pixels; its top and its
# bottom middle (where no circle is) are found at one place, where the scale puts it.
check_scale_1_5() {
  E2E_TMP=$(mktemp -d /tmp/settings-e2e.XXXXXX)
  E2E_PIDS=()
  E2E_APP_PID=
  start_scaled 1.5 1920 1536
  local reference=$E2E_TMP/board-1.5.png shot=$E2E_TMP/scale15.png
  /usr/bin/convert "$BOARD_2X_JPEG" -filter Triangle -resize '900x726!' "$reference"
  local top bottom
  top=$(find_on_screen "$reference" "$shot" 24 "225 0 450 120") ||
    fail "the top of the photograph shows nowhere at scale 1.5"
  bottom=$(find_on_screen "$reference" "$shot" 24 "225 640 450 80") ||
    fail "the bottom of the photograph shows nowhere at scale 1.5"
  [ "$top" = "$bottom" ] || fail "the photograph's top is found at ($top), its bottom at ($bottom)"
  [ "$top" = "$(expected_origin 1.5)" ] ||
    fail "the photograph stands at ($top), not at ($(expected_origin 1.5))"
  keep_shot "$shot" scale-1.5.png
  pass "at scale 1.5 the photograph is 900 x 726 device pixels at ($top)"
}

check_scale_2
check_scale_1_5
app_running || fail "the program ended by itself"

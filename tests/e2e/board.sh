# Helpers for the tests of the hub board page's highlight circles in the real program: where
# the circles stand on screen, the look a ring should have over the decoded photograph, the
# popup windows that are open, and pictures of an opened menu. Source it after lib.sh.

: "${BOARD_JPEG:?the board photograph built into the program}"

PHOTO_W=600
PHOTO_H=484

# The circles of the page: left, top, width and height on the photograph, and the type.
declare -A CIRCLE=(
  [USBUpstreamHighlight0]="24 184 121 73 options"
  [DCInHighlight]="0 264 144 160 settings"
  [LEDUpstreamHighlight]="32 96 97 53 options"
  [USBDownstreamHighlight0]="472 60 128 74 options"
  [USBDownstreamHighlight1]="472 160 128 74 options"
  [USBDownstreamHighlight2]="472 260 128 74 options"
  [USBDownstreamHighlight3]="472 360 128 74 options"
  [LEDDownstreamHighlight0]="568 36 22 22 options"
  [LEDDownstreamHighlight1]="568 136 22 22 options"
  [LEDDownstreamHighlight2]="568 236 22 22 options"
  [LEDDownstreamHighlight3]="568 336 22 22 options"
)
DOWNSTREAM_CONNECTORS=(USBDownstreamHighlight0 USBDownstreamHighlight1 USBDownstreamHighlight2
  USBDownstreamHighlight3)

# Ring colour "r g b" and the idle, lit and active intensities of a type.
declare -A RING_COLOUR=([options]="0 0 255" [settings]="255 255 0")
declare -A IDLE_K=([options]=0.25 [settings]=0.5)
declare -A LIT_K=([options]=0.5 [settings]=0.75)
ACTIVE_K=1

# A point of the photograph that no circle covers.
BARE="300 242"

HELP_CAPTION="Instructions for Settings utility"
# The line of text of each popup's content panel.
declare -A POPUP_TEXT=(
  ["Downstream Connectors"]='Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.'
)
# Where each content panel stands in the stored layout, in the main window's client area: a
# popup takes its panel's place, moved as far as the board image has moved from its own stored
# place (150, 98) by centring itself.
declare -A PANEL_PLACE=(
  ["Upstream Connector"]="-120 304"
  ["Power/Activity LEDs"]="-56 136"
  ["DC Power"]="-48 464"
  ["Downstream Connectors"]="760 368"
  ["Downstream LEDs"]="760 144"
)
BOARD_LAYOUT_LEFT=150
BOARD_LAYOUT_TOP=98

# Starts the display and the program, waits until the photograph shows, and puts away the help
# window if the program opens one. Sets WIN, REFERENCE, the photograph's screen origin OX OY and
# the board image's place in the client area BOARD_LEFT BOARD_TOP.
board_start() {
  board_launch "${SETTINGS_EXE:?the program to test}"
  put_away_help_window
  wait_for bare_board_shown || fail "the photograph did not appear at ($OX, $OY)"
}

# Starts the display and the command given (the program, perhaps through env), waits for the
# maximised main window and sets what board_start sets; leaves the help window alone.
board_launch() {
  e2e_start_display
  # The pointer starts where no window of the program will be.
  xdotool mousemove --sync "$((E2E_SCREEN_W - 2))" "$((E2E_SCREEN_H - 2))"
  e2e_start_app "$@"
  WIN=$(wait_window Setup)
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
  REFERENCE=$E2E_TMP/board.png
  /usr/bin/convert "$BOARD_JPEG" "$REFERENCE"
  local size origin
  size=$(image_size "$REFERENCE")
  [ "$size" = "$PHOTO_W $PHOTO_H" ] || fail "the photograph is $size, not $PHOTO_W $PHOTO_H"
  origin=$(board_photo_origin "$WIN" "$PHOTO_W" "$PHOTO_H")
  [ -n "$origin" ] || fail "the photograph shows nowhere on the screen"
  read -r OX OY <<<"$origin"
  local wx wy
  read -r wx wy _ _ < <(window_geometry "$WIN")
  BOARD_LEFT=$((OX - wx))
  BOARD_TOP=$((OY - wy - MENU_BAR_H))
}

# Screen position of pixel ($2, $3) of circle $1 ("x y").
circle_point() {
  local c=(${CIRCLE[$1]})
  echo "$((OX + c[0] + $2)) $((OY + c[1] + $3))"
}
circle_centre() {
  local c=(${CIRCLE[$1]})
  circle_point "$1" $(((c[2] - 1) / 2)) $(((c[3] - 1) / 2))
}
board_point() {
  local p=($1)
  echo "$((OX + p[0])) $((OY + p[1]))"
}
move_to() {
  local p=($1)
  xdotool mousemove --sync "${p[0]}" "${p[1]}"
}

# The photograph's own pixels show at a few points that no circle covers.
bare_board_shown() {
  local shot=$E2E_TMP/bare.png points=("$BARE" "150 20" "450 470") screen=() p i
  screenshot "$shot"
  for p in "${points[@]}"; do screen+=("$(board_point "$p")"); done
  local expected actual
  mapfile -t expected < <(pixels "$REFERENCE" "${points[@]}")
  mapfile -t actual < <(pixels "$shot" "${screen[@]}")
  for i in "${!points[@]}"; do
    colour_near "${actual[$i]}" "${expected[$i]}" 2 || return 1
  done
}

# The program shows its help window a moment after start; it would stand over circles, so it
# is closed with the window manager's close command, as by its close box. A program that shows
# no help window fails here.
put_away_help_window() {
  local help
  help=$(wait_window_quietly "$HELP_CAPTION") ||
    fail "the help window \"$HELP_CAPTION\" did not open by itself"
  focus_window "$help"
  xdotool key alt+F4
  wait_for eval '! visible_window_named "$HELP_CAPTION"' || fail "the help window did not close"
  focus_window "$WIN"
}

wait_window_quietly() {
  local deadline=$((SECONDS + E2E_TIMEOUT))
  until visible_window_named "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The look of pixel (x, y) of a W x H ring over photograph colour "r g b", as "r g b":
# ring_look "r g b" W H x y intensity white-core "ring r g b"
ring_look() {
  awk -v p="$1" -v W="$2" -v H="$3" -v x="$4" -v y="$5" -v k="$6" -v core="$7" -v c="$8" '
    function round_even(v,  f) {
      f = int(v)
      if (v - f > 0.5 || (v - f == 0.5 && f % 2 == 1)) f++
      return f
    }
    BEGIN {
      split(p, P, " "); split(c, C, " ")
      u = x * (2 / (W - 1)) - 1; v = y * (2 / (H - 1)) - 1; d = u * u + v * v
      if (d >= 1) { print P[1], P[2], P[3]; exit }
      if (d < 0.5929) a = 0.16
      else {
        r = sqrt(d); a = 1 - 8 * (r > 0.875 ? r - 0.875 : 0.875 - r)
        if (core) { a *= 2; if (a > 1) { P[1] = P[2] = P[3] = 255; a = 2 - a } }
      }
      a *= k
      print round_even(P[1] * (1 - a) + C[1] * a), round_even(P[2] * (1 - a) + C[2] * a),
            round_even(P[3] * (1 - a) + C[3] * a)
    }'
}

# Pixels of a circle to look at, in the circle's own coordinates: the centre, a pixel on radius
# 0.875 to the right of the centre and one below it (where the ring is strongest), a pixel near
# the rim, and the top-left corner, which lies outside the ring.
ring_sample_points() {
  local c=(${CIRCLE[$1]}) w h
  w=${c[2]}
  h=${c[3]}
  local cx=$(((w - 1) / 2)) cy=$(((h - 1) / 2))
  echo "$cx $cy"
  echo "$(awk -v n="$w" 'BEGIN{printf "%d", 1.875 * (n - 1) / 2 + 0.5}') $cy"
  echo "$cx $(awk -v n="$h" 'BEGIN{printf "%d", 1.875 * (n - 1) / 2 + 0.5}')"
  echo "$(awk -v n="$w" 'BEGIN{printf "%d", 1.96 * (n - 1) / 2 + 0.5}') $cy"
  echo "0 0"
}

# Checks circle $1 in screenshot $2 against the look $3 (idle, lit or active); prints what
# differs and returns 1 on the first mismatch. Tolerance $4 per channel.
circle_shows() {
  local name=$1 shot=$2 look=$3 tol=$4
  local c=(${CIRCLE[$name]})
  local type=${c[4]} k core=0
  case $look in
    idle) k=${IDLE_K[$type]} ;;
    lit) k=${LIT_K[$type]} ;;
    active) k=$ACTIVE_K core=1 ;;
  esac
  local points board_points=() screen_points=() p
  mapfile -t points < <(ring_sample_points "$name")
  for p in "${points[@]}"; do
    set -- $p
    board_points+=("$((c[0] + $1)) $((c[1] + $2))")
    screen_points+=("$(circle_point "$name" "$1" "$2")")
  done
  local photo screen i expected
  mapfile -t photo < <(pixels "$REFERENCE" "${board_points[@]}")
  mapfile -t screen < <(pixels "$shot" "${screen_points[@]}")
  for i in "${!points[@]}"; do
    set -- ${points[$i]}
    expected=$(ring_look "${photo[$i]}" "${c[2]}" "${c[3]}" "$1" "$2" "$k" "$core" \
      "${RING_COLOUR[$type]}")
    colour_near "${screen[$i]}" "$expected" "$tol" || {
      echo "$name ($look): pixel (${points[$i]}) shows ${screen[$i]}, the $look ring over ${photo[$i]} is $expected"
      return 1
    }
  done
}

# Takes a screenshot and checks every circle named after the first two arguments:
# circles_show LOOK TOLERANCE NAME...; the report of a mismatch is left in CIRCLE_REPORT.
circles_show() {
  local look=$1 tol=$2 shot=$E2E_TMP/circles.png name
  shift 2
  screenshot "$shot"
  for name in "$@"; do
    CIRCLE_REPORT=$(circle_shows "$name" "$shot" "$look" "$tol") || return 1
  done
}

# Waits until the circles named after LOOK and TOLERANCE show that look; fails with the last
# mismatch otherwise.
expect_circles() {
  local look=$1
  wait_for circles_show "$@" || {
    circles_show "$@" || true
    cp "$E2E_TMP/circles.png" /tmp/settings-e2e-highlights.png
    fail "$CIRCLE_REPORT (screenshot kept in /tmp/settings-e2e-highlights.png)"
  }
}

# Titles of the program's visible framed windows other than the main window, sorted, one a
# line: the open popups (menus are unframed and not counted).
open_popups() {
  local id
  for id in $(visible_windows_of_class Settings); do
    [ "$id" != "$WIN" ] || continue
    is_override_redirect "$id" && continue
    xdotool getwindowname "$id"
  done | sort
}
# True when the open popups are exactly those named, in sorted order, one an argument.
popups_are() {
  local expected=""
  [ $# -eq 0 ] || expected=$(printf '%s\n' "$@")
  [ "$(open_popups)" = "$expected" ]
}
expect_popups() {
  wait_for popups_are "$@" || fail "open popups: [$(open_popups | paste -sd,)], expected [$(IFS=,; echo "$*")]"
}

# Where the popup titled $1 must stand: its panel's place moved with the board image.
expected_popup_place() {
  local p=(${PANEL_PLACE[$1]})
  echo "$((BOARD_LEFT - (BOARD_LAYOUT_LEFT - p[0]))) $((BOARD_TOP - (BOARD_LAYOUT_TOP - p[1])))"
}

# Screen position of the centre of the Previous, Next or Done button of the popup titled $1.
popup_button() {
  local id x y w h
  id=$(visible_window_named "$1") || fail "no popup \"$1\" to press $2 on"
  read -r x y w h < <(window_geometry "$id")
  local top=$((y + h - 44 + 12))
  case $2 in
    Previous) echo "$((x + 6 + 29)) $top" ;;
    Next) echo "$((x + (w - 58) / 2 + 29)) $top" ;;
    Done) echo "$((x + w - 64 + 29)) $top" ;;
  esac
}
press_popup_button() {
  move_to "$(popup_button "$1" "$2")"
  xdotool click 1
}

# Opens a menu of the main window with the key $1 and saves a picture of it to $2, once it has
# stopped changing; closes it again. The keyboard leaves the menu's first entry highlighted.
menu_picture() {
  local key=$1 out=$2 menu x y w h
  focus_window "$WIN"
  xdotool key "$key"
  wait_for visible_popup_of_class Settings || fail "$key opened no menu"
  menu=$(visible_popup_of_class Settings)
  read -r x y w h < <(window_geometry "$menu")
  MENU_X=$x
  menu_settled() {
    screenshot "$E2E_TMP/menu-shot.png"
    /usr/bin/convert "$E2E_TMP/menu-shot.png" -crop "${w}x${h}+$x+$y" +repage "$out"
    [ -e "$out.last" ] && [ "$(differing_pixels "$out" "$out.last")" = 0 ] && return 0
    cp "$out" "$out.last"
    return 1
  }
  rm -f "$out.last"
  wait_for menu_settled || fail "the menu of $key did not settle"
  rm -f "$out.last"
  xdotool key Escape
  wait_for eval '! visible_popup_of_class Settings' || fail "Escape left the menu open"
  xdotool key Escape
}

# Number of pixels in which two pictures of one size differ.
differing_pixels() {
  /usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Which of n equal rows of picture $1 holds everything in which picture $2 differs from it,
# counted from 0; prints "none" when they are the same and "several" when the differences
# reach over more than one row.
differing_row() {
  local a=$1 b=$2 n=$3
  if [ "$(differing_pixels "$a" "$b")" = 0 ]; then
    echo none
    return
  fi
  local box h
  h=$(/usr/bin/identify -format '%h' "$a")
  box=$(/usr/bin/convert "$a" "$b" -compose difference -composite -threshold 0 \
    -format '%@' info:)
  awk -v box="$box" -v h="$h" -v n="$n" 'BEGIN {
    split(box, g, /[x+]/) # width, height, x, y
    first = int(g[4] * n / h); last = int((g[4] + g[2] - 1) * n / h)
    print (first == last ? first : "several")
  }'
}

#!/usr/bin/env bash
# The page in the user's language, as a user whose desktop speaks German or Japanese meets it:
# the main window's and the help window's captions, the menu bar and the help window's button
# in that language, read through the accessibility bus; hovering a circle and choosing a menu
# entry still open that place's popup, under its translated caption. Under the C locale every
# one of these texts is the English it always was, and so with LANGUAGE asking for French.
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/board.sh"

TS_DIR=$E2E_DIR/../../translations
MENUS=$E2E_DIR/atspi_menus.py

# The text the program shows for English text $2 in language $1 ("C" for English): as a
# window's caption ("caption") or as assistive technology reads a menu entry ("menu").
shown() {
  local language=$1 english=$2 form=${3:-}
  if [ "$language" = C ]; then
    echo "${english//&/}"
    return
  fi
  /usr/bin/python3 "$E2E_DIR/translation.py" "$TS_DIR/settings_$language.ts" "$english" $form ||
    fail "the $language translation has no finished entry for \"$english\""
}

# The id of a visible window captioned exactly $1. xdotool's own search misses captions beyond
# Latin-1, so each window's caption is read and compared.
window_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
wait_titled() { wait_for window_titled "$1" || fail "$2: no window \"$1\" appeared"; }

menu_bar_reads() {
  local want=$1
  MENU_BAR=$(timeout 30 /usr/bin/python3 "$MENUS" list Settings | cut -d' ' -f1 | tr '\n' ' ')
  [ "$MENU_BAR" = "$want" ]
}

# Runs the program under the locale environment given ("LANG=de_DE.UTF-8" ...) and checks it
# speaks language $1.
check_language() {
  local language=$1
  shift
  e2e_start_app env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$SETTINGS_EXE"
  local title help_caption
  title=$(shown "$language" "Setup")
  wait_titled "$title" "$*"
  WIN=$(window_titled "$title")
  HELP_CAPTION=$(shown "$language" "Instructions for Settings utility")
  wait_titled "$HELP_CAPTION" "$*"

  local want=
  for menu in "&File" "&Settings" "&Options" "&Help"; do
    want+="$(shown "$language" "$menu" menu | tr ' ' '_') "
  done
  wait_for menu_bar_reads "$want" || fail "$*: the menu bar reads \"$MENU_BAR\", not \"$want\""
  local start
  start=$(shown "$language" "Start")
  timeout 30 /usr/bin/python3 "$MENUS" texts Settings | grep -qF -- "$HELP_CAPTION|button|$start|" ||
    fail "$*: the help window has no button \"$start\""
  pass "$*: captions \"$title\" and \"$HELP_CAPTION\", menu bar \"$want\", button \"$start\""

  local help
  help=$(window_titled "$HELP_CAPTION")
  focus_window "$help"
  xdotool key alt+F4
  wait_for eval '! window_titled "$HELP_CAPTION"' || fail "$*: the help window did not close"
  focus_window "$WIN"
  local origin
  origin=$(board_photo_origin "$WIN" "$PHOTO_W" "$PHOTO_H")
  [ -n "$origin" ] || fail "$*: the photograph shows nowhere on the screen"
  read -r OX OY <<<"$origin"
  move_to "$(circle_centre DCInHighlight)"
  local dc
  dc=$(shown "$language" "DC &Power" caption)
  wait_titled "$dc" "$*: hovering DC power"
  move_to "$(board_point "$BARE")"
  wait_for eval '! window_titled "$dc"' || fail "$*: the popup \"$dc\" stayed after the mouse left"

  local options entry downstream
  options=$(shown "$language" "&Options" menu)
  entry=$(shown "$language" "&Downstream Connectors" menu)
  downstream=$(shown "$language" "&Downstream Connectors" caption)
  timeout 30 /usr/bin/python3 "$MENUS" choose Settings "$options" "$entry" ||
    fail "$*: could not choose $options > $entry"
  wait_titled "$downstream" "$*: $options > $entry"
  pass "$*: hovering DC power opens \"$dc\"; $options > $entry opens \"$downstream\""
  e2e_stop_app
}

e2e_start_display
e2e_start_session_bus
e2e_start_accessibility
check_language de LANG=de_DE.UTF-8
check_language ja LANG=ja_JP.UTF-8
check_language C LANG=C
check_language C LANG=C LANGUAGE=fr
pass "the page speaks the desktop's language, and English under the C locale"

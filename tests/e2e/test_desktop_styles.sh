#!/usr/bin/env bash
# Under the styles GNOME users install for Qt programs (Adwaita, Adwaita-Dark), the main
# window's menu bar shows every entry and opens its menus from the keyboard; under the dark one
# every text of the page and its windows stays readable.
source "$E2E_DIR/lib.sh"
source "$E2E_DIR/desktop.sh"

e2e_start_display
e2e_start_session_bus
e2e_start_accessibility

MENUS=(File Settings Options Help)

# Every top-level entry is read as showing, lies inside the main window's menu bar, and its
# caption's pixels are there in a screenshot.
check_menu_entries() {
  local style=$1 main=$2 shot=$E2E_TMP/menus-$1.png entries wx wy ww wh menu line
  entries=$(menu_entries) || fail "$style: the menu bar cannot be read: $entries"
  read -r wx wy ww wh < <(window_geometry "$main")
  screenshot "$shot"
  for menu in "${MENUS[@]}"; do
    line=$(echo "$entries" | awk -v m="$menu" '$1 == m')
    [ -n "$line" ] || fail "$style: no menu entry $menu in: $entries"
    set -- $line
    [ "$2" = 1 ] || fail "$style: menu entry $menu is not showing"
    [ "$5" -gt 0 ] && [ "$6" -gt 0 ] || fail "$style: menu entry $menu has no size ($line)"
    [ "$3" -ge "$wx" ] && [ $(($3 + $5)) -le $((wx + ww)) ] && [ "$4" -ge "$wy" ] &&
      [ $(($4 + $6)) -le $((wy + wh)) ] || fail "$style: menu entry $menu lies outside the window ($line)"
    ratio=$(text_contrast "$3" "$4" "$5" "$6" "$shot")
    ratio_at_least "$ratio" 3 || fail "$style: menu entry $menu shows no caption (contrast $ratio)"
  done
  pass "$style: the entries ${MENUS[*]} are on screen"
}

# Alt and the entry's underlined letter open its menu.
check_accelerators() {
  local style=$1 main=$2 key
  for key in f s o h; do
    focus_window "$main"
    xdotool key "alt+$key"
    wait_for visible_popup_of_class Settings || fail "$style: Alt+$key opened no menu"
    xdotool key Escape
    wait_for eval '! visible_popup_of_class Settings' || fail "$style: Escape left the menu open"
  done
  pass "$style: Alt+F, Alt+S, Alt+O and Alt+H open their menus"
}

# Every text that assistive technology reads in window $2 (by caption) reaches 4.5 : 1 against
# what lies behind it in a screenshot; $4, when given, names the roles looked at. Frames of
# buttons and boxes are left out: the text sits inside them.
check_window_texts() {
  local what=$1 window=$2 shot=$E2E_TMP/dark-$3.png roles=${4:-} texts role name x y w h ratio
  local count=0 lowest=21
  screenshot "$shot"
  texts=$(/usr/bin/python3 "$ATSPI_MENUS" texts Settings) || fail "dark: texts cannot be read: $texts"
  while IFS='|' read -r win role name geometry; do
    [ "$win" = "$window" ] || continue
    [ -z "$roles" ] || [[ " $roles " == *" $role "* ]] || continue
    read -r x y w h <<<"$geometry"
    if [ "$role" != label ] && [ "$role" != menu ] && [ "$w" -gt 10 ] && [ "$h" -gt 10 ]; then
      x=$((x + 4)) y=$((y + 4)) w=$((w - 8)) h=$((h - 8))
    fi
    ratio=$(text_contrast "$x" "$y" "$w" "$h" "$shot")
    ratio_at_least "$ratio" 4.5 || fail "dark: $what: $role \"$name\" has a contrast of $ratio : 1"
    count=$((count + 1))
    ratio_at_least "$ratio" "$lowest" || lowest=$ratio
  done <<<"$texts"
  [ "$count" -gt 0 ] || fail "dark: $what: no text found in window \"$window\": $texts"
  pass "dark: $what: $count texts reach 4.5 : 1 (the lowest $lowest : 1)"
}

for style in Adwaita Adwaita-Dark; do
  QT_STYLE_OVERRIDE=$style e2e_start_app "$SETTINGS_EXE"
  main=$(wait_window Setup)
  help=$(wait_help_window)
  [ "$style" != Adwaita-Dark ] || check_window_texts "help window" "$HELP_TITLE" help
  # Start opens the first place's popup: the DC power panel with its labels and selection
  # box, the text box and the buttons.
  xdotool key Return
  popup=$(wait_window "DC Power")
  wait_for is_active_window "$popup" || fail "$style: the DC power popup did not take the focus"
  [ "$style" != Adwaita-Dark ] || check_window_texts "DC power popup" "DC Power" popup
  xdotool key alt+F4
  wait_for window_gone "DC Power" || fail "$style: Alt+F4 did not close the popup"
  focus_window "$main"
  check_menu_entries "$style" "$main"
  check_accelerators "$style" "$main"
  if [ "$style" = Adwaita-Dark ]; then
    # The circles on the photograph are no texts: the menu bar and the header line are.
    check_window_texts "main window" Setup main "menu label"
    focus_window "$main"
    xdotool key alt+h t
    support=$(wait_window "Technical Support")
    wait_for is_active_window "$support" || fail "the support window did not take the focus"
    check_window_texts "support window" "Technical Support" support
  fi
  e2e_stop_app
  E2E_APP_PID=
done

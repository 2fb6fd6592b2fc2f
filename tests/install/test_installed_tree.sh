#!/usr/bin/env bash
# Installs the build tree into a temporary DESTDIR and checks what lands there: every file in
# its place, the desktop entry and metainfo accepted by their validators and agreeing with
# each other, and each icon at its size showing the board.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
: "${SETTINGS_EXE:?SETTINGS_EXE must name the built program}"

ROOT=$INSTALL_TMP/root
USR=$ROOT/usr
DESKTOP=$USR/share/applications/$APP_ID.desktop
METAINFO=$USR/share/metainfo/$APP_ID.metainfo.xml

install_tree() {
  if ! DESTDIR=$ROOT cmake --install "$BUILD_DIR" --prefix /usr >"$INSTALL_TMP/install.log" 2>&1; then
    cat "$INSTALL_TMP/install.log" >&2
    echo "FAIL: cmake --install failed" >&2
    exit 1
  fi
}

check_files_in_place() {
  local path
  while read -r path; do
    [ -f "$USR/$path" ] || fail "not installed: /usr/$path"
  done < <(expected_files)
  local installed unexpected
  installed=$(cd "$ROOT" && find . -type f | sed 's|^\./usr/||' | sort)
  unexpected=$(comm -23 <(echo "$installed") <(expected_files | sort))
  [ -z "$unexpected" ] || fail "installed but not expected: $unexpected"
}

check_program() {
  local program=$USR/bin/$COMMAND
  [ -x "$program" ] || fail "/usr/bin/$COMMAND is not executable"
  cmp -s "$program" "$SETTINGS_EXE" || fail "/usr/bin/$COMMAND is not the built program"
}

check_desktop_entry() {
  local report
  report=$(desktop-file-validate "$DESKTOP" 2>&1) || fail "desktop-file-validate rejects the entry"
  [ -z "$report" ] || fail "desktop-file-validate: $report"

  local exec icon
  exec=$(desktop_value "$DESKTOP" Exec)
  [ "${exec%% *}" = "$COMMAND" ] || fail "Exec=$exec does not start the installed command"
  icon=$(desktop_value "$DESKTOP" Icon)
  [ "$icon" = "$APP_ID" ] || fail "Icon=$icon is not the installed icon's name"
  [[ ";$(desktop_value "$DESKTOP" Categories)" == *";Settings;HardwareSettings;"* ]] ||
    fail "Categories lack Settings;HardwareSettings;"
}

check_metainfo() {
  appstreamcli validate --no-net "$METAINFO" >"$INSTALL_TMP/metainfo.log" 2>&1 ||
    { cat "$INSTALL_TMP/metainfo.log" >&2; fail "appstreamcli validate rejects the metainfo"; }
  # The tree check also looks at the metainfo's place and file name.
  appstreamcli validate-tree --no-net "$USR" >"$INSTALL_TMP/tree.log" 2>&1 ||
    { cat "$INSTALL_TMP/tree.log" >&2; fail "appstreamcli validate-tree rejects /usr"; }

  [ "$(xml_first "$METAINFO" id)" = "$APP_ID" ] || fail "metainfo id is not $APP_ID"
  [ "$(xml_first "$METAINFO" launchable)" = "$APP_ID.desktop" ] ||
    fail "metainfo launchable is not the installed desktop entry"
  [ "$(xml_first "$METAINFO" binary)" = "$COMMAND" ] ||
    fail "metainfo does not provide the binary $COMMAND"
  [ "$(xml_first "$METAINFO" component type)" = desktop-application ] ||
    fail "metainfo component is not a desktop-application"
  [ -n "$(xml_first "$METAINFO" release version)" ] || fail "metainfo has no release"
  [ -n "$(xml_first "$METAINFO" content_rating type)" ] || fail "metainfo has no content rating"
}

# Colour class of the pixel of PNG $1 (N x N) that covers point ($2, $3) of the icon's
# 128 x 128 drawing grid.
pixel_class() {
  local png=$1 size=$2 x y
  x=$(((2 * $3 + 1) * size / 256))
  y=$(((2 * $4 + 1) * size / 256))
  local c="p{$x,$y}"
  /usr/bin/convert "$png" -format \
    "%[fx:round(255*$c.r)] %[fx:round(255*$c.g)] %[fx:round(255*$c.b)] %[fx:round(255*$c.a)]" \
    info: | {
    read -r r g b a
    if ((a < 16)); then
      echo transparent
    elif ((a > 240 && r < 80 && g < 80 && b < 80)); then
      echo dark
    elif ((a > 240 && g > r + 50 && g > b + 50)); then
      echo green
    elif ((a > 240 && r > 150 && g > 150 && b < 90)); then
      echo yellow
    elif ((a > 240 && b > r + 60 && b > g + 40)); then
      echo blue
    else
      echo "other($r,$g,$b,$a)"
    fi
  }
}

# Points of the drawing and what lies there: the empty corner, the hub chip, the bare board,
# the highlight ring's top and the tongue of the second port.
ICON_PROBES=(
  "2 2 transparent"
  "59 50 dark"
  "30 55 green"
  "98 36 yellow"
  "50 97 blue"
)

check_icons() {
  local size png geometry probe x y want got
  for size in "${ICON_SIZES[@]}"; do
    png=$USR/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
    [ -f "$png" ] || continue
    geometry=$(/usr/bin/identify -format '%m %w %h' "$png")
    [ "$geometry" = "PNG $size $size" ] || fail "${size}x${size} icon is $geometry"
    for probe in "${ICON_PROBES[@]}"; do
      read -r x y want <<<"$probe"
      got=$(pixel_class "$png" "$size" "$x" "$y")
      [ "$got" = "$want" ] || fail "${size}x${size} icon at ($x, $y): $got, expected $want"
    done
  done
  local svg=$USR/share/icons/hicolor/scalable/apps/$APP_ID.svg
  grep -q '<svg[^>]*viewBox="0 0 128 128"' "$svg" || fail "scalable icon is not a square SVG"
}

install_tree
check_files_in_place
check_program
check_desktop_entry
check_metainfo
check_icons
finish

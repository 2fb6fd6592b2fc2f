#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ and runs it. With a DISPLAY it opens
# there; without one it runs on a virtual display, saves a screenshot of the main window with
# the help window that opens by itself to out/screenshot.png, closes the program and exits
# with the program's exit code.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD_DIR=$SETTINGS_ROOT/build
PROGRAM=$BUILD_DIR/src/app/Settings
SCREENSHOT=$SETTINGS_ROOT/out/screenshot.png

# The board photograph built into the program.
BOARD_JPEG=$SETTINGS_ROOT/assets/board/board.jpg

# True once something other than the window's white shows where the main window $1 centres
# the board photograph.
photo_painted() {
  local window=$1 w h x y shot=$E2E_TMP/probe.png
  read -r w h < <(image_size "$BOARD_JPEG")
  read -r x y < <(board_photo_origin "$window" "$w" "$h")
  screenshot "$shot"
  ! colour_near "$(pixel "$shot" $((x + w / 2)) $((y + h / 2)))" "255 255 255" 0
}

run_on_virtual_display() {
  source "$SETTINGS_ROOT/tests/e2e/lib.sh"
  e2e_start_display
  e2e_start_app "$PROGRAM"
  local window
  window=$(wait_window Setup)
  wait_for window_has_state "$window" MAXIMIZED_VERT MAXIMIZED_HORZ ||
    echo "warning: the window is not maximised" >&2
  wait_for photo_painted "$window" ||
    echo "warning: nothing was painted where the board photograph belongs" >&2
  # The help window opens by itself shortly after start and takes the focus; the screenshot
  # shows the start as a person sees it.
  wait_help_window >/dev/null
  mkdir -p "$(dirname "$SCREENSHOT")"
  screenshot "$SCREENSHOT"
  echo "Screenshot of the main window: $SCREENSHOT"
  # Closed as a user would: Alt+F4, the window manager's close command.
  focus_window "$window"
  xdotool key alt+F4
  local rc
  rc=$(wait_exit)
  echo "The program ended with exit code $rc"
  return "$rc"
}

main() {
  install_packages
  configure_tree "$BUILD_DIR"
  build_tree "$BUILD_DIR" Settings
  if [ -n "${DISPLAY:-}" ]; then
    exec "$PROGRAM"
  fi
  run_on_virtual_display
}

main "$@"

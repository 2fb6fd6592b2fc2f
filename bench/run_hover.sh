#!/usr/bin/env bash
# Hover to popup: how long a highlight popup takes from the mouse entering its circle to the
# popup's first complete paint on the display, in the real program on a virtual display (Xvfb
# with openbox, as the real-window tests use). Two circles: a downstream connector (a group of
# four, a popup with one line of text) and DC power (the popup with the jumpers and the
# selection box).
#
#   bench/run_hover.sh [--hovers N] [--fresh N]
#
# --hovers: hovers per circle in one process, its popup built already (default 300);
# --fresh:  first hovers per circle, each in a fresh process, so that the popup is built
#           (default 30).
# Prints median and 99th percentile (nearest rank) of entry to paint, and of its two parts:
# entry to show (the program's own work) and show to paint (the window manager, the X server
# and the painting). Below them the floor: a bare Qt tool window (minimal_tool_window), shown
# as often on the same display, whose show to paint no popup can beat.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

BUILD_DIR=$SETTINGS_ROOT/build
HOVERS=300
FRESH=30
# Later hovers should stay under this at the 99th percentile, in milliseconds.
AIM_MS=8
# Seconds to wait for one line of the program.
LINE_TIMEOUT=20

while [ $# -gt 0 ]; do
  case $1 in
    --hovers) HOVERS=$2; shift 2 ;;
    --fresh) FRESH=$2; shift 2 ;;
    *) echo "usage: $0 [--hovers N] [--fresh N]" >&2; exit 2 ;;
  esac
done

install_packages
configure_tree "$BUILD_DIR"
build_tree "$BUILD_DIR" Settings_hover minimal_tool_window
HOVER_EXE=$BUILD_DIR/bench/hover/Settings_hover
FLOOR_EXE=$BUILD_DIR/bench/hover/minimal_tool_window

# The display, the window helpers and the board's geometry of the real-window tests.
SETTINGS_EXE=$HOVER_EXE
BOARD_JPEG=$SETTINGS_ROOT/assets/board/board.jpg
source "$SETTINGS_ROOT/tests/e2e/lib.sh"
source "$SETTINGS_ROOT/tests/e2e/board.sh"

SAMPLES=$E2E_TMP/samples
APP_PID=
PROGRAM_FD=
HELP_SEEN=unknown

stop_program() {
  if [ -n "$APP_PID" ]; then
    e2e_stop "$APP_PID"
    APP_PID=
  fi
  if [ -n "$PROGRAM_FD" ]; then
    exec {PROGRAM_FD}<&-
    PROGRAM_FD=
  fi
}
trap 'stop_program; e2e_cleanup' EXIT
# Ctrl+C or a kill still takes the display and the program down.
trap 'exit 130' INT TERM

# Starts the program with its stderr on a pipe that await reads; waits until the photograph
# with its circles shows on the maximised window.
start_program() {
  # One program at a time: the last one's window is gone first.
  wait_for eval '! visible_window_named Setup' || fail "the last run's window stays"
  # The pointer waits where no circle will be: a circle under it would open its popup at once.
  xdotool mousemove --sync "$((E2E_SCREEN_W - 2))" "$((E2E_SCREEN_H - 2))"
  local fifo=$E2E_TMP/program.fifo
  rm -f "$fifo"
  mkfifo "$fifo"
  "$HOVER_EXE" "$@" 2>"$fifo" >/dev/null &
  APP_PID=$!
  exec {PROGRAM_FD}<"$fifo"
  WIN=$(wait_window Setup)
  wait_for window_has_state "$WIN" MAXIMIZED_VERT MAXIMIZED_HORZ || fail "the window is not maximised"
  read -r OX OY < <(board_photo_origin "$WIN" "$PHOTO_W" "$PHOTO_H")
  # The help window opens by itself, over the board, where the program has one; every run
  # behaves as the first. Each run waits for it as long as for any window (on a busy machine it
  # can take seconds): a help window missed would cover the board later.
  if [ "$HELP_SEEN" != no ]; then
    if wait_window_quietly "$HELP_CAPTION" >/dev/null; then
      HELP_SEEN=yes
      put_away_help_window
    elif [ "$HELP_SEEN" = yes ]; then
      fail "the help window did not open"
    else
      HELP_SEEN=no
    fi
  fi
  # The circles paint with the photograph.
  wait_for bare_board_shown || fail "the photograph did not appear at ($OX, $OY)"
}

# Reads the program's lines until one starts with $1; leaves the rest of it in AWAITED.
await() {
  local line
  while IFS= read -r -t "$LINE_TIMEOUT" -u "$PROGRAM_FD" line; do
    if [[ $line == "$1"* ]]; then
      AWAITED=${line#"$1"}
      return 0
    fi
  done
  fail "the program said no \"$1\" within $LINE_TIMEOUT s"
}

# One hover from the bare board onto the circle $1; appends "entry-to-paint entry-to-show
# show-to-paint" in nanoseconds to the file $2.
hover_once() {
  move_to "$(circle_centre "$1")"
  await "popup-painted "
  # The title has spaces; the three times are the last fields.
  awk '{ n = NF; print $n - $(n - 2), $(n - 1) - $(n - 2), $n - $(n - 1) }' <<<"$AWAITED" >>"$2"
}

later_hovers() {
  local circle=$1 out=$2 i
  start_program
  move_to "$(board_point "$BARE")"
  # The first hover builds the popup; it is not counted here.
  move_to "$(circle_centre "$circle")"
  await "popup-painted "
  move_to "$(board_point "$BARE")"
  await "popup-hidden "
  for ((i = 0; i < HOVERS; i++)); do
    hover_once "$circle" "$out"
    move_to "$(board_point "$BARE")"
    await "popup-hidden "
  done
  stop_program
}

first_hovers() {
  local circle=$1 out=$2 i
  for ((i = 0; i < FRESH; i++)); do
    start_program --once
    move_to "$(board_point "$BARE")"
    hover_once "$circle" "$out"
    stop_program
  done
}

# Shows of the bare tool window: appends, like hover_once, "show-to-paint 0 show-to-paint" for
# each (the show is taken as the entry) to the file $2. $1 shows in one process; with "first",
# the first show of each process only, in $1 processes.
floor_shows() {
  local count=$1 out=$2 kind=${3:-later} runs=1 shows=$1 skip=1 i
  if [ "$kind" = first ]; then
    runs=$count shows=1 skip=0
  fi
  xdotool mousemove --sync "$((E2E_SCREEN_W - 2))" "$((E2E_SCREEN_H - 2))"
  for ((i = 0; i < runs; i++)); do
    timeout 120 "$FLOOR_EXE" "$shows" 2>&1 >/dev/null |
      awk -v skip="$skip" '/^popup-painted / && ++k > skip { n = NF; print $n - $(n - 1), 0, $n - $(n - 1) }' \
        >>"$out" ||
      fail "the bare tool window did not run"
  done
}

# Prints "median p99" in milliseconds of column $2 of the file $1.
percentiles() {
  sort -n -k"$2" "$1" | awk -v col="$2" '
    { v[NR] = $col }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      rank = int(0.99 * NR); if (rank < 0.99 * NR) rank++
      printf "%.2f %.2f\n", median / 1e6, v[rank] / 1e6
    }'
}

report() {
  local label=$1 file=$2 n col stats=()
  n=$(wc -l <"$file")
  for col in 1 2 3; do
    stats+=($(percentiles "$file" "$col"))
  done
  printf '%-38s %7d  %8s %8s   %8s %8s   %8s %8s\n' "$label" "$n" "${stats[@]}"
}

main() {
  e2e_start_display
  REFERENCE=$E2E_TMP/board.png
  /usr/bin/convert "$BOARD_JPEG" "$REFERENCE"
  mkdir -p "$SAMPLES"
  local circle
  for circle in USBDownstreamHighlight1 DCInHighlight; do
    : >"$SAMPLES/$circle.later"
    : >"$SAMPLES/$circle.first"
    later_hovers "$circle" "$SAMPLES/$circle.later"
    first_hovers "$circle" "$SAMPLES/$circle.first"
  done
  : >"$SAMPLES/floor.later"
  : >"$SAMPLES/floor.first"
  floor_shows "$HOVERS" "$SAMPLES/floor.later"
  floor_shows "$FRESH" "$SAMPLES/floor.first" first
  echo
  echo "Hover to popup, milliseconds (Xvfb ${E2E_SCREEN_W}x${E2E_SCREEN_H} with openbox)"
  printf '%-38s %7s  %17s   %17s   %17s\n' "" samples "entry to paint" "entry to show" \
    "show to paint"
  printf '%-38s %7s  %8s %8s   %8s %8s   %8s %8s\n' "" "" median p99 median p99 median p99
  report "Downstream Connectors, first hover" "$SAMPLES/USBDownstreamHighlight1.first"
  report "Downstream Connectors, later hovers" "$SAMPLES/USBDownstreamHighlight1.later"
  report "DC Power, first hover" "$SAMPLES/DCInHighlight.first"
  report "DC Power, later hovers" "$SAMPLES/DCInHighlight.later"
  report "Floor: bare tool window, first show" "$SAMPLES/floor.first"
  report "Floor: bare tool window, later shows" "$SAMPLES/floor.later"
  local worst=0 p99
  for circle in USBDownstreamHighlight1 DCInHighlight; do
    read -r _ p99 < <(percentiles "$SAMPLES/$circle.later" 1)
    worst=$(awk -v a="$worst" -v b="$p99" 'BEGIN { print (b > a ? b : a) }')
  done
  echo "Aim: later hovers under $AIM_MS ms at the 99th percentile; the worst circle here: $worst ms."
}

main

#!/usr/bin/env bash
# Hover to popup: how long a highlight popup takes from the mouse entering its circle to the
# popup's first complete paint on the display, in the real program on a virtual display (Xvfb
# with openbox, as the real-window tests use). Two circles: a downstream connector (a group of
# four, a popup with one line of text) and DC power (the popup with the jumpers and the
# selection box).
#
#   bench/run_hover.sh [--hovers N] [--fresh N] [--trace DIR]
#
# --hovers: hovers per circle in one process, its popup built already (default 300);
# --fresh:  first hovers per circle, each in a fresh process, so that the popup is built
#           (default 30);
# --trace:  writes into DIR, for every hover (and bare show) whose show to paint takes 15 ms or
#           more (HOVER_TRACE_MS), what the program handled from the entry to the paint
#           (HoverWatcher), one file per circle and kind.
# Prints median, 90th and 99th percentile (nearest rank) and the worst sample of entry to
# paint, and median and 99th percentile of its parts: entry to show (the program's own work)
# and show to paint (the window manager, the X server and the painting); then the worst five
# samples of each with show to paint in its parts: show to map (the window manager maps the
# window), map to expose, expose to the end of the paint. Below them the floor: a bare Qt tool
# window (minimal_tool_window), shown as often on the same display, whose show to paint no
# popup can beat; the aims are set against it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

BUILD_DIR=$SETTINGS_ROOT/build
HOVERS=300
FRESH=30
# At the 99th percentile, later hovers stay within this many milliseconds of the bare window's
# later shows, first hovers within FIRST_AIM_MS of its first shows.
LATER_AIM_MS=2
FIRST_AIM_MS=3
TRACE_DIR=
# Seconds to wait for one line of the program.
LINE_TIMEOUT=20

while [ $# -gt 0 ]; do
  case $1 in
    --hovers) HOVERS=$2; shift 2 ;;
    --fresh) FRESH=$2; shift 2 ;;
    --trace) TRACE_DIR=$(realpath -m "$2"); shift 2 ;;
    *) echo "usage: $0 [--hovers N] [--fresh N] [--trace DIR]" >&2; exit 2 ;;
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

# Traces of the slow ones go to $TRACE_DIR/$1.trace, when traced.
trace_into() {
  if [ -n "$TRACE_DIR" ]; then
    export HOVER_TRACE_FILE=$TRACE_DIR/$1.trace
  else
    unset HOVER_TRACE_FILE
  fi
}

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

# The times of a popup-painted line (entry, show, map, expose, painted: the last five fields,
# as the title has spaces) as "entry-to-paint entry-to-show show-to-paint show-to-map
# map-to-expose expose-to-paint", in nanoseconds. With -v bare=1 the show is the entry.
SAMPLE_PARTS='
  {
    n = NF; painted = $n; expose = $(n - 1); map = $(n - 2); show = $(n - 3)
    entry = bare ? show : $(n - 4)
    print painted - entry, show - entry, painted - show, map - show, expose - map, painted - expose
  }'

# One hover from the bare board onto the circle $1; appends its sample to the file $2.
hover_once() {
  move_to "$(circle_centre "$1")"
  await "popup-painted "
  awk "$SAMPLE_PARTS" <<<"$AWAITED" >>"$2"
}

later_hovers() {
  local circle=$1 out=$2 i
  trace_into "$circle.later"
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
  trace_into "$circle.first"
  for ((i = 0; i < FRESH; i++)); do
    start_program --once
    move_to "$(board_point "$BARE")"
    hover_once "$circle" "$out"
    stop_program
  done
}

# Shows of the bare tool window: appends, like hover_once, a sample for each (the show taken as
# the entry) to the file $2. $1 shows in one process; with "first", the first show of each
# process only, in $1 processes.
floor_shows() {
  local count=$1 out=$2 kind=${3:-later} runs=1 shows=$1 skip=1 i
  if [ "$kind" = first ]; then
    runs=$count shows=1 skip=0
  fi
  trace_into "floor.$kind"
  xdotool mousemove --sync "$((E2E_SCREEN_W - 2))" "$((E2E_SCREEN_H - 2))"
  for ((i = 0; i < runs; i++)); do
    timeout 120 "$FLOOR_EXE" "$shows" 2>&1 >/dev/null |
      awk -v skip="$skip" '/^popup-painted / && ++k > skip' | awk -v bare=1 "$SAMPLE_PARTS" \
        >>"$out" ||
      fail "the bare tool window did not run"
  done
}

# Prints "median p90 p99 max" in milliseconds of column $2 of the file $1.
percentiles() {
  sort -n -k"$2" "$1" | awk -v col="$2" '
    function rank(p, r) { r = int(p * NR); if (r < p * NR) r++; return r }
    { v[NR] = $col }
    END {
      median = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%.2f %.2f %.2f %.2f\n", median / 1e6, v[rank(0.90)] / 1e6, v[rank(0.99)] / 1e6,
        v[NR] / 1e6
    }'
}

report() {
  local label=$1 file=$2 n all show paint
  n=$(wc -l <"$file")
  all=($(percentiles "$file" 1))
  show=($(percentiles "$file" 2))
  paint=($(percentiles "$file" 3))
  printf '%-38s %7d  %7s %7s %7s %7s   %7s %7s   %7s %7s\n' "$label" "$n" "${all[@]}" \
    "${show[0]}" "${show[2]}" "${paint[0]}" "${paint[2]}"
}

# The five slowest samples of the file $2, entry to paint with its parts.
report_worst() {
  printf '  %s, the worst five:\n' "$1"
  # awk reads the whole sorted list: head would end the pipe early, and pipefail the script.
  sort -n -r -k1 "$2" | awk 'NR <= 5 {
    printf "    %7.2f = entry to show %6.2f + show to paint %6.2f (map %6.2f, expose %6.2f, paint %6.2f)\n",
      $1 / 1e6, $2 / 1e6, $3 / 1e6, $4 / 1e6, $5 / 1e6, $6 / 1e6 }'
}

# "ok" or "OVER" for a p99 of file $1 against the floor file $2 plus $3 milliseconds.
judge() {
  local p99 floor
  p99=$(percentiles "$1" 1 | awk '{ print $3 }')
  floor=$(percentiles "$2" 1 | awk '{ print $3 }')
  awk -v p="$p99" -v f="$floor" -v aim="$3" 'BEGIN {
    printf "p99 %.2f ms, floor %.2f + %d = %.2f ms: %s\n", p, f, aim, f + aim, p <= f + aim ? "ok" : "OVER" }'
}

main() {
  e2e_start_display
  REFERENCE=$E2E_TMP/board.png
  /usr/bin/convert "$BOARD_JPEG" "$REFERENCE"
  mkdir -p "$SAMPLES"
  if [ -n "$TRACE_DIR" ]; then
    mkdir -p "$TRACE_DIR"
    rm -f "$TRACE_DIR"/*.trace
  fi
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
  printf '%-38s %7s  %31s   %15s   %15s\n' "" samples "entry to paint" "entry to show" \
    "show to paint"
  printf '%-38s %7s  %7s %7s %7s %7s   %7s %7s   %7s %7s\n' "" "" median p90 p99 max \
    median p99 median p99
  local -A labels=([USBDownstreamHighlight1]="Downstream Connectors" [DCInHighlight]="DC Power")
  for circle in USBDownstreamHighlight1 DCInHighlight; do
    report "${labels[$circle]}, first hover" "$SAMPLES/$circle.first"
    report "${labels[$circle]}, later hovers" "$SAMPLES/$circle.later"
  done
  report "Floor: bare tool window, first show" "$SAMPLES/floor.first"
  report "Floor: bare tool window, later shows" "$SAMPLES/floor.later"
  echo
  for circle in USBDownstreamHighlight1 DCInHighlight; do
    report_worst "${labels[$circle]}, first hover" "$SAMPLES/$circle.first"
    report_worst "${labels[$circle]}, later hovers" "$SAMPLES/$circle.later"
  done
  report_worst "Floor, first show" "$SAMPLES/floor.first"
  report_worst "Floor, later shows" "$SAMPLES/floor.later"
  echo
  echo "Aims: p99 of entry to paint within $LATER_AIM_MS ms of the bare window's later shows (later"
  echo "hovers) and within $FIRST_AIM_MS ms of its first shows (first hovers)"
  for circle in USBDownstreamHighlight1 DCInHighlight; do
    printf '  %-36s %s\n' "${labels[$circle]}, first hover" \
      "$(judge "$SAMPLES/$circle.first" "$SAMPLES/floor.first" "$FIRST_AIM_MS")"
    printf '  %-36s %s\n' "${labels[$circle]}, later hovers" \
      "$(judge "$SAMPLES/$circle.later" "$SAMPLES/floor.later" "$LATER_AIM_MS")"
  done
  echo "Load: $(uptime)"
  if [ -n "$TRACE_DIR" ]; then
    echo "Traces of the slow shows: $TRACE_DIR"
  fi
}

main

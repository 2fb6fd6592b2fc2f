#!/usr/bin/env bash
# CPU instructions of start-up programs from spawn to their first complete paint, counted by
# callgrind on a private Xvfb display with openbox, as the end-to-end tests run them:
#
#   bench/callgrind_startup.sh [--scale S] [--runs N] [--keep DIR] [PROGRAM [RUNS]]
#
# Without PROGRAM: our program (build/.../Settings_firstpaint) beside the minimal Qt window
# (minimal_qt_window, which shows the 2x photograph at a device pixel ratio above 1), built
# first, with each run's count, the medians and their ratio. With PROGRAM: that program's
# counts alone. --scale runs them at QT_SCALE_FACTOR=S on a screen of S times 1280 x 1024
# device pixels (default 1); --keep keeps the callgrind files in DIR, for callgrind_annotate
# (--inclusive=yes shows the cost of each phase). Each program ends itself after its first
# paint.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

SCALE=1
RUNS=1
KEEP=
PROGRAMS=()
while [ $# -gt 0 ]; do
  case $1 in
    --scale) SCALE=$2; shift 2 ;;
    --runs) RUNS=$2; shift 2 ;;
    --keep) KEEP=$(realpath -m "$2"); shift 2 ;;
    -*) echo "usage: $0 [--scale S] [--runs N] [--keep DIR] [PROGRAM [RUNS]]" >&2; exit 2 ;;
    *)
      if [ "${#PROGRAMS[@]}" -eq 0 ]; then
        PROGRAMS+=("$1")
      else
        RUNS=$1
      fi
      shift
      ;;
  esac
done

if [ "${#PROGRAMS[@]}" -eq 0 ]; then
  BUILD_DIR=$SETTINGS_ROOT/build
  configure_tree "$BUILD_DIR" >/dev/null
  build_tree "$BUILD_DIR" Settings_firstpaint minimal_qt_window >/dev/null
  PROGRAMS=("$BUILD_DIR/bench/startup/Settings_firstpaint" "$BUILD_DIR/bench/startup/minimal_qt_window")
fi

E2E_SCREEN_W=$(awk -v s="$SCALE" 'BEGIN { printf "%d", 1280 * s + 0.5 }')
E2E_SCREEN_H=$(awk -v s="$SCALE" 'BEGIN { printf "%d", 1024 * s + 0.5 }')
source "$SETTINGS_ROOT/tests/e2e/lib.sh"
e2e_start_display
e2e_start_session_bus
[ -z "$KEEP" ] || mkdir -p "$KEEP"

# Prints the instruction count of each run of program $1, one a line.
count_runs() {
  local program=$1 name run out
  name=$(basename "$program")
  for ((run = 1; run <= RUNS; run++)); do
    out=$E2E_TMP/callgrind.$name.$run
    [ -z "$KEEP" ] || out=$KEEP/callgrind.$name.scale$SCALE.$run
    QT_SCALE_FACTOR=$SCALE valgrind --tool=callgrind --callgrind-out-file="$out" "$program" \
      >"$E2E_TMP/run.log" 2>&1 ||
      fail "$name failed under callgrind: $(tail -20 "$E2E_TMP/run.log")"
    sed -n 's/^summary: *//p' "$out"
  done
}

median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ "${#PROGRAMS[@]}" -eq 1 ]; then
  count_runs "${PROGRAMS[0]}"
  exit 0
fi

echo "Instructions to the first complete paint at scale $SCALE (${E2E_SCREEN_W}x${E2E_SCREEN_H}), $RUNS run(s) each"
ours=$(count_runs "${PROGRAMS[0]}")
bare=$(count_runs "${PROGRAMS[1]}")
printf '  %-22s %s\n' "$(basename "${PROGRAMS[0]}")" "$(echo $ours)" \
  "$(basename "${PROGRAMS[1]}")" "$(echo $bare)"
awk -v a="$(median <<<"$ours")" -v b="$(median <<<"$bare")" 'BEGIN {
  printf "  medians %.2f M / %.2f M: ratio %.3f (aim <= 1.10) %s\n", a / 1e6, b / 1e6, a / b,
    a / b <= 1.10 ? "ok" : "OVER" }'

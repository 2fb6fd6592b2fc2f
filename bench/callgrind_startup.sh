#!/usr/bin/env bash
# CPU instructions of a start-up program from spawn to its first complete paint, counted by
# callgrind on a private Xvfb display with openbox, as the end-to-end tests run it:
#   bench/callgrind_startup.sh PATH/TO/Settings_firstpaint [RUNS]
# Prints the instruction count of each run; the program ends itself after the first paint.
set -euo pipefail
program=$1
runs=${2:-1}
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/lib.sh"
e2e_start_display
e2e_start_session_bus
for ((run = 1; run <= runs; run++)); do
  out=$E2E_TMP/callgrind.$run
  valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >"$E2E_TMP/run.log" 2>&1 ||
    fail "the program failed under callgrind: $(tail -20 "$E2E_TMP/run.log")"
  sed -n 's/^summary: *//p' "$out"
done

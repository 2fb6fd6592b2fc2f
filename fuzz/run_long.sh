#!/bin/bash
# The long runs: each target for at least a million executions, one after the other (one
# fuzzing job at a time), then a line of figures per target.
#
#   bash fuzz/run_long.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR is the fuzz build (default build-fuzz/, see scripts/test.sh); RUNS defaults to
# 1000000. Each run's log is kept in BUILD_DIR/long-NAME.log.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD_DIR=${1:-$HERE/../build-fuzz}
RUNS=${2:-1000000}

summary=()
for name in layout rtf jpeg bmp; do
  log="$BUILD_DIR/long-$name.log"
  start=$(date +%s)
  status=0
  bash "$HERE/run.sh" "$BUILD_DIR/fuzz_$name" "$name" -runs="$RUNS" >"$log" 2>&1 || status=$?
  seconds=$(($(date +%s) - start))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  findings=$([ "$status" -eq 0 ] && echo 0 || echo "1 (see $log)")
  summary+=("$name: ${executions:-?} executions in ${seconds} s, ${edges:-?} edges, findings: $findings")
done
printf '%s\n' "${summary[@]}"

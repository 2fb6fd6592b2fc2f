#!/bin/bash
# Runs one fuzz target over its committed corpus and dictionary:
#
#   bash fuzz/run.sh EXE NAME [libFuzzer options...]
#
# for example fuzz/run.sh build-fuzz/fuzz_layout layout -max_total_time=10. New inputs go to a
# scratch folder, so the committed corpus stays as it is. A finding fails the run and stays in
# the scratch folder, whose name the run prints; without one the folder is removed.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
exe=$1
name=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$name.XXXXXX")
mkdir "$work/corpus"
options=(-artifact_prefix="$work/" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048)
[ -f "$HERE/$name.dict" ] && options+=(-dict="$HERE/$name.dict")
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$HERE/lsan.supp
# A use after free within one input is still caught with a 32 MB quarantine; with the default
# 256 MB every input touches fresh pages, which halves the speed of the rich-text target.
export ASAN_OPTIONS=quarantine_size_mb=32${ASAN_OPTIONS:+:$ASAN_OPTIONS}
if "$exe" "${options[@]}" "$@" "$work/corpus" "$HERE/corpus/$name"; then
  rm -rf "$work"
else
  status=$?
  echo "fuzz target $name failed; the input is in $work" >&2
  exit "$status"
fi

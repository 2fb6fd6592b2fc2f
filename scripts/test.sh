#!/usr/bin/env bash
# Installs what is missing, builds the unit tests and the program with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), the readers' fuzz targets with clang (build-fuzz/),
# builds everything else (build/) but a second copy of the unit tests, and runs every test in one
# ctest run: the sanitizer build's unit tests, a short run of each fuzz target, the real-window
# tests on a virtual display and a whole session of the sanitized program there.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ASAN_DIR=$SETTINGS_ROOT/build-asan
BUILD_DIR=$SETTINGS_ROOT/build
FUZZ_DIR=$SETTINGS_ROOT/build-fuzz

build_sanitized() {
  configure_tree "$ASAN_DIR" -DSETTINGS_SANITIZE=ON -DSETTINGS_BUILD_BENCH=OFF
  build_tree "$ASAN_DIR" platform_tests unit_tests Settings
}

# A project of its own (fuzz/CMakeLists.txt): libFuzzer needs clang.
build_fuzz_targets() {
  cmake -S "$SETTINGS_ROOT/fuzz" -B "$FUZZ_DIR" -G Ninja -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14
  build_tree "$FUZZ_DIR"
}

build_everything() {
  configure_tree "$BUILD_DIR" -DSETTINGS_E2E_TESTS=ON -DSETTINGS_FUZZ_DIR="$FUZZ_DIR" \
    -DSETTINGS_PLAIN_UNIT_TESTS=OFF -DSETTINGS_SANITIZER_TEST_EXE="$ASAN_DIR/tests/unit_tests" \
    -DSETTINGS_SANITIZER_PLATFORM_TEST_EXE="$ASAN_DIR/tests/platform_tests" \
    -DSETTINGS_SANITIZED_EXE="$ASAN_DIR/src/app/Settings"
  build_tree "$BUILD_DIR"
}

main() {
  install_packages
  build_sanitized
  build_fuzz_targets
  build_everything
  cd "$BUILD_DIR"
  ctest --output-on-failure -j2
}

main "$@"

#!/usr/bin/env bash
# Builds the start-up programs in build/ and compares our program's start-up with the minimal
# Qt window's: bench/run_startup.sh [--runs N] [--check] [--scale S]. Uses the display in
# DISPLAY, or a virtual one (Xvfb with openbox, S times 1280 x 1024) when there is none; at a
# scale above 1 the minimal window shows the photograph's rendering at twice the size.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"

BUILD_DIR=$SETTINGS_ROOT/build

main() {
  install_packages
  configure_tree "$BUILD_DIR"
  build_tree "$BUILD_DIR" startup_bench
  "$BUILD_DIR/bench/startup/startup_bench" "$@"
}

main "$@"

#!/bin/bash
# Renders the program's icon at the sizes a hicolor icon theme asks for.
#
#   bash assets/icon/make-icons.sh
#
# Reads kp4-ss-30-settings.svg and writes kp4-ss-30-settings-N.png (N x N pixels, 8 bits per
# channel with alpha) next to it. The PNGs are committed, so building and installing the
# program needs no SVG renderer. Needs root (or the package below already present):
#   librsvg2-bin  rsvg-convert
# rsvg-convert writes no time stamp, so the same SVG gives the same files.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
SOURCE="$HERE/kp4-ss-30-settings.svg"
SIZES=(16 22 24 32 48 64 128 256)
PACKAGES=(librsvg2-bin)

source "$HERE/../../scripts/common.sh"
install_missing "${PACKAGES[@]}"

for size in "${SIZES[@]}"; do
  out="$HERE/kp4-ss-30-settings-$size.png"
  rsvg-convert --width "$size" --height "$size" --format png --output "$out" "$SOURCE"
  echo "$(basename "$out"): $size x $size, $(stat -c %s "$out") bytes"
done

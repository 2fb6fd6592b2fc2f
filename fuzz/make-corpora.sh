#!/bin/bash
# Writes the generated seeds of the fuzz corpora from the assets and the test fixtures; the
# hand-written seeds beside them in corpus/ stay as they are.
#
#   bash fuzz/make-corpora.sh
#
#   corpus/layout/template.lfm  the main window's layout with small stand-ins for its three
#                               pictures (a 30 x 24 copy of the photograph, 14 x 6 and 8 x 8
#                               copies of the DC power pictures), embedded as the build does
#   corpus/layout/template-any-root.lfm
#                               the same for the fuzz target's own form, which takes any class
#   corpus/rtf/kit-help*.rtf    the kit's help text, as the setup supporter writes it
#   corpus/jpeg/*.jpg           small copies of the photograph: baseline, progressive, grey,
#                               4:4:4, 4:2:2, and a 1 x 1 and a 17 x 9 one; with restart
#                               markers, baseline and progressive, colour and grey; a
#                               progressive one with restart markers that keeps the colour
#                               profile, as the baseline one does; and a CMYK one, which the
#                               decoder refuses
#   corpus/bmp/*.bmp            the DC power pictures, the fixed cases of tests/data/bmp,
#                               1-, 4- and 16-bit copies of the jack, 24- and 32-bit ones with
#                               the 124-byte header (the 32-bit one with alpha), an odd-width
#                               1-bit one, and the hand-made ones of make-bmp-seeds.py
# Needs imagemagick, libjpeg-turbo-progs, cmake, python3 and a C++ compiler with Qt 6
# (scripts/packages.txt).
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$HERE/.."
CONVERT=/usr/bin/convert
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

layout() {
  mkdir -p "$WORK/assets/board" "$WORK/assets/dc"
  "$CONVERT" "$ROOT/assets/board/board.jpg" -resize 30x24\! -strip -quality 80 "$WORK/assets/board/board.jpg"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 14x6\! -type Palette -colors 16 BMP3:"$WORK/assets/dc/jack.bmp"
  "$CONVERT" "$ROOT/assets/dc/terminal.bmp" -resize 8x8\! -type TrueColor BMP3:"$WORK/assets/dc/terminal.bmp"
  cmake -DLAYOUT="$ROOT/assets/template.lfm" -DASSET_DIR="$WORK/assets" \
    -DOUTPUT="$WORK/layout.cpp" -DSYMBOL=kLayout -P "$ROOT/assets/EmbedLayout.cmake"
  python3 - "$WORK/layout.cpp" "$HERE/corpus/layout/template.lfm" <<'PY'
import sys
text = open(sys.argv[1]).read()
start = text.index('R"LAYOUT(') + len('R"LAYOUT(')
open(sys.argv[2], "w").write(text[start:text.index(')LAYOUT"')])
PY
  sed '1s/: TMainForm$/: TFuzzForm/' "$HERE/corpus/layout/template.lfm" \
    >"$HERE/corpus/layout/template-any-root.lfm"
}

rtf() {
  # The help texts that the tests hold the program's output against.
  cp "$ROOT/tests/data/help/hub.rtf" "$HERE/corpus/rtf/kit-help.rtf"
  cp "$ROOT/tests/data/help/multiport.rtf" "$HERE/corpus/rtf/kit-help-multi-port.rtf"
}

jpeg() {
  local out="$HERE/corpus/jpeg" board="$ROOT/assets/board/board.jpg"
  mkdir -p "$out"
  "$CONVERT" "$board" -resize 32x24\! -quality 75 "$out/baseline.jpg"
  "$CONVERT" "$board" -resize 32x24\! -strip -interlace Plane "$out/progressive.jpg"
  "$CONVERT" "$board" -resize 24x16\! -strip -colorspace Gray "$out/grey.jpg"
  "$CONVERT" "$board" -resize 16x16\! -strip -sampling-factor 1x1 "$out/444.jpg"
  "$CONVERT" "$board" -resize 24x8\! -strip -sampling-factor 2x1 "$out/422.jpg"
  "$CONVERT" "$board" -resize 1x1\! -strip "$out/one-pixel.jpg"
  "$CONVERT" "$board" -resize 17x9\! -strip "$out/odd-size.jpg"
  # Restart markers every one or two MCUs (every row for the grey one), from a plain copy.
  "$CONVERT" "$board" -resize 32x24\! -strip ppm:"$WORK/board.ppm"
  cjpeg -quality 75 -restart 1B -outfile "$out/restart.jpg" "$WORK/board.ppm"
  cjpeg -quality 75 -progressive -restart 2B -outfile "$out/progressive-restart.jpg" "$WORK/board.ppm"
  cjpeg -quality 75 -grayscale -progressive -restart 1 -outfile "$out/grey-progressive-restart.jpg" \
    "$WORK/board.ppm"
  jpegtran -progressive -restart 1B -copy all -outfile "$out/progressive-icc-restart.jpg" \
    "$out/baseline.jpg"
  "$CONVERT" "$board" -resize 16x12\! -strip -colorspace CMYK -quality 75 "$out/cmyk.jpg"
}

bmp() {
  local out="$HERE/corpus/bmp"
  mkdir -p "$out"
  python3 "$ROOT/tests/data/bmp/make-bmps.py"
  cp "$ROOT/assets/dc/jack.bmp" "$ROOT/assets/dc/terminal.bmp" "$ROOT"/tests/data/bmp/*.bmp "$out/"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 12x5\! -monochrome BMP3:"$out/jack-1bit.bmp"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 12x5\! -colors 16 -type Palette BMP3:"$out/jack-4bit.bmp"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 12x5\! -define bmp:subtype=RGB565 BMP:"$out/jack-16bit.bmp"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 7x3\! -type TrueColor BMP:"$out/v5-24.bmp"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 5x3\! -alpha set -channel A -evaluate set 50% \
    +channel BMP:"$out/v5-32-alpha.bmp"
  "$CONVERT" "$ROOT/assets/dc/jack.bmp" -resize 13x3\! -monochrome BMP3:"$out/odd-1bit.bmp"
  python3 "$HERE/make-bmp-seeds.py" "$out"
}

layout
rtf
jpeg
bmp

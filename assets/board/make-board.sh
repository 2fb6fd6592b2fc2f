#!/bin/bash
# Renders the KP4-SS-30 board photograph shown in the main window.
#
#   bash assets/board/make-board.sh        the picture: board.jpg
#   bash assets/board/make-board.sh 2x     its rendering for screens of twice the pixel
#                                          density: board-2x.jpg
#
# Writes assets/board/board.jpg: 600x484, progressive JPEG, sRGB profile
# embedded, about 95 KB; or board-2x.jpg: 1200x968, about 300 KB, the same scene
# rendered at twice the size, as a baseline JPEG (it decodes in about half the
# time of a progressive one, at every start on such a screen). Needs root (or the packages below already present):
#   povray               renderer
#   imagemagick          post-processing (/usr/bin/convert, /usr/bin/identify)
#   libjpeg-turbo-progs  cjpeg (JPEG encoding, ICC embedding)
#   icc-profiles-free    /usr/share/color/icc/sRGB.icc
#   fonts-dejavu-core    silkscreen and marking fonts
# The render is deterministic: fixed anti-aliasing without jitter, no
# radiosity, fixed noise seed, two render threads.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
case "${1:-1x}" in
1x)
  OUT="$HERE/board.jpg"
  CODING=-progressive
  WIDTH=600
  HEIGHT=484
  TARGET=96000 # bytes; accepted window below
  MIN_SIZE=90000
  MAX_SIZE=100000
  BLUR=0.35    # softness, in pixels of this rendering
  GRAIN=0.22   # sensor grain strength
  ;;
2x)
  # Twice the pixels each way: the softness spans the same part of the board, so its radius
  # doubles; the grain is finer per pixel and a little weaker, so that the picture seen at
  # half size has the 1x grain; four times the pixels, about three times the bytes.
  OUT="$HERE/board-2x.jpg"
  CODING=-baseline
  WIDTH=1200
  HEIGHT=968
  TARGET=300000
  MIN_SIZE=280000
  MAX_SIZE=320000
  BLUR=0.7
  GRAIN=0.18
  ;;
*)
  echo "usage: $0 [1x|2x]" >&2
  exit 2
  ;;
esac

PACKAGES=(povray imagemagick libjpeg-turbo-progs icc-profiles-free fonts-dejavu-core)
ICC=/usr/share/color/icc/sRGB.icc
FONTDIR=/usr/share/fonts/truetype/dejavu
CONVERT=/usr/bin/convert
IDENTIFY=/usr/bin/identify

source "$HERE/../../scripts/common.sh"
install_missing "${PACKAGES[@]}"

# povray only reads and writes below /tmp and the current folder
WORK="$(mktemp -d /tmp/kp4-board.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
cp "$HERE/board.pov" "$HERE/parts.inc" "$WORK/"
cp "$FONTDIR/DejaVuSans-Bold.ttf" "$FONTDIR/DejaVuSansCondensed.ttf" "$WORK/"

cd "$WORK"
start=$(date +%s)
povray -D -V +Iboard.pov +Orender.png +FN8 +W$WIDTH +H$HEIGHT \
  +A0.1 +AM2 +R3 -J +WT2 >povray.log 2>&1 || { tail -30 povray.log; exit 1; }
echo "render: $(( $(date +%s) - start )) s"

# camera finish: slight lens fall-off, sensor grain, a touch of softness
"$CONVERT" render.png \
  \( -size ${WIDTH}x${HEIGHT} radial-gradient:white-gray78 \) -compose multiply -composite \
  -gaussian-blur 0x$BLUR \
  \( -size ${WIDTH}x${HEIGHT} xc:gray50 -seed 4301 -attenuate $GRAIN +noise Gaussian \
     -colorspace Gray \) -compose Overlay -composite \
  -depth 8 -type TrueColor photo.ppm

# pick the JPEG quality that lands closest to the target size
best_q=""; best_d=""
for q in $(seq 60 100); do
  cjpeg -quality "$q" "$CODING" -optimize -icc "$ICC" -outfile "q$q.jpg" photo.ppm
  s=$(stat -c %s "q$q.jpg")
  if [ "$s" -ge "$MIN_SIZE" ] && [ "$s" -le "$MAX_SIZE" ]; then
    d=$(( s > TARGET ? s - TARGET : TARGET - s ))
    if [ -z "$best_d" ] || [ "$d" -lt "$best_d" ]; then best_q=$q; best_d=$d; fi
  fi
done
if [ -z "$best_q" ]; then
  echo "no quality setting gives $MIN_SIZE..$MAX_SIZE bytes:" >&2
  for q in 60 80 90 95 100; do echo "  q$q $(stat -c %s "q$q.jpg")" >&2; done
  exit 1
fi
cp "q$best_q.jpg" "$OUT"

size=$(stat -c %s "$OUT")
echo "wrote $OUT"
echo "quality: $best_q   size: $size bytes ($(( (size + 512) / 1024 )) KiB)"
"$IDENTIFY" -format "dimensions: %wx%h   interlace: %[interlace]   colorspace: %[colorspace]\n" "$OUT"
"$IDENTIFY" -verbose "$OUT" | grep -iE "^ +(icc:description|Profile-icc)" || true

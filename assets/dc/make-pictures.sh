#!/bin/bash
# Draws the two small pictures of the DC power panel from their vector sources.
#
#   bash assets/dc/make-pictures.sh
#
# Writes, beside this script:
#   jack.bmp      112 x 48, 8 bits per pixel, 256-colour palette, uncompressed
#   terminal.bmp  32 x 32, 24 bits per pixel, uncompressed
# Needs imagemagick and fonts-dejavu-core (installed with apt-get when missing,
# which needs root). The same sources give the same bytes.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CONVERT=/usr/bin/convert
IDENTIFY=/usr/bin/identify
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
PACKAGES=(imagemagick fonts-dejavu-core)

source "$HERE/../../scripts/common.sh"
install_missing "${PACKAGES[@]}"
# ImageMagick would draw the labels in another font without a word.
[ -f "$FONT" ] || { echo "missing font $FONT" >&2; exit 1; }

# Little-endian unsigned field of a BMP header.
field() { od -An -t"u$3" -j "$2" -N "$3" "$1" | tr -d ' '; }

# Fails unless FILE is an uncompressed BMP of WIDTH x HEIGHT with BITS bits per
# pixel and, for palette pictures, a full 256-entry palette.
check() {
  local file=$1 width=$2 height=$3 bits=$4
  local got="$(field "$file" 18 4)x$(field "$file" 22 4) $(field "$file" 28 2)bpp compression $(field "$file" 30 4)"
  local want="${width}x${height} ${bits}bpp compression 0"
  if [ "$got" != "$want" ]; then
    echo "$file: $got, wanted $want" >&2
    exit 1
  fi
  if [ "$bits" -le 8 ]; then
    local entries
    entries=$("$IDENTIFY" -verbose "$file" | sed -n 's/^ *Colormap entries: //p')
    if [ "$entries" != 256 ] || [ "$(field "$file" 46 4)" != 256 ]; then
      echo "$file: palette of ${entries:-no} entries, wanted 256" >&2
      exit 1
    fi
  fi
  echo "$(basename "$file"): $got, $(stat -c %s "$file") bytes"
}

# An antialiased drawing has more than 16 shades, so the writer takes 8 bits per
# pixel and stores the palette with all 256 entries.
"$CONVERT" -size 112x48 xc:white -draw "$(cat "$HERE/jack.mvg")" \
  +dither -type Palette -colors 256 -compress None "BMP3:$HERE/jack.bmp"
check "$HERE/jack.bmp" 112 48 8

"$CONVERT" -size 32x32 xc:white -draw "$(cat "$HERE/terminal.mvg")" \
  -type TrueColor -compress None "BMP3:$HERE/terminal.bmp"
check "$HERE/terminal.bmp" 32 32 24

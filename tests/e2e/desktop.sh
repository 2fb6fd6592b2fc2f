# Helpers for the tests of today's desktops (other styles, dark schemes, Wayland): the menu bar
# read through the accessibility bus, and contrast measured from screenshots.
# Source it after lib.sh.

# Debian's Python, which has the accessibility bindings, whatever python3 comes first in PATH.
ATSPI_MENUS="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_menus.py"

# Prints the relative luminance (0..1, sRGB) of an "r g b" colour.
luminance() {
  awk -v c="$1" 'function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    BEGIN { split(c, a, " "); printf "%.6f\n", 0.2126 * lin(a[1]) + 0.7152 * lin(a[2]) + 0.0722 * lin(a[3]) }'
}

# Contrast of the text in a $3 x $4 rectangle at ($1, $2) of image $5 against what lies behind
# it: the rectangle's most common colour is the background, and the colour that differs most
# from it in luminance is the text. Prints the ratio (1..21).
text_contrast() {
  local histogram background text lb lt
  histogram=$(/usr/bin/convert "$5" -crop "$3x$4+$1+$2" +repage -depth 8 -format %c histogram:info:- |
    awk '{gsub(/[(),:]/, " "); print $1, $2, $3, $4}')
  background=$(echo "$histogram" | sort -k1,1nr | head -n1 | cut -d' ' -f2-)
  lb=$(luminance "$background")
  # Ignore the few pixels of anti-aliased edges: the text colour is one that covers at least
  # 3 pixels.
  text=$(echo "$histogram" | awk -v lb="$lb" '
    function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
    $1 >= 3 { l = 0.2126 * lin($2) + 0.7152 * lin($3) + 0.0722 * lin($4); d = l - lb; if (d < 0) d = -d;
              if (d > best) { best = d; c = $2 " " $3 " " $4 } }
    END { print c }')
  [ -n "$text" ] || { echo 1; return; }
  lt=$(luminance "$text")
  awk -v a="$lb" -v b="$lt" 'BEGIN { if (a < b) { t = a; a = b; b = t } printf "%.2f\n", (a + 0.05) / (b + 0.05) }'
}

# True when ratio $1 is at least $2.
ratio_at_least() { awk -v r="$1" -v m="$2" 'BEGIN { exit !(r >= m) }'; }

# The top-level menu entries as assistive technology reads them: "caption showing x y w h".
menu_entries() { /usr/bin/python3 "$ATSPI_MENUS" list Settings; }

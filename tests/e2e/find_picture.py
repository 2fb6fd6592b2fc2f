#!/usr/bin/python3
"""Finds a picture in a screenshot by its pixels: prints the screen position "x y" of the
picture's top-left pixel where a part of it shows, each channel within a tolerance.

    find_picture.py SCREENSHOT PICTURE TOLERANCE [LEFT TOP WIDTH HEIGHT]

The part (default: the whole picture) is given in the picture's own pixels, so that a caller
can leave out what other things cover. Exit code 0 when the part shows exactly once, 1 when it
shows nowhere, 2 when it shows at more than one place. ImageMagick reads both files."""

import re
import subprocess
import sys

# Every how many pixels of the part, across and down, a pixel is compared.
STEP = 4


def read_rgb(path):
    """Width, height and the RGB bytes of an image, row by row."""
    ppm = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
                         check=True, capture_output=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    if header is None:
        sys.exit(f"{path}: not an 8-bit picture")
    return int(header[1]), int(header[2]), ppm[header.end():]


def channel_class(value, tolerance):
    low, high = max(0, value - tolerance), min(255, value + tolerance)
    return rb"[\x%02x-\x%02x]" % (low, high)


def main():
    if len(sys.argv) not in (4, 8):
        sys.exit(__doc__)
    screen_w, screen_h, screen = read_rgb(sys.argv[1])
    pic_w, pic_h, picture = read_rgb(sys.argv[2])
    tolerance = int(sys.argv[3])
    left, top, width, height = (map(int, sys.argv[4:8]) if len(sys.argv) == 8
                                else (0, 0, pic_w, pic_h))

    def pic_pixel(x, y):
        i = 3 * (y * pic_w + x)
        return picture[i:i + 3]

    # Points of the part to compare, the first of them an anchor that the search looks for
    # directly: the one farthest from white and black, which the window around the picture and
    # its text are made of.
    points = [(x, y) for y in range(top, top + height, STEP)
              for x in range(left, left + width, STEP)]
    points.sort(key=lambda p: -min(min(pic_pixel(*p)), 255 - max(pic_pixel(*p))))
    anchor_x, anchor_y = points[0]
    anchor = re.compile(b"(?=" + b"".join(channel_class(c, tolerance)
                                          for c in pic_pixel(anchor_x, anchor_y)) + b")")

    def shows_at(origin_x, origin_y):
        for x, y in points[1:]:
            i = 3 * ((origin_y + y) * screen_w + origin_x + x)
            for want, got in zip(pic_pixel(x, y), screen[i:i + 3]):
                if abs(want - got) > tolerance:
                    return False
        return True

    found = []
    for match in anchor.finditer(screen):
        if match.start() % 3:
            continue
        pixel = match.start() // 3
        origin_x = pixel % screen_w - anchor_x
        origin_y = pixel // screen_w - anchor_y
        if (origin_x + left < 0 or origin_y + top < 0 or origin_x + left + width > screen_w
                or origin_y + top + height > screen_h):
            continue
        if shows_at(origin_x, origin_y):
            found.append((origin_x, origin_y))
    if not found:
        return 1
    if len(found) > 1:
        print(" ".join(f"{x},{y}" for x, y in found), file=sys.stderr)
        return 2
    print(*found[0])
    return 0


if __name__ == "__main__":
    sys.exit(main())

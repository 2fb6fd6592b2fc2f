#!/usr/bin/python3
"""Compares the board photograph on a screenshot with a picture decoded by ImageMagick, pixel
by pixel, each channel within a tolerance. Prints "ok", or how many pixels differ and the first
of them; exit code 0 when none differs.

    compare_board.py photo SCREENSHOT PICTURE X Y TOLERANCE [L,T,W,H ...]
        the picture shows with its top-left pixel at screen (X, Y), except in the rectangles
        given (in the picture's pixels), which are left out.
    compare_board.py ring SCREENSHOT PICTURE X Y TOLERANCE L,T,W,H R,G,B INTENSITY CORE
        the rectangle (in the picture's pixels) shows the ring of colour R,G,B at INTENSITY
        (with its white core when CORE is 1) shaded over the picture: single precision is
        not needed here, the two differ by at most one at a half.
    compare_board.py blocks SCREENSHOT X Y W H N
        the rectangle of the screen is made of N x N blocks of one colour each (a pixel drawing
        grown by whole pixels, nothing blended); prints the colours, "r g b" one a line."""

import math
import sys

from find_picture import read_rgb


def ring_pixel(p, x, y, w, h, ring, k, core):
    u = x * (2 / (w - 1)) - 1
    v = y * (2 / (h - 1)) - 1
    d = u * u + v * v
    if d >= 1:
        return p
    if d < 0.5929:
        a = 0.16
    else:
        a = 1 - 8 * abs(math.sqrt(d) - 0.875)
        if core:
            a *= 2
            if a > 1:
                p = (255, 255, 255)
                a = 2 - a
    a *= k
    return tuple(round(c0 * (1 - a) + c1 * a) for c0, c1 in zip(p, ring))


def rect(text):
    return tuple(int(n) for n in text.split(","))


def blocks(shot, x0, y0, w, h, n):
    screen_w, _, screen = read_rgb(shot)
    x0, y0, w, h, n = map(int, (x0, y0, w, h, n))

    def shown(x, y):
        i = 3 * ((y0 + y) * screen_w + x0 + x)
        return tuple(screen[i:i + 3])

    colours = set()
    for y in range(h):
        for x in range(w):
            own, first = shown(x, y), shown(x - x % n, y - y % n)
            if own != first:
                print(f"pixel ({x}, {y}) of the rectangle is {own}, its block's first {first}")
                return 1
            colours.add(own)
    for colour in sorted(colours):
        print(*colour)
    return 0


def main():
    if len(sys.argv) == 8 and sys.argv[1] == "blocks":
        return blocks(*sys.argv[2:])
    if len(sys.argv) < 7 or sys.argv[1] not in ("photo", "ring"):
        sys.exit(__doc__)
    mode = sys.argv[1]
    screen_w, screen_h, screen = read_rgb(sys.argv[2])
    pic_w, pic_h, picture = read_rgb(sys.argv[3])
    ox, oy, tolerance = int(sys.argv[4]), int(sys.argv[5]), int(sys.argv[6])
    if ox < 0 or oy < 0 or ox + pic_w > screen_w or oy + pic_h > screen_h:
        print(f"the picture at ({ox}, {oy}) does not fit on the screen")
        return 1

    def pic(x, y):
        i = 3 * (y * pic_w + x)
        return tuple(picture[i:i + 3])

    def shown(x, y):
        i = 3 * ((oy + y) * screen_w + ox + x)
        return tuple(screen[i:i + 3])

    if mode == "photo":
        left_out = [rect(r) for r in sys.argv[7:]]
        points = []
        for y in range(pic_h):
            # Whole rows first: most of them are equal byte for byte.
            row = picture[3 * y * pic_w:3 * (y + 1) * pic_w]
            start = 3 * ((oy + y) * screen_w + ox)
            if screen[start:start + 3 * pic_w] == row:
                continue
            for x in range(pic_w):
                if any(l <= x < l + w and t <= y < t + h for l, t, w, h in left_out):
                    continue
                points.append((x, y, pic(x, y)))
    else:
        (l, t, w, h), ring = rect(sys.argv[7]), rect(sys.argv[8])
        k, core = float(sys.argv[9]), sys.argv[10] == "1"
        points = [(l + x, t + y, ring_pixel(pic(l + x, t + y), x, y, w, h, ring, k, core))
                  for y in range(h) for x in range(w)]

    bad = [(x, y, want, shown(x, y)) for x, y, want in points
           if max(abs(a - b) for a, b in zip(want, shown(x, y))) > tolerance]
    if not bad:
        print("ok")
        return 0
    x, y, want, got = bad[0]
    print(f"{len(bad)} pixels differ; first at ({x}, {y}) of the picture: {got} instead of {want}")
    return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the BMP files of the bitmap reader's fixed cases, beside this script.

    python3 tests/data/bmp/make-bmps.py

Every picture is 5 x 3 pixels (odd rows, so the 4-byte row padding shows) and is built here
byte by byte from the layouts of the BMP headers, so the tests can work out each pixel from the
formulas below without a second decoder:

  true colour  pixel (x, y) = red 40x + 10, green 60y + 20, blue 200 - 30x - 10y
  eight colour pixel (x, y) = colour (x + 2y) mod 8 of black, red, green, yellow, blue,
               magenta, cyan, white: each channel 0 or full (in 5- or 6-bit fields the
               largest value of the field)

  topdown24.bmp     40-byte header, negative height: rows stored top row first, 24 bits
  os2-24.bmp        12-byte OS/2 header, 24 bits, rows bottom first
  os2-8.bmp         12-byte OS/2 header, 8 bits, 256 palette entries of 3 bytes, the eight
                    colours first; pixel (x, y) is index (x + 2y) mod 8
  bitfields565.bmp  40-byte header, 16 bits, masks 5-6-5 after the header, eight colours
  bitfields32.bmp   40-byte header, 32 bits, masks red 0xFF000000, green 0x00FF0000,
                    blue 0x0000FF00 (not the usual places), true colour
  rle8.bmp          RLE8-compressed, 8 bits, the palette of os2-8.bmp in 4-byte entries
  rle4.bmp          RLE4-compressed, 4 bits, the same colours
The reader refuses both compressed files (see TBitmap.cpp); they are here to show it.
"""

import os
import struct

WIDTH, HEIGHT = 5, 3
EIGHT = [(0, 0, 0), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
         (0, 255, 255), (255, 255, 255)]


def true_colour(x, y):
    return (40 * x + 10, 60 * y + 20, 200 - 30 * x - 10 * y)


def index_at(x, y):
    return (x + 2 * y) % 8


def padded(row):
    return row + b"\0" * (-len(row) % 4)


def file_header(size, pixels_at):
    return b"BM" + struct.pack("<IHHI", size, 0, 0, pixels_at)


def info_header(height, bits, compression, image_size, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, WIDTH, height, 1, bits, compression, image_size,
                       2835, 2835, colours, 0)


def bmp(headers, palette, pixels):
    pixels_at = 14 + len(headers) + len(palette)
    return file_header(pixels_at + len(pixels), pixels_at) + headers + palette + pixels


def bgr_rows(order):
    return b"".join(padded(b"".join(bytes(reversed(true_colour(x, y))) for x in range(WIDTH)))
                    for y in order)


BOTTOM_UP = range(HEIGHT - 1, -1, -1)


def topdown24():
    rows = bgr_rows(range(HEIGHT))
    return bmp(info_header(-HEIGHT, 24, 0, len(rows)), b"", rows)


def os2_header(bits):
    return struct.pack("<IHHHH", 12, WIDTH, HEIGHT, 1, bits)


def os2_24():
    return bmp(os2_header(24), b"", bgr_rows(BOTTOM_UP))


def os2_8():
    # An OS/2 palette has an entry for every value of the depth.
    colours = EIGHT + [(0, 0, 0)] * (256 - len(EIGHT))
    palette = b"".join(bytes((b, g, r)) for r, g, b in colours)
    rows = b"".join(padded(bytes(index_at(x, y) for x in range(WIDTH))) for y in BOTTOM_UP)
    return bmp(os2_header(8), palette, rows)


def bitfields565():
    def word(x, y):
        r, g, b = EIGHT[index_at(x, y)]
        return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)
    rows = b"".join(padded(b"".join(struct.pack("<H", word(x, y)) for x in range(WIDTH)))
                    for y in BOTTOM_UP)
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    return bmp(info_header(HEIGHT, 16, 3, len(rows)) + masks, b"", rows)


def bitfields32():
    def word(x, y):
        r, g, b = true_colour(x, y)
        return r << 24 | g << 16 | b << 8
    rows = b"".join(struct.pack("<I", word(x, y)) for y in BOTTOM_UP for x in range(WIDTH))
    masks = struct.pack("<III", 0xFF000000, 0x00FF0000, 0x0000FF00)
    return bmp(info_header(HEIGHT, 32, 3, len(rows)) + masks, b"", rows)


def quad_palette(count):
    colours = EIGHT + [(0, 0, 0)] * (count - len(EIGHT))
    return b"".join(bytes((b, g, r, 0)) for r, g, b in colours)


def rle8():
    # Each row as encoded runs of one pixel, then end of line; end of bitmap at the end.
    data = b""
    for y in BOTTOM_UP:
        data += b"".join(bytes((1, index_at(x, y))) for x in range(WIDTH)) + b"\0\0"
    data = data[:-2] + b"\0\1"
    return bmp(info_header(HEIGHT, 8, 1, len(data), 8), quad_palette(8), data)


def rle4():
    data = b""
    for y in BOTTOM_UP:
        data += b"".join(bytes((1, index_at(x, y) << 4)) for x in range(WIDTH)) + b"\0\0"
    data = data[:-2] + b"\0\1"
    return bmp(info_header(HEIGHT, 4, 2, len(data), 8), quad_palette(8), data)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in [("topdown24", topdown24), ("os2-24", os2_24), ("os2-8", os2_8),
                       ("bitfields565", bitfields565), ("bitfields32", bitfields32),
                       ("rle8", rle8), ("rle4", rle4)]:
        with open(os.path.join(here, name + ".bmp"), "wb") as out:
            out.write(make())


if __name__ == "__main__":
    main()

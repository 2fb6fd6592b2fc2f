#!/usr/bin/env python3
"""Writes the hand-made BMP seeds of the fuzz corpus into the folder given: the header versions
and pixel layouts that the copies of the assets do not have."""
import struct
import sys


def bmp(info, table, rows, bits, width):
    """A file of the information header, colour table (or masks) and rows padded to 4 bytes."""
    stride = (width * bits + 31) // 32 * 4
    pixels = b"".join(row.ljust(stride, b"\0") for row in rows)
    offset = 14 + len(info) + len(table)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + info + table + pixels


def info(size, width, height, bits, compression=0, used=0, masks=(0, 0, 0, 0)):
    header = struct.pack("<IiiHHIIiiII", size, width, height, 1, bits, compression, 0, 2835,
                         2835, used, 0)
    if size > 40:
        header += struct.pack("<IIII", *masks)
        header = header.ljust(size, b"\0")
    return header


def main(out):
    seeds = {
        # 108-byte header, 32-bit bit fields in the order B, R, G, top-down.
        "v4-32-bitfields.bmp": bmp(
            info(108, 3, -2, 32, 3, masks=(0x0000FF00, 0x00FF0000, 0xFF000000, 0)), b"",
            [struct.pack("<III", 0x11223344, 0xFF000000, 0x00FF0000),
             struct.pack("<III", 0x0000FF00, 0xAABBCCDD, 0)], 32, 3),
        # 40-byte header, 32 bits without bit fields: the top byte is unused.
        "info-32-rgb.bmp": bmp(
            info(40, 2, 2, 32), b"",
            [struct.pack("<II", 0x80FF0000, 0x0000FF00), struct.pack("<II", 0xFF0000FF, 0x00123456)],
            32, 2),
        # 8 bits with a table of three colours and indexes past it.
        "short-palette-8.bmp": bmp(
            info(40, 5, 2, 8, used=3), bytes([0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0]),
            [bytes([0, 1, 2, 3, 255]), bytes([2, 1, 0, 7, 0])], 8, 5),
        # 124-byte header, 16-bit 5-6-5 fields, top-down, odd width.
        "v5-16-565-topdown.bmp": bmp(
            info(124, 3, -2, 16, 3, masks=(0xF800, 0x07E0, 0x001F, 0)), b"",
            [struct.pack("<HHH", 0xF800, 0x07E0, 0x001F), struct.pack("<HHH", 0xFFFF, 0, 0x8410)],
            16, 3),
        # 4 bits, odd width, top-down.
        "topdown-4bit.bmp": bmp(
            info(40, 5, -2, 4), bytes(sum(([i * 16, 255 - i * 16, i * 8, 0] for i in range(16)), [])),
            [bytes([0x01, 0x23, 0x40]), bytes([0xFE, 0xDC, 0xB0])], 4, 5),
    }
    for name, data in seeds.items():
        with open(f"{out}/{name}", "wb") as f:
            f.write(data)


main(sys.argv[1])

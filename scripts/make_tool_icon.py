#!/usr/bin/env python3
"""Writes tool/tool.ico, the Huemill tool's icon: one 32 x 32 image of 16
colours (4 bits a pixel) in the standard 16-colour palette. Every pixel is
transparent but a 13 x 13 block at column 9, row 10 (from the top left),
filled with vertical bands: 3 grey, 3 light grey, 3 grey, 3 black, 1 grey.
The output is the same on every run."""
import os
import struct

SIZE = 32
BLOCK_LEFT, BLOCK_TOP, BLOCK_SIZE = 9, 10, 13
BLACK, LIGHT_GREY, GREY = 0, 7, 8
BANDS = [GREY] * 3 + [LIGHT_GREY] * 3 + [GREY] * 3 + [BLACK] * 3 + [GREY]

# The standard 16-colour palette as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def pixel(x, y):
    """Palette index of the pixel, or None where the icon is transparent."""
    if BLOCK_LEFT <= x < BLOCK_LEFT + BLOCK_SIZE and BLOCK_TOP <= y < BLOCK_TOP + BLOCK_SIZE:
        return BANDS[x - BLOCK_LEFT]
    return None


def image():
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # a bitmap's rows run bottom-up
        colours = [pixel(x, y) for x in range(SIZE)]
        xor = bytearray()
        for x in range(0, SIZE, 2):
            high, low = (c or 0 for c in colours[x:x + 2])
            xor.append(high << 4 | low)
        mask = 0
        for c in colours:  # bit set: transparent
            mask = mask << 1 | (c is None)
        xor_rows.append(bytes(xor))
        and_rows.append(struct.pack(">I", mask))
    xor_bits, and_bits = b"".join(xor_rows), b"".join(and_rows)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor_bits) + len(and_bits), 0, 0, 0, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + xor_bits + and_bits


def main():
    data = image()
    assert len(data) == 744
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(data), 6 + 16)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tool", "tool.ico")
    with open(out, "wb") as f:
        f.write(directory + entry + data)


if __name__ == "__main__":
    main()

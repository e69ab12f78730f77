#!/usr/bin/env python3
"""Draws the program's icon: 32 x 32 pixels in the 16 standard colours.

On a silver ground, a white square with a black border cut by a black
diagonal from its lower-left to its upper-right corner, a wave sign in the
upper-left half, a hash sign in the lower-right half, and a short black line
leaving the square at mid-height on each side: an analog signal in, a number
out. Writes an indexed PNG with no transparency.
"""
import struct
import sys
import zlib

PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, SILVER, WHITE = 0, 7, 15
SIZE = 32


def draw():
    px = [[SILVER] * SIZE for _ in range(SIZE)]
    lo, hi = 6, 25  # the square's border
    for y in range(lo, hi + 1):
        for x in range(lo, hi + 1):
            edge = x in (lo, hi) or y in (lo, hi)
            px[y][x] = BLACK if edge else WHITE
    for i in range(hi - lo + 1):  # lower-left to upper-right
        px[hi - i][lo + i] = BLACK
    for x in list(range(1, lo)) + list(range(hi + 1, SIZE - 1)):  # the leads
        px[15][x] = BLACK
    # wave sign in the upper-left half
    wave = [(9, 12), (10, 11), (11, 11), (12, 12), (13, 13), (14, 13), (15, 12)]
    for x, y in wave:
        px[y][x] = BLACK
    # hash sign in the lower-right half
    for y in range(16, 24):
        px[y][17] = BLACK
        px[y][20] = BLACK
    for x in range(15, 23):
        px[18][x] = BLACK
        px[21][x] = BLACK
    return px


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0)  # 4-bit indexed
    raw = b""
    for row in pixels:
        raw += b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
    plte = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "resources/icon.png"
    with open(out, "wb") as f:
        f.write(png(draw()))

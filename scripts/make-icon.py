#!/usr/bin/env python3
"""Draws the program's icon: 32 x 32 pixels in the 16 standard colours.

On a silver ground, a white square with a black border cut by a black
diagonal from its lower-left to its upper-right corner, a wave sign in the
upper-left half, a hash sign in the lower-right half, and a short black line
leaving the square at mid-height on each side: an analog signal in, a number
out. Writes an indexed PNG with no transparency.

With --size N (32 or more), writes the same picture N x N pixels for the
icon theme, never blurred: each pixel becomes a k x k square, k the largest
whole factor that fits (N // 32), and what is left around it is silver
ground, with the leads drawn on to the edges, so 48 gets the 32-pixel
picture with an 8-pixel margin and 64, 128, 256 are exact enlargements:
`make-icon.py --size 128 resources/icons/veltrano-128.png`.

With --cpp, writes the 32-pixel picture as a C++ header instead: its
pixels as indices into the 16 colours, which the program makes its window
icon from without loading a PNG decoder (the build writes it).
"""
import argparse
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
LEAD_ROW, SQUARE_LO, SQUARE_HI = 15, 6, 25


def draw():
    px = [[SILVER] * SIZE for _ in range(SIZE)]
    lo, hi = SQUARE_LO, SQUARE_HI  # the square's border
    for y in range(lo, hi + 1):
        for x in range(lo, hi + 1):
            edge = x in (lo, hi) or y in (lo, hi)
            px[y][x] = BLACK if edge else WHITE
    for i in range(hi - lo + 1):  # lower-left to upper-right
        px[hi - i][lo + i] = BLACK
    for x in list(range(1, lo)) + list(range(hi + 1, SIZE - 1)):  # the leads
        px[LEAD_ROW][x] = BLACK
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


def enlarge(pixels, size):
    """The picture on a size x size ground, each pixel a whole k x k square."""
    k = size // SIZE
    margin = (size - SIZE * k) // 2
    out = [[SILVER] * size for _ in range(size)]
    for y, row in enumerate(pixels):
        for x, p in enumerate(row):
            for dy in range(k):
                for dx in range(k):
                    out[margin + y * k + dy][margin + x * k + dx] = p
    if margin:  # the leads go on through the margin, one pixel short of the edge as at 32
        for dy in range(k):
            row = out[margin + LEAD_ROW * k + dy]
            for x in list(range(k, margin + k)) + list(range(size - margin - k, size - k)):
                row[x] = BLACK
    return out


def png(pixels):
    size = len(pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)  # 4-bit indexed
    raw = b""
    for row in pixels:
        raw += b"\0" + bytes((row[x] << 4) | row[x + 1] for x in range(0, size, 2))
    plte = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", plte)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def cpp(pixels):
    size = len(pixels)
    lines = ["// Written by scripts/make-icon.py --cpp: the icon's pixels, as indices into",
             "// its colours (0xAARRGGBB).",
             "#pragma once",
             "",
             f"constexpr int IconSize = {size};",
             "constexpr unsigned IconPalette[] = {"]
    lines += [f"    0xff{r:02x}{g:02x}{b:02x}," for r, g, b in PALETTE]
    lines += ["};", "constexpr unsigned char IconPixels[] = {"]
    lines += ["    " + ", ".join(str(p) for p in row) + "," for row in pixels]
    lines += ["};", ""]
    return "\n".join(lines).encode()


def main():
    parser = argparse.ArgumentParser(description="Draws the program's icon.")
    parser.add_argument("--size", type=int, default=SIZE, help="side in pixels, a multiple of 32")
    parser.add_argument("--cpp", action="store_true", help="write the 32-pixel picture as a C++ header")
    parser.add_argument("out", nargs="?", default="resources/icon.png")
    args = parser.parse_args()
    if args.cpp:
        with open(args.out, "wb") as f:
            f.write(cpp(draw()))
        return
    if args.size < SIZE or args.size % 2:
        sys.exit(f"--size must be even and at least {SIZE}")
    with open(args.out, "wb") as f:
        f.write(png(enlarge(draw(), args.size)))


if __name__ == "__main__":
    main()

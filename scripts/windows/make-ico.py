#!/usr/bin/env python3
"""Packs the program's PNG icons into one Windows .ico file.

An .ico holds one image per size; since Windows Vista each image may be a
whole PNG file, so the icons the build already has (resources/icon.png at
32 pixels and resources/icons/veltrano-N.png) go in as they are, pixel for
pixel, and Explorer, the taskbar and the Start menu pick the size they show.

    make-ico.py out.ico resources/icon.png resources/icons/veltrano-48.png ...
"""
import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make-ico: {name} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or width > 256:
        sys.exit(f"make-ico: {name} is {width} x {height}; an icon is square, 256 pixels at most")
    return width


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: make-ico.py out.ico image.png...")
    images = []
    for name in sys.argv[2:]:
        with open(name, "rb") as f:
            data = f.read()
        images.append((png_size(data, name), data))
    images.sort(key=lambda image: image[0])
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, data in images:
        # A side of 256 is written 0; colours and planes say nothing for PNG.
        side = size % 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(header + entries + b"".join(data for _, data in images))


if __name__ == "__main__":
    main()

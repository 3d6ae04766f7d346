#!/usr/bin/env python3
"""Writes a Windows icon file of PNG pictures (one per size, as Windows Vista
and later read them): png-to-ico.py OUTPUT.ico PICTURE.png..."""
import struct
import sys


def size_of(png):
    if png[:8] != b"\x89PNG\r\n\x1a\n" or png[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", png[16:24])


def main():
    output, pictures = sys.argv[1], sys.argv[2:]
    images = [open(path, "rb").read() for path in pictures]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for png in images:
        width, height = size_of(png)
        if width > 256 or height > 256:
            raise SystemExit("an icon's picture is at most 256 pixels wide")
        # 0 stands for 256 in the one-byte sizes.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(output, "wb") as out:
        out.write(header + entries + data)


main()

#!/usr/bin/env python3
"""Compares the pixels of two PNG pictures (8-bit greyscale, RGB or RGBA, not
interlaced: what Qt writes) and prints where they differ.

Usage: png_diff.py [--random-colours] FIRST.png SECOND.png
With --random-colours the pictures may differ in the colours that were drawn
at random ("Approssima" draws each polynomial in one): each colour of the
first may stand for one other colour of the second, one for one, on exactly
the same pixels. A colour found in both pictures must be the same colour:
the white plot, the axes and the sine's colour are not renamed.
Exit status 0 when the pictures match, 1 when they do not, 2 when a picture
cannot be read.
"""
import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG picture")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace:
        raise ValueError(f"{path}: depth {depth}, colour type {colour}, interlace {interlace} not read here")
    bpp = CHANNELS[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, corner))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = [[tuple(row[x * bpp:(x + 1) * bpp]) for x in range(width)] for row in rows]
    return width, height, pixels


def renaming(first, second):
    """The colour of the second picture that each colour of the first stands
    for, or a message saying why there is no such renaming."""
    forward, backward = {}, {}
    for y, (row1, row2) in enumerate(zip(first, second)):
        for x, (a, b) in enumerate(zip(row1, row2)):
            if forward.setdefault(a, b) != b or backward.setdefault(b, a) != a:
                return (f"the pixels of colour {a} are not those of one colour of the second picture:"
                        f" ({x}, {y}) is {a} / {b}")
    both = set(forward) & set(backward)
    for colour in both:
        if forward[colour] != colour:
            return f"colour {colour} is in both pictures, on different pixels"
    return None


def main():
    args = sys.argv[1:]
    random_colours = args[:1] == ["--random-colours"]
    if random_colours:
        args = args[1:]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        (w1, h1, first), (w2, h2, second) = read_png(args[0]), read_png(args[1])
    except (OSError, ValueError, IndexError, zlib.error, TypeError) as error:
        print(f"cannot compare: {error}")
        return 2
    if (w1, h1) != (w2, h2):
        print(f"the sizes differ: {w1} x {h1} and {w2} x {h2}")
        return 1
    if random_colours:
        problem = renaming(first, second)
        if problem:
            print(problem)
            return 1
        return 0
    differ = [(x, y, first[y][x], second[y][x]) for y in range(h1) for x in range(w1) if first[y][x] != second[y][x]]
    if differ:
        shown = ", ".join(f"({x}, {y}) {a} / {b}" for x, y, a, b in differ[:5])
        print(f"{len(differ)} of {w1 * h1} pixels differ: {shown}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

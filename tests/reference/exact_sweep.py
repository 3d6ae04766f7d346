#!/usr/bin/env python3
"""Sweeps the interpolating polynomial through clicked points with exact
rational arithmetic, rounding every intermediate result by hand the way the
processor does (64-bit mantissa for expressions, 53-bit when stored), and
checks that the program sets exactly the same pixels.

Usage: exact_sweep.py [--emulator WORD]... SWEEP_PIXELS_BINARY [SCENARIO]
       exact_sweep.py --list
Without SCENARIO every scenario is checked; --list names them, one a line.
The words of --emulator come before the binary's: what runs a cross build.
"""
import subprocess
import sys
from fractions import Fraction

WIDTH, HEIGHT = 369, 345


def round_bits(v, bits):
    """v rounded to a binary float with `bits` of mantissa, ties to even."""
    if v == 0:
        return Fraction(0)
    sign = -1 if v < 0 else 1
    a = abs(v)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    # 2^e <= a < 2^(e+1)
    scale = Fraction(2) ** (e - bits + 1)
    m = a / scale
    q, r = divmod(m.numerator, m.denominator)
    twice = 2 * r
    if twice > m.denominator or (twice == m.denominator and q % 2 == 1):
        q += 1
    return sign * q * scale


class Overflow(Exception):
    pass


DOUBLE_LIMIT = Fraction(2) ** 1024


def ext(v):
    return round_bits(v, 64)


def dbl(v):
    r = round_bits(v, 53)
    if abs(r) >= DOUBLE_LIMIT:
        raise Overflow()
    return r


def round_even(v):
    q, r = divmod(v.numerator, v.denominator)
    twice = 2 * r
    if twice > v.denominator or (twice == v.denominator and q % 2 == 1):
        q += 1
    if abs(q) >= 2 ** 63:
        raise Overflow()
    return q


def screen_to_world(zoom, X, Y):
    half_w = Fraction(WIDTH, 2)
    half_h = Fraction(HEIGHT, 2)
    x = dbl(ext(-ext(half_w - X) / zoom))
    y = dbl(ext(ext(half_h - Y) / zoom))
    return x, y


def lagrange(px, py, x):
    total = Fraction(0)
    n = len(px)
    for i in range(n):
        basis = Fraction(1)
        for j in range(n):
            if j == i:
                continue
            numerator = ext(ext(x - px[j]) * basis)
            basis = dbl(ext(numerator / ext(px[i] - px[j])))
        total = dbl(ext(ext(py[i] * basis) + total))
    return total


def sweep(zoom, clicks):
    """The pixels set, and (x, value or None on overflow) of every sample whose
    column is on the surface."""
    points = [screen_to_world(zoom, X, Y) for X, Y in clicks]
    px = [p[0] for p in points]
    py = [p[1] for p in points]
    step = ext(Fraction(1, 100))
    bound = 5 * zoom
    x = Fraction(-5 * zoom)
    pixels = set()
    values = []
    while bound > x:
        column = round_even(dbl(ext(ext(zoom * x) + WIDTH // 2)))
        if 0 <= column < WIDTH:
            try:
                y = lagrange(px, py, x)
            except Overflow:
                values.append((x, None))
            else:
                values.append((x, y))
                try:
                    row = round_even(dbl(ext(HEIGHT // 2 - ext(zoom * y))))
                    if 0 <= row < HEIGHT:
                        pixels.add((column, row))
                except Overflow:
                    pass
        x = dbl(ext(x + step))
    return pixels, values


def parse(output):
    pixels = set()
    values = []
    for line in output.splitlines():
        kind, a, b = line.split()
        if kind == "pixel":
            pixels.add((int(a), int(b)))
        else:
            y = None if b == "overflow" else Fraction(float.fromhex(b))
            values.append((Fraction(float.fromhex(a)), y))
    return pixels, values


SCENARIOS = [
    (10, [(100, 100)]),
    (10, [(100, 100), (200, 50), (300, 250)]),
    (10, [(30, 172), (90, 60), (150, 290), (210, 40), (270, 300), (330, 180)]),
    (3, [(120, 150), (184, 172), (250, 100), (60, 300)]),
    (25, [(170, 160), (180, 190), (190, 150), (200, 175)]),
    (1, [(179, 100), (189, 250)]),
]


def name(zoom, clicks):
    return f"zoom{zoom}_{len(clicks)}points"


def check(command, zoom, clicks):
    args = command + [str(zoom), "points"] + [str(c) for xy in clicks for c in xy]
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    program, program_values = parse(out)
    reference, reference_values = sweep(zoom, clicks)
    if program != reference or program_values != reference_values:
        print(f"zoom {zoom}, clicks {clicks}: program and reference differ")
        print(f"  pixels only in the program:   {sorted(program - reference)[:10]}")
        print(f"  pixels only in the reference: {sorted(reference - program)[:10]}")
        wrong = [(float(p[0]), p[1], r[1]) for p, r in zip(program_values, reference_values) if p != r]
        print(f"  samples: {len(program_values)} in the program, {len(reference_values)} in the reference;"
              f" first differing: {[(x, float(a) if a is not None else a, float(b) if b is not None else b) for x, a, b in wrong[:3]]}")
        return False
    print(f"zoom {zoom}, {len(clicks)} points: {len(program)} pixels and"
          f" {len(program_values)} samples identical")
    return True


def main():
    if sys.argv[1:] == ["--list"]:
        for zoom, clicks in SCENARIOS:
            print(name(zoom, clicks))
        return 0
    args = sys.argv[1:]
    emulator = []
    while len(args) >= 2 and args[0] == "--emulator":
        emulator.append(args[1])
        args = args[2:]
    if len(args) not in (1, 2):
        print(__doc__, file=sys.stderr)
        return 2
    command = emulator + [args[0]]
    chosen = [s for s in SCENARIOS if len(args) == 1 or name(*s) == args[1]]
    if not chosen:
        print(f"no scenario {args[1]}; exact_sweep.py --list names them", file=sys.stderr)
        return 2
    failures = sum(not check(command, zoom, clicks) for zoom, clicks in chosen)
    print(f"{len(chosen) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

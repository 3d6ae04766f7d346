#!/usr/bin/env python3
"""Seeded random use of the Windows window, held against the Linux window
(or of any two replay tools: --names tells which).

Draws a script of the replay tool's language from the seed: releases over
the plot (often on a column already used, so that repeated abscissae come
up), off it and far off it; zooms and colours of every kind, refused texts
and empty fields included; the four buttons in any order. Runs it with the
Linux replay tool and with the Windows one (under Wine), in pieces, and
checks after each piece that both print the same error boxes, fields,
captions and list lines and draw the same pixels (the colours "Approssima"
draws at random may differ, not their pixels).

Usage: random_use.py --linux DRIVER --windows DRIVER.exe --runner "CMD ..."
                     --work DIR [--seed N] [--actions N] [--pieces N]
                     [--names FIRST,SECOND]
--runner runs the second driver ("env" for one that runs by itself); --names
gives the two drivers' names in the messages (default: Linux,Windows).
SOAK_SEED and SOAK_ACTIONS, when set, give the seed and the number of actions.
"""
import argparse
import os
import random
import subprocess
import sys

TIMEOUT = 240  # seconds, for one run of a driver


def zoom_text(rng):
    roll = rng.random()
    if roll < 0.7:
        return str(rng.randint(1, 60))
    return rng.choice(['', '0', '-3', '1000', '100000', '2147483647', ' 7', '$1F', '0x10', '1e3', '7.5',
                       'abc', '+5', '-2147483648', '99999999999'])


def colour_text(rng):
    roll = rng.random()
    if roll < 0.8:
        return str(rng.randint(0, 255))
    return rng.choice(['', '256', '-1', '300', 'x', '$FF', '0xff', ' 12', '1.5'])


def script(rng, count):
    lines, columns = [], []
    for _ in range(count):
        roll = rng.random()
        if roll < 0.5:
            if columns and rng.random() < 0.25:
                x = rng.choice(columns)
            else:
                x = rng.randrange(369)
            y = rng.randrange(345)
            far = rng.random()
            if far < 0.1:
                x, y = rng.randrange(500) - 60, rng.randrange(460) - 60
            elif far < 0.13:
                x, y = rng.randrange(80001) - 40000, rng.randrange(80001) - 40000
            columns.append(x)
            lines.append(f'release {x} {y}')
        elif roll < 0.7:
            lines.append(f'set Edit3 {zoom_text(rng)}')
        elif roll < 0.8:
            lines.append(f'set Edit{rng.randint(4, 6)} {colour_text(rng)}')
        else:
            lines.append(f'click Button{rng.choice([1, 1, 2, 2, 2, 3, 4, 4])}')
    return lines


def run(command, path, picture, env):
    done = subprocess.run([*command, path, '--png', picture], capture_output=True, timeout=TIMEOUT, env=env)
    return done.returncode, done.stdout, done.stderr


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--linux', required=True)
    parser.add_argument('--windows', required=True)
    parser.add_argument('--runner', required=True, help='the command that runs a Windows program')
    parser.add_argument('--work', required=True)
    parser.add_argument('--seed', type=int, default=int(os.environ.get('SOAK_SEED', '18')))
    parser.add_argument('--actions', type=int, default=int(os.environ.get('SOAK_ACTIONS', '400')))
    parser.add_argument('--pieces', type=int, default=4)
    parser.add_argument('--names', default='Linux,Windows', help='the two drivers\' names in the messages')
    args = parser.parse_args()
    first, second = args.names.split(',', 1)
    os.makedirs(args.work, exist_ok=True)
    rng = random.Random(args.seed)
    lines = script(rng, args.actions)
    env = dict(os.environ, QT_QPA_PLATFORM='offscreen', LC_ALL='C')
    here = os.path.dirname(os.path.abspath(__file__))
    png_diff = os.path.join(here, '..', 'cross', 'png_diff.py')
    # Each piece is the script so far: a difference is found near where it arises.
    for piece in range(1, args.pieces + 1):
        length = len(lines) * piece // args.pieces
        path = os.path.join(args.work, f'piece{piece}.replay')
        with open(path, 'w') as f:
            f.write('\n'.join(lines[:length]) + '\n')
        linux = run([args.linux], path, os.path.join(args.work, f'piece{piece}.linux.png'), env)
        windows = run([*args.runner.split(), args.windows], path,
                      os.path.join(args.work, f'piece{piece}.windows.png'), env)
        where = f'seed {args.seed}, the first {length} actions ({path})'
        if linux[0] != windows[0]:
            print(f'FAIL {where}: exit status {linux[0]} on {first}, {windows[0]} on {second}\n'
                  f'{linux[2].decode(errors="replace")}{windows[2].decode(errors="replace")}')
            return 1
        if linux[1] != windows[1]:
            a, b = linux[1].decode(errors='replace').split('\n'), windows[1].decode(errors='replace').split('\n')
            line = next(i for i in range(max(len(a), len(b))) if i >= len(a) or i >= len(b) or a[i] != b[i])
            print(f'FAIL {where}: line {line + 1} of what they print differs: '
                  f'{a[line] if line < len(a) else "(none)"!r} on {first}, '
                  f'{b[line] if line < len(b) else "(none)"!r} on {second}')
            return 1
        compared = subprocess.run([sys.executable, png_diff, '--random-colours',
                                   os.path.join(args.work, f'piece{piece}.linux.png'),
                                   os.path.join(args.work, f'piece{piece}.windows.png')],
                                  capture_output=True, text=True)
        if compared.returncode != 0:
            print(f'FAIL {where}: the pictures differ: {compared.stdout.strip()}')
            return 1
        errors = linux[1].count(b'error\t')
        print(f'ok   {where}: the same {len(linux[1].splitlines())} lines ({errors} error boxes) and pixels')
    return 0


if __name__ == '__main__':
    sys.exit(main())

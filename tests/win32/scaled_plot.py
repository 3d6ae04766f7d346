#!/usr/bin/env python3
"""The Windows window at a scale of its screen (Windows' 150 % or 200 %),
under Wine on Xvfb: the plot's pixels on the screen must follow the rule
of every platform (platform/shared/PixelMarks.h, written again here from
its description): each pixel of the picture a square mark of the scale
rounded up, placed where the pixel's centre falls, over the ground of the
picture's commonest colour, the paint box covering the device pixels from
its scaled place rounded to its scaled end rounded.

A prefix of its own at that scale (LogPixels), the sine drawn at zoom 10 in
100, 20, 100, the screen held against the in-memory surface's picture
(e2e_plot_reference) widened by that rule, every device pixel. Then the plot
given the focus from the keyboard: its focus frame and the crosshair at the
centre must be drawn over that picture by the same rule, each rectangle of
plot pixels covered by those pixels' marks
(platform/shared/KeyboardCrosshair.cpp's marks, written again here).
"""
import argparse
import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from run_e2e import (Failure, Image, Session, differences, read_ppm, read_xwd,  # noqa: E402
                     write_png, WAIT)

PLOT = (4, 1, 369, 345)  # the paint box's place and size in the design


def round_half_up(v):
    return math.floor(v + 0.5)


class Marks:
    """One axis of the rule: a picture of count pixels from device position origin."""

    def __init__(self, scale, origin, count):
        self.scale, self.origin = scale, origin
        self.size = max(1, math.ceil(scale))
        self.first = round_half_up(origin)
        self.end = max(self.first, round_half_up(origin + count * scale))

    def start(self, x):
        centred = round_half_up(self.origin + x * self.scale + (self.scale - self.size) / 2)
        return min(max(centred, self.first), max(self.first, self.end - self.size)) - self.first


def widened(picture, scale):
    across = Marks(scale, PLOT[0] * scale, picture.width)
    down = Marks(scale, PLOT[1] * scale, picture.height)
    counts = {}
    for p in picture.pixels:
        counts[p] = counts.get(p, 0) + 1
    ground = max(counts, key=counts.get)
    width, height = across.end - across.first, down.end - down.first
    pixels = [ground] * (width * height)
    for y in range(picture.height):
        top = down.start(y)
        for x in range(picture.width):
            colour = picture.at(x, y)
            if colour == ground:
                continue
            left = across.start(x)
            for v in range(top, min(top + down.size, height)):
                for u in range(left, min(left + across.size, width)):
                    pixels[v * width + u] = colour
    return Image(width, height, pixels), across.first, down.first


FOCUS = 0x1a5fb4  # the crosshair's and the focus mark's colour
HALO = 0xffffff
GAP, REACH = 2, 9  # an arm from GAP to REACH pixels from the crosshair's pixel


def focus_marks(width, height, x, y):
    """The focus frame and the crosshair at (x, y), as (x, y, w, h, colour) in plot pixels, in drawing order."""
    marks = [(1, 1, width - 2, 2, FOCUS), (1, height - 3, width - 2, 2, FOCUS),
             (1, 1, 2, height - 2, FOCUS), (width - 3, 1, 2, height - 2, FOCUS)]
    arms = [(x - REACH, y, REACH - GAP + 1, 1), (x + GAP, y, REACH - GAP + 1, 1),
            (x, y - REACH, 1, REACH - GAP + 1), (x, y + GAP, 1, REACH - GAP + 1)]
    for halo in (True, False):
        for ax, ay, aw, ah in arms:
            if halo:
                ax, ay, aw, ah = ax - 1, ay - 1, aw + 2, ah + 2
            left, top = max(ax, 0), max(ay, 0)
            right, bottom = min(ax + aw, width), min(ay + ah, height)
            if right > left and bottom > top:
                marks.append((left, top, right - left, bottom - top, HALO if halo else FOCUS))
    return marks


def with_focus(picture, scale, width, height):
    """The widened picture with the focus marks over it, each mark's pixels covered by their marks."""
    across = Marks(scale, PLOT[0] * scale, width)
    down = Marks(scale, PLOT[1] * scale, height)
    pixels = list(picture.pixels)
    for x, y, w, h, colour in focus_marks(width, height, width // 2, height // 2):
        left, right = across.start(x), min(across.start(x + w - 1) + across.size, picture.width)
        top, bottom = down.start(y), min(down.start(y + h - 1) + down.size, picture.height)
        for v in range(top, bottom):
            for u in range(left, right):
                pixels[v * picture.width + u] = colour
    return Image(picture.width, picture.height, pixels)


def wait_for(session, args, what, expected, left, top):
    deadline = time.monotonic() + WAIT
    while True:
        shown = session.screenshot().crop(session.origin[0] + left, session.origin[1] + top,
                                          expected.width, expected.height)
        problem = differences(shown, expected)
        if problem is None:
            return
        if time.monotonic() > deadline:
            write_png(os.path.join(args.work, 'shown.png'), shown)
            write_png(os.path.join(args.work, 'expected.png'), expected)
            raise Failure(f'{what}: {problem}')
        time.sleep(0.2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--program', required=True)
    parser.add_argument('--reference', required=True)
    parser.add_argument('--form', required=True)
    parser.add_argument('--work', required=True)
    parser.add_argument('--scale', type=float, required=True)
    parser.add_argument('--emulator', action='append', default=[])
    args = parser.parse_args()
    if not os.environ.get('WINEPREFIX'):
        parser.error('WINEPREFIX must name a prefix of its own (tests/win32/in_own_prefix.sh makes one)')
    scale = args.scale
    os.makedirs(args.work, exist_ok=True)
    session = Session(args)
    session.SCREEN = '2048x1536x24'  # room for the window at twice its size
    try:
        session.command(*args.emulator, 'reg', 'add', r'HKCU\Control Panel\Desktop', '/v', 'LogPixels',
                        '/t', 'REG_DWORD', '/d', str(round(96 * scale)), '/f', timeout=WAIT * 2)
        subprocess.run(['wineserver', '-w'], timeout=WAIT)
        session.start_xvfb()
        session.start_program()
        session.find_window()
        expected_size = (round(586 * scale), round(348 * scale))
        if session.size != expected_size:
            raise Failure(f'the client area is {session.size[0]}x{session.size[1]} at a scale of {scale}, '
                          f'not {expected_size[0]}x{expected_size[1]}')

        def at(name):
            c = session.controls[name]
            return (session.origin[0] + round((c['Left'] + c['Width'] / 2) * scale),
                    session.origin[1] + round((c['Top'] + c['Height'] / 2) * scale))

        session.click_screen(*at('Edit3'))
        session.command('xdotool', 'type', '--delay', '30', '10')
        session.click_screen(*at('Button1'))
        expected, left, top = widened(session.reference('sine', 'paint', 'preset:10:100:20:100'), scale)
        wait_for(session, args, f'at a scale of {scale}', expected, left, top)
        # "Disegna" has the focus: Shift+Tab takes it to the plot, the last control.
        session.command('xdotool', 'key', 'shift+Tab')
        wait_for(session, args, f'the plot focused at a scale of {scale}',
                 with_focus(expected, scale, PLOT[2], PLOT[3]), left, top)
        write_png(os.path.join(args.work, 'window.png'), session.window_picture(session.last_screen))
        print(f'at a scale of {scale}: the {expected.width}x{expected.height} device pixels of the plot '
              f'follow the rule, every one, with the focus and the crosshair too')
    except Failure as failure:
        print(f'FAILED: {failure}', file=sys.stderr)
        return 1
    finally:
        subprocess.run(['wineserver', '-k'], timeout=WAIT)
        session.stop_everything()
    return 0


if __name__ == '__main__':
    sys.exit(main())

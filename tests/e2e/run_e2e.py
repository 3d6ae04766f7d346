#!/usr/bin/env python3
"""The built program in a real X server, used as a person would.

Starts Xvfb on a display it chooses itself, starts interpolazione there,
finds its window, clicks and types with xdotool at the places the form
description gives the controls, takes screenshots with xwd and holds the
plot's pixels against the in-memory surface (e2e_plot_reference):

1. at start, the empty plot;
2. zoom 10 and colour 100, 20, 100 typed in, "Disegna": the sine, exactly;
3. "Polinomio per Punti", five points clicked, "Approssima": the polynomial in
   one random colour over the sine, exactly the in-memory sweep's pixels;
4. zoom 5 and colour 0, 160, 0 typed in, "Disegna": a second sine over all of
   that, exactly (this is what shows the typing arrived).

Then the window is closed as a window manager would close it, and the
program must end by itself with status 0. Every wait has a time-out. On a
failure the screenshot is kept and its path printed.

Needs Xvfb (Debian xvfb), xdotool and xwd (x11-apps); only Python's standard
library, and libX11 through ctypes to close the window.
"""
import argparse
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

import window_search

PLOT_W, PLOT_H = 369, 345
POINTS = [(60, 200), (120, 110), (184, 150), (250, 230), (310, 120)]
WAIT = 30.0  # seconds, for anything the program or the X server has to do
COMMAND_WAIT = 15.0  # seconds, for one xdotool or xwd call


class Failure(Exception):
    pass


# ---------------------------------------------------------------- pictures

class Image:
    """Pixels as 0xRRGGBB integers, row by row."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        return self.pixels[y * self.width + x]

    def crop(self, left, top, width, height):
        if left < 0 or top < 0 or left + width > self.width or top + height > self.height:
            raise Failure(f'the area {width}x{height} at {left},{top} is not on the '
                          f'{self.width}x{self.height} screen')
        rows = [self.pixels[(top + y) * self.width + left:(top + y) * self.width + left + width]
                for y in range(height)]
        return Image(width, height, [p for row in rows for p in row])


def read_xwd(data):
    """A ZPixmap screenshot of 24 or 32 bits per pixel, as xwd writes it."""
    header = struct.unpack('>25I', data[:100])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset, byte_order,
     _bitmap_unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class,
     red_mask, green_mask, blue_mask, _bits_per_rgb, _entries, ncolors) = header[:20]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise Failure(f'unexpected screenshot: format {pixmap_format}, {bits_per_pixel} bits per pixel')
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = 'little' if byte_order == 0 else 'big'

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    pixels = []
    for y in range(height):
        row = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        if step == 4:
            values = struct.unpack(('<' if order == 'little' else '>') + f'{width}I', row)
        else:
            values = [int.from_bytes(row[i:i + 3], order) for i in range(0, len(row), 3)]
        if (red_mask, green_mask, blue_mask) == (0xFF0000, 0xFF00, 0xFF):
            pixels.extend(v & 0xFFFFFF for v in values)
        else:
            pixels.extend((((v & red_mask) >> rs) << 16) | (((v & green_mask) >> gs) << 8)
                          | ((v & blue_mask) >> bs) for v in values)
    return Image(width, height, pixels)


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    match = re.match(rb'P6\s+(\d+)\s+(\d+)\s+255\s', data)
    if not match:
        raise Failure(f'{path} is not a PPM')
    width, height = int(match.group(1)), int(match.group(2))
    raw = data[match.end():]
    pixels = [(raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2] for i in range(0, 3 * width * height, 3)]
    return Image(width, height, pixels)


def write_png(path, image):
    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body
                + struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))

    rows = bytearray()
    for y in range(image.height):
        rows.append(0)  # no filter
        for p in image.pixels[y * image.width:(y + 1) * image.width]:
            rows += bytes(((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(chunk(b'IHDR', struct.pack('>IIBBBBB', image.width, image.height, 8, 2, 0, 0, 0)))
        f.write(chunk(b'IDAT', zlib.compress(bytes(rows), 9)))
        f.write(chunk(b'IEND', b''))


def differences(shown, expected):
    """How many pixels differ and a few of them, or None when none does."""
    wrong = [(i % shown.width, i // shown.width, s, e)
             for i, (s, e) in enumerate(zip(shown.pixels, expected.pixels)) if s != e]
    if not wrong:
        return None
    first = ', '.join(f'({x}, {y}) is {s:06x} for {e:06x}' for x, y, s, e in wrong[:5])
    return f'{len(wrong)} pixels of the plot differ from the in-memory surface: {first}'


# ---------------------------------------------------------------- the session

def read_form(path):
    """Each control's Left, Top, Width and Height from the form description."""
    controls, current = {}, None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0]
            header = re.match(r'\s*(\w+)\s*:\s*\w+\s*\{', line)
            if header:
                current = controls.setdefault(header.group(1), {})
                continue
            value = re.match(r'\s*(Left|Top|Width|Height)\s*=\s*(-?\d+)\s*$', line)
            if value and current is not None:
                current[value.group(1)] = int(value.group(2))
    return controls


class Session:
    SCREEN = '1024x768x24'  # Xvfb's screen

    def __init__(self, args):
        self.args = args
        self.work = args.work
        os.makedirs(self.work, exist_ok=True)
        self.controls = read_form(args.form)
        self.xvfb = None
        self.program = None
        self.program_log = os.path.join(self.work, 'program.log')
        self.display = None
        self.env = None
        self.window = None
        self.origin = None  # the window's client area on the screen
        self.size = None
        self.last_screen = None
        self.random_colour = None

    # -- processes

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', self.SCREEN, '-nolisten', 'tcp'],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, 'xvfb.log'), 'wb'))
        os.close(write_end)
        number = b''
        deadline = time.monotonic() + WAIT
        while not number.endswith(b'\n'):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                raise Failure(f'Xvfb told no display within {WAIT:.0f} s (see {self.work}/xvfb.log)')
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure(f'Xvfb ended before it told its display (see {self.work}/xvfb.log)')
            number += chunk
        os.close(read_end)
        self.display = ':' + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM='xcb', LC_ALL='C')
        self.env.pop('WAYLAND_DISPLAY', None)
        # For a sanitizer build: what system libraries keep is not the program's leak.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'lsan-system.supp')
        self.env['LSAN_OPTIONS'] = ':'.join(filter(None, [os.environ.get('LSAN_OPTIONS'),
                                                          f'suppressions={suppressions}']))

    def start_program(self):
        try:
            self.program = subprocess.Popen([*self.args.emulator, self.args.program], env=self.env,
                                            stdin=subprocess.DEVNULL, stdout=open(self.program_log, 'wb'),
                                            stderr=subprocess.STDOUT)
        except OSError as error:
            raise Failure(f'cannot start {self.args.program}: {error}')

    def command(self, *words, timeout=COMMAND_WAIT):
        try:
            done = subprocess.run(list(words), env=self.env, capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f'{" ".join(words)} did not finish within {timeout:.0f} s')
        if done.returncode != 0:
            raise Failure(f'{" ".join(words)} failed ({done.returncode}): {done.stderr.decode(errors="replace")}')
        return done.stdout

    def close_program(self):
        """WM_DELETE_WINDOW, as a window manager sends when the user closes the window."""
        x11 = ctypes.CDLL(ctypes.util.find_library('X11') or 'libX11.so.6')
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                        ('display', ctypes.c_void_p), ('window', ctypes.c_ulong),
                        ('message_type', ctypes.c_ulong), ('format', ctypes.c_int),
                        ('data', ctypes.c_long * 5)]

        class Event(ctypes.Union):
            _fields_ = [('message', ClientMessage), ('pad', ctypes.c_long * 24)]

        connection = x11.XOpenDisplay(self.display.encode())
        if not connection:
            raise Failure(f'cannot open the display {self.display} to close the window')
        try:
            event = Event()
            event.message.type = 33  # ClientMessage
            event.message.window = self.window
            event.message.message_type = x11.XInternAtom(connection, b'WM_PROTOCOLS', 0)
            event.message.format = 32
            event.message.data[0] = x11.XInternAtom(connection, b'WM_DELETE_WINDOW', 0)
            event.message.data[1] = 0  # CurrentTime
            x11.XSendEvent(connection, self.window, 0, 0, ctypes.byref(event))
            x11.XFlush(connection)
        finally:
            x11.XCloseDisplay(connection)
        try:
            status = self.program.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f'the program did not end within {WAIT:.0f} s of its window being closed')
        if status != 0:
            raise Failure(f'the program ended with status {status} when its window was closed')

    def stop_everything(self):
        for process in (self.program, self.xvfb):
            if process is not None and process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    # -- the screen

    def screenshot(self):
        self.last_screen = read_xwd(self.command('xwd', '-root', '-silent', '-display', self.display))
        return self.last_screen

    def plot(self, screen):
        box = self.controls['PaintBox1']
        return screen.crop(self.origin[0] + box['Left'], self.origin[1] + box['Top'], PLOT_W, PLOT_H)

    def window_picture(self, screen):
        return screen.crop(self.origin[0], self.origin[1], self.size[0], self.size[1])

    def wait_for_plot(self, what, reference, check):
        """Screenshots until check(plot) gives None; its last complaint on a time-out."""
        deadline = time.monotonic() + WAIT
        while True:
            problem = check(self.plot(self.screenshot()))
            if problem is None:
                return
            if time.monotonic() > deadline:
                raise Failure(f'{what}: {problem} (still after {WAIT:.0f} s; the in-memory surface is '
                              f'{os.path.join(self.work, reference + ".ppm")})')
            time.sleep(0.2)

    def reference(self, name, *operations):
        path = os.path.join(self.work, name + '.ppm')
        self.command(*self.args.emulator, self.args.reference, path, *operations)
        return read_ppm(path)

    # -- the user's actions

    def centre(self, name):
        c = self.controls[name]
        return self.origin[0] + c['Left'] + c['Width'] // 2, self.origin[1] + c['Top'] + c['Height'] // 2

    def click_screen(self, x, y):
        self.command('xdotool', 'mousemove', '--sync', str(x), str(y), 'click', '1')

    def click(self, name):
        self.click_screen(*self.centre(name))

    def click_plot(self, x, y):
        box = self.controls['PaintBox1']
        self.click_screen(self.origin[0] + box['Left'] + x, self.origin[1] + box['Top'] + y)

    def type_into(self, name, text):
        self.click(name)
        self.command('xdotool', 'key', '--clearmodifiers', 'ctrl+a', 'BackSpace')
        self.command('xdotool', 'type', '--delay', '30', text)

    def close_keeping_picture(self, path):
        """The window as last seen kept as a PNG, then the program closed, which must end with status 0."""
        write_png(path, self.window_picture(self.last_screen))
        self.close_program()
        print('the window closed and the program ended with status 0')

    def type_sine_settings(self, zoom, red, green, blue):
        """The zoom and the three "Color RGB" fields, typed as a user types them."""
        self.type_into('Edit3', zoom)
        for name, value in (('Edit4', red), ('Edit5', green), ('Edit6', blue)):
            self.type_into(name, value)

    # -- the test

    def find_window(self):
        try:
            ids = window_search.search('^Form1$', self.env, time.monotonic() + WAIT, wait=True)
        except window_search.SearchFailed as failure:
            raise Failure(f'no window "Form1": {failure}')
        if ids is None:
            ended = self.program.poll()
            raise Failure(f'no visible window "Form1" within {WAIT:.0f} s'
                          + ('' if ended is None else f'; the program ended with status {ended}'))
        self.window = int(ids[0])
        geometry = self.command('xdotool', 'getwindowgeometry', str(self.window)).decode()
        position = re.search(r'Position: (-?\d+),(-?\d+)', geometry)
        size = re.search(r'Geometry: (\d+)x(\d+)', geometry)
        if not position or not size:
            raise Failure(f'cannot read the window geometry: {geometry}')
        # No window manager runs: the X window is the client area, unframed.
        self.origin = (int(position.group(1)), int(position.group(2)))
        self.size = (int(size.group(1)), int(size.group(2)))

    def run(self):
        for tool in ('Xvfb', 'xdotool', 'xwd'):
            if shutil.which(tool) is None:
                raise Failure(f'{tool} is not installed (Debian packages xvfb, xdotool, x11-apps)')
        self.start_xvfb()
        self.start_program()
        self.find_window()
        print(f'window {self.window:#x} on {self.display} at {self.origin}, {self.size[0]}x{self.size[1]}')

        empty = self.reference('empty', 'paint')
        self.wait_for_plot('the plot at start', 'empty', lambda plot: differences(plot, empty))

        # "Disegna" at zoom 10 in 100, 20, 100.
        self.type_sine_settings('10', '100', '20', '100')
        self.click('Button1')
        sine = self.reference('sine', 'paint', 'preset:10:100:20:100')
        self.wait_for_plot('"Disegna" at zoom 10 in 100, 20, 100', 'sine', lambda plot: differences(plot, sine))
        print('"Disegna": the sine at zoom 10 in 100, 20, 100, every pixel as in memory')

        # The polynomial through five clicked points, in a colour of its own.
        self.click('Button4')
        for x, y in POINTS:
            self.click_plot(x, y)
        self.click('Button2')
        clicked = [f'{x},{y}' for x, y in POINTS]
        shape = self.reference('polynomial-shape', f'lagrange:10:255:255:255:points:{":".join(clicked)}')
        curve = [i for i, p in enumerate(shape.pixels) if p != 0]
        if not curve:
            raise Failure('the in-memory sweep of the polynomial sets no pixel on the plot')

        def polynomial_drawn(plot):
            colours = {plot.pixels[i] for i in curve}
            if len(colours) != 1:
                return f'the polynomial\'s {len(curve)} pixels hold {len(colours)} colours'
            colour = colours.pop()
            if any(((colour >> s) & 0xFF) == 0xFF for s in (0, 8, 16)):
                return f'its colour {colour:06x} has a component of 255, beyond Random(255)'
            expected = Image(PLOT_W, PLOT_H, list(sine.pixels))
            for i in curve:
                expected.pixels[i] = colour
            problem = differences(plot, expected)
            if problem is None:
                self.random_colour = colour
            return problem

        self.wait_for_plot('"Approssima" through five points', 'polynomial-shape', polynomial_drawn)
        print(f'"Approssima": the polynomial\'s {len(curve)} pixels as in memory, '
              f'all in {self.random_colour:06x}, the rest unchanged')
        window = self.window_picture(self.last_screen)
        write_png(os.path.join(self.work, 'window.png'), window)
        if self.args.window_shot:
            write_png(self.args.window_shot, window)

        # What is typed is what is drawn with.
        self.type_sine_settings('5', '0', '160', '0')
        self.click('Button1')
        r, g, b = self.random_colour >> 16, (self.random_colour >> 8) & 0xFF, self.random_colour & 0xFF
        both = self.reference('both', 'paint', 'preset:10:100:20:100',
                              f'lagrange:10:{r}:{g}:{b}:points:{":".join(clicked)}', 'preset:5:0:160:0')
        self.wait_for_plot('"Disegna" at zoom 5 in 0, 160, 0 over the rest', 'both',
                           lambda plot: differences(plot, both))
        print('"Disegna" again: the sine at zoom 5 in 0, 160, 0 over the rest, every pixel as in memory')
        self.close_keeping_picture(os.path.join(self.work, 'window-final.png'))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--program', required=True, help='the built interpolazione')
    parser.add_argument('--reference', required=True, help='the built e2e_plot_reference')
    parser.add_argument('--form', required=True, help="the window's form description, window/Unit1.form")
    parser.add_argument('--work', required=True, help='a folder for screenshots and logs')
    parser.add_argument('--emulator', action='append', default=[],
                        help='a word of what runs a cross-built program and reference, before them (repeated)')
    parser.add_argument('--window-shot', help='also write the window after "Approssima" here (PNG)')
    args = parser.parse_args()

    session = Session(args)
    try:
        session.run()
    except Failure as failure:
        print(f'FAILED: {failure}', file=sys.stderr)
        if session.last_screen is not None:
            path = os.path.join(args.work, 'failure.png')
            write_png(path, session.last_screen)
            print(f'the last screenshot: {path}', file=sys.stderr)
        if os.path.exists(session.program_log):
            with open(session.program_log, errors='replace') as log:
                text = log.read().strip()
            if text:
                print(f'what the program printed:\n{text}', file=sys.stderr)
        return 1
    finally:
        session.stop_everything()
    return 0


if __name__ == '__main__':
    sys.exit(main())

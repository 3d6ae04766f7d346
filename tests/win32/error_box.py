#!/usr/bin/env python3
"""The error box of the Windows window, under Wine on Xvfb, as a user meets it.

Wine draws the windows' frames itself here (its X11 driver's Managed=N), as
Windows does, so that the box is a window of its own that takes the
keyboard. A zoom of "abc" and "Disegna" must bring up the box captioned
with the application's title ("interpolazione") and showing the stop icon;
Return must close it and give the focus back to "Disegna", with its ring,
so that Space brings the box up again, and so again after another program's
window was in front; the window must then go on as before: zoom 10 and
"Disegna" draw the sine, every pixel as the in-memory surface has it; and
Shift+Tab back through the design's tab order from the last colour field
must reach "Disegna", which Return presses; and closing the window ends the
program with status 0. (The box's text is the
replay tool's to check: its "error" lines are held against Linux's.)
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from run_e2e import Failure, Session, differences, read_xwd, write_png, WAIT  # noqa: E402
from window_search import SearchFailed, search  # noqa: E402

CLIENT = (586, 348)  # the design's client area


def visible(session, name):
    """The id of the shown window of that name, or None when there is none."""
    try:
        ids = search(f'^{name}$', session.env, time.monotonic() + WAIT)
    except SearchFailed as failure:
        raise Failure(f'cannot look for a window "{name}": {failure}')
    if ids is None:
        raise Failure(f'xdotool did not tell within {WAIT:.0f} s whether a window "{name}" is shown')
    return ids[0] if ids else None


FOCUS = 0x1a5fb4  # the focus ring's colour


def ring_round(session, name):
    """Whether the focus ring is shown round the control: two pixels out on its left and right."""
    c = session.controls[name]
    screen = session.screenshot()
    middle = session.origin[1] + c['Top'] + c['Height'] // 2
    return all(screen.at(session.origin[0] + x, middle) == FOCUS
               for x in (c['Left'] - 2, c['Left'] + c['Width'] + 1))


def space_presses_disegna(session, after):
    """After `after`, the ring round "Disegna", and Space on it brings up the box again (the zoom is
    still "abc"), which Return closes."""
    wait_until(f'no focus ring round "Disegna" after {after}', lambda: ring_round(session, 'Button1'))
    session.command('xdotool', 'key', 'space')
    wait_until(f'Space after {after} did not press "Disegna" (no error box)',
               lambda: visible(session, 'interpolazione'))
    session.command('xdotool', 'key', 'Return')
    wait_until('the error box still open after Return', lambda: visible(session, 'interpolazione') is None)


def wait_until(what, condition):
    deadline = time.monotonic() + WAIT
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f'{what} within {WAIT:.0f} s')
        time.sleep(0.1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--program', required=True)
    parser.add_argument('--reference', required=True)
    parser.add_argument('--form', required=True)
    parser.add_argument('--work', required=True)
    parser.add_argument('--emulator', action='append', default=[])
    args = parser.parse_args()
    if not os.environ.get('WINEPREFIX'):
        parser.error('WINEPREFIX must name a prefix of its own (tests/win32/in_own_prefix.sh makes one)')
    os.makedirs(args.work, exist_ok=True)
    session = Session(args)
    try:
        session.command(*args.emulator, 'reg', 'add', r'HKCU\Software\Wine\X11 Driver', '/v', 'Managed',
                        '/d', 'N', '/f', timeout=WAIT * 2)
        subprocess.run(['wineserver', '-w'], timeout=WAIT)
        session.start_xvfb()
        session.start_program()
        session.find_window()
        # The X window is the whole window, Wine's frame included: a border
        # on three sides, the caption bar above.
        border = (session.size[0] - CLIENT[0]) // 2
        session.origin = (session.origin[0] + border, session.origin[1] + session.size[1] - CLIENT[1] - border)
        session.size = CLIENT

        session.type_into('Edit3', 'abc')
        session.click('Button1')
        box = wait_until('no error box "interpolazione"', lambda: visible(session, 'interpolazione'))
        picture = read_xwd(session.command('xwd', '-id', str(box), '-silent', '-display', session.display))
        write_png(os.path.join(args.work, 'error-box.png'), picture)
        red = sum(1 for p in picture.pixels if (p >> 16) > 180 and ((p >> 8) & 0xFF) < 90 and (p & 0xFF) < 90)
        if red < 20:
            raise Failure(f'the error box shows no stop icon ({red} red pixels; {args.work}/error-box.png)')
        print(f'the error box "interpolazione" with the stop icon ({picture.width}x{picture.height})')

        session.command('xdotool', 'key', 'Return')
        wait_until('the error box still open after Return', lambda: visible(session, 'interpolazione') is None)
        print('Return closed it')

        # The focus back on "Disegna", ringed, and Space presses it again:
        # the same box.
        space_presses_disegna(session, 'the error box')
        print('the focus back on "Disegna", its ring shown, and Space pressed it again: the box again, closed')

        # Another program's window in front (a second copy of the program,
        # over this one, activated by a click on its plot) and closed with
        # Alt+F4: this window is active again, with the focus on "Disegna".
        other = subprocess.Popen([*args.emulator, args.program], env=session.env, stdin=subprocess.DEVNULL,
                                 stdout=open(os.path.join(args.work, 'other.log'), 'wb'), stderr=subprocess.STDOUT)
        try:
            def shown_other():
                ids = search('^Form1$', session.env, time.monotonic() + WAIT) or []
                return [i for i in ids if int(i) != session.window]
            wait_until('no second window "Form1"', shown_other)
            session.click_plot(300, 300)
            session.command('xdotool', 'key', 'alt+F4')
            other.wait(timeout=WAIT)
        finally:
            if other.poll() is None:
                other.kill()
                other.wait()
        space_presses_disegna(session, "another program's window")
        print('another program\'s window in front and closed: the focus back on "Disegna", ringed, Space pressing it')

        session.type_into('Edit3', '10')
        session.click('Button1')
        sine = session.reference('sine', 'paint', 'preset:10:100:20:100')
        session.wait_for_plot('"Disegna" after the error box', 'sine', lambda plot: differences(plot, sine))
        print('"Disegna" after it: the sine at zoom 10, every pixel as in memory')

        # The keyboard: from the last colour field back through the design's
        # tab order to "Disegna" (Shift+Tab eight times: Edit5, Edit4, Edit3,
        # ListBox1, Edit2, Button3, Button2, Button1), and Return presses it.
        session.type_sine_settings('5', '0', '160', '0')
        session.command('xdotool', 'key', '--delay', '50', *(['shift+Tab'] * 8), 'Return')
        both = session.reference('both', 'paint', 'preset:10:100:20:100', 'preset:5:0:160:0')
        session.wait_for_plot('Return on "Disegna", reached with Shift+Tab', 'both',
                              lambda plot: differences(plot, both))
        print('Shift+Tab through the tab order to "Disegna" and Return: the sine at zoom 5 over the other')
        session.close_keeping_picture(os.path.join(args.work, 'window.png'))
    except Failure as failure:
        print(f'FAILED: {failure}', file=sys.stderr)
        return 1
    finally:
        subprocess.run(['wineserver', '-k'], timeout=WAIT)
        session.stop_everything()
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/python3
"""A session with the keyboard alone, heard as a screen reader hears it.

Drives the running interpolazione, just opened, with xdotool's keys: "Disegna",
"Approssima" with no point, points entered on the plot with the arrows and
Space or Return (one refused), "Approssima" through them, "Cancella"; and at each step reads over AT-SPI what a screen reader
is told: the control the focus moved to (role, name, description), the
polite announcements, the descriptions that changed, the lists' new
children. Prints the session as a transcript (--transcript FILE too) and
fails on a step that is not told as expected. Run by run_atspi.sh with
Debian's python3 (python3-pyatspi), with DISPLAY set.
"""
import argparse
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_tree import find_window

SETTLE = 0.6   # seconds to gather the events of a step
KEY_GAP = 0.15  # seconds between two keys of a step
WAIT = 10.0   # seconds a step may take to be told

EVENTS = [
    'object:state-changed:focused',
    'object:announcement',
    'object:property-change:accessible-description',
    'object:children-changed',
]


class Listener:
    """Keeps what the program tells the accessibility bus."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.on_event, *EVENTS)

    def on_event(self, event):
        try:
            source = event.source
            role, name = source.getRoleName(), source.name
        except Exception:  # an object gone meanwhile
            role, name = '?', '?'
        if event.type.startswith('object:state-changed:focused'):
            if event.detail1 == 1:
                self.heard.append(('focus', role, name, source.description))
        elif event.type.startswith('object:announcement'):
            self.heard.append(('announcement', role, name, str(event.any_data)))
        elif event.type.startswith('object:property-change:accessible-description'):
            # As a screen reader does: the object's words when the event is
            # taken (the keys are pressed one at a time, the events of each
            # taken before the next).
            self.heard.append(('description', role, name, source.description))
        elif event.type.startswith('object:children-changed'):
            child = event.any_data
            self.heard.append(('children-changed', role, name,
                               f'{event.type.split(":")[-1]} {getattr(child, "name", "")}'))

    def pump(self, seconds):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def take(self):
        heard, self.heard = self.heard, []
        return heard


def focused(window):
    """The control that has the focus now, as a screen reader finds it."""
    for i in range(window.childCount):
        child = window.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_FOCUSED):
            return ('focus', child.getRoleName(), child.name, child.description)
    return None


def heard_lines(heard):
    """The transcript of a step: a run of descriptions of one object (one
    for each key of a move) told once, as its last, with how many there were."""
    lines = []
    run = 0
    for i, (kind, role, name, text) in enumerate(heard):
        following = heard[i + 1] if i + 1 < len(heard) else None
        if kind == 'description' and following is not None and following[:3] == (kind, role, name):
            run += 1
            continue
        times = f' ({run + 1} changes, the last)' if run else ''
        run = 0
        lines.append(f'   {kind}{times}: {role} "{name}"' + (f': {text}' if text else ''))
    return lines


def press(window, keys, listener):
    """The keys one after the other, the events of each taken before the next."""
    for one in keys.split():
        subprocess.run(['xdotool', 'key', '--window', window, one], check=True)
        listener.pump(KEY_GAP)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--window', required=True, help="the X window's id (xdotool)")
    parser.add_argument('--transcript', help='also write the transcript here')
    args = parser.parse_args()
    window = find_window()
    listener = Listener()
    subprocess.run(['xdotool', 'windowfocus', '--sync', args.window], check=True)
    listener.pump(SETTLE)
    listener.take()

    # What a step must be told: (kind, role, name, text) with None for any;
    # the text is matched from its start.
    def told(kind, role=None, name=None, text=None):
        return (kind, role, name, text)

    # The plot once "Disegna" has been pressed.
    drawn = 'Assi cartesiani, una curva: sin x, zoom 10, colore 100, 20, 100.'
    steps = [
        ('the window opened: the focus on "Disegna", the first control', None,
         [told('focus', 'push button', 'Disegna', '')]),
        ('Return: "Disegna" draws the sine', 'Return',
         [told('description', 'chart', 'Grafico', drawn),
          told('announcement', text='Curva disegnata: sin x, zoom 10, colore 100, 20, 100.')]),
        ('Tab: "Approssima"', 'Tab', [told('focus', 'push button', 'Approssima')]),
        ('Return: "Approssima" with no point', 'Return',
         [told('announcement', text='Approssima: nessun punto inserito.')]),
        ('Shift+Tab twice: back past "Disegna" to the plot, the last control', 'shift+Tab shift+Tab',
         [told('focus', 'chart', 'Grafico', f'{drawn} Mirino in colonna 184, riga 172: x -0.05, y 0.05.')]),
        ('Shift+Left eight times, Shift+Up: the crosshair moves', ' '.join(['shift+Left'] * 8) + ' shift+Up',
         [told('description', 'chart', 'Grafico', f'{drawn} Mirino in colonna 104, riga 162: x -8.05, y 1.05.')]),
        ('Space: a point entered there', 'space',
         [told('announcement', text='Punto 1 inserito: x -8.05, y 1.05.'),
          told('children-changed', 'list', 'Ascisse dei punti', 'add -8.05'),
          told('children-changed', 'list', 'Ordinate dei punti', 'add 1.05')]),
        ('Down: the same column, told as refused before Space', 'Down',
         [told('description', 'chart', 'Grafico',
               f'{drawn} Mirino in colonna 104, riga 163: x -8.05, y 0.95, ascissa già inserita.')]),
        ('Space: refused, and why', 'space',
         [told('announcement', text="Punto rifiutato: l'ascissa -8.05 è già inserita.")]),
        ('Shift+Right ten times, Shift+Up three times, Return: a second point',
         ' '.join(['shift+Right'] * 10 + ['shift+Up'] * 3) + ' Return',
         [told('announcement', text='Punto 2 inserito: x 1.95, y 3.95.')]),
        ('Shift+Right six times, Shift+Down nine times, Space: a third point',
         ' '.join(['shift+Right'] * 6 + ['shift+Down'] * 9) + ' space',
         [told('announcement', text='Punto 3 inserito: x 7.95, y -5.05.')]),
        ('Tab: from the plot round to "Disegna"', 'Tab', [told('focus', 'push button', 'Disegna')]),
        ('Tab: "Approssima"', 'Tab', [told('focus', 'push button', 'Approssima')]),
        ('Return: the polynomial through the three points drawn', 'Return',
         [told('announcement', text='Curva disegnata: polinomio di Lagrange per 3 punti di sin x, zoom 10, colore '),
          told('description', 'chart', 'Grafico',
               'Assi cartesiani, 2 curve: sin x, zoom 10, colore 100, 20, 100; polinomio di Lagrange per 3 punti')]),
        ('Tab: "Cancella"', 'Tab', [told('focus', 'push button', 'Cancella')]),
        ('Return: the plot, the points and the lists emptied', 'Return',
         [told('description', 'chart', 'Grafico', 'Assi cartesiani, nessuna curva.'),
          told('children-changed', 'list', 'Ascisse dei punti', 'remove'),
          told('children-changed', 'list', 'Ordinate dei punti', 'remove')]),
    ]

    def matches(expected, heard):
        return all(want is None or (got.startswith(want) if i == 3 else got == want)
                   for i, (want, got) in enumerate(zip(expected, heard)))

    problems = []
    transcript = []
    for number, (what, keys, expected) in enumerate(steps, 1):
        if keys:
            press(args.window, keys, listener)
        heard = [] if keys else [h for h in [focused(window)] if h is not None]
        deadline = time.monotonic() + WAIT
        while True:
            listener.pump(SETTLE)
            heard += listener.take()
            missing = [e for e in expected if not any(matches(e, h) for h in heard)]
            if not missing or time.monotonic() > deadline:
                break
        transcript.append(f'{number}. {what}' + (f' [keys: {keys}]' if keys else ''))
        transcript += heard_lines(heard)
        for e in missing:
            problems.append(f'step {number} ({what}): not told {e}')
    print('\n'.join(transcript))
    if args.transcript:
        with open(args.transcript, 'w', encoding='utf-8') as f:
            f.write('\n'.join(transcript) + '\n')
    for problem in problems:
        print('FAILED:', problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())

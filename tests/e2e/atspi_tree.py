#!/usr/bin/python3
"""The window as a screen reader reads it over AT-SPI.

Finds the running interpolazione on the accessibility bus, checks that its
window is a frame, the role, name and labels of every control and the
plot's description; with --after
DESCRIPTION, waits for the plot's description to become that. Run by
run_atspi.sh with Debian's python3 (python3-pyatspi).
"""
import argparse
import sys
import time

import pyatspi

WAIT = 20.0

# role, name, the label that names it (or None), in the window's order.
EXPECTED = [
    ('chart', 'Grafico', None),
    ('label', 'Grado del Polinomio', None),
    ('label', 'Numero Punti', None),
    ('label', 'Zoom', None),
    ('label', 'Color RGB', None),
    ('text', 'Numero Punti', 'Numero Punti'),
    ('push button', 'Disegna', None),
    ('push button', 'Approssima', None),
    ('push button', 'Cancella', None),
    ('text', 'Grado del Polinomio', 'Grado del Polinomio'),
    ('list', 'Ascisse dei punti', None),
    ('text', 'Zoom', 'Zoom'),
    ('text', 'Color RGB: rosso', None),
    ('text', 'Color RGB: verde', None),
    ('text', 'Color RGB: blu', None),
    ('push button', 'Funzione Preimpostata', None),
    ('list', 'Ordinate dei punti', None),
]


def find_window():
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == 'interpolazione':
                for j in range(app.childCount):
                    window = app.getChildAtIndex(j)
                    if window is not None and window.name == 'Form1' and window.childCount >= len(EXPECTED):
                        return window
        time.sleep(0.2)
    sys.exit(f'FAILED: no window Form1 of interpolazione on the accessibility bus within {WAIT:.0f} s')


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(k).name for k in range(relation.getNTargets())]
    return []


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--description', required=True, help="the plot's description expected")
    args = parser.parse_args()
    window = find_window()
    controls = [window.getChildAtIndex(i) for i in range(window.childCount)]
    read = [(c.getRoleName(), c.name, labelled_by(c)) for c in controls]
    problems = []
    if window.getRoleName() != 'frame':
        problems.append(f'the window is a {window.getRoleName()}, not a frame')
    for role, name, label in EXPECTED:
        matches = [r for r in read if r[0] == role and r[1] == name]
        if not matches:
            problems.append(f'no {role} named "{name}"')
        elif label is not None and all(r[2] != [label] for r in matches):
            problems.append(f'the {role} "{name}" is not labelled by "{label}": {matches}')
    unnamed = [r for r in read if not r[1]]
    if unnamed:
        problems.append(f'controls without a name: {unnamed}')
    deadline = time.monotonic() + WAIT
    chart = next((c for c in controls if c.getRoleName() == 'chart'), None)
    while chart is not None and chart.description != args.description and time.monotonic() < deadline:
        time.sleep(0.2)
    if chart is not None and chart.description != args.description:
        problems.append(f'the plot says "{chart.description}", not "{args.description}"')
    for problem in problems:
        print('FAILED:', problem, file=sys.stderr)
    if problems:
        print('the tree read:', *read, sep='\n  ', file=sys.stderr)
        return 1
    print(f'{len(EXPECTED)} controls named as expected; the plot: "{args.description}"')
    return 0


if __name__ == '__main__':
    sys.exit(main())

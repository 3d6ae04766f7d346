#!/usr/bin/env python3
"""Windows of an X server found by their name with xdotool, as the tests
find the program's window.

xdotool dies of an X error ("BadWindow (invalid Window parameter)") when a
window vanishes while it walks the tree of windows: asked about it after it
went. Wine makes and destroys windows of its own at start, and toolkits do
too, so such a search is made again, until the same deadline; any other
failure of xdotool is told as xdotool tells it.

As a command, for the shell scripts: waits for a window and prints its id.
  window_search.py [--any] --timeout SECONDS NAME
NAME is a regular expression of the whole name (e.g. '^Form1$'); with --any
a window that is not shown counts too. Exits 1, saying why, when none came.
"""
import argparse
import subprocess
import sys
import time

VANISHED = 'BadWindow'  # in xdotool's message when a window went while it looked


class SearchFailed(Exception):
    """xdotool failed for another reason than a window that vanished."""


def search(name, env, deadline, wait=False, visible=True):
    """The ids of the windows whose name matches name, by xdotool search.

    With wait, xdotool waits until there is one. None when deadline (of
    time.monotonic()) passed first; without wait, [] when there is none.
    """
    words = ['xdotool', 'search', *(['--sync'] if wait else []), *(['--onlyvisible'] if visible else []),
             '--name', name]
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return None
        try:
            done = subprocess.run(words, env=env, capture_output=True, timeout=remaining)
        except subprocess.TimeoutExpired:
            return None
        ids = [int(word) for word in done.stdout.split()]
        message = done.stderr.decode(errors='replace')
        if done.returncode == 0 and ids:
            return ids
        if VANISHED in message:
            time.sleep(min(0.1, max(0.0, deadline - time.monotonic())))
            continue
        if done.returncode == 1 and not message.strip() and not wait:
            return []  # xdotool's answer when no window matches
        raise SearchFailed(message.strip() or f'xdotool ended with status {done.returncode}')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--timeout', type=float, required=True, help='seconds to wait for the window')
    parser.add_argument('--any', action='store_true', help='a window not shown counts too')
    parser.add_argument('name', help="a regular expression of the window's name")
    args = parser.parse_args()
    try:
        ids = search(args.name, None, time.monotonic() + args.timeout, wait=True, visible=not args.any)
    except SearchFailed as failure:
        print(f'no window {args.name}: {failure}', file=sys.stderr)
        return 1
    if ids is None:
        print(f'no window {args.name} within {args.timeout:g} s', file=sys.stderr)
        return 1
    print(ids[0])
    return 0


if __name__ == '__main__':
    sys.exit(main())

#!/usr/bin/env bash
# Runs a test in a Wine prefix of its own, a copy of the run's one prefix
# (scripts/windows.sh template), and removes the copy when the test ends,
# however it ends, so that no test leaves a prefix behind. With --display, on an X display of
# its own too (Wine's desktop keeps the display of the first program started
# in its prefix), waited for until it answers. The test's status is this
# script's.
# Usage: in_own_prefix.sh [--display] PREFIX COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$top/tests/support/answering.sh"
display=0
if [ "${1:-}" = --display ]; then display=1; shift; fi
[ "$#" -ge 2 ] || { echo "usage: in_own_prefix.sh [--display] PREFIX COMMAND [ARGS...]" >&2; exit 2; }
export WINEPREFIX=$(realpath -m "$1")
shift

xvfb=""
finish() {
  wineserver -k 2>/dev/null || true  # 1 when none runs
  timeout 60 wineserver -w 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
}
trap finish EXIT
rm -rf "$WINEPREFIX"
"$top/scripts/windows.sh" prefix || { echo "FAILED: no Wine prefix in $WINEPREFIX" >&2; exit 1; }

if [ "$display" = 1 ]; then
  mkdir -p "$WINEPREFIX.x"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WINEPREFIX.x/display" 2>"$WINEPREFIX.x/xvfb.log" &
  xvfb=$!
  deadline=$((SECONDS + ANSWER_WAIT))
  until [ -s "$WINEPREFIX.x/display" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
  [ -s "$WINEPREFIX.x/display" ] ||
    { cat "$WINEPREFIX.x/xvfb.log" >&2; echo "FAILED: Xvfb told no display within $ANSWER_WAIT s" >&2; exit 1; }
  export DISPLAY=:$(tr -d '\n' <"$WINEPREFIX.x/display")
  rm -rf "$WINEPREFIX.x"
  wait_until_answers "the X display $DISPLAY (Xvfb)" x_display_answers "$DISPLAY"
fi
status=0
"$@" || status=$?
exit "$status"

#!/usr/bin/env bash
# Runs a command on an X display, for a browser with no headless mode
# (WebKitGTK): the one in SHARED_DISPLAY/display where display.sh has started
# it for every test, or else one of its own (an Xvfb, ended with it).
#   tests/web/on_display.sh COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${SHARED_DISPLAY:-}" ] && [ -s "$SHARED_DISPLAY/display" ]; then
  DISPLAY=$(cat "$SHARED_DISPLAY/display") exec "$@"
fi
. "$here/../support/answering.sh"

scratch=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r -t "$ANSWER_WAIT" display <"$scratch/display" || true
[ -n "$display" ] || { cat "$scratch/xvfb.log" >&2; echo "FAILED: Xvfb told no display within $ANSWER_WAIT s" >&2; exit 1; }
wait_until_answers "the X display :$display (Xvfb)" x_display_answers ":$display" ||
  { cat "$scratch/xvfb.log" >&2; exit 1; }
DISPLAY=:$display "$@"

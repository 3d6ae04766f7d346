#!/usr/bin/env bash
# One X display for every page test that needs one (WebKitGTK has no
# headless mode), started before the first of them and ended after the last:
# the setup and the cleanup of a CTest fixture. With an X server for each
# test file, side by side on two busy cores, about one MiniBrowser in a dozen
# was refused its display ("cannot open display") and its session never
# came; with one server for all of them, none was in the same runs.
#   tests/web/display.sh start DIR   an Xvfb; its display into DIR/display
#   tests/web/display.sh stop DIR    that Xvfb ended
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/answering.sh"

what=${1:?start or stop}
dir=${2:?the folder of the display}
case $what in
start)
  mkdir -p "$dir"
  rm -f "$dir/display" "$dir/display.fifo"
  mkfifo "$dir/display.fifo"
  # Its own session, its output in a file: it outlives this script, and
  # CTest does not wait on it.
  setsid Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display.fifo" \
    >"$dir/xvfb.log" 2>&1 </dev/null &
  echo $! >"$dir/pid"
  display=""
  read -r -t "$ANSWER_WAIT" display <"$dir/display.fifo" || true
  rm -f "$dir/display.fifo"
  [ -n "$display" ] || { cat "$dir/xvfb.log" >&2; echo "FAILED: Xvfb told no display within $ANSWER_WAIT s" >&2; exit 1; }
  wait_until_answers "the X display :$display (Xvfb)" x_display_answers ":$display" ||
    { cat "$dir/xvfb.log" >&2; exit 1; }
  echo ":$display" >"$dir/display"
  echo "the page tests' display: :$display"
  ;;
stop)
  if [ -s "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
  fi
  rm -f "$dir/pid" "$dir/display"
  ;;
*)
  echo "tests/web/display.sh start|stop DIR" >&2
  exit 2
  ;;
esac

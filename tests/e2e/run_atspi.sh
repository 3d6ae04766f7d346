#!/usr/bin/env bash
# The real program under Xvfb read over AT-SPI, as a screen reader reads it:
# on a private session bus with its own accessibility bus, every control's
# name and label (atspi_tree.py) and the plot's description at start; then a
# session with the keyboard alone, from "Disegna" pressed with Return to a
# curve drawn by "Approssima" through points entered on the plot, with what
# a screen reader is told at each step (atspi_session.py; the transcript also
# in ATSPI_TRANSCRIPT when that names a file); then the names again. Exits 77 (skipped) when the Debian
# packages xvfb, xdotool, dbus-daemon, at-spi2-core or python3-pyatspi are
# missing.
# Usage: run_atspi.sh [EMULATOR...] PROGRAM (the emulator and its options
# run a cross-built program)
set -euo pipefail
program=("$@")
here=$(dirname "$0")
launcher=/usr/libexec/at-spi-bus-launcher

if [ "${INSIDE_SESSION:-}" != 1 ]; then
  for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
  [ -x "$launcher" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
  # A runtime folder of its own from the start: the accessibility bus's
  # socket is made there (without one, in ~/.cache/at-spi/bus, where another
  # run's session would take it over).
  runtime=$(mktemp -d)
  status=0
  env INSIDE_SESSION=1 XDG_RUNTIME_DIR="$runtime" timeout 270 dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi
. "$here/../support/answering.sh"

scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$scratch"' EXIT
"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
pids+=($!)
# The program and every reader register with the accessibility bus's
# registry: each of them waits 25 s for its answer, then gives up. Started
# only once the launcher has the bus and the registry answers on it.
a11y_address() {
  dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' '
}
registry_answers() {
  dbus-send --bus="$(a11y_address)" --print-reply --reply-timeout=5000 --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping
}
wait_until_answers "the accessibility bus (at-spi-bus-launcher)" a11y_address ||
  { cat "$scratch/launcher.log" >&2; exit 1; }
wait_until_answers "the accessibility registry (at-spi2-registryd)" registry_answers ||
  { cat "$scratch/launcher.log" >&2; exit 1; }
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t "$ANSWER_WAIT" display <"$scratch/display" || true
[ -n "$display" ] || { cat "$scratch/xvfb.log" >&2; echo "FAILED: Xvfb told no display within $ANSWER_WAIT s" >&2; exit 1; }
wait_until_answers "the X display :$display (Xvfb)" x_display_answers ":$display" ||
  { cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${program[@]}" >"$scratch/program.log" 2>&1 &
pids+=($!)
window=$(/usr/bin/python3 "$here/window_search.py" --timeout 60 '^Form1$') || true
[ -n "$window" ] || { cat "$scratch/program.log" >&2; echo "FAILED: no window Form1" >&2; exit 1; }

/usr/bin/python3 "$here/atspi_tree.py" --description "Assi cartesiani, nessuna curva."
# The keyboard alone from there: "Disegna" pressed with Return, points entered
# with the crosshair, one refused, "Approssima" with none and with three,
# "Cancella".
xdotool windowfocus --sync "$window"
/usr/bin/python3 "$here/atspi_session.py" --window "$window" ${ATSPI_TRANSCRIPT:+--transcript "$ATSPI_TRANSCRIPT"}
# Every control still named as it was, the plot empty again.
/usr/bin/python3 "$here/atspi_tree.py" --description "Assi cartesiani, nessuna curva."

#!/usr/bin/env bash
# Runs COMMAND... with a sound server of its own: a PulseAudio user daemon
# on a private runtime folder, whose one device is a null sink named
# "recorded" (44.1 kHz, 16-bit stereo), and PULSE_SERVER naming it for the
# command. Nothing of another server is touched (the machine's, the user's):
# no default configuration, no autospawn, no session bus, its own home; the
# server ends with the command.
# Usage: with_sound_server.sh COMMAND...
set -euo pipefail
. "$(dirname "$0")/../support/answering.sh"

dir=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state
export PULSE_CLIENTCONFIG=$(cd "$(dirname "$0")" && pwd)/pulse-client.conf PULSE_SERVER=unix:$dir/native
env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY HOME="$dir" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --realtime=no --high-priority=no --log-target=stderr --log-level=error \
    -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
    -L "module-null-sink sink_name=recorded rate=44100 channels=2 format=s16le" \
    2>"$dir/server.log" &
pid=$!
if ! wait_until_answers "PulseAudio (null sink)" pactl info; then
  cat "$dir/server.log" >&2
  exit 1
fi
status=0
"$@" || status=$?
exit "$status"

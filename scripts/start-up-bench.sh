#!/usr/bin/env bash
# How long interpolazione takes from its start to its window's first frame,
# against a bare Qt window of the same size (bench/BareWindow.cpp), on a
# private X server with a black ground and no window manager. Each program is
# started RUNS times (default 40) by bench/first_frame, which reads a pixel of
# the screen every 0.2 ms until the window is drawn there; then hyperfine
# times the same one-shot runs as whole processes.
# Usage: scripts/start-up-bench.sh [RUNS]
# Pin it to quiet cores for steady figures: taskset -c 12-14 scripts/start-up-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-40}
case "$runs" in
  '' | *[!0-9]* | 0) echo "usage: scripts/start-up-bench.sh [RUNS], RUNS >= 1" >&2; exit 2 ;;
esac

scripts/deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target interpolazione first_frame bare_window >/dev/null
build=build/release
program=$build/window/interpolazione
bare=$build/bench/bare_window
first_frame=$build/bench/first_frame

scratch=$(mktemp -d)
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; }; rm -rf "$scratch"' EXIT

# A private X server on a display of its own choosing, started only once it
# answers. Each try takes a display number of its own above those the tests'
# servers pick (-displayfd from 0 up, at the same time on a busy machine):
# Xvfb refuses a number whose lock another server holds, and writes it to
# its -displayfd once it accepts connections; the server must then still be
# ours and answer.
start_display() {
  for try in 1 2 3 4 5 6 7 8; do
    local number=$((200 + RANDOM % 800))
    rm -f "$scratch/ready"
    mkfifo "$scratch/ready"
    Xvfb ":$number" -displayfd 3 -br -nolisten tcp -screen 0 1024x768x24 3>"$scratch/ready" \
      >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local ready=""
    read -r -t 30 ready <"$scratch/ready" || true
    if [ "$ready" = "$number" ] && kill -0 "$xvfb_pid" 2>/dev/null &&
      xdpyinfo -display ":$number" >/dev/null 2>&1; then
      display=$number
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    echo "display :$number not ready (try $try): $(tail -n 1 "$scratch/xvfb.log")" >&2
  done
  cat "$scratch/xvfb.log" >&2
  echo "Xvfb did not start" >&2
  exit 1
}
display=""
start_display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The median of RUNS starts; first_frame's own message, and nothing else,
# where a start fails.
median() {
  local out
  if ! out=$("$first_frame" --runs "$runs" "$@"); then
    echo "first_frame failed for $*" >&2
    exit 1
  fi
  sed -n 's/^median \([0-9.]*\) ms.*/\1/p' <<<"$out"
}
# Alternated, so that whatever else the machine does weighs on all alike.
bare_ms=() text_ms=() program_ms=()
for round in 1 2 3; do
  bare_ms+=("$(median "$bare")")
  text_ms+=("$(median "$bare" --text)")
  program_ms+=("$(median "$program")")
done
middle() { printf '%s\n' "$@" | sort -g | sed -n 2p; }
b=$(middle "${bare_ms[@]}")
t=$(middle "${text_ms[@]}")
p=$(middle "${program_ms[@]}")
echo "first frame, median of $runs starts (middle of 3 rounds):"
echo "  bare Qt window            $b ms   (rounds: ${bare_ms[*]})"
echo "  bare Qt window, one text  $t ms   (rounds: ${text_ms[*]})"
echo "  interpolazione            $p ms   (rounds: ${program_ms[*]})"
awk -v p="$p" -v b="$b" -v t="$t" 'BEGIN { printf "  ratio to the bare window %.2f, to the one with a text %.2f\n", p / b, p / t }'

if command -v hyperfine >/dev/null; then
  # The programs' output in a file, shown where a run fails.
  hyperfine -N --warmup 3 --runs "$runs" --output "$scratch/hyperfine-output.txt" \
    -n "bare Qt window" "$first_frame $bare" \
    -n interpolazione "$first_frame $program" ||
    { tail -n 5 "$scratch/hyperfine-output.txt" >&2; exit 1; }
fi

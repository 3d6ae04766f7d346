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
mkfifo "$scratch/display"
Xvfb -displayfd 3 -br -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

median() { "$first_frame" --runs "$runs" "$@" 2>/dev/null | sed -n 's/^median \([0-9.]*\) ms.*/\1/p'; }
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
  hyperfine -N --warmup 3 --runs "$runs" \
    -n "bare Qt window" "$first_frame $bare" \
    -n interpolazione "$first_frame $program"
fi

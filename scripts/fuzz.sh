#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang into build/fuzz and
# runs each for SECONDS (default 60), starting from a scratch copy of its
# committed corpus under tests/fuzz/corpus/<name>/, so the committed corpus
# is never written to. Fails when any target finds a crash, a hang or a
# wrong answer; the input that did it is left in build/fuzz/run/<name>/.
# Usage: scripts/fuzz.sh [SECONDS]
# Needs the Debian packages clang and libclang-rt-14-dev (and cmake, make),
# which it installs when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
# libFuzzer takes a total time of 0 as "no limit", so at least 1 s.
case "$seconds" in
  '' | *[!0-9]* | 0 | 00*) echo "usage: scripts/fuzz.sh [SECONDS], SECONDS >= 1" >&2; exit 2 ;;
esac

scripts/deps.sh fuzz
build=build/fuzz
cmake -S tests/fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)"

targets=$(cat "$build/fuzz_targets.txt")

failed=()
summary=()
for name in $targets; do
  echo "=== fuzz $name, ${seconds} s ==="
  work="$PWD/$build/run/$name"
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp tests/fuzz/corpus/"$name"/* "$work/corpus/"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="$work/")
  if [ -f "tests/fuzz/$name.dict" ]; then
    options+=(-dict="tests/fuzz/$name.dict")
  fi
  status=0
  "$build/fuzz_$name" "${options[@]}" "$work/corpus" 2>&1 | tee "$work/log" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
  summary+=("$name: ${runs:-?} executions in ${seconds} s, exit status $status")
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
  fi
done

echo "=== fuzz summary ==="
printf '%s\n' "${summary[@]}"
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (inputs in $build/run/<name>/)" >&2
  exit 1
fi

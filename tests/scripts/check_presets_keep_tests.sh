#!/usr/bin/env bash
# A preset's build folder keeps its tests and benchmarks whatever configured
# it before: a folder once configured without them (as a build of the program
# alone does) gets them back from the next `cmake --preset`, so that the
# commands that build and run them work in any order.
# Usage: check_presets_keep_tests.sh SOURCE_DIR CMAKE
set -euo pipefail
source_dir=$1
cmake=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"

for preset in release soft; do
  folder=$scratch/$preset
  "$cmake" --preset "$preset" -B "$folder" -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF >"$scratch/log" 2>&1 ||
    { cat "$scratch/log" >&2; exit 1; }
  "$cmake" --preset "$preset" -B "$folder" >"$scratch/log" 2>&1 || { cat "$scratch/log" >&2; exit 1; }
  targets=$("$cmake" --build "$folder" --target help)
  for target in core_tests sweep_bench outcome_digest; do
    if ! grep -qx "\.\.\. $target" <<<"$targets"; then
      echo "FAIL: preset $preset, after a build without tests: no target $target" >&2
      exit 1
    fi
  done
done
echo "the presets' folders get their tests and benchmarks back"

#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# The program alone is built, in a folder of its own (build/run), so that the
# presets' folders keep their tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset release -B build/run -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF
cmake --build build/run -j "$(nproc)" --target interpolazione
exec build/run/window/interpolazione "$@"

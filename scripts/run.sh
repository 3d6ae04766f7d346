#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset release -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)"
if [ ! -x build/release/window/interpolazione ]; then
  echo "The window is not there yet: only the plotting half has been built."
  exit 0
fi
exec build/release/window/interpolazione "$@"

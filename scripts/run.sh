#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# The program alone is built (preset run, in build/run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset run
cmake --build --preset run -j "$(nproc)"
exec build/run/window/interpolazione "$@"

#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch and runs every test:
# the optimised build, the whole suite again with the software Extended in
# place of the x87 unit, and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then lintian on the Debian package, then the
# page of the browser's build in headless Chromium and the browser's
# arithmetic against the x87 unit, then the arm64 build under qemu, compared
# with the optimised build, then both Windows builds under Wine, then each
# fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

jobs=$(nproc)
for preset in release soft asan; do
  echo "=== $preset ==="
  cmake --preset "$preset" --fresh
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The Debian package as lintian reads it: no error and no warning.
scripts/lintian.sh
# The page in headless Chromium, compared with the optimised build's replay tool.
REPLAY_TOOL=build/release/tools/interpolazione-replay scripts/web.sh test
# The browser's arithmetic: the software Extended in WebAssembly against the x87 unit.
scripts/arith-wasm.sh build/release/tests/arith/outcome_digest
# The arm64 build under qemu, its arithmetic and replays compared with the
# optimised build's, and both Windows builds under Wine, their arithmetic
# compared with the optimised build's and the installer installed and
# uninstalled. The arm64 sysroot and Wine's 32-bit part come from the
# machine's own apt sources, which must be Debian 12's.
if (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]); then
  scripts/arm64.sh
  scripts/windows.sh
else
  echo "=== arm64 and Windows: skipped, their sysroots need Debian 12's apt sources ==="
fi
scripts/fuzz.sh 10

#!/usr/bin/env bash
# Installs what is missing, builds the program and its Debian package,
# build/package/interpolazione_<version>_<arch>.deb for this machine, or with
# "arm64" build/package-arm64/interpolazione_<version>_arm64.deb, cross-built.
# Then
#   sudo apt install ./build/package/interpolazione_*.deb
# installs it, with the packages it depends on. The package is built without
# the tests, in a folder of its own, so that the presets' folders keep theirs.
# With "windows": build/windows-package/interpolazione-<version>-setup.exe,
# the installer of both Windows builds (scripts/windows-package.sh).
# Usage: scripts/package.sh [arm64 | windows]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  '') preset=release; build=build/package; scripts/deps.sh package ;;
  arm64) preset=arm64; build=build/package-arm64; scripts/deps.sh arm64; scripts/arm64-sysroot.sh ;;
  windows) exec scripts/windows-package.sh ;;
  *) echo "usage: scripts/package.sh [arm64 | windows]" >&2; exit 2 ;;
esac
cmake --preset "$preset" -B "$build" -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
# Only this version's package, so that the glob above names one file.
rm -f "$build"/interpolazione_*.deb
(cd "$build" && cpack)
ls "$build"/interpolazione_*.deb

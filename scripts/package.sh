#!/usr/bin/env bash
# Installs what is missing, builds the program and its Debian package,
# build/release/interpolazione_<version>_<arch>.deb for this machine, or with
# "arm64" build/arm64/interpolazione_<version>_arm64.deb, cross-built. Then
#   sudo apt install ./build/release/interpolazione_*.deb
# installs it, with the packages it depends on.
# With "windows": build/windows-package/interpolazione-<version>-setup.exe,
# the installer of both Windows builds (scripts/windows-package.sh).
# Usage: scripts/package.sh [arm64 | windows]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  '') preset=release; scripts/deps.sh package ;;
  arm64) preset=arm64; scripts/deps.sh arm64; scripts/arm64-sysroot.sh ;;
  windows) exec scripts/windows-package.sh ;;
  *) echo "usage: scripts/package.sh [arm64 | windows]" >&2; exit 2 ;;
esac
cmake --preset "$preset" -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF
cmake --build --preset "$preset" -j "$(nproc)"
# Only this version's package, so that the glob above names one file.
rm -f build/"$preset"/interpolazione_*.deb
(cd build/"$preset" && cpack)
ls build/"$preset"/interpolazione_*.deb

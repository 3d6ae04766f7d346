#!/usr/bin/env bash
# Installs what is missing, builds the program and its Debian package,
# build/package/interpolazione_<version>_<arch>.deb for this machine, or with
# "arm64" build/package-arm64/interpolazione_<version>_arm64.deb, cross-built.
# Then
#   sudo apt install ./build/package/interpolazione_*.deb
# installs it, with the packages it depends on. The program is built alone
# for it (the workflow presets package and arm64-package).
# With "windows": build/windows-package/interpolazione-<version>-setup.exe,
# the installer of both Windows builds (scripts/windows-package.sh).
# Usage: scripts/package.sh [arm64 | windows]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  '') preset=package; build=build/package; scripts/deps.sh package ;;
  arm64) preset=arm64-package; build=build/package-arm64; scripts/deps.sh arm64; scripts/arm64-sysroot.sh ;;
  windows) exec scripts/windows-package.sh ;;
  *) echo "usage: scripts/package.sh [arm64 | windows]" >&2; exit 2 ;;
esac
# Only this version's package, so that the glob below names one file.
rm -f "$build"/interpolazione_*.deb
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} cmake --workflow --preset "$preset"
ls "$build"/interpolazione_*.deb

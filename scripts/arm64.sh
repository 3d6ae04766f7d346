#!/usr/bin/env bash
# The program for 64-bit ARM Linux, cross-built on this machine and run under
# qemu-user: the same pixels as the x86-64 build.
#
#   scripts/arm64.sh            installs what is missing, makes the arm64
#                               sysroot, builds into build/arm64, runs its
#                               tests under qemu, among them the replay
#                               scripts' texts and pictures against the x86-64
#                               build's (build/release, built if missing)
#   scripts/arm64.sh build      only the sysroot and the build
#   scripts/arm64.sh run PROGRAM ARGS...
#                               runs one arm64 program of that build, e.g.
#     QT_QPA_PLATFORM=offscreen scripts/arm64.sh run build/arm64/tools/interpolazione-replay SCRIPT --png FILE
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
sysroot=$top/build/arm64-sysroot/root

if [ "${1:-}" = run ]; then
  shift
  [ "$#" -ge 1 ] || { echo "usage: scripts/arm64.sh run PROGRAM [ARGS...]" >&2; exit 2; }
  [ -d "$sysroot/usr/lib/aarch64-linux-gnu" ] ||
    { echo "no arm64 sysroot in $sysroot: scripts/arm64.sh build makes it" >&2; exit 2; }
  # The sysroot is the prefix: its dynamic loader and libraries, Debian's
  # libc6:arm64 (with the cross toolchain's own libc, /usr/aarch64-linux-gnu,
  # qemu 7.2 hangs in threaded programs). qemu 7.2 looks faccessat() up
  # outside the prefix, and Qt checks its plugin folder with it: the folder is
  # named to Qt by its real path.
  exec qemu-aarch64 -L "$sysroot" \
    -E "QT_PLUGIN_PATH=$sysroot/usr/lib/aarch64-linux-gnu/qt6/plugins" "$@"
fi

case "${1:-test}" in
  build | test) mode=${1:-test} ;;
  *) echo "usage: scripts/arm64.sh [build | test | run PROGRAM [ARGS...]]" >&2; exit 2 ;;
esac

cd "$top"
if [ "$mode" = test ]; then scripts/deps.sh arm64 suite; else scripts/deps.sh arm64; fi
scripts/arm64-sysroot.sh
jobs=$(nproc)
if [ "$mode" = build ]; then
  cmake --preset arm64 --fresh
  cmake --build --preset arm64 -j "$jobs"
  exit 0
fi

# The x86-64 programs its suite compares the arm64 ones with: built, or
# brought up to date.
[ -f build/release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release -j "$jobs" --target interpolazione-replay outcome_digest

# The suite under qemu (its test preset leaves out the labels long, which
# under emulation also names the tests that take minutes there, and arith:
# the x86-64 runs have them), the software Extended's outcomes and the
# replay scripts' texts and pictures against the x86-64 build's.
echo "=== arm64: built, and its suite under qemu ==="
CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs cmake --workflow --preset arm64 --fresh

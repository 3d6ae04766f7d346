#!/usr/bin/env bash
# The program for 64-bit ARM Linux, cross-built on this machine and run under
# qemu-user: the same pixels as the x86-64 build.
#
#   scripts/arm64.sh            installs what is missing, makes the arm64
#                               sysroot, builds into build/arm64, runs its
#                               tests under qemu and compares the replay
#                               scripts' texts and pictures with the x86-64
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
if [ "$mode" = test ]; then scripts/deps.sh test; else scripts/deps.sh arm64; fi
scripts/arm64-sysroot.sh
jobs=$(nproc)
cmake --preset arm64 --fresh
cmake --build --preset arm64 -j "$jobs"
[ "$mode" = build ] && exit 0

# Under emulation these take minutes each, near their time limits on two
# cores; the x86-64 runs have them (and the soft preset the same arithmetic
# as here): the tests labelled long, the random comparisons of the software
# Extended with MPFR (label arith: the digests below compare its outcomes
# with the x86-64 build's instead), random use of the window for thousands
# of actions, the equivalences over random scenarios, landmark and large
# zooms and the hardest tables, and the enclosure checks over their many
# tables, which evaluate millions of samples.
slow='^(SweepEquivalence\.(LargeZooms|RandomScenarios)DrawTheLiteralPixels'
slow+='|SweepEquivalence\.SpreadPointsAtTheLandmarkZooms'
slow+='|SweepEquivalence\.TablesWhereEnclosuresAreHardestDrawThePlainPixels'
slow+='|LagrangeEnclosure\.(HoldsTheExactValueWhereverItGivesARadius|ARadiusTooSmallIsCaught)'
slow+='|Seeds/RandomUse\..*)$'
echo "=== arm64: the suite under qemu ==="
ctest --preset arm64 -j "$jobs" -LE 'long|arith' -E "$slow"

# The x86-64 programs of the same sources: built, or brought up to date.
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target interpolazione-replay outcome_digest

echo "=== arm64: the software Extended's outcomes against the x86-64 build's ==="
# A million random operations of each kind, the same operands on both; the
# x86-64 line's x87 digest is left out.
digests=build/arm64/digests
mkdir -p "$digests"
build/release/tests/arith/outcome_digest --operations 1000000 | sed 's/  x87 .*$//' >"$digests/x86_64.txt"
scripts/arm64.sh run build/arm64/tests/arith/outcome_digest --operations 1000000 >"$digests/arm64.txt"
if ! diff "$digests/x86_64.txt" "$digests/arm64.txt" || [ ! -s "$digests/arm64.txt" ]; then
  echo "the software Extended gives other outcomes on arm64 (left: x86-64, right: arm64)" >&2
  exit 1
fi
echo "the same outcomes on both"

echo "=== arm64: the replay scripts against the x86-64 build ==="
tests/arm64/compare_replays.sh build/arm64/compare build/release/tools/interpolazione-replay \
  build/arm64/tools/interpolazione-replay

#!/usr/bin/env bash
# The software Extended's outcomes in a cross build against the Linux
# build's: tests/arith/OutcomeDigest.cpp's digests of a million random
# operations of each kind, the same operands on both, must be equal. With
# --without-x87 the Linux line's x87 digest is left out (a build without the
# x87 unit prints none).
# Usage: compare_digests.sh [--without-x87] WORK_DIR LINUX_OUTCOME_DIGEST NAME RUNNER... PROGRAM
set -euo pipefail
without_x87=0
if [ "${1:-}" = --without-x87 ]; then without_x87=1; shift; fi
[ "$#" -ge 4 ] || { echo "usage: compare_digests.sh [--without-x87] WORK_DIR LINUX_OUTCOME_DIGEST NAME RUNNER... PROGRAM" >&2; exit 2; }
work=$1 linux=$2 name=$3
shift 3
[ -x "$linux" ] || { echo "FAIL: no $linux: the Linux build (preset release) is built first" >&2; exit 1; }
mkdir -p "$work"
"$linux" --operations 1000000 >"$work/linux.txt"
if [ "$without_x87" = 1 ]; then sed -i 's/  x87 .*$//' "$work/linux.txt"; fi
"$@" --operations 1000000 | tr -d '\r' >"$work/$name.txt"
if [ ! -s "$work/$name.txt" ] || ! diff "$work/linux.txt" "$work/$name.txt"; then
  echo "FAIL: the $name build gives other outcomes (left: Linux, right: $name)" >&2
  exit 1
fi
echo "the same outcomes on Linux and $name"

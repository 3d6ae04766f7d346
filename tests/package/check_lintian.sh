#!/usr/bin/env bash
# The Debian package that cpack makes of this build tree, as lintian reads
# it (scripts/lintian.sh): no error and no warning may remain.
# Usage: check_lintian.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
top=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$scratch"/interpolazione_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
"$top/scripts/lintian.sh" "${debs[0]}"

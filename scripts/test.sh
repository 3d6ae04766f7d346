#!/usr/bin/env bash
# Installs what is missing, builds everything from scratch and runs every
# test, one step after another, each a workflow preset of CMakePresets.json
# (configure, build, ctest) or a script of scripts/; at the end a table of
# the steps with their durations. The steps:
#   release  the optimised build and its suite (lintian on its package too)
#   soft     again with the software Extended in place of the x87 unit
#   asan     again under AddressSanitizer and UndefinedBehaviorSanitizer
#   web      the page in headless Chromium against release's replay tool, and
#            the software Extended in WebAssembly against the x87 unit
#   arm64    the arm64 build under qemu, against release's outcomes and replays
#   win64, win32
#            both Windows builds under Wine, likewise, the window's own tests
#            and (win32) the installer
#   fuzz     each fuzz target for 10 s
# The arm64 sysroot and Wine's 32-bit part come from the machine's own apt
# sources, which must be Debian 12's; elsewhere those steps are left out.
# One step alone: the command in its row of the table, e.g.
#   cmake --workflow --preset soft --fresh
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs

names=() commands=() seconds=() results=()
failed=""
# step NAME COMMAND...: runs it unless a step before failed.
step() {
  local name=$1
  shift
  names+=("$name")
  commands+=("$*")
  if [ -n "$failed" ]; then
    seconds+=("")
    results+=("not run")
    return 0
  fi
  echo "=== $name: $* ==="
  local start=$SECONDS status=0
  "$@" || status=$?
  seconds+=("$((SECONDS - start))")
  if [ "$status" -eq 0 ]; then
    results+=("passed")
  else
    results+=("FAILED ($status)")
    failed=$name
  fi
}

table() {
  printf '\n%-10s %-9s %-12s %s\n' step duration result command
  local i
  for i in "${!names[@]}"; do
    local duration=""
    [ -z "${seconds[$i]}" ] || duration=$(printf '%dm%02ds' $((seconds[i] / 60)) $((seconds[i] % 60)))
    printf '%-10s %-9s %-12s %s\n' "${names[$i]}" "$duration" "${results[$i]}" "${commands[$i]}"
  done
  printf '%-10s %dm%02ds\n' total $((SECONDS / 60)) $((SECONDS % 60))
}
trap table EXIT

step packages scripts/deps.sh test
for preset in release soft asan web; do
  step "$preset" cmake --workflow --preset "$preset" --fresh
done
if (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ]); then
  step sysroots sh -c 'scripts/arm64-sysroot.sh && scripts/wine32-root.sh && scripts/benchmark-source.sh'
  step arm64 cmake --workflow --preset arm64 --fresh
  step win64 scripts/windows.sh hold cmake --workflow --preset win64 --fresh
  step win32 scripts/windows.sh hold cmake --workflow --preset win32 --fresh
else
  echo "=== arm64 and Windows: left out, their sysroots need Debian 12's apt sources ==="
fi
step fuzz scripts/fuzz.sh 10
[ -z "$failed" ]

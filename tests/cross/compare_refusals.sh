#!/usr/bin/env bash
# The replay scripts with a bad line (those of tests/replay/scripts with an
# .err file) refused by another build's replay tool as by the Linux one: the
# same exit status and the same message, word for word.
# Usage: compare_refusals.sh WORK_DIR LINUX_REPLAY NAME RUNNER... REPLAY
set -euo pipefail
[ "$#" -ge 4 ] || { echo "usage: compare_refusals.sh WORK_DIR LINUX_REPLAY NAME RUNNER... REPLAY" >&2; exit 2; }
work=$1 linux=$2 name=$3
shift 3
top=$(cd "$(dirname "$0")/../.." && pwd)
[ -x "$linux" ] || { echo "FAIL: no $linux: the Linux build (preset release) is built first" >&2; exit 1; }
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime  # Qt's, quiet
compared=0
for script in "$top"/tests/replay/scripts/*.replay; do
  [ -f "${script%.replay}.err" ] || continue
  linux_status=0 other_status=0
  QT_QPA_PLATFORM=offscreen "$linux" "$script" >/dev/null 2>"$work/linux.err" || linux_status=$?
  "$@" "$script" >/dev/null 2>"$work/$name.err" || other_status=$?
  if [ "$linux_status" -ne "$other_status" ] || ! diff "$work/linux.err" "$work/$name.err"; then
    echo "FAIL $(basename "$script"): status $linux_status on Linux, $other_status on $name" >&2
    exit 1
  fi
  compared=$((compared + 1))
done
[ "$compared" -gt 0 ] || { echo "FAIL: no script with a bad line in $top/tests/replay/scripts" >&2; exit 1; }
echo "the scripts with a bad line: the same refusals on $name"

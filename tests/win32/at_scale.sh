#!/usr/bin/env bash
# Runs a Windows program on a screen of PERCENT % (Windows' display scale,
# the prefix's LogPixels), set before the program starts, which reads it
# once; SCALE_PERCENT tells the program the scale it was asked for.
# Usage: at_scale.sh PERCENT EMULATOR... -- PROGRAM [ARGS...]
set -euo pipefail
percent=$1
shift
emulator=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do emulator+=("$1"); shift; done
[ "$#" -ge 2 ] || { echo "usage: at_scale.sh PERCENT EMULATOR... -- PROGRAM [ARGS...]" >&2; exit 2; }
shift
"${emulator[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $((96 * percent / 100)) /f >/dev/null
wineserver -w
SCALE_PERCENT=$percent exec "${emulator[@]}" "$@"

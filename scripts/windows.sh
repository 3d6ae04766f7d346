#!/usr/bin/env bash
# The program for Windows, 64-bit and 32-bit, cross-built on this machine with
# Debian's mingw-w64 and run under Debian's Wine.
#
#   scripts/windows.sh            (or `test`) installs what is missing, builds
#                                 both (build/win64, build/win32), runs their
#                                 suites under Wine and compares what they
#                                 compute with the Linux build's (build/release)
#   scripts/windows.sh build      only the builds
#   scripts/windows.sh bench      the sweep's benchmark of the Linux build and
#                                 of both Windows builds under Wine, one after
#                                 the other on one core (CORE, default 7), and
#                                 their ratios per scenario
#   scripts/windows.sh run PROGRAM ARGS...
#                                 one Windows program of either build, e.g.
#     scripts/windows.sh run build/win32/tests/arith/outcome_digest.exe --operations 1e5
#
# Wine keeps its state in WINEPREFIX when it is set, otherwise in
# build/wine-prefix (made on first use, in about 15 s). Paths of this machine
# work as arguments: Wine maps / to the drive Z:, the current one.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
wine32_root=$top/build/wine32-root/root

if [ "${1:-}" = run ]; then
  shift
  [ "$#" -ge 1 ] || { echo "usage: scripts/windows.sh run PROGRAM [ARGS...]" >&2; exit 2; }
  command -v wine64 >/dev/null 2>&1 || [ -x /usr/lib/wine/wine64 ] ||
    { echo "Wine is not installed: scripts/deps.sh windows installs it" >&2; exit 2; }
  [ -x "$wine32_root/usr/lib/wine/wine" ] ||
    { echo "no 32-bit Wine in $wine32_root: scripts/windows.sh build makes it" >&2; exit 2; }
  export WINEPREFIX=${WINEPREFIX:-$top/build/wine-prefix}
  export WINEDEBUG=${WINEDEBUG:--all}
  # The 32-bit Wine unpacked by scripts/wine32-root.sh: its DLLs and its
  # libraries, and its loader for a 32-bit program (the 64-bit loader would
  # run it in Wine's experimental WoW64 mode, which has no window system).
  export WINEDLLPATH=$wine32_root/usr/lib/i386-linux-gnu/wine
  export LD_LIBRARY_PATH=$wine32_root/usr/lib/i386-linux-gnu:$wine32_root/lib/i386-linux-gnu${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
  # One prefix is made once, however many tests start at the same moment;
  # no Mono or Gecko is offered (nothing here needs .NET or HTML).
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
  loader=/usr/lib/wine/wine64
  if [ -f "$1" ]; then
    # The PE header's machine field: 0x14c is 32-bit x86.
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    if [ -n "$pe" ] && [ "$(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ')" = 014c ]; then
      loader=$wine32_root/usr/lib/wine/wine
    fi
  fi
  exec "$loader" "$@"
fi

case "${1:-test}" in
  build | test | bench) mode=${1:-test} ;;
  *) echo "usage: scripts/windows.sh [build | test | bench | run PROGRAM [ARGS...]]" >&2; exit 2 ;;
esac

cd "$top"
if [ "$mode" = test ]; then scripts/deps.sh test; else scripts/deps.sh windows; fi
scripts/wine32-root.sh
jobs=${JOBS:-$(nproc)}
for preset in win64 win32; do
  cmake --preset "$preset" --fresh
  cmake --build --preset "$preset" -j "$jobs"
done
[ "$mode" = build ] && exit 0

#!/usr/bin/env bash
# The program for Windows, 64-bit and 32-bit, cross-built on this machine with
# Debian's mingw-w64 and run under Debian's Wine.
#
#   scripts/windows.sh            (or `test`) installs what is missing, builds
#                                 both (build/win64, build/win32), runs their
#                                 suites under Wine and compares what they
#                                 compute with the Linux build's (build/release)
#   scripts/windows.sh build      only the builds
#   scripts/windows.sh bench [CORE]
#                                 the sweep's benchmark of the Linux build and
#                                 of both Windows builds under Wine, one after
#                                 the other on one core (default 7): the fast
#                                 sweep's time per scenario in each, and the
#                                 ratios to Linux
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

# Wine's settings for running this machine's Windows programs, exported.
wine_settings() {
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
}

# WINEPREFIX made once, however many programs start at the same moment; no
# Mono or Gecko is offered (nothing here needs .NET or HTML).
make_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
}

if [ "${1:-}" = run ]; then
  shift
  [ "$#" -ge 1 ] || { echo "usage: scripts/windows.sh run PROGRAM [ARGS...]" >&2; exit 2; }
  wine_settings
  make_prefix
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
  *) echo "usage: scripts/windows.sh [build | test | bench [CORE] | run PROGRAM [ARGS...]]" >&2; exit 2 ;;
esac

cd "$top"
if [ "$mode" = test ]; then scripts/deps.sh test; else scripts/deps.sh windows; fi
scripts/wine32-root.sh
scripts/benchmark-source.sh
jobs=${JOBS:-$(nproc)}

if [ "$mode" = bench ]; then
  core=${2:-7}
  out=build/windows-bench
  mkdir -p "$out"
  for preset in release win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target sweep_bench >/dev/null
  done
  echo "running the benchmarks on core $core" >&2
  taskset -c "$core" build/release/bench/sweep_bench --benchmark_out="$out/linux.json" \
    --benchmark_out_format=json >"$out/linux.txt"
  for preset in win64 win32; do
    taskset -c "$core" scripts/windows.sh run "build/$preset/bench/sweep_bench.exe" \
      --benchmark_out="$out/$preset.json" --benchmark_out_format=json >"$out/$preset.txt"
  done
  python3 - "$out/linux.json" "$out/win64.json" "$out/win32.json" <<'PY'
import json, sys
def rows(path):
    return {b["name"].removesuffix("/real_time"): b for b in json.load(open(path))["benchmarks"] if "fast_ms" in b}
linux, win64, win32 = (rows(p) for p in sys.argv[1:])
print(f"{'scenario':48} {'Linux ms':>10} {'win64 ms':>10} {'win32 ms':>10} {'win64/Linux':>12} {'win32/Linux':>12}")
for name, l in linux.items():
    a, b = win64.get(name), win32.get(name)
    if a is None or b is None:
        continue
    print(f"{name:48} {l['fast_ms']:10.3f} {a['fast_ms']:10.3f} {b['fast_ms']:10.3f}"
          f" {a['fast_ms'] / l['fast_ms']:12.2f} {b['fast_ms'] / l['fast_ms']:12.2f}")
PY
  exit 0
fi

# One Wine server for the shared prefix, held from here until the programs
# get a display below: the builds list their tests by running them, and
# ctest starts them by the hundred, several at once. Debian's wineserver
# (-p0) ends the moment its last program does, and a program that starts
# at that moment loses its connection ("wine client error:0: recvmsg:
# Connection reset by peer"). Ended on the way out too, whatever fails.
export WINEPREFIX=${WINEPREFIX:-$top/build/wine-prefix}
(wine_settings; make_prefix)
until wineserver -p; do
  # 2: a server of the prefix still runs, for programs started before.
  [ $? -eq 2 ] && timeout 60 wineserver -w ||
    { echo "cannot hold a Wine server for $WINEPREFIX: one still runs there after a minute (wineserver -k ends it)" >&2; exit 1; }
done
trap 'wineserver -k 2>/dev/null || true' EXIT
# The prefix's own processes (services.exe and the rest) started now, with
# nothing of ours as their output: they last as long as the server, and
# started by a test they would hold its output open, ctest waiting on it
# until the test's time-out.
(wine_settings; /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1) ||
  { echo "Wine did not start the session of $WINEPREFIX" >&2; exit 1; }

for preset in win64 win32; do
  cmake --preset "$preset" --fresh
  cmake --build --preset "$preset" -j "$jobs"
done
[ "$mode" = build ] && exit 0

# Every test of both builds under Wine: the core, model and plot suites, the
# sweep against exact arithmetic, the decimal separator of Windows' regional
# options, and the real program on Xvfb driven with xdotool, at 100 %, 150 %
# and 200 %.
for preset in win64 win32; do
  echo "=== $preset: the suite under Wine ==="
  ctest --preset "$preset" -j "$jobs"
done

# The Linux programs of the same sources: built, or brought up to date.
[ -f build/release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release -j "$jobs" --target outcome_digest interpolazione-replay

echo "=== Windows: the arithmetic's outcomes against the Linux build's ==="
# A million random operations of each kind, the same operands everywhere:
# the software Extended's digests and the x87 unit's (32-bit x86 has it too,
# and there the software one goes through the portable 128-bit integer).
digests=build/windows-digests
mkdir -p "$digests"
build/release/tests/arith/outcome_digest --operations 1000000 >"$digests/linux.txt"
for preset in win64 win32; do
  scripts/windows.sh run "build/$preset/tests/arith/outcome_digest.exe" --operations 1000000 |
    tr -d '\r' >"$digests/$preset.txt"
  if ! diff "$digests/linux.txt" "$digests/$preset.txt" || [ ! -s "$digests/$preset.txt" ]; then
    echo "the $preset build gives other outcomes (left: Linux, right: $preset)" >&2
    exit 1
  fi
done
echo "the same outcomes on Linux, win64 and win32"

# The Windows programs need a display under Wine, even with their window
# never shown: one of their own. Wine's desktop takes the display of the
# first program of the prefix, so the server held above is ended first, its
# desktop with it (waiting for it to end would wait for ever).
wineserver -k || true  # 1 when it is gone already
wineserver -w
trap - EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>build/windows-display 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s build/windows-display ] && break; sleep 0.1; done
export DISPLAY=:$(tr -d '\n' <build/windows-display)

echo "=== Windows: the controls' names as screen readers read them ==="
for preset in win64 win32; do
  scripts/windows.sh run "build/$preset/tests/win32/windows_accessibility_tests.exe"
done

echo "=== Windows: the window from the keyboard, its focus marks and announcements ==="
for preset in win64 win32; do
  scripts/windows.sh run "build/$preset/tests/win32/windows_keyboard_tests.exe"
done

echo "=== Windows: the replay scripts against the Linux build ==="
linux_replay=build/release/tools/interpolazione-replay
mkdir -p build/windows-replays/runtime
chmod 700 build/windows-replays/runtime
export XDG_RUNTIME_DIR=$top/build/windows-replays/runtime  # Qt's, quiet
for preset in win64 win32; do
  tests/arm64/compare_replays.sh "build/windows-replays/$preset" "$linux_replay" \
    "build/$preset/tools/interpolazione-replay.exe" "$top/scripts/windows.sh run" "$preset"
  # The scripts with a bad line: the same refusal, word for word.
  for script in tests/replay/scripts/*.replay; do
    [ -f "${script%.replay}.err" ] || continue
    linux_status=0 windows_status=0
    QT_QPA_PLATFORM=offscreen "$linux_replay" "$script" >/dev/null 2>"build/windows-replays/linux.err" || linux_status=$?
    scripts/windows.sh run "build/$preset/tools/interpolazione-replay.exe" "$script" >/dev/null \
      2>"build/windows-replays/$preset.err" || windows_status=$?
    if [ "$linux_status" -ne "$windows_status" ] ||
      ! diff build/windows-replays/linux.err "build/windows-replays/$preset.err"; then
      echo "FAIL $(basename "$script"): status $linux_status on Linux, $windows_status on $preset" >&2
      exit 1
    fi
  done
  echo "the scripts with a bad line: the same refusals on $preset"
done

echo "=== Windows: seeded random use of the window against the Linux build ==="
# 400 actions by default (SOAK_SEED and SOAK_ACTIONS choose others).
for preset in win64 win32; do
  python3 tests/win32/random_use.py --linux "$linux_replay" --windows "build/$preset/tools/interpolazione-replay.exe" \
    --runner "$top/scripts/windows.sh run" --work "build/windows-random/$preset"
done

echo "=== Windows: the installer and the portable archives ==="
scripts/windows-package.sh
version=$(sed -n 's/^project(interpolazione VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
tests/win32/install_test.sh "build/windows-package/interpolazione-$version-setup.exe" build/windows-install

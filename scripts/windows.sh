#!/usr/bin/env bash
# The program for Windows, 64-bit and 32-bit, cross-built on this machine with
# Debian's mingw-w64 and run under Debian's Wine.
#
#   scripts/windows.sh            (or `test`) installs what is missing, builds
#                                 both (build/win64, build/win32), runs their
#                                 suites under Wine and compares what they
#                                 compute with the Linux build's (build/release)
#   scripts/windows.sh build      only the builds
#   scripts/windows.sh bench [CORE [ROUNDS]]
#                                 the sweep's benchmark of the Linux build and
#                                 of both Windows builds under Wine, in turn on
#                                 one core (default 7), ROUNDS times (default
#                                 3): the median of the fast sweep's time per
#                                 scenario in each, and the ratios to Linux
#   scripts/windows.sh template   only the run's one Wine prefix, which every
#                                 other prefix copies (build/wine-template)
#   scripts/windows.sh prefix     only WINEPREFIX, made a copy of that one
#   scripts/windows.sh hold COMMAND ARGS...
#                                 COMMAND (a build or a suite of the Windows
#                                 builds) with a Wine server held for WINEPREFIX
#   scripts/windows.sh run PROGRAM ARGS...
#                                 one Windows program of either build, e.g.
#     scripts/windows.sh run build/win32/tests/arith/outcome_digest.exe --operations 1e5
#
# Wine keeps its state in WINEPREFIX when it is set, otherwise in
# build/wine-prefix (on first use a copy of build/wine-template, made by
# wineboot in about 15 s). Paths of this machine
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
  # The PulseAudio client's own library too (libpulse names its folder by
  # an absolute run path, the machine's, where there is none), for
  # winepulse's sound device.
  export LD_LIBRARY_PATH=$wine32_root/usr/lib/i386-linux-gnu:$wine32_root/lib/i386-linux-gnu:$wine32_root/usr/lib/i386-linux-gnu/pulseaudio${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
}

# The run's one Wine prefix, made by one wineboot into build/wine-template
# and never run in; every other prefix starts as a copy of it. A wineboot
# takes from 15 s to a minute and a prefix is 1.3 GB: the tests that need a
# prefix of their own (tests/win32/in_own_prefix.sh) copy it and remove their
# copy when they end. No Mono or Gecko is offered (nothing here needs .NET or
# HTML). Made once however many programs start at the same moment.
template=$top/build/wine-template
make_template() {
  mkdir -p "$(dirname "$template")"
  (
    flock 9
    if [ ! -f "$template/system.reg" ]; then
      rm -rf "$template.new"
      WINEPREFIX=$template.new WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
      WINEPREFIX=$template.new wineserver -w
      [ -f "$template.new/system.reg" ] || { echo "wineboot made no prefix in $template.new" >&2; exit 1; }
      mv "$template.new" "$template"
    fi
  ) 9>"$template.lock"
}

# WINEPREFIX, a copy of the template unless it is a prefix already. The
# system's DLLs and code pages (system32, syswow64, winsxs: 1.2 GB of the
# 1.3) as hard links to the template's, which no program writes; the rest
# (the registry, the users' folders, the ini files, written in place) copied.
shared_folders=(drive_c/windows/system32 drive_c/windows/syswow64 drive_c/windows/winsxs)
make_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  make_template
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      rm -rf "$WINEPREFIX.new"
      mkdir "$WINEPREFIX.new"
      tar -C "$template" "${shared_folders[@]/#/--exclude=./}" -cf - . | tar -C "$WINEPREFIX.new" -xf -
      for folder in "${shared_folders[@]}"; do
        cp -al "$template/$folder" "$WINEPREFIX.new/$folder"
      done
      rm -rf "$WINEPREFIX"
      mv "$WINEPREFIX.new" "$WINEPREFIX"
    fi
  ) 9>"$WINEPREFIX.lock"
}

case "${1:-}" in
  template) wine_settings; make_template; exit 0 ;;
  prefix) wine_settings; make_prefix; exit 0 ;;
esac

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

# One Wine server for the shared prefix, held while COMMAND runs: the builds
# list their tests by running them, and ctest starts them by the hundred,
# several at once. Debian's wineserver (-p0) ends the moment its last program
# does, and a program that starts at that moment loses its connection ("wine
# client error:0: recvmsg: Connection reset by peer"). Ended on the way out,
# whatever fails. (The tests with a window have a prefix and a server of
# their own: tests/win32/in_own_prefix.sh.)
if [ "${1:-}" = hold ]; then
  shift
  [ "$#" -ge 1 ] || { echo "usage: scripts/windows.sh hold COMMAND [ARGS...]" >&2; exit 2; }
  # Wine's settings for the prefix and the server only: COMMAND builds too.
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
  # until the test's time-out. The first program to answer through the
  # server, within a bound a loaded machine meets.
  (wine_settings; timeout 120 /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1) ||
    { echo "the Wine server of $WINEPREFIX did not answer: wineboot did not start its session within 120 s" >&2; exit 1; }
  status=0
  "$@" || status=$?
  exit "$status"
fi

case "${1:-test}" in
  build | test | bench) mode=${1:-test} ;;
  *) echo "usage: scripts/windows.sh [build | test | bench [CORE] | template | prefix | hold COMMAND... | run PROGRAM [ARGS...]]" >&2; exit 2 ;;
esac

cd "$top"
if [ "$mode" = test ]; then scripts/deps.sh windows windows-suite; else scripts/deps.sh windows; fi
scripts/wine32-root.sh
scripts/benchmark-source.sh
jobs=${JOBS:-$(nproc)}
if [ "$mode" = bench ]; then
  core=${2:-7}
  rounds=${3:-3}
  out=build/windows-bench
  mkdir -p "$out"
  for preset in release win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs" --target sweep_bench >/dev/null
  done
  echo "running the benchmarks on core $core, $rounds rounds" >&2
  # In turn, so that a change of the machine's speed meets all three alike.
  # The literal sweep is timed on slices only: its time is not compared.
  options=(--literal_whole_budget=0 --benchmark_filter=-Basis --benchmark_repetitions=3
           --benchmark_report_aggregates_only=true --benchmark_out_format=json)
  for round in $(seq "$rounds"); do
    taskset -c "$core" build/release/bench/sweep_bench "${options[@]}" --benchmark_out="$out/linux-$round.json" >"$out/linux-$round.txt"
    for preset in win64 win32; do
      taskset -c "$core" scripts/windows.sh run "build/$preset/bench/sweep_bench.exe" "${options[@]}" \
        --benchmark_out="$out/$preset-$round.json" >"$out/$preset-$round.txt"
    done
  done
  python3 - "$out" "$rounds" <<'PY'
import json, statistics, sys
out, rounds = sys.argv[1], int(sys.argv[2])
def medians(build):
    times = {}
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{out}/{build}-{r}.json"))["benchmarks"]:
            if b.get("aggregate_name") == "median" and "fast_ms" in b:
                times.setdefault(b["run_name"].removesuffix("/real_time"), []).append(b["fast_ms"])
    return {name: statistics.median(t) for name, t in times.items()}
linux, win64, win32 = (medians(b) for b in ("linux", "win64", "win32"))
print(f"{'scenario':48} {'Linux ms':>10} {'win64 ms':>10} {'win32 ms':>10} {'win64/Linux':>12} {'win32/Linux':>12}")
for name, l in linux.items():
    a, b = win64.get(name), win32.get(name)
    if a is None or b is None:
        continue
    print(f"{name:48} {l:10.3f} {a:10.3f} {b:10.3f} {a / l:12.2f} {b / l:12.2f}")
PY
  exit 0
fi

if [ "$mode" = build ]; then
  for preset in win64 win32; do
    scripts/windows.sh hold sh -c 'cmake --preset "$1" --fresh && cmake --build --preset "$1" -j "$2"' build "$preset" "$jobs"
  done
  exit 0
fi

# The Linux programs the Windows builds' suites compare theirs with: built,
# or brought up to date.
[ -f build/release/CMakeCache.txt ] || cmake --preset release
cmake --build --preset release -j "$jobs" --target outcome_digest interpolazione-replay

# Each build and its suite under Wine: the core, model and plot suites, the
# sweep against exact arithmetic, the decimal separator of Windows' regional
# options, the window through MSAA and from the keyboard, the real program on
# Xvfb at 100 %, 150 % and 200 % and its error box, the arithmetic's outcomes
# and every replay script against the Linux build's, the bad script lines'
# refusals and seeded random use of the window likewise, and (the 32-bit
# build's run, the last) the installer installed and uninstalled, also with
# the program open, and the packages signed with a certificate of the test's.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs CTEST_PARALLEL_LEVEL=$jobs
for preset in win64 win32; do
  echo "=== $preset: built, and its suite under Wine ==="
  scripts/windows.sh hold cmake --workflow --preset "$preset" --fresh
done

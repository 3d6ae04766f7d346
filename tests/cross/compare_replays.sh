#!/usr/bin/env bash
# Runs the replay scripts with the x86-64 driver and with another build's
# driver (by default the arm64 one, under qemu through scripts/arm64.sh run;
# scripts/windows.sh passes its own runner for the Windows drivers under
# Wine) and checks that both print the
# same controls and write the same picture, pixel for pixel; where a script
# presses "Approssima", whose colour is drawn at random each time, the
# polynomials' colours may differ but not their pixels. The scripts are those of tests/replay/scripts that run to the end, and sweeps
# made here at zooms from 1 to 1000: the sine, and polynomials of low and
# high degree through clicked points, of the sine and of the points themselves.
# Usage: compare_replays.sh WORK_DIR X86_64_DRIVER OTHER_DRIVER [RUNNER [NAME]]
#   RUNNER: the command that runs OTHER_DRIVER (default: scripts/arm64.sh run)
#   NAME: the other build's name in the files and messages (default: arm64)
set -euo pipefail
work=$1 x86=$2 arm=$3
top=$(cd "$(dirname "$0")/../.." && pwd)
read -r -a runner <<<"${4:-$top/scripts/arm64.sh run}"
other=${5:-arm64}

rm -rf "$work"
mkdir -p "$work/scripts"
for script in "$top"/tests/replay/scripts/*.replay; do
  name=$(basename "$script" .replay)
  [ -f "${script%.replay}.out" ] && cp "$script" "$work/scripts/$name.replay"
done
five=(60,200 120,110 184,150 250,230 310,120)
twelve=(10,172 40,60 70,290 100,40 130,300 160,180 190,175 220,90 250,260 280,140 310,200 340,110)
for zoom in 1 3 10 25 100 1000; do
  for points in five twelve; do
    declare -n clicks=$points
    {
      echo "set Edit3 $zoom"
      echo "click Button1"
      for xy in "${clicks[@]}"; do echo "release ${xy%,*} ${xy#*,}"; done
      echo "click Button2"
      echo "click Button4"
      echo "click Button2"
    } >"$work/scripts/zoom_${zoom}_${points}_points.replay"
    unset -n clicks
  done
done

export QT_QPA_PLATFORM=offscreen LC_ALL=C
mkdir -p "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
chmod 700 "$work/runtime"
passed=0 failed=0
for script in "$work"/scripts/*.replay; do
  name=$(basename "$script" .replay)
  x86_status=0 arm_status=0
  "$x86" "$script" --png "$work/$name.x86_64.png" >"$work/$name.x86_64.out" 2>"$work/$name.x86_64.err" ||
    x86_status=$?
  "${runner[@]}" "$arm" "$script" --png "$work/$name.$other.png" \
    >"$work/$name.$other.out" 2>"$work/$name.$other.err" || arm_status=$?
  if [ "$x86_status" -ne 0 ] || [ "$arm_status" -ne 0 ]; then
    echo "FAIL $name: exit status $x86_status on x86-64, $arm_status on $other"
    cat "$work/$name.x86_64.err" "$work/$name.$other.err"
    failed=$((failed + 1))
  elif ! cmp -s "$work/$name.x86_64.out" "$work/$name.$other.out"; then
    echo "FAIL $name: the controls differ"
    diff "$work/$name.x86_64.out" "$work/$name.$other.out" | head -n 10 || true
    failed=$((failed + 1))
  elif ! report=$(python3 "$top/tests/cross/png_diff.py" $(grep -q '^ *click Button2' "$script" && echo --random-colours) \
                   "$work/$name.x86_64.png" "$work/$name.$other.png"); then
    echo "FAIL $name: $report ($work/$name.x86_64.png, $work/$name.$other.png)"
    failed=$((failed + 1))
  else
    echo "ok   $name"
    passed=$((passed + 1))
  fi
done
echo "replays: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

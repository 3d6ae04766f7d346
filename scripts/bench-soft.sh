#!/usr/bin/env bash
# The sweep's benchmark with Extended on the x87 unit (preset release) and in
# software (preset soft), one right after the other on one core, joined per
# scenario: the fast sweep's time in each, their ratio, and the literal
# sweep's; and the time of one basis step of the prepared evaluator in each.
# Usage: scripts/bench-soft.sh [CORE [sweep_bench options...]]
#   e.g. scripts/bench-soft.sh 12 --benchmark_filter='zoom (1|10)/'
set -euo pipefail
cd "$(dirname "$0")/.."
core=${1:-12}
shift || true

out=build/bench-soft
mkdir -p "$out"
for preset in release soft; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target sweep_bench -j 4 >/dev/null
done
for preset in release soft; do
  echo "running the $preset benchmark on core $core" >&2
  taskset -c "$core" "build/$preset/bench/sweep_bench" --benchmark_out="$out/$preset.json" \
    --benchmark_out_format=json "$@" >"$out/$preset.txt"
done

python3 - "$out/release.json" "$out/soft.json" <<'PY'
import json, sys
def rows(path):
    return {b["name"].removesuffix("/real_time"): b for b in json.load(open(path))["benchmarks"]}
hardware, software = rows(sys.argv[1]), rows(sys.argv[2])
print(f"{'scenario':48} {'x87 ms':>10} {'soft ms':>10} {'soft/x87':>9}"
      f" {'x87 literal ms':>15} {'soft literal ms':>16} {'soft/x87':>9}")
for name, h in hardware.items():
    s = software.get(name)
    if s is None or "fast_ms" not in h:
        continue
    print(f"{name:48} {h['fast_ms']:10.3f} {s['fast_ms']:10.3f} {s['fast_ms'] / h['fast_ms']:9.1f}"
          f" {h['literal_ms']:15.1f} {s['literal_ms']:16.1f} {s['literal_ms'] / h['literal_ms']:9.1f}")
for name, h in hardware.items():
    s = software.get(name)
    if s is not None and "basis_step_ns" in h:
        print(f"{name}: {h['basis_step_ns']:.2f} ns a basis step on the x87 unit, {s['basis_step_ns']:.2f} ns in "
              f"software ({s['basis_step_ns'] / h['basis_step_ns']:.1f} times)")
print("(literal: the literal sweep, measured whole or extrapolated from slices)")
PY

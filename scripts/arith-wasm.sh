#!/usr/bin/env bash
# The software Extended compiled to WebAssembly (Debian's emscripten, run by
# Node) against the x87 unit: tests/arith/OutcomeDigest.cpp's digests of the
# results on 10^6 random operands of each operation must be the x87's.
# Usage: scripts/arith-wasm.sh [NATIVE_OUTCOME_DIGEST]
#   (default build/release/tests/arith/outcome_digest, built or brought up
#   to date first)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -eq 0 ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$(nproc)" --target outcome_digest >/dev/null
fi
native=${1:-build/release/tests/arith/outcome_digest}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
out=build/arith-wasm
mkdir -p "$out"

em++ -std=c++20 -O2 -ffp-contract=off -fexceptions -Wall -Wextra -Wpedantic -sENVIRONMENT=node \
  -Iruntime -Itests/arith \
  tests/arith/OutcomeDigest.cpp tests/arith/OperandSource.cpp tests/arith/Outcome.cpp \
  runtime/FloatEnv.cpp runtime/ExtendedConversion.cpp -o "$out/outcome_digest.js"

"$native" --operations 1e6 | sed -E 's/^(.*) software [0-9a-f]+  x87 ([0-9a-f]+)$/\1 \2/' >"$out/x87.txt"
# Node 20's fetch cannot read a local file: emscripten's loader falls back to fs without it.
node --no-experimental-fetch "$out/outcome_digest.js" --operations 1e6 |
  sed -E 's/^(.*) software ([0-9a-f]+)$/\1 \2/' >"$out/wasm.txt"
if ! grep -q . "$out/x87.txt" || ! diff "$out/x87.txt" "$out/wasm.txt"; then
  echo "the software Extended in WebAssembly differs from the x87 unit" >&2
  exit 1
fi
echo "the software Extended in WebAssembly gives the x87's results on 10^6 operations of each kind"

#!/usr/bin/env bash
# Google Benchmark's source, for the Windows builds' benchmark (Debian has
# it built only for Linux): Debian 12's source package `benchmark`, fetched
# with a private apt state and unpacked into build/benchmark-source/src,
# which bench/CMakeLists.txt builds with mingw-w64. Once; later runs reuse it.
# Usage: scripts/benchmark-source.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/private-apt.sh
private_apt_source "$PWD/build/benchmark-source" benchmark
echo "Google Benchmark's source: build/benchmark-source/src"

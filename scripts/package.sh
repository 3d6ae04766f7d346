#!/usr/bin/env bash
# Installs what is missing, builds the program and its Debian package,
# build/release/interpolazione_<version>_<arch>.deb. Then
#   sudo apt install ./build/release/interpolazione_*.deb
# installs it, with the packages it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh package
cmake --preset release -DINTERPOLAZIONE_BUILD_TESTS=OFF -DINTERPOLAZIONE_BUILD_BENCH=OFF
cmake --build --preset release -j "$(nproc)"
# Only this version's package, so that the glob above names one file.
rm -f build/release/interpolazione_*.deb
(cd build/release && cpack)
ls build/release/interpolazione_*.deb

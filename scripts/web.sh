#!/usr/bin/env bash
# The program in the browser, built with Debian's emscripten into the static
# folder build/web/site (page, scripts, WebAssembly, the window's font and its
# licence, the manifest and service worker), which any web server can serve
# as it is, or which can be opened from the disk.
#   scripts/web.sh          installs what is missing, builds, and serves the page
#                           on http://127.0.0.1:8080 (PORT to change it), its
#                           files compressed to browsers that take them
#                           (scripts/web-serve.py)
#   scripts/web.sh build    only builds
#   scripts/web.sh test     builds, then runs the page's tests in headless
#                           Chromium (tests/web; they compare it with the
#                           desktop's replay tool, REPLAY_TOOL, by default that
#                           of build/release)
#   scripts/web.sh bench    builds, then times the sweep in headless Chromium, and
#                           the page's opening on a slow link (bench link: only that)
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-serve}
case "$what" in
  serve | build | test) ;;
  bench) [ "${2:-link}" = link ] || { echo "usage: scripts/web.sh bench [link]" >&2; exit 2; } ;;
  *) echo "usage: scripts/web.sh [build|test|bench [link]]" >&2; exit 2 ;;
esac

scripts/deps.sh web
# Debian's emscripten runs its tools with Node, which finds their modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cmake --preset web
cmake --build --preset web -j "$(nproc)"

browser_tests() {
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}

case "$what" in
  build) ;;
  serve)
    port=${PORT:-8080}
    # Each file as it is, or its brotli or gzip copy to a browser that takes it.
    exec python3 scripts/web-serve.py build/web/site "$port"
    ;;
  test)
    # The desktop's replay tool the page is compared with: that of
    # build/release, built or brought up to date, unless REPLAY_TOOL names one.
    if [ -z "${REPLAY_TOOL:-}" ]; then
      cmake --preset release >/dev/null
      cmake --build --preset release -j "$(nproc)" --target interpolazione-replay >/dev/null
    fi
    # The chain step's check in the browser's engine (tests/web/kernels).
    cmake --build --preset web --target chain_kernels_page -j "$(nproc)"
    browser_tests
    cd tests/web && exec node --test
    ;;
  bench)
    if [ "${2:-}" != link ]; then
      cmake --build --preset web --target sweep_bench_page -j "$(nproc)"
    fi
    browser_tests
    cd tests/web && exec node bench.mjs ${2:+"$2"}
    ;;
esac

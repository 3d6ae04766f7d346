#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Usage: scripts/deps.sh GROUP... with the groups
#   run       the program (the default)
#   package   its Debian package
#   suite     the Linux builds' suites (and the arm64 one's, under qemu)
#   arm64     the arm64 build
#   windows   the Windows builds
#   windows-suite  their suites under Wine
#   web       the page and its tests
#   fuzz      the fuzz targets
#   test      everything scripts/test.sh runs
set -euo pipefail

# Qt's own texts in Italian come from qt6-translations-l10n; the lesson's
# exact arithmetic is Boost.Multiprecision's, header-only (libboost-dev),
# whose headers the Windows and web builds read too. The sound plays on Qt
# Multimedia: its library here, its headers unpacked under build/ by
# scripts/qt-multimedia-dev.sh (below; its -dev package is not installed).
run_packages=(
  g++ cmake make pkg-config libboost-dev
  qt6-base-dev libgl-dev libqt6multimedia6
  fonts-liberation qt6-translations-l10n
)
# Building the Debian package: dpkg-shlibdeps finds the libraries' packages,
# and CPack needs file(1) to find the binaries it runs it on.
package_packages=(dpkg-dev file)
# The page: emscripten builds it, Node runs emscripten's tools and the
# browser tests (its npm brings their packages), Chromium, Firefox ESR and
# WebKitGTK (its WebKitWebDriver, on an Xvfb) run them.
web_packages=(
  cmake make python3 fonts-liberation libboost-dev
  emscripten nodejs chromium
  firefox-esr webkit2gtk-driver xvfb x11-utils
)
# The arm64 build: Debian's cross compiler, and qemu-user to run what it
# builds (its libraries come from the sysroot that scripts/arm64-sysroot.sh
# unpacks under build/, never installed on the machine).
cross_packages=(g++-aarch64-linux-gnu qemu-user)
# The Windows builds: Debian's mingw-w64 compilers (POSIX threads, for
# std::thread), GoogleTest's source (libgtest-dev) to build it for them, the
# 64-bit Wine to run what they build with its fonts (MS Sans Serif among
# them) and the i386 C library for the 32-bit Wine that
# scripts/wine32-root.sh unpacks beside it (not installed: see there); NSIS
# and zip for the installer and the portable archives, osslsigncode to sign
# them (and openssl for the tests' certificate); Xvfb and xdotool to drive
# the window.
windows_packages=(
  cmake make
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  libgtest-dev libboost-dev
  wine wine64 fonts-wine libc6-i386
  nsis zip osslsigncode openssl
  xvfb xdotool
)
# The package's test also validates its entries and reads the window's icon;
# the start-up benchmark reads the screen through libX11 and runs hyperfine;
# the screen reader's test reads the window over AT-SPI on a bus of its own
# (dbus-send asks the bus whether it answers); the tests of the real window
# start Xvfb, drive it with xdotool, read it with xwd and ask it whether it
# answers with xdpyinfo; the sound output's test plays to a PulseAudio
# server of its own and records it back (pulseaudio-utils' parec).
suite_packages=(
  "${package_packages[@]}"
  libgtest-dev libbenchmark-dev
  libx11-dev hyperfine
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi
  xvfb xdotool x11-apps x11-utils
  appstream desktop-file-utils
  locales python3
  libmpfr-dev
  pulseaudio pulseaudio-utils
)
# The Windows suites drive the real window on Xvfb as the Linux one does.
windows_suite_packages=(python3 xvfb xdotool x11-apps x11-utils)
fuzz_packages=(cmake make clang libclang-rt-14-dev)

[ "$#" -gt 0 ] || set -- run
packages=()
for group in "$@"; do
  case "$group" in
    run) packages+=("${run_packages[@]}") ;;
    package) packages+=("${run_packages[@]}" "${package_packages[@]}") ;;
    suite) packages+=("${run_packages[@]}" "${suite_packages[@]}") ;;
    arm64) packages+=("${run_packages[@]}" "${package_packages[@]}" "${cross_packages[@]}") ;;
    windows) packages+=("${windows_packages[@]}") ;;
    windows-suite) packages+=("${windows_packages[@]}" "${windows_suite_packages[@]}") ;;
    web) packages+=("${web_packages[@]}") ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    test)
      packages+=("${run_packages[@]}" "${suite_packages[@]}" "${cross_packages[@]}" "${windows_packages[@]}"
                 "${windows_suite_packages[@]}" "${web_packages[@]}" "${fuzz_packages[@]}")
      ;;
    *) echo "usage: scripts/deps.sh [run | package | suite | arm64 | windows | windows-suite | web | fuzz | test]..." >&2; exit 2 ;;
  esac
done
groups=" $* "

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# Node.js from another source than Debian's may bring its own npm, which
# Debian's npm package would conflict with: only where there is none.
case "$groups" in
  *" test "* | *" web "*) command -v npm >/dev/null 2>&1 || missing+=(npm) ;;
esac

if [ "${#missing[@]}" -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Qt Multimedia's headers for the builds on Qt (every group with the run
# packages).
case "$groups" in
  *" run "* | *" package "* | *" suite "* | *" arm64 "* | *" test "*) "$(dirname "$0")/qt-multimedia-dev.sh" ;;
esac

# The decimal-separator tests read an Italian locale, whose separator is ",".
if [[ "$groups" = *" test "* || "$groups" = *" suite "* ]] && ! locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  $sudo localedef -i it_IT -f UTF-8 it_IT.UTF-8 || echo "it_IT.UTF-8 not generated: its tests will be skipped"
fi

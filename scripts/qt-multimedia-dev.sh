#!/usr/bin/env bash
# Makes build/qt-multimedia-dev/root: Qt Multimedia's headers and CMake
# packages (Debian 12's qt6-multimedia-dev, unpacked with dpkg -x), which the
# Qt platform's sound output is built with, linked against the machine's own
# libqt6multimedia6 (installed by scripts/deps.sh).
#
# Why not installed: qt6-multimedia-dev depends on libglib2.0-dev, which
# would upgrade the machine's own GLib (and more) whenever it lags behind the
# archive. The build needs none of its dependencies but Qt's base -dev
# package and the runtime library. The package fetched is the installed
# runtime's version, so headers and library agree; CMake's packages name the
# libraries and plugins at their place under the unpacked root, where each
# file of the installed runtime is a link to the machine's own.
# Usage: scripts/qt-multimedia-dev.sh
set -euo pipefail
cd "$(dirname "$0")/.."

top=$PWD/build/qt-multimedia-dev
root=$top/root
version=$(dpkg-query -W -f='${Version}' libqt6multimedia6 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "libqt6multimedia6 is not installed: scripts/deps.sh run installs it" >&2
  exit 2
fi

# Unpacked afresh whenever the runtime's version changed.
manifest=$top/unpacked.txt
if [ "$(cat "$manifest" 2>/dev/null)" != "$version" ]; then
  rm -rf "$top/download" "$root"
  mkdir -p "$top/download" "$root"
  # apt checks the download against the archive's signed lists; as root it
  # would hand the download to its unprivileged user, who cannot write here.
  sandbox=()
  if [ "$(id -u)" -eq 0 ]; then sandbox=(-o APT::Sandbox::User=root); fi
  (cd "$top/download" && apt-get "${sandbox[@]}" download "qt6-multimedia-dev=$version")
  dpkg-deb -x "$top/download"/qt6-multimedia-dev_*.deb "$root"
  dpkg-query -L libqt6multimedia6 | while read -r path; do
    case "$path" in /usr/lib/*) ;; *) continue ;; esac
    if [ -f "$path" ] && [ ! -d "$path" ]; then
      mkdir -p "$root$(dirname "$path")"
      ln -sfn "$path" "$root$path"
    fi
  done
  echo "$version" >"$manifest"
fi
echo "Qt Multimedia's headers: $root ($version)"

#!/usr/bin/env bash
# Makes build/wine32-root/root: Debian 12's 32-bit Wine (wine32 from the
# i386 architecture) and the i386 libraries it needs, unpacked with dpkg -x,
# for scripts/windows.sh to run the 32-bit programs with, beside the 64-bit
# Wine that scripts/deps.sh installs.
#
# Why not installed: wine32:i386 shares its libraries' versions with the
# machine's amd64 ones (Multi-Arch: same), so apt would upgrade dozens of the
# machine's own packages whenever they lag behind the archive. Unpacked here,
# nothing of the machine changes and no architecture is added; the i386 C
# library is the machine's own libc6-i386 (/lib32, with the loader that the
# i386 programs name), so Debian's libc6:i386 is left out.
# Usage: scripts/wine32-root.sh
set -euo pipefail
cd "$(dirname "$0")/.."

top=$PWD/build/wine32-root
root=$top/root
. scripts/private-apt.sh
private_apt "$top/apt" i386 wine32

# Unpacked afresh whenever the set of packages changed.
manifest=$top/unpacked.txt
ls "$top/apt/archives"/*.deb | grep -v '/libc6_' | sort >"$top/wanted.txt"
if ! cmp -s "$top/wanted.txt" "$manifest"; then
  rm -rf "$root"
  mkdir -p "$root"
  while read -r deb; do
    dpkg-deb -x "$deb" "$root"
  done <"$top/wanted.txt"
  # The 64-bit loader beside the 32-bit one, where the 32-bit one looks for
  # it to start the prefix's 64-bit programs (wineboot, explorer).
  ln -sfn /usr/lib/wine/wine64 "$root/usr/lib/wine/wine64"
  mv "$top/wanted.txt" "$manifest"
fi
echo "32-bit Wine: $root ($(wc -l <"$manifest") packages)"

#!/usr/bin/env bash
# The Windows packages, into build/windows-package/:
#   interpolazione-<version>-setup.exe   the installer (NSIS): per user, no
#                                        administrator rights, the 64-bit
#                                        program on 64-bit Windows and the
#                                        32-bit one elsewhere; /S is silent
#   interpolazione-<version>-win64.zip   the portable program, 64-bit
#   interpolazione-<version>-win32.zip   and 32-bit, each with its LEGGIMI.txt
# Both programs are built alone for it in build/windows-package/win64 and
# win32 (presets win64-package and win32-package).
#
# Unsigned, unless INTERPOLAZIONE_SIGN_CERT names a certificate: then the
# programs, the installer and the uninstaller are signed with Authenticode
# (scripts/windows-sign.sh, which tells the other settings), and a signing
# that fails fails the packaging.
# WINDOWS_PACKAGE_DIR: where the packages go, instead of build/windows-package.
# Usage: scripts/windows-package.sh (or scripts/package.sh windows)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows
build=$PWD/build/windows-package
out=$(realpath -m "${WINDOWS_PACKAGE_DIR:-$build}")
version=$(sed -n 's/^project(interpolazione VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
sign=()
[ -z "${INTERPOLAZIONE_SIGN_CERT:-}" ] || sign=(-DSIGN="\"$PWD/scripts/windows-sign.sh\"")
mkdir -p "$out"
for preset in win64 win32; do
  cmake --preset "$preset-package" >/dev/null
  cmake --build --preset "$preset-package" -j "${JOBS:-$(nproc)}"
  # Without the symbols: a program of its own size.
  mkdir -p "$out/$preset"
  "$( [ "$preset" = win64 ] && echo x86_64 || echo i686 )-w64-mingw32-strip" \
    -o "$out/$preset/interpolazione.exe" "$build/$preset/window/interpolazione.exe"
  [ "${#sign[@]}" = 0 ] || scripts/windows-sign.sh "$out/$preset/interpolazione.exe"
done

# The portable archives: the program and a short read-me in Italian, in
# Windows' line ends with a byte-order mark, as Notepad reads it everywhere.
for preset in win64 win32; do
  stage=$out/zip-$preset/interpolazione-$version-$preset
  rm -rf "$out/zip-$preset"
  mkdir -p "$stage"
  cp "$out/$preset/interpolazione.exe" "$stage/"
  { printf '\xef\xbb\xbf'; sed -e "s/@VERSION@/$version/g" -e "s/@BUILD@/$([ "$preset" = win64 ] && echo 64 || echo 32) bit/" \
      -e 's/$/\r/' packaging/windows/LEGGIMI.txt; } >"$stage/LEGGIMI.txt"
  rm -f "$out/interpolazione-$version-$preset.zip"
  (cd "$out/zip-$preset" && zip -q -X -r "$out/interpolazione-$version-$preset.zip" "interpolazione-$version-$preset")
done

python3 packaging/png-to-ico.py "$out/interpolazione.ico" packaging/icon/interpolazione-{16,32,48,256}.png
makensis -V2 "${sign[@]}" -DVERSION="$version" -DEXE64="$out/win64/interpolazione.exe" -DEXE32="$out/win32/interpolazione.exe" \
  -DICON="$out/interpolazione.ico" -DOUTFILE="$out/interpolazione-$version-setup.exe" packaging/windows/interpolazione.nsi
ls -l "$out"/interpolazione-"$version"-*

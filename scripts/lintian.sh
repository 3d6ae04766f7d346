#!/usr/bin/env bash
# lintian on the Debian package: no error and no warning may remain.
#   scripts/lintian.sh          builds the package (scripts/package.sh) and checks it
#   scripts/lintian.sh DEB      checks DEB
# The machine's lintian where there is one. Otherwise Debian 12's lintian and
# the Perl modules it needs are downloaded once into build/lintian and
# unpacked there, run by the machine's Perl: installing them would upgrade
# the machine's own perl packages, which the machine is not asked to do.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$#" -eq 0 ]; then
  scripts/package.sh >/dev/null
  set -- build/package/interpolazione_*.deb
fi
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "usage: scripts/lintian.sh [DEB]" >&2; exit 2; }
deb=$1

lintian=(lintian)
if ! command -v lintian >/dev/null; then
  top=$PWD/build/lintian
  root=$top/root
  if [ ! -x "$root/usr/bin/lintian" ]; then
    mkdir -p "$top/debs"
    # What installing it would bring, less what the machine already has in
    # some version (the packages an install would only upgrade).
    apt-get -s install --no-install-recommends lintian | awk '/^Inst / && $3 !~ /^\[/ { print $2 }' >"$top/packages.txt"
    grep -qx lintian "$top/packages.txt" || { echo "apt knows no lintian to download" >&2; exit 1; }
    (cd "$top/debs" && apt-get download $(cat "$top/packages.txt")) >"$top/download.log" 2>&1 ||
      { cat "$top/download.log" >&2; echo "cannot download lintian (apt-get update may help)" >&2; exit 1; }
    rm -rf "$root.new"
    mkdir -p "$root.new"
    for package in "$top"/debs/*.deb; do
      dpkg -x "$package" "$root.new"
    done
    rm -rf "$root"
    mv "$root.new" "$root"
  fi
  perl_version=$(perl -e 'printf "%vd", $^V' | cut -d. -f1,2)
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  export PERL5LIB=$root/usr/share/perl5:$root/usr/lib/$multiarch/perl5/$perl_version:$root/usr/share/lintian/lib
  export PATH=$root/usr/bin:$PATH
  lintian=(perl "$root/usr/bin/lintian")
fi

"${lintian[@]}" --fail-on error,warning --info "$deb"
echo "lintian: no error and no warning in $deb"

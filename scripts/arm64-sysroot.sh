#!/usr/bin/env bash
# Makes build/arm64-sysroot/root: Debian 12's arm64 libraries and headers
# that the cross build links against and that qemu-aarch64 runs the arm64
# programs with. The packages are fetched with a private apt state under
# build/arm64-sysroot/apt (its own lists, its own empty dpkg status, arm64
# only) and unpacked with dpkg -x: the machine's own apt and dpkg state and
# its installed packages are not touched, and nothing arm64 is installed.
# The downloaded .deb files are kept, so a second run only unpacks what is new.
# Usage: scripts/arm64-sysroot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs (the compiler's C and C++ libraries, Qt 6 Widgets and
# Multimedia, GoogleTest and MPFR) and what the programs read at run time (the window's
# font).
packages=(
  libc6-dev libstdc++-12-dev
  qt6-base-dev libgl-dev qt6-multimedia-dev
  libgtest-dev libmpfr-dev
  fonts-liberation
)

top=$PWD/build/arm64-sysroot
apt_dir=$top/apt
root=$top/root
. scripts/private-apt.sh
private_apt "$apt_dir" arm64 "${packages[@]}"

# A dpkg database of the unpacked packages, for dpkg-shlibdeps --admindir to
# find the arm64 package of each library that a program links and its symbols
# file: each package's files are listed at their place in the sysroot.
make_package_database() {
  local db=$root/var/lib/dpkg control=$top/control
  rm -rf "$db"
  mkdir -p "$db/info" "$db/updates"
  printf 'amd64\narm64\n' >"$db/arch"
  echo 1 >"$db/info/format"
  : >"$db/status"
  while read -r deb; do
    local name arch key
    name=$(dpkg-deb --field "$deb" Package)
    arch=$(dpkg-deb --field "$deb" Architecture)
    key=$name
    if [ "$(dpkg-deb --field "$deb" Multi-Arch)" = same ]; then key=$name:$arch; fi
    dpkg-deb --field "$deb" | sed '1a Status: install ok installed' >>"$db/status"
    echo >>"$db/status"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./||' -e 's|/$||' -e '/^$/d' \
      -e 's#^\(bin\|sbin\|lib\)\(/\|$\)#usr/\1\2#' -e "s|^|$root/|" >"$db/info/$key.list"
    rm -rf "$control"
    dpkg-deb --control "$deb" "$control"
    for part in shlibs symbols; do
      if [ -f "$control/$part" ]; then cp "$control/$part" "$db/info/$key.$part"; fi
    done
  done <"$top/wanted.txt"
  rm -rf "$control"
}

# Unpacked afresh whenever the set of packages changed.
manifest=$top/unpacked.txt
ls "$apt_dir/archives"/*.deb | sort >"$top/wanted.txt"
if ! cmp -s "$top/wanted.txt" "$manifest"; then
  rm -rf "$root"
  mkdir -p "$root"
  while read -r deb; do
    dpkg-deb -x "$deb" "$root"
  done <"$top/wanted.txt"
  # Laid out as an installed Debian 12 is, with /lib, /bin and /sbin inside
  # /usr, and every absolute link made relative, so that it points into the
  # sysroot and not into the machine's own /usr.
  for dir in bin sbin lib; do
    if [ -d "$root/$dir" ] && [ ! -L "$root/$dir" ]; then
      mkdir -p "$root/usr/$dir"
      cp -a "$root/$dir/." "$root/usr/$dir/"
      rm -rf "${root:?}/$dir"
      ln -s "usr/$dir" "$root/$dir"
    fi
  done
  find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    ln -sfnr "$root$(readlink "$link")" "$link"
  done
  make_package_database
  mv "$top/wanted.txt" "$manifest"
fi
echo "arm64 sysroot: $root ($(wc -l <"$manifest") packages)"

#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder,
# unpacks it into a scratch root (the machine is left as it is), checks what
# it declares and holds as a desktop would read it, and starts the unpacked
# program on a private X server until its window is there, with its icon.
# Usage: check_package.sh CPACK BUILD_DIR VERSION ARCH APP_ID ICON_SIZE... [-- EMULATOR...]
# ARCH is the package's Debian architecture; a cross build's program is
# started through EMULATOR (with its options).
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

cpack=$1 build=$2 version=$3 arch=$4 app_id=$5
shift 5
icon_sizes=()
while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
  icon_sizes+=("$1")
  shift
done
emulator=("${@:2}")

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli Xvfb xdotool xprop python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/deps.sh test installs it)"
    exit 77
  fi
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

scratch=$(mktemp -d)
xvfb_pid="" program_pid=""
cleanup() {
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

# --- the package --------------------------------------------------------
"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
debs=("$scratch"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}
dpkg-deb --info "$deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = interpolazione ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', not $arch"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
depends=$(field Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-liberation qt6-translations-l10n; do
  # a name in the list, with or without a version after it
  grep -Eq "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# Everything under /usr: an absolute path in an install rule would land
# elsewhere, or in the build machine's own tree.
stray=$(dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -Ev '^\./(usr/.*)?$' || true)
[ -z "$stray" ] && echo "all files under /usr" || fail "files outside /usr: $stray"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"
share=$root/usr/share

# --- the desktop entry ----------------------------------------------------
desktop=$share/applications/$app_id.desktop
[ -f "$desktop" ] || { echo "FAIL: no $desktop" >&2; exit 1; }
# Hints count too: one says that the entry would be listed twice in the menu.
if report=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$report" ]; then
  echo "desktop-file-validate: no remarks"
else
  fail "desktop-file-validate: $report"
fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Name)" = Interpolazione ] || fail "Name is '$(entry Name)'"
for category in Education Math; do
  [[ ";$(entry Categories)" == *";$category;"* ]] || fail "Categories '$(entry Categories)' lack $category"
done
program=$(entry Exec)
[ -x "$root/usr/bin/$program" ] || fail "Exec=$program is not in /usr/bin"
# The program is for the package's processor: the ELF header's machine, a
# little-endian 16-bit number at byte 18.
declare -A elf_machines=([amd64]=62 [arm64]=183 [i386]=3 [armhf]=40)
machine=$(od -An -tu2 --endian=little -j18 -N2 "$root/usr/bin/$program" | tr -d ' ')
[ "$machine" = "${elf_machines[$arch]:-unknown}" ] ||
  fail "the program's ELF machine is $machine, not ${arch}'s ${elf_machines[$arch]:-unknown}"

# The menu's icon, looked up as the icon theme does: hicolor, every size.
icon=$(entry Icon)
[ "$icon" = "$app_id" ] || fail "Icon is '$icon', not the program's id $app_id"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in "${icon_sizes[@]}"; do
  png=$share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  # The PNG's header: width and height, big-endian, from byte 16.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
done

# --- the AppStream entry --------------------------------------------------
metainfo=$share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || { echo "FAIL: no $metainfo" >&2; exit 1; }
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is '$newest', the package's $version"

# --- the documents Debian asks for -----------------------------------------
doc=$share/doc/interpolazione
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" 2>/dev/null ||
  fail "no machine-readable $doc/copyright"
changelog_version=$(zcat "$doc/changelog.gz" 2>/dev/null | sed -n '1s/^interpolazione (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's newest entry is '$changelog_version', the package's $version"
for page in interpolazione interpolazione-replay; do
  [ -x "$root/usr/bin/$page" ] || fail "no /usr/bin/$page"
  manual=$share/man/man1/$page.1.gz
  if [ ! -f "$manual" ]; then
    fail "no manual page $page(1)"
  elif ! zcat "$manual" | grep -q '^\.TH '; then
    fail "$page(1) does not look like a manual page"
  fi
done
zcat "$share/man/man1/interpolazione-replay.1.gz" | grep -q 'release X Y' ||
  fail "interpolazione-replay(1) lacks the script language"

# --- the unpacked program on a private X server ---------------------------
mkfifo "$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 30 display <"$scratch/display" || true
[ -n "$display" ] || { cat "$scratch/xvfb.log" >&2; echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display
mkdir -m 700 "$scratch/runtime"
XDG_RUNTIME_DIR=$scratch/runtime QT_QPA_PLATFORM=xcb "${emulator[@]}" "$root/usr/bin/$program" >"$scratch/program.log" 2>&1 &
program_pid=$!

window=$(python3 "$(dirname "$0")/../e2e/window_search.py" --any --timeout 60 '^Form1$') || true
if [ -z "$window" ]; then
  cat "$scratch/program.log" >&2
  fail "no window named Form1 within 60 s"
else
  echo "window $window: Form1"
  # The task bar's and the window switcher's icon: the program's, every size.
  # It is set just after the window's first frame: waited for, 10 s at most.
  icons=""
  for _ in $(seq 100); do
    icons=$(xprop -id "$window" -len 100000000 _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
    [ -n "$icons" ] && break
    sleep 0.1
  done
  if [ -z "$icons" ]; then
    fail "the window has no _NET_WM_ICON"
  else
    for size in "${icon_sizes[@]}"; do
      grep -qx "Icon ($size x $size)" <<<"$icons" || fail "_NET_WM_ICON has no ${size}x${size} icon: $icons"
    done
  fi
  # An X11 shell matches the window to its entry by WM_CLASS.
  wm_class=$(xprop -id "$window" WM_CLASS)
  grep -q "\"$(entry StartupWMClass)\"\$" <<<"$wm_class" ||
    fail "WM_CLASS ($wm_class) is not the entry's StartupWMClass $(entry StartupWMClass)"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package installs and starts"

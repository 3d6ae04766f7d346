#!/usr/bin/env bash
# The Windows installer under Wine, as a user runs it: silently (/S) into a
# fresh prefix of its own (WINEPREFIX: tests/win32/in_own_prefix.sh makes it),
# without administrator rights; then the installed
# program is started on Xvfb and closed as a user closes it; then the
# uninstaller runs silently, and nothing of the program may be left: no file
# outside the temporary folder, no Start-menu entry, no registry key.
# Usage: install_test.sh SETUP.EXE WORK_DIR
set -euo pipefail
setup=$(realpath "$1") work=$(realpath -m "$2")
top=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$top/scripts/windows.sh" run "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$top/tests/support/answering.sh"
[ -f "${WINEPREFIX:-}/system.reg" ] || fail "WINEPREFIX names no prefix (tests/win32/in_own_prefix.sh makes one)"

rm -rf "$work"
mkdir -p "$work"
. "$top/tests/win32/installation.sh"

# Everything on a display of its own (Wine's desktop process, started by
# the first program of the prefix, keeps the display it was started with).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
deadline=$((SECONDS + ANSWER_WAIT))
until [ -s "$work/display" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
[ -s "$work/display" ] || fail "Xvfb told no display within $ANSWER_WAIT s ($work/xvfb.log)"
export DISPLAY=:$(tr -d '\n' <"$work/display")
wait_until_answers "the X display $DISPLAY (Xvfb)" x_display_answers "$DISPLAY"

# What a fresh prefix holds, outside the temporary folder (where the
# uninstaller leaves the copy of itself that it ran from, which Windows
# deletes at the next start).
files() { (cd "$WINEPREFIX/drive_c" && find . -path "./users/$user/Temp" -prune -o -print | sort); }
run wineboot -i >/dev/null 2>&1
wineserver -w
files >"$work/before.txt"

echo "installing $setup"
run "$setup" /S
wineserver -w
[ -f "$installed/interpolazione.exe" ] || fail "no $installed/interpolazione.exe"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
[ -f "$entry" ] || fail "no Start-menu entry"
run reg query "$key" /v UninstallString | tr -d '\r' | grep -q 'uninstall.exe' || fail "no uninstaller among the installed programs"
# The size the list of installed programs shows: what the installed files
# take, in KB.
size=$(run reg query "$key" /v EstimatedSize | tr -d '\r' | sed -n 's/.*REG_DWORD *0x\([0-9a-fA-F]*\).*/\1/p')
[ -n "$size" ] || fail "no EstimatedSize among the installed program's values"
bytes=$(find "$installed" -type f -printf '%s\n' | awk '{ total += $1 } END { print total }')
[ $((16#$size)) = $((bytes / 1024)) ] || fail "EstimatedSize is $((16#$size)) KB, the installed files take $((bytes / 1024)) KB"
# The 64-bit program on a 64-bit Windows (Wine's prefix is one).
pe=$(od -An -tu4 -j60 -N4 "$installed/interpolazione.exe" | tr -d ' ')
[ "$(od -An -tx2 -j$((pe + 4)) -N2 "$installed/interpolazione.exe" | tr -d ' ')" = 8664 ] ||
  fail "the installed program is not the 64-bit one"
echo "installed: the program, its uninstaller, its Start-menu entry and its entry among the installed programs, with its size"

# Started as the Start menu starts it, and closed as a user closes it.
run "$installed/interpolazione.exe" >"$work/program.log" 2>&1 &
program=$!
python3 "$top/tests/e2e/window_search.py" --timeout 60 '^Form1$' >/dev/null || fail "the installed program shows no window"
run taskkill /IM interpolazione.exe >/dev/null 2>&1
timeout 30 tail --pid="$program" -f /dev/null || fail "the program did not end when its window was closed"
wait "$program" || fail "the program ended with status $?"
echo "started: its window shown, closed, the program ended"

run "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] || fail "$installed is left"
[ ! -e "$entry" ] || fail "the Start-menu entry is left"
if run reg query "$key" >/dev/null 2>&1; then fail "the entry among the installed programs is left"; fi
wineserver -w  # the registry is written to its file when Wine's server ends
if grep -qi interpolazione "$WINEPREFIX/user.reg"; then fail "the user's registry still names the program"; fi
files >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/left.txt" || fail "files are left: $(head -5 "$work/left.txt")"
echo "uninstalled: nothing of the program is left"

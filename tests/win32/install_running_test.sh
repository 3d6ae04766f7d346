#!/usr/bin/env bash
# The Windows installer and uninstaller under Wine with the program open, in
# a fresh prefix and on a display of their own (tests/win32/in_own_prefix.sh
# --display):
# - silently (/S) both refuse: exit code 2, the program's files, its
#   Start-menu entry and its registry key as they were, the program still
#   open; so does the installer with a copy open from another folder;
# - through their pages, both stop at a box in Italian with Italian buttons
#   that asks for it to be closed; cancelled, the page stays and nothing
#   changes; "Chiudi Interpolazione" closes it and the work is done; the
#   finish page offers "Avvia Interpolazione", which starts it; the
#   uninstaller's last line is its own;
# - silently again, both succeed once it is closed, or when /CHIUDI asks
#   them to close it.
# The pages and boxes are read with window_texts.exe (the windows' own
# texts) and driven from the keyboard with xdotool.
# Usage: install_running_test.sh SETUP.EXE WORK_DIR WINDOW_TEXTS.EXE
set -euo pipefail
setup=$(realpath "$1") work=$(realpath -m "$2") window_texts=$(realpath "$3")
top=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$top/scripts/windows.sh" run "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "${WINEPREFIX:-}/system.reg" ] || fail "WINEPREFIX names no prefix (tests/win32/in_own_prefix.sh makes one)"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY (tests/win32/in_own_prefix.sh --display gives one)"

rm -rf "$work"
mkdir -p "$work"
. "$top/tests/win32/installation.sh"
installed_windows='C:\users\'"$user"'\AppData\Local\Programs\Interpolazione'
installer_title='Installazione di Interpolazione'
uninstaller_title='Disinstallazione di Interpolazione'
box_title='Interpolazione'
wait=60  # seconds, for a window or a program to come or go

# What an installation leaves: each installed file with its digest, the
# Start-menu entry, the registry key's values.
state() {
  (cd "$WINEPREFIX/drive_c" && find "./users/$user/AppData/Local/Programs" -type f -exec sha256sum {} + 2>/dev/null | sort)
  [ -e "$entry" ] && echo "Start-menu entry"
  registry_values
}
# The key's values, or "no registry key". reg.exe now and then fails to
# answer on a busy machine while the key is there: it is asked again, up to
# three times, before the key counts as gone.
registry_values() {
  local try values
  for try in 1 2 3; do
    if values=$(run reg query "$key" 2>/dev/null); then
      printf '%s\n' "$values" | tr -d '\r' | sort
      return
    fi
    sleep 1
  done
  echo "no registry key"
}
unchanged() {
  state >"$work/now.txt"
  diff "$work/installed.txt" "$work/now.txt" >"$work/changed.txt" || fail "$1 changed the installation: $(head -5 "$work/changed.txt")"
}

program_open() { python3 "$top/tests/e2e/window_search.py" --timeout "${1:-1}" '^Form1$' >/dev/null 2>&1; }
start_program() {
  run "$installed/interpolazione.exe" >>"$work/program.log" 2>&1 &
  program=$!
  program_open "$wait" || fail "the installed program shows no window"
}
program_ended() {
  timeout "$wait" tail --pid="$program" -f /dev/null || fail "$1: the program did not end"
}

# The texts of the shown windows whose title begins with $1, into $work/$2.
texts() { run "$window_texts" "$1" | tr -d '\r' >"$work/$2"; }
# Until a line of them matches the pattern $2 (grep -E), within $wait s.
wait_texts() {
  local deadline=$((SECONDS + wait))
  until texts "$1" texts.txt && grep -Eq "$2" "$work/texts.txt"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window $1 saying $2 within $wait s: $(cat "$work/texts.txt")"
    sleep 0.5
  done
}
wait_no_window() {
  local deadline=$((SECONDS + wait))
  until texts "$1" texts.txt && [ ! -s "$work/texts.txt" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window $1 is still there after $wait s"
    sleep 0.5
  done
}
press() {
  local window
  window=$(python3 "$top/tests/e2e/window_search.py" --timeout "$wait" "^$1") || fail "no window $1"
  xdotool key --window "$(head -1 <<<"$window")" "$2"
}
# The box that asks for the program to be closed, for $1 ("installare",
# "disinstallare"): Italian text, and the three Italian buttons, no other.
check_box() {
  wait_texts "$box_title" 'Button: Chiudi Interpolazione'
  cp "$work/texts.txt" "$work/box-$1.txt"
  grep -q 'Interpolazione è in esecuzione' "$work/box-$1.txt" || fail "the box does not say the program is open: $(cat "$work/box-$1.txt")"
  grep -q "Per $1 Interpolazione bisogna prima chiuderlo" "$work/box-$1.txt" || fail "the box does not say why: $(cat "$work/box-$1.txt")"
  buttons=$(grep -o 'Button: .*' "$work/box-$1.txt" | sort | tr '\n' '|')
  [ "$buttons" = 'Button: Annulla|Button: Chiudi Interpolazione|Button: Riprova|' ] ||
    fail "the box's buttons are $buttons"
}

run wineboot -i >/dev/null 2>&1
wineserver -w

echo "installing $setup silently"
run "$setup" /S
wineserver -w
[ -f "$installed/interpolazione.exe" ] || fail "no $installed/interpolazione.exe"
state >"$work/installed.txt"

echo "with the program open, silently"
start_program
# Each silent run that must refuse: what it is, its command. The
# uninstaller's _?= runs it in place and waits for it, so that its exit code
# is its own (without, it returns at once, leaving a copy of itself to work).
refusals=(
  "the silent removal|$installed/uninstall.exe|/S|_?=$installed_windows"
  "the silent installation|$setup|/S"
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r -a words <<<"$refusal"
  status=0
  run "${words[@]:1}" || status=$?
  [ "$status" = 2 ] || fail "${words[0]} with the program open ended with $status, not 2"
  unchanged "${words[0]}"
  program_open || fail "${words[0]} closed the program without being asked to"
  echo "  ${words[0]}: refused with exit code 2, nothing changed"
done

# A copy open from another folder (the portable one) holds no installed
# file: the installer finds it by the mark the program leaves in the
# session, and refuses as well.
run taskkill /IM interpolazione.exe >/dev/null 2>&1
program_ended "closed as a user closes it"
mkdir -p "$home/Temp/altrove"
cp "$installed/interpolazione.exe" "$home/Temp/altrove/"
run "$home/Temp/altrove/interpolazione.exe" >>"$work/program.log" 2>&1 &
program=$!
program_open "$wait" || fail "the copy in another folder shows no window"
status=0
run "$setup" /S || status=$?
[ "$status" = 2 ] || fail "the silent installation with a copy open elsewhere ended with $status, not 2"
unchanged "the silent installation with a copy open elsewhere"
run taskkill /IM interpolazione.exe >/dev/null 2>&1
program_ended "the copy, closed as a user closes it"
rm -rf "$home/Temp/altrove"
echo "  the silent installation with a copy open in another folder: refused"
start_program

echo "with the program open, through the installer's pages"
run "$setup" >"$work/setup.log" 2>&1 &
installer=$!
wait_texts "$installer_title" 'Button: Ins&talla'
press "$installer_title" Return
check_box installare
press "$box_title" Escape
wait_no_window "$box_title"
wait_texts "$installer_title" 'Button: Ins&talla'
unchanged "the installer, cancelled in its box,"
program_open || fail "cancelling the box closed the program"
echo "  cancelled in the box: the page stays, nothing changed"
press "$installer_title" Return
wait_texts "$box_title" 'Button: Chiudi Interpolazione'
press "$box_title" Return
program_ended "\"Chiudi Interpolazione\""
wait_texts "$installer_title" 'Button: Avvia Interpolazione'
[ -f "$installed/interpolazione.exe" ] || fail "no program after the installation through the pages"
cp "$work/texts.txt" "$work/finish.txt"
press "$installer_title" Return
timeout "$wait" tail --pid="$installer" -f /dev/null || fail "the installer did not end on its finish page"
program_open "$wait" || fail "\"Avvia Interpolazione\" did not start the program"
echo "  \"Chiudi Interpolazione\" closed it, installed, \"Avvia Interpolazione\" started it"

echo "with the program open, through the uninstaller's pages"
run "$installed/uninstall.exe" >"$work/uninstall.log" 2>&1
wait_texts "$uninstaller_title" 'Button: &Disinstalla'
press "$uninstaller_title" Return
check_box disinstallare
press "$box_title" Escape
wait_no_window "$box_title"
wait_texts "$uninstaller_title" 'Button: &Disinstalla'
[ -f "$installed/interpolazione.exe" ] && [ -e "$entry" ] || fail "the uninstaller, cancelled in its box, removed something"
program_open || fail "cancelling the box closed the program"
press "$uninstaller_title" Return
wait_texts "$box_title" 'Button: Chiudi Interpolazione'
press "$box_title" Return
wait_texts "$uninstaller_title" 'Disinstallazione completata'
cp "$work/texts.txt" "$work/uninstalled.txt"
if grep -q ': Installazione completata' "$work/uninstalled.txt"; then fail "the uninstaller says \"Installazione completata\""; fi
[ ! -e "$installed/interpolazione.exe" ] || fail "the uninstaller left the program"
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
if program_open; then fail "the program is still open after the uninstallation"; fi
press "$uninstaller_title" Return
wait_no_window "$uninstaller_title"
echo "  cancelled: nothing removed; \"Chiudi Interpolazione\": closed and removed, \"Disinstallazione completata\""

echo "silently, once the program is closed or when asked to close it"
run "$setup" /S || fail "the silent installation failed with nothing open"
start_program
run taskkill /IM interpolazione.exe >/dev/null 2>&1
program_ended "closed as a user closes it"
run "$setup" /S || fail "the silent installation failed after the program was closed"
[ -f "$installed/interpolazione.exe" ] || fail "no program after the silent installation"
start_program
run "$setup" /S /CHIUDI || fail "the silent installation with /CHIUDI failed with the program open"
program_ended "the silent installation with /CHIUDI"
start_program
run "$installed/uninstall.exe" /S /CHIUDI
# Its copy in the temporary folder does the work; the prefix's programs all
# end when it is done, the program too if it was closed.
timeout "$wait" wineserver -w || fail "the silent removal with /CHIUDI did not end, or the program is still open"
[ ! -e "$installed" ] || fail "$installed is left after the silent removal with /CHIUDI"
[ ! -e "$entry" ] || fail "the Start-menu entry is left after the silent removal with /CHIUDI"
if run reg query "$key" >/dev/null 2>&1; then fail "the registry key is left after the silent removal with /CHIUDI"; fi
echo "  installed after the program was closed, installed and removed with /CHIUDI while it was open"

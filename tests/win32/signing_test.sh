#!/usr/bin/env bash
# The Windows packages signed with Authenticode, as a publisher signs them
# (scripts/windows-package.sh with INTERPOLAZIONE_SIGN_*), with a
# certificate made for the test in its own folder:
# - the installer, both programs (as the zips hold them) and the
#   uninstaller that the installer writes, installed silently under Wine,
#   each carry a signature that osslsigncode verifies against that
#   certificate (a root of our own, which nothing else trusts: checked
#   against it with -CAfile, and refused without it);
# - the packages made without a certificate are not signed;
# - a wrong password fails the packaging, and the password is never
#   printed.
# Usage: signing_test.sh UNSIGNED_PACKAGE_DIR WORK_DIR
set -euo pipefail
unsigned=$(realpath "$1") work=$(realpath -m "$2")
top=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$top/scripts/windows.sh" run "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "${WINEPREFIX:-}/system.reg" ] || fail "WINEPREFIX names no prefix (tests/win32/in_own_prefix.sh makes one)"
version=$(sed -n 's/^project(interpolazione VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")

rm -rf "$work"
mkdir -p "$work/certificate"
chmod 700 "$work/certificate"
password="prova-$RANDOM-$RANDOM-firma"
printf '%s' "$password" >"$work/certificate/password"
# openssl reads two lines of one file given for both passwords: a copy.
cp "$work/certificate/password" "$work/certificate/password-again"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=Interpolazione (prova)" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
  -keyout "$work/certificate/key.pem" -out "$work/certificate/cert.pem" \
  -passout "file:$work/certificate/password" 2>"$work/openssl.log" || fail "openssl made no certificate: $(cat "$work/openssl.log")"
openssl pkcs12 -export -inkey "$work/certificate/key.pem" -in "$work/certificate/cert.pem" \
  -passin "file:$work/certificate/password" -passout "file:$work/certificate/password-again" \
  -out "$work/certificate/signer.p12" 2>>"$work/openssl.log" || fail "openssl made no PKCS#12 file"

# verify FILE: signed, and verified against the test's certificate.
verify() {
  osslsigncode verify -CAfile "$work/certificate/cert.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    fail "the signature of $1 does not verify: $(tail -5 "$work/verify.log")"
  grep -q 'Interpolazione (prova)' "$work/verify.log" || fail "$1 is not signed by the test's certificate"
  if osslsigncode verify -CAfile /etc/ssl/certs/ca-certificates.crt -in "$1" >/dev/null 2>&1; then
    fail "$1 verifies against the system's roots, which do not hold the test's certificate"
  fi
}
unzipped() { unzip -p "$1" "interpolazione-$version-$2/interpolazione.exe" >"$work/$2.exe"; echo "$work/$2.exe"; }

# Each way of giving the certificate: the names of the settings, and their
# values (with the password in the environment, or in a file).
ways=(
  "PEM certificate and key, the password in the environment|INTERPOLAZIONE_SIGN_CERT=$work/certificate/cert.pem|INTERPOLAZIONE_SIGN_KEY=$work/certificate/key.pem|INTERPOLAZIONE_SIGN_PASSWORD=$password"
  "PKCS#12 file, the password in a file|INTERPOLAZIONE_SIGN_CERT=$work/certificate/signer.p12|INTERPOLAZIONE_SIGN_PASSWORD_FILE=$work/certificate/password"
)
n=0
for way in "${ways[@]}"; do
  IFS='|' read -r -a settings <<<"$way"
  n=$((n + 1))
  out=$work/signed-$n
  env "${settings[@]:1}" WINDOWS_PACKAGE_DIR="$out" JOBS="${JOBS:-3}" "$top/scripts/windows-package.sh" >"$work/package-$n.log" 2>&1 ||
    fail "${settings[0]}: the signed packaging failed: $(tail -5 "$work/package-$n.log")"
  if grep -qF "$password" "$work/package-$n.log"; then fail "${settings[0]}: the packaging printed the password"; fi
  setup=$out/interpolazione-$version-setup.exe
  verify "$setup"
  verify "$(unzipped "$out/interpolazione-$version-win64.zip" win64)"
  verify "$(unzipped "$out/interpolazione-$version-win32.zip" win32)"
  echo "${settings[0]}: the installer and both programs signed"
done

# The uninstaller is written by the installer, on the user's machine.
run wineboot -i >/dev/null 2>&1
wineserver -w
run "$setup" /S
wineserver -w
. "$top/tests/win32/installation.sh"
verify "$installed/uninstall.exe"
verify "$installed/interpolazione.exe"
run "$installed/uninstall.exe" /S
wineserver -w
[ ! -e "$installed" ] || fail "the signed uninstaller left $installed"
echo "the installed program and uninstaller signed, and the signed uninstaller works"

# Unsigned by default.
for file in "$unsigned/interpolazione-$version-setup.exe" "$(unzipped "$unsigned/interpolazione-$version-win64.zip" win64)"; do
  if osslsigncode verify -CAfile "$work/certificate/cert.pem" -in "$file" >/dev/null 2>&1; then
    fail "$file, packaged without a certificate, is signed"
  fi
done
echo "without a certificate nothing is signed"

# A wrong password: no package, and no password printed.
status=0
INTERPOLAZIONE_SIGN_CERT=$work/certificate/signer.p12 INTERPOLAZIONE_SIGN_PASSWORD="not-$password" \
  WINDOWS_PACKAGE_DIR="$work/wrong" JOBS="${JOBS:-3}" "$top/scripts/windows-package.sh" >"$work/wrong.log" 2>&1 || status=$?
[ "$status" != 0 ] || fail "the packaging with a wrong password succeeded"
[ ! -e "$work/wrong/interpolazione-$version-setup.exe" ] || fail "the packaging with a wrong password left an installer"
if grep -qF "$password" "$work/wrong.log"; then fail "the failed packaging printed the password"; fi
echo "a wrong password fails the packaging"

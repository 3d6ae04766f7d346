#!/usr/bin/env bash
# Signs Windows programs in place with Authenticode (Debian's osslsigncode,
# SHA-256), for scripts/windows-package.sh: the two programs, and through
# makensis the installer and the uninstaller it writes.
#
#   INTERPOLAZIONE_SIGN_CERT      the certificate: a PKCS#12 file (.p12,
#                                 .pfx) with its key and chain, or a PEM or
#                                 DER certificate (with its chain) beside
#   INTERPOLAZIONE_SIGN_KEY       its private key
#   INTERPOLAZIONE_SIGN_PASSWORD_FILE
#                                 a file holding the password of the PKCS#12
#                                 file or of the key, if it has one
#   INTERPOLAZIONE_SIGN_PASSWORD  or the password itself, written for
#                                 osslsigncode to a file only this user can
#                                 read, removed at once
#   INTERPOLAZIONE_SIGN_TIMESTAMP a time-stamping server's address (RFC 3161),
#                                 so that the signature outlives the
#                                 certificate
#
# The password never reaches a command line (which every user of the
# machine can read) nor the output.
# Usage: scripts/windows-sign.sh FILE...
set -euo pipefail
[ "$#" -ge 1 ] || { echo "usage: scripts/windows-sign.sh FILE..." >&2; exit 2; }
cert=${INTERPOLAZIONE_SIGN_CERT:?"no certificate: set INTERPOLAZIONE_SIGN_CERT"}
[ -r "$cert" ] || { echo "cannot read the certificate $cert" >&2; exit 1; }
command -v osslsigncode >/dev/null || { echo "osslsigncode is not installed: scripts/deps.sh windows installs it" >&2; exit 2; }

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
case "$cert" in
  *.p12 | *.pfx | *.P12 | *.PFX) credentials=(-pkcs12 "$cert") ;;
  *)
    key=${INTERPOLAZIONE_SIGN_KEY:?"no private key: set INTERPOLAZIONE_SIGN_KEY (or give a PKCS#12 file)"}
    [ -r "$key" ] || { echo "cannot read the private key $key" >&2; exit 1; }
    credentials=(-certs "$cert" -key "$key")
    ;;
esac
if [ -n "${INTERPOLAZIONE_SIGN_PASSWORD_FILE:-}" ]; then
  credentials+=(-readpass "$INTERPOLAZIONE_SIGN_PASSWORD_FILE")
elif [ -n "${INTERPOLAZIONE_SIGN_PASSWORD:-}" ]; then
  (umask 077 && printf '%s' "$INTERPOLAZIONE_SIGN_PASSWORD" >"$private/password")
  credentials+=(-readpass "$private/password")
fi
timestamp=()
[ -z "${INTERPOLAZIONE_SIGN_TIMESTAMP:-}" ] || timestamp=(-ts "$INTERPOLAZIONE_SIGN_TIMESTAMP")

for file in "$@"; do
  # osslsigncode writes a new file: signed beside it, then put in its place.
  if ! osslsigncode sign "${credentials[@]}" "${timestamp[@]}" -h sha256 -n Interpolazione \
    -in "$file" -out "$private/signed" >"$private/log" 2>&1; then
    cat "$private/log" >&2
    echo "cannot sign $file" >&2
    exit 1
  fi
  cat "$private/signed" >"$file"
  rm -f "$private/signed"
  echo "signed $file"
done

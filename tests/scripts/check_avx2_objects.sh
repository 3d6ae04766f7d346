#!/usr/bin/env bash
# The objects built for AVX2 define no symbol that another object could
# share: no weak symbol (an inline function or a template emitted where it is
# used), no unique global, no indirect function. The linker keeps one copy of
# such a symbol for every object that uses it, and if it kept the AVX2 copy
# the program would stop on a processor without AVX.
# Usage: check_avx2_objects.sh NM OBJECTS...   (each argument a CMake list)
set -euo pipefail
nm=$1
shift
objects=()
for list in "$@"; do
  IFS=';' read -ra some <<<"$list"
  objects+=("${some[@]}")
done
[ "${#objects[@]}" -gt 0 ] || { echo "FAIL: no objects to check" >&2; exit 1; }
failed=0
for object in "${objects[@]}"; do
  # nm's types: W, w, V, v weak; u unique global; i indirect function.
  # DW.ref.__gxx_personality_v0 (a sanitised build's unwinding tables) is
  # data, the address of the C++ runtime's personality routine: the same
  # word in every object, with no instruction in it.
  shared=$("$nm" --defined-only -C "$object" | awk '$2 ~ /^[WwVvui]$/ && $3 != "DW.ref.__gxx_personality_v0"') || exit 1
  if [ -n "$shared" ]; then
    echo "FAIL: $object defines symbols other objects could share:" >&2
    echo "$shared" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "${#objects[@]} AVX2 objects, none defining a symbol other objects could share"

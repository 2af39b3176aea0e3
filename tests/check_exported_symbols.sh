#!/bin/sh
# check_exported_symbols.sh NM LIBRARY LIST IS_X86
# Every name in LIST must be a defined dynamic symbol of LIBRARY (code or data), and no
# C++-mangled name may be exported: the library's interface is plain C names only.
nm_tool="$1" lib="$2" list="$3" is_x86="$4"
[ -f "$lib" ] || { echo "no library at $lib"; exit 1; }
[ -f "$list" ] || { echo "no list at $list"; exit 1; }

defined="$("$nm_tool" -D --defined-only "$lib")" || { echo "$nm_tool failed on $lib"; exit 1; }
# Code, initialised data, zero-filled data, read-only data (tables).
exported="$(printf '%s\n' "$defined" | awk '$(NF-1) ~ /^[TDBR]$/ { print $NF }' | sed 's/@.*//')"

status=0
checked=0
while IFS= read -r line || [ -n "$line" ]; do
  line="$(printf '%s' "$line" | sed 's/#.*//; s/^[[:space:]]*//; s/[[:space:]]*$//')"
  [ -n "$line" ] || continue
  set -- $line
  if [ "$1" = x86 ]; then
    [ "$is_x86" = 1 ] || continue
    shift
  fi
  if [ $# -ne 1 ]; then
    echo "bad line in $list: $line"; status=1; continue
  fi
  checked=$((checked + 1))
  if ! printf '%s\n' "$exported" | grep -qx -- "$1"; then
    echo "not exported: $1"
    status=1
  fi
done <"$list"

mangled="$(printf '%s\n' "$defined" | awk '{ print $NF }' | grep '^_Z' || true)"
if [ -n "$mangled" ]; then
  echo "C++-mangled symbols exported:"
  printf '%s\n' "$mangled" | sed 's/^/  /'
  status=1
fi
echo "checked $checked names in $(basename "$lib")"
exit $status

#!/bin/sh
# check_exported_symbols.sh NM LIBRARY INCLUDE_DIR CC [CFLAGS...]
#   Every name the headers under INCLUDE_DIR declare with TARVEX_API (functions and data) must
#   be a defined dynamic symbol of LIBRARY, and no C++-mangled name may be exported.
# check_exported_symbols.sh --list INCLUDE_DIR CC [CFLAGS...]
#   Prints the declared names, one a line, in the order the headers declare them.
#
# The headers are run through the target's C preprocessor (CC with the build's CFLAGS), so a
# declaration counts exactly when the library's own build sees it: names inside
# `#if TARVEX_HAS_X86` only on x86 targets, declarations spanning lines, comments ignored.
set -u

fail() { echo "$*" >&2; exit 1; }

list_only=0
if [ "${1:-}" = --list ]; then
  list_only=1
  shift
  [ $# -ge 2 ] || fail "usage: $0 --list INCLUDE_DIR CC [CFLAGS...]"
else
  [ $# -ge 4 ] || fail "usage: $0 NM LIBRARY INCLUDE_DIR CC [CFLAGS...]"
  nm_tool="$1" lib="$2"
  shift 2
  [ -f "$lib" ] || fail "no library at $lib"
fi
include_dir="$1" cc="$2"
shift 2
[ -d "$include_dir" ] || fail "no include directory at $include_dir"
include_dir="$(cd "$include_dir" && pwd -P)"

work="$(mktemp -d)" || fail "mktemp failed"
trap 'rm -rf "$work"' EXIT

# One translation unit that includes every header.
(cd "$include_dir" && find . -name '*.h' | sed 's|^\./||' | LC_ALL=C sort) |
  awk '{ printf "#include \"%s\"\n", $0 }' >"$work/all.c"
[ -s "$work/all.c" ] || fail "no headers under $include_dir"
"$cc" "$@" -I "$include_dir" -E -x c "$work/all.c" >"$work/all.i" ||
  fail "$cc could not preprocess the headers"

# Declarations are the text between ';', '{' and '}' of the headers' own lines (linemarkers say
# which file a line comes from); those that carry the export attribute give one name each.
awk -v dir="$include_dir/" '
  /^# [0-9]+ "/ { f = $3; gsub(/"/, "", f); keep = index(f, dir) == 1; next }
  /^#/ { next }
  keep { text = text " " $0 }
  END {
    gsub(/[{}]/, ";", text)
    n = split(text, decl, ";")
    attr = "__attribute__ *\\( *\\( *visibility *\\( *\"default\" *\\) *\\) *\\)"
    for (i = 1; i <= n; i++) {
      s = decl[i]
      if (s !~ attr) continue
      gsub(attr, " ", s)
      gsub(/[ \t]+/, " ", s)
      name = ""
      p = index(s, "(")
      if (p > 0) {
        rest = substr(s, p + 1)
        sub(/^ +/, "", rest)
        if (substr(rest, 1, 1) == "*") {
          # (*name)(...) or (*name(args))(...): a pointer, or a function returning one.
          sub(/^\* */, "", rest)
          if (match(rest, /^[A-Za-z_][A-Za-z0-9_]*/)) name = substr(rest, 1, RLENGTH)
        } else {
          head = substr(s, 1, p - 1)
          sub(/ +$/, "", head)
          if (match(head, /[A-Za-z_][A-Za-z0-9_]*$/)) name = substr(head, RSTART, RLENGTH)
        }
      } else {
        sub(/=.*/, "", s)
        sub(/\[.*/, "", s)
        sub(/ +$/, "", s)
        if (match(s, /[A-Za-z_][A-Za-z0-9_]*$/)) name = substr(s, RSTART, RLENGTH)
      }
      if (name == "" || name ~ /^(void|int|char|short|long|signed|unsigned|float|double|const|volatile|extern|static|struct|union|enum)$/) {
        print "?" s
      } else if (!(name in seen)) {
        seen[name] = 1
        print name
      }
    }
  }' "$work/all.i" >"$work/declared"

if grep -q '^?' "$work/declared"; then
  echo "declarations whose name could not be read:"
  grep '^?' "$work/declared" | sed 's/^?/  /'
  exit 1
fi
if [ "$list_only" = 1 ]; then
  cat "$work/declared"
  exit 0
fi
[ -s "$work/declared" ] || fail "no TARVEX_API declarations found under $include_dir"

"$nm_tool" -D --defined-only "$lib" >"$work/nm" || fail "$nm_tool failed on $lib"
# Code, data (initialised, zero-filled, read-only), weak and indirect definitions.
awk 'NF >= 2 && $(NF-1) ~ /^[TDBRVWiu]$/ { sub(/@.*/, "", $NF); print $NF }' "$work/nm" \
  >"$work/exported"

status=0
missing="$(grep -vxF -f "$work/exported" "$work/declared" || true)"
if [ -n "$missing" ]; then
  printf '%s\n' "$missing" | sed 's/^/not exported: /'
  status=1
fi
mangled="$(awk '{ print $NF }' "$work/nm" | grep '^_Z' || true)"
if [ -n "$mangled" ]; then
  echo "C++-mangled symbols exported:"
  printf '%s\n' "$mangled" | sed 's/^/  /'
  status=1
fi
echo "checked $(wc -l <"$work/declared" | tr -d ' ') declared names against $(basename "$lib")"
exit $status

#!/usr/bin/env bash
# symbols.sh check|update <build dir> <source dir> [<work dir>]
# The Debian symbols file of the runtime package (cmake/debian/libwxstowletN.symbols), made by
# dpkg-gensymbols from the two shared libraries of the build:
#   check   fails when a symbol of the stored file is gone (a new one is listed and passes)
#   update  writes the stored file afresh (at a release: ./dev symbols-update)
# Instantiations of the standard library's templates come and go with the compiler; they are
# marked optional.
set -uo pipefail
mode=${1:-} build=${2:-} src=${3:-} work=${4:-${2:-}/symbols}
fail() { echo "symbols: FAILED: $*" >&2; exit 1; }
[ "$mode" = check ] || [ "$mode" = update ] || fail "usage: symbols.sh check|update <build> <source> [<work>]"
src=$(cd "$src" && pwd) && build=$(cd "$build" && pwd) || fail "no folder $2 or $3"
command -v dpkg-gensymbols >/dev/null || fail "dpkg-gensymbols is not installed (dpkg-dev)"
libs=()
for l in palette/libwxstowlet.so palette/xrc/libwxstowlet_xrc.so; do
  f=$(readlink -f "$build/$l") && [ -f "$f" ] || fail "no $build/$l"
  libs+=(-e"$f")
done
major=$(objdump -p "$(readlink -f "$build/palette/libwxstowlet.so")" |
  awk '$1 == "SONAME" { sub(/.*\.so\./, "", $2); print $2 }')
version=$(sed -n 's/^#define WXSTOWLET_VERSION_STRING "\(.*\)"$/\1/p' "$build/palette/include/wxstowlet/version.h")
package=libwxstowlet$major
stored=$src/cmake/debian/$package.symbols
rm -rf "$work" && mkdir -p "$work/debian" "$work/root" || fail "cannot make $work"
# dpkg-gensymbols reads the package's entry in a control file.
printf 'Source: wxstowlet\n\nPackage: %s\nArchitecture: any\n' "$package" >"$work/debian/control"
cd "$work" || fail "cd $work"
if [ "$mode" = update ]; then
  dpkg-gensymbols -q -p"$package" -v"$version" -Proot "${libs[@]}" -O"$work/new.symbols" ||
    fail "dpkg-gensymbols"
  sed -E -e 's/^ (_ZNSt|_ZSt|_ZN9__gnu_cxx)/ (optional)\1/' \
    -e 's/^(lib.* #MINVER#)$/\1\n* Build-Depends-Package: libwxstowlet-dev/' "$work/new.symbols" >"$stored" ||
    fail "cannot write $stored"
  echo "symbols: $stored written ($(grep -c '@Base' "$stored") symbols)"
  exit 0
fi
[ -f "$stored" ] || fail "no $stored for SONAME $major (symbols.sh update makes it)"
# Every symbol the file promises (all but the optional ones) must still be exported.
sed -n 's/^ \([^ (][^@]*\)@Base .*/\1/p' "$stored" | sort -u >"$work/promised"
for l in "${libs[@]}"; do nm -D --defined-only --format=posix "${l#-e}"; done |
  awk '{ print $1 }' | sed 's/@.*//' | sort -u >"$work/exported"
gone=$(comm -23 "$work/promised" "$work/exported")
[ -z "$gone" ] || fail "symbols of $(basename "$stored") are gone from the libraries (a new SONAME is due):
$gone"
added=$(comm -13 <(sed -n 's/^ (optional)\([^@]*\)@Base .*/\1/p' "$stored" | sort -u |
  sort -m - "$work/promised") "$work/exported" | grep -vcE '^(_ZNSt|_ZSt|_ZN9__gnu_cxx|__bss_start|_edata|_end)$')
echo "symbols: every symbol of $(basename "$stored") is there ($added new, not yet in the file)"

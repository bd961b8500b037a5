#!/usr/bin/env bash
# abi.sh check|update <build dir> <source dir> [<work dir>]
# The binary interface of the two shared libraries against the release's, kept in abi/ as
# abi-dumper dumps of their public headers:
#   check   dumps the build's libraries and compares them with abi-compliance-checker; any
#           binary incompatibility fails unless the library's SONAME has changed since the
#           stored dump. New symbols are compatible.
#   update  replaces the stored dumps with the build's (after a new SONAME, at a release).
# The dumps name headers by file name only, so neither depends on the folders built in.
set -uo pipefail
mode=${1:-} build=${2:-} src=${3:-} work=${4:-${2:-}/abi}
fail() { echo "abi: FAILED: $*" >&2; exit 1; }
[ "$mode" = check ] || [ "$mode" = update ] || fail "usage: abi.sh check|update <build> <source> [<work>]"
for tool in abi-dumper abi-compliance-checker objdump; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$work" || fail "cannot make $work"

# Library name, its folder in the build, its public headers.
LIBS=("wxstowlet palette" "wxstowlet_xrc palette/xrc")
headers=$src/palette/include/wxstowlet

soname() { objdump -p "$1" | awk '$1 == "SONAME" { print $2 }'; }
# The SONAME's number of a library file, or of the library a dump was made from.
major() { sed -n 's/.*lib[a-z_]*\.so\.\([0-9][0-9]*\).*/\1/p' <<<"$1" | head -n 1; }

status=0
for entry in "${LIBS[@]}"; do
  read -r name dir <<<"$entry"
  # The link name leads to the library just built (an older version's file may lie beside it).
  library=$(readlink -f "$build/$dir/lib$name.so")
  [ -f "$library" ] || fail "no lib$name.so in $build/$dir"
  dump=$work/lib$name.dump
  # -sort: the same library gives the same file.
  abi-dumper "$library" -o "$dump" -lver "$(basename "$library")" -public-headers "$headers" \
    -sort -quiet >"$work/dump-$name.log" 2>&1 || fail "abi-dumper $library: $(tail -n 5 "$work/dump-$name.log")"
  stored=$src/abi/lib$name.dump
  if [ "$mode" = update ]; then
    cp "$dump" "$stored" || fail "cannot write $stored"
    echo "abi: $stored now holds $(soname "$library")"
    continue
  fi
  [ -f "$stored" ] || fail "no stored dump $stored (abi.sh update makes it)"
  now=$(major "$(soname "$library")")
  was=$(major "$(grep -m1 "'LibraryName'" "$stored")")
  if [ "$now" != "$was" ]; then
    echo "abi: lib$name has the new SONAME $(soname "$library") (stored: .so.$was): a new binary interface; store it at the release with ./dev abi-update"
    continue
  fi
  report=$work/lib$name-report.html
  abi-compliance-checker -l "lib$name" -binary -old "$stored" -new "$dump" -report-path "$report" \
    >"$work/compare-$name.log" 2>&1
  summary=$(grep -E "^(Binary compatibility|Total binary compatibility problems)" "$work/compare-$name.log")
  if grep -qx "Binary compatibility: 100%" "$work/compare-$name.log" &&
     grep -q "^Total binary compatibility problems: 0," "$work/compare-$name.log"; then
    echo "abi: lib$name ($(soname "$library")) is compatible with the stored interface"
  else
    echo "abi: FAILED: lib$name breaks the binary interface of $(soname "$library") without a new SONAME:" >&2
    echo "$summary" | sed 's/^/  /' >&2
    echo "  report: $report" >&2
    status=1
  fi
done
exit $status

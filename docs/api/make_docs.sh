#!/usr/bin/env bash
# make_docs.sh <source dir> <version.h folder> <output dir>
# Makes the HTML API reference of the public headers into <output dir>/html, with a main page
# drawn from the README's embedding section (which holds the notification table). Fails when
# Doxygen warns, e.g. about an undocumented public member; the warnings are in
# <output dir>/warnings.log.
set -uo pipefail
src=$1 generated=$2 out=$3
here=$src/docs/api
fail() { echo "docs: FAILED: $*" >&2; exit 1; }
command -v doxygen >/dev/null || fail "doxygen is not installed"

rm -rf "$out" && mkdir -p "$out" || fail "cannot make $out"
{
  echo "# wxStowlet API reference {#mainpage}"
  echo
  echo "A skinnable palette control for wxWidgets 3.2: see the classes wxStowlet, wxStowletTab,"
  echo "wxStowletItem, wxStowletEvent and wxStowletXmlHandler."
  echo
  # The README's embedding section, one heading level down, up to the next section.
  awk '/^## /{ inside = ($0 == "## Embedding") } inside { sub(/^##/, "#"); print }' "$src/README.md"
} >"$out/mainpage.md"
grep -q "wxEVT_STOWLET_TAB_SELECTED" "$out/mainpage.md" || fail "no notification table in the README's embedding section"

version=$(sed -n 's/.*WXSTOWLET_VERSION_STRING "\(.*\)".*/\1/p' "$generated/wxstowlet/version.h")
{
  cat "$here/Doxyfile"
  echo "PROJECT_NUMBER = $version"
  # The generated export headers hold only the macros that mark what the library exports.
  # Every path quoted, so that a checkout whose path has a space works too; the filter is run
  # through the shell.
  echo "INPUT = \"$src/palette/include/wxstowlet\" \"$generated/wxstowlet/version.h\" \"$out/mainpage.md\""
  echo "USE_MDFILE_AS_MAINPAGE = \"$out/mainpage.md\""
  echo "STRIP_FROM_PATH = \"$src/palette/include\" \"$generated\""
  echo "FILTER_PATTERNS = \"*.h=bash '$here/filter.sh'\""
  echo "OUTPUT_DIRECTORY = \"$out\""
  echo "WARN_LOGFILE = \"$out/warnings.log\""
} | doxygen - >"$out/doxygen.log" 2>&1
rc=$?
if [ -s "$out/warnings.log" ] || [ $rc -ne 0 ]; then
  sed "s#$src/##" "$out/warnings.log" | head -n 40 >&2
  fail "doxygen warned ($(wc -l <"$out/warnings.log") lines in $out/warnings.log)"
fi
[ -f "$out/html/index.html" ] || fail "no $out/html/index.html"
echo "docs: $out/html/index.html"

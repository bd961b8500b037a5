#!/usr/bin/env bash
# api_docs.sh <source dir> <version.h folder> <artefact dir>
# The API reference builds without a Doxygen warning, and the check does catch one: a copy of
# the headers with an undocumented public member must fail.
set -uo pipefail
src=$1 generated=$2 art=$3
fail() { echo "api docs: FAILED: $*" >&2; exit 1; }

rm -rf "$art" && mkdir -p "$art" || fail "cannot make $art"
"$src/docs/api/make_docs.sh" "$src" "$generated" "$art/docs" || fail "the reference has warnings"
for page in index.html classwxStowlet.html classwxStowletXmlHandler.html classwxStowletEvent.html; do
  [ -f "$art/docs/html/$page" ] || fail "no $page"
done
grep -q "wxEVT_STOWLET_SKIN_SAVED" "$art/docs/html/index.html" || fail "no notification table on the main page"
grep -q "TabHeight: the height" "$art/docs/html/classwxStowlet.html" || fail "settings groups lost their text"

# The same sources with one undocumented public member.
copy=$art/undocumented
mkdir -p "$copy/palette/include" "$copy/docs" || fail "cannot make $copy"
cp -r "$src/palette/include/wxstowlet" "$copy/palette/include/" && cp -r "$src/docs/api" "$copy/docs/" &&
  cp "$src/README.md" "$copy/" || fail "cannot copy the sources"
sed -i '0,/^public:$/s//public:\n    int UndocumentedProbe() const;/' "$copy/palette/include/wxstowlet/control.h"
grep -q UndocumentedProbe "$copy/palette/include/wxstowlet/control.h" || fail "probe not inserted"
if "$copy/docs/api/make_docs.sh" "$copy" "$generated" "$art/probe-docs" >/dev/null 2>&1; then
  fail "an undocumented member passed"
fi
grep -q "UndocumentedProbe" "$art/probe-docs/warnings.log" || fail "the warning does not name the member"
echo "api docs: passed"

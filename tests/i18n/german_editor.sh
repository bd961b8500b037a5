#!/usr/bin/env bash
# german_editor.sh <build dir> <source dir> <locale folder> <artefact dir>
# Starts the real editor under the German locale made for the tests (LOCPATH): the uninstalled
# one from the build, then one installed into a private prefix and started from elsewhere. Each
# finds its catalogs by itself and shows its German title.
set -uo pipefail
build=$1 src=$2 locales=$3 art=$4
title="wxStowlet Skin-Editor"
fail() { echo "german: FAILED: $*" >&2; exit 1; }

rm -rf "$art" && mkdir -p "$art/elsewhere" "$art/home" || fail "cannot make $art"
export HOME=$art/home
# Only for the editor: this shell does not read LOCPATH for its own locale.
german=(env LOCPATH="$locales" LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=)

# Starts $1 (in the current folder) and waits for its German window; false when none comes.
shows_german_title() {
  "${german[@]}" LD_LIBRARY_PATH="${lib:-}" "$1" >"$art/$2.out" 2>"$art/$2.err" &
  local pid=$! shown=1
  for _ in $(seq 1 300); do
    kill -0 $pid 2>/dev/null || break
    if xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
      shown=0
      break
    fi
    sleep 0.1
  done
  kill $pid 2>/dev/null
  wait $pid 2>/dev/null
  return $shown
}

cd "$src" || fail "cd $src"
shows_german_title "$build/contrib/samples/wxStowlet/wxstowlet-skineditor" build ||
  fail "the editor of the build shows no window titled '$title': $(tail -n 3 "$art/build.err")"

prefix=$art/prefix
cmake --install "$build" --prefix "$prefix" >"$art/install.log" 2>&1 || fail "cmake --install"
for domain in wxstowlet wxstowlet-skineditor; do
  [ -f "$prefix/share/locale/de/LC_MESSAGES/$domain.mo" ] || fail "no $domain.mo installed"
done
lib=$(dirname "$(find "$prefix" -name 'libwxstowlet.so*' | head -n 1)")
cd "$art/elsewhere" || fail "cd"
shows_german_title "$prefix/bin/wxstowlet-skineditor" installed ||
  fail "the installed editor shows no window titled '$title': $(tail -n 3 "$art/installed.err")"
echo "german: passed"

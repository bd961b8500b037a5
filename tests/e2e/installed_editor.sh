#!/usr/bin/env bash
# installed_editor.sh <build dir> <artefact dir>
# Installs the build into a private prefix and starts the installed editor from a folder without
# res/: it must change into its data folder and load the demo artwork from there.
set -uo pipefail
build=$1 art=$2
title="wxStowlet SkinEditor"
fail() { echo "installed: FAILED: $*" >&2; exit 1; }

rm -rf "$art" && mkdir -p "$art/elsewhere" || fail "cannot make $art"
prefix=$art/prefix
cmake --install "$build" --prefix "$prefix" >"$art/install.log" 2>&1 || fail "cmake --install"
[ -f "$prefix/share/wxstowlet/res/TabIcons.png" ] || fail "no artwork in share/wxstowlet/res"
lib=$(dirname "$(find "$prefix" -name 'libwxstowlet.so*' | head -n 1)")

cd "$art/elsewhere" || fail "cd"
LD_LIBRARY_PATH=$lib "$prefix/bin/wxstowlet-skineditor" >"$art/editor.out" 2>"$art/editor.err" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
for _ in $(seq 1 200); do
  kill -0 $pid 2>/dev/null || fail "the installed editor exited: $(cat "$art/editor.err")"
  xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || fail "no editor window"
cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$(cd "$prefix/share/wxstowlet" && pwd -P)" ] || fail "working directory is $cwd"
! grep -q "res/" "$art/editor.err" || fail "artwork not found: $(grep -m1 res/ "$art/editor.err")"
echo "installed: passed (working directory $cwd)"

#!/usr/bin/env bash
# editor_files_e2e.sh <editor> <geometry helper> <source dir> <artefact dir>
# The editor as a document editor, driven only through the X server: "Save skin as..." into a
# new folder through the real save dialog, quit, start again with that skin on the command line
# and compare the palette with the picture taken before saving; edit a row by keyboard, undo and
# redo it (Ctrl+Z, Ctrl+Y) and compare the palette each time; Alt+F4 with the change unsaved,
# Escape in the question keeps the program and the change, "Don't Save" ends it and leaves the
# file as it was.
set -uo pipefail
editor=$1 geometry=$2 src=$3 art=$4
title="wxStowlet SkinEditor"

. "$(dirname "$0")/e2e_common.sh"

rm -rf "$art" && mkdir -p "$art/home" "$art/new folder" || fail "cannot make $art"
export HOME=$art/home # the recent skins go to a private file
skin="$art/new folder/skin.xml"
cd "$src" || fail "cd $src" # the demo artwork is ./res from here, as with ./dev run

"$geometry" "$src" >"$art/geometry.txt" 2>"$art/geometry.log" || fail "geometry helper failed"
read -r _ px py pw ph < <(grep '^palette ' "$art/geometry.txt")
read -r _ _ sx sy sw sh downs < <(grep '^sheet TabHeight ' "$art/geometry.txt")
read -r _ _ cx cy cw ch < <(grep '^collapsed TabHeight ' "$art/geometry.txt")
[ -n "${pw:-}" ] && [ -n "${ch:-}" ] || fail "no geometry"

lsan=${LSAN_OPTIONS:-}
if [ -n "$lsan" ]; then
  { cat "$src/tests/sanitizer/lsan.supp" 2>/dev/null; echo "leak:g_malloc"; } >"$art/lsan.supp"
  lsan="$lsan:suppressions=$art/lsan.supp"
fi

# The palette without its first 22 columns: the demo gives tabs and items random icons at each
# start, everything else (captions, pictures, colours, text) must match exactly.
palette_shot() {
  shot "$1" && convert "$art/$1.png" -crop "$((pw - 22))x$ph+$((wx + px + 22))+$((wy + py))" \
    +repage "$art/$1-palette.png"
}
same() { [ "$(compare -metric AE "$art/$1-palette.png" "$art/$2-palette.png" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
# Waits until two palette pictures a moment apart are the same, the last one named $1.
settle() {
  settling=$1
  palette_shot "$settling"
  stable() {
    cp "$art/$settling-palette.png" "$art/prev-palette.png"
    sleep 0.2
    palette_shot "$settling" && same prev "$settling"
  }
  wait_until 10 stable
}
# start [args]: runs the editor, waits for the window titled $title_now, notes its position.
start() {
  LSAN_OPTIONS=$lsan "$editor" "$@" >>"$art/editor.out" 2>>"$art/editor.err" &
  pid=$!
  trap 'kill $pid 2>/dev/null' EXIT
  wait_until 20 find_window "$title_now" || fail "no window titled '$title_now'"
  main=$win
  local geom
  geom=$(xwininfo -id "$main")
  wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geom")
  wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geom")
  xdotool mousemove $((wx + 5)) $((wy + 5)) # away from the palette: no hover look
}
exited() { ! kill -0 $pid 2>/dev/null; }
finish() {
  wait_until 20 exited || fail "the editor did not exit"
  wait $pid
  local rc=$?
  trap - EXIT
  [ $rc = 0 ] || fail "the editor exited with $rc"
}

step "starting the editor"
title_now=$title
start
settle 01-start || fail "the palette never settled"

step "Save skin as... (Ctrl+Shift+S) into a new folder"
xdotool windowfocus --sync "$main"
xdotool key ctrl+shift+s
wait_until 20 find_window "Select a file" || fail "no save dialog"
xdotool windowfocus --sync "$win"
xdotool key ctrl+a # the proposed name is selected without its extension
xdotool type --delay 15 "$skin"
shot 01-dialog
# The name field may still be completing the typed path: Return again until the dialog closes.
dialog_gone() { ! xdotool search --onlyvisible --name '^Select a file$' >/dev/null 2>&1; }
for _ in 1 2 3; do
  sleep 0.3
  xdotool key Return
  wait_until 3 dialog_gone && break
done
wait_until 10 test -s "$skin" || fail "no skin written to $skin"
title_now="$title - skin.xml"
wait_until 10 find_window "$title_now" || fail "the title does not name the saved file"
saved_sum=$(md5sum <"$skin")

step "quitting (Alt+F4, nothing unsaved: no question)"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
finish

step "starting again with the saved skin on the command line"
start "$skin"
settle 02-reloaded || fail "the palette never settled"
same 01-start 02-reloaded || fail "the reloaded skin does not draw as before saving"

step "editing TabHeight: collapse the first three categories, click its value, type"
for k in 0 1 2; do
  xdotool mousemove $((wx + sx + 8)) $((wy + sy + k * sh + sh / 2)) click 1
  sleep 0.3
done
xdotool mousemove $((wx + cx + cw / 2)) $((wy + cy + ch / 2)) click 1
sleep 0.3
# The keyboard has left the palette (it starts there, with its focus mark): the look undo must
# bring back.
settle 02-unfocused || fail "the palette never settled"
xdotool key ctrl+a
xdotool type --delay 15 "40"
shot 03-typed
xdotool key Return
changed() { palette_shot 03-edited && ! same 02-unfocused 03-edited; }
wait_until 10 changed || fail "the palette did not change after the edit"
settle 03-edited
wait_until 10 find_window "$title - skin.xml\*" || fail "no modified mark in the title"

step "undo (Ctrl+Z) and redo (Ctrl+Y)"
xdotool mousemove $((wx + 5)) $((wy + 5))
xdotool windowfocus --sync "$main"
xdotool key ctrl+z
undone() { palette_shot 04-undone && same 02-unfocused 04-undone; }
wait_until 10 undone || fail "undo did not bring back the saved look"
wait_until 10 find_window "$title - skin.xml" || fail "undo to the saved state kept the mark"
xdotool key ctrl+y
redone() { palette_shot 05-redone && same 03-edited 05-redone; }
wait_until 10 redone || fail "redo did not bring back the edited look"

step "Alt+F4 with the change unsaved: Escape cancels"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
wait_until 20 find_window "$title" || fail "no question about the unsaved change"
question=$win
xdotool windowfocus --sync "$question"
shot 06-question
xdotool key Escape
gone() { ! xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; }
wait_until 10 gone || fail "the question did not close"
sleep 0.5
exited && fail "the editor ended although the question was cancelled"
palette_shot 07-kept && same 03-edited 07-kept || fail "the change is gone after Cancel"

step "Alt+F4 again: Don't Save ends the program and leaves the file"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
wait_until 20 find_window "$title" || fail "no question the second time"
xdotool windowfocus --sync "$win"
xdotool key alt+d
finish
[ "$(md5sum <"$skin")" = "$saved_sum" ] || fail "the skin file changed"
step "passed"

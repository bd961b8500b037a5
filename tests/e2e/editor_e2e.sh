#!/usr/bin/env bash
# editor_e2e.sh <editor> <geometry helper> <source dir> <artefact dir>
# Drives the real skin editor on the current X display with real input only: clicks a tab and
# an item, saves the skin through the real file dialog (Ctrl+S), edits the file on disk, loads
# it back (Ctrl+O), checks that the control's look changed, and closes with Alt+F4.
set -uo pipefail
editor=$1 geometry=$2 src=$3 art=$4
title="wxStowlet SkinEditor"

. "$(dirname "$0")/e2e_common.sh"

rm -rf "$art" && mkdir -p "$art/work" || fail "cannot make $art"
# The editor keeps its recent skins in a file in the home folder: a private one here.
mkdir -p "$art/home" && export HOME=$art/home
work=$art/work
# The saved skin keeps the demo's relative "./res/..." paths and loading makes the skin's
# folder the working directory, so the folder gets the artwork beside it.
ln -s "$src/res" "$work/res"
cd "$work" || fail "cd $work"

step "measuring the editor's layout"
"$geometry" "$work" >"$art/geometry.txt" 2>"$art/geometry.log" || fail "geometry helper failed"
read -r _ gx gy gw gh < <(grep '^frame ' "$art/geometry.txt")
read -r _ px py pw ph < <(grep '^palette ' "$art/geometry.txt")
[ -n "${pw:-}" ] || fail "no palette geometry"

# Under LeakSanitizer: the GTK file dialog now and then leaves one small glib string behind at
# exit (the stack ends in g_malloc, glib has no frame pointers); our code allocates nothing
# through glib, so that one pattern is added to the project's suppressions for the editor.
lsan=${LSAN_OPTIONS:-}
if [ -n "$lsan" ]; then
  { cat "$src/tests/sanitizer/lsan.supp" 2>/dev/null; echo "leak:g_malloc"; } >"$art/lsan.supp"
  lsan="$lsan:suppressions=$art/lsan.supp"
fi

step "starting $editor"
LSAN_OPTIONS=$lsan "$editor" >"$art/editor.out" 2>"$art/editor.err" &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
wait_until 20 find_window "$title" || fail "no window titled '$title'"
main=$win
[ "$(xdotool getwindowname "$main")" = "$title" ] || fail "window title"
geom=$(xwininfo -id "$main")
wx=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geom")
wy=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geom")
ww=$(awk '/Width:/ {print $2}' <<<"$geom")
wh=$(awk '/Height:/ {print $2}' <<<"$geom")
step "window at $wx,$wy size ${ww}x$wh"
[ "$ww" = 900 ] && [ "$wh" = 680 ] || fail "window size ${ww}x$wh, expected 900x680"
[ "$wx,$wy,$ww,$wh" = "$gx,$gy,$gw,$gh" ] || fail "the measured frame $gx,$gy,${gw}x$gh differs"
# Centred on the 1600 x 1200 screen.
[ $((wx + ww / 2)) -eq 800 ] && [ $((wy + wh / 2)) -eq 600 ] || fail "window not centred"

# crop <shot> <x> <y> <w> <h> <out>: a region of a screenshot in window coordinates.
crop() { convert "$art/$1.png" -crop "$4x$5+$((wx + $2))+$((wy + $3))" +repage "$art/$6.png"; }
differ() { [ "$(compare -metric AE "$art/$1.png" "$art/$2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }
# Pixels of one exact colour in an image.
count_colour() {
  convert "$art/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -colorspace gray \
    -format '%[fx:round(mean*w*h)]' info:
}
palette_shot() { shot "$1" && crop "$1" "$px" "$py" "$pw" "$ph" "$1-palette"; }
# Waits until the palette looks different from $1 and then stays the same (animation over).
settled_change() {
  local from=$1 name=$2
  changed() { palette_shot "$name" && differ "$from-palette" "$name-palette"; }
  wait_until 10 changed || return 1
  stable() {
    cp "$art/$name-palette.png" "$art/prev-palette.png"
    sleep 0.1
    palette_shot "$name" && ! differ prev-palette "$name-palette"
  }
  wait_until 10 stable
}
painted() { shot 01-start && [ "$(identify -format '%k' "$art/01-start.png")" -gt 64 ]; }
wait_until 20 painted || fail "the window never painted"
xdotool mousemove $((wx + 5)) $((wy + wh - 5))
sleep 0.2
palette_shot 01-start
[ "${STOWLET_UPDATE_DOCS:-0}" = 1 ] && convert "$art/01-start.png" \
  -crop "${ww}x$wh+$wx+$wy" +repage "$src/docs/editor.png" && step "docs/editor.png refreshed"

step "clicking the caption of Tab 1"
read -r _ _ _ tx ty tw th < <(grep '^start tab 0 ' "$art/geometry.txt")
xdotool mousemove $((wx + tx + tw / 2)) $((wy + ty + th / 2)) click 1
settled_change 01-start 02-tab1 || fail "the palette did not change after the click on Tab 1"

step "clicking an item of Tab 1"
read -r _ _ _ ix iy iw ih < <(grep '^tab1 item 3 ' "$art/geometry.txt")
[ -n "${ih:-}" ] || fail "item 3 of Tab 1 is not visible in the measured layout"
xdotool mousemove $((wx + 5)) $((wy + wh - 5))
sleep 0.2
shot 02-before-item && crop 02-before-item "$ix" "$iy" "$iw" "$ih" item-before
xdotool mousemove $((wx + ix + iw / 2)) $((wy + iy + ih / 2)) click 1
xdotool mousemove $((wx + 5)) $((wy + wh - 5))
item_selected() { shot 03-item && crop 03-item "$ix" "$iy" "$iw" "$ih" item-after && differ item-before item-after; }
wait_until 10 item_selected || fail "the clicked item was not drawn selected"
[ "$(count_colour item-after 'rgb(146,151,164)')" -gt 0 ] ||
  fail "the selected item shows no ItemSelectedColour"

# dialog_answer <path> [save]: types the path into the real file dialog and confirms with Enter.
# A save dialog proposes a name, its stem selected: the whole name is selected first.
dialog_answer() {
  wait_until 20 find_window "Select a file" || fail "no file dialog"
  local dialog=$win
  xdotool windowfocus --sync "$dialog"
  [ "${2:-}" = save ] && xdotool key ctrl+a
  xdotool type --delay 15 "$1"
  shot "dialog-$(basename "$1")"
  gone() { ! xdotool search --onlyvisible --name '^Select a file$' >/dev/null 2>&1; }
  # GTK's name field may take the first Return to close its completion list; press it again
  # while the dialog is still there.
  local tries
  for tries in 1 2 3; do
    xdotool windowfocus --sync "$dialog" 2>/dev/null; xdotool key Return
    wait_until 7 gone && return 0
  done
  fail "the file dialog did not close"
}

step "saving with Ctrl+S through the file dialog"
saved=$work/saved.xml
xdotool windowfocus --sync "$main"
xdotool key ctrl+s
dialog_answer "$saved" save
wait_until 10 test -s "$saved" || fail "no skin written to $saved"
for pattern in '<wxStowletSkin>' '<Background Path="./res/Background.png"/>' \
  '<BackgroundColour Red="35" Green="42" Blue="68"/>' '<Sizes TabHeight="26" ' \
  '<Flags UseTabBackground="1"/>' '<Flags UseButtonBackground="1"/>' \
  '<NormalBackground Left="./res/TAB_Skin_Left.PNG" Middle="./res/TAB_Skin_Middle.PNG"' \
  '<TabNormalColour Red="170" Green="170" Blue="170"/>' \
  '<ItemSelectedColour Red="146" Green="151" Blue="164"/>'; do
  grep -qF "$pattern" "$saved" || fail "saved skin lacks $pattern"
done

step "changing the skin on disk: red captions without bitmaps, taller tabs"
changed=$work/changed.xml
sed -e 's|<Flags UseTabBackground="1"/>|<Flags UseTabBackground="0"/>|' \
  -e 's|<TabNormalColour Red="[0-9]*" Green="[0-9]*" Blue="[0-9]*"/>|<TabNormalColour Red="255" Green="0" Blue="0"/>|' \
  -e 's|<Sizes TabHeight="26" |<Sizes TabHeight="40" |' "$saved" >"$changed"
grep -q 'UseTabBackground="0"' "$changed" || fail "could not edit the skin"
[ "$(count_colour 03-item 'rgb(255,0,0)')" -lt 50 ] || fail "red before loading"

step "loading it with Ctrl+O through the file dialog"
palette_shot 04-before-load
xdotool windowfocus --sync "$main"
xdotool key ctrl+o
dialog_answer "$changed"
# The dialog covered the palette, so only the loaded look itself tells that the load is shown.
red_shown() {
  palette_shot 05-loaded && red=$(count_colour 05-loaded-palette 'rgb(255,0,0)') && [ "$red" -gt 500 ]
}
wait_until 15 red_shown || fail "the loaded skin's red captions are not shown ($red red pixels)"
step "$red red pixels in the palette"
differ 04-before-load-palette 05-loaded-palette || fail "the palette did not change after loading"

step "closing with Alt+F4"
xdotool windowfocus --sync "$main"
xdotool key alt+F4
exited() { ! kill -0 $pid 2>/dev/null; }
wait_until 20 exited || fail "the editor did not exit"
wait $pid
rc=$?
trap - EXIT
[ $rc = 0 ] || fail "the editor exited with $rc"
step "passed"

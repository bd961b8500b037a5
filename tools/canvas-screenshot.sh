#!/usr/bin/env bash
# canvas-screenshot.sh <editor> <out.png>: starts the skin editor on the current display (from the
# folder that holds res/), drags three palette items onto its Canvas pane through the X server and
# saves a picture of the window (docs/editor-canvas.png is made this way, on a 1600 x 1200 screen).
set -uo pipefail
editor=$1 out=$2
"$editor" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
win=""
for _ in $(seq 1 300); do
  win=$(xdotool search --onlyvisible --name '^wxStowlet SkinEditor' 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "canvas-screenshot: no editor window" >&2; exit 1; }
sleep 2 # the start-up notifications reach the log and the panels
eval "$(xdotool getwindowgeometry --shell "$win")"
# drag <x0> <y0> <x1> <y1> in window coordinates, in small steps past the drag threshold.
drag() {
  xdotool mousemove $((X + $1)) $((Y + $2))
  sleep 0.3
  xdotool mousedown 1
  sleep 0.2
  local s
  for s in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((X + $1 + ($3 - $1) * s / 10)) $((Y + $2 + ($4 - $2) * s / 10))
    sleep 0.08
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.8
}
# Items 61, 64 and 70 of the open tab, at the default 900 x 680 layout.
drag 790 153 80 600
drag 790 213 200 630
drag 790 333 320 590
xdotool mousemove $((X + 5)) $((Y + HEIGHT - 5))
sleep 1
shot=$(mktemp --suffix=.png)
import -window root "$shot" && convert "$shot" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out"
rm -f "$shot"

#!/usr/bin/env bash
# screenshot.sh <program> <window title> <out.png>: starts a GUI program on the current display,
# waits (bounded) until its window is shown, painted and settled, saves a screenshot, closes the
# program.
set -uo pipefail
prog=$1 title=$2 out=$3
"$prog" &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
win=""
for _ in $(seq 1 300); do
  kill -0 $pid 2>/dev/null || { echo "screenshot: $prog exited early" >&2; exit 1; }
  win=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshot: no window titled '$title'" >&2; exit 1; }
# Painted once the window shows more than a couple of colours.
painted=0
for _ in $(seq 1 100); do
  import -window root "$out" 2>/dev/null || true
  colours=$(identify -format '%k' "$out" 2>/dev/null || echo 0)
  [ "${colours:-0}" -gt 16 ] && { painted=1; break; }
  sleep 0.1
done
[ $painted = 1 ] || { echo "screenshot: the window never painted" >&2; exit 1; }
# Settled once two shots a moment apart are the same: the start-up notifications have reached
# the log and the panels, and the deferred parts (the preview strip) are drawn.
prev="$out.prev.png"
for _ in $(seq 1 50); do
  cp "$out" "$prev"
  sleep 0.3
  import -window root "$out" 2>/dev/null || true
  if [ "$(compare -metric AE "$prev" "$out" null: 2>&1 | cut -d' ' -f1)" = 0 ]; then
    rm -f "$prev"
    exit 0
  fi
done
rm -f "$prev"
echo "screenshot: the window never settled; keeping the last shot" >&2
exit 0

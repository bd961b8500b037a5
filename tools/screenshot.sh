#!/usr/bin/env bash
# screenshot.sh <program> <window title> <out.png>: starts a GUI program on the current display,
# waits (bounded) until its window is shown and painted, saves a screenshot, closes the program.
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
for _ in $(seq 1 100); do
  import -window root "$out" 2>/dev/null || true
  colours=$(identify -format '%k' "$out" 2>/dev/null || echo 0)
  [ "${colours:-0}" -gt 16 ] && exit 0
  sleep 0.1
done
echo "screenshot: the window never painted" >&2
exit 1

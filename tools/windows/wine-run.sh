#!/usr/bin/env bash
# Runs a Windows program under Wine within a time limit, with a Wine prefix and a virtual X server
# of its own (programs run side by side never share a desktop, a focus or a Wine server), and
# exits with the program's status (124 when the limit was reached, 125 when Wine could not start).
#   tools/windows/wine-run.sh <program.exe> [arguments...]
# STOWLET_WINE_TEMPLATE: the prefix every run starts from, made on first use (default
# ~/.cache/wxstowlet/wine-template); STOWLET_WINE_TIMEOUT: seconds (default 600).
set -uo pipefail

[ $# -ge 1 ] || { echo "usage: $0 <program.exe> [arguments...]" >&2; exit 2; }
limit=${STOWLET_WINE_TIMEOUT:-600}
template=${STOWLET_WINE_TEMPLATE:-${XDG_CACHE_HOME:-$HOME/.cache}/wxstowlet/wine-template}
# No debug chatter, no first-start dialogs offering downloads (Mono, Gecko), no menu entries.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe="
WINE=$(command -v wine64 || command -v wine) || { echo "wine-run: no wine" >&2; exit 125; }

fail() { echo "wine-run: $*" >&2; exit 125; }

# The template is made once, by whoever comes first; the others wait for it.
if [ ! -f "$template/.stowlet-ready" ]; then
  mkdir -p "$(dirname "$template")" || fail "cannot create $(dirname "$template")"
  exec 8>"$template.lock" || fail "cannot open $template.lock"
  flock -w 300 8 || fail "timed out waiting for $template.lock"
  if [ ! -f "$template/.stowlet-ready" ]; then
    rm -rf "$template"
    # A virtual desktop: the programs' windows live inside one X window, so that Wine never
    # waits for a window manager (there is none) to map or withdraw them. A program that crashes
    # ends at once instead of waiting in Wine's debugger.
    wine_in_template() { WINEPREFIX="$template" timeout -k 10 240 "$WINE" "$@" >/dev/null 2>&1; }
    wine_in_template wineboot --init &&
      wine_in_template reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f &&
      wine_in_template reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1600x1200 /f &&
      wine_in_template reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
        /v Debugger /d false /f &&
      WINEPREFIX="$template" timeout -k 10 120 wineserver -w ||
      fail "could not make the Wine prefix $template"
    touch "$template/.stowlet-ready"
  fi
  exec 8>&-
fi

run=$(mktemp -d "$template.run-XXXXXX") || fail "mktemp beside $template"
xvfb_pid=
cleanup() {
  WINEPREFIX="$run/prefix" timeout -k 5 20 wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The prefix: hard links to the template's files (read, never written in place) and copies of
# the registry, which Wine rewrites.
cp -al "$template" "$run/prefix" || fail "cannot copy $template"
for reg in "$template"/*.reg; do
  rm -f "$run/prefix/${reg##*/}" && cp "$reg" "$run/prefix/" || fail "cannot copy $reg"
done
export WINEPREFIX="$run/prefix"

# -displayfd lets the server choose a free display and tell which.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$run/display" 2>"$run/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 300); do
  [ -s "$run/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$run/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.1
done
[ -s "$run/display" ] || fail "Xvfb gave no display within 30 s"
export DISPLAY=":$(head -n 1 "$run/display")"

timeout -k 10 "$limit" "$WINE" "$@"
status=$?
[ $status -eq 124 ] && echo "wine-run: $1 was stopped after $limit s" >&2
exit $status

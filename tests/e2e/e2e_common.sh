# Helpers shared by the end-to-end scripts, sourced after they set $art (the artefact folder).

fail() { echo "e2e: FAILED: $*" >&2; exit 1; }
step() { echo "e2e: $*"; }

# Polls a command every 0.1 s until it succeeds; false after about $1 seconds.
wait_until() {
  local seconds=$1
  shift
  local i
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

# Sets $win to the visible window titled exactly $1.
find_window() { win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1); [ -n "$win" ]; }
# A screenshot of the whole screen into $art/<name>.png.
shot() { import -window root "$art/$1.png" 2>/dev/null; }

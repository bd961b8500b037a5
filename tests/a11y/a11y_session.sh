#!/usr/bin/env bash
# a11y_session.sh <python> <client> <app>: the screen-reader test inside a private session bus,
# on which the accessibility bus is started on demand; the toolkit's bridge to it is on.
set -uo pipefail
python=$1 client=$2 app=$3
unset NO_AT_BRIDGE
exec dbus-run-session -- "$python" "$client" "$app"

#!/usr/bin/env bash
# Runs a command on the current display under a window manager, as a person's desktop has
# one: windows are then mapped, framed and exposed by the manager, not at once by the
# program's own request, which is where a window left unpainted shows.
#
#   under_window_manager.sh COMMAND [ARGUMENT...]
set -euo pipefail

openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true' EXIT

# The manager is up when it has named itself on the root window.
for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    kill -0 "$manager" 2>/dev/null || { echo "the window manager did not start" >&2; exit 1; }
    sleep 0.05
done

"$@"

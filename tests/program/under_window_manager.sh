#!/usr/bin/env bash
# Runs a command on a display server of its own under a window manager, as a person's
# desktop has one: windows are then mapped, framed and exposed by the manager, not at once by
# the program's own request, which is where a window left unpainted shows.
#
#   under_window_manager.sh COMMAND [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
server="" manager=""
finish() {
    for pid in $manager $server; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

# The server takes the first free display itself and writes its number once it listens:
# drives started side by side then never share one, as they did when the number was chosen
# before a server took it. A display number just given up by a server still ending can
# refuse the first client for a moment; the start is then tried again on a new server.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
    server=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        kill -0 "$server" 2>/dev/null || return 1
        sleep 0.05
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

    openbox --sm-disable >"$work/manager.log" 2>&1 &
    manager=$!
    # The manager is up when it has named itself on the root window.
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then return 0; fi
        kill -0 "$manager" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

for attempt in 1 2 3; do
    if start_display; then break; fi
    if [ "$attempt" = 3 ]; then
        cat "$work/server.log" "$work/manager.log" >&2 2>/dev/null || true
        echo "the display server or the window manager did not start" >&2
        exit 1
    fi
    for pid in $manager $server; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
    manager="" server=""
done

"$@"

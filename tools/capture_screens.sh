#!/usr/bin/env bash
# Pictures of the program as a user meets it, under Xvfb, against the local stand-in of the
# court's service: the start-up window with its progress bar while the support tables are
# synchronised, then the main window with its title strip. Run after a build:
#   xvfb-run -a -s "-screen 0 1024x700x24" bash tools/capture_screens.sh [OUTPUT_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screens}
work=$(mktemp -d)
mkdir -p "$out" "$work/home"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cmake --install "$top/build" --prefix "$work/programa" >/dev/null

# A large world, so that the synchronisation lasts long enough to be seen.
python3 "$top/tools/court_service/court_service.py" --quiet --large-world 1 --log "$work/requests" \
    >"$work/port" &
standin=$!
program=
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null || true
    kill "$standin" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 600); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(head -n 1 "$work/port")
printf '[WebService]\nEndpointUrl=http://127.0.0.1:%s/krv-qv-ws/services/analisadorV1\n' "$port" \
    >>"$work/programa/analisador.ini"

"$work/programa/analisador" &
program=$!
sleep 1.5
"$top/build/tools/grab_screen" "$out/startup_window.png"
# The main window once the start-up window has gone: the configuration is the last call of
# the synchronisation; the database is then packed, and the start-up window goes a second later.
for _ in $(seq 240); do
    sleep 0.5
    grep -q configuracaoAnalisador "$work/requests" 2>/dev/null && break
done
sleep 4
"$top/build/tools/grab_screen" "$out/main_window.png"
echo "Pictures in $out"

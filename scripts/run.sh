#!/usr/bin/env bash
# From a fresh machine to the running program in one command: installs the packages, builds
# the program (not the tests and benchmarks: scripts/test.sh builds those), installs the
# program folder, starts the local stand-in of the court's service on 127.0.0.1, points the
# program at it and starts the program. The stand-in stops when the program ends.
#   ANALISADOR_PREFIX  the program folder (default: ~/Zelvani2025)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
prefix=${ANALISADOR_PREFIX:-$HOME/Zelvani2025}

bash scripts/install-deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the program on: run it under Xvfb with  xvfb-run -a bash scripts/run.sh" >&2
    exit 1
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target program_folder
cmake --install build --prefix "$prefix"

standin_out=$(mktemp)
python3 tools/court_service/court_service.py --quiet >"$standin_out" &
standin=$!
trap 'kill "$standin" 2>/dev/null || true; wait "$standin" 2>/dev/null || true; rm -f "$standin_out"' EXIT
port=
for _ in $(seq 100); do
    port=$(head -n 1 "$standin_out")
    [ -n "$port" ] && break
    kill -0 "$standin" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$port" ]; then
    echo "The stand-in of the court's service did not start." >&2
    exit 1
fi

# The program reaches the service at the address its settings file names.
python3 - "$prefix/analisador.ini" "http://127.0.0.1:$port/krv-qv-ws/services/analisadorV1" <<'PY'
import configparser, sys
path, endpoint = sys.argv[1], sys.argv[2]
ini = configparser.RawConfigParser()
ini.optionxform = str
ini.read(path, encoding="utf-8")
if not ini.has_section("WebService"):
    ini.add_section("WebService")
ini.set("WebService", "EndpointUrl", endpoint)
with open(path, "w", encoding="utf-8") as f:
    ini.write(f, space_around_delimiters=False)
PY

echo "Starting the program from $prefix. To stop it, close its window (or press Ctrl+C here)."
"$prefix/analisador"

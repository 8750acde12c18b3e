#!/usr/bin/env bash
# Pictures of the program as a user meets it: the end-to-end drive of the program's windows
# (tests/program) takes one at every step, under Xvfb, against the local stand-in of the
# court's service; this copies them into docs/screens. Run after a build:
#   bash tools/capture_screens.sh [OUTPUT_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screens}
cmake --build "$top/build" --target test_program >/dev/null
export FIREBIRD_LOCK=$top/build/firebird-lock
xvfb-run -a -s "-screen 0 1280x900x24" "$top/build/tests/test_program" >/dev/null
rm -rf "$out"
mkdir -p "$out"
cp "$top"/build/screens/program/*.png "$out/"
echo "Pictures in $out"

#!/usr/bin/env bash
# Pictures of the program as a user meets it: the end-to-end drives of the program's windows
# (tests/program) take one at every step, under Xvfb and a window manager, against the local
# stand-in of the court's service; this copies them into docs/screens (the drive of the
# municipality's own body's deliveries -- budget law, general balance, consolidation of
# balances -- with the prefix "anual_"). Run after a build:
#   bash tools/capture_screens.sh [OUTPUT_FOLDER]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/docs/screens}
cmake --build "$top/build" --target test_program test_program_annual >/dev/null
export FIREBIRD_LOCK=$top/build/firebird-lock
for drive in test_program test_program_annual; do
    bash "$top/tests/program/under_window_manager.sh" "$top/build/tests/$drive" >/dev/null
done
rm -rf "$out"
mkdir -p "$out"
cp "$top"/build/screens/program_drive/*.png "$out/"
for picture in "$top"/build/screens/program_annual/*.png; do
    [ "$(basename "$picture")" = logoKRV35.png ] && continue
    cp "$picture" "$out/anual_$(basename "$picture")"
done
echo "Pictures in $out"

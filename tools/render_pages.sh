#!/bin/sh
# Renders pages to PNG with headless Chromium, so that a reviewer can look at them as a user
# would see them in a browser.
#
#   tools/render_pages.sh [output folder] [page.htm ...]
#
# Without pages, every golden receipt and listing under tests/receipts/golden is rendered.
# The output folder defaults to build/pages. Each page is rendered from a copy beside which
# the program's page pictures lie where its "../<picture>" finds them, as the program lays them
# out, so that the logo and the emblem show wherever the page was kept.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$here/build/pages"}
[ $# -gt 0 ] && shift
[ $# -eq 0 ] && set -- "$here"/tests/receipts/golden/*.htm
mkdir -p "$out"
profile=$(mktemp -d)
stage=$(mktemp -d)
trap 'rm -rf "$profile" "$stage"' EXIT
mkdir "$stage/paginas"
cp "$here"/src/shell/program/*.png "$here"/src/shell/program/*.JPG "$stage"/
for page in "$@"; do
    cp "$page" "$stage/paginas/"
    png="$out/$(basename "${page%.htm}").png"
    chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
        --disable-component-update --disable-sync --user-data-dir="$profile" \
        --screenshot="$png" --window-size=1100,1400 "file://$stage/paginas/$(basename "$page")" \
        >/dev/null 2>&1
    [ -s "$png" ] || { echo "no picture of $page" >&2; exit 1; }
    echo "$png"
done

#!/usr/bin/env bash
# Draws the README's pictures with the headless driver: docs/<TYPE>-<N>.png for every shipped
# sample model (the model loaded with "G", then shown from the stored perspective view that
# suits it), and the rendering and macro examples, each from the keys the README shows.
# The contact sheets of the renderers are made by tools/make_contact_sheets.sh.
# Usage: tools/make_sample_pictures.sh [path to velmor-headless]
set -euo pipefail
cd "$(dirname "$0")/.."
headless=${1:-build/velmor-headless}
source tools/sample_views.sh
mkdir -p docs

picture() {  # picture FILE KEYS
  "$headless" --dir . --keys "$2" --png "$1"
  echo "$1"
}

for name in $(sample_models); do
  printf -v keys 'G\n%s\n%s\nFC\n%s\n' "${name%-*}" "${name#*-}" "$(view_for "$name")"
  picture "docs/$name.png" "$keys"
done

picture docs/H1-S-1.png $'G\nS\n1\nFC\n4\nEN\nFILL\nH1\nS\n1\n'
picture docs/P1-X8-1.png $'G\nX8\n1\nFC\n4\nEN\nP1\nX8\n1\n'
picture docs/CP1-CZ-1.png $'G\nCZ\n1\nFC\n4\nEN\nGP\ndepth\nCP1\nCZ\n1\n'
picture docs/MP1-MX-1.png $'G\nMX\n1\nFC\n4\nEN\nGP\ndepth\nMP1\nMX\n1\n'
picture docs/macro-1.png $'G\nS\n1\nFC\n4\nEN\nMA\n1\n'
picture docs/macro-2.png $'G\nS\n3\nFC\n4\nEN\nMA\n2\n'
picture docs/macro-g.png $'G\nMZ\n1\nFC\n4\nEN\nH1\nMZ\n1\nMG\n'

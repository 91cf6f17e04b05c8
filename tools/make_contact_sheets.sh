#!/usr/bin/env bash
# Renders every shipped sample with every renderer through the headless driver and writes one
# contact sheet per renderer, docs/sheets/<RENDERER>.png: the drawing area of each picture,
# small, labelled with the sample's name. Each picture is drawn as a user would make it from
# a fresh start: load the sample, choose its stored view, open the Enhance menu and type the
# render keyword (the wire-frame of the view stays under the render). CP1 and MP1 first load
# the depth palette (GP depth), as the README shows.
# Usage: tools/make_contact_sheets.sh [path to velmor-headless]   (needs ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/.."
headless=${1:-build/velmor-headless}
source tools/sample_views.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs/sheets

for renderer in ${RENDERERS:-H1 H2 H3 P1 P2 P3 SP1 CP1 MP1}; do
  palette=""
  case "$renderer" in CP1 | MP1) palette=$'GP\ndepth\n' ;; esac
  tiles=()
  for name in $(sample_models); do
    type=${name%-*}
    number=${name#*-}
    printf -v keys 'G\n%s\n%s\nFC\n%s\nEN\n%s%s\n%s\n%s\n' "$type" "$number" \
      "$(view_for "$name")" "$palette" "$renderer" "$type" "$number"
    "$headless" --dir . --keys "$keys" --png "$work/screen.png"
    convert "$work/screen.png" -crop 1360x1020+0+0 +repage "$work/$name.png"
    tiles+=(-label "$name" "$work/$name.png")
  done
  montage "${tiles[@]}" -tile 4x -geometry 340x255+3+3 -background '#303030' -fill white \
    -pointsize 14 "docs/sheets/$renderer.png"
  echo "docs/sheets/$renderer.png"
done

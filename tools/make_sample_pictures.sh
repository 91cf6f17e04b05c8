#!/usr/bin/env bash
# Draws every shipped sample model with the headless driver and writes docs/<TYPE>-<N>.png:
# the model loaded with "G", then shown from the stored perspective view that suits it.
# Usage: tools/make_sample_pictures.sh [path to velmor-headless]
set -euo pipefail
cd "$(dirname "$0")/.."
headless=${1:-build/velmor-headless}
mkdir -p docs

# The stored view (FC answer) for each sample; the rest use view 4.
view_for() {
  case "$1" in
    AY-1 | MZ-1 | Y8-1) echo 1 ;;
    *) echo 4 ;;
  esac
}

for file in data/*-*.txt; do
  name=$(basename "$file" .txt)
  type=${name%-*}
  number=${name#*-}
  case "$type" in
    S | AX | AY | AZ | X8 | Y8 | Z8 | CX | CY | CZ | MX | MY | MZ) ;;
    *) continue ;;  # not a model file (settings, macros)
  esac
  keys=$(printf 'G\n%s\n%s\nFC\n%s\n' "$type" "$number" "$(view_for "$name")")
  "$headless" --dir . --keys "$keys" --png "docs/$name.png"
  echo "docs/$name.png"
done

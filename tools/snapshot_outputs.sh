#!/usr/bin/env bash
# Writes what the program shows and holds after start-up and after each shipped sample is
# loaded with "G" (screen as raw indexes, text panel, store dump) into one folder, so that a
# change meant to keep behaviour can be checked byte for byte:
#   tools/snapshot_outputs.sh build/velmor-headless /tmp/before
#   ... change ...
#   tools/snapshot_outputs.sh build/velmor-headless /tmp/after && diff -r /tmp/before /tmp/after
set -euo pipefail
headless=$(realpath "${1:-build/velmor-headless}")
out=$(realpath -m "${2:-snapshot}")
cd "$(dirname "$0")/.."
mkdir -p "$out"

snapshot() {
  local name=$1 keys=$2
  "$headless" --dir . --keys "$keys" --raw "$out/$name.raw" --text "$out/$name.txt" \
    --dump-store "$out/$name.store"
}

snapshot start-up ''
for file in data/*-*.txt; do
  name=$(basename "$file" .txt)
  type=${name%-*}
  number=${name#*-}
  case "$type" in
    S | AX | AY | AZ | X8 | Y8 | Z8 | CX | CY | CZ | MX | MY | MZ) ;;
    *) continue ;;
  esac
  snapshot "G-$name" "$(printf 'G\n%s\n%s\n' "$type" "$number")"
done
echo "snapshot written to $out"

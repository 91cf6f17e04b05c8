#!/usr/bin/env bash
# Writes what the program shows and holds (screen as raw indexes, text panel, store dump) after
# start-up, after each shipped sample is loaded, after every renderer on samples of each
# family, after the painting and hatching commands, the view editor's passes, a capture saved
# and shown again (with the capture file) and the shipped macros, into one folder, so that a
# change meant to keep behaviour can be checked byte for byte:
#   tools/snapshot_outputs.sh build/velmor-headless /tmp/before
#   ... change ...
#   tools/snapshot_outputs.sh build/velmor-headless /tmp/after && diff -r /tmp/before /tmp/after
# The runs work on a copy of the shipped working directory, so captures and palettes they
# write stay out of the repository.
set -euo pipefail
headless=$(realpath "${1:-build/velmor-headless}")
out=$(realpath -m "${2:-snapshot}")
cd "$(dirname "$0")/.."
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r data pals "$work/"

# Keys as the driver reads them: {enter} for Enter.
snapshot() {
  local name=$1 keys=$2
  shift 2
  "$headless" --dir "$work" --keys "$keys" --raw "$out/$name.raw" --text "$out/$name.txt" \
    --dump-store "$out/$name.store" "$@" 2>/dev/null
}

samples=()
for file in data/*-*.txt; do
  name=$(basename "$file" .txt)
  case "${name%-*}" in
    S | AX | AY | AZ | X8 | Y8 | Z8 | CX | CY | CZ | MX | MY | MZ) samples+=("$name") ;;
  esac
done

load() {  # a sample loaded and seen from stored view 4
  echo "G{enter}${1%-*}{enter}${1#*-}{enter}FC{enter}4{enter}"
}

snapshot start-up ''
for name in "${samples[@]}"; do
  snapshot "G-$name" "$(load "$name")"
done

# Every renderer of src/renderers.def (by its keyword) on a sample of each family, the depth
# ones also with the depth palette.
renderers=$(sed -n 's/^VELMOR_RENDERER(.*, *"\([A-Z0-9]*\)")$/\1/p' src/renderers.def)
[ -n "$renderers" ] || { echo "no renderers read from src/renderers.def" >&2; exit 1; }
for renderer in $renderers; do
  for name in S-1 X8-1 AZ-1 CZ-1 MX-1 MZ-1; do
    snapshot "$renderer-$name" "$(load "$name")EN{enter}$renderer{enter}${name%-*}{enter}${name#*-}{enter}"
  done
done
for renderer in CP1 MP1; do
  snapshot "$renderer-MY-1-depth" \
    "$(load MY-1)EN{enter}GP{enter}depth{enter}$renderer{enter}MY{enter}1{enter}"
done

# The view editor with its render passes (its keys are single keys, without Enter): a few
# steps of the eye point, a turn, and out to the Main menu.
for editor in A SA CA MPA; do
  snapshot "editor-$editor" "$(load MX-1)$editor{enter}PX5{enter}{up}{up}{down}EERZ15{enter}{up}EE"
done
snapshot "editor-rotation-S-1" "$(load S-1)A{enter}RZ30{enter}{up}{up}{down}EE"

# Painting and hatching on S-1.
s1="$(load S-1)EN{enter}"
snapshot paint-quad "${s1}P{enter}1{enter}2{enter}3{enter}4{enter}40{enter}"
snapshot paint-hatch "${s1}K{enter}3{enter}30{enter}J2{enter}4{enter}31{enter}C{enter}1{enter}2{enter}3{enter}4{enter}777.5{enter}32{enter}"
snapshot paint-large-count "${s1}C{enter}1{enter}5{enter}3{enter}6{enter}65536{enter}33{enter}"
snapshot paint-ranges "${s1}SK{enter}1{enter}800{enter}7{enter}10{enter}1{enter}sj{enter}800{enter}1{enter}-37{enter}200{enter}-1{enter}"
snapshot paint-plane "${s1}HP{enter}3{enter}PP{enter}5{enter}"
snapshot paint-lines "${s1}F{enter}1{enter}2{enter}3{enter}4{enter}12{enter}34{enter}L{enter}1{enter}6{enter}35{enter}A{enter}1000{enter}30{enter}30{enter}30{enter}9{enter}"
# Before any load errors go to the error box: answered Yes, asked once within the command.
snapshot paint-errors "EN{enter}SK{enter}1{enter}50{enter}0.01{enter}255{enter}2{enter}" --error-box yes

# A capture saved, the picture cleared and the capture shown again; the file kept too.
snapshot capture "$(load MZ-1)EN{enter}H1{enter}MZ{enter}1{enter}SC{enter}snap{enter}CLS{enter}SS{enter}snap{enter}"
cp "$work/data/snap.cap" "$out/capture.cap"

# The shipped macros and the decoration file.
snapshot macro-1 "$(load S-1)EN{enter}MA{enter}1{enter}"
snapshot macro-2 "G{enter}S{enter}3{enter}FC{enter}4{enter}EN{enter}MA{enter}2{enter}"
snapshot macro-g "$(load MZ-1)EN{enter}H1{enter}MZ{enter}1{enter}MG{enter}"
echo "snapshot written to $out"

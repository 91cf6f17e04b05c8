#!/usr/bin/env bash
# Real-window test of the view editor: a model loaded, the editor opened, a step typed, then
# arrow keys pressed in the window. Once the keys are drawn, the window shows the picture the
# headless driver computes for the same keys.
# Usage: editor_arrows.sh VELMOR REPO_ROOT
set -euo pipefail

velmor=$(realpath "$1")
root=$(realpath "$2")
headless="$(dirname "$velmor")/velmor-headless"
source "$(dirname "$(realpath "$0")")/lib/xvfb.sh"
start_xvfb

"$headless" --dir "$root" --keys $'G\nMX\n1\nFC\n1\nA\nFY15\n{up}{up}{down}PX{up}' \
  --png "$work/expected.png" --timeout 120 || fail "velmor-headless could not compute the picture"

start_velmor "$velmor" "$root"
xdotool windowfocus --sync "$wid"

# Typed in small groups, each once the program is at rest again: the key ring holds 15 keys,
# and a load or a redraw may take a while on a slow or busy machine.
wait_until_at_rest
for keys in "G Return" "M X Return" "1 Return" "F C Return" "1 Return" "A Return" \
  "F Y 1 5 Return" "Up Up Down" "P X Up"; do
  # shellcheck disable=SC2086
  xdotool key --delay 30 $keys
  sleep 0.3
  wait_until_at_rest
done

wait_for_picture "$work/expected.png" 0 ||
  fail "the window differs from the headless picture of the same keys in ${differing:-?} pixels"

echo "window test passed: the editor's arrow keys draw in the window what they draw headless"

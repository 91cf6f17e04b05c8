#!/usr/bin/env bash
# Real-window test: the program opens its window on a private Xvfb, presents the same picture
# as the headless driver computes for the start-up, takes typed keys, and ends on "QT".
# Usage: start_window.sh VELMOR REPO_ROOT
set -euo pipefail

velmor=$(realpath "$1")
root=$(realpath "$2")
headless="$(dirname "$velmor")/velmor-headless"
source "$(dirname "$(realpath "$0")")/lib/xvfb.sh"
start_xvfb

# The picture the window must show once the program waits for its first key.
"$headless" --dir "$root" --png "$work/expected.png" --timeout 120 ||
  fail "velmor-headless could not compute the start-up picture"

start_velmor "$velmor" "$root"

# Retried until the presented frame is the expected one, every frame the whole screen. Only
# the blinking input cursor (one 8 x 2 underline) may differ.
whole_screen() {
  local size
  size=$(identify -format '%wx%h' "$work/shot.png")
  [ "$size" = "1620x1022" ] || fail "the window shows ${size}, not 1620x1022"
}
if ! wait_for_picture "$work/expected.png" 16 whole_screen; then
  [ -s "$work/shot.png" ] || fail "no screenshot of the window: $(cat "$work/import.err")"
  fail "the window differs from the start-up picture in ${differing} pixels"
fi
colours=$(identify -format '%k' "$work/shot.png")
[ "$colours" -ge 3 ] || fail "the window shows only ${colours} colours: no picture or text"

# "QT" at the main menu ends the program after one more key; keys typed before the request
# are discarded, so the last key is repeated until the process ends.
xdotool windowfocus --sync "$wid"
xdotool type --delay 50 "QT"
xdotool key Return
press_space() { xdotool key space 2>/dev/null || true; }
expect_end_within 60 "QT and a key" press_space
echo "window test passed: window 1620x1022 shows the start-up picture; QT ended the program"

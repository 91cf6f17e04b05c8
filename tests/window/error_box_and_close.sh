#!/usr/bin/env bash
# Real-window test of the error box and of closing the window. A palette entry with a
# component above 63 raises error 5 at start-up, so the window shows its box: Y goes on to the
# same picture the headless driver draws when told Yes, N ends the program, and closing the
# window ends it whether the program waits at the box or for a key.
# Usage: error_box_and_close.sh VELMOR REPO_ROOT
set -euo pipefail

velmor=$(realpath "$1")
root=$(realpath "$2")
headless="$(dirname "$velmor")/velmor-headless"
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.sh"

# The close button of a window manager sends WM_DELETE_WINDOW; Xvfb has no window manager, so
# a small X client sends it.
cc -O2 -o "$work/send_close" "$here/send_close.c" -lX11 ||
  fail "cannot build the WM_DELETE_WINDOW sender (needs a C compiler and Xlib headers)"

start_xvfb

# The shipped working directory with palette entry 10's blue component set to 64.
dir="$work/dir"
mkdir "$dir"
cp -r "$root/data" "$root/pals" "$dir/"
printf '\x40\x00' | dd of="$dir/pals/velmor.pal" bs=1 seek=$((12 * 9 + 2)) conv=notrunc 2>/dev/null

"$headless" --dir "$dir" --error-box yes --png "$work/expected.png" --timeout 120 \
  2>"$work/headless.err" || fail "velmor-headless could not compute the picture"
grep -q "error box: 5 " "$work/headless.err" || fail "the bad palette entry raised no error 5"

start_app() { start_velmor "$velmor" "$dir"; }

# Pixels of the box's own blue, which the program's palette does not hold, in the last
# screenshot; box_pixels takes a new one first.
shot_box_pixels() {
  convert "$work/shot.png" -alpha off +transparent 'rgb(0,0,170)' -alpha extract \
    -format '%[fx:round(mean*w*h)]' info:
}
box_pixels() {
  import -window "$wid" "$work/shot.png" 2>/dev/null || {
    echo 0
    return
  }
  shot_box_pixels
}
box_gone() { [ "$(shot_box_pixels)" -eq 0 ]; }

wait_for_box() {
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ "$(box_pixels)" -gt 1000 ]; then return; fi
    sleep 0.25
  done
  fail "$1: no error box within 120 s"
}

# The process must end by itself, with status 0 (within 60 s).
expect_end() { expect_end_within 60 "$1"; }

# --- Y: the box goes and the start-up picture follows; then the window's close button ---
start_app
wait_for_box "start-up"
xdotool windowfocus --sync "$wid"
xdotool key y
wait_for_picture "$work/expected.png" 16 box_gone ||
  fail "after Y the window differs from the picture with the error continued (${differing:-box still shown})"
"$work/send_close" "$wid"
expect_end "closing the window at the Main menu"

# --- closing the window while the box waits for its answer ---
start_app
wait_for_box "second start"
"$work/send_close" "$wid"
expect_end "closing the window at the error box"

# --- N ends the program ---
start_app
wait_for_box "third start"
xdotool windowfocus --sync "$wid"
xdotool key n
expect_end "answering N"

echo "window test passed: the error box answers Y and N; closing the window ends the program"

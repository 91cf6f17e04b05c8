#!/usr/bin/env bash
# Real-window test of the program at rest: waiting at the Main menu, velmor may use under 2 %
# of a core (CPU time over 10 s), while its input cursor keeps blinking and a typed key is
# still answered at once.
# Usage: idle_cpu.sh VELMOR REPO_ROOT
set -euo pipefail

velmor=$(realpath "$1")
root=$(realpath "$2")
headless="$(dirname "$velmor")/velmor-headless"
source "$(dirname "$(realpath "$0")")/lib/xvfb.sh"
start_xvfb

"$headless" --dir "$root" --png "$work/expected.png" --timeout 120 ||
  fail "velmor-headless could not compute the start-up picture"

start_velmor "$velmor" "$root"

# At rest: the start-up picture is shown (only the cursor may differ).
shot() { import -window "$wid" "$1" 2>/dev/null; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
wait_for_picture "$work/expected.png" 16 || fail "the window never showed the start-up picture"
wait_until_at_rest

# CPU time of the process (user + system, all threads) over 10 s.
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
cpu_ms=$(((after - before) * 1000 / hz))
echo "velmor at rest: ${cpu_ms} ms of CPU time in 10 s"
[ "$cpu_ms" -lt 200 ] || fail "velmor at rest used ${cpu_ms} ms of CPU in 10 s (2 % is 200 ms)"

# The cursor still blinks, 400 ms on and 400 ms off. Screenshots are taken in bursts, one
# after the other with pauses of unequal lengths between them, and compared with the first only
# after the burst: however long a screenshot takes on this machine, they cannot all fall in the
# phase of the first. Bursts follow until one shows the other phase, for at most 60 s (a blink
# shows within a burst or two). At rest a picture may differ only in the cursor's 8 x 2
# underline.
pauses=(0.05 0.3 0.15 0.45 0.1 0.35 0.2 0.55)
shot "$work/first.png" || fail "no screenshot"
blinked=""
shots=0
blink_start=$SECONDS
deadline=$((SECONDS + 60))
while [ -z "$blinked" ] && [ "$SECONDS" -lt "$deadline" ]; do
  burst=()
  for pause in "${pauses[@]}"; do
    sleep "$pause"
    shots=$((shots + 1))
    if shot "$work/blink$shots.png"; then burst+=("$work/blink$shots.png"); fi
  done
  for file in "${burst[@]}"; do
    d=$(differing "$work/first.png" "$file")
    [ "$d" -le 16 ] 2>/dev/null || fail "the window changed in ${d} pixels at rest, not just the cursor"
    if [ "$d" -gt 0 ]; then blinked=yes; fi
    rm -f "$file"
  done
done
[ -n "$blinked" ] ||
  fail "the input cursor does not blink (${shots} screenshots over $((SECONDS - blink_start)) s)"
echo "the cursor blinked: seen within ${shots} screenshots"

# A key after the long rest is answered: QT ends the program after one more key, which is
# repeated until it does.
xdotool windowfocus --sync "$wid"
xdotool type --delay 50 "QT"
xdotool key Return
press_space() { xdotool key space 2>/dev/null || true; }
expect_end_within 60 "QT and a key" press_space
echo "idle test passed: ${cpu_ms} ms of CPU in 10 s at rest; the cursor blinks; keys answered"

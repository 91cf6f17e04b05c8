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

"$headless" --dir "$root" --png "$work/expected.png" --timeout 30 ||
  fail "velmor-headless could not compute the start-up picture"

start_velmor "$velmor" "$root"

# At rest: the start-up picture is shown (only the cursor may differ).
shot() { import -window "$wid" "$1" 2>/dev/null; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
at_rest=""
for _ in $(seq 60); do
  if shot "$work/rest.png" &&
    [ "$(differing "$work/rest.png" "$work/expected.png")" -le 16 ] 2>/dev/null; then
    at_rest=yes
    break
  fi
  sleep 0.5
done
[ -n "$at_rest" ] || fail "the window never showed the start-up picture"

# CPU time of the process (user + system, all threads) over 10 s.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
cpu_ms=$(((after - before) * 1000 / hz))
echo "velmor at rest: ${cpu_ms} ms of CPU time in 10 s"
[ "$cpu_ms" -lt 200 ] || fail "velmor at rest used ${cpu_ms} ms of CPU in 10 s (2 % is 200 ms)"

# The cursor still blinks: over 1.5 s the window shows both phases, differing only in the
# cursor's 8 x 2 underline.
shot "$work/phase0.png" || fail "no screenshot"
blinked=""
for i in $(seq 6); do
  sleep 0.25
  shot "$work/phase$i.png" || continue
  d=$(differing "$work/phase0.png" "$work/phase$i.png")
  [ "$d" -le 16 ] 2>/dev/null || fail "the window changed in ${d} pixels at rest, not just the cursor"
  if [ "$d" -gt 0 ]; then blinked=yes; fi
done
[ -n "$blinked" ] || fail "the input cursor does not blink"

# A key after the long rest is answered: QT ends the program after one more key.
xdotool windowfocus --sync "$wid"
xdotool type --delay 50 "QT"
xdotool key Return
for _ in $(seq 20); do
  app_running || break
  xdotool key space 2>/dev/null || true
  sleep 0.5
done
app_running && fail "velmor still runs 10 s after QT and a key"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "velmor ended with status ${status}"
echo "idle test passed: ${cpu_ms} ms of CPU in 10 s at rest; the cursor blinks; keys answered"

# Sourced by the real-window tests: a scratch folder, a private Xvfb, and the clean-up of both
# and of the program under test. The test sets app_pid when it starts velmor. Every wait here
# and in the tests has a deadline only to end a test that would hang: many times what the step
# takes under the sanitizers on a small busy machine.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/app.err" ]; then
    echo "--- velmor stderr:" >&2
    cat "$work/app.err" >&2
  fi
  if [ -n "$xvfb_pid" ] && ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "--- Xvfb ended; its log:" >&2
    cat "$work/xvfb.log" >&2
  fi
  exit 1
}

app_running() { kill -0 "$app_pid" 2>/dev/null; }

# Starts Xvfb on a display number it picks itself (written to fd 3 once it accepts clients)
# and exports DISPLAY. -noreset: without it the server resets whenever its last client
# leaves and refuses whoever connects meanwhile.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1700x1100x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb_pid=$!
  local deadline=$((SECONDS + 60))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if [ -s "$work/display" ]; then break; fi
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  while [ "$SECONDS" -lt "$deadline" ]; do
    if xdpyinfo >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no clients: $(cat "$work/xvfb.log")"
}

# Starts velmor ($1) in the working directory $2 and sets wid to its window once the window
# is shown (fails when the program ends first or no window appears within 120 s). Mesa's GL
# driver leaks a few small blocks that a sanitizer build would report at exit; the other
# sanitizer checks stay on.
start_velmor() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  (cd "$2" && exec "$1") >"$work/app.out" 2>"$work/app.err" &
  app_pid=$!
  wid=""
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    wid=$(xdotool search --onlyvisible --name '^Velmor Zelvo$' 2>/dev/null | head -n1 || true)
    if [ -n "$wid" ]; then return 0; fi
    if ! app_running; then
      local status=0
      wait "$app_pid" || status=$?
      app_pid=""
      fail "velmor ended with status ${status} before its window appeared"
    fi
    sleep 0.1
  done
  fail "no window named 'Velmor Zelvo' within 120 s"
}

# Takes screenshots of the window into $work/shot.png until one differs from the picture $1
# in at most $2 pixels, for at most 120 s: frames arrive while the program draws. `check` ($3,
# a command) looks at each screenshot first and returns 1 to pass it over. Leaves the last
# count in `differing` (empty while none was compared); returns 1 when no screenshot came close.
wait_for_picture() {
  local expected=$1 most=$2 check=${3:-true} deadline=$((SECONDS + 120))
  differing=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    if import -window "$wid" "$work/shot.png" 2>"$work/import.err" && $check; then
      differing=$(compare -metric AE "$work/shot.png" "$expected" null: 2>&1 || true)
      if [ "$differing" -le "$most" ] 2>/dev/null; then return 0; fi
    fi
    sleep 0.5
  done
  return 1
}

# CPU time of velmor so far (user + system, all threads), in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }

# Waits until velmor is at rest, waiting for a key: under 50 ms of CPU time in half a second
# (at rest it uses far less; busy, a whole half second's worth, even on a shared core). Keys
# typed while it is still busy could fill the 15-key ring or be discarded by the command.
wait_until_at_rest() {
  local hz before after deadline=$((SECONDS + 120))
  hz=$(getconf CLK_TCK)
  while [ "$SECONDS" -lt "$deadline" ]; do
    app_running || fail "velmor ended while it was expected to wait for a key"
    before=$(cpu_ticks)
    sleep 0.5
    after=$(cpu_ticks)
    if [ $(((after - before) * 1000 / hz)) -lt 50 ]; then return 0; fi
  done
  fail "velmor did not come to rest within 120 s"
}

# Ends the test when velmor has not ended by itself within $1 seconds, or ended with a status
# other than 0; $2 names the step in the message. `step` (a command) runs every 0.2 s
# meanwhile, e.g. to repeat the key a request to end waits for.
expect_end_within() {
  local seconds=$1 name=$2 step=${3:-true} deadline=$((SECONDS + $1)) status=0
  while [ "$SECONDS" -lt "$deadline" ] && app_running; do
    $step
    sleep 0.2
  done
  app_running && fail "$name: velmor still runs ${seconds} s later"
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "$name: velmor ended with status ${status}"
}

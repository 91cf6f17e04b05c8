# Sourced by the real-window tests: a scratch folder, a private Xvfb, and the clean-up of both
# and of the program under test. The test sets app_pid when it starts velmor.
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
  for _ in $(seq 100); do
    if [ -s "$work/display" ]; then break; fi
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  for _ in $(seq 100); do
    if xdpyinfo >/dev/null 2>&1; then break; fi
    sleep 0.1
  done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no clients: $(cat "$work/xvfb.log")"
}

# Starts velmor ($1) in the working directory $2 and sets wid to its window once the window
# is shown (fails when the program ends first or no window appears within 30 s). Mesa's GL
# driver leaks a few small blocks that a sanitizer build would report at exit; the other
# sanitizer checks stay on.
start_velmor() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  (cd "$2" && exec "$1") >"$work/app.out" 2>"$work/app.err" &
  app_pid=$!
  wid=""
  for _ in $(seq 300); do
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
  fail "no window named 'Velmor Zelvo' within 30 s"
}

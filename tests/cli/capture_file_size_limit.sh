#!/usr/bin/env bash
# "SC" under a file-size limit (ulimit -f) smaller than the capture: the write fails with error
# 75 "Path/File access error" instead of the signal ending the program; the temporary file is
# removed and the old capture stays byte for byte. Where the program goes on depends on the
# error path armed: none (the error box, then the Enhance menu), the decoration file's (the
# message on the panel, then the Enhance menu) or a loader's (the message, then its redraw).
# Usage: capture_file_size_limit.sh VELMOR_HEADLESS REPO_ROOT
source "$(dirname "$0")/cli_setup.bash"
head -c 4000 /dev/urandom >"$work/old.cap"

# Columns 172..201 of a text row of the --text output, blanks at the end dropped.
panel_row() {
  [ -f "$1" ] || return 0
  sed -n "$2p" "$1" | cut -c172-201 | sed 's/ *$//'
}

# The limit in KiB: the text output (the same size on every run) fits under it, the captures
# of the roads below must not; each road checks the second.
"$driver" --dir "$dir" --keys "" --text "$work/probe.txt" >/dev/null 2>&1
limit_kib=$(($(stat -c %s "$work/probe.txt") / 1024 + 2))

# Runs the driver on the keys under the limit, over the old capture data/cap.cap; sets status
# and leaves the panel in $work/out.txt, the driver's messages in $work/err.
run_limited() {
  local keys=$1 box=$2
  cp "$work/old.cap" "$dir/data/cap.cap"
  find "$dir/data" -type f -name '.*' -delete
  rm -f "$work/out.txt"
  status=0
  (
    ulimit -f "$limit_kib"
    timeout 300 "$driver" --dir "$dir" --timeout 240 --keys "$keys" --error-box "$box" \
      --text "$work/out.txt"
  ) >/dev/null 2>"$work/err" || status=$?
}

# What every failed save leaves: status 0, no temporary file, the old capture as it was.
expect_failed_save() {
  local name=$1 left
  [ "$status" -eq 0 ] || fail "$name: status $status, not 0 ($(head -c 300 "$work/err"))"
  left=$(find "$dir/data" -type f -name '.*' | wc -l)
  [ "$left" -eq 0 ] || fail "$name: $left temporary file(s) left in data/"
  cmp -s "$work/old.cap" "$dir/data/cap.cap" || fail "$name: the old capture was changed"
}

expect_row() {
  local name=$1 row=$2 text=$3 shown
  shown=$(panel_row "$work/out.txt" "$row")
  [ "$shown" = "$text" ] || fail "$name: row $row shows '$shown', not '$text'"
}

# The keys up to "SC", the capture's size without a limit: the road only shows the failure
# when that exceeds the limit.
check_capture_exceeds_limit() {
  local name=$1 keys=$2 size
  rm -f "$dir/data/cap.cap"
  "$driver" --dir "$dir" --keys "${keys}SC"$'\n'"cap"$'\n' >/dev/null 2>&1 ||
    fail "$name: the save without a limit failed"
  size=$(stat -c %s "$dir/data/cap.cap" 2>/dev/null || echo 0)
  [ "$size" -gt $((limit_kib * 1024)) ] ||
    fail "$name: the capture ($size bytes) fits under the limit of $limit_kib KiB"
}

save=$'SC\ncap\n'
startup_enhance=$'EN\n'
after_load=$'G\nS\n1\nEN\n'
after_decoration=$'G\nS\n1\nEN\nMG\n'

# No error path armed yet: the platform's error box names the error. Yes goes on at the
# Enhance menu; No ends the program.
check_capture_exceeds_limit "no path" "$startup_enhance"
run_limited "$startup_enhance$save" yes
expect_failed_save "no path, box Yes"
grep -q "error box: 75 Path/File access error" "$work/err" ||
  fail "no path, box Yes: no error box 75 ($(head -c 300 "$work/err"))"
expect_row "no path, box Yes" 60 "Enhance menu"
run_limited "$startup_enhance$save" no
expect_failed_save "no path, box No"
grep -q "error box: 75 Path/File access error" "$work/err" ||
  fail "no path, box No: no error box 75 ($(head -c 300 "$work/err"))"

# An armed path shows the message on the panel and waits for the spacebar; the run with no
# key left ends at that wait. Then the path goes on as its reader's does.
expect_message() {
  local name=$1
  expect_row "$name" 110 "path/file access error"
  expect_row "$name" 111 "press spacebar"
  if grep -q "error box" "$work/err"; then fail "$name: an error box was shown"; fi
}

check_capture_exceeds_limit "decoration path" "$after_decoration"
run_limited "$after_decoration$save" no
expect_failed_save "decoration path, at the message"
expect_message "decoration path"
run_limited "$after_decoration$save " no
expect_failed_save "decoration path, after the spacebar"
expect_row "decoration path, after the spacebar" 60 "Enhance menu"
expect_row "decoration path, after the spacebar" 110 ""
expect_row "decoration path, after the spacebar" 111 ""

# A loader's path ends at the redraw, which asks for the view as a plain redraw does.
check_capture_exceeds_limit "loader path" "$after_load"
run_limited "$after_load$save" no
expect_failed_save "loader path, at the message"
expect_message "loader path"
run_limited "$after_load$save " no
expect_failed_save "loader path, after the spacebar"
expect_row "loader path, after the spacebar" 108 "PERSPECTIVE POINT"

finish "capture under a file-size limit: error 75, no temporary file, the old capture kept"

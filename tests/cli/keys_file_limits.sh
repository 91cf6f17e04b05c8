#!/usr/bin/env bash
# The headless driver reads a keys file only when it is a regular file of at most 4 MiB: a
# device, a FIFO, a folder or an oversized file is a usage error (status 2) at once, never a
# read without end or a wait for a writer. A file at the limit, or a link to one, is run.
# Usage: keys_file_limits.sh VELMOR_HEADLESS REPO_ROOT
source "$(dirname "$0")/cli_setup.bash"

# Status and how long the driver took. The limits only guard against a hang: a 4 MiB file
# runs in well under a second (a fraction of one optimised; several times longer under the
# sanitizers, more again on a busy machine), and a refusal, which reads nothing, must come at
# once: within refusal_ms, far below the 180 s after which the command is ended, also for a
# FIFO that no one writes to.
refusal_ms=15000
run_driver() {
  local start end
  start=$(date +%s%N)
  status=0
  timeout 180 "$driver" --dir "$dir" --timeout 120 --keys-file "$1" >/dev/null 2>"$work/err" ||
    status=$?
  end=$(date +%s%N)
  elapsed_ms=$(((end - start) / 1000000))
}

expect_refused() {
  local name=$1 file=$2 words=$3
  run_driver "$file"
  if [ "$status" -ne 2 ]; then
    fail "$name: status $status, not 2 ($(head -c 300 "$work/err"))"
  elif ! grep -q "$words" "$work/err"; then
    fail "$name: the message does not say '$words': $(head -n1 "$work/err")"
  elif [ "$elapsed_ms" -gt "$refusal_ms" ]; then
    fail "$name: refused only after ${elapsed_ms} ms"
  fi
}

mkfifo "$work/fifo"
mkdir "$work/folder"
head -c $((4 * 1024 * 1024 + 1)) /dev/zero | tr '\0' ' ' >"$work/big.keys"
ln -s "$work/big.keys" "$work/big-link.keys"

expect_refused "character device" /dev/zero "not a regular file"
expect_refused "FIFO" "$work/fifo" "not a regular file"
expect_refused "folder" "$work/folder" "not a regular file"
expect_refused "4 MiB and one byte" "$work/big.keys" "larger than 4 MiB"
expect_refused "link to an oversized file" "$work/big-link.keys" "larger than 4 MiB"
expect_refused "missing file" "$work/none.keys" "cannot read the keys file"

# Exactly 4 MiB: blanks typed at the Main menu prompt after "QT" and Enter end the program
# at the first of them; the rest is never read by the program, but the file is accepted.
{
  printf 'QT\n'
  head -c $((4 * 1024 * 1024 - 3)) /dev/zero | tr '\0' ' '
} >"$work/limit.keys"
ln -s "$work/limit.keys" "$work/limit-link.keys"
for file in "$work/limit.keys" "$work/limit-link.keys"; do
  run_driver "$file"
  [ "$status" -eq 0 ] || fail "$(basename "$file"): status $status, not 0 ($(head -n1 "$work/err"))"
done

finish "keys file limits: devices, FIFOs, folders and files over 4 MiB refused; 4 MiB accepted"

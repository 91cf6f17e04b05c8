#!/usr/bin/env bash
# Builds Velmor and runs every test: once in build/, then again with the address and
# undefined-behaviour sanitizers in build-sanitize/; the render, paint and macro tests (every
# fill the band workers draw) and the platform's (the worker pool) once more under the thread
# sanitizer in build-tsan/; then fuzzes every reader and soaks the program for a bounded time
# (scripts/fuzz.sh, about four minutes).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages

jobs=$(nproc)

cmake -S . -B build
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# Runs a test program of build-tsan/ in `shards` parts at once (the sanitizer slows it several
# times over); a failed test or any report of the thread sanitizer fails the run.
run_tsan_shards() {
  local program=$1 shards=$2 failed=0 i
  local pids=()
  for ((i = 0; i < shards; ++i)); do
    (cd build-tsan && TSAN_OPTIONS=halt_on_error=1 GTEST_TOTAL_SHARDS=$shards \
      GTEST_SHARD_INDEX=$i "./$program" >"$program.shard$i.log" 2>&1) &
    pids+=($!)
  done
  for ((i = 0; i < shards; ++i)); do
    if ! wait "${pids[$i]}"; then
      cat "build-tsan/$program.shard$i.log"
      echo "$program, shard $i of $shards, failed under the thread sanitizer"
      failed=1
    fi
  done
  return "$failed"
}

cmake -S . -B build-tsan -DVELMOR_SANITIZE_THREAD=ON -DVELMOR_BENCH=OFF -DVELMOR_WINDOW=OFF
cmake --build build-tsan -j"$jobs" --target test_render test_paint test_macros test_platform
tsan_runs=()
run_tsan_shards test_platform 1 &
tsan_runs+=($!)
run_tsan_shards test_render 4 &
tsan_runs+=($!)
run_tsan_shards test_paint 2 &
tsan_runs+=($!)
run_tsan_shards test_macros 2 &
tsan_runs+=($!)
tsan_failed=0
for run in "${tsan_runs[@]}"; do wait "$run" || tsan_failed=1; done
if [ "$tsan_failed" -ne 0 ]; then exit 1; fi

bash scripts/fuzz.sh

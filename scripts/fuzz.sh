#!/usr/bin/env bash
# Fuzzing and soak: builds the fuzz targets of tests/fuzz/ with clang's libFuzzer under the
# address and undefined-behaviour sanitizers into build-fuzz/, runs each for a bounded time
# from its seed corpus with the keyword dictionary, and, beside them, the soak of
# tests/soak/ from the sanitizer build. Fails on any crash, sanitizer report, leak, input
# slower than the per-input limit, or soak failure.
#
# Settings (environment): FUZZ_SECONDS per target (default 20), FUZZ_JOBS targets at once
# (default: the number of cores, and enough for three rounds), FUZZ_INPUT_TIMEOUT seconds per
# input (default 30: a guard against an input that never ends; the slowest input takes under a
# second, also with several targets sharing two busy cores), SOAK_SECONDS (default
# 60, longer on a slow machine until every command was drawn; 0 skips the soak), SOAK_BINARY
# (default build-sanitize/test_soak, which scripts/test.sh builds; built here when missing).
#
# A failing input is copied into its target's corpus folder: committed there, it stays a
# regression test (every build replays the corpora as the tests fuzz_<target>). The error
# boxes and messages each target's inputs produced are listed after its run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages

fuzz_seconds=${FUZZ_SECONDS:-20}
input_timeout=${FUZZ_INPUT_TIMEOUT:-30}
soak_seconds=${SOAK_SECONDS:-60}
soak_binary=${SOAK_BINARY:-build-sanitize/test_soak}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVELMOR_FUZZ=ON -DVELMOR_WINDOW=OFF \
  -DVELMOR_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

out=build-fuzz/fuzz-run
rm -rf "$out"
mkdir -p "$out"
targets=()
for source in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  targets+=("$name")
done
# Enough targets at once that all of them run in three rounds at most, whatever the cores.
jobs=${FUZZ_JOBS:-$(nproc)}
least=$(((${#targets[@]} + 2) / 3))
if [ "$jobs" -lt "$least" ]; then jobs=$least; fi

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}print_stacktrace=1"

# One target: new inputs go to a scratch folder, the corpus in the tree is only read.
run_target() {
  local name=$1
  mkdir -p "$out/$name.new"
  VELMOR_FUZZ_MESSAGES="$out/$name.messages" "build-fuzz/fuzz_$name" \
    -max_total_time="$fuzz_seconds" -timeout="$input_timeout" -rss_limit_mb=2048 \
    -dict=tests/fuzz/velmor.dict -print_final_stats=1 -artifact_prefix="$out/$name-" \
    "$out/$name.new" "tests/fuzz/corpus/$name" >"$out/$name.log" 2>&1
}

soak_pid=""
if [ "$soak_seconds" != 0 ] && [ ! -x "$soak_binary" ]; then
  # Run on its own, without scripts/test.sh before it: the sanitizer build of the soak.
  cmake -S . -B build-sanitize -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF >/dev/null
  cmake --build build-sanitize -j"$(nproc)" --target test_soak
fi
if [ "$soak_seconds" != 0 ]; then
  VELMOR_SOAK_SECONDS=$soak_seconds "$soak_binary" >"$out/soak.log" 2>&1 &
  soak_pid=$!
fi

declare -A status
running=()
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | grep -cv "^${soak_pid:-none}$")" -ge "$jobs" ]; do sleep 0.5; done
  (run_target "$name") &
  running+=("$name:$!")
done
for entry in "${running[@]}"; do
  code=0
  wait "${entry#*:}" || code=$?
  status[${entry%%:*}]=$code
done
soak_status=0
if [ -n "$soak_pid" ]; then wait "$soak_pid" || soak_status=$?; fi

failures=0
for name in "${targets[@]}"; do
  log="$out/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "== fuzz_$name: ${runs:-?} inputs in ${fuzz_seconds} s, exit status ${status[$name]}"
  if [ -s "$out/$name.messages" ]; then
    sed 's/^/   /' "$out/$name.messages"
  else
    echo "   (no error box or message)"
  fi
  if [ "${status[$name]}" -ne 0 ] ||
    grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " "$log"; then
    failures=$((failures + 1))
    echo "FAIL: fuzz_$name found a fault; its report:" >&2
    grep -E -A40 "ERROR: |runtime error:|==[0-9]+==" "$log" | head -80 >&2 || tail -40 "$log" >&2
    for artifact in "$out/$name"-*; do
      [ -f "$artifact" ] || continue
      cp "$artifact" "tests/fuzz/corpus/$name/"
      echo "   the input is now tests/fuzz/corpus/$name/$(basename "$artifact"): fix the fault" \
        "and commit it as a regression test" >&2
    done
  fi
done

if [ -n "$soak_pid" ]; then
  echo "== soak (${soak_seconds} s under the sanitizers): exit status $soak_status"
  grep -E "^soak:" "$out/soak.log" | sed 's/^/   /' || true
  if [ "$soak_status" -ne 0 ]; then
    failures=$((failures + 1))
    echo "FAIL: the soak failed; its log:" >&2
    tail -60 "$out/soak.log" >&2
  fi
fi

total=$((${#targets[@]} + (soak_seconds != 0 ? 1 : 0)))
echo "fuzz: $((total - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]

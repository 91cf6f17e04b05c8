#!/usr/bin/env bash
# Builds Velmor and runs every test: once in build/, then again with the address and
# undefined-behaviour sanitizers in build-sanitize/; then fuzzes every reader and soaks the
# program for a bounded time (scripts/fuzz.sh, about four minutes).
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

bash scripts/fuzz.sh

#!/usr/bin/env bash
# Builds Velmor and starts it in its shipped working directory (the repository root, which
# holds data/ and pals/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages

cmake -S . -B build
cmake --build build -j"$(nproc)" --target velmor velmor-headless

if [ -z "${DISPLAY:-}" ]; then
  cat >&2 <<'MESSAGE'
Velmor is built, but there is no display to open its window on (DISPLAY is not set).
On a machine without a screen, start a virtual one with Xvfb and run it there:
  Xvfb :99 -screen 0 1700x1100x24 &
  DISPLAY=:99 bash scripts/run.sh
MESSAGE
  exit 1
fi
exec build/velmor

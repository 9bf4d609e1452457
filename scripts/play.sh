#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it.
# Extra arguments go to the game, e.g. ./scripts/play.sh --headless --seconds 60
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBEEP_TESTS=OFF -DBEEP_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target beepbeep
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: run ./scripts/play.sh --headless (or under xvfb-run) to play without a window."
  exit 0
fi
exec ./build/release/beepbeep "$@"

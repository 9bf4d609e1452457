#!/usr/bin/env bash
# Memory over many races: RACES (default 500) autoplay races headless in a
# Release build, then ASAN_RACES (default 50) under AddressSanitizer with
# LeakSanitizer and the quarantine off (so the figures show the game's own
# memory). Prints the resident memory at the first race and every 50th.
#   ./scripts/soak.sh [RACES] [ASAN_RACES]
set -euo pipefail
cd "$(dirname "$0")/.."
races="${1:-500}"
asan_races="${2:-50}"
./scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

cmake -S . -B build/soak -DCMAKE_BUILD_TYPE=Release -DBEEP_TESTS=OFF -DBEEP_BENCH=OFF -DBEEP_SOAK=ON "${launcher[@]}" >/dev/null
cmake --build build/soak -j"$(nproc)" --target race_soak >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "Release, $races races:"
build/soak/race_soak "$races" "$data/release" 2>/dev/null

if [ "$asan_races" -gt 0 ]; then
  cmake -S . -B build/soak-asan -DCMAKE_BUILD_TYPE=Release -DBEEP_SANITIZE=ON -DBEEP_TESTS=OFF -DBEEP_BENCH=OFF \
    -DBEEP_SOAK=ON "${launcher[@]}" >/dev/null
  cmake --build build/soak-asan -j"$(nproc)" --target race_soak >/dev/null
  echo "AddressSanitizer and LeakSanitizer, quarantine off, $asan_races races:"
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=0:thread_local_quarantine_size_kb=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    build/soak-asan/race_soak "$asan_races" "$data/asan" 2>/dev/null
fi

#!/usr/bin/env bash
# Builds the benchmarks (release) and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBEEP_TESTS=OFF -DBEEP_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)"
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $b"
  SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null "$b" --benchmark_min_time=0.2
done

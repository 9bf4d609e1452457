#!/usr/bin/env bash
# Builds the fuzz targets (clang, Release, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting
# from the seed corpus in fuzz/corpus/. Fails only when a target finds a
# crash, a sanitizer report or a hang; the input is kept in build/fuzz/.
#   ./scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
./scripts/install-deps.sh
cmake -S fuzz -B build/fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j"$(nproc)" >/dev/null

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in settings_file unlocked_cars; do
  name="${target//_/-}"
  work="build/fuzz/corpus-$name"  # grows across runs; the seeds stay as they are
  mkdir -p "$work" "build/fuzz/found-$name"
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  log="build/fuzz/$name.log"
  # One input taking 30 s is a hang; memory is capped well above need.
  if "build/fuzz/fuzz_$target" "$work" "fuzz/corpus/$name" "${dict[@]}" \
      -max_total_time="$seconds" -max_len=65536 -timeout=30 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/found-$name/" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $name: ${runs:-?} executions in ${seconds} s, no crash"
  else
    echo "fuzz $name: FAILED (see $log; inputs in build/fuzz/found-$name/)"
    tail -40 "$log"
    status=1
  fi
done
exit $status

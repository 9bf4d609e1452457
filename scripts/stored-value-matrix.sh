#!/usr/bin/env bash
# The long pass of the stored-value matrix: every stored key at each of the
# sixteen values on every screen, each case played for SECONDS (default
# 200) by the autoplay driver, under AddressSanitizer and
# UndefinedBehaviorSanitizer. The values run side by side (JOBS at once,
# default all cores). ONE_KEY_SECONDS (default SECONDS) for the runs with
# one key changed.
#   ./scripts/stored-value-matrix.sh [SECONDS] [ONE_KEY_SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-200}"
one_key_seconds="${2:-$seconds}"
jobs="${3:-$(nproc)}"
./scripts/install-deps.sh
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DBEEP_SANITIZE=ON -DBEEP_TESTS=ON -DBEEP_BENCH=OFF >/dev/null
cmake --build build/debug -j"$(nproc)" --target test_flows >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null BEEP_MATRIX_SECONDS="$seconds" BEEP_MATRIX_ONE_SECONDS="$one_key_seconds"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
out=build/matrix
rm -rf "$out"
mkdir -p "$out"
values=$(build/debug/test_flows --gtest_list_tests --gtest_filter='Values/StoredValueMatrix.*' | sed -n 's/^  [A-Za-z]*\/\([^ ]*\).*/\1/p')
printf '%s\n' $values | xargs -P "$jobs" -I{} sh -c \
  'build/debug/test_flows --gtest_filter="Values/StoredValueMatrix.*/{}" > "'"$out"'/{}.log" 2>&1; echo $? > "'"$out"'/{}.rc"'
failed=0
for v in $values; do
  line=$(grep -h '^\[matrix\]' "$out/$v.log" || true)
  if [ "$(cat "$out/$v.rc")" = 0 ] && [ -n "$line" ]; then
    echo "$line"
  else
    echo "[matrix] value $v: FAILED (see $out/$v.log)"
    failed=1
  fi
done
exit $failed

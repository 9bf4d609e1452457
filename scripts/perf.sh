#!/usr/bin/env bash
# Measures how well the game runs, in one go, with public tools, under a
# virtual display of 1280x720 (Xvfb, Mesa's software GL):
#   start to first frame and to the main page (the game's --stats lines),
#   CPU from launch, on a pulsing screen, on the main page, on the still
#   pause menu and while driving
#   (/proc/PID/stat over 15 s), frames presented while driving (--stats),
#   peak RSS (/usr/bin/time -v), the busy frame (benchmark) and the headless
#   career's simulated seconds per wall second (--stats).
# With X-Moto installed (apt-get install xmoto) it runs it alternately beside
# the game and prints the ratios. Usage: scripts/perf.sh [--runs N]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=3
[ "${1:-}" = "--runs" ] && runs=${2:-3}
W=1280; H=720; window=15
work=$(mktemp -d /tmp/beepbeep-perf.XXXXXX)
game=build/perf/beepbeep

need() { command -v "$1" >/dev/null || apt-get install -y -qq "$2" >/dev/null 2>&1 || sudo apt-get install -y -qq "$2" >/dev/null 2>&1; }
need Xvfb xvfb; need xdotool xdotool; need /usr/bin/time time
./scripts/install-deps.sh >/dev/null
cmake -S . -B build/perf -DCMAKE_BUILD_TYPE=Release -DBEEP_TESTS=OFF -DBEEP_BENCH=ON >/dev/null
cmake --build build/perf -j"$(nproc)" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; echo "build failed"; exit 1; }

# A display of our own.
for n in $(seq 140 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
Xvfb :$n -screen 0 ${W}x${H}x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$n
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# Cores used by PID over the next $window seconds.
cores() {
  local t0 t1; t0=$(cpu_ticks "$1"); sleep "$window"; t1=$(cpu_ticks "$1")
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$window" 'BEGIN { printf "%.3f", (b - a) / hz / s }'
}
now() { date +%s.%N; }
# Taps a layout point (1920x1080) in the window.
tap() { xdotool mousemove "$(( $1 * W / 1920 ))" "$(( $2 * H / 1080 ))" click 1; }
median() { sort -g | awk '{v[NR] = $1} END { if (NR == 0) print "-"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
peak_mib() { awk -F: '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$1"; }
# The epoch time of the first frame of a scene, from a --stats log.
scene_at() { sed -n "s/^\[stats\] first frame of scene \"$2\" at epoch \([0-9.]*\).*/\1/p" "$1" | head -n1; }
has_scene() { "$game" --headless --seconds 0.05 --scene "$1" --data-dir "$work/probe" >/dev/null 2>&1; }

menu=Main_Page; has_scene "$menu" || menu=Splash
declare -A R
add() { R[$1]+="$2"$'\n'; }

game_runs() {
  local i=$1 d="$work/g$i" log t0 pid runner
  # Start-up, the first screen's CPU and its peak memory.
  rm -rf "$d"; log="$d.start.log"; mkdir -p "$d"
  t0=$(now)
  /usr/bin/time -v -o "$d.time1" "$game" --stats --data-dir "$d" --seconds $((window + 8)) >"$log" 2>&1 &
  runner=$!
  sleep 6
  pid=$(pgrep -P "$runner" | head -n1)
  add menu_cpu "$(cores "$pid")"
  wait "$runner"
  local first main
  first=$(scene_at "$log" Splash); main=$(scene_at "$log" "$menu")
  [ -n "$first" ] && add first_frame "$(awk -v a="$t0" -v b="$first" 'BEGIN { printf "%.3f", b - a }')"
  [ -n "$main" ] && add main_ready "$(awk -v a="$t0" -v b="$main" 'BEGIN { printf "%.3f", b - a }')"
  add rss_menu "$(peak_mib "$d.time1")"

  # Driving: the autoplay driver in a race.
  rm -rf "$d"; log="$d.drive.log"
  /usr/bin/time -v -o "$d.time2" "$game" --stats --autoplay --scene GamePlay --data-dir "$d" --seconds $((window + 10)) >"$log" 2>&1 &
  runner=$!
  sleep 8
  pid=$(pgrep -P "$runner" | head -n1)
  add drive_cpu "$(cores "$pid")"
  wait "$runner"
  add drive_fps "$(sed -n 's/^\[stats\] [0-9.]* s: .*presented \([0-9.]*\)\/s.*/\1/p' "$log" | tail -n +2 | median)"
  add rss_drive "$(peak_mib "$d.time2")"

  # A screen whose only motion is a pulse: the pre-race panel's play button.
  rm -rf "$d"
  "$game" --scene GamePlay --data-dir "$d" --seconds $((window + 6)) >/dev/null 2>&1 &
  pid=$!
  sleep 5
  add pulse_cpu "$(cores "$pid")"
  wait "$pid"

  # The main page, whose town scrolls behind its buttons.
  rm -rf "$d"
  "$game" --scene "$menu" --data-dir "$d" --seconds $((window + 6)) >/dev/null 2>&1 &
  pid=$!
  sleep 5
  add page_cpu "$(cores "$pid")"
  wait "$pid"

  # The still pause menu: start the race, then pause it.
  rm -rf "$d"
  "$game" --scene GamePlay --data-dir "$d" --seconds $((window + 16)) >/dev/null 2>&1 &
  pid=$!
  sleep 5; tap 960 773; sleep 5; tap 1830 90; sleep 3
  add pause_cpu "$(cores "$pid")"
  wait "$pid"
}

peer_runs() {
  local peer; peer=$(command -v xmoto || echo /usr/games/xmoto); [ -x "$peer" ] || return 0
  local i=$1 home="$work/x$i" t0 pid runner
  rm -rf "$home"; mkdir -p "$home"
  t0=$(now)
  HOME="$home" /usr/bin/time -v -o "$home.time" "$peer" -res ${W}x${H} -win >/dev/null 2>&1 &
  runner=$!
  timeout 20 xdotool search --sync --onlyvisible --class xmoto >/dev/null 2>&1
  add peer_first_frame "$(awk -v a="$t0" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }')"
  sleep 6
  pid=$(pgrep -P "$runner" | head -n1)
  add peer_menu_cpu "$(cores "$pid")"
  kill "$pid" 2>/dev/null; wait "$runner"
  add peer_rss_menu "$(peak_mib "$home.time")"
}

for i in $(seq 1 "$runs"); do game_runs "$i"; peer_runs "$i"; done

# Benchmarks: the busy frame offscreen and the headless career.
busy=$(SDL_VIDEODRIVER=dummy build/perf/bench_scene_draw --benchmark_filter='BM_BusyScene/Offscreen' --benchmark_min_time=1 2>/dev/null |
  sed -n 's/.*p99_ms=\([0-9.]*\).*/\1/p' | head -n1)
career=$("$game" --headless --autoplay --stats --seconds 1800 --seed 1 --data-dir "$work/career" 2>/dev/null |
  sed -n 's/^\[stats\] whole run: .*clock x\([0-9.]*\).*/\1/p')

m() { printf '%s' "${R[$1]:-}" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
printf '\n%-44s %-14s %-10s %-8s %s\n' "figure (medians of $runs runs)" "Beep Beep Road" "X-Moto" "ratio" "goal"
row() { printf '%-44s %-14s %-10s %-8s %s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")" "$4"; }
row "start to first frame (s)" "$(m first_frame)" "$(m peer_first_frame)" "<= 0.13"
row "start to $menu (s)" "$(m main_ready)" "-" "1.0 after the splash"
row "CPU from launch: splash, loading (cores)" "$(m menu_cpu)" "$(m peer_menu_cpu)" "<= 0.2"
row "CPU on the pulsing pre-race panel (cores)" "$(m pulse_cpu)" "-" "<= 0.2"
row "CPU on $menu (cores)" "$(m page_cpu)" "-" "-"
row "CPU on the still pause menu (cores)" "$(m pause_cpu)" "-" "<= 0.05"
row "CPU while driving (cores)" "$(m drive_cpu)" "-" "<= 0.6"
row "frames presented while driving (per s)" "$(m drive_fps)" "-" "60"
row "peak RSS, first screen (MiB)" "$(m rss_menu)" "$(m peer_rss_menu)" "<= 80"
row "peak RSS, driving (MiB)" "$(m rss_drive)" "-" "<= 80"
row "busy frame offscreen, p99 (ms)" "${busy:--}" "-" "<= 16.7"
row "headless career (simulated s per wall s)" "${career:--}" "-" ">= 600"

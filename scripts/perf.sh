#!/usr/bin/env bash
# Measures how well the game runs, in one go, with public tools, under a
# virtual display of 1280x720 (Xvfb; no graphics card, so the game draws with
# SDL's software renderer and a GL program with Mesa's llvmpipe), beside
# X-Moto, a separate game used only as a yardstick (installed from Debian's
# packages when they have it). Each row measures one kind of screen the same
# way on both sides, or says which side has no such screen:
#   launch to a visible window: both programs started from a home warmed by
#     one earlier run (X-Moto's level database built by `xmoto -ll`, the
#     game's privacy notice accepted), a copy of it for each run, and both
#     windows found by the same poll (xdotool, every 5 ms plus its own run);
#   CPU (utime+stime from /proc/PID/stat) on the game's logo and loading
#     screens (X-Moto has neither), on the game's main page against X-Moto's
#     main menu, while driving (the game's autoplay driver in a race; X-Moto
#     on its first level with the throttle held), and on the game's pulsing
#     pre-race panel and still pause menu;
#   peak RSS (/usr/bin/time -v) on the menus and while driving; frames
#     presented while driving (the game's --stats); the busy frame (benchmark)
#     and the headless career's simulated seconds per wall second (--stats).
# Prints the load average before and after: other work on the machine shows
# in every figure. Usage: scripts/perf.sh [--runs N]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=3
[ "${1:-}" = "--runs" ] && runs=${2:-3}
W=1280; H=720; window=15; short=4
work=$(mktemp -d /tmp/beepbeep-perf.XXXXXX)
game=build/perf/beepbeep

apt_get() { apt-get install -y -qq "$@" >/dev/null 2>&1 || sudo apt-get install -y -qq "$@" >/dev/null 2>&1; }
need() { command -v "$1" >/dev/null || apt_get "$2"; }
need Xvfb xvfb; need xdotool xdotool; need /usr/bin/time time
peer=$(command -v xmoto || echo /usr/games/xmoto)
[ -x "$peer" ] || { apt-cache show xmoto >/dev/null 2>&1 && apt_get xmoto; }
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
# Cores used by PID over the next $2 seconds ($window if not given).
cores() {
  local t0 t1 s=${2:-$window}; t0=$(cpu_ticks "$1"); sleep "$s"; t1=$(cpu_ticks "$1")
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$s" 'BEGIN { printf "%.3f", (b - a) / hz / s }'
}
now() { date +%s.%N; }
# Seconds from epoch $1 until a visible window matching the rest (xdotool
# search arguments) shows, polled every 5 ms; "-" after 20 s without one.
window_after() {
  local t0=$1 end; shift; end=$(( $(date +%s) + 20 ))
  until xdotool search --onlyvisible "$@" >/dev/null 2>&1; do
    [ "$(date +%s)" -ge "$end" ] && { echo "-"; return; }
    sleep 0.005
  done
  awk -v a="$t0" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'
}
# Taps a layout point (1920x1080) in the window.
tap() { xdotool mousemove "$(( $1 * W / 1920 ))" "$(( $2 * H / 1080 ))" click 1; }
median() { sort -g | awk '{v[NR] = $1} END { if (NR == 0) print "-"; else print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
peak_mib() { awk -F: '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$1"; }
# The epoch time of the first frame of a scene, from a --stats log.
scene_at() { sed -n "s/^\[stats\] first frame of scene \"$2\" at epoch \([0-9.]*\).*/\1/p" "$1" | head -n1; }
child_of() { pgrep -P "$1" | head -n1; }
declare -A R
add() { [ -n "$2" ] && [ "$2" != "-" ] && R[$1]+="$2"$'\n'; }

# Warm homes, made once: X-Moto's level database, the game's accepted notice.
warm_game="$work/game-home"
"$game" --scene Main_Page --data-dir "$warm_game" --seconds 6 >/dev/null 2>&1 &
warm=$!
sleep 3; tap 1177 727; wait "$warm"
warm_peer="$work/peer-home"
if [ -x "$peer" ]; then mkdir -p "$warm_peer"; HOME="$warm_peer" "$peer" --nowww -ll >/dev/null 2>&1; fi

game_runs() {
  local i=$1 d="$work/g$i" log t0 pid runner
  # Launch: the window, the first frame, the logo and the loading screen.
  rm -rf "$d"; cp -a "$warm_game" "$d"; log="$d.start.log"
  t0=$(now)
  /usr/bin/time -v -o "$d.time1" "$game" --stats --data-dir "$d" --seconds 13 >"$log" 2>&1 &
  runner=$!
  local shown; shown=$(window_after "$t0" --name '^Beep Beep Road$')
  [ "$shown" = "-" ] && echo "the game showed no window in 20 s (run $i)" >&2
  add window "$shown"
  pid=$(child_of "$runner")
  sleep 1; add logo_cpu "$(cores "$pid" "$short")"
  sleep 2.5; add loading_cpu "$(cores "$pid" "$short")"
  wait "$runner"
  local first; first=$(scene_at "$log" Splash)
  [ -n "$first" ] && add first_frame "$(awk -v a="$t0" -v b="$first" 'BEGIN { printf "%.3f", b - a }')"
  add rss_launch "$(peak_mib "$d.time1")"

  # The main page, whose town scrolls behind its buttons.
  rm -rf "$d"; cp -a "$warm_game" "$d"
  /usr/bin/time -v -o "$d.time2" "$game" --scene Main_Page --data-dir "$d" --seconds $((window + 4)) >/dev/null 2>&1 &
  runner=$!
  sleep 3; pid=$(child_of "$runner")
  add page_cpu "$(cores "$pid")"
  wait "$runner"
  add rss_page "$(peak_mib "$d.time2")"

  # Driving: the autoplay driver in a race (it sets off after about 12 s).
  rm -rf "$d"; cp -a "$warm_game" "$d"; log="$d.drive.log"
  /usr/bin/time -v -o "$d.time3" "$game" --stats --autoplay --scene GamePlay --data-dir "$d" --seconds $((window + 15)) >"$log" 2>&1 &
  runner=$!
  sleep 14; pid=$(child_of "$runner")
  add drive_cpu "$(cores "$pid")"
  wait "$runner"
  add drive_fps "$(sed -n 's/^\[stats\] \([0-9.]*\) s: .*presented \([0-9.]*\)\/s.*/\1 \2/p' "$log" | awk '$1 > 15 { print $2 }' | median)"
  add rss_drive "$(peak_mib "$d.time3")"

  # A screen whose only motion is a pulse: the pre-race panel's play button.
  rm -rf "$d"
  "$game" --scene GamePlay --data-dir "$d" --seconds $((window + 6)) >/dev/null 2>&1 &
  pid=$!
  sleep 5
  add pulse_cpu "$(cores "$pid")"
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
  [ -x "$peer" ] || return 0
  local i=$1 home="$work/x$i" t0 pid runner
  # Launch to its window, then its main menu. --nowww: it reaches for no network.
  rm -rf "$home"; cp -a "$warm_peer" "$home"
  t0=$(now)
  HOME="$home" /usr/bin/time -v -o "$home.time1" "$peer" --nowww -res ${W}x${H} -win >"$home.log1" 2>&1 &
  runner=$!
  local shown; shown=$(window_after "$t0" --class xmoto)
  [ "$shown" = "-" ] && echo "X-Moto showed no window in 20 s (run $i): $(grep -v ALSA "$home.log1" | tail -n 1)" >&2
  add peer_window "$shown"
  sleep 3; pid=$(child_of "$runner")
  add peer_page_cpu "$(cores "$pid")"
  kill "$pid" 2>/dev/null; wait "$runner"
  add peer_rss_page "$(peak_mib "$home.time1")"

  # Driving: its first level, throttle held; the level ends after about 6 s.
  rm -rf "$home"; cp -a "$warm_peer" "$home"
  t0=$(now)
  HOME="$home" /usr/bin/time -v -o "$home.time2" "$peer" --nowww -res ${W}x${H} -win -l tut1 >"$home.log2" 2>&1 &
  runner=$!
  window_after "$t0" --class xmoto >/dev/null
  sleep 1.5; pid=$(child_of "$runner")
  xdotool search --onlyvisible --class xmoto windowfocus keydown Up >/dev/null 2>&1
  sleep 0.5
  add peer_drive_cpu "$(cores "$pid" "$short")"
  xdotool keyup Up >/dev/null 2>&1
  kill "$pid" 2>/dev/null; wait "$runner"
  add peer_rss_drive "$(peak_mib "$home.time2")"
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for i in $(seq 1 "$runs"); do game_runs "$i"; peer_runs "$i"; done

# Benchmarks: the busy frame offscreen and the headless career.
busy=$(SDL_VIDEODRIVER=dummy build/perf/bench_scene_draw --benchmark_filter='BM_BusyScene/Offscreen' --benchmark_min_time=1 2>/dev/null |
  sed -n 's/.*p99_ms=\([0-9.]*\).*/\1/p' | head -n1)
career=$("$game" --headless --autoplay --stats --seconds 1800 --seed 1 --data-dir "$work/career" 2>/dev/null |
  sed -n 's/^\[stats\] whole run: .*clock x\([0-9.]*\).*/\1/p')
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

m() { printf '%s' "${R[$1]:-}" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
printf '\nload average before %s, after %s (%d cores)\n' "$load_before" "$load_after" "$(nproc)"
printf '%-52s %-14s %-10s %-8s %s\n' "figure (medians of $runs runs)" "Beep Beep Road" "X-Moto" "ratio" "goal"
row() { printf '%-52s %-14s %-10s %-8s %s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")" "$4"; }
row "launch to a visible window (s)" "$(m window)" "$(m peer_window)" "ratio <= 0.5"
row "launch to the first frame (s)" "$(m first_frame)" "-" "-"
row "CPU, logo screen (cores; X-Moto has none)" "$(m logo_cpu)" "-" "-"
row "CPU, loading screen (cores; X-Moto has none)" "$(m loading_cpu)" "-" "-"
row "CPU, main page / X-Moto's main menu (cores)" "$(m page_cpu)" "$(m peer_page_cpu)" "ratio <= 0.5"
row "CPU while driving (cores)" "$(m drive_cpu)" "$(m peer_drive_cpu)" "ratio <= 0.5"
row "frames presented while driving (per s)" "$(m drive_fps)" "-" "60"
row "CPU on the pulsing pre-race panel (cores)" "$(m pulse_cpu)" "-" "<= 0.2"
row "CPU on the still pause menu (cores)" "$(m pause_cpu)" "-" "<= 0.05"
row "peak RSS, logo and loading (MiB)" "$(m rss_launch)" "-" "<= 80"
row "peak RSS, main page / X-Moto's main menu (MiB)" "$(m rss_page)" "$(m peer_rss_page)" "<= 80"
row "peak RSS, driving (MiB)" "$(m rss_drive)" "$(m peer_rss_drive)" "<= 80"
row "busy frame offscreen, p99 (ms)" "${busy:--}" "-" "<= 16.7"
row "headless career (simulated s per wall s)" "${career:--}" "-" ">= 600"

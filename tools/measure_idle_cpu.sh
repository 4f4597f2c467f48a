#!/usr/bin/env bash
# Measures what the game costs while nobody touches it: starts the game in a real window on a
# virtual display of its own, reports the processor time it took to reach the main menu (until it
# first stays idle for half a second), lets it settle there, then reports the processor time it
# used over the next few seconds as a share of one core.
#   tools/measure_idle_cpu.sh [game-binary] [seconds]
set -uo pipefail

game=${1:-build/rel/pellmoor}
seconds=${2:-5}
settle=${SETTLE_SECONDS:-3}
if [ ! -x "$game" ]; then
  echo "measure_idle_cpu: no game program at $game" >&2
  exit 1
fi
game=$(realpath "$game")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  GAME="$game" SECONDS_MEASURED="$seconds" SETTLE="$settle" bash -c '
    "$GAME" >/dev/null 2>&1 &
    pid=$!
    ticks() { awk "{ print \$14 + \$15 }" "/proc/$pid/stat"; }
    hz=$(getconf CLK_TCK)
    launched=$(date +%s.%N)
    # The start-up is over once the ticks stand still for ten polls in a row (half a second).
    last=-1
    still=0
    while [ "$still" -lt 10 ] && kill -0 "$pid" 2>/dev/null; do
      sleep 0.05
      now=$(ticks)
      if [ "$now" = "$last" ]; then still=$((still + 1)); else still=0; last=$now; fi
    done
    ready=$(date +%s.%N)
    # The main thread does the work of the game; the threads of the display driver come on top.
    main=$(awk "{ print \$14 + \$15 }" "/proc/$pid/task/$pid/stat")
    awk -v t="$last" -v m="$main" -v hz="$hz" -v s="$launched" -v e="$ready" "BEGIN {
      printf \"start-up to the main menu: %.2f s of processor time (%.2f s on the main thread), idle after %.2f s\n\", t / hz, m / hz, e - s - 0.5 }"
    sleep "$SETTLE"
    if ! kill -0 "$pid" 2>/dev/null; then echo "measure_idle_cpu: the game ended early" >&2; exit 1; fi
    before=$(ticks)
    start=$(date +%s.%N)
    sleep "$SECONDS_MEASURED"
    after=$(ticks)
    end=$(date +%s.%N)
    kill "$pid"
    wait "$pid" 2>/dev/null
    awk -v b="$before" -v a="$after" -v s="$start" -v e="$end" -v hz="$hz" "BEGIN {
      cpu = (a - b) / hz; wall = e - s;
      printf \"idle at the main menu: %.2f s of processor time in %.2f s, %.1f%% of one core\n\", cpu, wall, 100 * cpu / wall }"
  '

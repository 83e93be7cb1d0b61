#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times programs from their start to their first window on the screen of a private Xvfb, and
# reports their memory once they have sat idle for a while. Runs each several times; prints each
# run and the medians.
#
#   bench/startup.sh [--build DIR] [--runs N] [--idle SECONDS] [--peer PATH | --no-peer]
#   bench/startup.sh [--build DIR] [--runs N] [--idle SECONDS] --program PATH
#
# Without --program it measures, interleaved (one start of each per round, the order turning
# from round to round, after one round that is not counted):
#   game   DIR/obrotki (default build-bench/), in a temporary working directory holding a full
#          board set written by DIR/obrotki_bench;
#   floor  DIR/obrotki_floor, an empty Qt Widgets main window of the game's size (bench/floor/),
#          when it is built;
#   peer   /usr/games/sgt-twiddle (Debian's sgt-puzzles), or --peer PATH, when it is installed;
# and prints the game's ratios to the floor and the peer. With --program it measures only that
# program, e.g.
#   bench/startup.sh --program /usr/games/sgt-twiddle
#
# DIR/obrotki_window_watch (bench/WindowWatch.cpp) starts each program and reports the moment
# the X server maps its first window, from the server's MapNotify: nothing polls, so no process
# is started beside the measured one (which on two cores took time from it and rounded every
# figure up to the next poll). An X client paints its first frame right after the map. Memory
# is VmRSS and the proportional set size (Pss) from /proc after two seconds of idling. The X server runs with
# -noreset: without it, it resets whenever its last client leaves, and every program pays for
# the server's start again (GTK's figures triple).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
runs=5
program=
idle_seconds=2
peer=/usr/games/sgt-twiddle

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --idle) idle_seconds=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --peer) peer=$2; shift 2 ;;
    --no-peer) peer=; shift ;;
    *) echo "unknown argument: $1" >&2; exit 1 ;;
  esac
done

build=$(cd "$build" && pwd)
work=$(mktemp -d)
labels=() paths=()
add_program() { labels+=("$1"); paths+=("$2"); }
if [ -n "$program" ]; then
  add_program "$(basename "$program")" "$program"
  warmup=0
else
  "$build/obrotki_bench" --write-boards="$work/Plansze.dat"
  add_program game "$build/obrotki"
  [ -x "$build/obrotki_floor" ] && add_program floor "$build/obrotki_floor"
  [ -n "$peer" ] && [ -x "$peer" ] && add_program peer "$peer"
  warmup=1
fi
watch=$build/obrotki_window_watch
for path in "$watch" "${paths[@]}"; do
  [ -x "$path" ] || { echo "no program at $path" >&2; exit 1; }
done

display=:$((200 + $$ % 300))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$(( ${display#:} + 1 )); done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.02; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb

memory_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/${3:-status}"; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Whether process $1 is gone (or a zombie nobody has reaped yet).
gone() { [ ! -e "/proc/$1" ] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }

# One start of program i: sets shown (ms), rss and pss (kB).
measure() {
  local i=$1 pid result
  if ! result=$(cd "$work" && "$watch" "${paths[$i]}" 2>"$work/stderr-${labels[$i]}"); then
    echo "${labels[$i]} ended before its window appeared:" >&2; cat "$work/stderr-${labels[$i]}" >&2; exit 1
  fi
  pid=${result%% *}
  shown=${result#* }
  sleep "$idle_seconds"
  rss=$(memory_kb "$pid" VmRSS)
  pss=$(memory_kb "$pid" Pss smaps_rollup)
  # The program is the watcher's child, not this shell's: wait until it has ended.
  kill "$pid"
  until gone "$pid"; do sleep 0.01; done
}

count=${#labels[@]}
declare -A times rsses psses in_round
for round in $(seq $((1 - warmup)) "$runs"); do
  for k in $(seq 0 $((count - 1))); do
    i=$(( (k + round + count) % count ))
    measure "$i"
    if [ "$round" -lt 1 ]; then
      echo "warm-up ${labels[$i]}: window after ${shown} ms (not counted)"
      continue
    fi
    times[$i]+="$shown " rsses[$i]+="$rss " psses[$i]+="$pss "
    in_round[${labels[$i]},$round]=$shown
    echo "run $round ${labels[$i]}: window after ${shown} ms; idle memory RSS ${rss} kB, PSS ${pss} kB"
  done
done

declare -A median_time median_rss
for i in $(seq 0 $((count - 1))); do
  # shellcheck disable=SC2086
  median_time[${labels[$i]}]=$(median ${times[$i]})
  # shellcheck disable=SC2086
  median_rss[${labels[$i]}]=$(median ${rsses[$i]})
  # shellcheck disable=SC2086
  echo "median ${labels[$i]}: window after ${median_time[${labels[$i]}]} ms; RSS ${median_rss[${labels[$i]}]} kB, PSS $(median ${psses[$i]}) kB over $runs runs"
done
if [ "$count" -eq 1 ]; then
  echo "median start to first window: ${median_time[${labels[0]}]} ms over $runs runs"
fi
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The median of the game's time over the other's in the same round. The machine's speed drifts
# (other guests of the host take its cores now and then) by more than the programs differ; two
# starts of one round, a second apart, see the same machine.
paired() {
  local round ratios=()
  for round in $(seq 1 "$runs"); do ratios+=("$(ratio "${in_round[game,$round]}" "${in_round[$1,$round]}")"); done
  median "${ratios[@]}"
}
if [ -n "${median_time[floor]:-}" ] && [ -n "${median_time[game]:-}" ]; then
  echo "game / floor: window $(ratio "${median_time[game]}" "${median_time[floor]}")x, paired by round $(paired floor)x" \
    "(goal at most 1.2x), RSS $(ratio "${median_rss[game]}" "${median_rss[floor]}")x (goal at most 1.15x)"
fi
if [ -n "${median_time[peer]:-}" ] && [ -n "${median_time[game]:-}" ]; then
  echo "game / peer: window $(ratio "${median_time[game]}" "${median_time[peer]}")x, paired by round $(paired peer)x" \
    "(goal at most 1.0x)," \
    "RSS $(ratio "${median_rss[game]}" "${median_rss[peer]}")x"
fi

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times a program from its start to its first window on the screen of a private Xvfb, and
# reports its memory once it has sat idle for a while. Runs it several times; prints each run
# and the median.
#
#   bench/startup.sh [--build DIR] [--runs N] [--program PATH --name REGEX]
#
# Without --program it measures the game (DIR/obrotki, default build-bench/) in a temporary
# working directory holding a full board set written by DIR/obrotki_bench. With --program it
# measures another program whose window title matches REGEX, e.g. for comparison:
#   bench/startup.sh --program /usr/games/sgt-twiddle --name Twiddle
#
# The window counts as shown when xdotool finds it mapped (search --onlyvisible), polled every
# few milliseconds; an X client paints its first frame right after the map. Memory is VmRSS and
# the proportional set size (Pss) from /proc after two seconds of idling.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
runs=5
program=
name=
idle_seconds=2

while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --program) program=$2; shift 2 ;;
    --name) name=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 1 ;;
  esac
done

work=$(mktemp -d)
if [ -z "$program" ]; then
  program=$build/obrotki
  name='^Obrotki 1.0$'
  "$build/obrotki_bench" --write-boards="$work/Plansze.dat"
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }

display=:$((200 + $$ % 300))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$(( ${display#:} + 1 )); done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 200); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.02; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb

now_ms() { date +%s%3N; }
memory_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/${3:-status}"; }

times=()
for run in $(seq "$runs"); do
  (cd "$work" && exec "$program" >/dev/null 2>&1) &
  pid=$!
  start=$(now_ms)
  until xdotool search --onlyvisible --pid "$pid" --name "$name" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window appeared" >&2; exit 1; }
    sleep 0.002
  done
  shown=$(( $(now_ms) - start ))
  times+=("$shown")
  sleep "$idle_seconds"
  rss=$(memory_kb "$pid" VmRSS)
  pss=$(memory_kb "$pid" Pss smaps_rollup)
  echo "run $run: window after ${shown} ms; idle memory RSS ${rss} kB, PSS ${pss} kB"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median start to first window: ${median} ms over $runs runs"

#!/bin/bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The staged launcher starts the real program on the offscreen platform: it runs in a fresh
# data directory, finds the copied board set there and creates the player roster beside it.
# Usage: installed_game_test.sh STAGE_ROOT
set -euo pipefail
source "$(dirname "$0")/lib.sh"

usr=$1/usr
work=$(mktemp -d)
game=
cleanup() {
    stop_process "$game"
    rm -rf -- "$work"
}
trap cleanup EXIT

home=$work/home data_home=$work/data
data_dir=$data_home/obrotki
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
env -i HOME="$home" XDG_DATA_HOME="$data_home" XDG_RUNTIME_DIR="$work/runtime" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$usr/games/obrotki" &
game=$!

# The roster appears when the main window has loaded the board set and the sprite sheet.
wait_for "$game" file_has_size "$data_dir/Stat.dat" "$ROSTER_SIZE" ||
    fail "the game did not start in $data_dir (files: $(ls "$data_dir" 2>&1))"
expect_equal "working directory" "$data_dir" "$(working_dir_of "$game")"
expect_same_bytes "$usr/share/games/obrotki/Plansze.dat" "$data_dir/Plansze.dat"
kill -0 "$game" 2>/dev/null || fail "the game ended on its own"
echo "installed game ok"

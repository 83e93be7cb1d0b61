#!/bin/bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The staged install holds every file in its Debian-game place, with the right contents and
# modes. Usage: layout_test.sh STAGE_ROOT BOARD_SET ICON_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_commands file

root=$1 board_set=$2 icon_dir=$3
usr=$root/usr
app_id=io.github.obrotki.Obrotki
icon_sizes="16 24 32 48 64 128 256"

expect_executable() {
    [ -f "$1" ] && [ -x "$1" ] || fail "$1 is not an executable file"
}

expect_executable "$usr/games/obrotki"
expect_executable "$usr/lib/games/obrotki/obrotki"
file -b "$usr/lib/games/obrotki/obrotki" | grep -q '^ELF' || fail "the program is not an ELF binary"
head -n 1 "$usr/games/obrotki" | grep -qx '#!/bin/bash' || fail "the launcher is not a bash script"
bash -n "$usr/games/obrotki" || fail "the launcher does not parse"
grep -q '@OBROTKI_' "$usr/games/obrotki" && fail "the launcher holds unsubstituted paths"

expect_same_bytes "$board_set" "$usr/share/games/obrotki/Plansze.dat"
# The launcher knows the installed set as one we shipped.
sum=$(sha256sum <"$board_set")
grep -qx "${sum%% *}" "$usr/share/games/obrotki/shipped-board-sets.sha256" ||
    fail "shipped-board-sets.sha256 lacks the checksum of the installed board set"
expect_file "$usr/share/applications/$app_id.desktop"
expect_file "$usr/share/metainfo/$app_id.metainfo.xml"
for page in man/man6 man/pl/man6; do
    expect_file "$usr/share/$page/obrotki.6.gz"
    file -b "$usr/share/$page/obrotki.6.gz" | grep -q '^gzip' || fail "the man page in $page is not compressed with gzip"
done
zcat "$usr/share/man/pl/man6/obrotki.6.gz" | grep -q '^\.SH OPIS' || fail "the page in man/pl is not the Polish one"

for size in $icon_sizes; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    expect_same_bytes "$icon_dir/obrotki-$size.png" "$icon"
    file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon is not a $size px PNG"
done

# Shipped files are readable by every player, and nothing else is writable but by root.
while read -r mode path; do
    [ "${mode:7:1}" = r ] || fail "$path is not readable by everyone ($mode)"
    [ "${mode:5:1}${mode:8:1}" = -- ] || fail "$path is writable by others ($mode)"
done < <(find "$usr" -type f -printf '%M %p\n')
echo "layout ok"

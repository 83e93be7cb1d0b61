#!/bin/bash
# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks one piece of the staged install's desktop metadata with the distribution's own tools.
# Usage: metadata_test.sh desktop|metainfo|man STAGE_ROOT
set -euo pipefail
source "$(dirname "$0")/lib.sh"

kind=$1 root=$2
usr=$root/usr
app_id=io.github.obrotki.Obrotki
desktop=$usr/share/applications/$app_id.desktop

check_desktop() {
    require_commands desktop-file-validate
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    # The menu finds the launcher on PATH and the icon in the hicolor theme.
    expect_equal Exec obrotki "$(desktop_key "$desktop" Exec)"
    [ -x "$usr/games/$(desktop_key "$desktop" Exec)" ] || fail "Exec does not name the installed launcher"
    expect_equal Icon "$app_id" "$(desktop_key "$desktop" Icon)"
    [ -n "$(find "$usr/share/icons/hicolor" -name "$app_id.png")" ] || fail "no icon named $app_id"
    expect_equal Categories "Game;LogicGame;" "$(desktop_key "$desktop" Categories)"
}

# Runs `appstreamcli validate*` pedantic and strict: every error, warning and note fails, with one
# exception. The AppStream of Debian 12 (0.16) predates <developer id=...>, which the metainfo
# carries beside the older <developer_name>, and notes it as an unknown tag; AppStream 1.0 knows it.
appstream_validate() {
    local output
    if output=$(appstreamcli "$@" --no-net --pedantic --strict 2>&1); then
        echo "$output"
        return 0
    fi
    echo "$output"
    case $(appstreamcli --version | sed -n 's/^AppStream version: *//p') in
        0.*) ;;
        *) return 1 ;;
    esac
    # Without --strict only errors and warnings fail; the notes left must be the one above.
    appstreamcli "$@" --no-net --pedantic >/dev/null 2>&1 || return 1
    ! grep -E '^[EWI]: ' <<<"$output" | grep -vE '^I: [^ ]+: unknown-tag developer$' | grep -q .
}

check_metainfo() {
    require_commands appstreamcli xmllint
    local metainfo=$usr/share/metainfo/$app_id.metainfo.xml
    appstream_validate validate "$metainfo" || fail "appstreamcli rejects the metainfo"
    # The tree check also matches the metainfo with the desktop entry and the icons.
    appstream_validate validate-tree "$root" || fail "appstreamcli rejects the install tree"
    # What software centres show besides the description.
    local element
    for element in project_license developer/name 'releases/release[@version and @date]' \
        'content_rating[@type="oars-1.1"]' keywords/keyword launchable provides/binary; do
        [ "$(xmllint --xpath "count(/component/$element)" "$metainfo")" -gt 0 ] ||
            fail "the metainfo has no $element"
    done
}

# The English page and the Polish one, each with the first heading of its language.
check_man() {
    require_commands man
    local dir_heading dir heading page warnings
    for dir_heading in man6:NAME pl/man6:NAZWA; do
        dir=${dir_heading%%:*} heading=${dir_heading#*:}
        page=$usr/share/man/$dir/obrotki.6.gz
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the man page in $dir has formatting warnings: $warnings"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" | grep -q "^$heading" || fail "the man page in $dir does not render"
    done
}

case $kind in
    desktop) check_desktop ;;
    metainfo) check_metainfo ;;
    man) check_man ;;
    *) fail "unknown check $kind" ;;
esac
echo "$kind ok"

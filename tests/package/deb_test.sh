#!/bin/bash
# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages from debian/ with dpkg-buildpackage in an export
# of the source tree, checks them with lintian, installs the binary package on this machine with
# apt-get, starts the installed game from its desktop entry on a virtual X server, checks its
# window and the player's data directory, runs the package's autopkgtest (debian/tests) against
# the installed game, and removes the package and whatever apt-get brought with it.
# Usage: deb_test.sh SOURCE_DIR VERSION BOARD_SET
#
# The package build compiles the game once more. It takes the build lock that every build on
# this machine takes ($OBROTKI_BUILD_LOCK, default /tmp/obrotki-build.lock; set it empty when
# the caller already holds the lock), so do not run this test under that lock.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

source_dir=$1 version=$2 board_set=$3
readonly PACKAGE=obrotki
readonly APP_ID=io.github.obrotki.Obrotki
readonly WINDOW_TITLE="Obrotki 1.0"
readonly ICON_COUNT=7 # the sphere from 16 to 256 px
# The PATH of a player's desktop session on Debian; root's own PATH lacks /usr/games.
readonly SESSION_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
readonly BUILD_LOCK=${OBROTKI_BUILD_LOCK-/tmp/obrotki-build.lock}
# What the program loads at run time besides its libraries: the X11 platform plug-in, and the
# face the window layout was measured with (the path ui/widgets/Fonts.cpp loads).
readonly RUNTIME_FILES="/usr/lib/*/qt6/plugins/platforms/libqxcb.so /usr/share/wine/fonts/ms_sans_serif.ttf"

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
require_commands git tar apt-get dpkg dpkg-deb dpkg-buildpackage dpkg-parsechangelog dh lintian file Xvfb xdotool xprop flock
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 || skip "$source_dir is not a git checkout, which the export needs"

# Package tests of several build directories take turns.
exec 9>/tmp/obrotki-deb-test.lock
flock 9

package_state() {
    dpkg-query -W -f='${db:Status-Abbrev}' "$PACKAGE" 2>/dev/null | tr -d ' ' || true
}
package_absent() {
    case $(package_state) in
        ''|un|pn) return 0 ;;
        *) return 1 ;;
    esac
}
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | awk '$1 == "ii" { print $2 }' | sort
}

export DEBIAN_FRONTEND=noninteractive
apt_get() {
    apt-get -y -q -o DPkg::Lock::Timeout=600 "$@"
}

# What a run has changed on the machine is written down before it changes it, so the next run
# can undo it even when this one was killed outright.
readonly STATE=/var/tmp/obrotki-deb-test
process_named() {
    [ -n "$1" ] && [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ]
}
restore_machine() {
    [ -d "$STATE" ] || return 0
    local pid name
    for name in Xvfb obrotki; do
        pid=$(cat "$STATE/$name.pid" 2>/dev/null || true)
        if process_named "$pid" "$name"; then
            stop_process "$pid"
        fi
    done
    if [ -f "$STATE/packages-before" ]; then
        package_absent || apt_get purge "$PACKAGE" >/dev/null || dpkg --purge "$PACKAGE" || true
        local brought
        brought=$(comm -13 "$STATE/packages-before" <(installed_packages) | tr '\n' ' ')
        [ -z "$brought" ] || apt_get purge $brought >/dev/null || true
    fi
    rm -rf -- "$STATE"
}

restore_machine
# A copy installed by someone else is theirs; this test would remove it.
package_absent || skip "$PACKAGE is already installed here (state $(package_state)); remove it to run this test"

work=$(mktemp -d)
xserver= game=
cleanup() {
    stop_process "$game"
    stop_process "$xserver"
    restore_machine
    rm -rf -- "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# --- export the tree as a fresh clone holds it: tracked files and new ones not ignored, as
# they are in the working tree (so uncommitted changes are built too), without build output.
src=$work/$PACKAGE-$version
mkdir -p "$src"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
    (cd "$source_dir" && while IFS= read -r -d '' path; do [ -e "$path" ] && printf '%s\0' "$path"; done) |
    tar -C "$source_dir" --null -T - -cf - | tar -C "$src" -xf -
expect_file "$src/debian/changelog"

# --- the source and binary packages, as a Debian maintainer builds them. The package is
# native: its version is the project's, with no Debian revision.
debian_version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
expect_equal "version in debian/changelog" "$version" "$debian_version"
lock=()
[ -z "$BUILD_LOCK" ] || lock=(flock "$BUILD_LOCK")
if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=2 nocheck" "${lock[@]}" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    fail "dpkg-buildpackage failed"
fi
arch=$(dpkg --print-architecture)
deb=$work/${PACKAGE}_${debian_version}_${arch}.deb
changes=$work/${PACKAGE}_${debian_version}_${arch}.changes
expect_file "$deb"
expect_file "$changes"
expect_file "$work/${PACKAGE}_${debian_version}.dsc"
expect_file "$work/${PACKAGE}_${debian_version}.tar.xz"
grep -q "^Architecture: source $arch\$" "$changes" || fail "the upload holds not both the source and the binary: $(grep '^Architecture:' "$changes")"

# Every error and warning fails, on the source package too (the .changes names both). Any
# override goes in debian/obrotki.lintian-overrides, each with its reason.
lintian --fail-on error,warning --pedantic --display-info --display-experimental "$changes" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
cat "$work/lintian.log"

field() {
    dpkg-deb -f "$deb" "$1"
}
relation_names() {
    field "$1" | tr -d ' ' | tr ',|' '\n\n' | sed 's/[(:].*//'
}
expect_equal Package "$PACKAGE" "$(field Package)"
expect_equal Version "$debian_version" "$(field Version)"
expect_equal Architecture "$arch" "$(field Architecture)"
expect_equal Section games "$(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -gt 2 ] || fail "no long Description"
depends=$(relation_names Depends)
# Libraries found by dpkg-shlibdeps.
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    grep -qx "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
# The packages that hold what is loaded at run time, as this machine's dpkg knows them.
for pattern in $RUNTIME_FILES; do
    owner=$(dpkg -S "$pattern" 2>/dev/null | head -n 1 | cut -d: -f1) ||
        fail "no installed package holds $pattern"
    [ -n "$owner" ] || fail "no installed package holds $pattern"
    grep -qx "$owner" <<<"$depends" || fail "Depends lacks $owner, which holds $pattern: $(field Depends)"
done
grep -qx qt6-wayland <<<"$(relation_names Recommends)" || fail "Recommends lacks qt6-wayland: $(field Recommends)"

# --- install with apt-get, which also fetches missing dependencies
mkdir -p "$STATE"
installed_packages >"$STATE/packages-before"
apt_get install "$deb" >"$work/apt.log" || { cat "$work/apt.log"; fail "apt-get install failed"; }
expect_equal "package state" ii "$(package_state)"
expect_same_bytes "$board_set" /usr/share/games/obrotki/Plansze.dat
file -b /usr/lib/games/obrotki/obrotki | grep -q ', stripped' || fail "the installed program is not stripped"

desktop=/usr/share/applications/$APP_ID.desktop
expect_file "$desktop"
expect_equal "launcher on the session PATH" /usr/games/obrotki "$(PATH=$SESSION_PATH command -v "$(desktop_key "$desktop" Exec)")"
expect_equal "icons of the menu entry" "$ICON_COUNT" "$(find /usr/share/icons/hicolor -path "*/apps/$(desktop_key "$desktop" Icon).png" | wc -l)"

# --- start the game as the desktop menu does, on a display of our own
display=$((200 + $$ % 300))
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
done
# -noreset: the server stays up between its clients, so no start meets a reset.
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xserver=$!
echo "$xserver" >"$STATE/Xvfb.pid"
wait_for "$xserver" test -S "/tmp/.X11-unix/X$display" || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }

home=$work/home
data_dir=$home/.local/share/obrotki
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
read -r -a exec_line <<<"$(desktop_key "$desktop" Exec)"
env -i HOME="$home" PATH="$SESSION_PATH" DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=xcb "${exec_line[@]}" >"$work/game.log" 2>&1 &
game=$!
echo "$game" >"$STATE/obrotki.pid"

find_window() {
    window=$(DISPLAY=":$display" xdotool search --onlyvisible --name "^$WINDOW_TITLE\$" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for "$game" find_window || { cat "$work/game.log"; fail "no window \"$WINDOW_TITLE\" appeared"; }
expect_equal "window's process" "$game" "$(DISPLAY=":$display" xdotool getwindowpid "$window")"
# The desktop entry claims the window by its class, which puts the menu's icon on it.
wm_class=$(DISPLAY=":$display" xprop -id "$window" WM_CLASS)
grep -q "\"$(desktop_key "$desktop" StartupWMClass)\"\$" <<<"$wm_class" || fail "StartupWMClass does not match $wm_class"

expect_equal "working directory" "$data_dir" "$(working_dir_of "$game")"
expect_same_bytes /usr/share/games/obrotki/Plansze.dat "$data_dir/Plansze.dat"
wait_for "$game" file_has_size "$data_dir/Stat.dat" "$ROSTER_SIZE" || fail "the game wrote no roster in $data_dir"
stop_process "$game"
game=

# --- the package's own test, as Debian's CI runs it: autopkgtest on this machine (its "null"
# testbed) takes the test from the source package and the binary package from the .changes.
# Without the tool the test's script runs against the package installed above.
grep -qx "Tests: practice-board" "$src/debian/tests/control" || fail "debian/tests/control does not run practice-board"
if command -v autopkgtest >/dev/null; then
    autopkgtest --output-dir "$work/autopkgtest" "$changes" -- null >"$work/autopkgtest.log" 2>&1 ||
        { cat "$work/autopkgtest.log"; fail "autopkgtest failed"; }
    grep -qE '^practice-board +PASS$' "$work/autopkgtest.log" || { cat "$work/autopkgtest.log"; fail "practice-board did not pass"; }
    expect_equal "package state after autopkgtest" ii "$(package_state)"
    grep -E '^practice-board ' "$work/autopkgtest.log" | tail -n 1
else
    echo "autopkgtest is not installed: running debian/tests/practice-board directly"
    mkdir -p "$work/autopkgtest"
    AUTOPKGTEST_TMP=$work/autopkgtest "$src/debian/tests/practice-board" >"$work/autopkgtest.log" 2>&1 ||
        { cat "$work/autopkgtest.log"; fail "the autopkgtest script failed"; }
    cat "$work/autopkgtest.log"
fi

# --- remove, and check that the machine is as before
cp "$STATE/packages-before" "$work/packages-before"
restore_machine
package_absent || fail "the package is still there after removal (state $(package_state))"
for path in /usr/games/obrotki /usr/lib/games/obrotki /usr/share/games/obrotki; do
    [ ! -e "$path" ] || fail "$path is left behind"
done
installed_packages | diff -u "$work/packages-before" - || fail "the installed packages differ from before"
echo "deb ok"

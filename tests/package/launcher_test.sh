#!/bin/bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The launcher, run from a layout of its own with a stand-in program that reports where and
# how it was started: the data directory it picks, the board set it copies or replaces, the
# player files it leaves alone, that it becomes the program (exec) in that directory, and that
# --help and --version touch nothing. The real program, put in the layout, shows the name the
# launcher gives it.
# Usage: launcher_test.sh CONFIGURED_LAUNCHER PROGRAM
set -euo pipefail
source "$(dirname "$0")/lib.sh"

launcher_source=$1 real_program=$2
work=$(mktemp -d)
game=
trap 'stop_process "$game"; rm -rf -- "$work"' EXIT

# The installed layout: launcher, program and board set, as under /usr.
prefix=$work/prefix
mkdir -p "$prefix/games" "$prefix/lib/games/obrotki" "$prefix/share/games/obrotki"
launcher=$prefix/games/obrotki
cp "$launcher_source" "$launcher"
shipped=$prefix/share/games/obrotki/Plansze.dat
printf 'shipped board set\0\1\2' >"$shipped"
# The checksums of the sets shipped so far: the installed one and one of an earlier release.
earlier_set=$work/earlier-set
printf 'board set of an earlier release\0\3' >"$earlier_set"
sha256sum "$shipped" "$earlier_set" | cut -d' ' -f1 >"$prefix/share/games/obrotki/shipped-board-sets.sha256"
report=$work/report
cat >"$prefix/lib/games/obrotki/obrotki" <<'PROGRAM'
#!/bin/sh
{
    echo "pid=$$"; echo "args=$#"; echo "cwd=$(pwd -P)"; echo "folder_error=${OBROTKI_DATA_FOLDER_ERROR-}"
    for arg do echo "arg=$arg"; done
} >"$OBROTKI_TEST_REPORT"
exit "${OBROTKI_TEST_STATUS:-0}"
PROGRAM
chmod +x "$launcher" "$prefix/lib/games/obrotki/obrotki"

# The launcher is started from a directory of its own, never the data directory.
start_dir=$work/elsewhere
mkdir -p "$start_dir"

# Becomes the command, in a clean environment holding HOME and the report file plus the given
# VARIABLE=value words that lead the arguments. Called in a subshell.
exec_clean() {
    cd "$start_dir" && exec env -i HOME="$home" PATH=/usr/bin:/bin OBROTKI_TEST_REPORT="$report" "$@"
}

reported() {
    sed -n "s/^$1=//p" "$report"
}

# Runs the launcher with the given XDG_DATA_HOME ("unset" for none) and checks that the
# program ran as the launcher's own process. Extra arguments are the command to start instead
# of the launcher.
launch() {
    local xdg=$1
    shift
    local command=("${@:-$launcher}")
    rm -f "$report"
    [ "$xdg" = unset ] || command=(XDG_DATA_HOME="$xdg" "${command[@]}")
    (exec_clean "${command[@]}") &
    local pid=$!
    wait "$pid" || fail "the launcher failed"
    expect_file "$report"
    expect_equal "program process (exec)" "$pid" "$(reported pid)"
    expect_equal "program arguments" 0 "$(reported args)"
    expect_equal "data folder error" "" "$(reported folder_error)"
}

new_home() {
    home=$work/homes/$1
    mkdir -p "$home"
}

# Where the data directory is, for each value of XDG_DATA_HOME.
#   case           XDG_DATA_HOME       data directory, under the case's HOME
location_cases=(
    "unset         unset               .local/share/obrotki"
    "empty         ''                  .local/share/obrotki"
    "relative      data                .local/share/obrotki"
    "absolute      HOME/xdg            xdg/obrotki"
    "spaces        'HOME/my data'      'my data/obrotki'"
    "missing       HOME/a/b            a/b/obrotki"
)
for row in "${location_cases[@]}"; do
    eval "fields=($row)"
    name=${fields[0]} xdg=${fields[1]} expected_dir=${fields[2]}
    new_home "location-$name"
    xdg=${xdg/#HOME/$home}
    data_dir=$home/$expected_dir
    launch "$xdg"
    expect_equal "$name: working directory" "$data_dir" "$(reported cwd)"
    expect_same_bytes "$shipped" "$data_dir/Plansze.dat"
    [ -z "$(find "$data_dir" -name '*.new')" ] || fail "$name: a temporary copy was left behind"
done

# The roster and the ranking are the player's: the launcher neither changes nor creates them,
# and a board set already there, under any letter case, is kept and used.
new_home players
data_dir=$home/.local/share/obrotki
mkdir -p "$data_dir"
printf 'roster' >"$data_dir/Stat.dat"
printf 'ranking' >"$data_dir/Statx.dat"
printf 'own boards' >"$data_dir/Plansze.dat"
touch -d '2001-02-03 04:05:06' "$data_dir"/*.dat
cp -p "$data_dir"/*.dat "$work/"
before=$(stat -c '%n %i %s %Y %a' "$data_dir"/*.dat)
launch unset
expect_equal "player files" "$before" "$(stat -c '%n %i %s %Y %a' "$data_dir"/*.dat)"
for file in Plansze.dat Stat.dat Statx.dat; do
    expect_same_bytes "$work/$file" "$data_dir/$file"
done

new_home first-start
data_dir=$home/.local/share/obrotki
launch unset
expect_equal "files after the first start" "Plansze.dat" "$(ls "$data_dir")"

for name in plansze.dat PLANSZE.DAT; do
    new_home "case-$name"
    data_dir=$home/.local/share/obrotki
    mkdir -p "$data_dir"
    printf 'own boards' >"$data_dir/$name"
    launch unset
    expect_equal "board set named $name" "$name" "$(ls "$data_dir")"
done

# After an upgrade, a board set the player's folder holds is replaced by the installed one only
# when its bytes are a set some release shipped; a set of the player's own stays, whatever its
# name. The roster and the ranking stay as they are.
#   case          name in the folder   its bytes   after the start
upgrade_cases=(
    "earlier      Plansze.dat          earlier     installed"
    "earlier-case PLANSZE.DAT          earlier     installed"
    "current      Plansze.dat          installed   installed"
    "own          Plansze.dat          own         own"
    "own-case     plansze.dat          own         own"
)
printf 'own boards' >"$work/own-set"
for row in "${upgrade_cases[@]}"; do
    read -r name file bytes expected <<<"$row"
    new_home "upgrade-$name"
    data_dir=$home/.local/share/obrotki
    mkdir -p "$data_dir"
    case $bytes in
        earlier) cp "$earlier_set" "$data_dir/$file" ;;
        installed) cp "$shipped" "$data_dir/$file" ;;
        own) cp "$work/own-set" "$data_dir/$file" ;;
    esac
    printf 'roster' >"$data_dir/Stat.dat"
    printf 'ranking' >"$data_dir/Statx.dat"
    launch unset
    case $expected in
        installed) expect_same_bytes "$shipped" "$data_dir/$file" ;;
        own) expect_same_bytes "$work/own-set" "$data_dir/$file" ;;
    esac
    expect_equal "$name: files" "$(printf '%s\n' "$file" Stat.dat Statx.dat | sort)" "$(ls "$data_dir" | sort)"
    expect_equal "$name: roster" roster "$(cat "$data_dir/Stat.dat")"
    expect_equal "$name: ranking" ranking "$(cat "$data_dir/Statx.dat")"
done

# --help and --version only print: the program starts where the launcher was started, with the
# arguments as given, and no data directory is made nor any file copied. The value of an option
# is not taken for a request to print.
#   arguments                     only printed?
print_cases=(
    "--help                        yes"
    "-h                            yes"
    "--help-all                    yes"
    "--version                     yes"
    "-v                            yes"
    "'--language' 'en' '--help'    yes"
    "'--code' '--help'             no"
)
for row in "${print_cases[@]}"; do
    eval "words=($row)"
    printed=${words[-1]}
    unset 'words[-1]'
    new_home "print-${#words[@]}-${words[0]}-${words[-1]}"
    rm -f "$report"
    (exec_clean "$launcher" "${words[@]}")
    expect_file "$report"
    expect_equal "arguments of ${words[*]}" "$(printf '%s\n' "${words[@]}")" "$(reported arg)"
    if [ "$printed" = yes ]; then
        expect_equal "${words[*]}: working directory" "$start_dir" "$(reported cwd)"
        [ ! -e "$home/.local" ] || fail "${words[*]}: the launcher made $(find "$home/.local")"
    else
        expect_equal "${words[*]}: working directory" "$home/.local/share/obrotki" "$(reported cwd)"
    fi
done
[ -z "$(ls -A "$start_dir")" ] || fail "files were left where the launcher was started: $(ls -A "$start_dir")"

# The help names the command the player typed, not where the program lies.
real_prefix=$work/real
mkdir -p "$real_prefix/games" "$real_prefix/lib/games/obrotki" "$real_prefix/share/games/obrotki"
cp "$launcher_source" "$real_prefix/games/obrotki"
ln -s "$real_program" "$real_prefix/lib/games/obrotki/obrotki"
new_home help-name
help=$(exec_clean "$real_prefix/games/obrotki" --help)
expect_equal "first line of the help" "Usage: obrotki [options]" "$(head -n 1 <<<"$help")"
[ ! -e "$home/.local" ] || fail "--help made $(find "$home/.local")"

# The launcher finds its files from where it lies, also when started through PATH or a link.
new_home through-path
launch unset PATH="$prefix/games:/usr/bin:/bin" obrotki
expect_same_bytes "$shipped" "$home/.local/share/obrotki/Plansze.dat"

new_home through-links
mkdir -p "$work/bin" "$work/links"
ln -s "$launcher" "$work/links/obrotki"
ln -s ../links/obrotki "$work/bin/obrotki"
launch unset "$work/bin/obrotki"
expect_same_bytes "$shipped" "$home/.local/share/obrotki/Plansze.dat"

# A board set named relative to where the launcher was started reaches the game, which runs in
# the data directory, as an absolute path; every other argument is passed on as it came.
#   arguments given                        arguments the game gets (START: where it was started)
argument_cases=(
    "'--boards' 'mine.txt'                 '--boards' 'START/mine.txt'"
    "'--boards' 'sets/my set.txt'          '--boards' 'START/sets/my set.txt'"
    "'--boards=../up.txt'                  '--boards=START/../up.txt'"
    "'--boards' '/abs/set.txt'             '--boards' '/abs/set.txt'"
    "'-boards' 'mine.txt'                  '-boards' 'START/mine.txt'"
    "'-boards=mine.txt'                    '-boards=START/mine.txt'"
    "'--code' '37-K7QF' '--boards' 'a b'   '--code' '37-K7QF' '--boards' 'START/a b'"
)
new_home arguments
for row in "${argument_cases[@]}"; do
    eval "words=($row)"
    half=$((${#words[@]} / 2))
    given=("${words[@]:0:half}")
    expected=("${words[@]:half}")
    rm -f "$report"
    (exec_clean "$launcher" "${given[@]}")
    expect_file "$report"
    expected_text=$(printf '%s\n' "${expected[@]//START/$start_dir}")
    expect_equal "arguments of ${given[*]}" "$expected_text" "$(reported arg)"
done

# The program's exit status is the launcher's.
new_home status
status=0
(exec_clean OBROTKI_TEST_STATUS=3 "$launcher") || status=$?
expect_equal "exit status" 3 "$status"

# A data folder that cannot be made or written, or a board set that cannot be put in it, is
# passed on to the program, which says so; it starts where the launcher was started.
#   case           what stands in the way
folder_error_cases=(
    "no-shipped-set  the installed board set is missing"
    "file-in-the-way XDG_DATA_HOME is a file"
    "read-only       the data folder is read-only"
)
for row in "${folder_error_cases[@]}"; do
    read -r name _ <<<"$row"
    new_home "folder-error-$name"
    data_home=$home/.local/share
    mkdir -p "$data_home"
    case $name in
        no-shipped-set) mv "$shipped" "$work/shipped" ;;
        file-in-the-way) data_home=$home/data-file; printf 'a file' >"$data_home" ;;
        read-only)
            [ "$(id -u)" -ne 0 ] || { echo "read-only: root writes anywhere, case left out"; continue; }
            mkdir -p "$data_home/obrotki"
            chmod 555 "$data_home/obrotki"
            ;;
    esac
    rm -f "$report"
    (exec_clean XDG_DATA_HOME="$data_home" "$launcher") 2>"$work/stderr"
    [ ! -e "$work/shipped" ] || mv "$work/shipped" "$shipped"
    [ ! -d "$data_home/obrotki" ] || chmod 755 "$data_home/obrotki"
    expect_file "$report"
    expect_equal "$name: data folder error" "$data_home/obrotki" "$(reported folder_error)"
    expect_equal "$name: working directory" "$start_dir" "$(reported cwd)"
    grep -qF "obrotki: cannot make or write the data folder $data_home/obrotki" "$work/stderr" ||
        fail "$name: no message on the terminal: $(cat "$work/stderr")"
done

# The real program shows that error in a message box, the only window it opens.
new_home folder-error-box
printf 'a file' >"$home/data-file"
printf 'shipped board set' >"$real_prefix/share/games/obrotki/Plansze.dat"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
events=$work/events
: >"$events"
(exec_clean XDG_DATA_HOME="$home/data-file" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
    OBROTKI_TEST_EVENTS="$events" "$real_prefix/games/obrotki") 2>/dev/null &
game=$!
box_shown() {
    grep -qx "shown DataFolderError" "$events"
}
wait_for "$game" box_shown || fail "no message box about the data folder: $(cat "$events")"
grep -q "Form1" "$events" && fail "the main window opened beside the message box"
stop_process "$game"
echo "launcher ok"

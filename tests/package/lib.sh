# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers shared by the package tests (sourced by bash).

# The exit status ctest reads as "skipped".
readonly SKIP=77
readonly ROSTER_SIZE=484

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

skip() {
    echo "SKIP: $*"
    exit "$SKIP"
}

# Skips the test unless every named command is on PATH.
require_commands() {
    local command
    for command in "$@"; do
        command -v "$command" >/dev/null || skip "$command is not installed"
    done
}

expect_file() {
    [ -f "$1" ] || fail "missing file $1"
}

expect_same_bytes() {
    cmp -s "$1" "$2" || fail "$2 differs from $1"
}

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

# The value of a key in the main group of a desktop entry: desktop_key FILE KEY.
desktop_key() {
    sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1"
}

# The directory a running process works in.
working_dir_of() {
    readlink "/proc/$1/cwd"
}

# Waits while `$2...` fails, as long as process $1 lives; at most $WAIT_LIMIT seconds, a cap
# against hanging rather than a measure of speed. Returns the last status of the command.
wait_for() {
    local pid=$1 tries=$((${WAIT_LIMIT:-60} * 10))
    shift
    while ! "$@"; do
        kill -0 "$pid" 2>/dev/null || return 1
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

file_has_size() {
    [ -f "$1" ] && [ "$(stat -c %s "$1")" -eq "$2" ]
}

# Ends a process this test started, if it still runs.
stop_process() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || return 0
    local tries=50
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -gt 0 ]; do
        sleep 0.1
        tries=$((tries - 1))
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

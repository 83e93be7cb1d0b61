#!/bin/bash
# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The source tree follows REUSE: every file states its copyright and licence, in its header or
# in .reuse/dep5, and LICENSES/ holds the text of each licence used, and no other. The Debian
# package's copyright file must then name each of those licences as well.
# Usage: reuse_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
require_commands reuse

source_dir=$1
# SPDX identifier of each licence text in LICENSES/, and its short name in debian/copyright.
declare -A DEBIAN_NAME=([GPL-3.0-or-later]=GPL-3+ [CC0-1.0]=CC0-1.0)

report=$(reuse --root "$source_dir" lint 2>&1) || {
    echo "$report"
    fail "reuse lint finds files without copyright or licence"
}

copyright=$source_dir/debian/copyright
expect_file "$copyright"
for text in "$source_dir"/LICENSES/*.txt; do
    spdx=$(basename "$text" .txt)
    name=${DEBIAN_NAME[$spdx]:-}
    [ -n "$name" ] || fail "LICENSES/$spdx.txt: add its debian/copyright name to $0"
    grep -qx "License: $name" "$copyright" || fail "debian/copyright has no License: $name stanza for $spdx"
    # The licence must also be given to some files, or the stanza is dead text.
    awk -v name="$name" '/^Files:/ { files = 1 } /^$/ { files = 0 } files && $0 == "License: " name { found = 1 } END { exit !found }' \
        "$copyright" || fail "debian/copyright gives $name to no files"
done
echo "reuse ok"

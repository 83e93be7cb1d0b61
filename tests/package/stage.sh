#!/bin/bash

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the game from the build directory into a staging root, as the package lays it out
# under /usr, or removes that root again.
# Usage: stage.sh install CMAKE BUILD_DIR STAGE_ROOT | stage.sh remove STAGE_ROOT
set -euo pipefail

case $1 in
    install)
        cmake=$2 build=$3 root=$4
        rm -rf -- "$root"
        "$cmake" --install "$build" --prefix "$root/usr" --component obrotki
        ;;
    remove)
        rm -rf -- "$2"
        ;;
    *)
        echo "usage: $0 install CMAKE BUILD_DIR STAGE_ROOT | remove STAGE_ROOT" >&2
        exit 2
        ;;
esac

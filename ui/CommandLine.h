// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help and --version, answered without opening a window (so
// they work without a display), --code with the scramble to start with, and an error naming
// any option the program does not know or a code it cannot play.

#include "core/ScrambleCode.h"

#include <optional>

namespace obrotki {

struct CommandLineChoice {
    std::optional<int> exitCode;     // the program ends here with this status
    std::optional<ScrambleCode> code; // the scramble to start as a practice board
};

// Reads the command line: the exit status when the program is to end here (after the help,
// the version or an error), otherwise how the game is to start.
CommandLineChoice HandleCommandLine(int argc, char** argv);

} // namespace obrotki

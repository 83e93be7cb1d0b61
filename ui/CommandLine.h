// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help and --version, answered without opening a window (so
// they work without a display), --code with the scramble to start with, --boards with a set in
// the text form to practise on, and an error naming any option the program does not know, a
// code it cannot play or a set that cannot be played.

#include "boards/OwnSets.h"
#include "core/ScrambleCode.h"

#include <optional>
#include <string>

namespace obrotki {

// A set in the text form given to practise on, named after its file.
struct PracticeSetFile {
    boards::BoardList set;
    std::string name;
};

struct CommandLineChoice {
    std::optional<int> exitCode;     // the program ends here with this status
    std::optional<ScrambleCode> code; // the scramble to start as a practice board
    std::optional<boards::NamedSet> codeSet; // the player's set in "Zestawy" the code is of, if any
    std::optional<PracticeSetFile> practiceSet; // the set practice boards are drawn from
};

// Reads the command line: the exit status when the program is to end here (after the help,
// the version or an error), otherwise how the game is to start.
CommandLineChoice HandleCommandLine(int argc, char** argv);

} // namespace obrotki

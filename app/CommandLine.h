// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help, --help-all and --version (with the licence notice, in the
// language of --language or the remembered one), answered without opening a
// window (so they work without a display), --code with the scramble to start with, --boards with
// a set to practise on (in the text form or a board file's binary form), --language with the
// language of this run, Qt's own
// options (-platform, -style, -reverse, ...), which are left to the application object, and an
// error naming any other option, a code the program cannot play, a set that cannot be played or
// a language it does not speak.

#include "boards/OwnSets.h"
#include "core/ScrambleCode.h"
#include "session/Language.h"

#include <optional>
#include <string>

namespace obrotki {

// A set given to practise on, named after its file.
struct PracticeSetFile {
    boards::BoardList set;
    std::string name;
};

struct CommandLineChoice {
    std::optional<int> exitCode;     // the program ends here with this status
    std::optional<ScrambleCode> code; // the scramble to start as a practice board
    std::optional<boards::NamedSet> codeSet; // the player's set in "Zestawy" the code is of, if any
    std::optional<PracticeSetFile> practiceSet; // the set practice boards are drawn from
    std::optional<Language> language; // the language of this run, in place of the remembered one
};

// Reads the command line: the exit status when the program is to end here (after the help,
// the version or an error), otherwise how the game is to start.
CommandLineChoice HandleCommandLine(int argc, char** argv);

} // namespace obrotki

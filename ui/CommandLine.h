// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's command line: --help and --version, answered without opening a window (so
// they work without a display), and an error naming any option the program does not know.

#include <optional>

namespace obrotki {

// Reads the command line. Returns the exit code when the program is to end here (after the
// help, the version or an error), or nothing when the game is to start.
std::optional<int> HandleCommandLine(int argc, char** argv);

} // namespace obrotki

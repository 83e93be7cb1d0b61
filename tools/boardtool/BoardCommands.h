// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of boardtool: compile, decompile, check and sheet.

#include <ostream>
#include <string>
#include <vector>

namespace obrotki::boardtool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitViolations = 1;
inline constexpr int kExitError = 2;

// Runs one command given its words (without the program name). The sheet command needs a
// QGuiApplication.
int RunBoardTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace obrotki::boardtool

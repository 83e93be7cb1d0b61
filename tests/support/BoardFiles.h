// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Board sets made by tests: colourful boards whose active junctions the test chooses.

#include "core/Board.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace obrotki::test {

// Every cell of board n holds a digit that depends on its place and on n; the junctions given
// are active on every board.
std::unique_ptr<BoardSet> ColourfulBoards(const std::vector<int>& junctions);

void WriteBoardFile(const std::filesystem::path& path, const BoardSet& boards);

} // namespace obrotki::test

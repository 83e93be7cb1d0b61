// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Boards made by tests: colourful board sets whose active junctions the test chooses, and a
// board whose every cell differs.

#include "core/Board.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace obrotki::test {

// Every cell of board n holds a digit that depends on its place and on n; the junctions given
// are active on every board.
std::unique_ptr<BoardSet> ColourfulBoards(const std::vector<int>& junctions);

// A board whose every cell is different, so any misplaced cell shows, with the given junctions
// active.
TBoard NumberedBoard(const std::vector<int>& junctions = {});

void WriteBoardFile(const std::filesystem::path& path, const BoardSet& boards);

} // namespace obrotki::test

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/BoardFiles.h"

#include <fstream>

namespace obrotki::test {

// Boards are numbered from 1, and the same junction list is applied to each one, so a test can
// play whichever board it likes and still know which junctions are active.
std::unique_ptr<BoardSet> ColourfulBoards(const std::vector<int>& junctions)
{
    auto boards = std::make_unique<BoardSet>();
    for (int n = 1; n <= kBoardCount; ++n) {
        TBoard& board = boards->Board(n);
        // The digit at row 2, column 3 of board 1 is (6 + 21 + 1) % 10 = 8, and on board 2 it is
        // 9. Neighbours in a row or column always differ.
        for (int r = 0; r < kBoardSize; ++r)
            for (int c = 0; c < kBoardSize; ++c)
                board.Cells[r][c] = TCell{1, static_cast<char>('0' + (r * 3 + c * 7 + n) % 10)};
        // Junction numbers count from 1 and the array from 0, so a 0 in the list would write
        // before its start.
        for (int j : junctions)
            board.Junctions[j - 1] = 1;
    }
    return boards;
}

TBoard NumberedBoard(const std::vector<int>& junctions)
{
    TBoard board{};
    // The modulo keeps the characters between 'A' and '|'; beyond 60 cells they would repeat.
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board.Cells[r][c] = TCell{1, static_cast<char>('A' + (r * kBoardSize + c) % 60)};
    for (int n : junctions)
        board.Junctions[n - 1] = 1;
    return board;
}

void WriteBoardFile(const std::filesystem::path& path, const BoardSet& boards)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&boards), sizeof boards);
}

} // namespace obrotki::test

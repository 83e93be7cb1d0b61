// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"
#include "core/Junctions.h"

#include <gtest/gtest.h>

namespace obrotki {
namespace {

// A board whose every cell is different, so any misplaced cell shows.
TBoard NumberedBoard()
{
    TBoard board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board.Cells[r][c] = TCell{1, static_cast<char>('A' + (r * kBoardSize + c) % 60)};
    return board;
}

TEST(JunctionGeometry, BlocksAsTheButtonsSit)
{
    struct Case { int n; std::array<CellPos, 4> block; };
    const Case cases[] = {
        {1, {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
        {8, {{{1, 8}, {1, 9}, {2, 9}, {2, 8}}}},
        {9, {{{2, 1}, {2, 2}, {3, 2}, {3, 1}}}},
        {64, {{{8, 8}, {8, 9}, {9, 9}, {9, 8}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JunctionBlock(c.n), c.block) << "junction " << c.n;
}

TEST(JunctionTurns, ClockwiseMovesEachCellOnePlaceAround)
{
    for (int n : {1, 8, 9, 64}) {
        const TBoard before = NumberedBoard();
        TBoard after = before;
        RotateClockwise(after, n);
        const auto b = JunctionBlock(n);
        auto at = [](const TBoard& board, CellPos p) { return board.Cells[p.Row][p.Col]; };
        EXPECT_EQ(at(after, b[0]), at(before, b[3])) << n << ": top-left takes the old bottom-left";
        EXPECT_EQ(at(after, b[1]), at(before, b[0])) << n << ": top-right takes the old top-left";
        EXPECT_EQ(at(after, b[2]), at(before, b[1])) << n << ": bottom-right takes the old top-right";
        EXPECT_EQ(at(after, b[3]), at(before, b[2])) << n << ": bottom-left takes the old bottom-right";
        RotateCounterClockwise(after, n);
        EXPECT_TRUE(SameCells(after, before)) << n << ": counter-clockwise undoes clockwise";
    }
}

TEST(JunctionTurns, FourTurnsRestoreAndTheRingNeverMoves)
{
    for (int n = 1; n <= kJunctionCount; ++n) {
        const TBoard before = NumberedBoard();
        TBoard board = before;
        for (int i = 0; i < 4; ++i)
            RotateClockwise(board, n);
        EXPECT_TRUE(SameCells(board, before)) << n;
        RotateClockwise(board, n);
        for (int i = 0; i < kBoardSize; ++i) {
            EXPECT_EQ(board.Cells[0][i], before.Cells[0][i]);
            EXPECT_EQ(board.Cells[10][i], before.Cells[10][i]);
            EXPECT_EQ(board.Cells[i][0], before.Cells[i][0]);
            EXPECT_EQ(board.Cells[i][10], before.Cells[i][10]);
        }
    }
}

TEST(JunctionTurns, StarAndEmptyCellsTravelLikeAnyOther)
{
    TBoard board{};
    board.Cells[1][1] = TCell{1, '*'};
    board.Cells[1][2] = TCell{0, 0};
    board.Cells[2][2] = TCell{1, '3'};
    board.Cells[2][1] = TCell{0, 0};
    RotateClockwise(board, 1);
    EXPECT_EQ(board.Cells[1][2], (TCell{1, '*'}));
    EXPECT_EQ(board.Cells[1][1], (TCell{0, 0}));
    EXPECT_EQ(board.Cells[2][1], (TCell{1, '3'}));
}

TEST(ActiveJunctions, AscendingInSlotsFromOne)
{
    TBoard board{};
    board.Junctions[63] = 9;
    board.Junctions[4] = 1;
    board.Junctions[0] = 255;
    const TActiveJunctions active = FindActiveJunctions(board);
    EXPECT_EQ(active.Count, 3);
    EXPECT_EQ(active.Slots[1], 1);
    EXPECT_EQ(active.Slots[2], 5);
    EXPECT_EQ(active.Slots[3], 64);
    EXPECT_EQ(active.Slots[4], 0);
    EXPECT_EQ(FindActiveJunctions(board), active) << "the same twice";
}

} // namespace
} // namespace obrotki

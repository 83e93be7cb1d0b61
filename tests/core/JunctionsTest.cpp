// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"
#include "core/Junctions.h"
#include "core/Turns.h"
#include "tests/support/BoardFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace obrotki {
namespace {

using test::NumberedBoard;


// Junctions are numbered from 1, eight to a row, and each turns the two-by-two block of cells
// around it. The tests first pin which cells belong to a number, then turn blocks on copies of a
// numbered board and compare cell by cell or as whole boards. The last two cover what makes boards
// equal or solved, and how the nonzero entries of the zero-based Junctions array become a list of
// junction numbers.
TEST(JunctionGeometry, BlocksAsTheButtonsSit)
{
    // The corners run clockwise from the top left, an order the turn test relies on when it
    // indexes the block.
    struct Case { int n; std::array<CellPos, 4> block; };
    // The top-left corner is row (n - 1) / 8 + 1 and column (n - 1) % 8 + 1: 8 gives row 1, column
    // 8, and 9 wraps to row 2, column 1.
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
        EXPECT_TRUE(after == before) << n << ": counter-clockwise undoes clockwise";
    }
}

TEST(JunctionTurns, FourTurnsRestoreAndTheRingNeverMoves)
{
    for (int n = 1; n <= kJunctionCount; ++n) {
        const TBoard before = NumberedBoard();
        TBoard board = before;
        for (int i = 0; i < 4; ++i)
            RotateClockwise(board, n);
        EXPECT_TRUE(board == before) << n;
        // After four turns the board is back as it was, so the ring would match trivially; a fifth
        // turn leaves the block displaced while the edges are compared.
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
    // The star moves right from the top left, the 3 moves left from the bottom right, and the
    // empty cell from the bottom left comes up to the top left.
    EXPECT_EQ(board.Cells[1][2], (TCell{1, '*'}));
    EXPECT_EQ(board.Cells[1][1], (TCell{0, 0}));
    EXPECT_EQ(board.Cells[2][1], (TCell{1, '3'}));
}

// Equality means alike to the player: the cells as they show and the junctions that are active.
// Solved means only the cells are alike, since the junctions are not part of the pattern.
TEST(BoardEquality, CellsAndActiveJunctionsCountSolvedOnlyCells)
{
    struct Case {
        const char* what;
        std::function<void(TBoard&)> change;
        bool equal;
        bool solved;
    };
    // Each change is made to a copy of the target. Junction 28 turns the block at rows 4 and 5,
    // columns 4 and 5, so cells differ and the board is neither equal nor solved, while
    // Junctions[9] touches no cell and spoils equality only.
    const Case cases[] = {
        {"no change", [](TBoard&) {}, true, true},
        {"another letter", [](TBoard& b) { b.Cells[5][5].Char = '#'; }, false, false},
        {"an empty cell keeps a stale letter", [](TBoard& b) { b.Cells[0][0] = TCell{0, 'x'}; }, true, true},
        {"an empty cell against a star", [](TBoard& b) { b.Cells[0][0] = TCell{1, '*'}; }, false, false},
        {"one junction turned", [](TBoard& b) { RotateClockwise(b, 28); }, false, false},
        {"a junction made active", [](TBoard& b) { b.Junctions[9] = 1; }, false, true},
        {"an active junction's flag byte", [](TBoard& b) { b.Junctions[3] = 200; }, true, true},
    };
    TBoard target = NumberedBoard();
    // The empty corner and the active entry 3 are what the stale letter, star and flag byte cases
    // work against: 200 in place of 1 is still just active.
    target.Cells[0][0] = TCell{0, 0};
    target.Junctions[3] = 1;
    for (const Case& c : cases) {
        TBoard play = target;
        c.change(play);
        EXPECT_EQ(play == target, c.equal) << c.what;
        // Both orders are compared, so equality has to be symmetric, also where just one side
        // holds the stale letter or the extra junction.
        EXPECT_EQ(target == play, c.equal) << c.what;
        EXPECT_EQ(IsSolved(play, target), c.solved) << c.what;
    }
}

TEST(ActiveJunctions, AscendingInSlotsFromOne)
{
    TBoard board{};
    // The entries are set from last to first, so ascending output cannot come from the order of
    // writing, and the values 9, 1 and 255 show that different nonzero bytes count alike.
    board.Junctions[63] = 9;
    board.Junctions[4] = 1;
    board.Junctions[0] = 255;
    const TActiveJunctions active = FindActiveJunctions(board);
    EXPECT_EQ(active.Count, 3);
    // Numbers are the array index plus one: entries 0, 4 and 63 become 1, 5 and 64, and the slot
    // after the last one in use stays 0.
    EXPECT_EQ(active.Slots[1], 1);
    EXPECT_EQ(active.Slots[2], 5);
    EXPECT_EQ(active.Slots[3], 64);
    EXPECT_EQ(active.Slots[4], 0);
    EXPECT_EQ(FindActiveJunctions(board), active) << "the same twice";
}

} // namespace
} // namespace obrotki

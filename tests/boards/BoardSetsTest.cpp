// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-junction test set keeps its promise: every scramble is one clockwise quarter turn
// of the board's only junction away, so three clicks solve it.
#include "boards/BoardCheck.h"
#include "boards/BoardText.h"
#include "core/Board.h"
#include "core/Junctions.h"
#include "core/Turns.h"

#include <gtest/gtest.h>

#include <set>

namespace obrotki::boards {
namespace {

TEST(OneJunctionSet, EveryScrambleIsSolvedByThreeClicksOnItsOnlyJunction)
{
    const BoardSet set = ParseBoardText(ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE)).Set;
    for (int number = 1; number <= kBoardCount; ++number) {
        const TBoard& target = set.Board(number);
        const auto active = FindActiveJunctions(target);
        ASSERT_EQ(active.Count, 1) << "board " << number;
        TBoard play = ShuffledBoard(target, static_cast<std::uint32_t>(number));
        EXPECT_FALSE(IsSolved(play, target)) << "board " << number << " is not scrambled";
        for (int click = 0; click < 3; ++click)
            RotateClockwise(play, active.Slots[1]);
        EXPECT_TRUE(IsSolved(play, target)) << "board " << number;
    }
}

TEST(OneJunctionSet, KeepsTheBoardRulesWithTheJunctionMovingAround)
{
    const BoardSet set = ParseBoardText(ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE)).Set;
    CheckOptions options;
    options.SetRules = false;
    const CheckResult result = CheckBoardSet(set, options);
    EXPECT_TRUE(result.Passed());
    std::set<int> junctions;
    for (int number = 1; number <= kBoardCount; ++number)
        junctions.insert(FindActiveJunctions(set.Board(number)).Slots[1]);
    EXPECT_GT(junctions.size(), 10u) << "the junction should differ from board to board";
}

} // namespace
} // namespace obrotki::boards

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Hint.h"

namespace obrotki {

SolverProblem ProblemOfScramble(const Round& round)
{
    // A copy is changed, so the round in play keeps its board and turns.
    Round scrambled = round;
    scrambled.PlayBoard = round.Scramble;
    scrambled.Turns.clear();
    return ProblemOfRound(scrambled);
}

} // namespace obrotki

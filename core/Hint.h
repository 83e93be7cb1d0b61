// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The problem whose answer is the par of a board's scramble. When the aids may be asked for is
// the input rule's (core/InputRule.h).

#include "core/GameState.h"
#include "core/Solver.h"

namespace obrotki {

// The problem of the board as its scramble left it, before the player's turns: its shortest
// answer is the scramble's par.
SolverProblem ProblemOfScramble(const Round& round);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of the aids in play: a hint, a shown solution, a turn taken back and a board started
// over help on a practice board only, so that the times of scored games keep their meaning; and
// the problem whose answer is the par of a board's scramble.

#include "core/GameState.h"
#include "core/Phase.h"
#include "core/Solver.h"

namespace obrotki {

// What `command` does in the game's state: the phase's rule, except that a scored board takes
// no help, no turn back and no start over.
InputRule RuleOf(const GameState& state, Command command);

// The problem of the board as its scramble left it, before the player's turns: its shortest
// answer is the scramble's par.
SolverProblem ProblemOfScramble(const Round& round);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules of the aids in play: a hint, a shown solution, a turn taken back and a board started
// over help on a practice board only, so that the times of scored games keep their meaning (and
// no hint or solution on the board of the day, which players race); a scored board's code is
// given only once it is solved (a second window could otherwise practise the ranked scramble with
// help); and
// the problem whose answer is the par of a board's scramble.

#include "core/BoardOfTheDay.h"
#include "core/GameState.h"
#include "core/Phase.h"
#include "core/Solver.h"

#include <optional>

namespace obrotki {

// What `command` does in the game's state: the phase's rule, except that a scored board takes
// no help, no turn back and no start over, the board of the day takes no help, and no code is
// shown where none may be given.
InputRule RuleOf(const GameState& state, Command command);

// The scramble whose code may be given: the practice board (drawn, coded or of the day) set up,
// or in a scored game the board solved last; nothing before any board, or before the first
// board of a game is solved.
std::optional<BoardScramble> ShareableScramble(const GameState& state);

// The problem of the board as its scramble left it, before the player's turns: its shortest
// answer is the scramble's par.
SolverProblem ProblemOfScramble(const Round& round);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the player's commands do in the game's state: the phase's rule (core/Phase.h), narrowed by
// the rules of the board in play. A hint, a shown solution, a turn taken back and a board started
// over help on a practice board only, so that the times of scored games keep their meaning (and
// no hint or solution on the board of the day, which players race); a scored board's code is
// given only once it is solved (a second window could otherwise practise the ranked scramble with
// help).

#include "core/BoardOfTheDay.h"
#include "core/GameState.h"
#include "core/Phase.h"

#include <optional>

namespace obrotki {

// The commands only a practice board takes: the help, a turn taken back, the board started over.
bool PracticeOnly(Command command);

// What `command` does in the game's state: the phase's rule, except that a scored board takes
// no practice-only command, the board of the day takes no help, and no code is shown where none
// may be given.
InputRule RuleOf(const GameState& state, Command command);

// The scramble of the practice board (drawn, coded or of the day) set up; nothing before any
// board and in a scored game.
std::optional<BoardScramble> PracticeScramble(const GameState& state);

// The scramble whose code may be given: the practice board set up, or in a scored game the board
// solved last; nothing before any board, or before the first board of a game is solved.
std::optional<BoardScramble> ShareableScramble(const GameState& state);

// Whether a scored game's board is set up and not solved yet, so that its code is withheld until
// it is.
bool ScoredBoardUnsolved(const GameState& state);

} // namespace obrotki

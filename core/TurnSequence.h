// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Sequences of turns as answers: the turns that take a scramble and the player's turns back, and
// a sequence shortened without search. Turns of two junctions whose blocks share no cell
// commute, so a turn may move past them to meet an earlier turn of its own junction.

#include "core/GameState.h"

#include <vector>

namespace obrotki {

// The turns the player may make: clockwise only (a scored board), or both ways with a
// counter-clockwise turn counting as one move (a practice board).
enum class TurnsAllowed { ClockwiseOnly, BothWays };

// Whether the blocks of junctions a and b share a cell (a junction's block overlaps itself).
bool BlocksOverlap(int a, int b);

// The turns that bring the board back to the target: the player's turns taken back, last
// first, then the scramble's counter-clockwise turns (oldest first in `scrambleJunctions`)
// undone in reverse order, each by one clockwise turn. Where only clockwise turns are allowed,
// a player's clockwise turn is taken back by three clockwise turns.
std::vector<Turn> TakeBackTurns(const std::vector<int>& scrambleJunctions, const std::vector<Turn>& playerTurns,
                                TurnsAllowed allowed);

// The same board change in at most as many turns: each turn is merged with an earlier turn of
// its junction when only turns of non-overlapping junctions lie between them, and each merged
// quarter-turn count is made in the fewest turns allowed (three quarters clockwise is one
// counter-clockwise turn when both ways are allowed; four quarters vanish).
std::vector<Turn> ShortenTurns(const std::vector<Turn>& turns, TurnsAllowed allowed);

// Applies the turns to the board in order.
void ApplyTurns(TBoard& board, const std::vector<Turn>& turns);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's turns, checked before they are made: a turn is a value that exists only for a
// junction of the board in play, and every turn made is kept in the round's history.

#include "core/GameState.h"
#include "core/Random.h"

#include <optional>
#include <vector>

namespace obrotki {

// The turn of junction n, or nothing when n is outside 1 ... 64 or not an active junction of
// the round's target.
std::optional<Turn> CheckTurn(const Round& round, int n, Direction way);

// Turns the play board and records the turn.
void MakeTurn(Round& round, const Turn& turn);

// The scramble's turns: 3 x count junctions drawn uniformly from all active ones, each to be
// turned counter-clockwise in this order.
std::vector<int> DrawScramble(const TActiveJunctions& active, Random& random);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's turns, checked before they are made: a turn is a value that exists only for a
// junction of the board in play, and every turn made is kept in the round's history. Also the
// scramble that sets a board up and the test that the player has solved it.

#include "core/GameState.h"
#include "core/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace obrotki {

// The turn of junction n, or nothing when n is outside 1 ... 64 or not an active junction of
// the round's target.
std::optional<Turn> CheckTurn(const Round& round, int n, Direction way);

// Turns the play board and records the turn.
void MakeTurn(Round& round, const Turn& turn);

// The scramble of `seed`: 3 x count junctions drawn uniformly from all active ones with Pcg32,
// each to be turned counter-clockwise in this order. The same seed and junctions always give
// the same turns.
std::vector<int> DrawScramble(const TActiveJunctions& active, std::uint32_t seed);

// Scrambles `board` with the scramble of `seed` over the `active` junctions, turning each
// counter-clockwise. Returns the turns, in the order they were made.
std::vector<int> Shuffle(TBoard& board, const TActiveJunctions& active, std::uint32_t seed);

// Whether the play board shows the target's pattern: every cell alike.
bool IsSolved(const TBoard& play, const TBoard& target);

} // namespace obrotki

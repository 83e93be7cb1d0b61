// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Turns.h"

namespace obrotki {

// Checks, makes and records the player's turns, and scrambles a board from a seed. MakeTurn does
// not check its turn again, so a turn should come from CheckTurn first.
std::optional<Turn> CheckTurn(const Round& round, int n, Direction way)
{
    if (n < 1 || n > kJunctionCount)
        return std::nullopt;
    const TActiveJunctions& active = round.ActiveJunctions;
    // Slots are counted from 1, so the last one in use is at Count itself.
    for (int slot = 1; slot <= active.Count; ++slot)
        if (active.Slots[slot] == n)
            return Turn{n, way};
    return std::nullopt;
}

void MakeTurn(Round& round, const Turn& turn)
{
    if (turn.Way == Direction::Clockwise)
        RotateClockwise(round.PlayBoard, turn.Junction);
    else
        RotateCounterClockwise(round.PlayBoard, turn.Junction);
    // Kept in the order made, because taking turns back walks the history from its end.
    round.Turns.push_back(turn);
}

std::vector<int> DrawScramble(const TActiveJunctions& active, std::uint32_t seed)
{
    constexpr int kTurnsPerJunction = 3;
    Pcg32 random(seed);
    std::vector<int> junctions;
    // Five active junctions give 15 draws, and one junction may come up several times; with none
    // active the scramble is empty.
    for (int turn = 0; turn < kTurnsPerJunction * active.Count; ++turn)
        junctions.push_back(active.Slots[static_cast<std::size_t>(random.Below(active.Count) + 1)]);
    return junctions;
}

std::vector<int> Shuffle(TBoard& board, const TActiveJunctions& active, std::uint32_t seed)
{
    std::vector<int> turns = DrawScramble(active, seed);
    for (int n : turns)
        RotateCounterClockwise(board, n);
    return turns;
}

bool IsSolved(const TBoard& play, const TBoard& target) { return SameCells(play, target); }

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Turns.h"

namespace obrotki {

std::optional<Turn> CheckTurn(const Round& round, int n, Direction way)
{
    if (n < 1 || n > kJunctionCount)
        return std::nullopt;
    const TActiveJunctions& active = round.ActiveJunctions;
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
    round.Turns.push_back(turn);
}

} // namespace obrotki

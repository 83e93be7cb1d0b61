// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Cursor.h"

#include <cstdlib>
#include <tuple>

namespace obrotki {

namespace {

// How far `to` lies from `from` along the step (positive when it lies that way) and across it.
struct Offset {
    int along;
    int across;
};

Offset OffsetOf(CellPos from, CellPos to, CursorStep step)
{
    switch (step) {
    case CursorStep::Left: return {from.Col - to.Col, std::abs(to.Row - from.Row)};
    case CursorStep::Right: return {to.Col - from.Col, std::abs(to.Row - from.Row)};
    case CursorStep::Up: return {from.Row - to.Row, std::abs(to.Col - from.Col)};
    case CursorStep::Down: return {to.Row - from.Row, std::abs(to.Col - from.Col)};
    }
    return {0, 0};
}

} // namespace

int NextCursor(const TActiveJunctions& active, int from, CursorStep step)
{
    if (from < 1 || from > kJunctionCount)
        return from;
    const CellPos origin = JunctionCorner(from);
    int best = from;
    // Smaller is better: not in line before in line, then distance, then nearness to the line.
    std::tuple<bool, int, int> bestRank{true, 0, 0};
    bool found = false;
    for (int slot = 1; slot <= active.Count; ++slot) {
        const int n = active.Slots[slot];
        const Offset offset = OffsetOf(origin, JunctionCorner(n), step);
        if (offset.along <= 0)
            continue;
        const std::tuple<bool, int, int> rank{offset.across != 0, offset.along + offset.across, offset.across};
        // Slots ascend, so on a full tie the lower number, found first, stays.
        if (!found || rank < bestRank) {
            best = n;
            bestRank = rank;
            found = true;
        }
    }
    return best;
}

int FirstCursor(const TActiveJunctions& active) { return active.Count > 0 ? active.Slots[1] : 0; }

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Junction geometry and the two quarter turns of a junction's 2 x 2 block.

#include "core/Board.h"

#include <array>

namespace obrotki {

struct CellPos {
    int Row;
    int Col;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// The row and column of junction n's top-left cell: both 1 ... 8.
constexpr CellPos JunctionCorner(int n) { return {(n - 1) / 8 + 1, (n - 1) % 8 + 1}; }

// The block of junction n in clockwise order: top-left, top-right, bottom-right, bottom-left.
constexpr std::array<CellPos, 4> JunctionBlock(int n)
{
    const CellPos tl = JunctionCorner(n);
    return {{{tl.Row, tl.Col}, {tl.Row, tl.Col + 1}, {tl.Row + 1, tl.Col + 1}, {tl.Row + 1, tl.Col}}};
}

// Each cell of the block travels one position clockwise.
void RotateClockwise(TBoard& board, int n);
// Each cell of the block travels one position counter-clockwise: the exact inverse.
void RotateCounterClockwise(TBoard& board, int n);

// The target's active junctions: Count of them, ascending, in Slots[1 ... Count]; other slots 0.
struct TActiveJunctions {
    int Count = 0;
    std::array<int, kJunctionCount + 1> Slots{}; // slot 0 unused, as slots count from 1

    friend bool operator==(const TActiveJunctions&, const TActiveJunctions&) = default;
};

TActiveJunctions FindActiveJunctions(const TBoard& board);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Junctions.h"

namespace obrotki {

namespace {

TCell& At(TBoard& board, CellPos pos) { return board.Cells[pos.Row][pos.Col]; }

} // namespace

void RotateClockwise(TBoard& board, int n)
{
    // Cells A B C D, in block order, become D A B C. Going down from 3 reads each cell before it
    // is overwritten; only the last needs saving.
    const auto block = JunctionBlock(n);
    const TCell last = At(board, block[3]);
    for (int i = 3; i > 0; --i)
        At(board, block[i]) = At(board, block[i - 1]);
    At(board, block[0]) = last;
}

void RotateCounterClockwise(TBoard& board, int n)
{
    // A B C D becomes B C D A, so the loop goes upwards and the first cell is saved.
    const auto block = JunctionBlock(n);
    const TCell first = At(board, block[0]);
    for (int i = 0; i < 3; ++i)
        At(board, block[i]) = At(board, block[i + 1]);
    At(board, block[3]) = first;
}

TActiveJunctions FindActiveJunctions(const TBoard& board)
{
    TActiveJunctions active;
    for (int n = 1; n <= kJunctionCount; ++n)
        if (board.JunctionActive(n))
            active.Slots[++active.Count] = n;
    return active;
}

} // namespace obrotki

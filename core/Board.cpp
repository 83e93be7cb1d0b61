// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"

#include "core/DataFile.h"

namespace obrotki {

bool SameCells(const TBoard& a, const TBoard& b)
{
    // Cells are compared one by one, not as raw bytes, because two cells of Length 0 are equal
    // whatever their Char holds.
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (!(a.Cells[r][c] == b.Cells[r][c]))
                return false;
    return true;
}

bool operator==(const TBoard& a, const TBoard& b)
{
    if (!SameCells(a, b))
        return false;
    for (int n = 1; n <= kJunctionCount; ++n)
        if (a.JunctionActive(n) != b.JunctionActive(n))
            return false;
    return true;
}

void LoadBoards(BoardSet& boards)
{
    const auto path = FindDataFile(kBoardFileName);
    if (!path)
        return;
    // A file shorter than the record raises IoError; bytes after the 100 boards stay unread.
    ReadRecord(*path, Access::ReadOnly, &boards, sizeof boards);
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"

#include "core/DataFile.h"

namespace obrotki {

void LoadBoards(BoardSet& boards)
{
    const auto path = FindDataFile(kBoardFileName);
    if (!path)
        return;
    ReadRecord(*path, Access::ReadOnly, &boards, sizeof boards);
}

} // namespace obrotki

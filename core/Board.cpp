#include "Board.h"

#include "DataFile.h"

namespace obrotki {

void LoadBoards(BoardSet& boards)
{
    const auto path = FindDataFile(kBoardFileName);
    if (!path)
        return;
    ReadRecord(*path, Access::ReadOnly, &boards, sizeof boards);
}

} // namespace obrotki

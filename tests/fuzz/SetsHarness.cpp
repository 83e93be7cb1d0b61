// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/SetsHarness.h"

#include "boards/OwnSets.h"
#include "core/Board.h"
#include "core/Junctions.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <string>

namespace obrotki::fuzz {

namespace {

// The harness feeds one input to the import of a player's board set and checks whichever way it
// goes. RunSetsInput writes the bytes to a file in an empty working directory and imports it. A
// refusal must leave no trace besides the input file, while an accepted set goes to CheckAccepted,
// which loads, rewrites and exports it. The checks share the working directory, so it has to be
// emptied before each input.
constexpr char kInputName[] = "input.txt";
constexpr char kSetName[] = "input";

bool SameBytes(const BoardSet& a, const BoardSet& b) { return std::memcmp(&a, &b, sizeof(BoardSet)) == 0; }

bool Playable(const TBoard& board)
{
    // Every cell that does not look empty must be one digit of Length 1, and the cast keeps
    // std::isdigit defined for characters above 127.
    for (const auto& row : board.Cells)
        for (const TCell& cell : row)
            if (!cell.IsEmptyLooking() && !(cell.Length == 1 && std::isdigit(static_cast<unsigned char>(cell.Char))))
                return false;
    return FindActiveJunctions(board).Count > 0;
}

// An accepted set: kept byte for byte, playable, written out to the same boards, and exported
// as a board file of the set repeated that the game loads.
void CheckAccepted(std::span<const std::uint8_t> input, const boards::SetFolder& folder)
{
    Check(folder.Names() == std::vector<std::string>{kSetName}, "the folder does not list the imported set");
    const auto kept = ReadWholeFile(folder.FileOf(kSetName).string());
    Check(kept && std::equal(input.begin(), input.end(), kept->begin(), kept->end()), "the kept set differs");
    const boards::BoardList set = folder.Load(kSetName);
    Check(set.Count >= 1 && set.Count <= kBoardCount, "a set of no board or more than 100");
    for (int n = 1; n <= set.Count; ++n)
        Check(Playable(set.Source.Set.Board(n)), "an unplayable board was taken");

    // Boards that survive formatting and reading again show that the written text loses nothing.
    const boards::BoardList again = boards::ReadOwnSet(boards::FormatBoardList(set.Source, set.Count, "again"));
    Check(again.Count == set.Count && SameBytes(again.Source.Set, set.Source.Set), "the written set reads back otherwise");

    boards::ExportOwnSet(set, kBoardFileName);
    auto loaded = std::make_unique<BoardSet>();
    LoadBoards(*loaded);
    // The set wraps around to fill the file: with 3 boards, number 4 is compared with (4 - 1) % 3
    // + 1 = 1.
    for (int n = 1; n <= kBoardCount; ++n)
        Check(std::memcmp(&loaded->Board(n), &set.Source.Set.Board((n - 1) % set.Count + 1), sizeof(TBoard)) == 0,
              "the exported board file is not the set repeated");
}

} // namespace

void RunSetsInput(std::span<const std::uint8_t> input)
{
    EnterEmptyWorkDir();
    WriteWholeFile(kInputName, input);
    const boards::SetFolder folder;
    try {
        folder.Import(kInputName);
    } catch (const boards::SetRefused& refused) {
        // Both ends reach one past the board numbers, so 0 and kBoardCount + 1 are accepted
        // places.
        Check(refused.Place().Board >= 0 && refused.Place().Board <= kBoardCount + 1, "a refusal names no board");
        Check(folder.Names().empty(), "a refused set was kept");
        Check(WorkDirEntries() == std::vector<std::string>{kInputName}, "a refused import left files behind");
        return;
    }
    CheckAccepted(input, folder);
}

} // namespace obrotki::fuzz

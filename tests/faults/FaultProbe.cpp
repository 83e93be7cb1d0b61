// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One records operation in a process of its own, in the working directory:
//   save-roster     load the roster and store the progress board 6, 90 seconds for slot 1
//   create-roster   load the roster where there is none, which creates it
//   save-ranking    load the ranking, merge "Ola" with 100 seconds and save it
//   progress-loop   load the roster, then store progress for slot 1 over and over (board b
//                   with 3 b seconds, from the board after the file's up to 99, then reset and
//                   from 1 again) until killed
//   save-on-request SLOT NAME
//                   load the roster, continue the game of NAME in SLOT and answer "playing", then store the
//                   progress "BOARD SECONDS" of each line of the standard input, as a running
//                   game does, and answer each line with "saved" and the slot, "went-on" and the
//                   name when the slot shows the game gone on elsewhere, or "failed" and the I/O
//                   error
//   hold-lock       take the roster's lock and answer "held"; at the line "release-after MS"
//                   of the standard input, or at its end, let it go (MS milliseconds later)
// Prints "ok", or the I/O error's code and text; exits 0, or 2 after an I/O error.

#include "core/Board.h"
#include "core/DataFile.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "records/Ranking.h"
#include "records/Roster.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace obrotki;

constexpr int kSecondsPerBoard = 3;
constexpr int kBoardsBeforeTheLast = kBoardCount - 1;

class NoGrid : public RankingGrid {
public:
    void ShowPlace(int, const std::string&, std::uint16_t) override {}
};

void SaveRoster()
{
    Roster roster;
    roster.LoadRoster();
    roster.StoreProgress(1, "Ola", 6, 90);
}

void SaveRanking()
{
    Random random;
    Ranking ranking;
    NoGrid grid;
    ranking.LoadRanking(kRankingFileName, random);
    EnterRanking(ranking, "Ola", 100, grid);
    ranking.SaveRanking();
}

// Goes on from the board the file shows, as a continued game does; a game past its last board
// but one is reset, as a finished game is, and begins again.
[[noreturn]] void ProgressLoop()
{
    Roster roster;
    roster.LoadRoster();
    const std::optional<SavedGame> game = roster.SavedGameIn(1);
    if (!game)
        throw std::runtime_error("no game in slot 1");
    roster.PlayFrom(1, *game);
    for (int board = game->lastBoard + 1;; ++board) {
        if (board > kBoardsBeforeTheLast) {
            roster.ResetPlayerEntry(1, "Ola");
            board = 1;
        }
        roster.StoreProgress(1, "Ola", board, static_cast<std::uint16_t>(kSecondsPerBoard * board));
    }
}

void SaveOnRequest(int slot, const std::string& name)
{
    Roster roster;
    roster.LoadRoster();
    if (const std::optional<SavedGame> game = roster.SavedGameIn(slot); game && game->windows1250Name == name)
        roster.PlayFrom(slot, *game);
    std::cout << "playing" << std::endl;
    int board = 0;
    int seconds = 0;
    while (std::cin >> board >> seconds) {
        try {
            slot = roster.StoreProgress(slot, name, board, static_cast<std::uint16_t>(seconds));
            std::cout << "saved " << slot << std::endl;
        } catch (const GameWentOn& wentOn) {
            std::cout << "went-on " << wentOn.Windows1250Name() << std::endl;
        } catch (const IoError& error) {
            std::cout << "failed " << error.what() << std::endl;
        }
    }
}

void HoldLock()
{
    const RecordLock lock(kRosterFileName);
    std::cout << "held" << std::endl;
    std::string word;
    int milliseconds = 0;
    if (std::cin >> word >> milliseconds && word == "release-after")
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::map<std::string, std::function<void()>> commands = {
        {"save-roster", SaveRoster},
        {"create-roster", [] { Roster().LoadRoster(); }},
        {"save-ranking", SaveRanking},
        {"progress-loop", ProgressLoop},
        {"hold-lock", HoldLock},
        {"save-on-request", [&] { SaveOnRequest(std::stoi(arguments.at(1)), arguments.at(2)); }},
    };
    const auto command = arguments.empty() ? commands.end() : commands.find(arguments.front());
    if (command == commands.end() || arguments.size() != (command->first == "save-on-request" ? 3u : 1u)) {
        std::fprintf(stderr, "usage: fault_probe save-roster|create-roster|save-ranking|progress-loop|hold-lock\n"
                             "       fault_probe save-on-request SLOT NAME\n");
        return 1;
    }
    try {
        command->second();
    } catch (const IoError& error) {
        std::printf("%d %s\n", error.Code(), error.what());
        return 2;
    }
    std::printf("ok\n");
    return 0;
}

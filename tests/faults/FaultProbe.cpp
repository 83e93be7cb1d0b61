// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One records operation in a process of its own, in the working directory:
//   save-roster     load the roster and store the progress board 6, 90 seconds for slot 1
//   create-roster   load the roster where there is none, which creates it
//   save-ranking    load the ranking, merge "Ola" with 100 seconds and save it
//   progress-loop   load the roster, then store progress for slot 1 over and over (board b
//                   with 3 b seconds, b = 1 ... 99 round and round) until killed
// Prints "ok", or the I/O error's code and text; exits 0, or 2 after an I/O error.

#include "Errors.h"
#include "Random.h"
#include "Ranking.h"
#include "Roster.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>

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

[[noreturn]] void ProgressLoop()
{
    Roster roster;
    roster.LoadRoster();
    for (int i = 0;; i = (i + 1) % kBoardsBeforeTheLast) {
        const int board = i + 1;
        roster.StoreProgress(1, "Ola", board, static_cast<std::uint16_t>(kSecondsPerBoard * board));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string, std::function<void()>> commands = {
        {"save-roster", SaveRoster},
        {"create-roster", [] { Roster().LoadRoster(); }},
        {"save-ranking", SaveRanking},
        {"progress-loop", ProgressLoop},
    };
    const auto command = argc == 2 ? commands.find(argv[1]) : commands.end();
    if (command == commands.end()) {
        std::fprintf(stderr, "usage: fault_probe save-roster|create-roster|save-ranking|progress-loop\n");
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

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
//                   load the roster, continue the game of NAME in SLOT, answer "playing", then store the
//                   progress "BOARD SECONDS" of each line of the standard input, as a running
//                   game does, and answer each line with "saved" and the slot, "went-on" and the
//                   name when the slot shows the game gone on elsewhere, or "failed" and the I/O
//                   error
//   hold-lock       take the roster's lock and answer "held"; at the line "release-after MS"
//                   of the standard input, or at its end, let it go (MS milliseconds later)
//   export-set V    export an own set, version V ("a" or "b"), to the board file "Eksport.dat"
//   export-csv V    export a player's history (V "a": Ola's 40 boards, "b": Ewa's 7) to
//                   "ola.csv"; the history "Historia.db" gets those boards at its first use
//   save-set V      save the own set "ola", version V, in the folder "Zestawy"
//   export-set-loop, export-csv-loop, save-set-loop
//                   the same write of version a, b, a, b, ... over and over until killed,
//                   answering "writing" before the first
// Prints "ok", the I/O error's code and text, or "failed" and what else went wrong; exits 0, or
// 2 after an error.

#include "boards/OwnSets.h"
#include "core/Board.h"
#include "core/DataFile.h"
#include "core/Errors.h"
#include "core/Random.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "records/Ranking.h"
#include "records/Roster.h"
#include "tests/support/BoardFiles.h"

#include <QDateTime>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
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

// The two versions of each write differ in their size and in every board or row.
bool IsVersionA(const std::string& version)
{
    if (version != "a" && version != "b")
        throw std::invalid_argument("the version is a or b");
    return version == "a";
}

std::vector<TBoard> OwnSet(const std::string& version)
{
    const bool a = IsVersionA(version);
    const std::unique_ptr<BoardSet> boards = test::ColourfulBoards({a ? 28 : 5});
    return std::vector<TBoard>(boards->Boards, boards->Boards + (a ? 3 : 7));
}

void ExportSet(const std::string& version)
{
    const std::vector<TBoard> boards = OwnSet(version);
    boards::BoardList set;
    std::copy(boards.begin(), boards.end(), set.Source.Set.Boards);
    set.Count = static_cast<int>(boards.size());
    boards::ExportOwnSet(set, "Eksport.dat", {kBoardFileName, kRosterFileName, kRankingFileName});
}

void SaveSet(const std::string& version) { boards::SetFolder(boards::kSetFolderName).Save("ola", OwnSet(version)); }

void FillHistory(HistoryStore& store)
{
    const QDateTime solved(QDate(2026, 3, 14), QTime(12, 0));
    for (const auto& [player, boards] : {std::pair{"Ola", 40}, std::pair{"Ewa", 7}})
        for (int board = 1; board <= boards; ++board) {
            HistoryBoard row;
            row.player = QString::fromLatin1(player);
            row.boardNo = board;
            row.seconds = board + 10;
            row.turns = board + 3;
            row.solvedAt = solved.addSecs(60 * board);
            row.practice = true;
            store.RecordPractice(row);
        }
}

void ExportCsv(HistoryStore& store, const std::string& version)
{
    const QString player = QString::fromLatin1(IsVersionA(version) ? "Ola" : "Ewa");
    if (const std::optional<QString> failure = ExportHistoryCsv(store, player, QStringLiteral("ola.csv")))
        throw std::runtime_error(failure->toStdString());
}

// The history in the working directory, filled at its first use.
std::unique_ptr<HistoryStore> OpenHistory()
{
    auto store = std::make_unique<HistoryStore>();
    if (store->Boards(QStringLiteral("Ewa")).empty())
        FillHistory(*store);
    return store;
}

[[noreturn]] void WriteLoop(const std::function<void(const std::string&)>& write)
{
    std::cout << "writing" << std::endl;
    for (bool a = true;; a = !a)
        write(a ? "a" : "b");
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto argument = [&](std::size_t i) { return arguments.at(i); };
    std::unique_ptr<HistoryStore> history;
    const auto exportCsv = [&](const std::string& version) {
        if (!history)
            history = OpenHistory();
        ExportCsv(*history, version);
    };
    struct Command {
        std::size_t arguments;
        std::function<void()> run;
    };
    const std::map<std::string, Command> commands = {
        {"save-roster", {0, SaveRoster}},
        {"create-roster", {0, [] { Roster().LoadRoster(); }}},
        {"save-ranking", {0, SaveRanking}},
        {"progress-loop", {0, ProgressLoop}},
        {"hold-lock", {0, HoldLock}},
        {"save-on-request", {2, [&] { SaveOnRequest(std::stoi(argument(1)), argument(2)); }}},
        {"export-set", {1, [&] { ExportSet(argument(1)); }}},
        {"export-csv", {1, [&] { exportCsv(argument(1)); }}},
        {"save-set", {1, [&] { SaveSet(argument(1)); }}},
        {"export-set-loop", {0, [] { WriteLoop(ExportSet); }}},
        {"export-csv-loop", {0, [&] {
                                 history = OpenHistory(); // filled before the first export
                                 WriteLoop(exportCsv);
                             }}},
        {"save-set-loop", {0, [] { WriteLoop(SaveSet); }}},
    };
    const auto command = arguments.empty() ? commands.end() : commands.find(arguments.front());
    if (command == commands.end() || arguments.size() != command->second.arguments + 1) {
        std::fprintf(stderr, "usage: fault_probe save-roster|create-roster|save-ranking|progress-loop|hold-lock\n"
                             "       fault_probe save-on-request SLOT NAME\n"
                             "       fault_probe export-set|export-csv|save-set a|b\n"
                             "       fault_probe export-set-loop|export-csv-loop|save-set-loop\n");
        return 1;
    }
    try {
        command->second.run();
    } catch (const IoError& error) {
        std::printf("%d %s\n", error.Code(), error.what());
        return 2;
    } catch (const std::runtime_error& error) {
        std::printf("failed %s\n", error.what());
        return 2;
    }
    std::printf("ok\n");
    return 0;
}

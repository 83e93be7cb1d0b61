// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGKILL at random moments of a scored game, and the player's history: after every kill
// "Historia.db" in the player's state folder opens whole and holds every board whose save in "Stat.dat" completed, each board
// of the game counted once, and the next start goes on with the same game. A board is written
// to the history just before its progress is saved, so a kill between the two leaves the
// history one board ahead of the roster; the game then plays that board again.

#include "history/HistoryStore.h"
#include "tests/faults/GameKillSupport.h"
#include "tests/history/HistoryTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <string>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// About two and a half seconds each, most of it the pause before the first move of a board.
constexpr int kKills = 40;
constexpr char kPlayer[] = "Ola";
// How long the row of a solved board may take to appear (the first row of a run opens the file).
constexpr auto kRowTimeout = std::chrono::seconds(2);
// The row's commit is followed at once by the save of a record of 484 bytes: a kill that falls
// between the two must come within a fraction of a millisecond, so the journal is watched
// without sleeping.
constexpr int kAfterTheRowMaxUs = 300;

// The ways of GameKills, and a fourth: killed right after the row of the solved board is
// committed, in the moment before its progress reaches "Stat.dat".
constexpr int kPlans = 4;
constexpr int kAtTheRow = 3;

// What tells a commit to the history: its journal's size and time of writing.
struct JournalState {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    friend bool operator==(const JournalState&, const JournalState&) = default;
};

JournalState Journal(const fs::path& history)
{
    const fs::path journal = history.string() + "-wal";
    std::error_code error;
    JournalState state;
    state.size = fs::file_size(journal, error);
    if (error)
        return {};
    state.written = fs::last_write_time(journal, error);
    return state;
}

// The history as the killed game left it, with its journal, copied to `into`: reading it
// replays the journal, which must be left for the game's next start to do.
fs::path CopyOfHistory(const fs::path& history, const fs::path& into)
{
    fs::remove_all(into);
    fs::create_directory(into);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path file = history.string() + suffix;
        if (fs::exists(file))
            fs::copy_file(file, into / (std::string(kHistoryFileName) + suffix));
    }
    return into / kHistoryFileName;
}

bool AnythingSetAside(const fs::path& dir)
{
    if (!fs::exists(dir))
        return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(kDamagedHistorySuffix) != std::string::npos)
            return true;
    return false;
}

class HistoryKills : public GameKillFixture {
protected:
    void PlayAndKillAtTheRow(const e2e::XServer& x, const Progress& saved, bool rosterEmpty, std::mt19937& random)
    {
        e2e::Game game(x, dir.Path());
        ASSERT_TRUE(game.WaitForWindow()) << "the window did not appear";
        Resume(game, saved, rosterEmpty);
        WaitForTheFirstMove(game);
        const JournalState beforeTheSolve = Journal(e2e::HistoryFile(dir.Path()));
        Solve(game);
        const auto deadline = std::chrono::steady_clock::now() + kRowTimeout;
        while (Journal(e2e::HistoryFile(dir.Path())) == beforeTheSolve && std::chrono::steady_clock::now() < deadline) {
        }
        const auto kill = std::chrono::steady_clock::now() +
                          std::chrono::microseconds(std::uniform_int_distribution<int>(0, kAfterTheRowMaxUs)(random));
        while (std::chrono::steady_clock::now() < kill) {
        }
        game.Kill();
    }
};

TEST_F(HistoryKills, TheHistoryHoldsEveryBoardTheRosterSavedOnceAndGoesOnWithTheGame)
{
    std::mt19937 random(Seed());
    e2e::XServer x;
    const fs::path history = e2e::HistoryFile(dir.Path());
    Progress saved;
    bool rosterEmpty = true;
    int killsAhead = 0; // kills that left a board in the history whose save did not complete
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        if (kill % kPlans == kAtTheRow)
            ASSERT_NO_FATAL_FAILURE(PlayAndKillAtTheRow(x, saved, rosterEmpty, random));
        else
            ASSERT_NO_FATAL_FAILURE(PlayAndKill(x, static_cast<KillPlan>(kill % kPlans), saved, rosterEmpty, random));
        if (fs::exists("Stat.dat")) {
            const std::vector<unsigned char> roster = ReadBytes("Stat.dat");
            ASSERT_EQ(roster.size(), kRosterSize);
            rosterEmpty = roster[0] == 0;
            saved = ProgressOf(roster);
        }
        SCOPED_TRACE("the roster at board " + std::to_string(saved.lastBoard));
        ASSERT_FALSE(AnythingSetAside(history.parent_path())) << "the game found its history damaged";
        ASSERT_FALSE(fs::exists(kHistoryFileName)) << "a history in the game folder";
        if (!fs::exists(history)) {
            ASSERT_EQ(saved.lastBoard, 0) << "boards were saved, but the history has no file";
            continue;
        }

        const fs::path copy = CopyOfHistory(history, dir.Path() / "kopia");
        const std::vector<Row> check = QueryFile(copy, QStringLiteral("PRAGMA quick_check"));
        ASSERT_EQ(check.size(), 1u);
        ASSERT_EQ(check[0][0].toString(), "ok");
        HistoryStore store(QString::fromStdString(copy.string()));
        ASSERT_TRUE(store.IsAvailable());
        ASSERT_EQ(store.TakeNotice(), std::nullopt) << "the history was set aside or turned off";

        // The latest game holds boards 1 ... L and perhaps L + 1, each once; the rows of the
        // saved boards that count are those the roster's total was made of.
        std::vector<BoardTime> game = store.LastGameBoards(QString::fromLatin1(kPlayer));
        if (!game.empty() && game.back().boardNo == saved.lastBoard + 1) {
            game.pop_back();
            ++killsAhead;
        }
        std::vector<int> boardNumbers;
        int seconds = 0;
        for (const BoardTime& board : game) {
            boardNumbers.push_back(board.boardNo);
            seconds += board.seconds;
        }
        std::vector<int> savedBoards(static_cast<std::size_t>(saved.lastBoard));
        std::iota(savedBoards.begin(), savedBoards.end(), 1);
        ASSERT_EQ(boardNumbers, savedBoards);
        ASSERT_EQ(seconds, saved.seconds) << "the rows that count are not the boards the roster's total holds";
    }
    const std::vector<Row> repeated = QueryFile(
        CopyOfHistory(history, dir.Path() / "kopia"),
        QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT game_id || '/' || board) FROM boards WHERE practice = 0"));
    std::cout << kKills << " kills; the game reached board " << saved.lastBoard << "; " << killsAhead
              << " kills left the history a board ahead of the roster, " << repeated.at(0).at(0).toInt()
              << " boards were written again\n";
    EXPECT_GT(saved.lastBoard, 3) << "too few boards were solved between the kills";
}

} // namespace
} // namespace obrotki::test

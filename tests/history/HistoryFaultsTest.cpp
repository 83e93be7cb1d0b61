// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history on a read-only directory and on a full disk, under the real round controller and
// roster: the history turns itself off with one notice, every row it wrote stays, and the game
// is played and saved to "Stat.dat" as if there were no history. The CSV export on a full disk
// says it failed and keeps the export it would have replaced.

#include "history/HistoryCsv.h"
#include "history/HistoryRecorder.h"
#include "records/Roster.h"
#include "tests/faults/FaultFixture.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/FakeRound.h"
#include "tests/support/RecordFixtures.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <fstream>
#include <set>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

constexpr int kSolvingJunction = 28;
constexpr std::size_t kTmpfsBytes = 256 * 1024;
constexpr std::size_t kLastBoardAt = 4 + 12;

void FillDisk()
{
    std::ofstream filler("filler", std::ios::binary);
    const std::vector<char> block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        filler.flush();
}

// Ola's game continued from her roster slot on the real roster, told to the history as well.
class HistoryUnderFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        OBROTKI_SKIP_WITHOUT_MOUNTS();
        WriteBytes("Stat.dat", RosterFile(1, {{"Ola", 0, 0}}));
    }

    // Loads the roster from the working directory as it is now and enters Ola's game.
    void StartGame()
    {
        store = std::make_unique<HistoryStore>();
        recorder = std::make_unique<HistoryRecorder>(*store, [this](const HistoryNotice& n) { notices.push_back(n); });
        roster.LoadRoster();
        controller = std::make_unique<RoundController>(
            state, RoundServices{*boards, relay, roster, view, view, view.clock, random, roster, view});
        subscriptions.push_back(std::make_unique<RoundEventRelay::Subscription>(relay, view));
        subscriptions.push_back(std::make_unique<RoundEventRelay::Subscription>(relay, *recorder));
        controller->ContinueGame(1);
        RunOutPhaseTimer(); // the pause before the first board
    }

    void SolveBoard()
    {
        for (int click = 0; click < 3; ++click)
            controller->JunctionClick(kSolvingJunction);
        RunOutPhaseTimer(); // the interlude, then the next board
    }

    void RunOutPhaseTimer()
    {
        ASSERT_TRUE(view.phaseTimerMs.has_value());
        view.phaseTimerMs.reset();
        controller->PhaseTimeUp();
    }

    int SavedLastBoard() const { return ReadBytes(dir.Path() / "Stat.dat")[kLastBoardAt]; }

    ScopedWorkDir dir;
    std::vector<Mount> mounts;
    std::unique_ptr<BoardSet> boards = ColourfulBoards({kSolvingJunction});
    Random random{[] { return 7u; }};
    GameState state;
    FakeRound view;
    RoundEventRelay relay;
    Roster roster;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<RoundController> controller;
    std::vector<std::unique_ptr<RoundEventRelay::Subscription>> subscriptions;
    std::vector<HistoryNotice> notices;
};

TEST_F(HistoryUnderFaults, AReadOnlyDirectoryTurnsTheHistoryOffOnceAndTheGameGoesOn)
{
    // The roster stays writable through a bind mount; the directory takes no new file.
    fs::create_directory("writable");
    fs::copy_file("Stat.dat", "writable/Stat.dat");
    mounts.push_back(Mount::ReadOnly(dir.Path()));
    mounts.push_back(Mount::Bind(dir.Path() / "writable/Stat.dat", dir.Path() / "Stat.dat"));
    StartGame();
    for (int board = 1; board <= 3; ++board)
        SolveBoard();

    EXPECT_EQ(SavedLastBoard(), 3);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::TurnedOff);
    EXPECT_FALSE(fs::exists(kHistoryFileName));
}

TEST_F(HistoryUnderFaults, AHistoryInAReadOnlyDirectoryIsLeftAsItWas)
{
    StartGame();
    SolveBoard();
    store.reset(); // the game ends
    const TreeSnapshot before = Snapshot(dir.Path());
    fs::create_directory("writable");
    fs::copy_file("Stat.dat", "writable/Stat.dat");
    mounts.push_back(Mount::ReadOnly(dir.Path()));
    mounts.push_back(Mount::Bind(dir.Path() / "writable/Stat.dat", dir.Path() / "Stat.dat"));

    subscriptions.clear();
    StartGame(); // the board in play starts the check of the file beside the game
    SolveBoard();
    EXPECT_EQ(SavedLastBoard(), 2);
    // The check's end is heard through the event loop, and its notice comes with the board that waited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 60'000));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::TurnedOff);
    const std::set<std::string> changed = Changed(before, Snapshot(dir.Path()));
    EXPECT_EQ(changed, (std::set<std::string>{"Stat.dat", "writable", "writable/Stat.dat"}))
        << "the roster was saved through its mount; the history's files are untouched";
}

TEST_F(HistoryUnderFaults, AFullDiskTurnsTheHistoryOffAndKeepsEveryRowWritten)
{
    fs::create_directory("disk");
    mounts.push_back(Mount::Tmpfs("disk", kTmpfsBytes));
    fs::copy_file("Stat.dat", "disk/Stat.dat");
    fs::current_path("disk");
    StartGame();
    SolveBoard();
    SolveBoard();
    FillDisk();
    for (int board = 3; board <= 6; ++board)
        SolveBoard();

    EXPECT_EQ(ReadBytes("Stat.dat")[kLastBoardAt], 6) << "a save overwrites blocks the file already has";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::TurnedOff);
    fs::remove("filler");
    const std::vector<Row> rows = QueryFile(kHistoryFileName, "SELECT board FROM boards ORDER BY id");
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i][0].toInt(), static_cast<int>(i) + 1);
    EXPECT_LT(rows.size(), 6u) << "the disk was full";
    fs::current_path(dir.Path());
}

// A full disk fails the CSV export, which says so and leaves an earlier export as it was, with
// no part of the new one beside it; on a disk with room the same export succeeds.
TEST(HistoryCsvExport, AFullDiskFailsTheExportAndKeepsTheEarlierOne)
{
    OBROTKI_SKIP_WITHOUT_MOUNTS();
    ScopedWorkDir dir;
    HistoryStore store;
    for (int board = 1; board <= 40; ++board)
        store.RecordPractice(Board(QStringLiteral("Ola"), board, board + 10, QDateTime::currentDateTime()));
    fs::create_directory("disk");
    const Mount disk = Mount::Tmpfs("disk", kTmpfsBytes);
    const std::string earlier = "an earlier export\r\n";
    WriteBytes("disk/ola.csv", std::vector<unsigned char>(earlier.begin(), earlier.end()));
    const QString target = QString::fromStdString((dir.Path() / "disk" / "ola.csv").string());

    fs::current_path("disk");
    FillDisk();
    fs::current_path(dir.Path());
    const std::optional<QString> failure = ExportHistoryCsv(store, QStringLiteral("Ola"), target);
    EXPECT_TRUE(failure.has_value()) << "a full disk is no success";
    EXPECT_EQ(ReadBytes("disk/ola.csv"), std::vector<unsigned char>(earlier.begin(), earlier.end()));
    std::set<std::string> entries;
    for (const auto& entry : fs::directory_iterator("disk"))
        entries.insert(entry.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"filler", "ola.csv"})) << "no part of the new export is left";

    fs::remove("disk/filler");
    EXPECT_EQ(ExportHistoryCsv(store, QStringLiteral("Ola"), target), std::nullopt);
    const std::vector<unsigned char> written = ReadBytes("disk/ola.csv");
    EXPECT_EQ(std::string(written.begin(), written.end()).substr(0, 6), "gracz,");
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 41) << "the header and the 40 boards";
}

} // namespace
} // namespace obrotki::test

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The check of the history file on a thread of its own, with the event loop running (the end of
// the check is heard there): boards solved meanwhile wait in memory and go in once it has passed,
// a damaged file goes aside and a newer one is left alone as when the game's thread checks them,
// and a query or the store's end meanwhile waits for the check.

#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

const QDateTime kMorning(QDate(2026, 3, 14), QTime(9, 30));
// How long a test waits at most for what the program reports before it fails instead of hanging.
constexpr int kCheckEnds = 60'000;

int Rows(const fs::path& file) { return QueryFile(file, "SELECT COUNT(*) FROM boards")[0][0].toInt(); }

// Files whose name begins with the history's, but for its own journals.
std::vector<std::string> FilesAside(const fs::path& folder)
{
    std::vector<std::string> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (const std::string name = entry.path().filename().string();
            name.rfind(kHistoryFileName, 0) == 0 && name != kHistoryFileName && name != std::string(kHistoryFileName) + "-wal" &&
            name != std::string(kHistoryFileName) + "-shm")
            aside.push_back(name);
    return aside;
}

class HistoryCheck : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / kHistoryFileName; }

    // A history of Ola's finished first board.
    void MakeHistory() const
    {
        HistoryStore first;
        first.RecordScored(Board("Ola", 1, 10, kMorning, 10), {GameStart::NewGame, {}});
    }

    // Solves Ewa's first two boards of a new game while the check runs.
    void SolveTwoBoards()
    {
        recorder.GameEntered(GameStart::NewGame, "Ewa", 2);
        recorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
        recorder.BoardSolved(Scored("Ewa", 2, 2, 8, 15));
    }

    void WaitForTheCheck() { ASSERT_TRUE(QTest::qWaitFor([&] { return checksHeard > 0; }, kCheckEnds)); }

    ScopedWorkDir dir;
    HistoryStore store;
    std::vector<HistoryNotice> notices;
    HistoryRecorder recorder{store, [this](const HistoryNotice& notice) { notices.push_back(notice); }};
    int checksHeard = 0;
};

TEST_F(HistoryCheck, BoardsSolvedDuringItWaitAndGoInOnceItHasPassed)
{
    MakeHistory();
    store.CheckInBackground([&] { ++checksHeard; });
    SolveTwoBoards();
    EXPECT_TRUE(store.HasWaitingRows());
    EXPECT_EQ(Rows(File()), 1) << "nothing is written before the check has passed";

    WaitForTheCheck();
    EXPECT_EQ(checksHeard, 1);
    EXPECT_FALSE(store.HasWaitingRows());
    EXPECT_EQ(Rows(File()), 3);
    EXPECT_EQ(store.LastGameBoards("Ewa"), (std::vector<BoardTime>{{1, 7}, {2, 8}})) << "one game, in order";
    EXPECT_TRUE(notices.empty());
}

// The recorder asks for the check when the first board comes into play: until the check's end is
// heard (the event loop has not run here), boards solved wait; before any board, nothing is checked
// and a board goes straight in.
TEST_F(HistoryCheck, TheFirstBoardInPlayStartsIt)
{
    struct Case {
        Phase phase;
        bool checks;
    };
    for (const Case& c : {Case{Phase::Demonstration, false}, Case{Phase::Playing, true}, Case{Phase::NewGamePause, true}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        ScopedWorkDir caseDir;
        MakeHistory();
        HistoryStore caseStore;
        HistoryRecorder caseRecorder{caseStore};
        caseRecorder.PhaseChanged(c.phase);
        caseRecorder.GameEntered(GameStart::NewGame, "Ewa", 2);
        caseRecorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
        EXPECT_EQ(caseStore.HasWaitingRows(), c.checks);
        EXPECT_EQ(Rows(caseDir.Path() / kHistoryFileName), c.checks ? 1 : 2);
    }
}

// What the check finds is what the game's thread would: a damaged file goes aside (the boards
// solved meanwhile go into the new one), a newer one stays as it is and the history is off.
TEST_F(HistoryCheck, ADamagedFileGoesAsideAndANewerOneStaysAsItIs)
{
    const struct {
        const char* what;
        std::vector<std::string> change;
        std::optional<HistoryNotice::Kind> notice;
        std::vector<BoardTime> ewasGame;
    } cases[] = {
        {"a damaged file", {"PRAGMA writable_schema = ON", "UPDATE sqlite_master SET sql = 'x' WHERE name = 'boards'"},
         HistoryNotice::Kind::SetAside, {{1, 7}, {2, 8}}},
        {"a newer file", {"ALTER TABLE boards ADD COLUMN something_new TEXT", "PRAGMA user_version = 99"},
         HistoryNotice::Kind::Newer, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkDir caseDir;
        HistoryStore caseStore;
        std::vector<HistoryNotice> told;
        HistoryRecorder caseRecorder(caseStore, [&](const HistoryNotice& notice) { told.push_back(notice); });
        MakeHistory();
        RunOn(caseDir.Path() / kHistoryFileName, c.change);
        const std::vector<unsigned char> before = ReadBytes(caseDir.Path() / kHistoryFileName);

        int heard = 0;
        caseStore.CheckInBackground([&] {
            ++heard;
            if (const std::optional<HistoryNotice> notice = caseStore.TakeNotice())
                told.push_back(*notice);
        });
        caseRecorder.GameEntered(GameStart::NewGame, "Ewa", 2);
        caseRecorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
        caseRecorder.BoardSolved(Scored("Ewa", 2, 2, 8, 15));
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard > 0; }, kCheckEnds));

        ASSERT_EQ(told.size(), 1u) << "told once";
        EXPECT_EQ(told[0].kind, *c.notice);
        EXPECT_EQ(caseStore.LastGameBoards("Ewa"), c.ewasGame);
        if (c.notice == HistoryNotice::Kind::SetAside) {
            EXPECT_EQ(FilesAside(caseDir.Path()), std::vector<std::string>{told[0].file.toStdString()});
            EXPECT_EQ(ReadBytes(caseDir.Path() / told[0].file.toStdString()), before);
        } else {
            EXPECT_EQ(ReadBytes(caseDir.Path() / kHistoryFileName), before);
            EXPECT_TRUE(FilesAside(caseDir.Path()).empty());
        }
    }
}

// A query, or the store's end, before the check's end is heard waits for the check and takes
// in the boards solved meanwhile.
TEST_F(HistoryCheck, AQueryOrTheStoresEndMeanwhileWaitsForIt)
{
    MakeHistory();
    store.CheckInBackground([&] { ++checksHeard; });
    SolveTwoBoards();
    EXPECT_EQ(store.LastGameBoards("Ewa"), (std::vector<BoardTime>{{1, 7}, {2, 8}}));
    EXPECT_FALSE(store.HasWaitingRows());

    {
        HistoryStore ending;
        ending.CheckInBackground();
        ending.RecordPractice(Board("Jan", 5, 3, kMorning));
        EXPECT_TRUE(ending.HasWaitingRows());
    }
    EXPECT_EQ(Rows(File()), 4);
    EXPECT_TRUE(FilesAside(dir.Path()).empty()) << "no rows were kept for a later run";
    QCoreApplication::processEvents(); // the ends of both checks, queued, are heard by no one
    EXPECT_EQ(checksHeard, 0);
}

// A history not made yet has nothing to check: it is made with the first board, as before.
TEST_F(HistoryCheck, AHistoryNotMadeYetIsMadeWithTheFirstBoard)
{
    store.CheckInBackground([&] { ++checksHeard; });
    EXPECT_FALSE(fs::exists(File()));
    SolveTwoBoards();
    EXPECT_FALSE(store.HasWaitingRows());
    EXPECT_EQ(Rows(File()), 2);
}

} // namespace
} // namespace obrotki::test

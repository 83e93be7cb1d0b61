// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history's place in the player's state folder, and the move of a history an older version
// left in a game folder: its rows, those still in its journal too, reach the state folder's
// history under that game folder, beside the rows of other folders, and the game folder keeps
// none of its files.

#include "history/HistoryHome.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// The date is the same 14 March as the day's board in kOlasRows, so that two folders can hold a
// result of one player for one day.
const QDateTime kMorning(QDate(2026, 3, 14), QTime(9, 30, 5));
// Stands for a second game folder. No test here creates it: the path is passed to HistoryStore as
// a label that tells its rows from those of Folder().
const QString kElsewhere = QStringLiteral("/media/pendrive/obrotki");

// Ola's game of two boards and a practice board, as the last version keeping its history in the
// game folder wrote it (schema version 3).
const std::vector<std::string> kGameFolderHistory = {
    "CREATE TABLE games (id INTEGER PRIMARY KEY, player TEXT NOT NULL, slot INTEGER NOT NULL,"
    " started_at TEXT NOT NULL, last_board INTEGER NOT NULL DEFAULT 0, total_seconds INTEGER NOT NULL DEFAULT 0,"
    " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",
    "CREATE TABLE boards (id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
    " board INTEGER NOT NULL CHECK (board BETWEEN 1 AND 100), seconds INTEGER NOT NULL CHECK (seconds >= 0),"
    " turns INTEGER NOT NULL CHECK (turns >= 0), solved_at TEXT NOT NULL,"
    " practice INTEGER NOT NULL CHECK (practice IN (0, 1)), game_id INTEGER REFERENCES games(id),"
    " CHECK ((practice = 1) = (game_id IS NULL)))",
    "CREATE INDEX boards_of_player ON boards(player, practice)",
    "CREATE INDEX games_of_player ON games(player, slot, finished)",
    "ALTER TABLE boards ADD COLUMN par INTEGER CHECK (par >= 0)",
    "ALTER TABLE boards ADD COLUMN par_proven INTEGER NOT NULL DEFAULT 0"
    " CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL))",
    "ALTER TABLE boards ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1))",
    "ALTER TABLE boards ADD COLUMN daily TEXT CHECK (daily IS NULL OR practice = 1)",
    "ALTER TABLE boards ADD COLUMN board_set INTEGER CHECK (board_set >= 0)",
    "CREATE UNIQUE INDEX daily_of_player ON boards(player, daily) WHERE daily IS NOT NULL",
    "PRAGMA user_version = 3",
};
// The game's last_board 2 and total_seconds 18 fit its boards, 10 + 8 seconds. The boards name
// game 1 outright, which holds because the first row put into the empty games table gets id 1. The
// practice row must have a NULL game_id, or the table's last CHECK refuses it.
const std::vector<std::string> kOlasRows = {
    "INSERT INTO games (player, slot, started_at, last_board, total_seconds) VALUES ('Ola', 1, '2026-03-13 09:30:05', 2, 18)",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 1, 10, 7, '2026-03-13 09:30:05', 0, 1)",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 2, 8, 6, '2026-03-13 09:31:05', 0, 1)",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id, daily)"
    " VALUES ('Ola', 30, 4, 3, '2026-03-14 09:33:05', 1, NULL, '2026-03-14')",
};

// A missing folder counts as an empty one; without the check directory_iterator would throw. The
// set makes comparisons independent of the order in which the system lists the files.
std::set<std::string> Entries(const fs::path& dir)
{
    std::set<std::string> names;
    if (fs::exists(dir))
        for (const fs::directory_entry& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
    return names;
}

class HistoryHome : public ::testing::Test {
protected:
    // "Historia.db" in the game folder with Ola's game, its rows still in the journal while a
    // copy of the game had it open: the files are copied as that copy left them.
    void LeaveHistoryInGameFolder()
    {
        // The history is built under the state folder and then copied, so the game folder receives
        // just the three files a running copy would show.
        const fs::path making = state.Path() / "making";
        fs::create_directory(making);
        const QString name = QStringLiteral("older-game");
        {
            // The handle lives in this inner block because removeDatabase() below needs every
            // QSqlDatabase of the connection to be gone first.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QString::fromStdString((making / kHistoryFileName).string()));
            ASSERT_TRUE(db.open());
            // Both settings are needed to keep the rows out of the main file: WAL sends commits to
            // the "-wal" file, and an autocheckpoint of 0 stops SQLite from moving them over once
            // that file grows.
            for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA wal_autocheckpoint=0"})
                ASSERT_TRUE(QSqlQuery(db).exec(QString::fromLatin1(pragma)));
            std::vector<std::string> statements = kGameFolderHistory;
            statements.insert(statements.end(), kOlasRows.begin(), kOlasRows.end());
            for (const std::string& statement : statements)
                ASSERT_TRUE(QSqlQuery(db).exec(QString::fromStdString(statement))) << statement;
            // The copy is made before close(), since closing the last connection writes the
            // journal back into the file and deletes it. The target names are relative and so land
            // in the working directory, which is the game folder of these tests.
            for (const char* suffix : {"", "-wal", "-shm"})
                fs::copy_file(making / (std::string(kHistoryFileName) + suffix), std::string(kHistoryFileName) + suffix);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        fs::remove_all(making);
        // Guards the set-up itself: with an empty journal the move could succeed without carrying
        // over a single journal row.
        ASSERT_GT(fs::file_size(std::string(kHistoryFileName) + "-wal"), 0u) << "the rows are in the journal";
    }
    QString History() const { return HistoryFilePath(); }
    fs::path HistoryPath() const { return HistoryFilePath().toStdString(); }
    static QString Folder() { return CurrentGameFolder(); }
    static std::vector<std::string> Kept(HistoryStore& store, const QString& player)
    {
        // Writes each board as "board/seconds", then "p" for practice and "d" for a board of the
        // day: board 30 solved in 4 seconds as the day's board becomes "30/4pd".
        std::vector<std::string> kept;
        for (const HistoryBoard& board : store.Boards(player))
            kept.push_back(std::to_string(board.boardNo) + '/' + std::to_string(board.seconds) + (board.practice ? "p" : "") +
                           (board.daily ? "d" : ""));
        return kept;
    }

    ScopedWorkDir dir;
    ScopedStateHome state;
};

TEST_F(HistoryHome, TheHistoryIsTheStateFoldersAndARelativeStateHomeIsPassedOver)
{
    EXPECT_EQ(HistoryPath(), state.Path() / "obrotki" / "Historia.db");
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    // A relative value gives the same path as the unset variable below: the default folder under
    // the player's home.
    EXPECT_EQ(History(), QDir::homePath() + "/.local/state/obrotki/Historia.db");
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(History(), QDir::homePath() + "/.local/state/obrotki/Historia.db");
}

TEST_F(HistoryHome, AGameFoldersHistoryMovesWithItsJournalsRowsUnderThatFolder)
{
    // A failed ASSERT inside the helper returns from the helper alone; this wrapper ends the test
    // as well, so that nothing is checked on a half-made history.
    ASSERT_NO_FATAL_FAILURE(LeaveHistoryInGameFolder());
    // The roster file is a bystander: the move has to take the history's files and leave this one.
    WriteBytes("Stat.dat", {0});
    AdoptHistoryOfGameFolder(Folder(), History());

    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"Stat.dat"}) << "the history and its journal left the game folder";
    HistoryStore store(History(), Folder());
    EXPECT_EQ(Kept(store, "Ola"), (std::vector<std::string>{"1/10", "2/8", "30/4pd"}));
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    // UNION drops duplicates across both tables, so a single row proves that no game and no board
    // was left under another folder or without one.
    EXPECT_EQ(QueryFile(HistoryPath(), "SELECT DISTINCT folder FROM boards UNION SELECT DISTINCT folder FROM games"),
              (std::vector<Row>{{Folder()}}));
    EXPECT_TRUE(HistoryStore(History(), kElsewhere).Players().empty()) << "another folder has no players yet";
}

TEST_F(HistoryHome, AGameFoldersRowsAreAddedToTheStateFoldersHistoryBesideOtherFolders)
{
    {
        // The state folder's history exists before the move here, so the rows have to be merged
        // into it. The block closes the store before the old file is brought in.
        HistoryStore elsewhere(History(), kElsewhere);
        HistoryRecorder recorder(elsewhere, {}, [] { return kMorning; });
        recorder.GameEntered(GameStart::NewGame, "Ola", 1);
        recorder.BoardSolved(Scored("Ola", 1, 1, 50, 50));
        // Board 30 on 14 March is the day's board in the old file too, for a player of the same
        // name. Both results must survive, so one result a day can hold per folder but not across
        // the whole file.
        SolvedBoard daily = Practice(30, 60, 5);
        daily.windows1250Name = "Ola";
        daily.daily = CalendarDay{2026, 3, 14};
        recorder.BoardSolved(daily);
    }
    ASSERT_NO_FATAL_FAILURE(LeaveHistoryInGameFolder());
    AdoptHistoryOfGameFolder(Folder(), History());

    EXPECT_TRUE(Entries(dir.Path()).empty()) << "the old files are gone";
    HistoryStore here(History(), Folder());
    HistoryStore elsewhere(History(), kElsewhere);
    EXPECT_EQ(Kept(here, "Ola"), (std::vector<std::string>{"1/10", "2/8", "30/4pd"}));
    // Both files numbered their first game 1. If the moved boards kept that number, they would
    // join the other folder's game, and these two queries would mix 10 and 8 seconds with 50.
    EXPECT_EQ(here.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 8}}));
    EXPECT_EQ(Kept(elsewhere, "Ola"), (std::vector<std::string>{"1/50", "30/60pd"}));
    EXPECT_EQ(elsewhere.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 50}}));
    // The "-shm" and "-wal" files belong to the two stores still open above; a further name would
    // be a leftover of the merge.
    EXPECT_EQ(Entries(HistoryPath().parent_path()), (std::set<std::string>{"Historia.db", "Historia.db-shm", "Historia.db-wal"}))
        << "no file is left waiting to be added";

    // The link names no known game, so the store has to find the moved one by folder, player and
    // slot. The total of 23 is the game's earlier 18 plus these 5 seconds.
    here.RecordScored(Board("Ola", 3, 5, kMorning, 23), {GameStart::Continued, {}});
    EXPECT_EQ(here.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 8}, {3, 5}})) << "the moved game goes on";
    EXPECT_EQ(elsewhere.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 50}}));
}

TEST_F(HistoryHome, RowsLeftWaitingToBeAddedByAnEndedStartAreAddedAtTheNext)
{
    // The stores in these two statements are temporaries: each closes its file at the semicolon,
    // before the merge opens it.
    HistoryStore(History(), kElsewhere).RecordScored(Board("Ola", 1, 50, kMorning, 50), {GameStart::NewGame, {}});
    // An ordinary history under the ".dolaczana" name is what a start leaves if it ends after
    // taking the file from the game folder but before adding its rows. The game folder has no
    // history here, so the waiting file alone must set the merge going.
    HistoryStore(History() + ".dolaczana", Folder()).RecordScored(Board("Ola", 1, 10, kMorning, 10), {GameStart::NewGame, {}});
    AdoptHistoryOfGameFolder(Folder(), History());
    EXPECT_EQ(HistoryStore(History(), Folder()).LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}}));
    EXPECT_EQ(HistoryStore(History(), kElsewhere).LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 50}}));
    EXPECT_FALSE(fs::exists(History().toStdString() + ".dolaczana"));
}

TEST_F(HistoryHome, ADamagedFileInTheGameFolderIsSetAsideInTheStateFolder)
{
    // Five thousand letters carry no SQLite header, so the file cannot be read as a database at
    // all.
    WriteBytes(kHistoryFileName, std::vector<unsigned char>(5000, 'x'));
    AdoptHistoryOfGameFolder(Folder(), History());
    EXPECT_TRUE(Entries(dir.Path()).empty());
    const std::set<std::string> kept = Entries(HistoryPath().parent_path());
    // The end of the new name is left open. What counts is that one file starts with the
    // damaged-history name and still has the original bytes; its path is rebuilt by adding the
    // rest of that name to the history's own path.
    EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [](const std::string& name) {
        return name.starts_with(std::string(kHistoryFileName) + kDamagedHistorySuffix) &&
               ReadBytes(HistoryFilePath().toStdString() + name.substr(std::string(kHistoryFileName).size())) ==
                   std::vector<unsigned char>(5000, 'x');
    })) << ::testing::PrintToString(kept);
    // The damaged file must not stand in the way of a new history in the state folder.
    EXPECT_TRUE(HistoryStore(History(), Folder()).IsAvailable());
}

TEST_F(HistoryHome, WithoutAHistoryInTheGameFolderNothingIsMadeAnywhere)
{
    AdoptHistoryOfGameFolder(Folder(), History());
    EXPECT_TRUE(Entries(dir.Path()).empty());
    // Not even the folder for the history is made, so a start with nothing to move leaves no
    // trace.
    EXPECT_FALSE(fs::exists(HistoryPath().parent_path()));
}

} // namespace
} // namespace obrotki::test

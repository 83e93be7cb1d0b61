// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history store and its recorder on real files in a temporary working directory: the
// schema and the rows as another program reads them, which game a board goes to, the bests
// and figures of a player, the CSV export, and damaged or unopenable files.

#include "history/HistoryCsv.h"
#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// A fixed day, so that "solved today" and the dates written to rows and exports do not depend on
// when the tests run.
const QDate kToday(2026, 3, 14);
const QDateTime kMorning(kToday, QTime(9, 30, 5));

QString Text(const QVariant& value) { return value.toString(); }

// A case's description as a test name.
std::string TestName(std::string what)
{
    // GoogleTest accepts letters, digits and underscores in a parameter's name, so "a second new
    // game" becomes "a_second_new_game". Two descriptions that differ in punctuation alone would
    // collide. The cast matters because isalnum is undefined for a negative char.
    std::replace_if(what.begin(), what.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return what;
}

void WriteText(const fs::path& path, const std::string& text)
{
    WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

// Each test runs in a fresh working directory. A store made without arguments opens the history
// there, and Query() reads the same file through QueryFile, apart from the store, so the tests see
// what has really reached the file.
class History : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / kHistoryFileName; }
    std::vector<Row> Query(const QString& sql) const { return QueryFile(File(), sql); }

    // Runs `during` while another copy of the game holds the history's write lock.
    void WhileAnotherCopyWrites(const std::function<void()>& during) const
    {
        {
            // A connection of its own name is a separate SQLite client, so its lock works against
            // the store just as another process's would. The inner block ends the handle before
            // removeDatabase().
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-copy"));
            other.setDatabaseName(QString::fromStdString(File().string()));
            ASSERT_TRUE(other.open());
            // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
            // first write. In WAL mode others can still read meanwhile.
            ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
            // A failed ASSERT inside `during` returns from that function alone, so the lock is
            // still released below. Callers whose later steps depend on it wrap the whole call in
            // ASSERT_NO_FATAL_FAILURE.
            during();
            ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other-copy"));
    }

    // The recorder of one run of the game, its clock standing at `now`.
    HistoryRecorder Recorder(HistoryStore& store)
    {
        // Both callbacks refer to the fixture. The clock reads `now` when it is called, so a test
        // can move the time after the recorder was made, and notices gather in one list even over
        // several recorders.
        return HistoryRecorder(store, [this](const HistoryNotice& notice) { notices.push_back(notice); },
                               [this] { return now; });
    }

    ScopedWorkDir dir;
    QDateTime now = kMorning;
    std::vector<HistoryNotice> notices;
};

TEST_F(History, NothingIsOpenedOrCreatedBeforeFirstUse)
{
    {
        HistoryStore store;
        EXPECT_FALSE(fs::exists(File()));
        // Qt keeps connection names for the whole process, so this also fails if something run
        // earlier left a connection registered.
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << "no connection, so no driver loaded";
    }
    // The destructor has run by now: closing a store that was never used must not create the file
    // either.
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(History, AFreshFileHasTheSchemaAndAWriteAheadJournal)
{
    HistoryStore store;
    // IsAvailable() counts as the first use and makes the file; the queries below would otherwise
    // find no tables.
    ASSERT_TRUE(store.IsAvailable());
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    // Lists a table's columns as "name TYPE" in their order in the table, which makes a changed,
    // missing or moved column show up as a plain text difference.
    const auto columns = [&](const char* table) {
        QStringList names;
        for (const Row& row : Query(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(table)))
            names << Text(row[0]) + ' ' + Text(row[1]);
        return names.join(", ");
    };
    EXPECT_EQ(columns("games"), "id INTEGER, player TEXT, slot INTEGER, started_at TEXT, last_board INTEGER, "
                                "total_seconds INTEGER, finished INTEGER, folder TEXT");
    EXPECT_EQ(columns("boards"), "id INTEGER, player TEXT, board INTEGER, seconds INTEGER, turns INTEGER, "
                                 "solved_at TEXT, practice INTEGER, game_id INTEGER, par INTEGER, par_proven INTEGER, "
                                 "helped INTEGER, daily TEXT, board_set INTEGER, folder TEXT, counted INTEGER");
    EXPECT_EQ(columns("game_seeds"), "folder TEXT, player TEXT, slot INTEGER, seed BLOB");
    // The journal mode is stored in the database file, so this second connection sees what the
    // store chose.
    EXPECT_EQ(Text(Query("PRAGMA journal_mode")[0][0]), "wal");
    // A new schema step changes this number and, where it adds columns, the lists above.
    EXPECT_EQ(Query("PRAGMA user_version")[0][0].toInt(), 6);
}

TEST_F(History, TheRecorderWritesEverySolvedBoardAsItsOwnRow)
{
    {
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        // The name goes in as the roster's Windows-1250 bytes and is expected back below as
        // Unicode, so the recorder has to convert it.
        recorder.GameEntered(GameStart::NewGame, kZolcWindows1250, 3);
        recorder.BoardSolved(Scored(kZolcWindows1250, 3, 1, 12, 12, 5));
        // The clock moves between the boards, which shows that each row gets the time of its own
        // report: 09:30:05 and then 09:30:45.
        now = now.addSecs(40);
        recorder.BoardSolved(Scored(kZolcWindows1250, 3, 2, 30, 42, 9));
        recorder.PracticeStarted(77); // every other report passes unrecorded
        recorder.BoardSolved(Practice(77, 8, 4));
    }
    // The LEFT JOIN keeps the practice board, which has no game; an inner join would drop it and
    // leave two rows.
    const std::vector<Row> rows = Query("SELECT b.player, b.board, b.seconds, b.turns, b.solved_at, b.practice,"
                                        " b.game_id IS NULL, g.slot, g.last_board, g.total_seconds, g.finished"
                                        " FROM boards b LEFT JOIN games g ON g.id = b.game_id ORDER BY b.id");
    ASSERT_EQ(rows.size(), 3u);
    const auto line = [](const Row& row) {
        // NULL is shown as "-" to keep it apart from an empty text or a zero.
        QStringList fields;
        for (const QVariant& value : row)
            fields << (value.isNull() ? QStringLiteral("-") : value.toString());
        return fields.join('|');
    };
    // The game's columns show its state after the last board.
    EXPECT_EQ(line(rows[0]), kZolc + "|1|12|5|2026-03-14 09:30:05|0|0|3|2|42|0");
    // The game's total of 42 is 12 + 30 seconds.
    EXPECT_EQ(line(rows[1]), kZolc + "|2|30|9|2026-03-14 09:30:45|0|0|3|2|42|0");
    EXPECT_EQ(line(rows[2]), kZolc + "|77|8|4|2026-03-14 09:30:45|1|1|-|-|-|-")
        << "a practice board goes to the player who last entered a game, in no game";
    EXPECT_TRUE(notices.empty());
}

// The board of the day counts for the player it was played for, whoever entered a game last;
// the first solution of a day is the result of that day, a later one is a practice board.
TEST_F(History, TheFirstSolutionOfADayIsThePlayersResultOfThatDay)
{
    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    // Reports a day's board under a given name and day. The recorder's clock stays on 14 March
    // throughout, so a result for the 13th shows that the day comes from the report and not from
    // the time of solving.
    const auto solve = [&](const std::string& name, CalendarDay day, int seconds, int turns) {
        SolvedBoard board = Practice(37, seconds, turns);
        board.windows1250Name = name;
        board.daily = day;
        recorder.BoardSolved(board);
    };
    solve(kZolcWindows1250, {2026, 3, 13}, 70, 20);
    solve(kZolcWindows1250, {2026, 3, 14}, 40, 12);
    solve(kZolcWindows1250, {2026, 3, 14}, 30, 9);
    solve("Ola", {2026, 3, 14}, 50, 14);
    // This practice board carries no name and no day. It goes to Ola, who entered a game last, and
    // adds nothing to her results by day.
    recorder.BoardSolved(Practice(37, 5, 3));

    // Of the two solutions on the 14th the first stays, 40 seconds, although the second was faster
    // with 30.
    EXPECT_EQ(store.DailyResults(kZolc),
              (std::vector<DailyResult>{{kToday.addDays(-1), 70, 20}, {kToday, 40, 12}}));
    EXPECT_EQ(store.DailyResults("Ola"), (std::vector<DailyResult>{{kToday, 50, 14}}));
    std::vector<std::optional<QDate>> days;
    for (const HistoryBoard& board : store.Boards(kZolc)) {
        EXPECT_TRUE(board.practice);
        days.push_back(board.daily);
    }
    EXPECT_EQ(days, (std::vector<std::optional<QDate>>{kToday.addDays(-1), kToday, std::nullopt}))
        << "the second solution of a day is kept as practice";
    // The rows end in CR LF, so splitting at the line feed leaves the "\r" on the field. The day
    // stands in the last field but one, and the row is still marked as "trening".
    EXPECT_EQ(HistoryCsv({store.Boards("Ola").front()}).split('\n').at(1),
              "Ola,37,50,14,2026-03-14 09:30:05,trening,,,,nie,2026-03-14,\r");
}

TEST_F(History, APracticeBoardBeforeAnyGameHasNoPlayer)
{
    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.BoardSolved(Practice(5, 20));
    const std::vector<Row> rows = Query("SELECT player, practice FROM boards");
    ASSERT_EQ(rows.size(), 1u);
    // The player is an empty text and not NULL, which the column forbids; Players() leaves that
    // empty name out.
    EXPECT_EQ(Text(rows[0][0]), "");
    EXPECT_TRUE(store.Players().isEmpty()) << "no one to choose in the window";
}

TEST_F(History, ARowTheSchemaRefusesIsDroppedAndTheHistoryGoesOn)
{
    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    // Board 101 and, below, board 0 lie outside the 1 to 100 the table allows. They come before
    // the good row on purpose: a refused row that stayed in the queue would hold up board 1 behind
    // it.
    recorder.BoardSolved(Scored("Ola", 1, 101, 5, 5));
    recorder.BoardSolved(Practice(0, 5));
    recorder.BoardSolved(Scored("Ola", 1, 1, 6, 6));
    EXPECT_EQ(store.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 6}}));
    EXPECT_TRUE(notices.empty());
}

// Another copy of the game holds the history's write lock when a board is solved here. The
// round goes on to save the roster right after the row, so the row may hold it back only for
// the short wait; then it waits in memory and goes in, in its game, with the next board.
TEST_F(History, PlayersOfOneNameInTwoGameFoldersNeverMeet)
{
    const QString file = QString::fromStdString(File().string());
    // Two stores on one file, open together and differing in their folder alone. Name, slot, board
    // numbers and day are the same in both, so nothing but the folder can keep their rows apart.
    HistoryStore attic(file, QStringLiteral("/home/ola/gry/obrotki"));
    HistoryStore cellar(file, QStringLiteral("/media/pendrive/obrotki"));
    HistoryRecorder atticRecorder = Recorder(attic);
    HistoryRecorder cellarRecorder = Recorder(cellar);
    atticRecorder.GameEntered(GameStart::NewGame, "Ola", 1);
    atticRecorder.BoardSolved(Scored("Ola", 1, 1, 10, 10));
    atticRecorder.BoardSolved(Scored("Ola", 1, 2, 20, 30));
    SolvedBoard daily = Practice(12, 40, 11);
    daily.windows1250Name = "Ola";
    daily.daily = CalendarDay{2026, 3, 14};
    atticRecorder.BoardSolved(daily);
    // A continuation looks for an unfinished game of the same name and slot. The attic has one,
    // but the cellar must begin its own, or its board 1 would replace the attic's 10 seconds with
    // 7.
    cellarRecorder.GameEntered(GameStart::Continued, "Ola", 1);
    cellarRecorder.BoardSolved(Scored("Ola", 1, 1, 7, 7));
    daily.seconds = 50;
    cellarRecorder.BoardSolved(daily);

    EXPECT_EQ(attic.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 20}}));
    EXPECT_EQ(cellar.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 7}})) << "a continuation of its own folder's game";
    EXPECT_EQ(attic.LastGameTurns("Ola").size(), 2u);
    EXPECT_EQ(cellar.BestPerBoard("Ola"), (std::vector<BoardTime>{{1, 7}}));
    // The two are the scored board 1 and the day's board; counted over both folders it would be
    // five.
    EXPECT_EQ(cellar.Figures("Ola", kToday).solvedToday, 2);
    // The cellar's 7 seconds would win here if the figures looked beyond the folder.
    EXPECT_EQ(attic.Figures("Ola", kToday).fastest, (BoardTime{1, 10}));
    EXPECT_EQ(attic.Boards("Ola").size(), 3u);
    EXPECT_EQ(cellar.Boards("Ola").size(), 2u);
    EXPECT_EQ(attic.DailyResults("Ola"), (std::vector<DailyResult>{{kToday, 40, 11}}));
    EXPECT_EQ(cellar.DailyResults("Ola"), (std::vector<DailyResult>{{kToday, 50, 11}})) << "each folder's board of the day";
    HistoryStore elsewhere(file, QStringLiteral("/srv/obrotki"));
    EXPECT_TRUE(elsewhere.Players().empty());
    EXPECT_EQ(attic.Players(), QStringList{"Ola"});
    EXPECT_EQ(Query("SELECT COUNT(DISTINCT folder) FROM games")[0][0].toInt(), 2);
}

TEST_F(History, ABusyHistoryHoldsTheGameBackBrieflyAndTakesTheRowWithTheNextBoard)
{
    // Far longer than the wait the store may allow itself, so a slow machine does not fail the
    // test, while a wait of seconds still does.
    constexpr qint64 kWellBeyondTheShortWaitMs = 1000;
    HistoryStore store;
    // Opens the file and makes its tables before the lock is taken, so that the wait measured
    // below is that of writing one row.
    ASSERT_TRUE(store.IsAvailable());
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    ASSERT_NO_FATAL_FAILURE(WhileAnotherCopyWrites([&] {
        QElapsedTimer clock;
        clock.start();
        recorder.BoardSolved(Scored("Ola", 1, 1, 10, 10));
        EXPECT_LT(clock.elapsed(), kWellBeyondTheShortWaitMs) << "the solved board waited for the history";
        // The row was neither written nor lost: the store holds it in memory while the lock lasts.
        EXPECT_TRUE(store.HasWaitingRows());
    }));
    // This report writes the waiting row first and then its own, so the boards stand in the order
    // they were solved.
    recorder.BoardSolved(Scored("Ola", 1, 2, 20, 30));

    EXPECT_FALSE(store.HasWaitingRows());
    EXPECT_TRUE(notices.empty()) << "a busy history is not turned off";
    EXPECT_EQ(store.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 20}}));
    // One game, with last board 2 and a total of 30: the late row joined the game that board 2
    // went to and did not begin a second one.
    EXPECT_EQ(Query("SELECT COUNT(*), MAX(last_board), MAX(total_seconds) FROM games"), (std::vector<Row>{{1, 2, 30}}));
}

TEST_F(History, RowsStillWaitingAtQuitAreKeptBesideTheHistoryAndWrittenAtTheNextStart)
{
    // Makes the file with its tables and closes it at once, as the store is a temporary. The store
    // in the block below then meets a finished history that is merely locked.
    HistoryStore().IsAvailable();
    WhileAnotherCopyWrites([&] {
        // The store is local to the block, so its destructor runs while the lock is still held.
        // That leaves it no way to write the rows to the history, and it has to put them into a
        // file beside it.
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        recorder.GameEntered(GameStart::NewGame, "Ewa", 2);
        recorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
        recorder.BoardSolved(Scored("Ewa", 2, 2, 8, 15));
        // The par belongs to board 2, whose row is itself still waiting; it has to be kept along
        // with that row.
        recorder.ParFound(2, {4, true});
        ASSERT_TRUE(store.HasWaitingRows());
    }); // the game quits while the other copy still holds the history
    // The lock is free by now, and the history still has no rows: they went to the file beside it.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM boards")[0][0].toInt(), 0);
    // Reads the folder anew at each call, so the same check works before and after the rows are
    // taken in.
    const auto kept = [&] {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename().string().starts_with("Historia.db.czekajace-"))
                names.push_back(entry.path().filename().string());
        return names;
    };
    ASSERT_EQ(kept().size(), 1u) << "the rows are kept beside the history";

    HistoryStore next;
    next.WriteRowsKeptAtLastQuit();
    EXPECT_TRUE(kept().empty()) << "written, the kept rows go";
    // IFNULL turns an unknown par into -1, which keeps it apart from any real par. Board 2 comes
    // back with its par of 4, proven.
    EXPECT_EQ(Query("SELECT board, seconds, IFNULL(par, -1), par_proven FROM boards ORDER BY id"),
              (std::vector<Row>{{1, 7, -1, 0}, {2, 8, 4, 1}}));
    HistoryRecorder recorder = Recorder(next);
    // A new store and recorder continue the game, so the link between the kept rows and their game
    // has to come from the file. The total goes on from 15 to 24.
    recorder.GameEntered(GameStart::Continued, "Ewa", 2);
    recorder.BoardSolved(Scored("Ewa", 2, 3, 9, 24));
    EXPECT_EQ(next.LastGameBoards("Ewa"), (std::vector<BoardTime>{{1, 7}, {2, 8}, {3, 9}})) << "one game";
    EXPECT_TRUE(notices.empty());
}

// An untimed board that waited for a busy history, even over a quit, is written untimed; a game's
// seed never waits: the busy history keeps none, and the game goes on without it.
TEST_F(History, AnUntimedBoardWaitsAsOthersDoAndAGameSeedIsNotKeptByABusyHistory)
{
    HistoryStore().IsAvailable();
    GameSeed seed{};
    // A seed with a recognisable value, so that reading it back cannot be confused with an array
    // left at zero.
    seed.fill(5);
    WhileAnotherCopyWrites([&] {
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        // The board reports 0 seconds together with the untimed mark. The row must hold NULL, as a
        // 0 would read like a board solved in no time.
        SolvedBoard untimed = Practice(7, 0, 12);
        untimed.untimed = true;
        recorder.BoardSolved(untimed);
        ASSERT_TRUE(store.HasWaitingRows());
        // The refusal is reported to the caller at once instead of being queued as a row would be.
        EXPECT_FALSE(store.KeepGameSeed("Ola", 1, seed));
    });
    HistoryStore next;
    next.WriteRowsKeptAtLastQuit();
    const std::vector<Row> rows = Query("SELECT board, seconds IS NULL, turns FROM boards");
    EXPECT_EQ(rows, (std::vector<Row>{{7, 1, 12}}));
    // The seed refused above did not turn up later with the kept rows. The same store then takes
    // it, so the refusal came from the lock and not from the seed.
    EXPECT_EQ(next.GameSeedOf("Ola", 1), std::nullopt);
    EXPECT_TRUE(next.KeepGameSeed("Ola", 1, seed));
    EXPECT_EQ(next.GameSeedOf("Ola", 1), seed);
}

TEST_F(History, RowsKeptByOneQuitAndTakenInByACopyStillRunningAreLeftToIt)
{
    // Process 1 always runs: its name on a kept file says that copy is writing those rows.
    const fs::path takenIn = dir.Path() / "Historia.db.czekajace-1.1";
    // One practice row in the JSON form of a kept file. It is written by hand, so a change to that
    // form has to be made here too.
    WriteText(takenIn, "{\"rows\":[{\"player\":\"Ola\",\"board\":3,\"seconds\":5,\"turns\":4,"
                       "\"solvedAt\":\"2026-03-14 09:30:05\",\"practice\":true}]}");
    HistoryStore store;
    store.WriteRowsKeptAtLastQuit();
    // As long as the named process runs, both the file and its rows are left alone; taking them in
    // here could write the rows twice.
    EXPECT_TRUE(fs::exists(takenIn));
    EXPECT_TRUE(store.Boards("Ola").empty());
    // Without the ".1" at the end no copy claims the file, and the same store takes it in at the
    // next call.
    fs::rename(takenIn, dir.Path() / "Historia.db.czekajace-1"); // kept at a quit, taken in by no one
    store.WriteRowsKeptAtLastQuit();
    EXPECT_EQ(store.Boards("Ola").size(), 1u);
    EXPECT_TRUE(store.Boards("Ola").front().practice);
}

TEST_F(History, WithoutRowsKeptAtTheLastQuitTheStartOpensNothing)
{
    HistoryStore store;
    store.WriteRowsKeptAtLastQuit();
    // With nothing kept, not even an empty history is created, so the start costs the player no
    // file.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(History, ABoardTriedFromTheEditorLeavesNoRowAndTheRowsWaitingForABusyHistoryStay)
{
    HistoryStore store;
    ASSERT_TRUE(store.IsAvailable());
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    ASSERT_NO_FATAL_FAILURE(WhileAnotherCopyWrites([&] {
        recorder.BoardSolved(Scored("Ola", 1, 1, 10, 10));
        ASSERT_TRUE(store.HasWaitingRows());
    }));
    // This report comes while an earlier row is waiting. It must add no row of its own, and must
    // not drop or replace the waiting one either.
    recorder.BoardSolved(Practice(kBoardOfNoSet, 7));
    recorder.BoardSolved(Scored("Ola", 1, 2, 20, 30));

    EXPECT_EQ(store.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 20}}));
    // A count of zero practice rows shows that the editor's board was not written under some other
    // board number.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM boards WHERE practice = 1"), (std::vector<Row>{{0}}));
    EXPECT_TRUE(notices.empty());
}

// Which game each board goes to, over runs of the game (a new recorder and store per run).
struct Entry {
    // One entering of a game and the boards solved in it before the next entering.
    GameStart start;
    std::string name;
    int slot;
    std::vector<int> boards;
};
struct GamesCase {
    const char* what;
    std::vector<std::vector<Entry>> runs;
    std::vector<int> gameOfEachBoard; // games numbered from 1 in the order they began
};

// The fixture joins the files and helpers of History with GoogleTest's parameters, so every case
// starts in an empty folder.
class GameLinks : public History, public ::testing::WithParamInterface<GamesCase> {};

TEST_P(GameLinks, ABoardGoesToTheGameItsPlayerEntered)
{
    for (const std::vector<Entry>& run : GetParam().runs) {
        // A fresh store and recorder for each run forget the current game, so a continuation in a
        // later run must find it in the file.
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        for (const Entry& entry : run) {
            recorder.GameEntered(entry.start, entry.name, entry.slot);
            // Every board takes 2 seconds, so the running total after board n is given as 2 * n;
            // board 3 reports 6.
            for (int board : entry.boards)
                recorder.BoardSolved(Scored(entry.name, entry.slot, board, 2, 2 * board));
        }
    }
    std::vector<int> games;
    // The ids of the rows follow the order of solving, so the list can be compared with the case's
    // expectation one by one.
    for (const Row& row : Query("SELECT game_id FROM boards ORDER BY id"))
        games.push_back(row[0].toInt());
    EXPECT_EQ(games, GetParam().gameOfEachBoard);
}

// Board 100 ends a game. After it a continuation with board 1 opens game 2, giving {1, 1, 2},
// whereas board 100 once more is the same ending solved again and stays in game 1, giving {1, 1,
// 1}. A new game splits from the old one even with the same name and slot, and two slots of one
// name are two games.
INSTANTIATE_TEST_SUITE_P(
    History, GameLinks,
    ::testing::Values(
        GamesCase{"a continuation in the same run", {{{GameStart::NewGame, "Ola", 1, {1, 2}}, {GameStart::Continued, "Ola", 1, {3}}}}, {1, 1, 1}},
        GamesCase{"a continuation after a restart", {{{GameStart::NewGame, "Ola", 1, {1, 2}}}, {{GameStart::Continued, "Ola", 1, {3, 4}}}}, {1, 1, 1, 1}},
        GamesCase{"a second new game", {{{GameStart::NewGame, "Ola", 1, {1, 2}}, {GameStart::NewGame, "Ola", 1, {1}}, {GameStart::Continued, "Ola", 1, {2}}}}, {1, 1, 2, 2}},
        GamesCase{"a continuation the history never saw begin", {{{GameStart::Continued, "Ola", 1, {40, 41}}}}, {1, 1}},
        GamesCase{"another slot of the same name", {{{GameStart::NewGame, "Ola", 1, {1}}, {GameStart::NewGame, "Ola", 2, {1}}}, {{GameStart::Continued, "Ola", 1, {2}}}}, {1, 2, 1}},
        GamesCase{"players taking turns", {{{GameStart::NewGame, "Ola", 1, {1}}, {GameStart::NewGame, "Ewa", 2, {1}}, {GameStart::Continued, "Ola", 1, {2}}}}, {1, 2, 1}},
        GamesCase{"a finished game is never continued", {{{GameStart::Continued, "Ola", 1, {99, 100}}}, {{GameStart::Continued, "Ola", 1, {1}}}}, {1, 1, 2}},
        GamesCase{"a new game never continues the old one", {{{GameStart::NewGame, "Ola", 1, {1}}}, {{GameStart::NewGame, "Ola", 1, {1}}}}, {1, 2}},
        GamesCase{"the last board of a finished game solved again", {{{GameStart::Continued, "Ola", 1, {99, 100}}}, {{GameStart::Continued, "Ola", 1, {100}}}}, {1, 1, 1}},
        GamesCase{"a board solved again after a restart", {{{GameStart::NewGame, "Ola", 1, {1, 2}}}, {{GameStart::Continued, "Ola", 1, {2, 3}}}}, {1, 1, 1, 1}}),
    [](const auto& test) { return TestName(test.param.what); });

// A scored board is reported just before its progress is saved; when the save fails, or the game
// is killed between the two, the board is solved again in the same game and written again. Every
// query counts the last row of each board of a game.
struct Solve {
    // The total is the game's sum after this board as the game reports it, not one the test adds
    // up. That lets a case go back to an earlier sum after a failed save.
    int board;
    int seconds;
    int total = 0; // scored: the game's total after the board; -1: a practice board
};
struct GameRun {
    // Sets the clock of the run and with it the date of its rows; 0 is kToday, the day the figures
    // are asked for.
    int daysAgo;
    GameStart start;
    std::vector<Solve> boards;
};
// One history and the answers of four queries to it, so that a query which counts replaced rows
// fails while the others pass.
struct RepeatCase {
    const char* what;
    std::vector<GameRun> runs;
    std::vector<BoardTime> lastGame;
    std::vector<BoardTime> bests;
    PlayerFigures figures;
    std::vector<std::string> exported; // "board/seconds", practice boards marked with a "p"
};

// GoogleTest finds this function through the type's namespace and prints the description of a
// failed case instead of its bytes.
void PrintTo(const RepeatCase& repeat, std::ostream* out) { *out << repeat.what; }

class RepeatedBoards : public History, public ::testing::WithParamInterface<RepeatCase> {
protected:
    // Each run of the game has its own store and recorder, its clock on the run's day.
    void Play()
    {
        for (const GameRun& run : GetParam().runs) {
            HistoryStore store;
            HistoryRecorder recorder = Recorder(store);
            // Set after the recorder was made, which works because its clock reads `now` at each
            // report.
            now = kMorning.addDays(-run.daysAgo);
            recorder.GameEntered(run.start, "Ola", 1);
            // A total below zero marks a practice board. It is reported without a total, and the
            // game around it goes on.
            for (const Solve& solve : run.boards)
                recorder.BoardSolved(solve.total < 0 ? Practice(solve.board, solve.seconds)
                                                     : Scored("Ola", 1, solve.board, solve.seconds, solve.total));
        }
    }
};

TEST_P(RepeatedBoards, EveryQueryCountsTheLastRowOfEachBoardOfAGame)
{
    Play();
    // A new store reads the finished file, so no answer can come from what the writing stores
    // still had in memory.
    HistoryStore store;
    EXPECT_EQ(store.LastGameBoards("Ola"), GetParam().lastGame);
    EXPECT_EQ(store.BestPerBoard("Ola"), GetParam().bests);
    EXPECT_EQ(store.Figures("Ola", kToday), GetParam().figures);
    std::vector<std::string> exported;
    for (const HistoryBoard& board : store.Boards("Ola"))
        exported.push_back(std::to_string(board.boardNo) + '/' + std::to_string(board.seconds) +
                           (board.practice ? "p" : ""));
    EXPECT_EQ(exported, GetParam().exported);
    EXPECT_TRUE(notices.empty());
}

// Builds the expected figures in the order finished games, best total, solved today, fastest,
// slowest. The totals are optional, because a player without a finished game has none.
PlayerFigures Figures(int finished, std::optional<int> bestTotal, int today, BoardTime fastest, BoardTime slowest)
{
    return {finished, bestTotal, today, fastest, slowest};
}

// In the first case board 2 takes 50 seconds for a total of 60, the save fails, and it is solved
// again in 8 from a total of 10, giving 18; the 50 must vanish everywhere. For the finished game
// the repeat changes its total from 590 to 507 and still leaves one finished game. In the last
// case today's count of 3 is two practice boards and board 1 once, while the practice times of 9
// seconds touch neither the bests nor the extremes.
INSTANTIATE_TEST_SUITE_P(
    History, RepeatedBoards,
    ::testing::Values(
        RepeatCase{"a board solved again after a failed save",
                   {{0, GameStart::NewGame, {{1, 10, 10}, {2, 50, 60}, {2, 8, 18}, {3, 6, 24}}}},
                   {{1, 10}, {2, 8}, {3, 6}},
                   {{1, 10}, {2, 8}, {3, 6}},
                   Figures(0, {}, 3, {3, 6}, {1, 10}),
                   {"1/10", "2/8", "3/6"}},
        RepeatCase{"a board solved again after a kill, the next day",
                   {{1, GameStart::NewGame, {{1, 10, 10}, {2, 50, 60}}}, {0, GameStart::Continued, {{2, 8, 18}, {3, 6, 24}}}},
                   {{1, 10}, {2, 8}, {3, 6}},
                   {{1, 10}, {2, 8}, {3, 6}},
                   Figures(0, {}, 2, {3, 6}, {1, 10}),
                   {"1/10", "2/8", "3/6"}},
        RepeatCase{"the last row counts, not the fastest",
                   {{0, GameStart::NewGame, {{1, 30, 30}, {1, 20, 20}, {1, 25, 25}}}},
                   {{1, 25}},
                   {{1, 25}},
                   Figures(0, {}, 1, {1, 25}, {1, 25}),
                   {"1/25"}},
        RepeatCase{"the last board of a game solved again after a kill",
                   {{0, GameStart::Continued, {{99, 20, 500}, {100, 90, 590}}}, {0, GameStart::Continued, {{100, 7, 507}}}},
                   {{99, 20}, {100, 7}},
                   {{99, 20}, {100, 7}},
                   Figures(1, 507, 2, {100, 7}, {99, 20}),
                   {"99/20", "100/7"}},
        RepeatCase{"the same board in two games counts in each",
                   {{0, GameStart::NewGame, {{1, 10, 10}}}, {0, GameStart::NewGame, {{1, 4, 4}, {1, 6, 6}}}},
                   {{1, 6}},
                   {{1, 6}},
                   Figures(0, {}, 2, {1, 6}, {1, 10}),
                   {"1/10", "1/6"}},
        RepeatCase{"every practice board counts",
                   {{0, GameStart::NewGame, {{1, 10, 10}, {5, 9, -1}, {5, 9, -1}, {1, 3, 3}}}},
                   {{1, 3}},
                   {{1, 3}},
                   Figures(0, {}, 3, {1, 3}, {1, 3}),
                   {"5/9p", "5/9p", "1/3"}}),
    [](const auto& test) { return TestName(test.param.what); });

// Three games of Ola (two finished yesterday, one begun today), one of Ewa, practice boards.
class PlayerFiguresTest : public History {
protected:
    void SetUp() override
    {
        const QDateTime yesterday = kMorning.addDays(-1);
        const auto game = [&](const QString& player, GameStart start, const QDateTime& when,
                              const std::vector<BoardTime>& boards, int total) {
            // The link starts without a known game. The first board decides which game it is, and
            // RecordScored returns that game for the boards after it, so each call of `game` fills
            // one game.
            GameLink link{start, {}};
            for (const BoardTime& board : boards)
                link.known = *store.RecordScored(Board(player, board.boardNo, board.seconds, when, total), link);
        };
        // Board 100 alone finishes this game. The next continuation therefore cannot join it and
        // begins a second one, which gives Ola two finished games with totals of 1200 and 970.
        game("Ola", GameStart::Continued, yesterday, {{100, 80}}, 1200);
        game("Ola", GameStart::Continued, yesterday, {{1, 5}, {2, 20}, {99, 50}, {100, 70}}, 970);
        game("Ola", GameStart::NewGame, kMorning, {{1, 9}, {2, 14}, {3, 6}}, 29);
        game("Ewa", GameStart::NewGame, kMorning, {{2, 1}}, 1);
        // Three seconds would beat every scored board, and the 500 below would be slower than any,
        // so a query that mixes in practice boards is caught at both ends.
        store.RecordPractice(Board("Ola", 1, 3, kMorning));
        store.RecordPractice(Board("Ola", 100, 500, yesterday));
    }

    // A member of the derived class is destroyed before those of the base, so the store closes its
    // file before the working directory goes.
    HistoryStore store;
};

TEST_F(PlayerFiguresTest, TheChartHoldsTheLatestGameAndTheBestOfEachBoard)
{
    EXPECT_EQ(store.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 9}, {2, 14}, {3, 6}}));
    // Board 1 keeps 5 seconds from the second game against today's 9, board 2 takes today's 14
    // against 20, and board 100 has 70 against 80.
    EXPECT_EQ(store.BestPerBoard("Ola"), (std::vector<BoardTime>{{1, 5}, {2, 14}, {3, 6}, {99, 50}, {100, 70}}))
        << "over every game, and practice boards are not bests";
    EXPECT_EQ(store.LastGameBoards("Ewa"), (std::vector<BoardTime>{{2, 1}}));
    EXPECT_TRUE(store.LastGameBoards("Nikt").empty());
}

TEST_F(PlayerFiguresTest, TheFiguresCountFinishedGamesTodayAndTheExtremes)
{
    PlayerFigures ola;
    ola.gamesFinished = 2;
    ola.bestTotal = 970;
    ola.solvedToday = 4; // three scored boards and one practice board
    ola.fastest = BoardTime{1, 5};
    ola.slowest = BoardTime{100, 80};
    EXPECT_EQ(store.Figures("Ola", kToday), ola);
    // One board of the first game, four of the second and the practice board, all dated the day
    // before.
    EXPECT_EQ(store.Figures("Ola", kToday.addDays(-1)).solvedToday, 6);
    // An unknown player gets empty figures: no best total, no fastest and no slowest board.
    EXPECT_EQ(store.Figures("Nikt", kToday), PlayerFigures());
    // The names come sorted, as Ola's rows were written before Ewa's.
    EXPECT_EQ(store.Players(), (QStringList{"Ewa", "Ola"}));
}

TEST_F(PlayerFiguresTest, TheExportHasAHeaderAndOneRowPerBoard)
{
    // A player whose name needs quoting is given a row of their own, and exporting Ola must not
    // pick it up.
    store.RecordPractice(Board(QStringLiteral("Ż,\"a"), 7, 11, kMorning));
    const fs::path ola = dir.Path() / "ola.csv";
    const fs::path quoted = dir.Path() / "quoted.csv";
    ASSERT_EQ(ExportHistoryCsv(store, "Ola", QString::fromStdString(ola.string())), std::nullopt);
    ASSERT_EQ(ExportHistoryCsv(store, QStringLiteral("Ż,\"a"), QString::fromStdString(quoted.string())), std::nullopt);
    const auto text = [](const fs::path& path) {
        const std::vector<unsigned char> bytes = ReadBytes(path);
        return std::string(bytes.begin(), bytes.end());
    };
    // The rows stand in the order they were written and not by date: the last one is from the 13th
    // and follows those of the 14th. The "gra" column holds the game's number and is empty for
    // practice boards, and the game's total is not exported.
    EXPECT_EQ(text(ola), "gracz,plansza,sekundy,ruchy,data,rodzaj,gra,par,par_udowodniony,pomoc,plansza_dnia,zestaw_plansz\r\n"
                         "Ola,100,80,4,2026-03-13 09:30:05,gra,1,,,nie,,\r\n"
                         "Ola,1,5,4,2026-03-13 09:30:05,gra,2,,,nie,,\r\n"
                         "Ola,2,20,4,2026-03-13 09:30:05,gra,2,,,nie,,\r\n"
                         "Ola,99,50,4,2026-03-13 09:30:05,gra,2,,,nie,,\r\n"
                         "Ola,100,70,4,2026-03-13 09:30:05,gra,2,,,nie,,\r\n"
                         "Ola,1,9,4,2026-03-14 09:30:05,gra,3,,,nie,,\r\n"
                         "Ola,2,14,4,2026-03-14 09:30:05,gra,3,,,nie,,\r\n"
                         "Ola,3,6,4,2026-03-14 09:30:05,gra,3,,,nie,,\r\n"
                         "Ola,1,3,4,2026-03-14 09:30:05,trening,,,,nie,,\r\n"
                         "Ola,100,500,4,2026-03-13 09:30:05,trening,,,,nie,,\r\n");
    EXPECT_EQ(text(quoted), "gracz,plansza,sekundy,ruchy,data,rodzaj,gra,par,par_udowodniony,pomoc,plansza_dnia,zestaw_plansz\r\n"
                            "\"\xC5\xBB,\"\"a\",7,11,4,2026-03-14 09:30:05,trening,,,,nie,,\r\n")
        << "UTF-8, and a name with a comma and a quote in quotes";
    // The folder does not exist, so the export has to report a failure instead of returning
    // nullopt.
    EXPECT_NE(ExportHistoryCsv(store, "Ola", QString::fromStdString((dir.Path() / "no" / "such.csv").string())),
              std::nullopt);
}

// How a player's name stands in the first field of a row: as it is, quoted where a comma, a
// quote or a line break would split it, and with an apostrophe where a spreadsheet would run it.
struct CsvName {
    const char* name; // UTF-8
    const char* field;
};

class CsvNameTest : public testing::TestWithParam<CsvName> {};

TEST_P(CsvNameTest, TheNameIsOneFieldASpreadsheetShowsAsText)
{
    // The text is built from a single board without any store, so the names alone decide the
    // result.
    const CsvName& name = GetParam();
    const QByteArray csv =
        HistoryCsv({Board(QString::fromUtf8(name.name), 7, 11, kMorning)});
    const QByteArray header = "gracz,plansza,sekundy,ruchy,data,rodzaj,gra,par,par_udowodniony,pomoc,plansza_dnia,zestaw_plansz\r\n";
    EXPECT_EQ(csv, header + name.field + ",7,11,4,2026-03-14 09:30:05,gra,,,,nie,,\r\n");
}

// A minus sign matters at the start alone: "Ola-1" stays as it is, while "-2" gets an apostrophe
// and quotes. The last case needs both rules: the apostrophe goes in front, then the quotes inside
// are doubled and the whole field is quoted.
INSTANTIATE_TEST_SUITE_P(Names, CsvNameTest,
                         testing::Values(CsvName{"Ola", "Ola"}, CsvName{"Ola-1", "Ola-1"},
                                         CsvName{"\xC5\xBB,\"a", "\"\xC5\xBB,\"\"a\""},
                                         CsvName{"=1+2", "\"'=1+2\""}, CsvName{"+48", "\"'+48\""},
                                         CsvName{"-2", "\"'-2\""}, CsvName{"@SUMA(1)", "\"'@SUMA(1)\""},
                                         CsvName{"\tA", "\"'\tA\""}, CsvName{"\rA", "\"'\rA\""},
                                         CsvName{"=\"x\",1", "\"'=\"\"x\"\",1\""}));

// Files that are not a history of this game; each is set aside whole and a new history begins.
struct Damage {
    const char* what;
    // A plain function pointer is enough, because the lambdas in the table below capture nothing.
    void (*make)(const fs::path& file);
};

// A history with a few rows, its journal written back into the file.
void MakeHistory(const fs::path& file)
{
    // The store is local to this function. Closing it as the last connection writes the journal
    // back, so the callers can damage the one file and know that the rows are in it.
    HistoryStore store(QString::fromStdString(file.string()));
    for (int board = 1; board <= 40; ++board)
        store.RecordScored(Board("Ola", board, board, kMorning, board), {GameStart::Continued, {}});
}

const Damage kDamages[] = {
    {"text", [](const fs::path& file) { WriteText(file, std::string(5000, 'x')); }},
    {"a history cut short",
     [](const fs::path& file) {
         MakeHistory(file);
         std::vector<unsigned char> bytes = ReadBytes(file);
         // Half the size plus 100 bytes also cuts through a page: a file of 40960 bytes would be
         // left with 20580. The header at the start survives, so the file still looks like a
         // database at first.
         bytes.resize(bytes.size() / 2 + 100);
         WriteBytes(file, bytes);
     }},
    {"a history with a page overwritten",
     [](const fs::path& file) {
         MakeHistory(file);
         std::vector<unsigned char> bytes = ReadBytes(file);
         // Overwrites bytes 4104 to 8191. With pages of 4096 bytes that is the second page except
         // its first 8 bytes, while the first page, with the file's header, stays whole. The
         // damage shows once the pages themselves are read. The file has to be at least 8192 bytes
         // long.
         std::fill(bytes.begin() + 4096 + 8, bytes.begin() + 2 * 4096, 0xEE);
         WriteBytes(file, bytes);
     }},
    {"another program's database",
     [](const fs::path& file) {
         const QString name = QStringLiteral("foreign");
         {
             QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
             db.setDatabaseName(QString::fromStdString(file.string()));
             db.open();
             // The result is a sound SQLite file with a table the history does not know, so a test
             // for corruption alone would accept it.
             QSqlQuery(db).exec(QStringLiteral("CREATE TABLE recipes (name TEXT)"));
             db.close();
         }
         QSqlDatabase::removeDatabase(name);
     }},
};

class DamagedHistory : public History, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedHistory, IsSetAsideWholeAndANewOneBegins)
{
    GetParam().make(File());
    // A stray journal beside the damaged file must not be taken for the journal of the new
    // history.
    WriteText(dir.Path() / "Historia.db-wal", "a journal left behind");
    const std::vector<unsigned char> damaged = ReadBytes(File());
    // The name carries the computer's own date and not the recorder's `now`, so the expectation
    // has to ask for the current date as well.
    const QString aside = QStringLiteral("Historia.db.uszkodzona-") + QDate::currentDate().toString(Qt::ISODate);
    // The plain name for today is already taken. The file set aside now has to get "-2" at the end
    // instead of replacing the earlier one.
    WriteText(dir.Path() / aside.toStdString(), "an earlier damaged history of the same day");

    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ewa", 2);
    recorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
    recorder.BoardSolved(Scored("Ewa", 2, 2, 8, 15));

    ASSERT_EQ(notices.size(), 1u) << "told once";
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::SetAside);
    EXPECT_EQ(notices[0].file, aside + "-2");
    // Byte for byte what it was before the store met it: checking the file has changed nothing in
    // it.
    EXPECT_EQ(ReadBytes(dir.Path() / (aside + "-2").toStdString()), damaged);
    // The store is still open, so its journal exists and can be read here.
    const std::vector<unsigned char> journal = ReadBytes(dir.Path() / "Historia.db-wal");
    EXPECT_NE(std::string(journal.begin(), journal.end()), "a journal left behind") << "the new history's journal is its own";
    EXPECT_EQ(store.LastGameBoards("Ewa"), (std::vector<BoardTime>{{1, 7}, {2, 8}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM boards")[0][0].toInt(), 2);
}

// A reader on another thread trusts the check of the game's own store: whatever it meets, it
// never sets the file aside nor changes a byte of it (only the game's store does that).
TEST_P(DamagedHistory, IsLeftAsItIsByAReader)
{
    GetParam().make(File());
    const std::vector<unsigned char> damaged = ReadBytes(File());
    {
        // The access mode is the single difference from the game's own store. Both reading calls
        // below are made so that either way into the damaged file is covered.
        HistoryStore reader(QString::fromLatin1(kHistoryFileName), CurrentGameFolder(), HistoryAccess::Reader);
        reader.BoardCount("Ola");
        reader.ReadBoards("Ola", [](const HistoryBoard&, const QString&) { return true; });
    }
    EXPECT_EQ(ReadBytes(File()), damaged);
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename().string());
    // No second file means that nothing was set aside and that the reader left no journal files
    // behind after closing.
    EXPECT_EQ(files, std::vector<std::string>{kHistoryFileName});
}

INSTANTIATE_TEST_SUITE_P(History, DamagedHistory, ::testing::ValuesIn(kDamages),
                         [](const auto& test) { return TestName(test.param.what); });

class HistoryOfNoKnownVersion : public History, public ::testing::WithParamInterface<UnknownHistory> {};

TEST_P(HistoryOfNoKnownVersion, IsSetAsideWholeAndANewOneBegins)
{
    MakeUnknownHistory(File(), GetParam());
    // The bytes are taken before any store opens the file, as the measure for the copy set aside.
    const std::vector<unsigned char> unknown = ReadBytes(File());

    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ewa", 2);
    recorder.BoardSolved(Scored("Ewa", 2, 1, 7, 7));
    recorder.BoardSolved(Scored("Ewa", 2, 2, 8, 15));

    ASSERT_EQ(notices.size(), 1u) << "told once";
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::SetAside);
    // The name comes from the notice, which gives the file's name without its folder.
    EXPECT_EQ(ReadBytes(dir.Path() / notices[0].file.toStdString()), unknown);
    EXPECT_EQ(store.LastGameBoards("Ewa"), (std::vector<BoardTime>{{1, 7}, {2, 8}}));
}

INSTANTIATE_TEST_SUITE_P(History, HistoryOfNoKnownVersion, ::testing::ValuesIn(UnknownHistories()),
                         [](const auto& test) { return TestName(test.param.what); });

TEST_F(History, AHistoryThatCannotBeOpenedIsOffForTheRunAndToldOnce)
{
    // A directory under the history's name cannot be opened as a database, nor is it a damaged
    // history to set aside.
    fs::create_directory(File());
    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    // Three boards are reported and one notice is expected, so the later ones meet a history that
    // is already off and do not try or tell again.
    for (int board = 1; board <= 3; ++board)
        recorder.BoardSolved(Scored("Ola", 1, board, 1, board));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::TurnedOff);
    EXPECT_FALSE(store.IsAvailable());
    EXPECT_TRUE(store.Players().isEmpty());
    // The recorder has taken the one notice already, so asking the store again gives nothing.
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    EXPECT_TRUE(fs::is_directory(File())) << "what is in the way stays as it is";
}


// What each help and par report leaves in the row of the board solved next, and that the board
// after it starts with neither.
struct AidsCase {
    // The inputs come first; the last two fields are what the row of board 1 must hold afterwards.
    const char* what;
    bool practice;
    bool helpShown;
    bool otherBoardSetUpAfterHelp;
    int parBoard; // the board number the par is reported for; 0: no par found
    ScramblePar par;
    std::optional<ScramblePar> keptPar;
    bool keptHelped;
};

void PrintTo(const AidsCase& aids, std::ostream* out) { *out << aids.what; }

class SolvingAids : public History, public ::testing::WithParamInterface<AidsCase> {};

TEST_P(SolvingAids, TheParAndTheHelpGoWithTheirBoard)
{
    const AidsCase& aids = GetParam();
    // Solves a board in the way the case asks for. The scored total is 9 * boardNo, as each board
    // takes 9 seconds.
    const auto solve = [&](HistoryRecorder& recorder, int boardNo) {
        recorder.BoardSolved(aids.practice ? Practice(boardNo, 9, 5) : Scored("Ola", 1, boardNo, 9, 9 * boardNo, 5));
    };
    {
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        recorder.GameEntered(GameStart::NewGame, "Ola", 1);
        if (aids.helpShown)
            recorder.HelpShown();
        // Setting up another board ends the help given on the one before, so board 1 must then
        // count as solved without help.
        if (aids.otherBoardSetUpAfterHelp)
            recorder.BoardAreaCleared();
        solve(recorder, 1);
        // The par is reported after the board was solved, so it has to be added to a row that is
        // already written.
        if (aids.parBoard != 0)
            recorder.ParFound(aids.parBoard, aids.par);
        recorder.BoardAreaCleared();
        solve(recorder, 2);
    }
    // Read through a new store, so that the par and the help are known to have reached the file.
    HistoryStore store;
    const std::vector<HistoryBoard> boards = store.Boards("Ola");
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(boards[0].par, aids.keptPar);
    EXPECT_EQ(boards[0].helped, aids.keptHelped);
    EXPECT_EQ(boards[0].turns, 5);
    // Board 2 had neither, even in the case where a par was reported for number 2 before it was
    // solved. A par that does not fit the last solved board is dropped and does not wait for a
    // later one.
    EXPECT_EQ(boards[1].par, std::nullopt);
    EXPECT_FALSE(boards[1].helped);
    EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    History, SolvingAids,
    ::testing::Values(AidsCase{"nothing known", false, false, false, 0, {}, std::nullopt, false},
                      AidsCase{"a proven par", false, false, false, 1, {7, true}, ScramblePar{7, true}, false},
                      AidsCase{"a par not proven", false, false, false, 1, {12, false}, ScramblePar{12, false}, false},
                      AidsCase{"help and a par on a practice board", true, true, false, 1, {3, true}, ScramblePar{3, true}, true},
                      AidsCase{"help on a board left for another", true, true, true, 0, {}, std::nullopt, false},
                      AidsCase{"a par of another board", false, false, false, 2, {4, true}, std::nullopt, false}),
    [](const auto& test) { return TestName(test.param.what); });

// Another copy of the game holds the file when a par is found: the par waits, as a row does,
// and reaches its row with the next query.
TEST_F(History, AParFoundWhileTheHistoryIsBusyReachesItsRowLater)
{
    // The board is written before the lock is taken, so what has to wait here is the par alone.
    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    recorder.GameEntered(GameStart::NewGame, "Ola", 1);
    recorder.BoardSolved(Scored("Ola", 1, 1, 10, 10));
    ASSERT_NO_FATAL_FAILURE(WhileAnotherCopyWrites([&] {
        recorder.ParFound(1, {6, true});
    }));
    // Boards() writes what is waiting before it reads, so the par is there without another solved
    // board.
    ASSERT_EQ(store.Boards("Ola").size(), 1u);
    EXPECT_EQ(store.Boards("Ola")[0].par, (ScramblePar{6, true}));
    EXPECT_TRUE(notices.empty());
}

// The turns against the par shown per board: the latest game only, the last row of a board
// solved again, a par proven, one not proven and one not known.
TEST_F(History, TheTurnsOfTheLatestGameStandBesideTheirPar)
{
    HistoryStore store;
    const auto game = [&](const std::vector<BoardTurns>& boards) {
        // Every call begins a new game, and the link carries it from board to board.
        GameLink link{GameStart::NewGame, {}};
        for (const BoardTurns& solved : boards) {
            HistoryBoard board = Board("Ola", solved.boardNo, 10, kMorning);
            board.turns = solved.turns;
            // Here the par goes in with the row itself. Board 3 below gets its par later through
            // RecordPar(), so both ways are covered.
            board.par = solved.par;
            link.known = *store.RecordScored(board, link);
        }
    };
    // An older game with a par on both boards: its values must not fill the gaps of the later one.
    game({{1, 30, ScramblePar{5, true}}, {2, 40, ScramblePar{6, true}}});
    // Board 2 is solved twice. The later row counts with its 14 turns and has no par, and it must
    // not inherit the 12 of the row it replaces.
    game({{1, 9, ScramblePar{7, true}}, {2, 20, ScramblePar{12, false}}, {2, 14, std::nullopt}, {3, 6, std::nullopt}});
    store.RecordPar(3, {4, false});
    // A practice board on top of the latest game, which must not appear among that game's turns.
    store.RecordPractice(Board("Ola", 4, 10, kMorning));
    EXPECT_EQ(store.LastGameTurns("Ola"), (std::vector<BoardTurns>{{1, 9, ScramblePar{7, true}},
                                                                   {2, 14, std::nullopt},
                                                                   {3, 6, ScramblePar{4, false}}}));
    EXPECT_TRUE(store.LastGameTurns("Ewa").empty());
}

struct CsvAids {
    // Without a par the fields for the par and its proof are both empty, while the help is written
    // as "tak" or "nie" in either case.
    std::optional<ScramblePar> par;
    bool helped;
    const char* fields; // the last three
};

class CsvAidsTest : public testing::TestWithParam<CsvAids> {};

TEST_P(CsvAidsTest, TheTurnsStandBesideTheParAndTheHelp)
{
    // The turns are 4, as the helper Board() gives them; they stand in the fourth field, well
    // before the par.
    HistoryBoard board = Board("Ola", 7, 11, kMorning);
    board.par = GetParam().par;
    board.helped = GetParam().helped;
    EXPECT_EQ(HistoryCsv({board}), QByteArray("gracz,plansza,sekundy,ruchy,data,rodzaj,gra,par,par_udowodniony,pomoc,plansza_dnia,zestaw_plansz\r\n"
                                              "Ola,7,11,4,2026-03-14 09:30:05,gra,,") +
                                       GetParam().fields + ",,\r\n");
}

INSTANTIATE_TEST_SUITE_P(Aids, CsvAidsTest,
                         testing::Values(CsvAids{std::nullopt, false, ",,nie"}, CsvAids{std::nullopt, true, ",,tak"},
                                         CsvAids{ScramblePar{4, true}, false, "4,tak,nie"},
                                         CsvAids{ScramblePar{15, false}, true, "15,nie,tak"}));

// Runs `statements` on a connection of its own to `file`, as an older or newer game would.
// The history as the first released schema wrote it: Ola's unfinished game of two boards, a
// board solved again in it, and a practice board.
const std::vector<const char*> kVersion1History = {
    "PRAGMA journal_mode=WAL",
    "BEGIN IMMEDIATE",
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " player TEXT NOT NULL,"
    " slot INTEGER NOT NULL,"
    " started_at TEXT NOT NULL,"
    " last_board INTEGER NOT NULL DEFAULT 0,"
    " total_seconds INTEGER NOT NULL DEFAULT 0,"
    " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",
    "CREATE TABLE boards ("
    " id INTEGER PRIMARY KEY,"
    " player TEXT NOT NULL,"
    " board INTEGER NOT NULL CHECK (board BETWEEN 1 AND 100),"
    " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
    " turns INTEGER NOT NULL CHECK (turns >= 0),"
    " solved_at TEXT NOT NULL,"
    " practice INTEGER NOT NULL CHECK (practice IN (0, 1)),"
    " game_id INTEGER REFERENCES games(id),"
    " CHECK ((practice = 1) = (game_id IS NULL)))",
    "CREATE INDEX boards_of_player ON boards(player, practice)",
    "CREATE INDEX games_of_player ON games(player, slot, finished)",
    "PRAGMA user_version = 1",
    "COMMIT",
    "INSERT INTO games (player, slot, started_at) VALUES ('Ola', 1, '2026-03-13 09:30:05')",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 1, 10, 7, '2026-03-13 09:30:05', 0, 1)",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 2, 50, 9, '2026-03-13 09:31:05', 0, 1)",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 2, 8, 6, '2026-03-13 09:32:05', 0, 1)",
    "UPDATE games SET last_board = 2, total_seconds = 18 WHERE id = 1",
    "INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
    " VALUES ('Ola', 30, 4, 3, '2026-03-13 09:33:05', 1, NULL)",
};

// The same history after the second schema's step, as that version of the game left it.
const std::vector<const char*> kVersion2History = [] {
    // A copy, so the older list stays as it is for its own case. Variables of one source file are
    // set up from top to bottom, so version 1 is complete by the time this runs.
    std::vector<const char*> statements = kVersion1History;
    statements.insert(statements.end(),
                      {"ALTER TABLE boards ADD COLUMN par INTEGER CHECK (par >= 0)",
                       "ALTER TABLE boards ADD COLUMN par_proven INTEGER NOT NULL DEFAULT 0"
                       " CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL))",
                       "ALTER TABLE boards ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1))",
                       "PRAGMA user_version = 2"});
    return statements;
}();

// And after the third, which the last game keeping its history in the game folder wrote.
const std::vector<const char*> kVersion3History = [] {
    std::vector<const char*> statements = kVersion2History;
    // Drops the last statement, which set version 2. The new list ends by setting version 3
    // itself, and the last such statement decides what the file says.
    statements.pop_back();
    statements.insert(statements.end(),
                      {"ALTER TABLE boards ADD COLUMN daily TEXT CHECK (daily IS NULL OR practice = 1)",
                       "ALTER TABLE boards ADD COLUMN board_set INTEGER CHECK (board_set >= 0)",
                       "CREATE UNIQUE INDEX daily_of_player ON boards(player, daily) WHERE daily IS NOT NULL",
                       "PRAGMA user_version = 3"});
    return statements;
}();

struct OlderSchema {
    const char* what;
    // A pointer to the list above, so the case holds no copy of the statements.
    const std::vector<const char*>* make;
    std::vector<std::string> kept; // "board/seconds/turns", practice boards marked with a "p"
};

void PrintTo(const OlderSchema& older, std::ostream* out) { *out << older.what; }

class OlderHistory : public History, public ::testing::WithParamInterface<OlderSchema> {};

TEST_P(OlderHistory, IsUpgradedInPlaceWithItsRows)
{
    // The older history is laid down before any store exists; the upgrade then happens when a
    // store first uses the file.
    RunOn(File(), std::vector<std::string>(GetParam().make->begin(), GetParam().make->end()));
    // A second, newly made history in the same folder is the measure for the upgraded one.
    const fs::path fresh = dir.Path() / "fresh.db";
    HistoryStore(QString::fromStdString(fresh.string())).IsAvailable();

    HistoryStore store;
    HistoryRecorder recorder = Recorder(store);
    std::vector<std::string> kept;
    // This first query opens the file and upgrades it. The rows checked here have been through the
    // whole upgrade, and board 2 appears once, with the later 8 seconds and 6 turns in place of 50
    // and 9.
    for (const HistoryBoard& board : store.Boards("Ola")) {
        kept.push_back(std::to_string(board.boardNo) + '/' + std::to_string(board.seconds) + '/' +
                       std::to_string(board.turns) + (board.practice ? "p" : ""));
        // What the older schema did not record must read as unknown and not as a value such as a
        // par of 0.
        EXPECT_EQ(board.par, std::nullopt);
        EXPECT_FALSE(board.helped);
        EXPECT_EQ(board.daily, std::nullopt);
        EXPECT_EQ(board.boardSet, std::nullopt);
    }
    EXPECT_EQ(kept, GetParam().kept);
    EXPECT_EQ(Query("SELECT DISTINCT folder FROM boards UNION SELECT DISTINCT folder FROM games"),
              (std::vector<Row>{{CurrentGameFolder()}}))
        << "the rows belong to the folder the file lay in";
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(store.TakeNotice(), std::nullopt) << "neither set aside nor turned off";

    const QString schema = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    // SQLite keeps the text of each CREATE statement and extends it when a column is added. Equal
    // texts therefore mean that the old tables took the same form as new ones, with the same
    // CHECKs and indexes, and not merely the same columns.
    EXPECT_EQ(Query(schema), QueryFile(fresh, schema)) << "the same tables as a new history";
    EXPECT_EQ(Query("PRAGMA user_version"), QueryFile(fresh, "PRAGMA user_version"));

    recorder.GameEntered(GameStart::Continued, "Ola", 1);
    // The total is the 18 seconds of the old rows plus 5. The board joins the old game, so the
    // link by player and slot works on upgraded rows as well.
    recorder.BoardSolved(Scored("Ola", 1, 3, 5, 23));
    recorder.ParFound(3, {4, true});
    EXPECT_EQ(store.LastGameBoards("Ola"), (std::vector<BoardTime>{{1, 10}, {2, 8}, {3, 5}}))
        << "the game goes on in the upgraded file";
    EXPECT_EQ(store.Boards("Ola").back().par, (ScramblePar{4, true}));
    SolvedBoard daily = Practice(12, 40, 11);
    daily.windows1250Name = "Ola";
    daily.daily = CalendarDay{2026, 3, 14};
    recorder.BoardSolved(daily);
    EXPECT_EQ(store.DailyResults("Ola"), (std::vector<DailyResult>{{kToday, 40, 11}})) << "the new columns take rows";
    // An upgrade that failed and was replaced by a new history would leave a set-aside file in the
    // folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".uszkodzona-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(History, OlderHistory,
                         ::testing::Values(OlderSchema{"version 1", &kVersion1History, {"1/10/7", "2/8/6", "30/4/3p"}},
                                           OlderSchema{"version 2", &kVersion2History, {"1/10/7", "2/8/6", "30/4/3p"}},
                                           OlderSchema{"version 3", &kVersion3History, {"1/10/7", "2/8/6", "30/4/3p"}}),
                         [](const auto& test) { return TestName(test.param.what); });

// A history a newer version of the game wrote: this game leaves it byte for byte, its journal
// mode too, and goes on without a history, saying so once.
struct NewerSchema {
    const char* what;
    const char* journalMode;
};

void PrintTo(const NewerSchema& newer, std::ostream* out) { *out << newer.what; }

class NewerHistory : public History, public ::testing::WithParamInterface<NewerSchema> {};

TEST_P(NewerHistory, IsLeftUntouchedAndTheHistoryIsOff)
{
    {
        // The newer file starts as a true history of this version, with a row in it, so nothing
        // but the version and the added column sets it apart.
        HistoryStore current;
        current.RecordScored(Board("Ola", 1, 10, kMorning, 10), {GameStart::NewGame, {}});
    }
    // One more than whatever the current version is, so the test need not change with the next
    // schema step.
    const int newer = Query("PRAGMA user_version")[0][0].toInt() + 1;
    RunOn(File(), {GetParam().journalMode, "ALTER TABLE boards ADD COLUMN something_new TEXT",
                   "PRAGMA user_version = " + std::to_string(newer)});
    // Read after the connection of RunOn is done with the file, so the bytes include the new
    // column and version.
    const std::vector<unsigned char> before = ReadBytes(File());

    {
        HistoryStore store;
        HistoryRecorder recorder = Recorder(store);
        recorder.GameEntered(GameStart::Continued, "Ola", 1);
        recorder.BoardSolved(Scored("Ola", 1, 3, 5, 23));
        // A second board after the refusal, to show that the notice is not repeated for each
        // report.
        recorder.BoardSolved(Scored("Ola", 1, 4, 5, 28));
        EXPECT_FALSE(store.IsAvailable());
        EXPECT_TRUE(store.Boards("Ola").empty());
    }
    ASSERT_EQ(notices.size(), 1u) << "told once";
    EXPECT_EQ(notices[0].kind, HistoryNotice::Kind::Newer);
    // Opening the file in the usual way would switch a rollback journal to WAL and change the
    // header; equal bytes show that the version was looked at before that.
    EXPECT_EQ(ReadBytes(File()), before);
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        files.push_back(entry.path().filename().string());
    // Neither a "-wal" nor a "-shm" file is left, and the newer history was not set aside under
    // another name.
    EXPECT_EQ(files, std::vector<std::string>{kHistoryFileName});
}

INSTANTIATE_TEST_SUITE_P(History, NewerHistory,
                         ::testing::Values(NewerSchema{"in a write_ahead journal", "PRAGMA journal_mode=WAL"},
                                           NewerSchema{"in a rollback journal", "PRAGMA journal_mode=DELETE"}),
                         [](const auto& test) { return TestName(test.param.what); });

} // namespace
} // namespace obrotki::test

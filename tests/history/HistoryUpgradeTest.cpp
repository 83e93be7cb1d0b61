// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A history written by each earlier version of the game answers every query of the store, once
// upgraded, exactly as the queries of those versions answered it: the rows that count picked by
// grouping every row of a player, read here from a copy brought to the fourth version by that
// version's own steps. Boards written after the upgrade are counted the same way.

#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

const QDate kToday(2026, 3, 14);
const QString kOtherFolder = QStringLiteral("/elsewhere/obrotki");

// The released steps of the schema up to the fifth, as the versions that made them ran them.
const std::vector<std::vector<std::string>> kReleasedSteps = {
    {"CREATE TABLE games (id INTEGER PRIMARY KEY, player TEXT NOT NULL, slot INTEGER NOT NULL,"
     " started_at TEXT NOT NULL, last_board INTEGER NOT NULL DEFAULT 0, total_seconds INTEGER NOT NULL DEFAULT 0,"
     " finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",
     "CREATE TABLE boards (id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
     " board INTEGER NOT NULL CHECK (board BETWEEN 1 AND 100), seconds INTEGER NOT NULL CHECK (seconds >= 0),"
     " turns INTEGER NOT NULL CHECK (turns >= 0), solved_at TEXT NOT NULL,"
     " practice INTEGER NOT NULL CHECK (practice IN (0, 1)), game_id INTEGER REFERENCES games(id),"
     " CHECK ((practice = 1) = (game_id IS NULL)))",
     "CREATE INDEX boards_of_player ON boards(player, practice)",
     "CREATE INDEX games_of_player ON games(player, slot, finished)"},
    {"ALTER TABLE boards ADD COLUMN par INTEGER CHECK (par >= 0)",
     "ALTER TABLE boards ADD COLUMN par_proven INTEGER NOT NULL DEFAULT 0"
     " CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL))",
     "ALTER TABLE boards ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1))"},
    {"ALTER TABLE boards ADD COLUMN daily TEXT CHECK (daily IS NULL OR practice = 1)",
     "ALTER TABLE boards ADD COLUMN board_set INTEGER CHECK (board_set >= 0)",
     "CREATE UNIQUE INDEX daily_of_player ON boards(player, daily) WHERE daily IS NOT NULL"},
    {"ALTER TABLE games ADD COLUMN folder TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE boards ADD COLUMN folder TEXT NOT NULL DEFAULT ''", "DROP INDEX boards_of_player",
     "CREATE INDEX boards_of_player ON boards(folder, player, practice)", "DROP INDEX games_of_player",
     "CREATE INDEX games_of_player ON games(folder, player, slot, finished)", "DROP INDEX daily_of_player",
     "CREATE UNIQUE INDEX daily_of_player ON boards(folder, player, daily) WHERE daily IS NOT NULL"},
    {"ALTER TABLE boards ADD COLUMN counted INTEGER NOT NULL DEFAULT 1 CHECK (counted IN (0, 1))",
     "CREATE INDEX boards_of_game ON boards(game_id, board)",
     "UPDATE boards SET counted = 0 WHERE practice = 0 AND id NOT IN"
     " (SELECT MAX(id) FROM boards WHERE practice = 0 GROUP BY folder, player, game_id, board)",
     "CREATE TRIGGER board_written_again AFTER INSERT ON boards WHEN NEW.practice = 0 BEGIN"
     " UPDATE boards SET counted = 0 WHERE game_id = NEW.game_id AND board = NEW.board AND +player = NEW.player"
     " AND +folder = NEW.folder AND +practice = 0 AND +counted = 1 AND id < NEW.id;"
     " END",
     "CREATE INDEX counted_by_board ON boards(folder, player, practice, counted, board, seconds)",
     "CREATE INDEX counted_by_day ON boards(folder, player, counted, solved_at)",
     "CREATE INDEX games_by_total ON games(folder, player, finished, total_seconds)",
     "CREATE TABLE finished_games (folder TEXT NOT NULL, player TEXT NOT NULL, games INTEGER NOT NULL,"
     " PRIMARY KEY (folder, player)) WITHOUT ROWID",
     "INSERT INTO finished_games SELECT folder, player, COUNT(*) FROM games WHERE finished = 1 GROUP BY folder, player",
     "CREATE TRIGGER game_added AFTER INSERT ON games WHEN NEW.finished = 1 BEGIN"
     " INSERT INTO finished_games VALUES (NEW.folder, NEW.player, 1)"
     " ON CONFLICT (folder, player) DO UPDATE SET games = games + 1;"
     " END",
     "CREATE TRIGGER game_changed AFTER UPDATE OF finished, folder, player ON games"
     " WHEN OLD.finished IS NOT NEW.finished OR OLD.folder IS NOT NEW.folder OR OLD.player IS NOT NEW.player BEGIN"
     " UPDATE finished_games SET games = games - 1 WHERE OLD.finished = 1 AND folder = OLD.folder AND player = OLD.player;"
     " INSERT INTO finished_games SELECT NEW.folder, NEW.player, 1 WHERE NEW.finished = 1"
     " ON CONFLICT (folder, player) DO UPDATE SET games = games + 1;"
     " END",
     "CREATE TRIGGER game_removed AFTER DELETE ON games WHEN OLD.finished = 1 BEGIN"
     " UPDATE finished_games SET games = games - 1 WHERE folder = OLD.folder AND player = OLD.player;"
     " END"}};

std::string Quoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return "'" + quoted.toStdString() + "'";
}

// The statements that take a file from `version` to the fourth version in the folder `folder`.
std::vector<std::string> StepsAfter(int version, const QString& folder)
{
    std::vector<std::string> statements = {"BEGIN IMMEDIATE"};
    for (std::size_t step = static_cast<std::size_t>(version); step < kReleasedSteps.size(); ++step)
        statements.insert(statements.end(), kReleasedSteps[step].begin(), kReleasedSteps[step].end());
    if (version < 4)
        statements.insert(statements.end(), {"UPDATE games SET folder = " + Quoted(folder),
                                             "UPDATE boards SET folder = " + Quoted(folder)});
    statements.insert(statements.end(), {"PRAGMA user_version = 4", "COMMIT"});
    return statements;
}

// One row as an earlier version wrote it; `game` 0 is a practice board.
struct OldRow {
    const char* player;
    int board;
    int seconds;
    int game;
    int daysAgo = 0;
    bool otherFolder = false; // written in another game folder (from the fourth version on)
};

struct OldGame {
    const char* player;
    int lastBoard;
    int total;
    bool finished;
    bool otherFolder = false;
};

// Games of three players in the store's folder and one elsewhere. The rows hold every way a
// board of a game is written more than once (after a failed save, a day later, the last row the
// slowest, in another game, under another name or folder in one game), ties of the fastest and
// slowest time, practice boards with and without a player, and rows on the days around today.
const std::vector<OldGame> kOldGames = {
    {"Ola", 100, 1200, true}, {"Ola", 3, 29, false}, {"Ewa", 2, 40, false},
    {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", 100, 970, true}, {"Obcy", 1, 5, false, true}, {"Ola", 100, 900, true},
};
const std::vector<OldRow> kOldRows = {
    {"Ola", 99, 20, 1, 2},     {"Ola", 100, 90, 1, 2},   {"Ola", 100, 80, 1, 1},   {"Ola", 1, 10, 2, 1},
    {"Ola", 2, 50, 2, 1},      {"Ola", 2, 8, 2, 0},      {"Ola", 2, 30, 2, 0},     {"Ola", 3, 6, 2, 0},
    {"Ola", 3, 6, 2, 0},       {"Ewa", 1, 6, 3, 0},      {"Ewa", 2, 90, 3, 0},     {"Ola", 1, 4, 3, 0},
    {"", 5, 9, 0, 0},          {"Ola", 5, 9, 0, 0},      {"Ola", 5, 9, 0, 0},      {"Ola", 30, 2, 0, 1},
    {"Obcy", 1, 5, 5, 0, true}, {"Ola", 1, 1, 2, 0, true}, {"Ewa", 7, 3, 0, 0, true}, {"Ola", 100, 90, 6, 3},
    {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", 1, 90, 4, 1}, {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", 1, 6, 4, 0},
    {"\xC5\xBB\xC3\xB3\xC5\x82\xC4\x87", 100, 6, 4, 0}, {"Ola", 99, 90, 6, 3},
};

// The statements that write the file as `version` of the game left it.
std::vector<std::string> OldHistory(int version, const QString& folder)
{
    std::vector<std::string> statements = {"PRAGMA journal_mode=WAL", "BEGIN IMMEDIATE"};
    for (int step = 0; step < version; ++step)
        statements.insert(statements.end(), kReleasedSteps[step].begin(), kReleasedSteps[step].end());
    statements.push_back("PRAGMA user_version = " + std::to_string(version));
    const bool folders = version >= 4;
    const auto folderOf = [&](bool other) { return Quoted(other ? kOtherFolder : folder); };
    for (const OldGame& game : kOldGames) {
        if (game.otherFolder && !folders)
            continue;
        statements.push_back(std::string("INSERT INTO games (player, slot, started_at, last_board, total_seconds, finished") +
                             (folders ? ", folder" : "") + ") VALUES ('" + game.player + "', 1, '2026-03-10 10:00:00', " +
                             std::to_string(game.lastBoard) + ", " + std::to_string(game.total) + ", " +
                             (game.finished ? "1" : "0") + (folders ? ", " + folderOf(game.otherFolder) : "") + ")");
    }
    int minute = 0;
    for (const OldRow& row : kOldRows) {
        if (row.otherFolder && !folders)
            continue;
        const QString when = QDateTime(kToday.addDays(-row.daysAgo), QTime(10, 0)).addSecs(60 * ++minute)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        statements.push_back(std::string("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id") +
                             (version >= 2 ? ", par, par_proven, helped" : "") + (folders ? ", folder" : "") +
                             ") VALUES ('" + row.player + "', " + std::to_string(row.board) + ", " +
                             std::to_string(row.seconds) + ", " + std::to_string(row.seconds % 7) + ", '" +
                             when.toStdString() + "', " + (row.game == 0 ? "1, NULL" : "0, " + std::to_string(row.game)) +
                             (version >= 2 ? ", " + std::to_string(row.board % 5) + ", " + (row.board % 2 ? "1" : "0") +
                                                 ", " + (row.seconds % 2 ? "1" : "0")
                                           : "") +
                             (folders ? ", " + folderOf(row.otherFolder) : "") + ")");
    }
    statements.push_back("COMMIT");
    return statements;
}

// Every answer of the store for one player, in words, to compare whole.
struct Answers {
    std::vector<std::string> lastGame;
    std::vector<std::string> bests;
    std::vector<std::string> figures;
    std::vector<std::string> boards;
    friend bool operator==(const Answers&, const Answers&) = default;
};

void PrintTo(const Answers& answers, std::ostream* out)
{
    for (const auto* part : {&answers.lastGame, &answers.bests, &answers.figures, &answers.boards}) {
        for (const std::string& item : *part)
            *out << item << ' ';
        *out << "| ";
    }
}

const std::vector<QDate> kDays = {kToday, kToday.addDays(-1), kToday.addDays(-3), kToday.addDays(1)};

std::string Words(const std::vector<QVariant>& values)
{
    std::string words;
    for (const QVariant& value : values)
        words += (value.isNull() ? std::string("-") : value.toString().toStdString()) + '/';
    return words;
}

std::string Words(const std::optional<BoardTime>& time)
{
    return time ? Words({time->boardNo, time->seconds}) : "none";
}

std::optional<int> Value(const std::optional<ScramblePar>& par, bool proven)
{
    if (!par)
        return std::nullopt;
    return proven ? int{par->proven} : par->moves;
}

QVariant Maybe(const std::optional<int>& value) { return value ? QVariant(*value) : QVariant(); }

Answers StoreAnswers(HistoryStore& store, const QString& player)
{
    Answers answers;
    for (const BoardTurns& board : store.LastGameTurns(player))
        answers.lastGame.push_back(
            Words({board.boardNo, board.turns, Maybe(Value(board.par, false)), Maybe(Value(board.par, true))}));
    for (const BoardTime& board : store.LastGameBoards(player))
        answers.lastGame.push_back(Words({board.boardNo, board.seconds}));
    for (const BoardTime& board : store.BestPerBoard(player))
        answers.bests.push_back(Words({board.boardNo, board.seconds}));
    for (const QDate& day : kDays) {
        const PlayerFigures figures = store.Figures(player, day);
        answers.figures.push_back(Words({figures.gamesFinished, Maybe(figures.bestTotal), figures.solvedToday}) +
                                  Words(figures.fastest) + Words(figures.slowest));
    }
    for (const HistoryBoard& board : store.Boards(player))
        answers.boards.push_back(Words({board.boardNo, board.seconds, board.turns,
                                        board.solvedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                        int{board.practice}, board.game ? QVariant(qlonglong{*board.game}) : QVariant(),
                                        Maybe(Value(board.par, false)), Maybe(Value(board.par, true)),
                                        int{board.helped}}));
    return answers;
}

// The same answers from the queries of the fourth version, which grouped every row of the player.
Answers FourthVersionAnswers(const fs::path& file, const QString& player, const QString& folder)
{
    const std::string owner = "player = " + Quoted(player) + " AND folder = " + Quoted(folder);
    const auto counted = [&](const std::string& columns, const std::string& where, const std::string& order) {
        return "SELECT " + columns + " FROM boards WHERE " + owner + " AND (practice = 1 OR id IN (SELECT MAX(id)" +
               " FROM boards WHERE " + owner + " AND practice = 0 GROUP BY game_id, board))" +
               (where.empty() ? "" : " AND " + where) + " " + order;
    };
    const auto rows = [&](const std::string& sql) {
        std::vector<std::string> words;
        for (const Row& row : QueryFile(file, QString::fromStdString(sql)))
            words.push_back(Words(row));
        return words;
    };
    const std::string latest = "SELECT %1 FROM boards WHERE id IN (SELECT MAX(id) FROM boards WHERE game_id ="
                               " (SELECT game_id FROM boards WHERE " + owner +
                               " AND practice = 0 ORDER BY id DESC LIMIT 1) GROUP BY board) ORDER BY board";
    const auto latestOf = [&](const char* columns) {
        return QString::fromStdString(latest).arg(QLatin1String(columns)).toStdString();
    };
    Answers answers;
    answers.lastGame = rows(latestOf("board, turns, par, CASE WHEN par IS NULL THEN NULL ELSE par_proven END"));
    const std::vector<std::string> times = rows(latestOf("board, seconds"));
    answers.lastGame.insert(answers.lastGame.end(), times.begin(), times.end());
    answers.bests = rows(counted("board, MIN(seconds)", "practice = 0", "GROUP BY board ORDER BY board"));
    for (const QDate& day : kDays) {
        const std::vector<std::string> games =
            rows("SELECT COUNT(*), MIN(total_seconds) FROM games WHERE " + owner + " AND finished = 1");
        const std::vector<std::string> today =
            rows(counted("COUNT(*)", "substr(solved_at, 1, 10) = '" + day.toString(Qt::ISODate).toStdString() + "'", ""));
        const auto extreme = [&](const char* direction) {
            const std::vector<std::string> first =
                rows(counted("board, seconds", "practice = 0", std::string("ORDER BY seconds ") + direction + ", id LIMIT 1"));
            return first.empty() ? std::string("none") : first[0];
        };
        answers.figures.push_back(games[0] + today[0] + extreme("ASC") + extreme("DESC"));
    }
    answers.boards = rows(counted("board, seconds, turns, solved_at, practice, game_id, par,"
                                  " CASE WHEN par IS NULL THEN NULL ELSE par_proven END, helped",
                                  "", "ORDER BY id"));
    return answers;
}

QStringList FourthVersionPlayers(const fs::path& file, const QString& folder)
{
    QStringList players;
    for (const Row& row : QueryFile(file, QString::fromStdString("SELECT DISTINCT player FROM boards WHERE player <> ''"
                                                                 " AND folder = " + Quoted(folder))))
        players << row[0].toString();
    std::sort(players.begin(), players.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return players;
}

const std::vector<QString> kPlayers = {"Ola", "Ewa", QString::fromUtf8("Żółć"), "", "Obcy", "Nikt"};

class UpgradedHistory : public ::testing::TestWithParam<int> {
protected:
    fs::path File() const { return dir.Path() / kHistoryFileName; }

    // Every answer of the store against the fourth version's queries on the file `reference`.
    // Every answer of the store, and of a store of the other folder, against the fourth
    // version's queries on the file `reference`.
    void ExpectAnswersOf(HistoryStore& store, const fs::path& reference, const char* when)
    {
        HistoryStore elsewhere(QString::fromStdString(File().string()), kOtherFolder);
        for (auto [folderStore, folder] : {std::pair{&store, CurrentGameFolder()}, std::pair{&elsewhere, kOtherFolder}}) {
            EXPECT_EQ(folderStore->Players(), FourthVersionPlayers(reference, folder)) << when;
            for (const QString& player : kPlayers)
                EXPECT_EQ(StoreAnswers(*folderStore, player), FourthVersionAnswers(reference, player, folder))
                    << when << ", " << player.toStdString() << " in " << folder.toStdString();
        }
    }

    ScopedWorkDir dir;
};

TEST_P(UpgradedHistory, AnswersAsTheOlderQueriesDidBeforeAndAfterNewBoards)
{
    const int version = GetParam();
    const QString folder = CurrentGameFolder();
    RunOn(File(), OldHistory(version, folder));
    const fs::path reference = dir.Path() / "reference.db";
    RunOn(reference, OldHistory(version, folder));
    RunOn(reference, StepsAfter(version, folder));

    HistoryStore store;
    ExpectAnswersOf(store, reference, "upgraded");
    EXPECT_EQ(store.TakeNotice(), std::nullopt);

    // New boards: two solved again in the latest game, a new game, and a practice board.
    {
        HistoryRecorder recorder(store, {}, [] { return QDateTime(kToday, QTime(20, 0)); });
        recorder.GameEntered(GameStart::Continued, "Ola", 1);
        recorder.BoardSolved(Scored("Ola", 1, 3, 2, 31));
        recorder.BoardSolved(Scored("Ola", 1, 3, 40, 69));
        recorder.BoardSolved(Scored("Ola", 1, 4, 1, 70));
        recorder.BoardSolved(Scored("Ola", 1, 1, 7, 77)); // a board of this game has a row in another folder
        recorder.BoardSolved(Scored("Ola", 1, 100, 9, 86)); // the game is finished
        recorder.BoardSolved(Scored("Ola", 1, 100, 8, 85)); // and its last board solved again
        recorder.GameEntered(GameStart::Continued, "Ewa", 1);
        recorder.BoardSolved(Scored("Ewa", 1, 1, 5, 45)); // and one a row under another name
        recorder.GameEntered(GameStart::NewGame, "Ewa", 2);
        recorder.BoardSolved(Scored("Ewa", 2, 1, 6, 6));
        recorder.BoardSolved(Practice(5, 9));
        recorder.BoardSolved(Scored("Ewa", 2, 1, 3, 3));
    }
    // The older queries read the new rows from the store's own file.
    ExpectAnswersOf(store, File(), "after new boards");
}

// The sixth step makes the table of boards again so that a board played without the clock can
// have no seconds: every row, index and trigger comes through it as it was.
TEST_F(UpgradedHistory, FromTheFifthVersionKeepsEveryRowAndTakesUntimedBoardsAndGameSeeds)
{
    const QString folder = CurrentGameFolder();
    RunOn(File(), OldHistory(5, folder));
    const QString everyRow = QStringLiteral("SELECT * FROM boards ORDER BY id");
    const QString boardsSchema = QStringLiteral(
        "SELECT type, name FROM sqlite_master WHERE tbl_name = 'boards' AND type <> 'table' ORDER BY name");
    const std::vector<Row> rows = QueryFile(File(), everyRow);
    const std::vector<Row> schema = QueryFile(File(), boardsSchema);
    ASSERT_EQ(rows.size(), kOldRows.size());

    HistoryStore store;
    ASSERT_TRUE(store.IsAvailable());
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    EXPECT_EQ(QueryFile(File(), everyRow), rows);
    EXPECT_EQ(QueryFile(File(), boardsSchema), schema) << "the indexes and the trigger";
    EXPECT_EQ(QueryFile(File(), QStringLiteral("PRAGMA user_version"))[0][0].toInt(), 6);

    // An untimed practice board is written with no seconds and read back as untimed.
    HistoryBoard untimed = Board(QStringLiteral("Nikt"), 12, 0, QDateTime(kToday, QTime(21, 0)));
    untimed.untimed = true;
    untimed.turns = 17;
    store.RecordPractice(untimed);
    const std::vector<HistoryBoard> boards = store.Boards(QStringLiteral("Nikt"));
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_TRUE(boards[0].untimed);
    EXPECT_EQ(boards[0].turns, 17);
    EXPECT_TRUE(QueryFile(File(), QStringLiteral("SELECT seconds FROM boards WHERE player = 'Nikt'"))[0][0].isNull());
    // A scored board always has its seconds.
    EXPECT_THROW(RunOn(File(), {"INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
                                " VALUES ('Ola', 1, NULL, 3, '2026-03-14 10:00:00', 0, 1)"}),
                 std::exception);

    // Game seeds, one per player, slot and folder; a new one replaces the old.
    GameSeed first{};
    first.fill(7);
    GameSeed second{};
    second.fill(9);
    HistoryStore elsewhere(QString::fromStdString(File().string()), kOtherFolder);
    EXPECT_TRUE(store.KeepGameSeed(QStringLiteral("Ola"), 1, first));
    EXPECT_TRUE(elsewhere.KeepGameSeed(QStringLiteral("Ola"), 1, second));
    EXPECT_EQ(store.GameSeedOf(QStringLiteral("Ola"), 1), first);
    EXPECT_EQ(store.GameSeedOf(QStringLiteral("Ola"), 2), std::nullopt);
    EXPECT_EQ(store.GameSeedOf(QStringLiteral("Ewa"), 1), std::nullopt);
    EXPECT_EQ(elsewhere.GameSeedOf(QStringLiteral("Ola"), 1), second);
    EXPECT_TRUE(store.KeepGameSeed(QStringLiteral("Ola"), 1, second));
    EXPECT_EQ(store.GameSeedOf(QStringLiteral("Ola"), 1), second);
    // A game going on keeps its seed; one without a seed takes the fresh one.
    EXPECT_EQ(store.GameSeedKeptOr(QStringLiteral("Ola"), 1, first), second);
    EXPECT_EQ(store.GameSeedKeptOr(QStringLiteral("Ewa"), 4, first), first);
    EXPECT_EQ(store.GameSeedKeptOr(QStringLiteral("Ewa"), 4, second), first);
}

INSTANTIATE_TEST_SUITE_P(History, UpgradedHistory, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& test) { return "from_version_" + std::to_string(test.param); });

} // namespace
} // namespace obrotki::test

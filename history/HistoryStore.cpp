// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history file through Qt SQL's SQLite driver: opening it on first use, its schema, the
// rows of solved boards in one transaction each, and what to do when the file fails.

#include "history/HistoryStore.h"

#include "core/GameState.h"
#include "history/WaitingRows.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <thread>
#include <utility>
#include <signal.h>
#include <array>
#include <cstdint>
#include <vector>

namespace obrotki {

namespace {

constexpr char kDriver[] = "QSQLITE";
// Another copy of the game may be writing its row; with the WAL journal that takes well under
// this time. A history busy for longer keeps the row for the next write, as the save of the
// roster waits for it.
constexpr int kBusyTimeoutMs = 300;
// At the game's quit rows still waiting get a longer wait; the window is gone by then.
constexpr int kQuitBusyTimeoutMs = 2000;
// Rows still waiting then are kept beside the history in "Historia.db.czekajace-<pid>"; a copy
// that takes them in renames the file to "...-<its pid>.<n>" first, so no two copies write them.
constexpr char kKeptRowsInfix[] = ".czekajace-";
constexpr char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
constexpr char kDateFormat[] = "yyyy-MM-dd";
constexpr std::array<const char*, 3> kJournalSuffixes = {"", "-wal", "-shm"};

// SQLite's primary result codes: the file is damaged or is not a database at all; a row breaks
// a rule of the schema.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFormat = 24;
constexpr int kSqliteNotADatabase = 26;
constexpr int kSqliteConstraint = 19;
constexpr int kSqliteMismatch = 20;
constexpr int kSqliteRange = 25;
constexpr int kSqlitePrimaryCodeMask = 0xFF;

// Synchronous NORMAL in WAL mode: a committed row survives the game being killed at any moment
// and the file never tears; only a power cut may lose the last rows. Each commit then costs no
// sync of the disk, so a row is written in well under a millisecond.
constexpr std::array<const char*, 2> kConnectionPragmas = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"};

// The schema grows by steps: each one brings a file from the version before it to the next, and
// "PRAGMA user_version" holds the version a file has reached. A new file takes every step, an
// older one the steps after its version, so every history ends with the same tables. A released
// step never changes; a change of the schema is a new step at the end.
struct SchemaStep {
    std::vector<const char*> statements;
    QStringList newBoardColumns; // the columns the step adds to "boards", in order
    QStringList newGameColumns;  // and to "games"
    // Run after the statements with the game folder of the store that opens the file bound.
    std::vector<const char*> folderStatements = {};
};

const std::vector<SchemaStep> kSchemaSteps = {
    // 1: games and their solved boards.
    {{"CREATE TABLE games ("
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
      "CREATE INDEX games_of_player ON games(player, slot, finished)"},
     {"id", "player", "board", "seconds", "turns", "solved_at", "practice", "game_id"},
     {"id", "player", "slot", "started_at", "last_board", "total_seconds", "finished"}},
    // 2: the par of each board's scramble (NULL while unknown), and whether help was shown.
    {{"ALTER TABLE boards ADD COLUMN par INTEGER CHECK (par >= 0)",
      "ALTER TABLE boards ADD COLUMN par_proven INTEGER NOT NULL DEFAULT 0"
      " CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL))",
      "ALTER TABLE boards ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1))"},
     {"par", "par_proven", "helped"},
     {}},
    // 3: the day of a board of the day, kept once per player and day, and the board set a board
    // came from (its fingerprint; NULL for the set of the game's own directory).
    {{"ALTER TABLE boards ADD COLUMN daily TEXT CHECK (daily IS NULL OR practice = 1)",
      "ALTER TABLE boards ADD COLUMN board_set INTEGER CHECK (board_set >= 0)",
      "CREATE UNIQUE INDEX daily_of_player ON boards(player, daily) WHERE daily IS NOT NULL"},
     {"daily", "board_set"},
     {}},
    // 4: the game folder (its canonical path) of each game and board: one history serves every
    // folder the player plays in, and two folders' players of one name never meet. The rows of
    // an older file, which lay in its game's folder, belong to the folder of the game opening it.
    {{"ALTER TABLE games ADD COLUMN folder TEXT NOT NULL DEFAULT ''",
      "ALTER TABLE boards ADD COLUMN folder TEXT NOT NULL DEFAULT ''",
      "DROP INDEX boards_of_player",
      "CREATE INDEX boards_of_player ON boards(folder, player, practice)",
      "DROP INDEX games_of_player",
      "CREATE INDEX games_of_player ON games(folder, player, slot, finished)",
      "DROP INDEX daily_of_player",
      "CREATE UNIQUE INDEX daily_of_player ON boards(folder, player, daily) WHERE daily IS NOT NULL"},
     {"folder"},
     {"folder"},
     {"UPDATE games SET folder = ?", "UPDATE boards SET folder = ?"}},
    // 5: whether a row counts, kept as the rows are written. A scored board is reported just
    // before its progress is saved in "Stat.dat"; when that save fails (or the game is killed
    // between the two), the player solves the same board of the same game again and it is
    // written a second time. Of the rows of one board of one game of a player of a folder only
    // the last counts; every practice board counts. The trigger marks the earlier rows when a
    // board is written again, and the indexes let the history window's queries read only the
    // rows they show, however long the history. The number of each player's finished games is
    // kept by triggers on the games as well. (The trigger's "+" keeps the planner on the index by
    // game: the player's indexes would have it read every earlier row of the player.)
    {{"ALTER TABLE boards ADD COLUMN counted INTEGER NOT NULL DEFAULT 1 CHECK (counted IN (0, 1))",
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
      " END"},
     {"counted"},
     {}},
    // 6: boards played without the clock, whose seconds are NULL (practice boards only), and the
    // seed of the scored game each player of a folder has in each roster slot, from which its
    // boards are scrambled. SQLite changes no column's constraints in place: the table of boards
    // is made again under the same columns, with its indexes and its trigger.
    {{"CREATE TABLE boards_again ("
      " id INTEGER PRIMARY KEY,"
      " player TEXT NOT NULL,"
      " board INTEGER NOT NULL CHECK (board BETWEEN 1 AND 100),"
      " seconds INTEGER CHECK (seconds >= 0),"
      " turns INTEGER NOT NULL CHECK (turns >= 0),"
      " solved_at TEXT NOT NULL,"
      " practice INTEGER NOT NULL CHECK (practice IN (0, 1)),"
      " game_id INTEGER REFERENCES games(id),"
      " par INTEGER CHECK (par >= 0),"
      " par_proven INTEGER NOT NULL DEFAULT 0 CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL)),"
      " helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1)),"
      " daily TEXT CHECK (daily IS NULL OR practice = 1),"
      " board_set INTEGER CHECK (board_set >= 0),"
      " folder TEXT NOT NULL DEFAULT '',"
      " counted INTEGER NOT NULL DEFAULT 1 CHECK (counted IN (0, 1)),"
      " CHECK ((practice = 1) = (game_id IS NULL)),"
      " CHECK (seconds IS NOT NULL OR practice = 1))",
      "INSERT INTO boards_again SELECT * FROM boards ORDER BY id",
      "DROP TABLE boards",
      "ALTER TABLE boards_again RENAME TO boards",
      "CREATE INDEX boards_of_player ON boards(folder, player, practice)",
      "CREATE UNIQUE INDEX daily_of_player ON boards(folder, player, daily) WHERE daily IS NOT NULL",
      "CREATE INDEX boards_of_game ON boards(game_id, board)",
      "CREATE INDEX counted_by_board ON boards(folder, player, practice, counted, board, seconds)",
      "CREATE INDEX counted_by_day ON boards(folder, player, counted, solved_at)",
      "CREATE TRIGGER board_written_again AFTER INSERT ON boards WHEN NEW.practice = 0 BEGIN"
      " UPDATE boards SET counted = 0 WHERE game_id = NEW.game_id AND board = NEW.board AND +player = NEW.player"
      " AND +folder = NEW.folder AND +practice = 0 AND +counted = 1 AND id < NEW.id;"
      " END",
      "CREATE TABLE game_seeds (folder TEXT NOT NULL, player TEXT NOT NULL, slot INTEGER NOT NULL,"
      " seed BLOB NOT NULL CHECK (length(seed) = 16), PRIMARY KEY (folder, player, slot)) WITHOUT ROWID"},
     {},
     {}},
};
const int kSchemaVersion = static_cast<int>(kSchemaSteps.size());

QString NewConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("obrotki-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

// A failure of the database, thrown only inside the store and handled at its public calls.
class HistoryFailure {
public:
    enum class Kind {
        Damaged,    // the file goes aside and a new history begins
        Unwritable, // the history is off for the run
        Rejected,   // the row is not written; the history goes on
        Busy,       // another connection holds the file: the row waits for the next write
        Newer,      // a newer version of the game wrote the file: it is left alone, the history is off
    };

    HistoryFailure(Kind kind, QString reason) : kind_(kind), reason_(std::move(reason)) {}

    static HistoryFailure Of(const QSqlError& error)
    {
        switch (error.nativeErrorCode().toInt() & kSqlitePrimaryCodeMask) {
        case kSqliteCorrupt:
        case kSqliteFormat:
        case kSqliteNotADatabase: return {Kind::Damaged, error.text()};
        case kSqliteConstraint:
        case kSqliteMismatch:
        case kSqliteRange: return {Kind::Rejected, error.text()};
        case kSqliteBusy:
        case kSqliteLocked: return {Kind::Busy, error.text()};
        default: return {Kind::Unwritable, error.text()};
        }
    }
    static HistoryFailure Unexpected() { return {Kind::Unwritable, QStringLiteral("unexpected error")}; }

    Kind WhatKind() const { return kind_; }
    const QString& Reason() const { return reason_; }

private:
    Kind kind_;
    QString reason_;
};

namespace {

QSqlQuery Run(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw HistoryFailure::Of(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw HistoryFailure::Of(query.lastError());
    return query;
}

// The first column of the first row, or an invalid value when there is no row.
QVariant RunForValue(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = Run(db, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QStringList ColumnsOf(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery query = Run(db, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    QStringList columns;
    while (query.next())
        columns << query.value(0).toString();
    return columns;
}

int SchemaVersion(const QSqlDatabase& db) { return RunForValue(db, QStringLiteral("PRAGMA user_version")).toInt(); }

// The columns the first `steps` steps give "games" and "boards".
struct TableColumns {
    QStringList games;
    QStringList boards;
};

TableColumns ColumnsAfter(int steps)
{
    TableColumns columns;
    for (int step = 0; step < steps; ++step) {
        columns.boards += kSchemaSteps[step].newBoardColumns;
        columns.games += kSchemaSteps[step].newGameColumns;
    }
    return columns;
}

HistoryFailure NotAHistory() { return {HistoryFailure::Kind::Damaged, QStringLiteral("the tables are not those of the history")}; }

// Whether the table's key is "id INTEGER PRIMARY KEY", the rowid, which numbers the rows in the
// order they were written; a definition damaged into an ordinary column leaves every id NULL.
bool KeyIsRowId(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery key = Run(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?) WHERE pk > 0"), {table});
    return key.next() && key.value(0).toString() == QLatin1String("id") &&
           key.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0 && !key.next();
}

// A file at `version` has exactly the columns its steps made, each table keyed by its rowid, or
// it is not a history of this game.
void CheckTables(const QSqlDatabase& db, int version)
{
    const QString games = QStringLiteral("games");
    const QString boards = QStringLiteral("boards");
    const TableColumns expected = ColumnsAfter(version);
    const bool keyed = version <= 0 || (KeyIsRowId(db, games) && KeyIsRowId(db, boards));
    if (ColumnsOf(db, games) != expected.games || ColumnsOf(db, boards) != expected.boards || !keyed)
        throw NotAHistory();
}

// A version this game never wrote is damage, like a torn page: below the first one, or above the
// current one without the tables every step known here made (a newer game only adds steps, so
// its tables begin with these columns). A newer history of this game is left as it is.
void CheckVersion(const QSqlDatabase& db, int version)
{
    if (version < 0)
        throw HistoryFailure(HistoryFailure::Kind::Damaged,
                             QStringLiteral("the file has schema version %1, which no game wrote").arg(version));
    if (version <= kSchemaVersion)
        return;
    const TableColumns known = ColumnsAfter(kSchemaVersion);
    const auto beginsWith = [](const QStringList& columns, const QStringList& first) {
        return columns.size() >= first.size() && columns.mid(0, first.size()) == first;
    };
    if (!beginsWith(ColumnsOf(db, QStringLiteral("games")), known.games) ||
        !beginsWith(ColumnsOf(db, QStringLiteral("boards")), known.boards))
        throw NotAHistory();
    throw HistoryFailure(HistoryFailure::Kind::Newer, QStringLiteral("the file has schema version %1; this game knows up to %2")
                                                          .arg(version)
                                                          .arg(kSchemaVersion));
}

// A file that is neither empty nor a history of a version this game knows or a newer one is
// damage; a newer history is left as it is.
void CheckIsHistory(const QSqlDatabase& db, int version)
{
    CheckVersion(db, version);
    if (version == 0 && RunForValue(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).toInt() != 0)
        throw HistoryFailure(HistoryFailure::Kind::Damaged, QStringLiteral("the file holds another database"));
    CheckTables(db, version);
}

// Runs `statements` as one transaction, rolled back when one of them fails.
template <typename Statements>
void InTransaction(const QSqlDatabase& db, Statements statements)
{
    Run(db, QStringLiteral("BEGIN IMMEDIATE"));
    try {
        statements();
        Run(db, QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Brings an empty file or an older history to the current schema, in the transaction that holds
// the file: another copy of the game may have upgraded it since its version was first read.
void UpgradeSchema(const QSqlDatabase& db, const QString& folder)
{
    const int version = SchemaVersion(db);
    CheckIsHistory(db, version);
    for (int step = version; step < kSchemaVersion; ++step) {
        for (const char* statement : kSchemaSteps[step].statements)
            Run(db, QString::fromLatin1(statement));
        for (const char* statement : kSchemaSteps[step].folderStatements)
            Run(db, QString::fromLatin1(statement), {folder});
    }
    Run(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
}

// The rows of one player of one game folder that count (see the fifth step of the schema).
QString CountedBoards(const QString& columns, const QString& where, const QString& order)
{
    return QStringLiteral("SELECT %1 FROM boards WHERE player = ? AND folder = ? AND counted = 1%2 %3")
        .arg(columns, where.isEmpty() ? QString() : QStringLiteral(" AND ") + where, order);
}

// Runs `rest` with the table "numbers(board)" of the board numbers, for the queries that look
// into an index once for each board instead of reading every row of the player.
QString WithBoardNumbers(const QString& rest)
{
    return QStringLiteral("WITH RECURSIVE numbers(board) AS"
                          " (SELECT 1 UNION ALL SELECT board + 1 FROM numbers WHERE board < %1)%2")
        .arg(kBoardCount)
        .arg(rest);
}

// The table "per_board(board, seconds)": for each board number, the least (`extreme` MIN) or
// the greatest (MAX) seconds of the player's counted scored rows, NULL for a board never solved.
QString PerBoardSeconds(const char* extreme)
{
    return QStringLiteral(", per_board(board, seconds) AS (SELECT board, (%1) FROM numbers)")
        .arg(CountedBoards(QStringLiteral("%1(seconds)").arg(QLatin1String(extreme)),
                           QStringLiteral("practice = 0 AND board = numbers.board"), QString()));
}

// The counted rows of the player's latest game, one per board, in board order: the game of the
// player's scored row written last.
QString LatestGameBoards(const QString& columns)
{
    return QStringLiteral("SELECT %1 FROM boards WHERE id IN"
                          " (SELECT MAX(id) FROM boards WHERE game_id ="
                          " (SELECT game_id FROM boards WHERE player = ? AND folder = ? AND practice = 0"
                          " ORDER BY id DESC LIMIT 1) GROUP BY board) ORDER BY board")
        .arg(columns);
}

// A text after every text that begins with `prefix`, a day (which ends in a digit); an empty or
// null prefix is its own bound.
QString FollowingPrefix(const QString& prefix)
{
    if (prefix.isEmpty())
        return prefix;
    QString following = prefix;
    following.back() = QChar(following.back().unicode() + 1);
    return following;
}

std::optional<ScramblePar> ParOf(const QVariant& moves, const QVariant& proven)
{
    if (moves.isNull())
        return std::nullopt;
    return ScramblePar{moves.toInt(), proven.toInt() != 0};
}

std::vector<BoardTime> BoardTimes(QSqlQuery query)
{
    std::vector<BoardTime> times;
    while (query.next())
        times.push_back({query.value(0).toInt(), query.value(1).toInt()});
    return times;
}

std::optional<BoardTime> FirstBoardTime(QSqlQuery query)
{
    if (!query.next())
        return std::nullopt;
    return BoardTime{query.value(0).toInt(), query.value(1).toInt()};
}

QString TimeText(const QDateTime& time) { return time.toString(QLatin1String(kTimeFormat)); }

// The game a scored board belongs to, begun here when the link names none that exists.
GameId ResolveGame(const QSqlDatabase& db, const HistoryBoard& board, const GameLink& link)
{
    const QVariantList owner = {board.player, board.slot, board.folder};
    if (link.known &&
        RunForValue(db, QStringLiteral("SELECT id FROM games WHERE id = ? AND player = ? AND slot = ? AND folder = ?"),
                    QVariantList{QVariant::fromValue(*link.known)} + owner)
            .isValid())
        return *link.known;
    if (link.start == GameStart::Continued || link.known) {
        // A finished game goes on only with its last board solved again: the game was killed
        // (or its save failed) after the board was written and before the roster held it.
        const QVariant latest = RunForValue(db,
                                            QStringLiteral("SELECT MAX(id) FROM games WHERE player = ? AND slot = ?"
                                                           " AND folder = ? AND (finished = 0 OR last_board = ?)"),
                                            owner + QVariantList{board.boardNo});
        if (!latest.isNull())
            return latest.toLongLong();
    }
    return Run(db, QStringLiteral("INSERT INTO games (player, slot, started_at, folder) VALUES (?, ?, ?, ?)"),
               {board.player, board.slot, TimeText(board.solvedAt), board.folder})
        .lastInsertId()
        .toLongLong();
}

QVariant NullInteger() { return QVariant(QMetaType::fromType<qlonglong>()); }

// The day of a board of the day, when the player has no board of that day yet: the first
// solution of the day is the player's result, a later one is a practice board like any other.
QVariant FirstOfTheDay(const QSqlDatabase& db, const QString& player, const HistoryBoard& board)
{
    const QVariant none{QMetaType::fromType<QString>()};
    if (!board.daily)
        return none;
    const QString day = board.daily->toString(QLatin1String(kDateFormat));
    const bool kept = RunForValue(db, QStringLiteral("SELECT 1 FROM boards WHERE player = ? AND folder = ? AND daily = ?"),
                                  {player, board.folder, day})
                          .isValid();
    return kept ? none : QVariant(day);
}

// The row's id.
std::int64_t InsertBoard(const QSqlDatabase& db, const HistoryBoard& board)
{
    const QString player = board.player.isNull() ? QStringLiteral("") : board.player; // a null text is SQL's NULL
    const QVariant game = board.game ? QVariant::fromValue(*board.game) : NullInteger();
    const QVariant par = board.par ? QVariant(board.par->moves) : NullInteger();
    const QVariant boardSet = board.boardSet ? QVariant::fromValue(qlonglong{*board.boardSet}) : NullInteger();
    const QVariant seconds = board.untimed ? NullInteger() : QVariant(board.seconds);
    return Run(db,
               QStringLiteral("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id,"
                              " par, par_proven, helped, daily, board_set, folder)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {player, board.boardNo, seconds, board.turns, TimeText(board.solvedAt), board.practice ? 1 : 0,
                game, par, board.par && board.par->proven ? 1 : 0, board.helped ? 1 : 0,
                FirstOfTheDay(db, player, board), boardSet, board.folder})
        .lastInsertId()
        .toLongLong();
}

void UpdatePar(const QSqlDatabase& db, std::int64_t rowId, const ScramblePar& par)
{
    Run(db, QStringLiteral("UPDATE boards SET par = ?, par_proven = ? WHERE id = ?"),
        {par.moves, par.proven ? 1 : 0, QVariant::fromValue(rowId)});
}

void UpdateGame(const QSqlDatabase& db, const HistoryBoard& board)
{
    Run(db, QStringLiteral("UPDATE games SET last_board = ?, total_seconds = ?, finished = ? WHERE id = ?"),
        {board.boardNo, board.totalSeconds, board.boardNo == kLastBoard ? 1 : 0, QVariant::fromValue(*board.game)});
}

} // namespace

QString CurrentGameFolder() { return QDir::current().canonicalPath(); }

HistoryStore::HistoryStore(QString path, QString folder, HistoryAccess access)
    : path_(std::move(path)), folder_(std::move(folder)), connection_(NewConnectionName()), access_(access),
      busyTimeoutMs_(kBusyTimeoutMs)
{
}

QVariantList HistoryStore::Owner(const QString& player) const { return {player, folder_}; }

HistoryStore::~HistoryStore()
{
    try {
        TakeCheck();
        if (HasWaitingWrites())
            WriteBeforeQuit();
    } catch (...) {
    }
    CloseConnection();
}

// A last, longer chance for rows that waited for a busy history; what still waits is kept.
void HistoryStore::WriteBeforeQuit()
{
    busyTimeoutMs_ = kQuitBusyTimeoutMs;
    if (state_ == State::Open)
        QSqlQuery(QSqlDatabase::database(connection_, false)).exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(busyTimeoutMs_));
    WriteWaitingRows();
    if (HasWaitingWrites())
        KeepWaitingWrites();
}

namespace {

QString KeptRowsPrefix(const QString& path) { return QFileInfo(path).fileName() + QLatin1String(kKeptRowsInfix); }

// Whether a kept file is being taken in by another running copy of the game.
bool ClaimedByAnotherCopy(const QString& name, const QString& prefix)
{
    const QString rest = name.mid(prefix.size());
    if (!rest.contains(QLatin1Char('.')))
        return false;
    bool number = false;
    const qint64 pid = rest.section(QLatin1Char('.'), 0, 0).toLongLong(&number);
    return number && pid != QCoreApplication::applicationPid() &&
           (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); // EPERM: running under another account
}

} // namespace

void HistoryStore::WriteRowsKeptAtLastQuit()
{
    ClaimKeptRows();
    if (HasWaitingWrites())
        WriteWaitingRows();
}

void HistoryStore::ClaimKeptRows()
{
    const QFileInfo history(path_);
    const QString prefix = KeptRowsPrefix(path_);
    const QDir folder = history.absoluteDir();
    std::vector<WaitingRow> kept;
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*')}, QDir::Files, QDir::Name)) {
        if (ClaimedByAnotherCopy(name, prefix))
            continue;
        const QString claimed = folder.filePath(
            prefix + QStringLiteral("%1.%2").arg(QCoreApplication::applicationPid()).arg(claimed_.size() + 1));
        if (name != QFileInfo(claimed).fileName() && !QFile::rename(folder.filePath(name), claimed))
            continue; // another copy took it first
        claimed_.push_back(claimed);
        QFile file(claimed);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        WaitingWrites writes = WaitingWritesFromJson(file.readAll());
        for (WaitingRow& row : writes.rows)
            if (row.board.folder.isEmpty())
                row.board.folder = folder_;
        std::move(writes.rows.begin(), writes.rows.end(), std::back_inserter(kept));
        if (!waitingPar_)
            waitingPar_ = writes.par;
    }
    waiting_.insert(waiting_.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
}

void HistoryStore::KeepWaitingWrites()
{
    const QString own = path_ + QLatin1String(kKeptRowsInfix) + QString::number(QCoreApplication::applicationPid());
    QDir().mkpath(QFileInfo(own).absolutePath());
    QSaveFile file(own);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(WaitingWritesToJson({waiting_, waitingPar_}));
    if (!file.commit())
        return;
    std::erase(claimed_, own);
    RemoveClaimedFiles();
}

void HistoryStore::RemoveClaimedFiles()
{
    for (const QString& file : std::exchange(claimed_, {}))
        QFile::remove(file);
}

std::optional<HistoryNotice> HistoryStore::TakeNotice() { return std::exchange(notice_, std::nullopt); }

bool HistoryStore::IsAvailable()
{
    TakeCheck();
    return EnsureOpen();
}

// What the check on its own thread left: the file open and fine (perhaps a new one, the damaged
// one set aside), busy (Unopened) or off, and the notice for the player.
struct HistoryStore::BackgroundCheck {
    std::thread thread;
    State state = State::Unopened;
    std::optional<HistoryNotice> notice;
};

// A file not there yet has nothing to check: it is made at the first board, quickly, as before.
void HistoryStore::CheckInBackground(std::function<void()> checked)
{
    if (state_ != State::Unopened || access_ != HistoryAccess::Owner || !QFile::exists(path_))
        return;
    whenChecked_ = std::move(checked);
    if (!checkEnds_)
        checkEnds_ = std::make_unique<QObject>();
    check_ = std::make_unique<BackgroundCheck>();
    state_ = State::Checking;
    check_->thread = std::thread([this, check = check_.get(), ends = checkEnds_.get(), path = path_, folder = folder_] {
        {
            HistoryStore checker(path, folder);
            checker.EnsureOpen();
            check->state = checker.state_;
            check->notice = checker.TakeNotice();
        }
        QMetaObject::invokeMethod(ends, [this] { CheckEnded(); }, Qt::QueuedConnection);
    });
}

void HistoryStore::TakeCheck()
{
    if (!check_)
        return;
    check_->thread.join();
    const std::unique_ptr<BackgroundCheck> check = std::move(check_);
    if (check->notice)
        notice_ = check->notice;
    switch (check->state) {
    case State::Open:
        state_ = State::Unopened; // opened here without checking again
        checked_ = true;
        break;
    case State::Off: state_ = State::Off; break;
    default: state_ = State::Unopened; break; // busy: the next use checks the file itself
    }
}

// The player hears of a notice the check left after a board: now when one was solved during the
// check, otherwise with the first one solved.
void HistoryStore::CheckEnded()
{
    if (!check_)
        return; // taken in already, by a query
    TakeCheck();
    const bool boardsWaited = HasWaitingWrites();
    WriteWaitingRowsNow();
    if (boardsWaited && whenChecked_)
        whenChecked_();
}

bool HistoryStore::EnsureOpen()
{
    if (state_ == State::Unopened) {
        if (const auto failure = TryOpen())
            Handle(*failure);
    }
    return state_ == State::Open;
}

std::optional<HistoryFailure> HistoryStore::TryOpen()
{
    try {
        OpenConnection();
        PrepareSchema();
        state_ = State::Open;
        return std::nullopt;
    } catch (const HistoryFailure& failure) {
        return failure;
    } catch (...) {
        return HistoryFailure::Unexpected();
    }
}

void HistoryStore::OpenConnection()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QString::fromLatin1(kDriver), connection_);
    if (!db.isValid())
        throw HistoryFailure(HistoryFailure::Kind::Unwritable, QStringLiteral("Qt SQL has no SQLite driver"));
    QDir().mkpath(QFileInfo(path_).absolutePath()); // the state folder is made with the first history in it
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs_));
    if (!db.open())
        throw HistoryFailure::Of(db.lastError());
}

// Checks the file before anything is written to it: a file that is not a whole history of this
// game is damaged, one of a newer version of the game is left as it is, even its journal mode,
// and an empty or older one is brought to the current schema. The whole check compares each
// index with its table too: a damaged index passes the quick one, and the queries that read
// through it would silently leave out the rows it lost.
void HistoryStore::PrepareSchema()
{
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (access_ == HistoryAccess::Reader) {
        PrepareToRead(db);
        return;
    }
    if (!std::exchange(checked_, false)) { // checked on another thread just before
        const QString check = RunForValue(db, QStringLiteral("PRAGMA integrity_check")).toString();
        if (check != QLatin1String("ok"))
            throw HistoryFailure(HistoryFailure::Kind::Damaged, check);
    }
    const int version = SchemaVersion(db);
    CheckIsHistory(db, version);
    for (const char* pragma : kConnectionPragmas)
        Run(db, QString::fromLatin1(pragma));
    if (RunForValue(db, QStringLiteral("PRAGMA journal_mode")).toString() != QLatin1String("wal"))
        throw HistoryFailure(HistoryFailure::Kind::Unwritable, QStringLiteral("the WAL journal cannot be used"));
    if (version != kSchemaVersion)
        InTransaction(db, [&] { UpgradeSchema(db, folder_); });
}

// The owner's store checked the file when it opened it; a reader only makes sure the file is
// still a history it can read (another copy of the game may have replaced it since).
void HistoryStore::PrepareToRead(const QSqlDatabase& db)
{
    Run(db, QStringLiteral("PRAGMA query_only = 1"));
    const int version = SchemaVersion(db);
    CheckIsHistory(db, version);
    if (version != kSchemaVersion)
        throw HistoryFailure(HistoryFailure::Kind::Unwritable,
                             QStringLiteral("the file has schema version %1, not %2").arg(version).arg(kSchemaVersion));
}

void HistoryStore::CloseConnection()
{
    if (!QSqlDatabase::contains(connection_))
        return;
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

void HistoryStore::Handle(const HistoryFailure& failure)
{
    switch (failure.WhatKind()) {
    case HistoryFailure::Kind::Damaged:
        if (access_ == HistoryAccess::Reader) { // the owner's store sets the file aside when it meets the damage
            TurnOff(failure.Reason());
            break;
        }
        CloseConnection();
        SetAsideAndBeginAgain(failure.Reason());
        break;
    case HistoryFailure::Kind::Unwritable: TurnOff(failure.Reason()); break;
    case HistoryFailure::Kind::Newer: TurnOff(failure.Reason(), HistoryNotice::Kind::Newer); break;
    case HistoryFailure::Kind::Rejected:
        if (state_ != State::Open) // a file whose schema refuses to be made is no history
            TurnOff(failure.Reason());
        break;
    case HistoryFailure::Kind::Busy:
        if (state_ != State::Open) { // opened again at the next write
            CloseConnection();
            state_ = State::Unopened;
        }
        break;
    }
}

QString HistoryStore::FreeAsideName() const
{
    const QString first =
        path_ + QLatin1String(kDamagedHistorySuffix) + QDate::currentDate().toString(QLatin1String(kDateFormat));
    QString name = first;
    for (int n = 2; QFile::exists(name) || QFile::exists(name + QLatin1String("-wal")); ++n)
        name = first + QStringLiteral("-%1").arg(n);
    return name;
}

// The damaged file goes aside together with its journal, which must never meet a new file of
// the same name: SQLite would replay it into the new history.
void HistoryStore::SetAsideAndBeginAgain(const QString& reason)
{
    const QString aside = FreeAsideName();
    for (const char* suffix : kJournalSuffixes) {
        const QString from = path_ + QLatin1String(suffix);
        if (QFile::exists(from) && !QFile::rename(from, aside + QLatin1String(suffix)) && !QFile::remove(from)) {
            TurnOff(reason);
            return;
        }
    }
    notice_ = HistoryNotice{HistoryNotice::Kind::SetAside, aside, reason};
    state_ = State::Unopened;
    if (const auto failure = TryOpen())
        TurnOff(failure->Reason());
}

void HistoryStore::TurnOff(const QString& reason, HistoryNotice::Kind why)
{
    CloseConnection();
    state_ = State::Off;
    notice_ = HistoryNotice{why, QString(), reason};
}

template <typename Write>
HistoryStore::WriteResult HistoryStore::WriteInTransaction(Write write)
{
    constexpr int kAttempts = 2; // the second one in a new file, after a damaged one was set aside
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!EnsureOpen())
            return state_ == State::Unopened || state_ == State::Checking ? WriteResult::Busy : WriteResult::Dropped;
        std::optional<HistoryFailure> failure;
        try {
            const QSqlDatabase db = QSqlDatabase::database(connection_, false);
            InTransaction(db, [&] { write(db); });
        } catch (const HistoryFailure& f) {
            failure = f;
        } catch (...) {
            failure = HistoryFailure::Unexpected();
        }
        if (!failure)
            return WriteResult::Written;
        Handle(*failure);
        if (failure->WhatKind() == HistoryFailure::Kind::Busy)
            return WriteResult::Busy;
        if (failure->WhatKind() == HistoryFailure::Kind::Rejected)
            return WriteResult::Dropped;
    }
    return WriteResult::Dropped;
}

template <typename Result, typename Query>
Result HistoryStore::Read(Query query, Result nothing)
{
    TakeCheck();
    if (HasWaitingWrites())
        WriteWaitingRows();
    if (!EnsureOpen())
        return nothing;
    std::optional<HistoryFailure> failure;
    try {
        return query(QSqlDatabase::database(connection_, false));
    } catch (const HistoryFailure& f) {
        failure = f;
    } catch (...) {
        failure = HistoryFailure::Unexpected();
    }
    Handle(*failure);
    return nothing;
}

std::optional<GameId> HistoryStore::RecordScored(HistoryBoard board, const GameLink& link)
{
    board.practice = false;
    if (board.folder.isEmpty())
        board.folder = folder_;
    waiting_.push_back({std::move(board), link});
    return WriteWaitingRows();
}

void HistoryStore::RecordPractice(const HistoryBoard& board)
{
    HistoryBoard practice = board;
    practice.practice = true;
    practice.game.reset();
    if (practice.folder.isEmpty())
        practice.folder = folder_;
    waiting_.push_back({std::move(practice), std::nullopt});
    WriteWaitingRows();
}

// A par found while its board still waits goes in with the row; a par for a written row is an
// update of its own, which waits for a busy history as rows do.
void HistoryStore::RecordPar(int boardNo, const ScramblePar& par)
{
    if (!waiting_.empty()) {
        if (HistoryBoard& last = waiting_.back().board; last.boardNo == boardNo)
            last.par = par;
        return;
    }
    if (!lastWritten_ || lastWritten_->boardNo != boardNo)
        return;
    waitingPar_ = WaitingPar{lastWritten_->id, par};
    WriteWaitingRows();
}

bool HistoryStore::HasWaitingRows() const { return !waiting_.empty(); }

void HistoryStore::WriteWaitingRowsNow()
{
    TakeCheck();
    if (HasWaitingWrites())
        WriteWaitingRows();
}

bool HistoryStore::HasWaitingWrites() const { return !waiting_.empty() || waitingPar_; }

// The rows go in the order the boards were solved, in one transaction: a board that waited
// reaches its game before the boards after it. A row the history refuses, or a history that is
// off, takes the waiting rows with it; a busy one keeps them all.
std::optional<GameId> HistoryStore::WriteWaitingRows()
{
    std::optional<GameId> game;
    std::optional<WrittenRow> written;
    const WriteResult result = WriteInTransaction([&](const QSqlDatabase& db) {
        if (waitingPar_)
            UpdatePar(db, waitingPar_->rowId, waitingPar_->par);
        for (WaitingRow& row : waiting_) {
            if (row.link)
                row.board.game = ResolveGame(db, row.board, *row.link);
            written = WrittenRow{row.board.boardNo, InsertBoard(db, row.board)};
            if (row.link)
                UpdateGame(db, row.board);
            game = row.board.game;
        }
    });
    if (result == WriteResult::Busy)
        return std::nullopt;
    RemoveClaimedFiles(); // their rows are written now, or they never will be
    if (!waiting_.empty()) // the board recorded last is written now, or it never will be
        lastWritten_ = result == WriteResult::Written ? written : std::nullopt;
    waiting_.clear();
    waitingPar_.reset();
    return result == WriteResult::Written ? game : std::nullopt;
}

namespace {

// The statements that copy the attached history's rows in: its games under ids after this
// file's (the offset bound), its boards under new ids, pointing at their games.
QStringList AddingStatements()
{
    const TableColumns columns = ColumnsAfter(kSchemaVersion);
    QStringList gameValues = columns.games;
    gameValues.replace(gameValues.indexOf(QStringLiteral("id")), QStringLiteral("id + ?"));
    QStringList boardColumns = columns.boards;
    boardColumns.removeAll(QStringLiteral("id"));
    QStringList boardValues = boardColumns;
    boardValues.replace(boardValues.indexOf(QStringLiteral("game_id")), QStringLiteral("game_id + ?"));
    boardValues.replace(boardValues.indexOf(QStringLiteral("daily")),
                        QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM main.boards AS kept WHERE kept.folder = o.folder"
                                       " AND kept.player = o.player AND kept.daily = o.daily) THEN NULL ELSE daily END"));
    return {QStringLiteral("INSERT INTO main.games (%1) SELECT %2 FROM other.games ORDER BY id")
                .arg(columns.games.join(QStringLiteral(", ")), gameValues.join(QStringLiteral(", "))),
            QStringLiteral("INSERT INTO main.boards (%1) SELECT %2 FROM other.boards AS o ORDER BY id")
                .arg(boardColumns.join(QStringLiteral(", ")), boardValues.join(QStringLiteral(", ")))};
}

} // namespace

bool HistoryStore::AddRowsOf(const QString& otherFile)
{
    HistoryStore other(otherFile, folder_);
    if (!other.IsAvailable() || !IsAvailable())
        return false;
    other.CloseConnection();
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    std::optional<HistoryFailure> failure;
    try {
        Run(db, QStringLiteral("ATTACH DATABASE ? AS other"), {otherFile});
        try {
            InTransaction(db, [&] {
                const QVariant offset = RunForValue(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM main.games"));
                const QStringList statements = AddingStatements();
                Run(db, statements[0], {offset});
                Run(db, statements[1], {offset});
            });
        } catch (...) {
            QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE other"));
            throw;
        }
        Run(db, QStringLiteral("DETACH DATABASE other"));
        return true;
    } catch (const HistoryFailure& f) {
        failure = f;
    } catch (...) {
        failure = HistoryFailure::Unexpected();
    }
    Handle(*failure);
    return false;
}

QStringList HistoryStore::Players()
{
    QStringList players = Read(
        [this](const QSqlDatabase& db) {
            // Each name through the index, from the least one up, never the rows between them.
            QSqlQuery query = Run(db,
                                  QStringLiteral("WITH RECURSIVE names(player) AS ("
                                                 " SELECT MIN(player) FROM boards WHERE folder = ? AND player > ''"
                                                 " UNION ALL SELECT (SELECT MIN(player) FROM boards"
                                                 " WHERE folder = ? AND player > names.player)"
                                                 " FROM names WHERE names.player IS NOT NULL)"
                                                 " SELECT player FROM names WHERE player IS NOT NULL"),
                                  {folder_, folder_});
            QStringList names;
            while (query.next())
                names << query.value(0).toString();
            return names;
        },
        QStringList());
    std::sort(players.begin(), players.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return players;
}

std::vector<BoardTime> HistoryStore::LastGameBoards(const QString& player)
{
    return Read(
        [&](const QSqlDatabase& db) {
            return BoardTimes(Run(db, LatestGameBoards(QStringLiteral("board, seconds")), Owner(player)));
        },
        std::vector<BoardTime>());
}

std::vector<BoardTurns> HistoryStore::LastGameTurns(const QString& player)
{
    return Read(
        [&](const QSqlDatabase& db) {
            QSqlQuery query = Run(db, LatestGameBoards(QStringLiteral("board, turns, par, par_proven")), Owner(player));
            std::vector<BoardTurns> boards;
            while (query.next())
                boards.push_back({query.value(0).toInt(), query.value(1).toInt(), ParOf(query.value(2), query.value(3))});
            return boards;
        },
        std::vector<BoardTurns>());
}

std::vector<BoardTime> HistoryStore::BestPerBoard(const QString& player)
{
    return Read(
        [&](const QSqlDatabase& db) {
            return BoardTimes(Run(db,
                                  WithBoardNumbers(PerBoardSeconds("MIN") +
                                                   QStringLiteral(" SELECT board, seconds FROM per_board"
                                                                  " WHERE seconds IS NOT NULL ORDER BY board")),
                                  Owner(player)));
        },
        std::vector<BoardTime>());
}

PlayerFigures HistoryStore::Figures(const QString& player, QDate today)
{
    return Read(
        [&](const QSqlDatabase& db) {
            PlayerFigures figures;
            QSqlQuery games = Run(
                db,
                QStringLiteral("SELECT (SELECT games FROM finished_games WHERE player = ? AND folder = ?),"
                               " (SELECT MIN(total_seconds) FROM games WHERE player = ? AND folder = ? AND finished = 1)"),
                Owner(player) + Owner(player));
            if (games.next()) {
                figures.gamesFinished = games.value(0).toInt();
                if (!games.value(1).isNull())
                    figures.bestTotal = games.value(1).toInt();
            }
            // The range on the time reads only the day's rows through the index.
            const QString day = today.toString(QLatin1String(kDateFormat));
            figures.solvedToday =
                RunForValue(db,
                            CountedBoards(QStringLiteral("COUNT(*)"),
                                          QStringLiteral("solved_at BETWEEN ? AND ? AND substr(solved_at, 1, 10) = ?"),
                                          QString()),
                            Owner(player) + QVariantList{day, FollowingPrefix(day), day})
                    .toInt();
            // The least or the greatest seconds of any board, then the first row written of those.
            const auto ranked = [&](const char* extreme) -> std::optional<BoardTime> {
                const QVariant seconds = RunForValue(
                    db, WithBoardNumbers(PerBoardSeconds(extreme) + QStringLiteral(" SELECT %1(seconds) FROM per_board")
                                                                        .arg(QLatin1String(extreme))),
                    Owner(player));
                if (seconds.isNull())
                    return std::nullopt;
                const QString first = CountedBoards(QStringLiteral("MIN(id)"),
                                                    QStringLiteral("practice = 0 AND board = numbers.board AND seconds = ?"),
                                                    QString());
                return FirstBoardTime(
                    Run(db,
                        WithBoardNumbers(QStringLiteral(" SELECT board, seconds FROM boards WHERE id = (SELECT MIN((%1)) FROM numbers)")
                                             .arg(first)),
                        Owner(player) + QVariantList{seconds}));
            };
            figures.fastest = ranked("MIN");
            figures.slowest = ranked("MAX");
            return figures;
        },
        PlayerFigures());
}

bool HistoryStore::ReadBoards(const QString& player, const BoardReader& read)
{
    return Read(
        [&](const QSqlDatabase& db) {
            QSqlQuery query = Run(db,
                                  CountedBoards(QStringLiteral("board, seconds, turns, solved_at, practice, game_id,"
                                                               " par, par_proven, helped, daily, board_set"),
                                                QString(), QStringLiteral("ORDER BY id")),
                                  Owner(player));
            HistoryBoard board;
            board.player = player;
            while (query.next()) {
                board.boardNo = query.value(0).toInt();
                board.seconds = query.value(1).toInt();
                board.untimed = query.value(1).isNull();
                board.turns = query.value(2).toInt();
                board.practice = query.value(4).toInt() != 0;
                board.game = query.value(5).isNull() ? std::nullopt : std::optional<GameId>(query.value(5).toLongLong());
                board.par = ParOf(query.value(6), query.value(7));
                board.helped = query.value(8).toInt() != 0;
                board.daily = query.value(9).isNull() ? std::nullopt
                                                      : std::optional<QDate>(QDate::fromString(
                                                            query.value(9).toString(), QLatin1String(kDateFormat)));
                board.boardSet = query.value(10).isNull()
                                     ? std::nullopt
                                     : std::optional<std::uint32_t>(static_cast<std::uint32_t>(query.value(10).toLongLong()));
                if (!read(board, query.value(3).toString()))
                    return false;
            }
            return true;
        },
        false);
}

std::vector<HistoryBoard> HistoryStore::Boards(const QString& player)
{
    std::vector<HistoryBoard> boards;
    const bool read = ReadBoards(player, [&](const HistoryBoard& board, const QString& solvedAt) {
        boards.push_back(board);
        boards.back().solvedAt = QDateTime::fromString(solvedAt, QLatin1String(kTimeFormat));
        return true;
    });
    if (!read)
        boards.clear();
    return boards;
}

int HistoryStore::BoardCount(const QString& player)
{
    return Read([&](const QSqlDatabase& db) {
        return RunForValue(db, CountedBoards(QStringLiteral("COUNT(*)"), QString(), QString()), Owner(player)).toInt();
    }, 0);
}

namespace {

QByteArray SeedBytes(const GameSeed& seed)
{
    return QByteArray(reinterpret_cast<const char*>(seed.data()), static_cast<qsizetype>(seed.size()));
}

std::optional<GameSeed> SeedFromBytes(const QByteArray& bytes)
{
    GameSeed seed{};
    if (bytes.size() != static_cast<qsizetype>(seed.size()))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), seed.begin());
    return seed;
}

} // namespace

bool HistoryStore::KeepGameSeed(const QString& player, int slot, const GameSeed& seed)
{
    TakeCheck(); // a check still running would leave the game without its seed
    const WriteResult result = WriteInTransaction([&](const QSqlDatabase& db) {
        Run(db, QStringLiteral("INSERT OR REPLACE INTO game_seeds (folder, player, slot, seed) VALUES (?, ?, ?, ?)"),
            {folder_, player, slot, SeedBytes(seed)});
    });
    return result == WriteResult::Written;
}

std::optional<GameSeed> HistoryStore::GameSeedKeptOr(const QString& player, int slot, const GameSeed& fresh)
{
    TakeCheck();
    std::optional<GameSeed> seed;
    const WriteResult result = WriteInTransaction([&](const QSqlDatabase& db) {
        Run(db, QStringLiteral("INSERT OR IGNORE INTO game_seeds (folder, player, slot, seed) VALUES (?, ?, ?, ?)"),
            {folder_, player, slot, SeedBytes(fresh)});
        seed = SeedFromBytes(
            RunForValue(db, QStringLiteral("SELECT seed FROM game_seeds WHERE folder = ? AND player = ? AND slot = ?"),
                        {folder_, player, slot})
                .toByteArray());
    });
    return result == WriteResult::Written ? seed : std::nullopt;
}

std::optional<GameSeed> HistoryStore::GameSeedOf(const QString& player, int slot)
{
    return Read(
        [&](const QSqlDatabase& db) {
            return SeedFromBytes(
                RunForValue(db, QStringLiteral("SELECT seed FROM game_seeds WHERE folder = ? AND player = ? AND slot = ?"),
                            {folder_, player, slot})
                    .toByteArray());
        },
        std::optional<GameSeed>());
}

std::vector<DailyResult> HistoryStore::DailyResults(const QString& player)
{
    return Read(
        [&](const QSqlDatabase& db) {
            QSqlQuery query = Run(db,
                                  QStringLiteral("SELECT daily, seconds, turns FROM boards"
                                                 " WHERE player = ? AND folder = ? AND daily IS NOT NULL ORDER BY daily"),
                                  Owner(player));
            std::vector<DailyResult> results;
            while (query.next())
                results.push_back({QDate::fromString(query.value(0).toString(), QLatin1String(kDateFormat)),
                                   query.value(1).toInt(), query.value(2).toInt()});
            return results;
        },
        std::vector<DailyResult>());
}

} // namespace obrotki

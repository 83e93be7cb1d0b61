// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The player's history: every solved board in the SQLite file "Historia.db" (the game's lies in
// the player's state folder, see HistoryHome), under the game folder it was played in, grouped
// into the scored games it belongs to, the seed each scored game's scrambles are drawn from, and
// the figures the history window shows. The game never depends on it: the store opens its file on
// first use, never throws, and when it cannot write it turns itself off for the run. What went
// wrong is kept as a notice that the caller takes once and words for the player.

#include "core/GameSeed.h"
#include "core/RoundEvents.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QSqlDatabase;

namespace obrotki {

inline constexpr char kHistoryFileName[] = "Historia.db";
// A damaged history is renamed to its name with this suffix and the date, e.g.
// "Historia.db.uszkodzona-2026-03-14" (and "-2", "-3", ... should that name be taken).
inline constexpr char kDamagedHistorySuffix[] = ".uszkodzona-";

using GameId = std::int64_t;

// One solved board as the history keeps it.
struct HistoryBoard {
    QString player; // a practice board belongs to the player who last entered a game, if any
    int boardNo = 0;
    int seconds = 0; // as counted for the game's total (practice: the round's time)
    bool untimed = false; // a practice board played without the clock: no seconds (NULL in the file)
    int turns = 0;
    QDateTime solvedAt;
    bool practice = false;
    int slot = 0;                   // scored boards: the roster slot of the game
    std::uint16_t totalSeconds = 0; // scored boards: the game's total after this board
    std::optional<GameId> game;     // scored boards: the game they belong to
    std::optional<ScramblePar> par; // when known
    bool helped = false;            // a hint or the solution was shown
    // Practice boards: the day whose board of the day this was, kept on the player's first
    // solution of that day only.
    std::optional<QDate> daily;
    std::optional<std::uint32_t> boardSet; // the fingerprint of another set; none for the directory's own
    QString folder; // the game folder the board was played in; empty: the store's own
};

// The result of a player's board of the day: the first solution of that day.
struct DailyResult {
    QDate day;
    int seconds = 0;
    int turns = 0;
    friend bool operator==(const DailyResult&, const DailyResult&) = default;
};

// Which scored game a board belongs to: a known one, or the one its start names. A new game
// begins a game; a continued one goes on with the latest unfinished game of the same name and
// roster slot, or begins one when there is none (the history may be younger than the roster).
// A finished game goes on only with its last board solved again (its save did not complete).
struct GameLink {
    GameStart start = GameStart::Continued;
    std::optional<GameId> known;
};

// A solved board not yet written, waiting for a busy history; scored boards carry their game's link.
struct WaitingRow {
    HistoryBoard board;
    std::optional<GameLink> link;
};

// A par for a row already written, waiting for a busy history.
struct WaitingPar {
    std::int64_t rowId = 0;
    ScramblePar par;
};

struct BoardTime {
    int boardNo = 0;
    int seconds = 0;
    friend bool operator==(const BoardTime&, const BoardTime&) = default;
};

// The player's turns on one board beside the par of its scramble, when that is known.
struct BoardTurns {
    int boardNo = 0;
    int turns = 0;
    std::optional<ScramblePar> par;
    friend bool operator==(const BoardTurns&, const BoardTurns&) = default;
};

// The figures of one player. Bests and the fastest and slowest board count scored boards
// only; "today" counts practice boards too.
struct PlayerFigures {
    int gamesFinished = 0;
    std::optional<int> bestTotal; // the least total of a finished game
    int solvedToday = 0;
    std::optional<BoardTime> fastest;
    std::optional<BoardTime> slowest;
    friend bool operator==(const PlayerFigures&, const PlayerFigures&) = default;
};

// What the player is told once about the history.
struct HistoryNotice {
    enum class Kind {
        SetAside,  // the file was damaged; it was renamed to `file` and a new history began
        TurnedOff, // the file cannot be written (read-only directory, full disk, ...): off for the run
        Newer,     // a newer version of the game wrote the file: it is left as it is, off for the run
    };
    Kind kind = Kind::TurnedOff;
    QString file;   // SetAside: the name the damaged file now has
    QString reason; // the database's own words, for the curious
};

class HistoryFailure; // what went wrong inside the store; it never leaves it

// The game folder whose players and games a store keeps apart from other folders': the working
// directory, by its canonical path.
QString CurrentGameFolder();

// How a store opens its file. The game's own store checks the whole file before anything is
// written to it, sets a damaged one aside and brings an older one to the current schema. A reader
// on another thread (the export) opens a file that store has checked already: it reads only, and
// a file that is not a history of the current schema turns the reader off, never goes aside.
enum class HistoryAccess { Owner, Reader };

class HistoryStore {
public:
    // The file is `path` (by default "Historia.db" in the working directory); nothing is
    // opened until the first call that needs it. Rows are written under `folder`, and every
    // query reads that folder's rows alone.
    explicit HistoryStore(QString path = QString::fromLatin1(kHistoryFileName), QString folder = CurrentGameFolder(),
                          HistoryAccess access = HistoryAccess::Owner);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Each board is one transaction. A scored board returns the game it was written to;
    // nothing is returned when the history is off or the row could not be written. Another
    // copy of the game may hold the file: the write waits a few hundred milliseconds at most,
    // then the row waits in memory and goes in with the next write or query. At the store's
    // end (the game's quit) waiting rows are given a last, longer wait; rows still waiting
    // then are kept in a small file beside the history, for the next start to write.
    std::optional<GameId> RecordScored(HistoryBoard board, const GameLink& link);
    void RecordPractice(const HistoryBoard& board);
    // The par of the board recorded last by this store, found after the board was solved; it
    // goes to that board's row when the board has number `boardNo`, and nowhere otherwise.
    void RecordPar(int boardNo, const ScramblePar& par);
    // True while rows wait for a busy history.
    bool HasWaitingRows() const;
    // Writes the rows waiting for a busy history now, as the next write or query would: a reader
    // of the file on another thread sees them then.
    void WriteWaitingRowsNow();
    // Writes the rows that still waited for a busy history when an earlier run quit, kept in the
    // history's folder since; the history is opened only when there are some.
    void WriteRowsKeptAtLastQuit();

    // Opens and checks the file on a thread of its own (the whole check of a long history takes
    // seconds), when it is not open yet; the store's thread needs a running event loop, which
    // hears the end of the check. Boards recorded meanwhile wait in memory, as they do for a
    // busy history, and are written once the check has passed; a query meanwhile waits for the
    // check. `checked` is called on the store's thread after the check's end has been taken in
    // (and the waiting rows written): the notice it may have left is there to be taken.
    void CheckInBackground(std::function<void()> checked = {});

    // The queries below count one row per board of a game, the last one written: a board whose
    // progress did not reach "Stat.dat" is solved again in the same game and written again.
    // Every practice board counts.

    // The names in the history, sorted.
    QStringList Players();
    // Every board of the player's latest game, in board order.
    std::vector<BoardTime> LastGameBoards(const QString& player);
    // The turns and the par of every board of the player's latest game, in board order.
    std::vector<BoardTurns> LastGameTurns(const QString& player);
    // The least seconds of each board the player has solved in a game, in board order.
    std::vector<BoardTime> BestPerBoard(const QString& player);
    PlayerFigures Figures(const QString& player, QDate today);
    // Every counted row of the player, oldest first.
    std::vector<HistoryBoard> Boards(const QString& player);
    // The same rows one by one, for the export: each with its time of solving as the history
    // keeps it, local time as "yyyy-MM-dd HH:mm:ss" (`solvedAt` stays empty), until `read`
    // returns false. False when `read` stopped or the history could not be read.
    using BoardReader = std::function<bool(const HistoryBoard& board, const QString& solvedAt)>;
    bool ReadBoards(const QString& player, const BoardReader& read);
    // How many rows of the player count.
    int BoardCount(const QString& player);
    // The player's results of the boards of the day, one a day, in the order of the days.
    std::vector<DailyResult> DailyResults(const QString& player);

    // The seed of the scored game of `player` in roster `slot` of this folder, in place of any
    // earlier one: written at once (after the background check, if one runs), never waiting for a
    // busy history. False when it was not written: the game then has no seed to go on with.
    bool KeepGameSeed(const QString& player, int slot, const GameSeed& seed);
    // The seed kept for that game, if any.
    std::optional<GameSeed> GameSeedOf(const QString& player, int slot);
    // The seed kept for that game, or `fresh`, kept now when it had none, in one transaction (a
    // busy history can never have the kept seed replaced); none when the history cannot answer.
    std::optional<GameSeed> GameSeedKeptOr(const QString& player, int slot, const GameSeed& fresh);

    // Adds every game and board of the history in `otherFile`, of this schema, each under the
    // folder it holds, in one transaction; a board of the day the player already has here is
    // kept as a practice board. False when nothing could be added.
    bool AddRowsOf(const QString& otherFile);

    // The file and the game folder, for a store of the same history on another thread (a
    // store, like its connection, serves the thread that made it).
    const QString& Path() const { return path_; }
    const QString& Folder() const { return folder_; }

    // False once the history is off for the run. Opens the file if it is not open yet.
    bool IsAvailable();
    // The notice not yet taken, once.
    std::optional<HistoryNotice> TakeNotice();

private:
    enum class State { Unopened, Checking, Open, Off };
    struct BackgroundCheck;
    enum class WriteResult { Written, Busy, Dropped };

    // The board recorded last, once its row is written.
    struct WrittenRow {
        int boardNo = 0;
        std::int64_t id = 0;
    };

    bool EnsureOpen();
    // The background check's end taken in, after waiting for its thread if need be.
    void TakeCheck();
    void CheckEnded();
    std::optional<HistoryFailure> TryOpen();
    void OpenConnection();
    void PrepareSchema();
    void PrepareToRead(const QSqlDatabase& db);
    void CloseConnection();
    void Handle(const HistoryFailure& failure);
    QString FreeAsideName() const;
    void SetAsideAndBeginAgain(const QString& reason);
    void TurnOff(const QString& reason, HistoryNotice::Kind why = HistoryNotice::Kind::TurnedOff);
    // Runs `write` in one transaction; should the file turn out damaged, it is set aside and
    // the write is tried once more in the new one.
    template <typename Write>
    WriteResult WriteInTransaction(Write write);
    bool HasWaitingWrites() const;
    std::optional<GameId> WriteWaitingRows();
    void WriteBeforeQuit();
    // The kept files of earlier runs, taken in before the rows of this one.
    void ClaimKeptRows();
    void KeepWaitingWrites();
    void RemoveClaimedFiles();
    // Runs a query; after any failure the result is `nothing`.
    template <typename Result, typename Query>
    Result Read(Query query, Result nothing);
    // The values that pick a player of this store's folder.
    QVariantList Owner(const QString& player) const;

    QString path_;
    QString folder_;
    QString connection_;
    HistoryAccess access_;
    State state_ = State::Unopened;
    std::optional<HistoryNotice> notice_;
    std::vector<WaitingRow> waiting_;
    std::optional<WaitingPar> waitingPar_;
    std::optional<WrittenRow> lastWritten_;
    int busyTimeoutMs_;
    std::vector<QString> claimed_; // kept files whose rows now wait in memory
    bool checked_ = false;          // the background check has checked the file the next opening opens
    std::unique_ptr<BackgroundCheck> check_;
    std::unique_ptr<QObject> checkEnds_; // on the store's thread, where the check's end is told
    std::function<void()> whenChecked_;
};

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/HistoryHarness.h"

#include "history/HistoryStore.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace obrotki::fuzz {

namespace {

// The first 100 bytes of an SQLite file are its header, which SQLite itself rewrites when the
// journal mode changes; the pages after it are the history's.
constexpr std::size_t kHeaderSize = 100;
// RunHistoryInput cuts the list of players found in the input to this many, which bounds the
// questions asked of a file that names a great many.
constexpr int kPlayersAsked = 3;
constexpr int kSlot = 7;
// Letters outside ASCII, so the name has to survive being written and read back as more than plain
// bytes.
const QString kPlayer = QStringLiteral("Żółć");
// A fixed moment, so the same input records the same rows in each run. At noon, the seconds added
// in Scored cannot carry a board into another day.
const QDateTime kSolvedAt(QDate(2026, 3, 14), QTime(12, 0));

bool IsHistoryFile(const std::string& name)
{
    const std::string history = kHistoryFileName;
    // The file and SQLite's two companions of write-ahead logging must match exactly; a file set
    // aside may carry anything after the suffix.
    return name == history || name == history + "-wal" || name == history + "-shm" ||
           name.starts_with(history + kDamagedHistorySuffix);
}

// The sizes are compared first, so the walk over `a` cannot run past the end of `b`. Files of up
// to 100 bytes are all header: two of 60 bytes count as the same whatever they hold.
bool SamePages(const Bytes& a, std::span<const std::uint8_t> b)
{
    return a.size() == b.size() &&
           (a.size() <= kHeaderSize || std::equal(a.begin() + kHeaderSize, a.end(), b.begin() + kHeaderSize));
}

// What the first opening found: the notice must tell what happened to the file.
void CheckOpening(HistoryStore& store, std::span<const std::uint8_t> input)
{
    const bool available = store.IsAvailable();
    const std::optional<HistoryNotice> notice = store.TakeNotice();
    if (!notice) {
        Check(available, "the history is off without a notice");
        return;
    }
    // Taking the notice must also clear it: the store has only one to give for this opening.
    Check(!store.TakeNotice(), "a notice taken twice");
    switch (notice->kind) {
    case HistoryNotice::Kind::SetAside: {
        const auto aside = ReadWholeFile(notice->file.toStdString());
        Check(aside.has_value(), "the damaged history set aside is gone: " + notice->file.toStdString());
        Check(SamePages(*aside, input), "the damaged history set aside is not the file that was damaged");
        Check(available, "no new history began after a damaged one was set aside");
        break;
    }
    case HistoryNotice::Kind::Newer: {
        const auto kept = ReadWholeFile(kHistoryFileName);
        // Here every byte counts, the header too, unlike in SamePages: opening a newer game's file
        // must leave it exactly as it was. The four-iterator comparison also fails on differing
        // lengths.
        Check(kept && std::equal(kept->begin(), kept->end(), input.begin(), input.end()),
              "the history of a newer game was changed");
        Check(!available, "the history of a newer game is written to");
        break;
    }
    case HistoryNotice::Kind::TurnedOff: Check(!available, "the history is on after a notice that it is off"); break;
    }
}

// The solving time follows from the game's total: board 2, with 45 seconds of its own and 75 in
// all, is solved at 12:01:15.
HistoryBoard Scored(int boardNo, int seconds, int totalSeconds)
{
    HistoryBoard board;
    board.player = kPlayer;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = 4;
    board.solvedAt = kSolvedAt.addSecs(totalSeconds);
    board.slot = kSlot;
    board.totalSeconds = static_cast<std::uint16_t>(totalSeconds);
    return board;
}

// A game of two boards and a practice board of the day with a par; returns whether every row
// reached the file.
bool RecordSomeBoards(HistoryStore& store)
{
    const std::optional<GameId> game = store.RecordScored(Scored(1, 30, 30), {GameStart::NewGame, std::nullopt});
    // The first board's id ties the second to the same game. If the first call gave none, the
    // sequence still runs on and the result is judged below.
    const std::optional<GameId> same = store.RecordScored(Scored(2, 45, 75), {GameStart::Continued, game});
    store.RecordPar(2, ScramblePar{6, true});
    HistoryBoard practice = Scored(40, 12, 0);
    practice.daily = kSolvedAt.date();
    practice.boardSet = 12345;
    store.RecordPractice(practice);
    // A file that opened may still refuse rows. That is no failed check: false makes the caller
    // skip CheckRecorded and the second opening.
    if (!game || !same || store.HasWaitingRows() || store.TakeNotice())
        return false;
    Check(*same == *game, "the second board of a game went to another game");
    return true;
}

// The answers are dropped, because rows from arbitrary bytes have no expected values; the point is
// that each question gets through them.
void AskEverything(HistoryStore& store, const QString& player)
{
    store.LastGameBoards(player);
    store.LastGameTurns(player);
    store.BestPerBoard(player);
    store.Figures(player, kSolvedAt.date());
    store.Boards(player);
    store.DailyResults(player);
}

// The history answers with the boards just written, this run and the next.
void CheckRecorded(HistoryStore& store)
{
    Check(store.Players().contains(kPlayer), "the player is not in the history");
    // Practice board 40 must not appear among the boards of the game.
    Check(store.LastGameBoards(kPlayer) == std::vector<BoardTime>{{1, 30}, {2, 45}}, "the latest game's boards");
    const std::vector<BoardTurns> turns = store.LastGameTurns(kPlayer);
    Check(turns.size() == 2 && turns[1].par == ScramblePar{6, true}, "the par of the board solved last");
    const std::vector<DailyResult> daily = store.DailyResults(kPlayer);
    Check(std::count_if(daily.begin(), daily.end(), [](const DailyResult& r) { return r.day == kSolvedAt.date(); }) == 1,
          "not one result of the board of the day");
}

} // namespace

void RunHistoryInput(std::span<const std::uint8_t> input)
{
    EnterEmptyWorkDir();
    WriteWholeFile(kHistoryFileName, input);
    // Declared outside the block because it decides whether to open again. The block's end
    // destroys the first store, so the second reads what reached the file and not what the first
    // still held.
    bool recorded = false;
    {
        HistoryStore store(QString::fromLatin1(kHistoryFileName));
        CheckOpening(store, input);
        QStringList players = store.Players();
        // The minimum keeps resize from padding a shorter list with empty names.
        players.resize(std::min<qsizetype>(players.size(), kPlayersAsked));
        for (const QString& player : players)
            AskEverything(store, player);
        recorded = store.IsAvailable() && RecordSomeBoards(store);
        if (recorded)
            CheckRecorded(store);
        AskEverything(store, kPlayer);
    }
    if (recorded) {
        HistoryStore next(QString::fromLatin1(kHistoryFileName));
        Check(next.IsAvailable() && !next.TakeNotice(), "a history written to does not open in the next run");
        CheckRecorded(next);
    }
    for (const std::string& name : WorkDirEntries())
        Check(IsHistoryFile(name), "a file beside the history: " + name);
}

} // namespace obrotki::fuzz

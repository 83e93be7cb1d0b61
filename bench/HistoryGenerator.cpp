// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The history benchmark's generator: games recorded board by board through HistoryRecorder.

#include "bench/HistoryGenerator.h"

#include "history/HistoryRecorder.h"
#include "history/HistoryStore.h"

#include <QDateTime>

namespace obrotki::bench {

namespace {

constexpr int kBoards = 100;
constexpr int kLastGameBoards = 60;
constexpr int kRepeatEvery = 37;   // a board solved again after a failed save
constexpr int kOtherPlayerEvery = 10;

struct Clock {
    QDateTime now;
    QDateTime Tick(int seconds)
    {
        now = now.addSecs(seconds);
        return now;
    }
};

SolvedBoard Scored(const char* player, int boardNo, int seconds, int total)
{
    SolvedBoard board;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = 5 + boardNo % 23;
    board.windows1250Name = player;
    board.slot = 1;
    board.totalSeconds = static_cast<std::uint16_t>(total);
    return board;
}

SolvedBoard Practice(int boardNo, int seconds, std::optional<CalendarDay> daily = std::nullopt)
{
    SolvedBoard board;
    board.boardNo = boardNo;
    board.seconds = seconds;
    board.turns = 9;
    board.practice = true;
    if (daily) { // the board of the day is recorded under the player it was played for
        board.daily = daily;
        board.windows1250Name = kGeneratedPlayer;
    }
    return board;
}

void PlayGame(HistoryRecorder& recorder, const char* player, int game, int boards)
{
    recorder.GameEntered(GameStart::NewGame, player, 1);
    int total = 0;
    for (int boardNo = 1; boardNo <= boards; ++boardNo) {
        const int seconds = 3 + (game * 31 + boardNo * 17) % 200;
        if ((game * kBoards + boardNo) % kRepeatEvery == 0) // written, then the save failed
            recorder.BoardSolved(Scored(player, boardNo, seconds + 40, (total + seconds + 40) % 65536));
        total += seconds;
        recorder.BoardSolved(Scored(player, boardNo, seconds, total % 65536));
        if (boardNo % 20 == 0)
            recorder.ParFound(boardNo, {seconds % 30 + 4, boardNo % 40 == 0});
    }
}

} // namespace

void GenerateHistory(const QString& path, int games)
{
    // The last game ends today, one game a day before it.
    Clock clock{QDateTime(QDate::currentDate().addDays(-games), QTime(18, 0))};
    HistoryStore store(path, QString::fromLatin1(kGeneratedFolder));
    HistoryRecorder recorder(store, {}, [&clock] { return clock.Tick(25); });
    for (int game = 0; game < games; ++game) {
        clock.now = QDateTime(QDate::currentDate().addDays(game + 1 - games), QTime(18, 0));
        const QDate day = clock.now.date();
        PlayGame(recorder, kGeneratedPlayer, game, game + 1 == games ? kLastGameBoards : kBoards);
        recorder.BoardSolved(Practice(1 + game % kBoards, 30));
        recorder.BoardSolved(Practice(1 + (game * 7) % kBoards, 30, CalendarDay{day.year(), day.month(), day.day()}));
        if (game % kOtherPlayerEvery == 0)
            PlayGame(recorder, "Ewa", game, 10);
    }
}

} // namespace obrotki::bench

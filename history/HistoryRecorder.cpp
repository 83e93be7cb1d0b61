// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round controller's reports turned into rows of the history.

#include "history/HistoryRecorder.h"

#include "records/Names.h"

namespace obrotki {

namespace {

QString PlayerName(const std::string& windows1250Name)
{
    return QString::fromStdString(Windows1250ToUtf8(windows1250Name));
}

} // namespace

HistoryRecorder::HistoryRecorder(HistoryStore& store, Tell tell, Clock clock)
    : store_(store), tell_(std::move(tell)), clock_(std::move(clock))
{
}

void HistoryRecorder::CheckHistoryInBackground()
{
    store_.CheckInBackground([this] {
        try {
            PassOnNotice();
        } catch (...) {
        }
    });
}

void HistoryRecorder::PhaseChanged(Phase phase)
{
    if (checkAskedFor_ || (phase != Phase::Playing && phase != Phase::NewGamePause))
        return;
    checkAskedFor_ = true;
    CheckHistoryInBackground();
}

void HistoryRecorder::GameEntered(GameStart start, const std::string& windows1250Name, int slot)
{
    game_ = EnteredGame{PlayerName(windows1250Name), slot, GameLink{start, std::nullopt}};
}

// Nothing a failing history does may reach the round: the board is already solved and saved.
void HistoryRecorder::BoardSolved(const SolvedBoard& board)
{
    try {
        Record(board);
        PassOnNotice();
    } catch (...) {
    }
    helpShown_ = false;
}

void HistoryRecorder::BoardAreaCleared() { helpShown_ = false; }

void HistoryRecorder::HelpShown() { helpShown_ = true; }

void HistoryRecorder::ParFound(int boardNo, const ScramblePar& par)
{
    try {
        store_.RecordPar(boardNo, par);
        PassOnNotice();
    } catch (...) {
    }
}

void HistoryRecorder::Record(const SolvedBoard& solved)
{
    // A board tried from the editor belongs to no set, and its number names no board: it has no
    // place in the history. Handed to the store, the row would be refused and take the rows
    // waiting for a busy history with it.
    if (solved.boardNo == kBoardOfNoSet)
        return;
    HistoryBoard board;
    board.boardNo = solved.boardNo;
    board.seconds = solved.seconds;
    board.untimed = solved.untimed;
    board.turns = solved.turns;
    board.solvedAt = clock_();
    board.helped = helpShown_;
    board.boardSet = solved.boardSet;
    if (solved.daily) {
        board.player = PlayerName(solved.windows1250Name);
        board.daily = QDate(solved.daily->year, solved.daily->month, solved.daily->day);
    }
    if (solved.practice) {
        if (!solved.daily)
            board.player = game_ ? game_->player : QString();
        store_.RecordPractice(board);
        return;
    }
    board.player = PlayerName(solved.windows1250Name);
    board.slot = solved.slot;
    board.totalSeconds = solved.totalSeconds;
    // A board of a game that was never entered (it cannot happen in play) goes on the
    // player's unfinished game, as a continuation would.
    if (!game_ || game_->player != board.player || game_->slot != board.slot)
        game_ = EnteredGame{board.player, board.slot, GameLink{GameStart::Continued, std::nullopt}};
    if (const std::optional<GameId> id = store_.RecordScored(board, game_->link))
        game_->link.known = id;
    else if (store_.HasWaitingRows())
        game_->link.start = GameStart::Continued; // the waiting row begins the game, the next ones go on with it
}

void HistoryRecorder::PassOnNotice()
{
    if (const std::optional<HistoryNotice> notice = store_.TakeNotice(); notice && tell_)
        tell_(*notice);
}

} // namespace obrotki

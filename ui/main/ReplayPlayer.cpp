// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/ReplayPlayer.h"

#include "core/Junctions.h"
#include "session/Game.h"
#include "session/PhaseTimeScale.h"
#include "ui/main/SolverAids.h"
#include "ui/widgets/ErrorReport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace obrotki {

// Replays a solved practice board, one turn a tick: first the player's own turns, then the
// shortest line when the solver aids have one. Play queues the lines, StartLine sets out the
// scramble, and PlayNext turns a copy of the board and tells listeners by signals, so the game's
// own board is not touched. Finish ends the replay and shows the play board again; Abandon ends it
// without that, because the board or phase has changed meanwhile.
ReplayPlayer::ReplayPlayer(Game& game, const SolverAids& aids, QObject* parent)
    : QObject(parent), game_(game), aids_(aids), subscription_(game.Events(), *this)
{
    // The solution's pace, scaled as it is for tests.
    timer_.setInterval(ScaledPhaseLength(kSolutionTurnMs, PhaseTimeScale()));
    connect(&timer_, &QTimer::timeout, this, [this] { Guarded([this] { PlayNext(); }); });
}

bool ReplayPlayer::Offered() const
{
    return game_.State().phase == Phase::Solved && game_.State().round.PracticeMode;
}

void ReplayPlayer::Play()
{
    if (!Offered())
        return;
    lines_ = {{ReplayLine::Players, game_.State().round.Turns}};
    if (const auto& shortest = aids_.ShortestLine())
        lines_.push_back({ReplayLine::Shortest, *shortest});
    timer_.start();
    StartLine();
}

void ReplayPlayer::StopOnInputTo(QWidget& window, QWidget& board)
{
    window_ = &window;
    boardArea_ = &board;
    // On the application the filter sees events for its other objects too, hence the quick way out
    // when nothing plays.
    QCoreApplication::instance()->installEventFilter(this);
}

bool ReplayPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (!Playing() || !window_)
        return false;
    const InputToPlay input = ReadInputToPlay(*watched, *event, *window_, boardArea_);
    // The filter runs before the event reaches its target, so the play board is shown again before
    // the input acts on it.
    if (input != InputToPlay::None)
        Finish();
    return input == InputToPlay::StopsKeptFromBoard;
}

void ReplayPlayer::StartLine()
{
    next_ = 0;
    // Each line starts from a fresh copy of the scramble.
    shown_ = game_.State().round.Scramble;
    emit LineStarted(lines_.front().which, lines_.front().turns);
    emit BoardShown(shown_);
}

// Each tick shows one turn; the end of a line stays one tick before the next line's scramble,
// which stays one tick before its first turn.
void ReplayPlayer::PlayNext()
{
    // This refers into lines_ and is dead after the erase below. With two turns, ticks one and two
    // show them and tick three ends the line.
    const std::vector<Turn>& turns = lines_.front().turns;
    if (next_ < turns.size()) {
        const Turn turn = turns[next_++];
        if (turn.Way == Direction::Clockwise)
            RotateClockwise(shown_, turn.Junction);
        else
            RotateCounterClockwise(shown_, turn.Junction);
        emit TurnShown(turn);
        emit BoardShown(shown_);
        return;
    }
    lines_.erase(lines_.begin());
    if (lines_.empty())
        Finish();
    else
        StartLine();
}

void ReplayPlayer::Finish()
{
    timer_.stop();
    lines_.clear();
    emit BoardShown(game_.State().round.PlayBoard);
    emit Ended();
}

void ReplayPlayer::Abandon()
{
    // The round's events also come when nothing plays; Ended must not be sent then.
    if (!Playing())
        return;
    timer_.stop();
    lines_.clear();
    emit Ended();
}

void ReplayPlayer::BoardAreaCleared() { Abandon(); }

void ReplayPlayer::PlayBoardChanged(const TBoard&) { Abandon(); }

void ReplayPlayer::PhaseChanged(Phase phase)
{
    if (phase != Phase::Solved)
        Abandon();
}

} // namespace obrotki

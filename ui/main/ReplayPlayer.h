// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Powtórka": on a solved practice board (the board of the day among them), the player's own
// line and then the shortest line known are played on the board view, each from the scramble,
// turn by turn at the solution's pace, and the solved board is shown again at the end. The
// replay only shows boards: the round, its clock and the history never hear of it, so the
// board stays solved throughout and nothing counts its turns. Any key or click in the window
// ends it (and then does what it does), as does anything that changes the round.

#include "core/Board.h"
#include "core/GameState.h"
#include "core/RoundEvents.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstddef>
#include <vector>

class QWidget;

namespace obrotki {

class Game;
class SolverAids;

// The lines a replay plays, in this order.
enum class ReplayLine { Players, Shortest };

class ReplayPlayer : public QObject, private RoundEvents {
    Q_OBJECT
public:
    // The shortest line comes from `aids`, the par's answer.
    ReplayPlayer(Game& game, const SolverAids& aids, QObject* parent = nullptr);

    // Whether the round offers a replay: a practice board is solved.
    bool Offered() const;
    // Starts the replay from the player's line, when it is offered.
    void Play();
    bool Playing() const { return timer_.isActive(); }
    // Any key or click in `window` ends the replay; a click on `board` then does nothing else.
    void StopOnInputTo(QWidget& window, QWidget& board);

signals:
    // A line starts from the scramble, with these turns.
    void LineStarted(ReplayLine line, const std::vector<Turn>& turns);
    // The board view is to show `board`: the scramble, each board of a line, the solved board.
    void BoardShown(const TBoard& board);
    // One turn of a line was played.
    void TurnShown(const Turn& turn);
    // The replay is over, played through or ended.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        ReplayLine which;
        std::vector<Turn> turns;
    };
    void PlayNext();
    void StartLine();
    // The replay ends with the solved board shown again.
    void Finish();
    // The replay ends where the round took the board view over.
    void Abandon();

    void BoardAreaCleared() override;
    void PlayBoardChanged(const TBoard& board) override;
    void PhaseChanged(Phase phase) override;

    Game& game_;
    const SolverAids& aids_;
    QTimer timer_;
    QPointer<QWidget> window_;
    QPointer<QWidget> boardArea_;
    std::vector<Line> lines_;  // what is left to play, the line playing first
    std::size_t next_ = 0;     // the turn of the first line to play next
    TBoard shown_{};           // the board the replay shows
    RoundEventRelay::Subscription subscription_;
};

} // namespace obrotki

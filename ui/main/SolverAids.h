// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The solver's aids in the main window: the hint, the junction to turn next, which the board
// marks; the solution, played turn by turn on a timer until the board is solved or the player
// does anything; and the par of each board's scramble, with the shortest line found. What they find they report as signals.
// The searches run on two workers of their own, one for hints and one for the par, so a hint
// never waits behind a par. Each search has a node budget and can be cancelled; its answer comes
// back through the event loop, and one that comes too late for the board in play is dropped.
// The window never waits for a search.

#include "core/GameState.h"
#include "core/RoundEvents.h"
#include "core/Solver.h"
#include "core/SolverWorker.h"
#include "history/HistoryStore.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace obrotki {

class Game;

// A search never takes longer than this on top of its node budget, on a busy machine too.
constexpr int kHintTimeLimitMs = 1000;
// About three turns a second.
constexpr int kSolutionTurnMs = 330;

// What an event does to turns played for the player (the solution, the replay): nothing, when
// it is no key or click in `window`; it stops them and goes on to do what it does; or it stops
// them and is kept from `board`, so that the press of a junction never becomes a click that
// turns it.
enum class InputToPlay { None, Stops, StopsKeptFromBoard };
InputToPlay ReadInputToPlay(QObject& watched, const QEvent& event, const QWidget& window, const QWidget* board);

class SolverAids : public QObject, private RoundEvents {
    Q_OBJECT
public:
    explicit SolverAids(Game& game, QObject* parent = nullptr);
    // With `solve` in place of the solver's Solve, for tests that hold a search.
    SolverAids(Game& game, const SolverWorker::SolveFunction& solve, QObject* parent = nullptr);
    ~SolverAids() override;

    // "Podpowiedź": marks the next turn of the best answer found.
    void ShowHint();
    // "Pokaż rozwiązanie": plays the rest of the answer.
    void ShowSolution();
    // The player asked for something: a solution being played stops.
    void PlayerActed();
    // Any key or click in `window` stops a solution being played, or asked for; a click on
    // `board` (the junctions among it) then does nothing else.
    void StopOnInputTo(QWidget& window, QWidget& board);

    bool HelpedOnThisBoard() const;
    bool PlayingSolution() const { return playTimer_.isActive(); }
    // The par of the board in play, once its search has answered.
    std::optional<ScramblePar> Par() const { return par_; }
    // The shortest line known from the scramble of the board in play: the par's answer.
    const std::optional<std::vector<Turn>>& ShortestLine() const { return shortestLine_; }
    const SolverWorker& HintWorker() const { return hintWorker_; }
    const SolverWorker& ParWorker() const { return parWorker_; }

signals:
    // The hint: `next` is the turn to make.
    void HintShown(const Turn& next);
    // The hint shown last holds no more: the board changed, the phase or the aid did.
    void HintWithdrawn();
    // The solution starts playing these turns, in order.
    void SolutionStarted(const std::vector<Turn>& turns);
    // Help was first shown on the board in play, or its par became known.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Aid { None, Hint, Solution };
    using CancelFlag = SolverWorker::CancelFlag;

    bool Offered() const;
    void Provide(Aid aid);
    void AnswerFound(std::uint64_t position, const Solution& solution);
    bool AnswerIsCurrent() const { return answer_ && answerPosition_ == position_; }
    void Use();
    void PlayNextTurn();
    void StopPlaying();
    void StartPar();
    void ParFound(std::uint64_t board, const Solution& solution);
    // Runs the solve on `worker` and hands its answer to `done` on this thread, unless this
    // object is gone by then.
    CancelFlag SolveInBackground(SolverWorker& worker, SolverProblem problem, std::uint64_t budget,
                                 std::function<void(const Solution&)> done);
    static void Cancel(CancelFlag& flag);

    void BoardAreaCleared() override;
    void PlayBoardChanged(const TBoard& board) override;
    void PracticeStarted(int boardNo) override;
    void BoardSolved(const SolvedBoard& board) override;
    void HelpShown() override;
    void PhaseChanged(Phase phase) override;

    Game& game_;
    QTimer playTimer_;
    QPointer<QWidget> window_; // the window whose input stops the solution
    QPointer<QWidget> boardArea_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // answers check it before they are used

    Aid wanted_ = Aid::None;
    std::uint64_t position_ = 0; // counts the changes of the board in play
    std::optional<std::vector<Turn>> answer_;
    std::uint64_t answerPosition_ = 0;
    CancelFlag hintSearch_; // the search for the position in play, while it runs

    std::uint64_t board_ = 0; // counts the boards set up
    std::optional<ScramblePar> par_;
    std::optional<std::vector<Turn>> shortestLine_;
    CancelFlag parSearch_;
    std::uint64_t solvedBoard_ = 0; // the count of the board solved last, when one was
    int solvedBoardNo_ = 0;
    RoundEventRelay::Subscription subscription_;
    // Last, so that they are joined before anything else goes.
    SolverWorker hintWorker_;
    SolverWorker parWorker_;
};

} // namespace obrotki

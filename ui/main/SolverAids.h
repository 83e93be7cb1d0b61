// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The solver's aids in the main window: the hint, a mark on the junction to turn next; the
// solution, played turn by turn on a timer until the board is solved or the player does
// anything; and the par of each board's scramble. Every search runs on a worker thread with a
// node budget and can be cancelled; its answer comes back through the event loop, and one that
// comes too late for the board in play is dropped. The window never waits for a search.

#include "core/GameState.h"
#include "core/RoundEvents.h"
#include "core/Solver.h"
#include "history/HistoryStore.h"
#include "ui/scale/LayoutScale.h"

#include <QPointer>
#include <QRgb>
#include <QTimer>
#include <QWidget>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace obrotki {

class Game;
class TPanel;

// A search never takes longer than this on top of its node budget, on a busy machine too.
constexpr int kHintTimeLimitMs = 1000;
// About three turns a second.
constexpr int kSolutionTurnMs = 330;

// The hint on the board: a ring around the junction to turn next, with an arrow the way to turn.
class HintMark : public QWidget, public LayoutScaled {
    Q_OBJECT
public:
    // At 100 %: how far the ring reaches beyond the button on each side, and its pen's width.
    static constexpr int kMargin = 7;
    static constexpr int kPen = 3;
    static constexpr QRgb kColour = 0xFFE00080;

    explicit HintMark(QWidget* parent);
    // Places the mark around `button`, and again when the layout's scale changes.
    void Surround(const QWidget& button, Direction way);
    Direction Way() const { return way_; }
    void LayoutScaleChanged() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Direction way_ = Direction::Clockwise;
    QPointer<const QWidget> button_;
};

class SolverAids : public QObject, private RoundEvents {
    Q_OBJECT
public:
    using JunctionButtonTable = std::array<TPanel*, kJunctionCount + 1>;

    // The mark lies on `boardArea` around the buttons of `buttons`; `changed` is called when
    // help is first shown on a board or its par becomes known.
    SolverAids(Game& game, QWidget* boardArea, const JunctionButtonTable& buttons, std::function<void()> changed);
    ~SolverAids() override;

    // "Podpowiedź": marks the next turn of the best answer found.
    void ShowHint();
    // "Pokaż rozwiązanie": plays the rest of the answer.
    void ShowSolution();
    // The player asked for something: a solution being played stops.
    void PlayerActed();

    bool HelpedOnThisBoard() const;
    bool PlayingSolution() const { return playTimer_.isActive(); }
    // The par of the board in play, once its search has answered.
    std::optional<ScramblePar> Par() const { return par_; }
    HintMark* Mark() const { return mark_; }

private:
    enum class Aid { None, Hint, Solution };
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;

    bool Offered() const;
    void Provide(Aid aid);
    void AnswerFound(std::uint64_t position, const Solution& solution);
    bool AnswerIsCurrent() const { return answer_ && answerPosition_ == position_; }
    void Use();
    void PlayNextTurn();
    void StopPlaying();
    void StartPar();
    void ParFound(std::uint64_t board, const ScramblePar& par);
    // Runs Solve on a worker thread and hands its answer to `done` on this thread, unless this
    // object is gone by then.
    CancelFlag SolveInBackground(SolverProblem problem, std::uint64_t budget, std::function<void(const Solution&)> done);
    static void Cancel(CancelFlag& flag);

    void BoardAreaCleared() override;
    void PlayBoardChanged(const TBoard& board) override;
    void PracticeStarted(int boardNo) override;
    void BoardSolved(const SolvedBoard& board) override;
    void HelpShown() override;
    void PhaseChanged(Phase phase) override;

    Game& game_;
    const JunctionButtonTable& buttons_;
    std::function<void()> changed_;
    HintMark* mark_;
    QTimer playTimer_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // answers check it before they are used

    Aid wanted_ = Aid::None;
    std::uint64_t position_ = 0; // counts the changes of the board in play
    std::optional<std::vector<Turn>> answer_;
    std::uint64_t answerPosition_ = 0;
    CancelFlag hintSearch_; // the search for the position in play, while it runs

    std::uint64_t board_ = 0; // counts the boards set up
    std::optional<ScramblePar> par_;
    CancelFlag parSearch_;
    std::uint64_t solvedBoard_ = 0; // the count of the board solved last, when one was
    int solvedBoardNo_ = 0;
    RoundEventRelay::Subscription subscription_;
};

} // namespace obrotki

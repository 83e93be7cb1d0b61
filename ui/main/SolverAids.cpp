// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/SolverAids.h"

#include "core/Hint.h"
#include "session/Game.h"
#include "session/PhaseTimeScale.h"
#include "ui/widgets/ErrorReport.h"

#include <QCoreApplication>

#include <utility>

namespace obrotki {

SolverAids::SolverAids(Game& game, QObject* parent) : SolverAids(game, nullptr, parent) {}

SolverAids::SolverAids(Game& game, const SolverWorker::SolveFunction& solve, QObject* parent)
    : QObject(parent), game_(game), subscription_(game.Events(), *this), hintWorker_(solve), parWorker_(solve)
{
    // Tests and benchmarks that only wait through the timed phases have the solution played as fast.
    playTimer_.setInterval(ScaledPhaseLength(kSolutionTurnMs, PhaseTimeScale()));
    connect(&playTimer_, &QTimer::timeout, this, [this] { Guarded([this] { PlayNextTurn(); }); });
}

SolverAids::~SolverAids()
{
    // Answers already queued belong to the application object and outlive this one. They find out
    // through alive_ alone, so it goes first; the searches are then told to stop.
    alive_.reset();
    Cancel(hintSearch_);
    Cancel(parSearch_);
}

bool SolverAids::Offered() const { return game_.Controller().RuleFor(Command::Help) == InputRule::Take; }

bool SolverAids::HelpedOnThisBoard() const { return game_.State().round.Helped; }

void SolverAids::ShowHint() { Provide(Aid::Hint); }

void SolverAids::ShowSolution() { Provide(Aid::Solution); }

void SolverAids::PlayerActed()
{
    // A solution still being searched for is given up too, but a hint asked for stays wanted. The
    // search itself runs on, and its answer can serve a later request for the same position.
    StopPlaying();
    if (wanted_ == Aid::Solution)
        wanted_ = Aid::None;
}

void SolverAids::StopOnInputTo(QWidget& window, QWidget& board)
{
    window_ = &window;
    boardArea_ = &board;
    // Installed on the application, the filter sees events for every widget; ReadInputToPlay
    // narrows them to the window.
    QCoreApplication::instance()->installEventFilter(this);
}

InputToPlay ReadInputToPlay(QObject& watched, const QEvent& event, const QWidget& window, const QWidget* board)
{
    if (!watched.isWidgetType())
        return InputToPlay::None;
    auto& widget = static_cast<QWidget&>(watched);
    // Input to dialogs and other top-level windows does not stop the playing.
    if (widget.window() != &window)
        return InputToPlay::None;
    switch (event.type()) {
    // A key that triggers a shortcut may never arrive as KeyPress, but Qt sends ShortcutOverride
    // before it, so both are taken.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: return InputToPlay::Stops;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return board && (&widget == board || board->isAncestorOf(&widget)) ? InputToPlay::StopsKeptFromBoard
                                                                            : InputToPlay::Stops;
    default: return InputToPlay::None;
    }
}

bool SolverAids::eventFilter(QObject* watched, QEvent* event)
{
    // The time spent searching for a solution counts as well as its playing, so input in between
    // also withdraws the request.
    const bool solutionAsked = PlayingSolution() || wanted_ == Aid::Solution;
    if (!solutionAsked || !window_)
        return false;
    const InputToPlay input = ReadInputToPlay(*watched, *event, *window_, boardArea_);
    if (input != InputToPlay::None)
        PlayerActed();
    // Only a click on the board is swallowed, so that it does not also make a move. Keys and other
    // clicks stop the playing and then do their usual work.
    return input == InputToPlay::StopsKeptFromBoard;
}

void SolverAids::Provide(Aid aid)
{
    if (!Offered())
        return;
    // Set before looking for a running search, so the latest request wins: a hint and then the
    // solution, asked during one search, give the solution.
    wanted_ = aid;
    if (AnswerIsCurrent()) {
        Use();
        return;
    }
    if (hintSearch_)
        return; // the search for this position runs already
    const std::uint64_t position = position_;
    hintSearch_ = SolveInBackground(hintWorker_, ProblemOfRound(game_.State().round), kHintNodeBudget,
                                    [this, position](const Solution& solution) { AnswerFound(position, solution); });
    // The timer holds only a weak reference to this search's own flag. It cannot keep a finished
    // search alive or stop a later one.
    QTimer::singleShot(kHintTimeLimitMs, this, [flag = std::weak_ptr(hintSearch_)] {
        if (const CancelFlag search = flag.lock())
            search->store(true);
    });
}

void SolverAids::AnswerFound(std::uint64_t position, const Solution& solution)
{
    // The board has changed since the search began. hintSearch_ is left alone, as it may already
    // belong to a newer search.
    if (position != position_)
        return;
    hintSearch_.reset();
    answer_ = solution.Turns;
    answerPosition_ = position;
    Use();
}

void SolverAids::Use()
{
    // The request is taken out first, so it is served once at most. The round may have moved on
    // during the search, so everything is checked again before help is recorded.
    const Aid aid = std::exchange(wanted_, Aid::None);
    if (aid == Aid::None || !Offered() || !AnswerIsCurrent() || answer_->empty())
        return;
    game_.Controller().RecordHelp();
    if (aid == Aid::Solution) {
        emit HintWithdrawn();
        playTimer_.start();
        emit SolutionStarted(*answer_);
        return;
    }
    emit HintShown(answer_->front());
}

void SolverAids::HelpShown() { emit Changed(); }

void SolverAids::PlayNextTurn()
{
    if (!Offered() || !AnswerIsCurrent() || answer_->empty()) {
        StopPlaying();
        return;
    }
    const Turn next = answer_->front();
    // The turn and the rest are copied before the click, whose reports can change or reset
    // answer_. If a five-turn answer for position 12 is played, the four turns left are then
    // stamped with position 13. A hint asked for after stopping can use them without a new search.
    std::vector<Turn> rest(answer_->begin() + 1, answer_->end());
    game_.Controller().JunctionClick(next.Junction, next.Way);
    answer_ = std::move(rest);
    answerPosition_ = position_;
    if (answer_->empty())
        StopPlaying();
}

void SolverAids::StopPlaying() { playTimer_.stop(); }

void SolverAids::StartPar()
{
    // The search starts from the scramble, not from the board as it stands, so the player's turns
    // do not make it stale; only a new board does.
    Cancel(parSearch_);
    const std::uint64_t board = board_;
    parSearch_ = SolveInBackground(parWorker_, ProblemOfScramble(game_.State().round), kParNodeBudget,
                                   [this, board](const Solution& solution) { ParFound(board, solution); });
}

void SolverAids::ParFound(std::uint64_t board, const Solution& solution)
{
    const ScramblePar par{static_cast<int>(solution.Turns.size()), solution.ProvenShortest};
    // Showing and recording are checked apart. If board 5 was solved and board_ is 6 by now, the
    // answer is still recorded for board 5 but not shown. If board 5 is not solved yet, it is
    // shown, and BoardSolved records it later.
    if (board == board_) {
        parSearch_.reset();
        par_ = par;
        shortestLine_ = solution.Turns;
        emit Changed();
    }
    if (board == solvedBoard_)
        game_.Controller().RecordPar(solvedBoardNo_, par);
}

SolverAids::CancelFlag SolverAids::SolveInBackground(SolverWorker& worker, SolverProblem problem, std::uint64_t budget,
                                                     std::function<void(const Solution&)> done)
{
    return worker.Start(std::move(problem), budget,
                        [alive = std::weak_ptr(alive_), done = std::move(done)](const Solution& solution) {
                            // The answer is passed through the application's event loop, so `done`
                            // runs in its thread and not inside the worker's call. The weak
                            // pointer is checked there, when the call is finally made.
                            QMetaObject::invokeMethod(
                                QCoreApplication::instance(),
                                [alive, done, solution] {
                                    if (alive.lock())
                                        Guarded([&] { done(solution); });
                                },
                                Qt::QueuedConnection);
                        });
}

void SolverAids::Cancel(CancelFlag& flag)
{
    // The flag is set before it is dropped, as the search sees it only through the shared value. A
    // null flag means no search and is fine.
    if (flag)
        flag->store(true);
    flag.reset();
}

void SolverAids::BoardAreaCleared()
{
    // With the new number, an answer for the board before is no longer shown as this one's par.
    ++board_;
    par_.reset();
    shortestLine_.reset();
    wanted_ = Aid::None;
    answer_.reset();
    StopPlaying();
    emit HintWithdrawn();
    Cancel(hintSearch_);
    // A scored board's par is searched in the pause after it, never while the next is played;
    // what the search found so far is its answer.
    Cancel(parSearch_);
}

void SolverAids::PlayBoardChanged(const TBoard&)
{
    // The new number makes the earlier answer and any search under way stale. The par stays, since
    // it belongs to the scramble.
    ++position_;
    emit HintWithdrawn();
    Cancel(hintSearch_);
}

void SolverAids::PracticeStarted(int) { StartPar(); }

void SolverAids::BoardSolved(const SolvedBoard& board)
{
    // Noted before any search starts, because ParFound compares against it. A par already known is
    // recorded at once; a practice board's search still running is recorded when it answers; a
    // scored board's search begins only now.
    solvedBoard_ = board_;
    solvedBoardNo_ = board.boardNo;
    if (par_)
        game_.Controller().RecordPar(board.boardNo, *par_);
    else if (!board.practice)
        StartPar();
}

void SolverAids::PhaseChanged(Phase phase)
{
    if (phase != Phase::Playing) {
        StopPlaying();
        emit HintWithdrawn();
    }
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/SolverAids.h"

#include "core/Hint.h"
#include "ui/widgets/ErrorReport.h"
#include "session/Game.h"
#include "app/TestEvents.h"
#include "ui/widgets/Widgets.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <utility>

namespace obrotki {

HintMark::HintMark(QWidget* parent) : QWidget(parent)
{
    setObjectName("HintMark");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HintMark::Surround(const QWidget& button, Direction way)
{
    way_ = way;
    button_ = &button;
    const int margin = LayoutLength(*this, kMargin);
    setGeometry(button.geometry().adjusted(-margin, -margin, margin, margin));
    update();
}

void HintMark::LayoutScaleChanged()
{
    if (button_)
        Surround(*button_, way_);
}

// A ring open at the top, with an arrowhead at the end the block turns towards.
void HintMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = LayoutScale(*this);
    const qreal pen = kPen * scale;
    const QRectF ring = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.setPen(QPen(QColor::fromRgb(kColour), pen));
    painter.setBrush(Qt::NoBrush);
    constexpr int kGapDegrees = 60;
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths of a degree.
    painter.drawArc(ring, (90 + kGapDegrees / 2) * 16, (360 - kGapDegrees) * 16);
    const bool clockwise = way_ == Direction::Clockwise;
    // The ring's end where the turn goes: left of the gap for a clockwise turn, which the
    // arrow follows to the right.
    const qreal side = clockwise ? -1 : 1;
    const QPointF tip(ring.center().x() - side * ring.width() * 0.05, ring.top());
    const QPointF back(ring.center().x() + side * ring.width() * 0.3, ring.top());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + QPointF(0, -4 * scale));
    head.lineTo(back + QPointF(0, 4 * scale));
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kColour));
    painter.drawPath(head);
}

SolverAids::SolverAids(Game& game, QWidget* boardArea, const JunctionButtonTable& buttons,
                       std::function<void()> changed)
    : game_(game), buttons_(buttons), changed_(std::move(changed)), mark_(new HintMark(boardArea)),
      subscription_(game.Events(), *this)
{
    playTimer_.setInterval(kSolutionTurnMs);
    connect(&playTimer_, &QTimer::timeout, this, [this] { Guarded([this] { PlayNextTurn(); }); });
}

SolverAids::~SolverAids()
{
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
    StopPlaying();
    if (wanted_ == Aid::Solution)
        wanted_ = Aid::None;
}

void SolverAids::Provide(Aid aid)
{
    if (!Offered())
        return;
    wanted_ = aid;
    if (AnswerIsCurrent()) {
        Use();
        return;
    }
    if (hintSearch_)
        return; // the search for this position runs already
    const std::uint64_t position = position_;
    hintSearch_ = SolveInBackground(ProblemOfRound(game_.State().round), kHintNodeBudget,
                                    [this, position](const Solution& solution) { AnswerFound(position, solution); });
    QTimer::singleShot(kHintTimeLimitMs, this, [flag = std::weak_ptr(hintSearch_)] {
        if (const CancelFlag search = flag.lock())
            search->store(true);
    });
}

void SolverAids::AnswerFound(std::uint64_t position, const Solution& solution)
{
    if (position != position_)
        return;
    hintSearch_.reset();
    answer_ = solution.Turns;
    answerPosition_ = position;
    Use();
}

void SolverAids::Use()
{
    const Aid aid = std::exchange(wanted_, Aid::None);
    if (aid == Aid::None || !Offered() || !AnswerIsCurrent() || answer_->empty())
        return;
    game_.Controller().RecordHelp();
    if (aid == Aid::Solution) {
        mark_->hide();
        playTimer_.start();
        WriteSolutionEvent(*answer_);
        return;
    }
    const Turn& next = answer_->front();
    if (const TPanel* button = buttons_[static_cast<std::size_t>(next.Junction)]) {
        mark_->Surround(*button, next.Way);
        mark_->show();
        mark_->raise();
        WriteHintEvent(next);
    }
}

void SolverAids::HelpShown()
{
    if (changed_)
        changed_();
}

void SolverAids::PlayNextTurn()
{
    if (!Offered() || !AnswerIsCurrent() || answer_->empty()) {
        StopPlaying();
        return;
    }
    const Turn next = answer_->front();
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
    Cancel(parSearch_);
    const std::uint64_t board = board_;
    parSearch_ = SolveInBackground(ProblemOfScramble(game_.State().round), kParNodeBudget,
                                   [this, board](const Solution& solution) {
                                       ParFound(board, {static_cast<int>(solution.Turns.size()), solution.ProvenShortest});
                                   });
}

void SolverAids::ParFound(std::uint64_t board, const ScramblePar& par)
{
    if (board == board_) {
        parSearch_.reset();
        par_ = par;
        if (changed_)
            changed_();
    }
    if (board == solvedBoard_)
        game_.Controller().RecordPar(solvedBoardNo_, par);
}

SolverAids::CancelFlag SolverAids::SolveInBackground(SolverProblem problem, std::uint64_t budget,
                                                     std::function<void(const Solution&)> done)
{
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    QThreadPool::globalInstance()->start([problem = std::move(problem), budget, cancel, alive = std::weak_ptr(alive_),
                                          done = std::move(done)] {
        std::optional<Solution> solution;
        try {
            solution = Solve(problem, SolverLimits{budget, cancel.get()});
        } catch (...) {
            return; // a problem the solver refuses has no answer to show
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, done, solution = std::move(*solution)] {
                if (alive.lock())
                    Guarded([&] { done(solution); });
            },
            Qt::QueuedConnection);
    });
    return cancel;
}

void SolverAids::Cancel(CancelFlag& flag)
{
    if (flag)
        flag->store(true);
    flag.reset();
}

void SolverAids::BoardAreaCleared()
{
    ++board_;
    par_.reset();
    wanted_ = Aid::None;
    answer_.reset();
    StopPlaying();
    mark_->hide();
    Cancel(hintSearch_);
    // A scored board's par is searched in the pause after it, never while the next is played;
    // what the search found so far is its answer.
    Cancel(parSearch_);
}

void SolverAids::PlayBoardChanged(const TBoard&)
{
    ++position_;
    mark_->hide();
    Cancel(hintSearch_);
}

void SolverAids::PracticeStarted(int) { StartPar(); }

void SolverAids::BoardSolved(const SolvedBoard& board)
{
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
        mark_->hide();
    }
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Turns travelling on the board: without the choice a turn repaints the board at once as it
// always did; with it, the block's cells are seen on their way round the junction, crisp at every
// size, the last frame is the turned board, and a key or click in the middle acts at once on the
// turned board. The choice is remembered.

#include "core/Junctions.h"
#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "draw/ScaledBoardView.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/Glowne.h"
#include "ui/main/TurnAnimation.h"
#include "ui/widgets/ControlScale.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ScopedWorkDir;
using test::WriteBoardFile;

constexpr int kJunction = 20; // the first active junction, where the cursor starts
constexpr int kOther = 44;

std::string Way(Direction way) { return way == Direction::Clockwise ? "cw" : "ccw"; }

// What happened, in order: the animation's start and end beside the round's turns and cursor.
class Happenings : public RoundEvents {
public:
    Happenings(Game& game, TurnAnimation& animation) : subscription_(game.Events(), *this)
    {
        QObject::connect(&animation, &TurnAnimation::Began, [this](const Turn& turn) {
            lines.push_back("began " + std::to_string(turn.Junction) + " " + Way(turn.Way));
        });
        QObject::connect(&animation, &TurnAnimation::Ended, [this](const Turn& turn, bool whole) {
            lines.push_back("ended " + std::to_string(turn.Junction) + (whole ? " whole" : " cut"));
        });
    }
    void TurnMade(const Turn& turn) override
    {
        lines.push_back("turn " + std::to_string(turn.Junction) + " " + Way(turn.Way));
    }
    void CursorMoved(int junction) override { lines.push_back("cursor " + std::to_string(junction)); }

    std::vector<std::string> lines;

private:
    RoundEventRelay::Subscription subscription_;
};

using SizeItem = QAction* TForm1::*;
const SizeItem kSizes[] = {&TForm1::Rozmiar100, &TForm1::Rozmiar150, &TForm1::Rozmiar200};

// A practice board in play in a window of its own game, shown at the size of `size`; one that
// no turn solves unless it is to be `solvable`.
class AnimatedWindow : public ::testing::Test {
public:
    void Open(bool animate, SizeItem size = &TForm1::Rozmiar100, bool solvable = false)
    {
        Close();
        WriteBoardFile("Plansze.dat", *ColourfulBoards({kJunction, kOther}));
        game = std::make_unique<Game>(std::make_unique<test::FakeRound>());
        game->SetAnimateTurns(animate);
        window = std::make_unique<TForm1>(*game);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ((*window).*size)->trigger();
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game->State().phase, Phase::Playing);
        if (!solvable)
            KeepUnsolved();
        happenings = std::make_unique<Happenings>(*game, Animation());
    }
    void KeepUnsolved()
    {
        // A corner cell never moves: with it changed no turn can solve the board. The board
        // started again shows it.
        Round& round = GameInternals::State(*game).round;
        round.Scramble.Cells[0][0] = round.PlayBoard.Cells[0][0] = TCell{1, '*'};
        window->Odnowa1->trigger();
        ASSERT_EQ(game->State().round.PlayBoard.Cells[0][0], (TCell{1, '*'}));
    }
    void Close()
    {
        happenings.reset();
        window.reset();
        game.reset();
    }
    void TearDown() override { Close(); }
    TurnAnimation& Animation() { return window->Board().Animation(); }
    QImage Shown() { return window->Im2->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    double Scale() const { return ControlPixelScale(*window->Im2); }
    // The board in play as the view draws it whole at the window's scale, in the screen's pixels.
    QImage BoardDrawnWhole()
    {
        const double scale = Scale();
        if (scale == 1) {
            BoardPainter painter(LoadSpriteSheet());
            QImage view = MakeBoardPicture();
            painter.DrawBoard(view, game->State().round.PlayBoard);
            return view;
        }
        const BoardGeometry at = BoardGeometry::At(scale);
        QImage view = RenderBoardView(game->State().round.PlayBoard, art.SpriteSheet(at.spriteSize, false), scale);
        view.setDevicePixelRatio(1);
        return view;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        static_cast<Qt::Key>(key), modifiers);
    }

    FreshSettings settings;
    ScopedWorkDir dir;
    ArtCache art;
    std::unique_ptr<Game> game;
    std::unique_ptr<TForm1> window;
    std::unique_ptr<Happenings> happenings;
};

// The part of `picture` the view covers when the rendering is a pixel short of the control.
QImage Cut(const QImage& picture, const QSize& size) { return picture.copy(QRect(QPoint(), size)); }

TEST_F(AnimatedWindow, WithoutTheChoiceATurnRepaintsTheWholeTurnedBoardAtOnce)
{
    for (const SizeItem size : kSizes) {
        ASSERT_NO_FATAL_FAILURE(Open(false, size));
        SCOPED_TRACE(Scale());
        Key(Qt::Key_Space);
        ASSERT_EQ(game->State().round.Turns.size(), 1u);
        EXPECT_FALSE(Animation().Running());
        const QImage expected = BoardDrawnWhole();
        EXPECT_EQ(Cut(Shown(), expected.size()), Cut(expected, Shown().size()));
        EXPECT_EQ(happenings->lines, (std::vector<std::string>{"turn 20 cw"})) << "nothing travels";
    }
}

// Where a piece lies half way through a quarter turn `way` round the junction.
struct Halfway {
    Direction way;
    int fromCell;  // the cell of the block (clockwise from the top left) whose piece is seen ...
    double dx, dy; // ... this far from the junction, in half pitches times the square root of 2
};

// Whether `frame` shows `piece` with its top-left corner at `at`, pixel for pixel: the middle of
// it, as half way the pieces' corners overlap.
bool ShowsPiece(const QImage& frame, const QImage& piece, QPoint at)
{
    const QRect middle(piece.width() / 4, piece.height() / 4, piece.width() / 2, piece.height() / 2);
    return frame.copy(middle.translated(at)) == piece.copy(middle);
}

TEST_F(AnimatedWindow, WithTheChoiceTheBlocksCellsTravelRoundTheJunctionAndEndAsTheTurnedBoard)
{
    // Half way through, each piece lies on the middle of the block's edge it is crossing.
    const Halfway cases[] = {
        {Direction::Clockwise, 0, 0, -1},         {Direction::Clockwise, 3, -1, 0},
        {Direction::CounterClockwise, 1, 0, -1},  {Direction::CounterClockwise, 0, -1, 0},
    };
    for (const SizeItem size : kSizes)
        for (const Direction way : {Direction::Clockwise, Direction::CounterClockwise}) {
            ASSERT_NO_FATAL_FAILURE(Open(true, size));
            SCOPED_TRACE(std::to_string(Scale()) + " " + Way(way));
            const QImage before = Shown();
            Key(Qt::Key_Space, way == Direction::Clockwise ? Qt::NoModifier : Qt::ShiftModifier);
            ASSERT_TRUE(Animation().Running());
            ASSERT_EQ(game->State().round.Turns, (std::vector<Turn>{{kJunction, way}})) << "the board turns at once";

            Animation().HoldAt(TurnAnimation::kLengthMs / 2);
            const QImage halfway = Shown();
            const BoardGeometry at = BoardGeometry::At(Scale());
            const std::array<CellPos, 4> block = JunctionBlock(kJunction);
            // The middle of the block's four sprites.
            const QPointF junction(at.SpriteStart(block[1].Col) - (at.pitch - at.spriteSize) / 2.0,
                                   at.SpriteStart(block[3].Row) - (at.pitch - at.spriteSize) / 2.0);
            const double reach = at.pitch / 2.0 * std::numbers::sqrt2;
            for (const Halfway& c : cases) {
                if (c.way != way)
                    continue;
                const CellPos from = block[std::size_t(c.fromCell)];
                const QRect sprite(at.SpriteStart(from.Col), at.SpriteStart(from.Row), at.spriteSize, at.spriteSize);
                const QImage picture = before.copy(sprite);
                const QPointF centre = junction + QPointF(c.dx, c.dy) * reach;
                const QPoint expected = (centre - QPointF(at.spriteSize, at.spriteSize) / 2).toPoint();
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = ShowsPiece(halfway, picture, expected + QPoint(dx, dy));
                EXPECT_TRUE(found) << "the piece of cell " << c.fromCell << " shows whole, pixel for pixel, half way";
            }
            // Far from the block the board is the turned one already.
            const QImage turned = BoardDrawnWhole();
            EXPECT_EQ(halfway.copy(0, 0, halfway.width(), at.CellStart(block[0].Row) - at.pitch),
                      turned.copy(0, 0, halfway.width(), at.CellStart(block[0].Row) - at.pitch));

            Animation().HoldAt(TurnAnimation::kLengthMs);
            EXPECT_FALSE(Animation().Running());
            EXPECT_EQ(Cut(Shown(), turned.size()), Cut(turned, Shown().size())) << "the last frame is the turned board";
            EXPECT_EQ(happenings->lines.back(), "ended 20 whole");
        }
}

// A key or a click in the middle of an animation finishes it and acts at once, on the board as
// the round has it: nothing waits for the picture, nothing is lost.
struct InputCase {
    const char* name;
    std::function<void(AnimatedWindow&)> press;
    std::vector<std::string> then; // after "began 20 cw"
    std::vector<Turn> turns;
    bool travelsAgain;
};

TEST_F(AnimatedWindow, AKeyOrClickInTheMiddleFinishesItAndActsAtOnce)
{
    const InputCase cases[] = {
        {"a turn key", [](AnimatedWindow& w) { w.Key(Qt::Key_Space); },
         {"ended 20 cut", "turn 20 cw", "began 20 cw"},
         {{kJunction, Direction::Clockwise}, {kJunction, Direction::Clockwise}},
         true},
        {"undo", [](AnimatedWindow& w) { w.Key(Qt::Key_Z, Qt::ControlModifier); },
         {"ended 20 cut", "began 20 ccw"}, {}, true},
        {"a cursor move", [](AnimatedWindow& w) { w.Key(Qt::Key_Down); },
         {"ended 20 cut", "cursor 44"}, {{kJunction, Direction::Clockwise}}, false},
        {"a click on another junction",
         [](AnimatedWindow& w) { QTest::mouseClick(w.window->JunctionButtons[kOther], Qt::LeftButton); },
         {"ended 20 cut", "turn 44 cw", "began 44 cw"},
         {{kJunction, Direction::Clockwise}, {kOther, Direction::Clockwise}},
         true},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Open(true));
        Key(Qt::Key_Space);
        Animation().HoldAt(TurnAnimation::kLengthMs / 4);
        happenings->lines.clear();
        c.press(*this);
        EXPECT_EQ(happenings->lines, c.then);
        EXPECT_EQ(game->State().round.Turns, c.turns);
        EXPECT_EQ(Animation().Running(), c.travelsAgain);
        if (!c.travelsAgain) {
            const QImage turned = BoardDrawnWhole();
            EXPECT_EQ(Cut(Shown(), turned.size()), Cut(turned, Shown().size())) << "the turned board at once";
        }
    }
}

// The solution shown turn by turn goes the way of the player's turns: each travels.
TEST_F(AnimatedWindow, EachTurnOfTheSolutionShownTravelsToo)
{
    ASSERT_NO_FATAL_FAILURE(Open(true, &TForm1::Rozmiar100, true));
    window->Pokazrozwiazanie1->trigger();
    const auto began = [&] {
        return std::count_if(happenings->lines.begin(), happenings->lines.end(),
                             [](const std::string& line) { return line.starts_with("began "); });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return began() > 0; }, 15000)) << "the solution's first turn travels";
    ASSERT_GE(happenings->lines.size(), 2u);
    const std::string turn = happenings->lines[happenings->lines.size() - 2];
    EXPECT_EQ("began " + turn.substr(std::string("turn ").size()), happenings->lines.back()) << turn;
}

TEST(TurnAnimationChoice, IsOffAtFirstFollowsTheOtherSettingsAndIsRemembered)
{
    const FreshSettings settings;
    const ScopedWorkDir dir;
    Game first{std::make_unique<test::FakeRound>()};
    {
        TForm1 window(first);
        ASSERT_NE(window.Animacjaobrotow1, nullptr);
        EXPECT_EQ(window.Animacjaobrotow1->text(), QString::fromUtf8("Animacja &obrotów"));
        EXPECT_TRUE(window.Animacjaobrotow1->isCheckable());
        EXPECT_FALSE(window.Animacjaobrotow1->isChecked());
        const QList<QAction*> items = window.Ustawienia1->actions();
        EXPECT_GT(items.indexOf(window.Animacjaobrotow1), items.indexOf(window.Pauzapoprzejsciu1));
        window.Animacjaobrotow1->trigger();
        EXPECT_TRUE(window.Animacjaobrotow1->isChecked());
        EXPECT_TRUE(first.State().settings.AnimateTurns);
    }
    Game next{std::make_unique<test::FakeRound>()};
    TForm1 window(next);
    EXPECT_TRUE(window.Animacjaobrotow1->isChecked());
    EXPECT_TRUE(next.State().settings.AnimateTurns);
    window.Animacjaobrotow1->trigger();
    EXPECT_FALSE(Game{std::make_unique<test::FakeRound>()}.State().settings.AnimateTurns);
}

// Which turn a change of board is: the one the round reported where it fits, else the quarter
// turn that fits (an undo, reported as no turn), else none.
TEST(TurnBetween, FindsTheQuarterTurnThatTakesOneBoardToTheOther)
{
    const TBoard board = test::NumberedBoard();
    const auto turned = [&](int junction, Direction way) {
        TBoard after = board;
        (way == Direction::Clockwise ? RotateClockwise : RotateCounterClockwise)(after, junction);
        return after;
    };
    TBoard uniform = board; // a block of four equal cells looks the same after any turn of it
    for (const CellPos& cell : JunctionBlock(9))
        uniform.Cells[cell.Row][cell.Col] = TCell{1, '3'};
    TBoard two = turned(1, Direction::Clockwise);
    RotateClockwise(two, 64);
    struct Case {
        const char* name;
        TBoard before, after;
        std::optional<Turn> reported, expected;
    };
    const Case cases[] = {
        {"reported", board, turned(27, Direction::Clockwise), Turn{27, Direction::Clockwise},
         Turn{27, Direction::Clockwise}},
        {"undone, unreported", board, turned(27, Direction::CounterClockwise), std::nullopt,
         Turn{27, Direction::CounterClockwise}},
        {"a reported turn that does not fit", board, turned(5, Direction::Clockwise), Turn{6, Direction::Clockwise},
         Turn{5, Direction::Clockwise}},
        {"a turn that changes no cell, reported", uniform, uniform, Turn{9, Direction::Clockwise},
         Turn{9, Direction::Clockwise}},
        {"the same board, unreported", board, board, std::nullopt, std::nullopt},
        {"two turns apart", board, two, std::nullopt, std::nullopt},
        {"another board", board, uniform, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnBetween(c.before, c.after, c.reported), c.expected) << c.name;
}

} // namespace
} // namespace obrotki

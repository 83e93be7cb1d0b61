// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a solved practice board shows of the player's line and the shortest: the par panel's
// result, in both languages, proven or not; and "Powtórka", which plays both lines on the board
// view and leaves the round, its clock and the history as they were.

#include "core/Board.h"
#include "core/Junctions.h"
#include "core/Turns.h"
#include "session/Language.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/Glowne.h"
#include "ui/main/ReplayPlayer.h"
#include "ui/main/RoundPanels.h"
#include "ui/main/SolverAids.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ScopedWorkDir;
using test::WriteBoardFile;

// Board 1 of a set of two junctions whose blocks do not meet, with a scramble of this seed.
constexpr std::uint32_t kSeed = 4711;
constexpr int kJunction = 20;

// The player solves the board the long way: `wasted` full circles of one junction, then the
// scramble undone turn by turn.
void SolveTheLongWay(RoundController& controller, const Round& round, int wasted)
{
    for (int turn = 0; turn < 4 * wasted; ++turn)
        controller.JunctionClick(kJunction);
    const std::vector<int> scramble = round.ScrambleTurns;
    std::for_each(scramble.rbegin(), scramble.rend(), [&](int junction) { controller.JunctionClick(junction); });
}

// The round's reports that would mean the replay touched the round: a turn, a board, a solution,
// the clock, a phase.
class RoundReports : public RoundEvents {
public:
    std::vector<std::string> seen;

private:
    void TurnMade(const Turn&) override { seen.push_back("turn"); }
    void PlayBoardChanged(const TBoard&) override { seen.push_back("board"); }
    void BoardSolved(const SolvedBoard&) override { seen.push_back("solved"); }
    void RoundSecondsChanged(std::optional<int>) override { seen.push_back("seconds"); }
    void RoundTimerSwitched(bool) override { seen.push_back("clock"); }
    void PhaseChanged(Phase) override { seen.push_back("phase"); }
    void HelpShown() override { seen.push_back("help"); }
};

// The round panels beside aids whose par search proves its answer or not, as a case asks.
struct PanelsBesideAPar {
    explicit PanelsBesideAPar(bool proven)
        : aids(game,
               [proven](const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace) {
                   Solution solution = Solve(problem, limits, workspace);
                   if (limits.NodeBudget == kParNodeBudget)
                       solution.ProvenShortest = proven && solution.ProvenShortest;
                   return solution;
               }),
          panels(game, aids, client, above, controls)
    {
        client.resize(640, 480);
        client.show();
    }

    Game game{std::make_unique<test::FakeRound>()};
    SolverAids aids;
    QWidget client;
    QWidget above{&client};
    RoundPanelControls controls;
    RoundPanels panels;
};

class ResultLine : public ::testing::Test {
protected:
    void SetUp() override { WriteBoardFile("Plansze.dat", *ColourfulBoards({kJunction, 44})); }
    void TearDown() override { ApplyLanguage(Language::Polish); }

    FreshSettings settings;
    ScopedWorkDir dir;
};

// With "Pokaż par" on, a solved practice board's panel says the turns against the par, in the
// form the count asks for, with "≤" while the par is not proven, and fits its panel; it keeps it
// until the next board, which shows its turns against the par again. With it off, no panel.
TEST_F(ResultLine, ASolvedPracticeBoardKeepsItsTurnsAgainstTheParUntilTheNextBoard)
{
    struct Case {
        const char* what;
        Language language;
        bool proven;
        bool parShown;
        int wasted; // full circles: 6 turns solve the board, 4 more for each
        const char* result; // %1 stands for the par
    };
    const Case cases[] = {
        {"Polish, proven", Language::Polish, true, true, 4, "22 ruchy, par %1"},
        {"Polish, not proven", Language::Polish, false, true, 0, "6 ruchów, par ≤%1"},
        {"English, proven", Language::English, true, true, 0, "6 moves, par %1"},
        {"English, not proven", Language::English, false, true, 4, "22 moves, par ≤%1"},
        {"Pokaż par off", Language::Polish, true, false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ApplyLanguage(c.language);
        PanelsBesideAPar shown(c.proven);
        Game& game = shown.game;
        ASSERT_NE(game.Controller().Start(), StartOutcome::NoBoardFile);
        game.SetShowPar(c.parShown);
        game.Controller().PlayPracticeBoard(1, kSeed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.aids.Par().has_value(); }));
        const ScramblePar par = *shown.aids.Par();
        ASSERT_EQ(par.proven, c.proven);
        SolveTheLongWay(game.Controller(), game.State().round, c.wasted);
        ASSERT_EQ(game.State().round.Turns.size(), 6U + 4U * static_cast<unsigned>(c.wasted));
        ASSERT_TRUE(IsSolved(game.State().round.PlayBoard, game.State().round.Target));

        const RoundPanelControls& panel = shown.controls;
        if (!c.parShown) {
            EXPECT_TRUE(!panel.PanelPar || !panel.PanelPar->isVisible());
            continue;
        }
        ASSERT_NE(panel.PanelPar, nullptr);
        const QString result = QString::fromUtf8(c.result).arg(par.moves);
        EXPECT_EQ(panel.LabelPar->text(), result);
        EXPECT_FALSE(panel.WartoscPar->isVisible());
        EXPECT_LE(panel.LabelPar->geometry().right(), panel.PanelPar->width()) << "the result fits its panel";

        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Solved; }, 5000));
        EXPECT_EQ(panel.LabelPar->text(), result) << "kept once the final sound is over";
        game.Controller().PlayPracticeBoard(1, kSeed);
        ASSERT_EQ(game.State().phase, Phase::Playing);
        EXPECT_EQ(panel.LabelPar->text(), QCoreApplication::translate("obrotki::TForm1", "Ruchy / par:"));
        EXPECT_TRUE(panel.WartoscPar->isVisible());
        EXPECT_TRUE(panel.WartoscPar->text().startsWith("0 / ")) << panel.WartoscPar->text().toStdString();
    }
}

// The window on board 1 of that set, solved the long way by the player.
class Replay : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *ColourfulBoards({kJunction, 44}));
        window = std::make_unique<TForm1>(game);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // A new practice board, solved with one wasted circle once its par is known.
    void SolveABoard()
    {
        game.Controller().PlayPracticeBoard(1, kSeed);
        ASSERT_EQ(game.State().phase, Phase::Playing);
        EXPECT_FALSE(window->Powtorka1->isEnabled()) << "not while the board is played";
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Aids().ShortestLine().has_value(); }));
        SolveTheLongWay(game.Controller(), game.State().round, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Solved; }, 5000));
        EXPECT_TRUE(window->Powtorka1->isEnabled());
    }

    FreshSettings settings;
    ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window;
};

// The board a line leads to from the scramble, turn by turn.
std::vector<TBoard> BoardsOfLine(TBoard board, const std::vector<Turn>& turns)
{
    std::vector<TBoard> boards{board};
    for (const Turn& turn : turns) {
        if (turn.Way == Direction::Clockwise)
            RotateClockwise(board, turn.Junction);
        else
            RotateCounterClockwise(board, turn.Junction);
        boards.push_back(board);
    }
    return boards;
}

std::vector<Turn> TurnsOf(const QSignalSpy& spy, int argument)
{
    std::vector<Turn> turns;
    for (const QList<QVariant>& signal : spy)
        turns.push_back(signal.at(argument).value<Turn>());
    return turns;
}

// Played through, the replay shows the player's line and then the shortest, each from the
// scramble, turn by turn, and ends on the solved board; the round hears nothing of it: no turn,
// no board, no solution (so no history row), no clock, no phase.
TEST_F(Replay, PlaysThePlayersLineThenTheShortestAndEndsOnTheSolvedBoard)
{
    SolveABoard();
    const Round round = game.State().round;
    const std::vector<Turn> shortest = *window->Aids().ShortestLine();
    ASSERT_EQ(round.Turns.size(), 10U);
    ASSERT_LT(shortest.size(), round.Turns.size());

    RoundReports reports;
    const RoundEventRelay::Subscription listening(game.Events(), reports);
    ReplayPlayer& replay = window->Replay();
    QSignalSpy lines(&replay, &ReplayPlayer::LineStarted);
    QSignalSpy turns(&replay, &ReplayPlayer::TurnShown);
    QSignalSpy ended(&replay, &ReplayPlayer::Ended);
    std::vector<TBoard> shownBoards;
    QObject::connect(&replay, &ReplayPlayer::BoardShown, window.get(), [&](const TBoard& board) {
        EXPECT_TRUE(SameCells(window->Board().ShownBoard(), board)) << "the board view shows each board";
        shownBoards.push_back(board);
    });
    window->Powtorka1->trigger();
    EXPECT_TRUE(replay.Playing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 20000));

    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.at(0).at(0).value<ReplayLine>(), ReplayLine::Players);
    EXPECT_EQ(lines.at(0).at(1).value<std::vector<Turn>>(), round.Turns);
    EXPECT_EQ(lines.at(1).at(0).value<ReplayLine>(), ReplayLine::Shortest);
    EXPECT_EQ(lines.at(1).at(1).value<std::vector<Turn>>(), shortest);
    std::vector<Turn> both = round.Turns;
    both.insert(both.end(), shortest.begin(), shortest.end());
    EXPECT_EQ(TurnsOf(turns, 0), both);
    std::vector<TBoard> expected = BoardsOfLine(round.Scramble, round.Turns);
    const std::vector<TBoard> ofShortest = BoardsOfLine(round.Scramble, shortest);
    expected.insert(expected.end(), ofShortest.begin(), ofShortest.end());
    expected.push_back(round.PlayBoard);
    ASSERT_EQ(shownBoards.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_TRUE(SameCells(shownBoards[n], expected[n])) << "board " << n;
    EXPECT_TRUE(IsSolved(shownBoards.back(), round.Target));

    EXPECT_EQ(reports.seen, std::vector<std::string>{});
    EXPECT_EQ(game.State().round.Turns, round.Turns);
    EXPECT_EQ(game.State().round.RoundSeconds, round.RoundSeconds);
    EXPECT_FALSE(game.State().round.ClockRunning);
    EXPECT_EQ(game.State().phase, Phase::Solved);
    EXPECT_FALSE(replay.Playing());
    EXPECT_TRUE(window->Powtorka1->isEnabled()) << "offered again";
}

// With "Pokaż par" on, the panel follows the replay: which line it plays and how far it has
// come, then the result again.
TEST_F(Replay, ThePanelSaysWhichLineItPlaysAndHowFar)
{
    window->Pokazpar1->trigger();
    SolveABoard();
    const QString result = window->LabelPar->text();
    ASSERT_EQ(result.left(10), "10 ruchów,");
    const std::size_t shortest = window->Aids().ShortestLine()->size();
    QStringList captions;
    ReplayPlayer& replay = window->Replay();
    QObject::connect(&replay, &ReplayPlayer::TurnShown, window.get(), [&] { captions << window->LabelPar->text(); });
    QSignalSpy ended(&replay, &ReplayPlayer::Ended);
    window->Powtorka1->trigger();
    EXPECT_EQ(window->LabelPar->text(), "Twoje ruchy: 0 z 10");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 20000));

    QStringList expected;
    for (int turn = 1; turn <= 10; ++turn)
        expected << QStringLiteral("Twoje ruchy: %1 z 10").arg(turn);
    for (std::size_t turn = 1; turn <= shortest; ++turn)
        expected << QStringLiteral("Najkrótsze: %1 z %2").arg(turn).arg(shortest);
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(window->LabelPar->text(), result) << "the result comes back";
    EXPECT_FALSE(window->WartoscPar->isVisible());
}

// Any key or click ends the replay at once on the solved board, and then does what it does: a
// key of a command carries it out, a click on a junction turns nothing on the solved board.
TEST_F(Replay, AnyInputEndsItOnTheSolvedBoardAndThenActs)
{
    const struct {
        const char* what;
        void (*input)(TForm1&);
        Phase after;
    } cases[] = {
        {"a letter", [](TForm1& shown) { QTest::keyClick(&shown, Qt::Key_A); }, Phase::Solved},
        {"a click on a junction",
         [](TForm1& shown) { QTest::mouseClick(shown.JunctionButtons[kJunction], Qt::LeftButton); }, Phase::Solved},
        {"F4, which draws a new board", [](TForm1& shown) { QTest::keyClick(&shown, Qt::Key_F4); }, Phase::Playing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SolveABoard();
        const Round round = game.State().round;
        ReplayPlayer& replay = window->Replay();
        QSignalSpy turns(&replay, &ReplayPlayer::TurnShown);
        QSignalSpy ended(&replay, &ReplayPlayer::Ended);
        RoundReports reports;
        {
            const RoundEventRelay::Subscription listening(game.Events(), reports);
            window->Powtorka1->trigger();
            ASSERT_TRUE(QTest::qWaitFor([&] { return turns.count() == 2; }, 5000));
            ASSERT_FALSE(SameCells(window->Board().ShownBoard(), round.PlayBoard)) << "mid-line";
            QSignalSpy shown(&replay, &ReplayPlayer::BoardShown);
            const std::size_t reportsBefore = reports.seen.size();
            c.input(*window);
            EXPECT_EQ(ended.count(), 1);
            EXPECT_FALSE(replay.Playing());
            ASSERT_EQ(shown.count(), 1) << "the solved board shows again";
            EXPECT_TRUE(SameCells(shown.at(0).at(0).value<TBoard>(), round.PlayBoard));
            EXPECT_EQ(reportsBefore, 0U) << "the replay reported nothing to the round";
        }
        EXPECT_EQ(game.State().phase, c.after);
        if (c.after == Phase::Solved) {
            EXPECT_EQ(reports.seen, std::vector<std::string>{}) << "the input did nothing to the round";
            EXPECT_EQ(game.State().round.Turns, round.Turns);
            EXPECT_TRUE(SameCells(window->Board().ShownBoard(), round.PlayBoard));
        } else {
            EXPECT_TRUE(game.State().round.Turns.empty()) << "the new board is in play";
            EXPECT_TRUE(SameCells(window->Board().ShownBoard(), game.State().round.PlayBoard));
        }
    }
}

// "Powtórka" is offered on a solved practice board only: not on the start-up picture, a board
// in play, nor a scored board, solved or not.
TEST_F(Replay, IsOfferedOnASolvedPracticeBoardOnly)
{
    EXPECT_FALSE(window->Powtorka1->isEnabled()) << "the start-up picture";
    SolveABoard();
    game.Controller().StartNewGame("Ola");
    EXPECT_FALSE(window->Powtorka1->isEnabled()) << "a new game";
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 5000));
    const std::vector<int> scramble = game.State().round.ScrambleTurns;
    std::for_each(scramble.rbegin(), scramble.rend(), [&](int junction) { game.Controller().JunctionClick(junction); });
    ASSERT_EQ(game.State().phase, Phase::Interlude);
    EXPECT_FALSE(window->Powtorka1->isEnabled()) << "a solved scored board";
    window->Powtorka1Click();
    EXPECT_FALSE(window->Replay().Playing());
}

} // namespace
} // namespace obrotki

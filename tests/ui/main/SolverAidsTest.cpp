// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Board.h"
#include "core/Junctions.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"
#include "ui/main/BoardPanel.h"
#include "ui/main/Glowne.h"
#include "ui/main/HintMark.h"
#include "ui/main/SolverAids.h"
#include "ui/widgets/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace obrotki {
namespace {

using test::ColourfulBoards;
using test::FreshSettings;
using test::ScopedWorkDir;
using test::SettingsFile;
using test::WriteBoardFile;

// The window on a practice board of two junctions whose blocks do not meet, so every answer the
// solver gives is a shortest one.
class Aids : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *ColourfulBoards({20, 44}));
        window = std::make_unique<TForm1>(game);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                        static_cast<Qt::Key>(key), modifiers);
    }
    bool Solved() { return SameCells(game.State().round.PlayBoard, game.State().round.Target); }
    long FinalPlayed() const { return std::count(sounds.calls.begin(), sounds.calls.end(), "sound Final"); }

    FreshSettings settings;
    ScopedWorkDir dir;
    std::unique_ptr<test::FakeRound> soundOutput = std::make_unique<test::FakeRound>();
    const test::FakeRound& sounds = *soundOutput;
    Game game{std::move(soundOutput)};
    std::unique_ptr<TForm1> window;
};

// Following the hints turn by turn solves the board; the mark sits on the junction to turn and
// goes once the player turns; the round panel then says the board was solved with help.
TEST_F(Aids, FollowingEachHintSolvesTheBoardWithHelp)
{
    HintMark& mark = window->Board().Mark();
    EXPECT_EQ(window->CzasRundy->text(), "0");
    const int fallback = static_cast<int>(ProblemOfRound(game.State().round).Fallback.size());
    int hints = 0;
    while (game.State().phase == Phase::Playing) {
        ASSERT_LE(++hints, fallback) << "a hint leads away from the target";
        Key(Qt::Key_H);
        ASSERT_TRUE(QTest::qWaitFor([&] { return mark.isVisible(); })) << "hint " << hints;
        const auto junction = std::find_if(window->JunctionButtons.begin() + 1, window->JunctionButtons.end(),
                                           [&](TPanel* button) { return mark.geometry().contains(button->geometry()); });
        ASSERT_NE(junction, window->JunctionButtons.end());
        EXPECT_TRUE((*junction)->isVisible()) << "an active junction";
        EXPECT_EQ(window->CzasRundy->text(), "pomoc");
        QTest::mouseClick(*junction, mark.Way() == Direction::Clockwise ? Qt::LeftButton : Qt::RightButton);
        EXPECT_FALSE(mark.isVisible()) << "a turn takes the mark away";
    }
    EXPECT_TRUE(Solved());
    EXPECT_EQ(FinalPlayed(), 1);
    EXPECT_EQ(window->CzasRundy->text(), "pomoc");
}

TEST_F(Aids, TheSolutionPlaysToTheSolvedBoardAndAnyInputStopsIt)
{
    Key(Qt::Key_H, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.State().round.Turns.empty(); }));
    Key(Qt::Key_Down);
    EXPECT_FALSE(window->Aids().PlayingSolution()) << "a key stops the solution";
    const std::size_t turnsPlayed = game.State().round.Turns.size();
    EXPECT_EQ(window->CzasRundy->text(), "pomoc");

    window->Pokazrozwiazanie1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase != Phase::Playing; }, 10000));
    EXPECT_TRUE(Solved());
    EXPECT_GT(game.State().round.Turns.size(), turnsPlayed);
    EXPECT_EQ(FinalPlayed(), 1);
    EXPECT_EQ(window->CzasRundy->text(), "pomoc");
    EXPECT_FALSE(window->Aids().PlayingSolution());
}

// Any key, letters too, and any click on the window stops the solution; a click on a junction
// only stops it and turns nothing.
TEST_F(Aids, EveryKeyAndClickStopsTheSolutionAndAClickTurnsNothing)
{
    const struct {
        const char* what;
        void (*input)(TForm1&);
    } cases[] = {
        {"a letter", [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A); }},
        {"a click on the board's background",
         [](TForm1& shown) { QTest::mouseClick(shown.findChild<QWidget*>("Im2"), Qt::LeftButton, {}, QPoint(2, 2)); }},
        {"a click on the round's panel",
         [](TForm1& shown) { QTest::mouseClick(shown.findChild<QWidget*>("PanelRunda"), Qt::LeftButton); }},
        {"a click on a junction", [](TForm1& shown) { QTest::mouseClick(shown.JunctionButtons[20], Qt::LeftButton); }},
        {"a right click on a junction",
         [](TForm1& shown) { QTest::mouseClick(shown.JunctionButtons[44], Qt::RightButton); }},
    };
    for (const auto& c : cases) {
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing) << c.what;
        // Two half turns from the target: the solution has four turns, three left after the first.
        Round& round = GameInternals::State(game).round;
        round.PlayBoard = round.Target;
        round.ScrambleTurns = {20, 20, 44, 44};
        for (int junction : round.ScrambleTurns)
            RotateCounterClockwise(round.PlayBoard, junction);
        round.Scramble = round.PlayBoard;
        window->Pokazrozwiazanie1->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !game.State().round.Turns.empty(); })) << c.what;
        const std::vector<Turn> played = game.State().round.Turns;
        c.input(*window);
        EXPECT_FALSE(window->Aids().PlayingSolution()) << c.what;
        EXPECT_EQ(game.State().round.Turns, played) << c.what;
    }
}

// Help on one board says nothing of the next: a new game's first board, or another practice
// board, shows its time from 0 until the first move.
TEST_F(Aids, TheNextBoardAfterAHelpedOneShowsItsTime)
{
    const struct {
        const char* what;
        void (*next)(Game&);
    } cases[] = {
        {"another practice board", [](Game& played) { played.Controller().DrawPracticeBoard(); }},
        {"a new game", [](Game& played) { played.Controller().StartNewGame("Ola"); }},
    };
    for (const auto& c : cases) {
        window->Wylosujplansz1->trigger();
        ASSERT_EQ(game.State().phase, Phase::Playing) << c.what;
        Key(Qt::Key_H);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Board().Mark().isVisible(); })) << c.what;
        ASSERT_EQ(window->CzasRundy->text(), "pomoc") << c.what;
        c.next(game);
        EXPECT_EQ(window->CzasRundy->text(), "0") << c.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 4000)) << c.what;
        EXPECT_EQ(window->CzasRundy->text(), "0") << c.what << ", once the board is in play";
    }
}

// Help is for practice: a scored board offers neither item, nor undo or a start over, all of
// them greyed; and the help keys do nothing there.
TEST_F(Aids, AScoredBoardOffersNoHelp)
{
    QAction* const practiceOnly[] = {window->Podpowiedz1, window->Pokazrozwiazanie1, window->Cofnij1, window->Odnowa1};
    for (QAction* item : practiceOnly)
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    game.Controller().StartNewGame("Ola");
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 4000));
    for (QAction* item : practiceOnly)
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier})
        Key(Qt::Key_H, modifiers);
    EXPECT_FALSE(window->Aids().HelpedOnThisBoard());
    EXPECT_FALSE(window->Aids().PlayingSolution());
    EXPECT_FALSE(window->Board().Mark().isVisible());
    EXPECT_TRUE(game.State().round.Turns.empty());
}

// "Pokaż par" shows the turns against the par of the scramble, proven here, and is remembered.
TEST_F(Aids, TheParShowsBesideTheRoundPanelOnlyWhenAskedFor)
{
    EXPECT_EQ(window->PanelPar, nullptr) << "off by default";
    window->Pokazpar1->trigger();
    ASSERT_NE(window->PanelPar, nullptr);
    EXPECT_TRUE(window->PanelPar->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Aids().Par().has_value(); }));
    const ScramblePar par = *window->Aids().Par();
    EXPECT_TRUE(par.proven);
    EXPECT_EQ(window->WartoscPar->text(), QStringLiteral("0 / %1").arg(par.moves));
    QTest::mouseClick(window->JunctionButtons[20], Qt::LeftButton);
    EXPECT_EQ(window->WartoscPar->text(), QStringLiteral("1 / %1").arg(par.moves));
    EXPECT_TRUE(GameInternals::RememberedSettings(game).ShowPar());
    window->Pokazpar1->trigger();
    EXPECT_FALSE(window->PanelPar->isVisible());
}

// The par panel follows the panels above it with no gap: where the player panel would lie while
// a practice board hides that panel, beneath it in a scored game, at every size.
TEST_F(Aids, TheParPanelLiesRightBeneathTheShownPanels)
{
    window->Pokazpar1->trigger();
    ASSERT_NE(window->PanelPar, nullptr);
    const auto check = [&](const char* when) {
        const QRect round = window->PanelRunda->geometry();
        const QRect player = window->GraczPanel->geometry();
        const int spacing = player.top() - round.bottom();
        const int top = window->GraczPanel->isVisible() ? player.bottom() + spacing : player.top();
        EXPECT_TRUE(window->PanelPar->isVisible()) << when;
        EXPECT_EQ(window->PanelPar->geometry().top(), top) << when;
        EXPECT_EQ(window->PanelPar->geometry().left(), round.left()) << when;
    };
    for (QAction* size : {window->Rozmiar100, window->Rozmiar200}) {
        size->trigger();
        SCOPED_TRACE(size->objectName().toStdString());
        window->Wylosujplansz1->trigger();
        check("on a practice board");
        game.Controller().StartNewGame("Ola");
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.State().phase == Phase::Playing; }, 4000));
        ASSERT_TRUE(window->GraczPanel->isVisible());
        check("in a scored game");
        window->Wylosujplansz1->trigger();
        check("on a practice board after a scored game");
    }
}

// A par search that does not end until the test lets it go, or until it is cancelled; every
// other search is the solver's own.
class HeldPar {
public:
    SolverWorker::SolveFunction Solve()
    {
        return [this](const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace) {
            if (limits.NodeBudget == kParNodeBudget)
                Hold(*limits.Cancel);
            return obrotki::Solve(problem, limits, workspace);
        };
    }
    bool Holding() const { return holding_; }
    bool Cancelled() const { return cancelled_; }
    void Release()
    {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
    }

private:
    void Hold(const std::atomic<bool>& cancel)
    {
        std::unique_lock lock(mutex_);
        holding_ = true;
        // The cancel flag comes with no notification: it is looked at now and then.
        while (!released_ && !cancel.load())
            release_.wait_for(lock, std::chrono::milliseconds(1));
        cancelled_ = cancel.load();
        holding_ = false;
    }

    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::atomic<bool> holding_ = false;
    std::atomic<bool> cancelled_ = false;
};

// The aids of a game without its window, with the par search held.
class AidsBesideAHeldPar : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBoardFile("Plansze.dat", *ColourfulBoards({20, 44}));
        ASSERT_NE(game.Controller().Start(), StartOutcome::NoBoardFile);
    }

    FreshSettings settings;
    ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    HeldPar par;
    std::unique_ptr<SolverAids> aids = std::make_unique<SolverAids>(game, par.Solve());
};

// The workers start when first needed: the par's with the first practice board, the hint's with
// the first hint. A hint is answered while the par search runs, and the par once it ends.
TEST_F(AidsBesideAHeldPar, AHintIsAnsweredWhileTheParIsStillSearched)
{
    EXPECT_FALSE(aids->ParWorker().Started());
    EXPECT_FALSE(aids->HintWorker().Started());
    game.Controller().DrawPracticeBoard();
    ASSERT_EQ(game.State().phase, Phase::Playing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return par.Holding(); }));
    EXPECT_FALSE(aids->HintWorker().Started());

    QSignalSpy hints(aids.get(), &SolverAids::HintShown);
    aids->ShowHint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return hints.count() == 1; }));
    EXPECT_TRUE(par.Holding()) << "the par search still runs";
    EXPECT_FALSE(aids->Par().has_value());

    par.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aids->Par().has_value(); }));
    EXPECT_TRUE(aids->Par()->proven);
    EXPECT_FALSE(par.Cancelled());
}

// Quitting while a search runs cancels it and waits for its worker; its answer is never used.
TEST_F(AidsBesideAHeldPar, GoingAwayDuringASearchCancelsItAndJoinsTheWorker)
{
    game.Controller().DrawPracticeBoard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return par.Holding(); }));
    aids.reset();
    EXPECT_TRUE(par.Cancelled());
    EXPECT_FALSE(par.Holding());
    // The cancelled search's answer was posted before the join; it must find the aids gone.
    QCoreApplication::processEvents();
}

} // namespace
} // namespace obrotki

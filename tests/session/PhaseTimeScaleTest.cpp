// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests' time scale of the timed phases: OBROTKI_TIME_SCALE, read when the game is made,
// shortens the pause after a new game, the interlude and the practice "Final" alike, and any
// value that is not a positive number leaves the real lengths.

#include "core/RoundController.h"
#include "session/Game.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/GameInternals.h"
#include "tests/support/TempDir.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

namespace obrotki {
namespace {

using test::FakeRound;

constexpr char kVariable[] = "OBROTKI_TIME_SCALE";
constexpr int kJunction = 12; // the one junction of every board: three clockwise turns solve it

// The variable as a test sets it, removed again afterwards.
class ScopedVariable {
public:
    explicit ScopedVariable(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(kVariable, *value);
        else
            qunsetenv(kVariable);
    }
    ~ScopedVariable() { qunsetenv(kVariable); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
};

// A game made while the variable holds `value`, on boards one junction solves.
class PhaseTimeScale : public ::testing::Test {
protected:
    std::unique_ptr<Game> MakeGame(const std::optional<QByteArray>& value)
    {
        const ScopedVariable variable(value);
        auto game = std::make_unique<Game>(std::make_unique<FakeRound>());
        EXPECT_EQ(game->Controller().Start(), StartOutcome::Started);
        return game;
    }
    static int PhaseTimerMs(Game& game)
    {
        EXPECT_TRUE(GameInternals::PhaseTimer(game).isActive());
        return GameInternals::PhaseTimer(game).interval();
    }
    static void Solve(Game& game)
    {
        for (int turn = 0; turn < 3; ++turn)
            game.Controller().JunctionClick(kJunction);
    }

    void SetUp() override { test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kJunction})); }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
};

TEST_F(PhaseTimeScale, ScalesEveryTimedPhaseOfTheGameMadeWithIt)
{
    const auto game = MakeGame("0.05");
    qunsetenv(kVariable); // read once: the game keeps its scale

    game->Controller().PlayPracticeBoard(1, 4242);
    Solve(*game);
    ASSERT_EQ(game->State().phase, Phase::PracticeFinal);
    EXPECT_EQ(PhaseTimerMs(*game), 29) << "\"Final\" after a practice board";
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->State().phase != Phase::PracticeFinal; }, 5000));

    ASSERT_EQ(game->Controller().StartNewGame("Ola"), StartOutcome::Started);
    ASSERT_EQ(game->State().phase, Phase::NewGamePause);
    EXPECT_EQ(PhaseTimerMs(*game), 100) << "the 2 s pause after a new game";
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->State().phase == Phase::Playing; }, 5000));
    Solve(*game);
    ASSERT_EQ(game->State().phase, Phase::Interlude);
    EXPECT_EQ(PhaseTimerMs(*game), 129) << "\"Final\" and the 2 s pause before the next board";
}

TEST_F(PhaseTimeScale, AValueThatIsNotAPositiveNumberLeavesTheRealPauseAndOthersScaleIt)
{
    const struct {
        std::optional<QByteArray> value;
        int pauseMs;
    } cases[] = {
        {std::nullopt, kPauseAfterNewGameMs},
        {"", kPauseAfterNewGameMs},
        {"0", kPauseAfterNewGameMs},
        {"-0.5", kPauseAfterNewGameMs},
        {"fast", kPauseAfterNewGameMs},
        {"0.05s", kPauseAfterNewGameMs},
        {"nan", kPauseAfterNewGameMs},
        {"inf", kPauseAfterNewGameMs},
        {"2", 2 * kPauseAfterNewGameMs},
        {"1e-9", 0},
        {"1e12", std::numeric_limits<int>::max()}, // the longest a timer runs, not an overflow
    };
    for (const auto& [value, pauseMs] : cases) {
        SCOPED_TRACE(value ? "OBROTKI_TIME_SCALE=" + value->toStdString() : std::string("unset"));
        const auto game = MakeGame(value);
        ASSERT_EQ(game->Controller().StartNewGame("Ola"), StartOutcome::Started);
        EXPECT_EQ(PhaseTimerMs(*game), pauseMs);
        std::filesystem::remove("Stat.dat"); // the next case's new player
    }
}

} // namespace
} // namespace obrotki

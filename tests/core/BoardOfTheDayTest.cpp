// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board of the day: the date as the player's clock or the environment writes it, the board
// and seed of a day (the same on every machine for good), the streak of days, and the round the
// controller sets up for it.

#include "core/BoardOfTheDay.h"
#include "core/InputRule.h"
#include "core/ScrambleCode.h"
#include "core/Turns.h"
#include "tests/support/FakeRound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace obrotki {
namespace {

using Game = test::RoundRig;

TEST(CalendarDay, ReadsOnlyDaysThatExist)
{
    struct Case { const char* text; std::optional<CalendarDay> day; };
    const Case cases[] = {
        {"2026-12-16", CalendarDay{2026, 12, 16}}, {"2024-02-29", CalendarDay{2024, 2, 29}},
        {"2000-02-29", CalendarDay{2000, 2, 29}},  {"1900-02-29", std::nullopt},
        {"2026-02-29", std::nullopt},              {"2026-04-31", std::nullopt},
        {"2026-13-01", std::nullopt},              {"2026-00-10", std::nullopt},
        {"2026-1-16", std::nullopt},               {"2026/12/16", std::nullopt},
        {"2026-12-16 ", std::nullopt},             {"+026-12-16", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadCalendarDay(c.text), c.day) << c.text;
        if (c.day) {
            EXPECT_EQ(WriteCalendarDay(*c.day), c.text);
        }
    }
}

TEST(CalendarDay, DaysAreCountedAcrossMonthsYearsAndLeapDays)
{
    struct Case { CalendarDay day; long number; };
    const Case cases[] = {
        {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1},  {{2000, 3, 1}, 11017},
        {{2024, 2, 29}, 19782}, {{2024, 3, 1}, 19783}, {{2026, 12, 16}, 20803},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumber(c.day), c.number) << WriteCalendarDay(c.day);
}

TEST(BoardOfTheDay, ADayNamesTheSameBoardAndSeedForGood)
{
    // Players race the board of the day on different machines and versions: these never change.
    struct Case { CalendarDay day; std::uint32_t fingerprint; BoardScramble scramble; };
    const Case cases[] = {
        {{2026, 12, 16}, 0x2A5F31, {83, 0x148C53CE}},
        {{2026, 12, 17}, 0x2A5F31, {82, 0x8A0E227A}},
        {{2026, 12, 16}, 0x000001, {52, 0x9CD651C5}},
        {{2000, 1, 1}, 0x3FFFFF, {37, 0xCD39F46F}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardOfTheDay(c.day, c.fingerprint), c.scramble) << WriteCalendarDay(c.day);
}

TEST(BoardOfTheDay, AYearOfDaysSpreadsOverTheWholeSet)
{
    std::set<int> boards;
    for (long n = 0; n < 365; ++n) {
        const CalendarDay day{2027, 1 + static_cast<int>(n / 31) % 12, 1 + static_cast<int>(n % 28)};
        const BoardScramble scramble = BoardOfTheDay(day, 0x2A5F31);
        ASSERT_GE(scramble.boardNo, 1);
        ASSERT_LE(scramble.boardNo, kBoardCount);
        boards.insert(scramble.boardNo);
    }
    EXPECT_GE(boards.size(), 90u) << "nearly every board comes up in a year";
}

TEST(StreakOfDays, CountsTheDaysInARowEndingToday)
{
    const CalendarDay today{2026, 3, 1};
    struct Case { std::vector<CalendarDay> played; int streak; };
    const Case cases[] = {
        {{}, 0},
        {{{2026, 2, 28}, {2026, 2, 27}}, 0}, // yesterday's streak is not today's
        {{{2026, 3, 1}}, 1},
        {{{2026, 2, 27}, {2026, 3, 1}, {2026, 2, 28}}, 3},         // any order
        {{{2026, 3, 1}, {2026, 2, 28}, {2026, 2, 28}, {2026, 2, 26}}, 2}, // a day twice, then a gap
        {{{2025, 12, 31}, {2026, 1, 1}}, 0},
        {{{2026, 3, 2}, {2026, 3, 1}}, 1}, // a day after today does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(StreakOfDays(c.played, today), c.streak);
    EXPECT_EQ(StreakOfDays({{2025, 12, 31}, {2026, 1, 1}}, {2026, 1, 1}), 2) << "across the new year";
}

TEST(BoardOfTheDay, IsAPracticeBoardOfThePlayerThatLeavesTheScoredGameAlone)
{
    Game game({12});
    game.view.newPlayerSlot = 4;
    ASSERT_EQ(game.controller.StartNewGame("Ola"), StartOutcome::Started);
    game.RunOutPhaseTimer();
    game.ClickThreeTimes(12);
    game.RunOutPhaseTimer();
    ASSERT_EQ(game.state.round.BoardNo, 2);
    const PlayerProgress before = game.state.progress;
    const std::size_t saves = game.view.saved.size();

    const CalendarDay day{2026, 12, 16};
    game.controller.PlayDailyBoard("Ewa", day);
    const BoardScramble expected = BoardOfTheDay(day, BoardSetFingerprint(*game.boards));
    const Round& round = game.state.round;
    EXPECT_EQ(game.state.phase, Phase::Playing);
    EXPECT_TRUE(round.PracticeMode);
    EXPECT_EQ(BoardScramble(round.BoardNo, round.Seed), expected);
    EXPECT_EQ(ShareableScramble(game.state), expected) << "the board of the day has a code too";
    EXPECT_EQ(RuleOf(game.state, Command::Help), InputRule::Drop) << "a race takes no help";
    EXPECT_EQ(RuleOf(game.state, Command::TakeBack), InputRule::Take);
    game.ClickThreeTimes(12);
    ASSERT_FALSE(game.view.solved.empty());
    const SolvedBoard& solved = game.view.solved.back();
    EXPECT_TRUE(solved.practice);
    EXPECT_EQ(solved.windows1250Name, "Ewa");
    EXPECT_EQ(solved.daily, day);
    EXPECT_EQ(solved.turns, 3);
    EXPECT_EQ(game.view.saved.size(), saves) << "the roster is never touched";
    EXPECT_EQ(game.state.progress.PlayerName, before.PlayerName);
    EXPECT_EQ(game.state.progress.PlayerSlot, before.PlayerSlot);
    EXPECT_EQ(game.state.progress.TotalSeconds, before.TotalSeconds);

    game.RunOutPhaseTimer();
    game.controller.DrawPracticeBoard();
    EXPECT_FALSE(game.state.round.Daily) << "a drawn board is no board of the day";
    EXPECT_EQ(RuleOf(game.state, Command::Help), InputRule::Take);
    game.controller.PlayDailyBoard("", day);
    EXPECT_FALSE(game.state.round.Daily) << "nobody's board of the day is not played";
}

// A scored board's code is given once the board is solved, never while it is in play.
TEST(ShareableScramble, AScoredBoardOnlyOnceSolvedAPracticeBoardAtOnce)
{
    Game game({12});
    EXPECT_FALSE(ShareableScramble(game.state)) << "the start-up picture has no code";
    EXPECT_EQ(RuleOf(game.state, Command::ShareCode), InputRule::Drop);

    game.controller.PlayPracticeBoard(37, 4242);
    EXPECT_EQ(ShareableScramble(game.state), BoardScramble(37, 4242));
    EXPECT_EQ(RuleOf(game.state, Command::ShareCode), InputRule::Take);

    ASSERT_EQ(game.controller.StartNewGame("Ola"), StartOutcome::Started);
    game.RunOutPhaseTimer();
    EXPECT_FALSE(ShareableScramble(game.state)) << "board 1 is in play";
    EXPECT_EQ(RuleOf(game.state, Command::ShareCode), InputRule::Drop);
    const std::uint32_t firstSeed = game.state.round.Seed;
    game.ClickThreeTimes(12);
    game.RunOutPhaseTimer();
    ASSERT_EQ(game.state.round.BoardNo, 2);
    EXPECT_EQ(ShareableScramble(game.state), BoardScramble(1, firstSeed)) << "board 1 is solved, board 2 is not";
    EXPECT_EQ(RuleOf(game.state, Command::ShareCode), InputRule::Take);

    game.view.roster[3] = SavedGame{"Ewa", 10, 500};
    ASSERT_EQ(game.controller.ContinueGame(3), StartOutcome::Started);
    EXPECT_FALSE(ShareableScramble(game.state)) << "another game has solved nothing yet";
}

} // namespace
} // namespace obrotki

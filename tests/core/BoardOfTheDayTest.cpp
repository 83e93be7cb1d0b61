// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board of the day: the date as the player's clock or the environment writes it, the board
// and seed of a day (the same on every machine for good, climbing in difficulty through the
// week), the streak of days, and the round the controller sets up for it.

#include "core/BoardOfTheDay.h"
#include "core/InputRule.h"
#include "core/ScrambleCode.h"
#include "core/Turns.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace obrotki {
namespace {

using Game = test::RoundRig;

// Checks the date functions against tables of worked dates, then plays the board of the day
// through a RoundRig, whose fake view records saves and solved boards. A day and the set's
// fingerprint go into BoardOfTheDay, which returns a board number and a seed; the controller plays
// that pair as a practice round marked as daily. The rig's boards have one active junction, so
// three clicks solve them, and a timed phase has to be run out before the next command takes
// effect.
TEST(CalendarDay, ReadsOnlyDaysThatExist)
{
    struct Case { const char* text; std::optional<CalendarDay> day; };
    // A row without a day must be refused. 2000 is a leap year as a multiple of 400 and 1900 is
    // not; the last rows break the form: a missing zero, slashes, a trailing space, a sign, no
    // text.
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
        // An accepted text must also be written back unchanged, so reading and writing agree on
        // one form.
        if (c.day) {
            EXPECT_EQ(WriteCalendarDay(*c.day), c.text);
        }
    }
}

TEST(CalendarDay, DaysAreCountedAcrossMonthsYearsAndLeapDays)
{
    struct Case { CalendarDay day; long number; };
    // Day 0 is 1 January 1970 and earlier days are negative. In 2000 the 1st of March is 10957 +
    // 31 + 29 = 11017, which counts the leap day.
    const Case cases[] = {
        {{1970, 1, 1}, 0},     {{1969, 12, 31}, -1},  {{2000, 3, 1}, 11017},
        {{2024, 2, 29}, 19782}, {{2024, 3, 1}, 19783}, {{2026, 12, 16}, 20803},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayNumber(c.day), c.number) << WriteCalendarDay(c.day);
}

// A set whose boards differ in difficulty out of step with their numbers: board n has the first
// 1 + (37 n mod 64) junctions active.
std::unique_ptr<BoardSet> BoardsOfMixedDifficulty()
{
    std::unique_ptr<BoardSet> boards = test::ColourfulBoards({});
    for (int n = 1; n <= kBoardCount; ++n)
        for (int junction = 1; junction <= 1 + 37 * n % kJunctionCount; ++junction)
            boards->Board(n).Junctions[junction - 1] = 1;
    return boards;
}

// The days of 2027, a Friday to a Friday.
std::vector<CalendarDay> DaysOf2027()
{
    std::vector<CalendarDay> days;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; std::optional<CalendarDay> date = ReadCalendarDay(WriteCalendarDay({2027, month, day})); ++day)
            days.push_back(*date);
    return days;
}

TEST(CalendarDay, TheWeekStartsOnMonday)
{
    struct Case { CalendarDay day; int weekday; };
    const Case cases[] = {
        {{1970, 1, 1}, 3}, {{1969, 12, 29}, 0}, {{2027, 1, 3}, 6}, {{2027, 1, 4}, 0}, {{2024, 2, 29}, 3}, {{1900, 1, 1}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DayOfWeek(c.day), c.weekday) << WriteCalendarDay(c.day);
}

TEST(BoardOfTheDay, ADayNamesTheSameBoardAndSeedForGood)
{
    // Players race the board of the day on different machines and versions: these never change.
    const std::unique_ptr<BoardSet> mixed = BoardsOfMixedDifficulty();
    const std::unique_ptr<BoardSet> even = test::ColourfulBoards({12});
    struct Case { CalendarDay day; const BoardSet& boards; BoardScramble scramble; };
    const Case cases[] = {
        {{2026, 12, 14}, *mixed, {59, 0x59D36871}}, // a Monday: 8 junctions
        {{2026, 12, 20}, *mixed, {38, 0xB6C060C5}}, // a Sunday: 63 junctions
        {{2026, 12, 16}, *even, {42, 0x4683CDA4}},
        {{2000, 1, 1}, *even, {82, 0xCD94C590}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardOfTheDay(c.day, c.boards), c.scramble) << WriteCalendarDay(c.day);
}

// Easier boards early in the week, harder ones at its end: every board a weekday draws in a year
// is at most as hard as every board the next weekday draws, and each weekday still varies.
TEST(BoardOfTheDay, TheWeekClimbsFromTheEasiestBoardsToTheHardest)
{
    const std::unique_ptr<BoardSet> boards = BoardsOfMixedDifficulty();
    struct Weekday { int easiest = kJunctionCount; int hardest = 0; std::set<int> drawn; };
    std::array<Weekday, 7> week;
    for (const CalendarDay& day : DaysOf2027()) {
        const BoardScramble scramble = BoardOfTheDay(day, *boards);
        ASSERT_GE(scramble.boardNo, 1);
        ASSERT_LE(scramble.boardNo, kBoardCount);
        const int difficulty = BoardDifficulty(boards->Board(scramble.boardNo));
        Weekday& weekday = week[static_cast<std::size_t>(DayOfWeek(day))];
        weekday.easiest = std::min(weekday.easiest, difficulty);
        weekday.hardest = std::max(weekday.hardest, difficulty);
        weekday.drawn.insert(scramble.boardNo);
    }
    for (std::size_t weekday = 0; weekday < week.size(); ++weekday) {
        EXPECT_GE(week[weekday].drawn.size(), 8u) << "weekday " << weekday << " draws from a band of boards";
        if (weekday > 0) {
            EXPECT_LE(week[weekday - 1].hardest, week[weekday].easiest) << "weekday " << weekday;
        }
    }
    EXPECT_LT(week[0].hardest, week[6].easiest) << "Sunday is harder than Monday";
}

TEST(BoardOfTheDay, AYearOfDaysSpreadsOverTheWholeSetAndEachDayDependsOnTheSetsBytes)
{
    const std::unique_ptr<BoardSet> boards = BoardsOfMixedDifficulty();
    std::unique_ptr<BoardSet> renamed = BoardsOfMixedDifficulty();
    renamed->Board(50).Cells[0][0] = {1, 'Z'}; // the same difficulties, other bytes
    std::set<int> drawn;
    int differ = 0;
    for (const CalendarDay& day : DaysOf2027()) {
        drawn.insert(BoardOfTheDay(day, *boards).boardNo);
        differ += BoardOfTheDay(day, *boards) != BoardOfTheDay(day, *renamed) ? 1 : 0;
    }
    EXPECT_GE(drawn.size(), 90u) << "nearly every board comes up in a year";
    EXPECT_GE(differ, 300) << "another set has days of its own";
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
    // The same two days count 0 in the table, where today is 1 March; the streak has to end on the
    // day asked about.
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
    const BoardScramble expected = BoardOfTheDay(day, *game.boards);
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
    // Kept now, because the round's seed belongs to the board in play: after the interlude that is
    // board 2, while the code on offer is still that of board 1.
    const std::uint32_t firstSeed = game.state.round.Seed;
    game.ClickThreeTimes(12);
    game.RunOutPhaseTimer();
    ASSERT_EQ(game.state.round.BoardNo, 2);
    EXPECT_EQ(ShareableScramble(game.state), BoardScramble(1, firstSeed)) << "board 1 is solved, board 2 is not";
    EXPECT_EQ(RuleOf(game.state, Command::ShareCode), InputRule::Take);

    game.view.roster[3] = SavedGame{"Ewa", 10, 500};
    // Continuing another game must forget the solved board 1 of the last one, or its code would
    // still be on offer.
    ASSERT_EQ(game.controller.ContinueGame(3), StartOutcome::Started);
    EXPECT_FALSE(ShareableScramble(game.state)) << "another game has solved nothing yet";
}

} // namespace
} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board of the day: one board and one scramble for each calendar day, the same on every
// machine that has the same board set, so that players can race it; easier boards early in the
// week, harder ones at its end; and the player's streak of days on which they solved it.

#include "core/Board.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace obrotki {

// A day of the Gregorian calendar, as the local clock names it.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// "YYYY-MM-DD" of a day that exists; nothing for any other text.
std::optional<CalendarDay> ReadCalendarDay(std::string_view text);
std::string WriteCalendarDay(const CalendarDay& day);
// Days since 1970-01-01 (negative before it).
long DayNumber(const CalendarDay& day);

// A scramble named by its board and seed, as a scramble code names it.
struct BoardScramble {
    int boardNo = 0;
    std::uint32_t seed = 0;
    friend bool operator==(const BoardScramble&, const BoardScramble&) = default;
};

// Monday 0 ... Sunday 6.
int DayOfWeek(const CalendarDay& day);

// How hard a board is, as cheaply as it can be told from the board alone: its active junctions.
// The scramble turns each of them three times, so this follows the par of its scrambles.
int BoardDifficulty(const TBoard& board);

// The board of `day` in `boards`, with a seed of its own. The week climbs: the boards ranked by
// difficulty (ties by number) are cut into seven bands, Monday drawing from the easiest, Sunday
// from the hardest. The draw depends on the day and on the set's bytes (see BoardSetFingerprint)
// alone, so every machine with the set has the same board; it is fixed here for good, as codes
// are.
BoardScramble BoardOfTheDay(const CalendarDay& day, const BoardSet& boards);

// The days in a row, ending with `today`, on which the player solved the board of the day; 0
// when `today` is not among `daysPlayed`, which may come in any order and hold a day twice.
int StreakOfDays(std::vector<CalendarDay> daysPlayed, const CalendarDay& today);

// The board of the day in play, and whose it is.
struct DailyRound {
    CalendarDay day;
    std::string windows1250Name; // the player it counts for
};

} // namespace obrotki

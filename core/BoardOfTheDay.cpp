// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/BoardOfTheDay.h"

#include "core/Board.h"
#include "core/Junctions.h"
#include "core/Random.h"
#include "core/ScrambleCode.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <numeric>

namespace obrotki {

namespace {

// Picks one board and one scramble number for a calendar date, so that the same date and the same
// board set give the same result. Dates become day counts from 1970-01-01, which yield the
// weekday, part of the random seed and the run of consecutive days played. Boards are ranked by
// their active junctions, and the weekday chooses the band of that ranking to draw from, easiest
// on Monday and hardest on Sunday.
constexpr int kFingerprintShift = 32;
constexpr int kDaysPerWeek = 7;
constexpr long kThursday = 3; // 1970-01-01, day 0, was a Thursday

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<int> ReadDigits(std::string_view text)
{
    int value = 0;
    // The digit check comes first because from_chars would take a minus sign and stop quietly at a
    // later non-digit.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<CalendarDay> ReadCalendarDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = ReadDigits(text.substr(0, 4));
    const std::optional<int> month = ReadDigits(text.substr(5, 2));
    const std::optional<int> day = ReadDigits(text.substr(8, 2));
    // The month's range is tested before DaysInMonth, which uses it as an array index.
    if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return CalendarDay{*year, *month, *day};
}

std::string WriteCalendarDay(const CalendarDay& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    return text;
}

// The civil-calendar count of days (Howard Hinnant's days_from_civil).
long DayNumber(const CalendarDay& day)
{
    // Years are counted from March, so a leap day falls at the end of its year: 1970-01-01 has
    // year 1969 and dayOfYear 306, and comes out as day 0.
    const long year = day.year - (day.month <= 2 ? 1 : 0);
    const long era = (year >= 0 ? year : year - 399) / 400;
    const long yearOfEra = year - era * 400;
    const long dayOfYear = (153L * (day.month + (day.month > 2 ? -3 : 9)) + 2) / 5 + day.day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int DayOfWeek(const CalendarDay& day)
{
    const long shifted = DayNumber(day) + kThursday;
    // Adding a week keeps the remainder from going negative before 1970: day -4 shifts to -1 and
    // gives 6, Sunday.
    return static_cast<int>((shifted % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek);
}

int BoardDifficulty(const TBoard& board) { return FindActiveJunctions(board).Count; }

BoardScramble BoardOfTheDay(const CalendarDay& day, const BoardSet& boards)
{
    std::array<int, kBoardCount> difficulty{};
    for (int n = 1; n <= kBoardCount; ++n)
        difficulty[static_cast<std::size_t>(n - 1)] = BoardDifficulty(boards.Board(n));
    std::array<int, kBoardCount> ranked{}; // board numbers, easiest first
    std::iota(ranked.begin(), ranked.end(), 1);
    // Stable, so boards of equal difficulty stay in number order and the ranking is fully
    // determined.
    std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
        return difficulty[static_cast<std::size_t>(a - 1)] < difficulty[static_cast<std::size_t>(b - 1)];
    });
    const int weekday = DayOfWeek(day);
    // Neighbouring bands meet without gap or overlap: Monday takes ranks 0 to 13, Sunday 85 to 99.
    const int bandStart = weekday * kBoardCount / kDaysPerWeek;
    const int bandEnd = (weekday + 1) * kBoardCount / kDaysPerWeek;

    // Going through 32 bits keeps a negative day number from sign-extending over the fingerprint
    // in the upper half.
    const auto dayBits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(DayNumber(day)));
    Pcg32 draw((static_cast<std::uint64_t>(BoardSetFingerprint(boards)) << kFingerprintShift) | dayBits);
    const int boardNo = ranked[static_cast<std::size_t>(bandStart + draw.Below(bandEnd - bandStart))];
    // Drawn after the board; swapping the two draws would change every day's result.
    return {boardNo, draw.Next()};
}

int StreakOfDays(std::vector<CalendarDay> daysPlayed, const CalendarDay& today)
{
    std::vector<long> numbers;
    for (const CalendarDay& day : daysPlayed)
        numbers.push_back(DayNumber(day));
    std::sort(numbers.begin(), numbers.end());
    int streak = 0;
    // Zero if today was not played; repeated days count once.
    for (long wanted = DayNumber(today); std::binary_search(numbers.begin(), numbers.end(), wanted); --wanted)
        ++streak;
    return streak;
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The CSV export of a history: its times, written without asking for the time zone's rules on
// every row, are those a QDateTime of each row shows, across the changes of the clock in spring
// and autumn; its progress reports, and an export stopped on the way, which writes nothing.

#include "history/HistoryCsv.h"
#include "history/HistoryStore.h"
#include "tests/history/HistoryTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace obrotki::test {
namespace {

namespace fs = std::filesystem;

// Central European time with its summer time (the clock goes on an hour at 2:00 on the last
// Sunday of March and back at 3:00 on the last Sunday of October), as a rule of its own, so that
// the test needs no time zone database.
constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// The process's time zone, for one test.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Times as rows may hold them: around both changes of the clock (the hour skipped in March, the
// hour twice in October), days before and after, and texts no game wrote.
const std::vector<const char*> kStoredTimes = {
    "2026-03-28 23:59:59", "2026-03-29 00:30:00", "2026-03-29 01:59:59", "2026-03-29 02:00:00",
    "2026-03-29 02:30:00", "2026-03-29 03:00:00", "2026-03-29 12:00:00", "2026-03-30 02:30:00",
    "2026-10-24 02:30:00", "2026-10-25 01:59:59", "2026-10-25 02:00:00", "2026-10-25 02:30:00",
    "2026-10-25 03:00:00", "2026-10-26 02:30:00", "2026-07-01 14:15:16", "2026-03-29 02:30:00",
    "2026-02-29 10:00:00", "2026-04-31 10:00:00", "2026-05-01 24:00:00", "2026-05-01 10:61:00",
    "2026-05-01T10:00:00", "2026-5-1 10:00:00",   "",                    "0000-01-01 00:00:00",
    "1969-12-31 23:59:59", "2038-01-19 03:14:08", "9999-12-31 23:59:59", "2026-06-01 10:00:00 ",
};

class HistoryExport : public ::testing::Test {
protected:
    fs::path File() const { return dir.Path() / kHistoryFileName; }
    QString Csv(const char* name) const { return QString::fromStdString((dir.Path() / name).string()); }
    static std::string Text(const fs::path& path)
    {
        const std::vector<unsigned char> bytes = ReadBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }

    // One practice row of Ola for each stored time, in that order.
    void WriteRows(const std::vector<const char*>& times)
    {
        for (std::size_t row = 0; row < times.size(); ++row)
            store.RecordPractice(Board("Ola", static_cast<int>(row % 100) + 1, static_cast<int>(row), QDateTime(QDate(2026, 1, 1), QTime(8, 0))));
        std::vector<std::string> updates;
        for (std::size_t row = 0; row < times.size(); ++row)
            updates.push_back("UPDATE boards SET solved_at = '" + std::string(times[row]) +
                              "' WHERE id = " + std::to_string(row + 1));
        RunOn(File(), updates);
    }

    ScopedWorkDir dir;
    HistoryStore store;
};

TEST_F(HistoryExport, WritesTheTimesEachRowsDateTimeShowsAcrossTheChangesOfTheClock)
{
    const ScopedTimeZone zone(kCentralEurope);
    WriteRows(kStoredTimes);
    ASSERT_EQ(ExportHistoryCsv(store, "Ola", Csv("ola.csv")), std::nullopt);
    const QByteArray perRow = HistoryCsv(store.Boards("Ola"));
    EXPECT_EQ(Text(dir.Path() / "ola.csv"), perRow.toStdString());
    EXPECT_EQ(perRow.count("2026-07-01 14:15:16"), 1) << "a plain time stands as it is";
}

TEST_F(HistoryExport, ReportsItsProgressAndWritesTheWholeFile)
{
    std::vector<const char*> times(1234, "2026-03-14 09:30:05");
    WriteRows(times);
    std::vector<std::pair<int, int>> reports;
    const ExportResult result = ExportHistoryCsv(store, "Ola", Csv("ola.csv"), [&](int done, int total) {
        reports.emplace_back(done, total);
        return true;
    });
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Written);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports.front(), (std::pair{0, 1234}));
    EXPECT_EQ(reports.back(), (std::pair{1234, 1234}));
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(Text(dir.Path() / "ola.csv"), HistoryCsv(store.Boards("Ola")).toStdString());
}

// A board played without the clock has an empty seconds field; every other field stays in place.
TEST_F(HistoryExport, LeavesTheSecondsOfAnUntimedBoardEmpty)
{
    HistoryBoard timed = Board("Ola", 7, 42, QDateTime(QDate(2026, 3, 14), QTime(9, 30, 5)));
    timed.turns = 11;
    HistoryBoard untimed = timed;
    untimed.untimed = true;
    store.RecordPractice(timed);
    store.RecordPractice(untimed);
    ASSERT_EQ(ExportHistoryCsv(store, "Ola", Csv("ola.csv")), std::nullopt);
    const std::string csv = Text(dir.Path() / "ola.csv");
    EXPECT_NE(csv.find("\nOla,7,42,11,2026-03-14 09:30:05,trening,,,,nie,,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\nOla,7,,11,2026-03-14 09:30:05,trening,,,,nie,,\r\n"), std::string::npos) << csv;
}

// Stopped at the start, in the middle or at the last report: the earlier export stays as it was
// and nothing else is left in the folder.
class StoppedExport : public HistoryExport, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedExport, LeavesTheEarlierFileAndNothingElse)
{
    std::vector<const char*> times(1200, "2026-03-14 09:30:05");
    WriteRows(times);
    WriteBytes(dir.Path() / "ola.csv", {'o', 'l', 'd'});
    int reports = 0;
    const ExportResult result =
        ExportHistoryCsv(store, "Ola", Csv("ola.csv"), [&](int, int) { return ++reports < GetParam(); });
    EXPECT_EQ(result.outcome, ExportResult::Outcome::Cancelled);
    EXPECT_EQ(reports, GetParam()) << "no report after the one that stopped it";
    EXPECT_EQ(Text(dir.Path() / "ola.csv"), "old");
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind(kHistoryFileName, 0) != 0)
            files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"ola.csv"});
}

INSTANTIATE_TEST_SUITE_P(History, StoppedExport, ::testing::Values(1, 2, 4),
                         [](const auto& test) { return "at_report_" + std::to_string(test.param); });

} // namespace
} // namespace obrotki::test

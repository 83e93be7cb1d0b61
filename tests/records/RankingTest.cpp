// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Ranking.h"

#include "core/Errors.h"
#include "records/Names.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace obrotki {
namespace {

using test::Bytes;
using test::FakeGrid;
using test::RankingFile;
using test::RankPlaceOffset;
using test::RankRow;
using test::ReadBytes;
using test::WriteBytes;

// An entry takes 12 bytes: name length at 0, eight characters at 1 to 8, this byte at 9 and the
// time at 10 and 11, low byte first.
constexpr std::size_t kReservedInEntry = 9;

// Returns a copy, so the result can be compared directly with file bytes and does not change when
// the ranking does.
Bytes ImageOf(const Ranking& ranking)
{
    return Bytes(ranking.Bytes().begin(), ranking.Bytes().end());
}

// Reads through the accessors in place order, so element 0 of the result is place 1.
std::vector<RankRow> RowsOf(const Ranking& ranking)
{
    std::vector<RankRow> rows;
    for (int place = 1; place <= kRankingPlaces; ++place)
        rows.push_back({ranking.Name(place), ranking.Seconds(place)});
    return rows;
}

// With the description left empty, gMock builds the failure text from the matcher's name and its
// arguments.
MATCHER_P2(IsRow, name, seconds, "")
{
    return arg.name == name && arg.seconds == seconds;
}

// Ten places A ... J with 100, 200, ... 1000 seconds.
std::vector<RankRow> TenPlayers()
{
    std::vector<RankRow> rows;
    for (int place = 1; place <= kRankingPlaces; ++place)
        rows.push_back({std::string(1, static_cast<char>('A' + place - 1)), static_cast<std::uint16_t>(100 * place)});
    return rows;
}

// GoogleTest builds a new fixture for each test, so no ranking or grid carries over. Members are
// constructed in the order declared and destroyed in reverse, which puts the work directory in
// place before the ranking and removes it after.
class RankingFileTest : public testing::Test {
protected:
    test::ScopedWorkDir dir_;
    Ranking ranking_;
    FakeGrid grid_;
    Random random_ = test::FixedClockRandom();
};

// An empty place is stored as the name "x" with 64000 seconds. Showing the ranking without a file
// must write ten of these and still leave the grid with no rows.
TEST_F(RankingFileTest, FirstShowingCreatesTenEmptyPlacesAndListsNothing)
{
    int clockReads = 0;
    Random random([&clockReads] { return static_cast<std::uint32_t>(++clockReads); });
    // Taken after the generator is constructed, so clock reads made by its constructor do not
    // count as a reseed.
    const int readsBefore = clockReads;

    ShowRanking(ranking_, grid_, random);

    // The last two bytes are the time, low byte first: 0xFA00 is 64000.
    const Bytes empty{1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0xFA};
    Bytes expected;
    for (int place = 1; place <= kRankingPlaces; ++place)
        expected.insert(expected.end(), empty.begin(), empty.end());
    EXPECT_EQ(ReadBytes(kRankingFileName), expected);
    EXPECT_EQ(ImageOf(ranking_), expected);
    EXPECT_TRUE(grid_.places.empty());
    EXPECT_GT(clockReads, readsBefore) << "a default ranking reseeds the generator";
}

// The file holds Windows-1250 names while the grid is expected to hold UTF-8, so this also covers
// the conversion on the way to the grid.
TEST_F(RankingFileTest, ListsNamesAndTimesInTheirRows)
{
    WriteBytes(kRankingFileName, RankingFile({{*Utf8ToWindows1250("Żółć"), 3725}, {"Ala", 4000}}));

    ShowRanking(ranking_, grid_, random_);

    EXPECT_EQ(grid_.Name(1), "Żółć");
    EXPECT_EQ(grid_.places.at(1).seconds, 3725);
    EXPECT_EQ(grid_.Name(2), "Ala");
    EXPECT_EQ(grid_.places.at(2).seconds, 4000);
    EXPECT_EQ(grid_.places.size(), 2u);
}

// Sorting happens in memory only: showing must leave the file's bytes in their old order. The six
// places not given here are filled with "x" and 64000, which sort to the end.
TEST_F(RankingFileTest, AnUnsortedFileIsShownSortedAndNotRewritten)
{
    const Bytes file = RankingFile({{"Wolny", 900}, {"Szybki", 50}, {"x", 10}, {"Sredni", 400}});
    WriteBytes(kRankingFileName, file);

    ShowRanking(ranking_, grid_, random_);

    EXPECT_EQ(ReadBytes(kRankingFileName), file);
    EXPECT_THAT(RowsOf(ranking_), testing::ElementsAre(IsRow("x", 10), IsRow("Szybki", 50), IsRow("Sredni", 400),
                                                      IsRow("Wolny", 900), IsRow("x", 64000), IsRow("x", 64000),
                                                      IsRow("x", 64000), IsRow("x", 64000), IsRow("x", 64000),
                                                      IsRow("x", 64000)));
    // The "x" with 10 seconds sorts to place 1 but is not listed. Its row stays blank and the
    // others keep the row of their place instead of moving up.
    EXPECT_EQ(grid_.Name(1), "");
    EXPECT_EQ(grid_.Name(2), "Szybki");
    EXPECT_EQ(grid_.Name(4), "Wolny");
}

// The save must go to the file that was found. If it used the default name instead, a second file
// would appear and "STATX.dat" would keep its old contents.
TEST_F(RankingFileTest, FindsAndSavesTheFileWhateverItsLetterCase)
{
    WriteBytes("STATX.dat", RankingFile(TenPlayers()));

    ShowRanking(ranking_, grid_, random_);
    EnterRanking(ranking_, "Nowy", 150, grid_);
    ranking_.SaveRanking();

    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(kRankingFileName)));
    EXPECT_EQ(ReadBytes("STATX.dat"), ImageOf(ranking_));
    // 150 seconds falls between A with 100 and B with 200, so the new entry takes place 2.
    EXPECT_EQ(ranking_.Name(2), "Nowy");
}

// The ranking covers only the first kRankingFileSize bytes. A save must overwrite those in place,
// without truncating or recreating the file, or the four extra bytes would be lost.
TEST_F(RankingFileTest, ALongerFileKeepsItsTailAfterASave)
{
    Bytes file = RankingFile(TenPlayers());
    const Bytes tail{1, 2, 3, 0xFF};
    file.insert(file.end(), tail.begin(), tail.end());
    WriteBytes(kRankingFileName, file);

    ShowRanking(ranking_, grid_, random_);
    EnterRanking(ranking_, "Nowy", 50, grid_);
    ranking_.SaveRanking();

    const Bytes saved = ReadBytes(kRankingFileName);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + test::kRankingFileSize), ImageOf(ranking_));
    EXPECT_EQ(Bytes(saved.begin() + test::kRankingFileSize, saved.end()), tail);
}

TEST_F(RankingFileTest, AShorterFileFailsTheLoadWithTheBytesReadKept)
{
    const Bytes full = RankingFile(TenPlayers());
    // Fifty bytes are four whole entries of 12 and the first two bytes of the fifth, so the data
    // ends inside an entry.
    const Bytes shortFile(full.begin(), full.begin() + 50);
    WriteBytes(kRankingFileName, shortFile);

    // A try block is used because the error's code is checked as well as its type. FAIL() returns
    // from the test, so the checks below run only after the exception was caught.
    try {
        ShowRanking(ranking_, grid_, random_);
        FAIL() << "a short file must not load";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), IoError::kEndOfFile);
    }
    const Bytes image = ImageOf(ranking_);
    // Only the first 50 bytes are compared; this test sets no rule for what the rest of the image
    // holds after the failed load.
    EXPECT_EQ(Bytes(image.begin(), image.begin() + 50), shortFile);
    EXPECT_EQ(ReadBytes(kRankingFileName), shortFile);
    EXPECT_TRUE(grid_.places.empty());
}

// Loading asks for write access too, so a file that could be read but not written is an error at
// once and not only at the first save. Nothing may reach the grid in that case.
TEST_F(RankingFileTest, AFileThatCannotBeWrittenFailsTheLoad)
{
    WriteBytes(kRankingFileName, RankingFile(TenPlayers()));
    const test::UnwritableFile unwritable(kRankingFileName);
    if (!unwritable.Holds())
        GTEST_SKIP() << "this process may write any file and cannot set the immutable attribute here";

    EXPECT_THROW(ShowRanking(ranking_, grid_, random_), IoError);
    EXPECT_TRUE(grid_.places.empty());
}

// SaveRanking creates the file again when it is missing and writes the whole image. The roster
// behaves differently: there a save to a missing file stores nothing.
TEST_F(RankingFileTest, AFileThatWentAwayIsWrittenAsHeldIncludingTheMergedGame)
{
    ShowRanking(ranking_, grid_, random_);
    EnterRanking(ranking_, "Ala", 5000, grid_);
    std::filesystem::remove(kRankingFileName);

    ranking_.SaveRanking();

    EXPECT_EQ(ReadBytes(kRankingFileName), RankingFile({{"Ala", 5000}}));
}

// Exchanges move names (length and characters) and times; the reserved byte stays with its place.
TEST_F(RankingFileTest, ReservedBytesStayInTheirPlacesThroughMergeAndSave)
{
    Bytes file = RankingFile(TenPlayers());
    // Each place gets its own value, 0xA1 to 0xAA, so a reserved byte that moved with its name
    // would show up in the wrong place.
    for (int place = 1; place <= kRankingPlaces; ++place)
        file[RankPlaceOffset(place) + kReservedInEntry] = static_cast<unsigned char>(0xA0 + place);
    WriteBytes(kRankingFileName, file);

    ShowRanking(ranking_, grid_, random_);
    EnterRanking(ranking_, "Nowy", 1, grid_);
    ranking_.SaveRanking();

    const Bytes saved = ReadBytes(kRankingFileName);
    for (int place = 1; place <= kRankingPlaces; ++place)
        EXPECT_EQ(saved[RankPlaceOffset(place) + kReservedInEntry], 0xA0 + place) << place;
    EXPECT_EQ(ranking_.Name(1), "Nowy");
    EXPECT_EQ(ranking_.Name(10), "I");
}

// Starts a test from a file with the given rows, already loaded, sorted and listed in the grid.
class EnterRankingTest : public RankingFileTest {
protected:
    void ShowWith(const std::vector<RankRow>& rows)
    {
        WriteBytes(kRankingFileName, RankingFile(rows));
        ShowRanking(ranking_, grid_, random_);
    }
};

TEST_F(EnterRankingTest, ATieLandsBehindTheOlderEntryAndTheTenthDropsOut)
{
    ShowWith(TenPlayers());

    EnterRanking(ranking_, "Nowy", 300, grid_);

    EXPECT_THAT(RowsOf(ranking_), testing::ElementsAre(IsRow("A", 100), IsRow("B", 200), IsRow("C", 300),
                                                      IsRow("Nowy", 300), IsRow("D", 400), IsRow("E", 500),
                                                      IsRow("F", 600), IsRow("G", 700), IsRow("H", 800),
                                                      IsRow("I", 900)));
    EXPECT_EQ(grid_.Name(4), "Nowy");
    EXPECT_EQ(grid_.places.at(4).seconds, 300);
    EXPECT_EQ(grid_.Name(10), "I");
    EXPECT_EQ(ReadBytes(kRankingFileName), RankingFile(TenPlayers())) << "entering does not save";
}

// An empty row list gives ten empty places, so any time below 64000 comes first. The cut applies
// to the stored name as well as the grid: "Maksymilian" has eleven characters.
TEST_F(EnterRankingTest, TheNameIsCutToEightCharacters)
{
    ShowWith({});

    EnterRanking(ranking_, "Maksymilian", 10, grid_);

    EXPECT_EQ(ranking_.Name(1), "Maksymil");
    EXPECT_EQ(grid_.Name(1), "Maksymil");
}

// A place named exactly "x" never touches its row, which keeps whatever it showed before.
TEST_F(EnterRankingTest, RowsNamedLowerCaseXAreLeftAsTheyWereAndCapitalXIsShown)
{
    // Puts a row in the grid beforehand, since the only way to see that a place named "x" is
    // skipped, and not blanked, is to have something there already.
    grid_.ShowPlace(1, "stary", 7);
    ShowWith({{"X", 50}, {"x", 10}});
    EXPECT_EQ(grid_.Name(1), "stary");
    EXPECT_EQ(grid_.Name(2), "X");

    // The order goes from x 10, X 50 to x 10, x 20, X 50. Rows 1 and 2 are skipped, so row 2 keeps
    // the "X" it got from the first listing, and row 3 now shows "X" as well.
    EnterRanking(ranking_, "x", 20, grid_);

    EXPECT_THAT(RowsOf(ranking_)[0], IsRow("x", 10));
    EXPECT_THAT(RowsOf(ranking_)[1], IsRow("x", 20));
    EXPECT_THAT(RowsOf(ranking_)[2], IsRow("X", 50));
    EXPECT_EQ(grid_.Name(1), "stary");
    EXPECT_EQ(grid_.places.at(1).seconds, 7);
    EXPECT_EQ(grid_.Name(2), "X") << "the row of the new x still shows the earlier listing";
    EXPECT_EQ(grid_.Name(3), "X");
    EXPECT_EQ(grid_.places.at(3).seconds, 50);
}

// Equal times must cause no exchange at all. The names differ, so even one exchange would change
// the bytes.
TEST(SortRankEntries, TenEqualTimesAreNeverExchanged)
{
    std::vector<RankRow> rows;
    for (int place = 1; place <= kRankingPlaces; ++place)
        rows.push_back({"Gracz" + std::to_string(place), 64000});
    Bytes entries = RankingFile(rows);
    // "Gracz2" fills offsets 1 to 6, which makes offset 7 the first byte after the name.
    entries[RankPlaceOffset(2) + 7] = 0x55; // a tail byte behind a name
    const Bytes before = entries;

    SortRankEntries(entries);

    EXPECT_EQ(entries, before);
}

// Takes each entry as time and name. The stored length is used as it is, so this suits only
// entries whose length byte is valid.
std::vector<std::pair<std::uint16_t, std::string>> PairsOf(const Bytes& entries)
{
    std::vector<std::pair<std::uint16_t, std::string>> pairs;
    for (std::size_t at = 0; at < entries.size(); at += rank_layout::kEntrySize) {
        const std::string name(entries.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                               entries.begin() + static_cast<std::ptrdiff_t>(at) + 1 + entries[at]);
        pairs.emplace_back(test::GetU16(entries, at + 10), name);
    }
    return pairs;
}

// Over many runs of 10 and 11 entries with few distinct times, the result is ascending and
// keeps equal times in their original order.
TEST(SortRankEntries, SortsAscendingAndKeepsTheOrderOfEqualTimes)
{
    // A fixed seed gives the same sequence on each run, so a failing run number can be reproduced.
    std::mt19937 generator(20240501);
    for (int run = 0; run < 500; ++run) {
        // Eleven is one entry more than the file has places for; even runs use ten and odd runs
        // eleven.
        const std::size_t count = run % 2 == 0 ? 10 : 11;
        Bytes entries(count * rank_layout::kEntrySize, 0);
        // Only five times are possible, 0 to 64000 in steps of 16000, so ten or eleven entries are
        // certain to contain ties.
        std::uniform_int_distribution<int> time(0, 4);
        for (std::size_t i = 0; i < count; ++i) {
            // The name records the starting position, which is what makes a change in the order of
            // equal times visible.
            const std::string name = "n" + std::to_string(i);
            entries[i * rank_layout::kEntrySize] = static_cast<unsigned char>(name.size());
            std::copy(name.begin(), name.end(), entries.begin() + static_cast<std::ptrdiff_t>(i * rank_layout::kEntrySize + 1));
            test::PutU16(entries, i * rank_layout::kEntrySize + 10, static_cast<std::uint16_t>(time(generator) * 16000));
        }
        auto expected = PairsOf(entries);
        // The comparison looks at the time alone. Comparing whole pairs would order ties by name
        // and put "n10" before "n2".
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        SortRankEntries(entries);

        ASSERT_EQ(PairsOf(entries), expected) << "run " << run;
    }
}

// A stored length above eight counts as eight, both when the entry is read and when it is moved by
// the sort and the merge. "Kowalski" has exactly eight characters, so it comes back whole.
TEST_F(RankingFileTest, ADamagedNameLengthIsReadAsEightCharacters)
{
    Bytes file = RankingFile({{"Kowalski", 300}, {"Ala", 100}});
    file[RankPlaceOffset(1)] = 200;
    WriteBytes(kRankingFileName, file);

    ShowRanking(ranking_, grid_, random_);
    EnterRanking(ranking_, "Nowy", 200, grid_);

    EXPECT_THAT(RowsOf(ranking_)[0], IsRow("Ala", 100));
    EXPECT_THAT(RowsOf(ranking_)[1], IsRow("Nowy", 200));
    EXPECT_THAT(RowsOf(ranking_)[2], IsRow("Kowalski", 300));
    EXPECT_EQ(grid_.Name(3), "Kowalski");
}

} // namespace
} // namespace obrotki

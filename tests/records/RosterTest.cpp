// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Roster.h"

#include "core/Errors.h"
#include "records/Names.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <set>

namespace obrotki {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::RosterFile;
using test::RosterSlotOffset;
using test::WriteBytes;

// Checks a roster of 30 player slots that is held in memory as one 484-byte record and mirrored in
// a file. Most tests build a file image, load it, change a slot and compare the file byte for byte
// with a second image, so a stray write anywhere in the record shows up. A load fills the record
// first. AddPlayer then changes memory alone, and a new player reaches the file with the next
// StoreProgress, which is why tests that look for one in the file make both calls in that order.
// The last suite repeats the cycle with counts and name lengths that cannot be right.
constexpr std::size_t kSecondsInEntry = 10;
// Offsets count from the start of a slot: the name length at 0, eight name bytes at 1 to 8, the
// reserved byte at 9, two bytes of seconds at 10 and four bytes of board number at 12. That makes
// 16 bytes a slot, and 4 bytes of Count plus 30 * 16 gives the 484 of the file.
constexpr std::size_t kLastBoardInEntry = 12;
constexpr std::size_t kReservedInEntry = 9;

// Copies the whole record, unused slots and reserved bytes included, so that one comparison with a
// file's bytes covers everything.
Bytes ImageOf(const Roster& roster)
{
    return Bytes(roster.Bytes().begin(), roster.Bytes().end());
}

class RosterFileTest : public testing::Test {
protected:
    // The tests use bare file names, which resolve inside this directory, so each test starts
    // without a roster file.
    test::ScopedWorkDir dir_;
    Roster roster_;
    Random random_ = test::FixedClockRandom();
};

// A missing file is no error for a load: it is created at once, at full size, before any player
// exists.
TEST_F(RosterFileTest, FirstStartCreatesAnEmptyRosterOf484ZeroBytes)
{
    roster_.LoadRoster();

    EXPECT_EQ(ReadBytes(kRosterFileName), Bytes(test::kRosterFileSize, 0));
    EXPECT_EQ(roster_.Count(), 0);
    EXPECT_TRUE(roster_.ListedSlots().empty());
}

TEST_F(RosterFileTest, LoadsEveryFieldFromItsOffset)
{
    // 65535 is the largest value the two bytes of seconds can hold, so a signed 16-bit read would
    // fail here. Ola's zeros are a player who has solved nothing yet and must still be listed.
    WriteBytes(kRosterFileName, RosterFile(3, {{"Ala", 1234, 57}, {"Bolek", 65535, 100}, {"Ola", 0, 0}}));

    roster_.LoadRoster();

    EXPECT_EQ(roster_.Count(), 3);
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(roster_.Name(2), "Bolek");
    EXPECT_EQ(roster_.Seconds(1), 1234);
    EXPECT_EQ(roster_.LastBoard(1), 57);
    EXPECT_EQ(roster_.Seconds(2), 65535);
    EXPECT_EQ(roster_.LastBoard(2), 100);
}

TEST_F(RosterFileTest, FindsAndSavesTheFileWhateverItsLetterCase)
{
    WriteBytes("STAT.DAT", RosterFile(1, {{"Ala", 10, 1}}));

    roster_.LoadRoster();
    roster_.StoreProgress(1, "Ala", 2, 20);

    // A second file under the usual spelling would split the roster in two, so the save has to go
    // back to the file the load found.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(kRosterFileName)));
    EXPECT_EQ(ReadBytes("STAT.DAT"), ImageOf(roster_));
    EXPECT_EQ(roster_.LastBoard(1), 2);
}

TEST_F(RosterFileTest, ProgressIsWrittenLittleEndianIntoTheSlotAndTheWholeRecordSaved)
{
    WriteBytes(kRosterFileName, RosterFile(7, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"Gosia"}}));
    roster_.LoadRoster();

    roster_.StoreProgress(7, "Gosia", 57, 1234);

    Bytes expected = RosterFile(7, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"Gosia", 1234, 57}});
    EXPECT_EQ(ReadBytes(kRosterFileName), expected);
    const std::size_t slot = RosterSlotOffset(7);
    // 1234 is 0x04D2: the low byte 0xD2 comes first at offset 10, the high byte 0x04 follows at
    // 11.
    EXPECT_EQ(expected[slot + kSecondsInEntry], 0xD2);
    EXPECT_EQ(expected[slot + kSecondsInEntry + 1], 0x04);
    EXPECT_EQ(expected[slot + kLastBoardInEntry], 57);
}

TEST_F(RosterFileTest, ResetClearsOnlyTheProgressOfTheSlotAndSaves)
{
    WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 5000, 100}, {"Ola", 300, 4}}));
    roster_.LoadRoster();

    // The name stays in its slot, so the player remains on the list with 0 seconds and board 0.
    roster_.ResetPlayerEntry(1, "Ala");

    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 0, 0}, {"Ola", 300, 4}}));
}

TEST_F(RosterFileTest, ALongerFileKeepsItsTailAfterASave)
{
    Bytes file = RosterFile(1, {{"Ala", 7, 1}});
    // These six bytes lie past offset 484, outside the record. A save that truncated the file or
    // rewrote it from memory alone would lose them.
    const Bytes tail{0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x42};
    file.insert(file.end(), tail.begin(), tail.end());
    WriteBytes(kRosterFileName, file);

    roster_.LoadRoster();
    roster_.StoreProgress(1, "Ala", 2, 99);

    Bytes expected = RosterFile(1, {{"Ala", 99, 2}});
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(ReadBytes(kRosterFileName), expected);
}

TEST_F(RosterFileTest, AShorterFileFailsTheLoadWithTheBytesReadKept)
{
    const Bytes full = RosterFile(2, {{"Ala", 7, 1}, {"Ola", 8, 2}});
    // 30 bytes hold Count, the whole of slot 1 (bytes 4 to 19) and the first ten bytes of slot 2,
    // which end just before Ola's seconds.
    const Bytes shortFile(full.begin(), full.begin() + 30);
    WriteBytes(kRosterFileName, shortFile);

    try {
        roster_.LoadRoster();
        FAIL() << "a short file must not load";
    } catch (const IoError& error) {
        EXPECT_EQ(error.Code(), IoError::kEndOfFile);
    }
    // The bytes past the cut stay zero in memory, so Ola keeps her name but has no progress. The
    // failed load must not pad the file either.
    Bytes expected(test::kRosterFileSize, 0);
    std::copy(shortFile.begin(), shortFile.end(), expected.begin());
    EXPECT_EQ(ImageOf(roster_), expected);
    EXPECT_EQ(ReadBytes(kRosterFileName), shortFile);
}

// A save writes the whole record over a file cut short: Count and the slots the file still
// holds whole as the file has them (another copy may have saved them), the rest as this copy
// holds the roster.
TEST_F(RosterFileTest, ASaveOverAShortFileWritesTheWholeRecord)
{
    WriteBytes(kRosterFileName, RosterFile(3, {{"Ala", 7, 1}, {"Ola", 8, 2}, {"Ewa", 9, 3}}));
    roster_.LoadRoster();
    const Bytes cut = RosterFile(3, {{"Ala", 70, 10}, {"Ola", 80, 20}});
    // The cut falls at byte 25: slot 1 is whole with 70 s and board 10, while slot 2 has just its
    // length and four name bytes.
    WriteBytes(kRosterFileName, Bytes(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(RosterSlotOffset(2) + 5)));

    roster_.StoreProgress(3, "Ewa", 4, 19);
    // The second save meets a file the first has already brought to full length, and must change
    // nothing but Ewa's progress.
    roster_.StoreProgress(3, "Ewa", 5, 29);

    // Ala's 70 and 10 come from the file, Ola's 8 and 2 from memory because her slot was cut, and
    // Ewa's 29 and 5 from the last call. Memory takes over Ala's newer values as well.
    const Bytes expected = RosterFile(3, {{"Ala", 70, 10}, {"Ola", 8, 2}, {"Ewa", 29, 5}});
    EXPECT_EQ(ReadBytes(kRosterFileName), expected);
    EXPECT_EQ(ImageOf(roster_), expected);
}

TEST_F(RosterFileTest, ASaveAfterAShortFileFailedTheLoadMendsTheFile)
{
    const Bytes full = RosterFile(1, {{"Ala", 7, 1}});
    WriteBytes(kRosterFileName, Bytes(full.begin(), full.begin() + 30));
    EXPECT_THROW(roster_.LoadRoster(), IoError);

    // The failed load still left Count at 1 and Ala in slot 1, so Ola gets slot 2 and Ala is not
    // overwritten.
    const int slot = roster_.AddPlayer("Ola", random_);
    EXPECT_EQ(roster_.StoreProgress(slot, "Ola", 1, 12), 2);

    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 7, 1}, {"Ola", 12, 1}}));
}

TEST_F(RosterFileTest, ADirectoryInPlaceOfTheFileFailsEverySave)
{
    WriteBytes(kRosterFileName, RosterFile(1, {{"Ala", 7, 1}}));
    roster_.LoadRoster();
    std::filesystem::remove(kRosterFileName);
    std::filesystem::create_directory(kRosterFileName);

    // Two rounds show that the first failure does not silence the next: each save reports the
    // system's own error code.
    for (int board = 2; board <= 3; ++board) {
        try {
            roster_.StoreProgress(1, "Ala", board, 10);
            ADD_FAILURE() << "board " << board << " was saved into a directory";
        } catch (const IoError& error) {
            EXPECT_EQ(error.Code(), EISDIR);
        }
    }
    EXPECT_THROW(roster_.ResetPlayerEntry(1, "Ala"), IoError);
    EXPECT_TRUE(std::filesystem::is_empty(kRosterFileName));
}

TEST_F(RosterFileTest, AFileThatCannotBeWrittenFailsTheLoad)
{
    const Bytes file = RosterFile(1, {{"Ala", 7, 1}});
    WriteBytes(kRosterFileName, file);
    // The guard has to stay in scope during the load. A process with enough rights can write the
    // file regardless, and then the test has nothing to prove and is skipped.
    const test::UnwritableFile unwritable(kRosterFileName);
    if (!unwritable.Holds())
        GTEST_SKIP() << "this process may write any file and cannot set the immutable attribute here";

    EXPECT_THROW(roster_.LoadRoster(), IoError);
    // Unlike a short file, a file that cannot be written leaves nothing in memory, although its
    // bytes are complete.
    EXPECT_EQ(ImageOf(roster_), Bytes(test::kRosterFileSize, 0));
}

TEST_F(RosterFileTest, ARosterThatCannotBeCreatedFailsTheLoad)
{
    std::filesystem::create_directory(kRosterFileName);

    EXPECT_THROW(roster_.LoadRoster(), IoError);
}

// A file that has gone is neither recreated nor reported by a save, in contrast to a directory
// standing in its place, which throws.
TEST_F(RosterFileTest, SavingAfterTheFileWentAwayStoresNothingAndReportsNothing)
{
    roster_.LoadRoster();
    roster_.AddPlayer("Ala", random_);
    std::filesystem::remove(kRosterFileName);

    roster_.StoreProgress(1, "Ala", 1, 15);
    roster_.ResetPlayerEntry(1, "Ala");

    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(kRosterFileName)));
}

// A shorter name over a longer one leaves the old tail; the reserved byte is never written.
TEST_F(RosterFileTest, NameTailsAndTheReservedByteSurviveLoadAndSave)
{
    Bytes file = RosterFile(1, {{"Ala", 3, 1}, {"Kowalski", 0, 0}});
    file[RosterSlotOffset(2)] = 0; // slot 2 empty, its old name bytes left behind
    file[RosterSlotOffset(1) + kReservedInEntry] = 0x5A;
    file[RosterSlotOffset(2) + kReservedInEntry] = 0x77;
    file[RosterSlotOffset(1) + 5] = 0xEE; // behind "Ala"
    WriteBytes(kRosterFileName, file);
    roster_.LoadRoster();

    EXPECT_EQ(roster_.AddPlayer("Ola", random_), 2);
    roster_.StoreProgress(2, "Ola", 1, 40);

    // Three letters replace the start of "Kowalski", so the name field now reads "Olaalski" with
    // length 3. Count, the seconds and the board change too, while 0x77, 0x5A and 0xEE must stay.
    Bytes expected = file;
    test::PutI32(expected, 0, 2);
    const std::size_t slot = RosterSlotOffset(2);
    expected[slot] = 3;
    expected[slot + 1] = 'O';
    expected[slot + 2] = 'l';
    expected[slot + 3] = 'a';
    test::PutU16(expected, slot + kSecondsInEntry, 40);
    test::PutI32(expected, slot + kLastBoardInEntry, 1);
    EXPECT_EQ(ReadBytes(kRosterFileName), expected);
    EXPECT_EQ(roster_.Name(2), "Ola");
}

TEST_F(RosterFileTest, APolishNameGoesToTheFileAsWindows1250AndComesBack)
{
    roster_.LoadRoster();
    const int slot = roster_.AddPlayer(*Utf8ToWindows1250("Żółć"), random_);
    roster_.StoreProgress(slot, *Utf8ToWindows1250("Żółć"), 1, 12);

    const Bytes file = ReadBytes(kRosterFileName);
    const Bytes stored(file.begin() + static_cast<std::ptrdiff_t>(RosterSlotOffset(slot)),
                       file.begin() + static_cast<std::ptrdiff_t>(RosterSlotOffset(slot)) + 5);
    // One length byte and one byte for each letter. In UTF-8 the same name takes eight bytes, so a
    // missing conversion would show here.
    EXPECT_EQ(stored, (Bytes{4, 0xAF, 0xF3, 0xB3, 0xE6}));

    Roster reloaded;
    reloaded.LoadRoster();
    EXPECT_EQ(Windows1250ToUtf8(reloaded.Name(slot)), "Żółć");
}

class RosterPlayersTest : public RosterFileTest {};

TEST_F(RosterPlayersTest, ANewPlayerTakesTheNextSlotInMemoryOnly)
{
    const Bytes file = RosterFile(2, {{"Ala", 300, 4}, {"Ola", 20, 1}});
    WriteBytes(kRosterFileName, file);
    roster_.LoadRoster();

    // The name has eleven letters and the field eight bytes, so it is cut to "Maksymil".
    EXPECT_EQ(roster_.AddPlayer("Maksymilian", random_), 3);

    EXPECT_EQ(roster_.Count(), 3);
    EXPECT_EQ(roster_.Name(3), "Maksymil");
    EXPECT_EQ(roster_.Seconds(3), 0);
    EXPECT_EQ(roster_.LastBoard(3), 0);
    EXPECT_EQ(roster_.Bytes()[RosterSlotOffset(3) + kReservedInEntry], 0);
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(kRosterFileName), file);
}

// Names are not keys: a repeated name gets a fresh slot with no progress and leaves the first
// player's board 3 alone.
TEST_F(RosterPlayersTest, TheSameNameTwiceGetsTwoSlots)
{
    roster_.LoadRoster();

    const int first = roster_.AddPlayer("Ala", random_);
    roster_.StoreProgress(first, "Ala", 3, 100);
    const int second = roster_.AddPlayer("Ala", random_);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2}));
    EXPECT_EQ(roster_.Name(2), "Ala");
    EXPECT_EQ(roster_.LastBoard(1), 3);
    EXPECT_EQ(roster_.LastBoard(2), 0);
}

// Every row has nonzero seconds and a nonzero board, so a slot given away without being cleared is
// noticed.
std::vector<test::RosterRow> ThirtyPlayers()
{
    std::vector<test::RosterRow> rows;
    for (int slot = 1; slot <= kRosterSlots; ++slot)
        rows.push_back({"Gracz" + std::to_string(slot), static_cast<std::uint16_t>(slot), slot});
    return rows;
}

TEST_F(RosterPlayersTest, AFullRosterGivesAwayASlotDrawnFromAllThirtyAndKeepsCount)
{
    WriteBytes(kRosterFileName, RosterFile(kRosterSlots, ThirtyPlayers()));
    roster_.LoadRoster();
    int clockReads = 0;
    // The clock is a counter, so each read returns a new value and the test can tell whether
    // AddPlayer has read it.
    Random random([&clockReads] { return static_cast<std::uint32_t>(++clockReads); });

    std::set<int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        const int readsBefore = clockReads;
        const int slot = roster_.AddPlayer("Nowy", random);
        ASSERT_GE(slot, 1);
        ASSERT_LE(slot, kRosterSlots);
        EXPECT_GT(clockReads, readsBefore) << "the generator is reseeded from the clock";
        EXPECT_EQ(roster_.Count(), kRosterSlots);
        EXPECT_EQ(roster_.Name(slot), "Nowy");
        EXPECT_EQ(roster_.Seconds(slot), 0);
        EXPECT_EQ(roster_.LastBoard(slot), 0);
        drawn.insert(slot);
    }
    // With even draws, a given slot is missed 1000 times in a row with a chance of (29/30)^1000,
    // about 2 in 10^15, so a missing slot means the range is wrong. Slot 30 is the one an
    // off-by-one would leave out.
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(kRosterSlots));
    EXPECT_TRUE(drawn.count(30));
}

TEST_F(RosterPlayersTest, ProgressForASlotOutsideTheRosterIsIgnored)
{
    WriteBytes(kRosterFileName, RosterFile(1, {{"Ala", 7, 1}}));
    roster_.LoadRoster();
    const Bytes before = ImageOf(roster_);

    // Slots run from 1 to 30: 0 and 31 are the nearest misses, and the two extremes would overflow
    // careless offset arithmetic.
    for (const int slot : {0, -1, 31, INT_MAX, INT_MIN}) {
        roster_.StoreProgress(slot, "Ala", 5, 50);
        roster_.ResetPlayerEntry(slot, "Ala");
        EXPECT_EQ(roster_.Name(slot), "");
        EXPECT_EQ(roster_.Seconds(slot), 0);
        EXPECT_EQ(roster_.LastBoard(slot), 0);
    }
    EXPECT_EQ(ImageOf(roster_), before);
}

struct DamagedCount {
    std::int32_t stored;
    // Real slots start at 1, which leaves 0 free as the marker.
    int slotOfNewPlayer; // 0: drawn at random
    std::int32_t countAfter;
};

class DamagedRosterTest : public RosterFileTest, public testing::WithParamInterface<DamagedCount> {};

// A damaged Count or name length is used only within the record and kept in the file until the
// program stores its own value there.
TEST_P(DamagedRosterTest, StaysInsideTheRecordAndKeepsTheFileBytes)
{
    const DamagedCount& damage = GetParam();
    Bytes file = RosterFile(damage.stored, {{"Ala", 7, 1}, {"Bolek", 9, -3}, {"Cezary", 11, 250}});
    file[RosterSlotOffset(2)] = 200; // a name length far beyond the field
    file[RosterSlotOffset(kRosterSlots)] = 255;
    WriteBytes(kRosterFileName, file);
    roster_.LoadRoster();

    EXPECT_EQ(roster_.Count(), damage.stored);
    // The length 200 is held to the eight bytes of the field, so the three zero bytes after
    // "Bolek" come back as part of the name. The explicit 8 is needed because a plain literal
    // would end at the first zero.
    EXPECT_EQ(roster_.Name(2), std::string("Bolek\0\0\0", 8));
    EXPECT_EQ(roster_.Name(kRosterSlots).size(), 8u);
    EXPECT_EQ(roster_.LastBoard(2), -3);
    EXPECT_EQ(roster_.LastBoard(3), 250);
    // The list goes by each slot's length byte and not by Count: slot 30 appears because its
    // length is 255, even when Count is -5.
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2, 3, kRosterSlots}));

    roster_.StoreProgress(1, "Ala", 2, 8);
    // The save leaves the damaged Count and both bad lengths as they were, since it changes
    // nothing but slot 1's progress.
    Bytes expected = file;
    test::PutU16(expected, RosterSlotOffset(1) + kSecondsInEntry, 8);
    test::PutI32(expected, RosterSlotOffset(1) + kLastBoardInEntry, 2);
    EXPECT_EQ(ReadBytes(kRosterFileName), expected);

    const int slot = roster_.AddPlayer("Nowy", random_);
    if (damage.slotOfNewPlayer != 0) {
        EXPECT_EQ(slot, damage.slotOfNewPlayer);
    }
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, kRosterSlots);
    EXPECT_EQ(roster_.Name(slot), "Nowy");
    EXPECT_EQ(roster_.Count(), damage.countAfter);
}

// A negative Count acts as an empty roster, so the new player takes slot 1 and Count becomes 1.
// With 31 or INT_MAX the roster is full: a slot is drawn and Count stays, as adding one to INT_MAX
// would overflow. 29 is a valid Count whose next slot, 30, holds the bad length that the new name
// replaces.
INSTANTIATE_TEST_SUITE_P(Counts, DamagedRosterTest,
                         testing::Values(DamagedCount{-5, 1, 1}, DamagedCount{INT_MIN, 1, 1},
                                         DamagedCount{31, 0, 31}, DamagedCount{INT_MAX, 0, INT_MAX},
                                         DamagedCount{29, 30, 30}));

} // namespace
} // namespace obrotki

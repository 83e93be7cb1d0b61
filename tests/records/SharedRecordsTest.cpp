// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game in one directory, each with the roster and the ranking it loaded: a
// change touches only what its player owns, in the file as the other copy left it.

#include "records/Statistics.h"

#include "core/Errors.h"

#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace obrotki {
namespace {

using test::Bytes;
using test::ReadBytes;
using test::RosterFile;
using test::RosterRow;
using test::WriteBytes;

// Ola plays in this copy; the other copy changes the file between this copy's load and its save.
struct SharedSave {
    const char* name;
    bool newPlayer; // Ola was entered with "Nowa gra" here, else she continues slot 2
    // Runs once this copy has loaded and, for a new player, taken a slot, but before it saves. It
    // may save through the other roster or overwrite the file outright.
    std::function<void(Roster& other, Random& random)> meanwhile;
    // It is the slot StoreProgress returns, which can differ from the one passed in: a save for
    // slot 2 comes back as 3 when Ewa has taken slot 2 in the file.
    int slot;      // where Ola's progress goes
    // The whole file, compared byte for byte, so a stray change in another player's slot fails the
    // case too.
    Bytes expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const SharedSave& c, std::ostream* out) { *out << c.name; }

// Rows read name, seconds, board, while StoreProgress takes the board before the seconds:
// StoreProgress(1, "Ala", 58, 580) gives {"Ala", 580, 58}. The number before the rows equals how
// many there are. In the two new-player cases the older Ola in slot 2 must stay as she is, since
// an equal name does not make her the same player.
const SharedSave kSharedSaves[] = {
    {"TheOtherPlayersProgressIsKept", false,
     [](Roster& other, Random&) { other.StoreProgress(1, "Ala", 58, 580); }, 2,
     RosterFile(2, {{"Ala", 580, 58}, {"Ola", 110, 11}})},
    {"ASlotGivenAwayMeanwhileIsLeftToItsNewPlayer", false,
     [](Roster&, Random&) { WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ewa", 20, 1}})); }, 3,
     RosterFile(3, {{"Ala", 570, 57}, {"Ewa", 20, 1}, {"Ola", 110, 11}})},
    {"ANewPlayersSlotTakenMeanwhileMovesToTheNextFreeOne", true,
     [](Roster& other, Random& random) { other.StoreProgress(other.AddPlayer("Ewa", random), "Ewa", 1, 20); }, 4,
     RosterFile(4, {{"Ala", 570, 57}, {"Ola", 100, 10}, {"Ewa", 20, 1}, {"Ola", 110, 11}})},
    {"TwoNewPlayersOfOneNameKeepTwoSlots", true,
     [](Roster& other, Random& random) { other.StoreProgress(other.AddPlayer("Ola", random), "Ola", 1, 20); }, 4,
     RosterFile(4, {{"Ala", 570, 57}, {"Ola", 100, 10}, {"Ola", 20, 1}, {"Ola", 110, 11}})},
};

// Serves the TEST_P cases and also plain TEST_F tests. The latter have no parameter, so neither
// they nor SetUp may call GetParam.
class SharedRosterTest : public testing::TestWithParam<SharedSave> {
protected:
    void SetUp() override
    {
        // Both rosters load this same state before either changes it, so whatever one saves later
        // is news to the other.
        WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 100, 10}}));
        roster_.LoadRoster();
        other_.LoadRoster();
    }

    // Declared first, so that it is constructed before the rosters and destroyed after them.
    test::ScopedWorkDir dir_;
    Roster roster_;
    Roster other_;
    // One generator serves both copies, so a draw made for one advances what the other gets.
    Random random_ = test::FixedClockRandom();
};

TEST_P(SharedRosterTest, ProgressGoesToThePlayersSlotInTheFileAsItIsNow)
{
    const SharedSave& c = GetParam();
    // The new player's slot is taken in memory before the other copy acts. That order makes both
    // copies pick slot 3, and the later save has to move on to 4.
    const int slot = c.newPlayer ? roster_.AddPlayer("Ola", random_) : 2;
    c.meanwhile(other_, random_);

    EXPECT_EQ(roster_.StoreProgress(slot, "Ola", 11, 110), c.slot);

    EXPECT_EQ(ReadBytes(kRosterFileName), c.expected);
    // The save must also bring in what the other copy wrote, so memory equals the whole file and
    // not just this player's slot.
    EXPECT_EQ(Bytes(roster_.Bytes().begin(), roster_.Bytes().end()), c.expected) << "memory holds the file";
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedRosterTest, testing::ValuesIn(kSharedSaves),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SharedRosterTest, AResetLeavesASlotGivenAwayMeanwhileAlone)
{
    const Bytes givenAway = RosterFile(2, {{"Ala", 570, 57}, {"Ewa", 20, 1}});
    WriteBytes(kRosterFileName, givenAway);

    // This roster still has Ola in slot 2 from its load, but the file has Ewa there, so the reset
    // must not clear the slot.
    roster_.ResetPlayerEntry(2, "Ola");

    EXPECT_EQ(ReadBytes(kRosterFileName), givenAway);
}

TEST_F(SharedRosterTest, ARefreshShowsTheOtherCopysProgressAndKeepsTheNewPlayerNotYetSaved)
{
    // Slot 3 exists in this copy's memory alone; the file still counts two players.
    EXPECT_EQ(roster_.AddPlayer("Iza", random_), 3);
    other_.StoreProgress(1, "Ala", 58, 580);

    // The refresh has to merge: slot 1 comes from the file, while Iza, whom the file does not
    // know, must survive the reload.
    roster_.RefreshRoster();

    EXPECT_EQ(roster_.LastBoard(1), 58);
    EXPECT_EQ(roster_.Seconds(1), 580);
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(roster_.Name(3), "Iza");
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 580, 58}, {"Ola", 100, 10}})) << "choosing a name writes nothing";
}

// New players this copy added and has not saved yet: the next save of this copy, whoever's
// progress it stores, writes them at the slots the new-player rule gives them in the file as it
// is then, and leaves every slot of the other copy as it found it.
struct NewPlayersCase {
    const char* name;
    Bytes file; // when both copies loaded
    // Plays the whole scene, this copy's save or reset included, and checks the returned slots on
    // the way. The test body looks at the end state only.
    std::function<void(Roster& here, Roster& other, Random& random)> play;
    Bytes expected;
    std::vector<int> listed; // the player list of this copy afterwards
};

void PrintTo(const NewPlayersCase& c, std::ostream* out) { *out << c.name; }

// Slot n holds "Gracz" plus n with n seconds at board n, so every row differs and an overwritten
// or shifted one shows up. No slot is left free for a new player.
std::vector<RosterRow> FullRoster()
{
    std::vector<RosterRow> rows;
    for (int slot = 1; slot <= kRosterSlots; ++slot)
        rows.push_back({"Gracz" + std::to_string(slot), static_cast<std::uint16_t>(slot), slot});
    return rows;
}

// Slots count from 1 and the vector from 0, so slot 27 is rows[26]. The slot must lie in 1 to
// kRosterSlots, as the index is not checked.
std::vector<RosterRow> FullRosterWith(int slot, RosterRow row)
{
    std::vector<RosterRow> rows = FullRoster();
    rows[static_cast<std::size_t>(slot - 1)] = std::move(row);
    return rows;
}

const NewPlayersCase kNewPlayersCases[] = {
    {"TheFirstOfTwoNewPlayersIsSavedWithTheSecondsBoard", RosterFile(0, {}),
     [](Roster& here, Roster&, Random& random) {
         EXPECT_EQ(here.AddPlayer("Ala", random), 1);
         const int bob = here.AddPlayer("Bob", random);
         // Storing Bob's board writes Ala as well: the file goes from no players to two, and she
         // enters with 0 seconds and board 0.
         EXPECT_EQ(here.StoreProgress(bob, "Bob", 1, 12), 2);
     },
     RosterFile(2, {{"Ala", 0, 0}, {"Bob", 12, 1}}), {1, 2}},
    {"ANewPlayerIsSavedWithAnotherPlayersBoard", RosterFile(1, {{"Ola", 100, 10}}),
     [](Roster& here, Roster&, Random& random) {
         EXPECT_EQ(here.AddPlayer("Iza", random), 2);
         EXPECT_EQ(here.StoreProgress(1, "Ola", 11, 110), 1);
     },
     RosterFile(2, {{"Ola", 110, 11}, {"Iza", 0, 0}}), {1, 2}},
    {"ANewPlayerMovesPastTheSlotAnotherCopySavedMeanwhile", RosterFile(1, {{"Ola", 100, 10}}),
     [](Roster& here, Roster& other, Random& random) {
         EXPECT_EQ(here.AddPlayer("Iza", random), 2);
         other.StoreProgress(other.AddPlayer("Ewa", random), "Ewa", 1, 20);
         // Iza held slot 2 in memory, but Ewa was saved there first. This save of Ola's board
         // therefore writes Iza to slot 3, while Ola's own slot stays 1.
         EXPECT_EQ(here.StoreProgress(1, "Ola", 11, 110), 1);
     },
     RosterFile(3, {{"Ola", 110, 11}, {"Ewa", 20, 1}, {"Iza", 0, 0}}), {1, 2, 3}},
    {"NewPlayersAddedAfterAnotherCopysSaveFollowIt", RosterFile(1, {{"Ola", 100, 10}}),
     [](Roster& here, Roster& other, Random& random) {
         other.StoreProgress(other.AddPlayer("Ewa", random), "Ewa", 1, 20);
         // Brings Ewa into slot 2 of this copy's memory, so the next names take 3 and 4 at once
         // and need no move when saved.
         here.RefreshRoster();
         EXPECT_EQ(here.AddPlayer("Iza", random), 3);
         const int jan = here.AddPlayer("Jan", random);
         EXPECT_EQ(here.StoreProgress(jan, "Jan", 1, 9), 4);
     },
     RosterFile(4, {{"Ola", 100, 10}, {"Ewa", 20, 1}, {"Iza", 0, 0}, {"Jan", 9, 1}}), {1, 2, 3, 4}},
    {"TheNewPlayerListedBeforeItsSaveKeepsItsPlaceInTheList", RosterFile(1, {{"Ola", 100, 10}}),
     [](Roster& here, Roster& other, Random& random) {
         here.AddPlayer("Iza", random);
         other.StoreProgress(other.AddPlayer("Ewa", random), "Ewa", 1, 20);
         // Moves the unsaved Iza from slot 2 to 3, because Ewa now has 2 in the file. From here on
         // the game must use the slot the list shows.
         here.RefreshRoster();
         EXPECT_EQ(here.Name(3), "Iza") << "the list shows her after the other copy's player";
         // Iza is not in the file yet, but a listed new player must still have a saved game to
         // start from; the dereference relies on it.
         here.PlayFrom(3, *here.SavedGameIn(3));
         EXPECT_EQ(here.StoreProgress(3, "Iza", 1, 30), 3);
     },
     RosterFile(3, {{"Ola", 100, 10}, {"Ewa", 20, 1}, {"Iza", 30, 1}}), {1, 2, 3}},
    {"AResetSavesTheNewPlayersToo", RosterFile(1, {{"Ola", 900, 100}}),
     [](Roster& here, Roster&, Random& random) {
         here.AddPlayer("Iza", random);
         // A reset writes the file too, so it carries the waiting Iza along just as a stored board
         // would.
         here.ResetPlayerEntry(1, "Ola");
     },
     RosterFile(2, {{"Ola", 0, 0}, {"Iza", 0, 0}}), {1, 2}},
    {"AFullRosterGivesTheNewPlayerTheSlotDrawnForIt", RosterFile(kRosterSlots, FullRoster()),
     [](Roster& here, Roster&, Random& random) {
         EXPECT_EQ(here.AddPlayer("Kowalska", random), 27) << "the draw of this fixed clock";
         // Writes two slots: slot 1 gets its new board, and the waiting Kowalska replaces Gracz27.
         EXPECT_EQ(here.StoreProgress(1, "Gracz1", 2, 40), 1);
     },
     RosterFile(kRosterSlots, [] {
         auto rows = FullRosterWith(27, {"Kowalska", 0, 0});
         // Index 0 is slot 1, which goes from board 1 with 1 second to board 2 with 40.
         rows[0] = {"Gracz1", 40, 2};
         return rows;
     }()),
     [] {
         std::vector<int> all;
         for (int slot = 1; slot <= kRosterSlots; ++slot)
             all.push_back(slot);
         return all;
     }()},
};

class NewPlayersTest : public testing::TestWithParam<NewPlayersCase> {};

TEST_P(NewPlayersTest, ReachTheFileWithThisCopysNextSave)
{
    const NewPlayersCase& c = GetParam();
    test::ScopedWorkDir dir;
    WriteBytes(kRosterFileName, c.file);
    Roster here;
    Roster other;
    here.LoadRoster();
    other.LoadRoster();
    // A fresh generator for each case keeps the drawn slot repeatable, whatever other tests drew
    // before.
    Random random = test::FixedClockRandom();

    c.play(here, other, random);

    EXPECT_EQ(ReadBytes(kRosterFileName), c.expected);
    EXPECT_EQ(Bytes(here.Bytes().begin(), here.Bytes().end()), c.expected) << "memory holds the file";
    EXPECT_EQ(here.ListedSlots(), c.listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, NewPlayersTest, testing::ValuesIn(kNewPlayersCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Both copies continue Ola at board 14 with 124 s; the other copy changes her slot, then this
// copy solves board 15. Only a slot that still holds what this copy read for her takes it.
struct SameGameCase {
    const char* name;
    std::function<void(Roster& other, Random& random)> meanwhile;
    bool stored; // this copy's board 15 reaches the file
};

void PrintTo(const SameGameCase& c, std::ostream* out) { *out << c.name; }

// Makes the roster remember the progress it read for slot 2, which a later StoreProgress holds
// against the file. The slot must have a saved game, since the result is dereferenced unchecked.
void ContinueOla(Roster& roster)
{
    roster.PlayFrom(2, *roster.SavedGameIn(2));
}

// In the last two cases the file shows board 0 or 2, below the 15 being saved, and the name is
// still Ola. Neither the name nor a test for a higher board would catch them; the slot must match
// the 14 and 124 s read earlier.
const SameGameCase kSameGameCases[] = {
    {"NothingChangedMeanwhile", [](Roster&, Random&) {}, true},
    {"TheOtherPlayersBoardMeanwhile", [](Roster& other, Random&) { other.StoreProgress(1, "Ala", 58, 580); }, true},
    {"HerGameWentOnPastThisBoard",
     [](Roster& other, Random&) {
         // The other copy must continue her game too, so that its own saves of boards 15 and 16
         // are accepted.
         ContinueOla(other);
         other.StoreProgress(2, "Ola", 15, 130);
         other.StoreProgress(2, "Ola", 16, 132);
     },
     false},
    {"HerGameReachedThisBoard",
     [](Roster& other, Random&) {
         ContinueOla(other);
         other.StoreProgress(2, "Ola", 15, 131);
     },
     false},
    {"HerGameWasFinishedAndReset", [](Roster&, Random&) { WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 0, 0}})); },
     false},
    {"ANewGameUnderHerNameBeganInTheSlot",
     [](Roster&, Random&) { WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 25, 2}})); }, false},
};

class SameGameTest : public testing::TestWithParam<SameGameCase> {};

TEST_P(SameGameTest, TwoCopiesNeverMoveHerBack)
{
    const SameGameCase& c = GetParam();
    test::ScopedWorkDir dir;
    WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 124, 14}}));
    Roster here;
    Roster other;
    here.LoadRoster();
    other.LoadRoster();
    // Must come before the other copy's change, so that this copy remembers board 14 with 124 s.
    ContinueOla(here);
    Random random = test::FixedClockRandom();
    c.meanwhile(other, random);
    // Taken after the other copy's change, so it is the state that a refused save must leave
    // behind.
    const Bytes before = ReadBytes(kRosterFileName);

    if (c.stored) {
        EXPECT_EQ(here.StoreProgress(2, "Ola", 15, 129), 2);
        Bytes expected = before;
        // Within a slot the seconds are 16 bits at offset 10 and the board 32 bits at offset 12.
        // Patching just these in the earlier bytes shows that the save altered nothing else.
        test::PutU16(expected, test::RosterSlotOffset(2) + 10, 129);
        test::PutI32(expected, test::RosterSlotOffset(2) + 12, 15);
        EXPECT_EQ(ReadBytes(kRosterFileName), expected);
        // Storing board 15 must also update what this copy remembers. Were it still 14 with 124 s,
        // its own save would look like a foreign change and this one would be refused.
        EXPECT_EQ(here.StoreProgress(2, "Ola", 16, 140), 2) << "her next board follows the one this copy stored";
    } else {
        // A try block instead of EXPECT_THROW, because the name carried by the exception is
        // checked as well.
        try {
            here.StoreProgress(2, "Ola", 15, 129);
            ADD_FAILURE() << "the save wrote over her game";
        } catch (const GameWentOn& error) {
            EXPECT_EQ(error.Windows1250Name(), "Ola");
        }
        EXPECT_EQ(ReadBytes(kRosterFileName), before);
        // The refused save still reloads the slot: memory must show the file's board, 16, 15, 0 or
        // 2 depending on the case, and not the 14 read at the start.
        EXPECT_EQ(here.LastBoard(2), test::GetI32(before, test::RosterSlotOffset(2) + 12)) << "memory shows the file";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SameGameTest, testing::ValuesIn(kSameGameCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A save of a board the file already shows her at or past never reaches it, whatever this copy
// read before.
TEST(SameGame, ASlotAtOrPastTheBoardSolvedIsNeverWrittenOver)
{
    // The slot is unchanged since this copy read it, so the comparison with the remembered
    // progress passes and the board number alone must cause the refusal. 15 covers the equal
    // board, 16 a later one.
    for (const int fileBoard : {15, 16}) {
        test::ScopedWorkDir dir;
        WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 131, fileBoard}}));
        Roster here;
        here.LoadRoster();
        ContinueOla(here);
        const Bytes before = ReadBytes(kRosterFileName);
        EXPECT_THROW(here.StoreProgress(2, "Ola", 15, 129), GameWentOn) << "file at board " << fileBoard;
        EXPECT_EQ(ReadBytes(kRosterFileName), before) << "file at board " << fileBoard;
    }
}

// A board number that is no board is damage: the game continued from it starts at board 1, and
// that board's save mends the slot.
TEST(SameGame, ADamagedBoardNumberIsMendedByTheNextSave)
{
    test::ScopedWorkDir dir;
    WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 131, 150}}));
    Roster here;
    here.LoadRoster();
    ContinueOla(here);
    // Taken as a real board, 150 would be past board 1 and the save refused. As damage it must not
    // block her, so the slot accepts board 1.
    EXPECT_EQ(here.StoreProgress(2, "Ola", 1, 9), 2);
    EXPECT_EQ(here.LastBoard(2), 1);
}

TEST(SameGame, AResetAfterTheLastBoardLeavesANewGameBegunMeanwhileAlone)
{
    test::ScopedWorkDir dir;
    WriteBytes(kRosterFileName, RosterFile(1, {{"Ola", 2000, 99}}));
    Roster here;
    here.LoadRoster();
    here.PlayFrom(1, *here.SavedGameIn(1));
    // Finishes the game, so this copy knows the slot as board 100 with 2020 s.
    here.StoreProgress(1, "Ola", 100, 2020);
    // Slot and name match the finished game; only the progress, 30 s at board 2, tells that this
    // is another one.
    const Bytes newGame = RosterFile(1, {{"Ola", 30, 2}});
    WriteBytes(kRosterFileName, newGame); // the other copy reset her finished game and began anew

    here.ResetPlayerEntry(1, "Ola");

    EXPECT_EQ(ReadBytes(kRosterFileName), newGame);
}

// Lists nothing; runs the other copy's showing right after this one has loaded the ranking.
class MeanwhileGrid : public RankingGrid {
public:
    std::function<void()> meanwhile;
    void ShowPlace(int, const std::string&, std::uint16_t) override
    {
        // Empties the member before running the callback, so it runs for the first place shown and
        // later calls do nothing.
        if (auto run = std::exchange(meanwhile, nullptr))
            run();
    }
};

TEST(SharedRanking, AGameEnteredByTheOtherCopyMeanwhileIsKept)
{
    test::ScopedWorkDir dir;
    WriteBytes(kRankingFileName, test::RankingFile({{"Ewa", 3000}}));
    WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 2000, 100}, {"Ola", 2500, 100}}));
    // One running game: its own player, roster, ranking and generator, sharing nothing but the
    // files with the other.
    struct Copy {
        PlayerProgress player;
        Roster roster;
        Ranking ranking;
        Random random = test::FixedClockRandom();
        RankingOutcome Show(RankingGrid& grid) { return RunStatisticsShowing(player, roster, ranking, grid, random); }
    };
    Copy first, second;
    first.player = {"Ala", 1, 2000, true};
    second.player = {"Ola", 2, 2500, true};
    first.roster.LoadRoster();
    second.roster.LoadRoster();
    test::FakeGrid secondGrid;
    MeanwhileGrid firstGrid;
    // The second showing runs from start to end inside the first. Ola's 2500 s beat Ewa's 3000, so
    // she is first for the moment.
    firstGrid.meanwhile = [&] { EXPECT_EQ(second.Show(secondGrid).place, 1); };

    // Ala's 2000 s take first place as well. The ranking this copy loaded lacks Ola, so saving
    // from that alone would drop her.
    EXPECT_EQ(first.Show(firstGrid).place, 1);

    EXPECT_EQ(ReadBytes(kRankingFileName), test::RankingFile({{"Ala", 2000}, {"Ola", 2500}, {"Ewa", 3000}}));
    // Each showing clears its own player's finished game, and the later write must not bring back
    // the other's old progress.
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 0, 0}, {"Ola", 0, 0}}));
}

} // namespace
} // namespace obrotki

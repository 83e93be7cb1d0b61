// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game in one directory, each with the roster and the ranking it loaded: a
// change touches only what its player owns, in the file as the other copy left it.

#include "records/Statistics.h"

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
    // Runs after both copies have loaded the roster and, in the new-player cases, after Ola got
    // her slot here in memory. What it writes is therefore unknown to this copy until
    // StoreProgress.
    std::function<void(Roster& other, Random& random)> meanwhile;
    int slot;      // where Ola's progress goes
    Bytes expected;
};

void PrintTo(const SharedSave& c, std::ostream* out) { *out << c.name; }

// The cases start from the file SetUp writes: Ala at 570 seconds on board 57, Ola at 100 seconds
// on board 10. Mind the order: StoreProgress takes the board before the seconds, while a
// RosterFile row gives the seconds first.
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

class SharedRosterTest : public testing::TestWithParam<SharedSave> {
protected:
    void SetUp() override
    {
        // Both copies load the same bytes, so a later difference between them comes only from the
        // test itself.
        WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 570, 57}, {"Ola", 100, 10}}));
        roster_.LoadRoster();
        other_.LoadRoster();
    }

    test::ScopedWorkDir dir_;
    Roster roster_;
    Roster other_;
    Random random_ = test::FixedClockRandom();
};

TEST_P(SharedRosterTest, ProgressGoesToThePlayersSlotInTheFileAsItIsNow)
{
    const SharedSave& c = GetParam();
    // With two names loaded the new player gets slot 3 in memory only. The other copy, which has
    // not seen her, hands out 3 as well and saves first, so Ola has to end up in slot 4.
    const int slot = c.newPlayer ? roster_.AddPlayer("Ola", random_) : 2;
    c.meanwhile(other_, random_);

    // The returned slot may differ from the one passed in: when Ewa has taken slot 2, Ola's
    // progress goes in under 3. A caller has to go on with the returned number.
    EXPECT_EQ(roster_.StoreProgress(slot, "Ola", 11, 110), c.slot);

    EXPECT_EQ(ReadBytes(kRosterFileName), c.expected);
    EXPECT_EQ(Bytes(roster_.Bytes().begin(), roster_.Bytes().end()), c.expected) << "memory holds the file";
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedRosterTest, testing::ValuesIn(kSharedSaves),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SharedRosterTest, AResetLeavesASlotGivenAwayMeanwhileAlone)
{
    const Bytes givenAway = RosterFile(2, {{"Ala", 570, 57}, {"Ewa", 20, 1}});
    // Written behind the back of roster_, which still holds Ola in slot 2. The reset must compare
    // the name in the file, or Ewa's progress would be wiped.
    WriteBytes(kRosterFileName, givenAway);

    roster_.ResetPlayerEntry(2, "Ola");

    EXPECT_EQ(ReadBytes(kRosterFileName), givenAway);
}

TEST_F(SharedRosterTest, ARefreshShowsTheOtherCopysProgressAndKeepsTheNewPlayerNotYetSaved)
{
    EXPECT_EQ(roster_.AddPlayer("Iza", random_), 3);
    other_.StoreProgress(1, "Ala", 58, 580);

    // The refresh has to merge: slot 1 comes from the file, while slot 3 exists only in this
    // copy's memory and would vanish if the file simply replaced it.
    roster_.RefreshRoster();

    EXPECT_EQ(roster_.LastBoard(1), 58);
    EXPECT_EQ(roster_.Seconds(1), 580);
    EXPECT_EQ(roster_.ListedSlots(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(roster_.Name(3), "Iza");
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 580, 58}, {"Ola", 100, 10}})) << "choosing a name writes nothing";
}

// Lists nothing; runs the other copy's showing right after this one has loaded the ranking.
class MeanwhileGrid : public RankingGrid {
public:
    std::function<void()> meanwhile;
    void ShowPlace(int, const std::string&, std::uint16_t) override
    {
        // The exchange empties the member before the call, so the callback runs for the first
        // listed place only.
        if (auto run = std::exchange(meanwhile, nullptr))
            run();
    }
};

TEST(SharedRanking, AGameEnteredByTheOtherCopyMeanwhileIsKept)
{
    test::ScopedWorkDir dir;
    WriteBytes(kRankingFileName, test::RankingFile({{"Ewa", 3000}}));
    WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 2000, 100}, {"Ola", 2500, 100}}));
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
    // The second copy's whole showing runs inside the first one's. It sees only Ewa with 3000, so
    // Ola's 2500 takes place 1 and is saved.
    firstGrid.meanwhile = [&] { EXPECT_EQ(second.Show(secondGrid).place, 1); };

    EXPECT_EQ(first.Show(firstGrid).place, 1);

    // The first copy loaded the ranking before Ola was in it. Saving that stale list with Ala
    // added would drop Ola's 2500.
    EXPECT_EQ(ReadBytes(kRankingFileName), test::RankingFile({{"Ala", 2000}, {"Ola", 2500}, {"Ewa", 3000}}));
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 0, 0}, {"Ola", 0, 0}}));
}

} // namespace
} // namespace obrotki

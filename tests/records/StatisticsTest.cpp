// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/Statistics.h"

#include "core/Errors.h"
#include "tests/support/RecordFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace obrotki {
namespace {

using test::Bytes;
using test::RankingFile;
using test::RankRow;
using test::ReadBytes;
using test::RosterFile;
using test::WriteBytes;

using Kind = RankingOutcome::Kind;

class StatisticsShowingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Slot 2 matches what FinishGame sets up: Ola with board 100 behind her. Ala's row is
        // there to show that a reset leaves the neighbouring slot alone.
        WriteBytes(kRosterFileName, RosterFile(2, {{"Ala", 300, 4}, {"Ola", 64500, 100}}));
        roster_.LoadRoster();
    }

    // The end of a game of 100 boards by the player in slot 2: just played, or resumed from a
    // roster slot at board 100.
    void FinishGame(std::uint16_t totalSeconds, const std::string& name = "Ola", bool fromRoster = false)
    {
        player_.PlayerName = name;
        player_.PlayerSlot = 2;
        player_.TotalSeconds = totalSeconds;
        player_.RecordPending = true;
        player_.PendingFromRoster = fromRoster;
    }

    // Works on the fixture's own objects, so a second call in one test sees the player, roster and
    // ranking as the first call left them.
    RankingOutcome Show() { return RunStatisticsShowing(player_, roster_, ranking_, grid_, random_); }

    test::ScopedWorkDir dir_;
    PlayerProgress player_;
    Roster roster_;
    Ranking ranking_;
    test::FakeGrid grid_;
    Random random_ = test::FixedClockRandom();
};

TEST_F(StatisticsShowingTest, FromTheMenuItListsTheRankingAndWritesNothing)
{
    const Bytes rankingFile = RankingFile({{"Ala", 4000}});
    WriteBytes(kRankingFileName, rankingFile);
    const Bytes rosterFile = ReadBytes(kRosterFileName);

    // player_ is untouched since construction, so no game is pending and the showing only lists.
    EXPECT_EQ(Show().kind, Kind::NoFinishedGame);

    EXPECT_EQ(grid_.Name(1), "Ala");
    EXPECT_EQ(ReadBytes(kRankingFileName), rankingFile);
    EXPECT_EQ(ReadBytes(kRosterFileName), rosterFile);
    EXPECT_EQ(roster_.LastBoard(2), 100);
}

TEST_F(StatisticsShowingTest, FromTheMenuWithoutARankingFileItCreatesTheDefaultOne)
{
    EXPECT_EQ(Show().kind, Kind::NoFinishedGame);

    EXPECT_EQ(ReadBytes(kRankingFileName), RankingFile({}));
    // The default file has places, but empty ones are not passed on to the grid.
    EXPECT_TRUE(grid_.places.empty());
}

struct FinishedGame {
    std::vector<RankRow> ranking; // before the game; places not given are empty
    // In seconds. The type ends at 65535, which is why that value is among the cases.
    std::uint16_t total;
    bool entered;
};

class FinishedGameTest : public StatisticsShowingTest, public testing::WithParamInterface<FinishedGame> {};

// A game enters only when strictly faster than the tenth place; either way the slot's progress
// is reset and the name kept.
TEST_P(FinishedGameTest, EntersOnlyWhenFasterThanTheTenthPlaceAndResetsTheSlot)
{
    const FinishedGame& game = GetParam();
    // With no rows given the file is left out altogether, so these cases also go through the
    // creation of the default ranking.
    if (!game.ranking.empty())
        WriteBytes(kRankingFileName, RankingFile(game.ranking));
    FinishGame(game.total);

    const RankingOutcome outcome = Show();

    EXPECT_FALSE(player_.RecordPending);
    EXPECT_EQ(outcome.seconds, game.total);
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 300, 4}, {"Ola", 0, 0}}));
    const Bytes rankingFile = ReadBytes(kRankingFileName);
    if (game.entered) {
        EXPECT_EQ(outcome.kind, Kind::Entered);
        // What was saved must be what memory holds, byte for byte, including leftovers of older
        // names that a freshly built RankingFile would not have.
        EXPECT_EQ(rankingFile, Bytes(ranking_.Bytes().begin(), ranking_.Bytes().end()));
        bool listed = false;
        for (int place = 1; place <= kRankingPlaces; ++place)
            listed = listed || (ranking_.Name(place) == "Ola" && ranking_.Seconds(place) == game.total);
        EXPECT_TRUE(listed);
        // The loop above shows that the game is somewhere in the list; this shows that the outcome
        // points to the right place.
        EXPECT_EQ(ranking_.Name(outcome.place), "Ola");
        EXPECT_EQ(ranking_.Seconds(outcome.place), game.total);
    } else {
        EXPECT_EQ(outcome.kind, Kind::TooSlow);
        // For an empty ranking this expects the default file, which the showing creates even
        // though the game does not enter.
        EXPECT_EQ(rankingFile, RankingFile(game.ranking));
    }
}

std::vector<RankRow> FullRanking()
{
    std::vector<RankRow> rows;
    // Gives P1 with 1000 seconds, P2 with 2000 and so on, so the tenth place holds 10000 and the
    // list has no free place.
    for (int place = 1; place <= kRankingPlaces; ++place)
        rows.push_back({"P" + std::to_string(place), static_cast<std::uint16_t>(1000 * place)});
    return rows;
}

// The pairs sit on both sides of the limit. In an empty ranking 63999 enters and 64000 does not,
// so an empty tenth place counts as 64000 seconds. In the full one 9999 beats the tenth place's
// 10000, while 10000 only ties it and stays out.
INSTANTIATE_TEST_SUITE_P(Totals, FinishedGameTest,
                         testing::Values(FinishedGame{{}, 63999, true}, FinishedGame{{}, 64000, false},
                                         FinishedGame{{}, 65535, false}, FinishedGame{FullRanking(), 9999, true},
                                         FinishedGame{FullRanking(), 10000, false}));

TEST_F(StatisticsShowingTest, AnEnteredGameIsListedAndSavedInItsPlace)
{
    WriteBytes(kRankingFileName, RankingFile({{"Ala", 100}, {"Bolek", 200}}));
    // 150 lies between 100 and 200, so the game takes place 2 and Bolek moves down to 3.
    FinishGame(150);

    EXPECT_EQ(Show(), (RankingOutcome{Kind::Entered, 2, 150}));

    // "Ola" is stored over "Bolek": the place keeps the old name's last bytes behind the new length.
    Bytes expected = RankingFile({{"Ala", 100}, {"Ola", 150}, {"Bolek", 200}});
    // The place starts with the length byte, and the letters follow from offset 1. "Ola" covers
    // offsets 1 to 3, so the "e" and "k" of "Bolek" survive at 4 and 5.
    expected[test::RankPlaceOffset(2) + 4] = 'e';
    expected[test::RankPlaceOffset(2) + 5] = 'k';
    EXPECT_EQ(ReadBytes(kRankingFileName), expected);
    EXPECT_EQ(grid_.Name(2), "Ola");
    EXPECT_EQ(grid_.places.at(2).seconds, 150);
    EXPECT_EQ(grid_.Name(3), "Bolek");
}

TEST_F(StatisticsShowingTest, AGameIsEnteredOnlyOnce)
{
    FinishGame(500);
    Show();
    const Bytes afterEntry = ReadBytes(kRankingFileName);

    // The first showing cleared RecordPending, and that flag alone keeps the second one from
    // entering the 500 seconds again.
    EXPECT_EQ(Show().kind, Kind::NoFinishedGame);

    EXPECT_EQ(ReadBytes(kRankingFileName), afterEntry);
    // "x" is the name of an empty place. The game took place 1, so a second entry would have shown
    // up here.
    EXPECT_EQ(ranking_.Name(2), "x");
}

TEST_F(StatisticsShowingTest, AFailedRankingLoadLeavesTheGamePendingAndTheSlotAlone)
{
    // Ten bytes are too short for a ranking file, so loading it throws.
    WriteBytes(kRankingFileName, Bytes(10, 0));
    FinishGame(500);

    EXPECT_THROW(Show(), IoError);

    // The ranking has to be loaded before the flag is cleared or the slot is reset. In the other
    // order a failed load would lose the finished game.
    EXPECT_TRUE(player_.RecordPending);
    EXPECT_EQ(roster_.LastBoard(2), 100);
    EXPECT_EQ(roster_.Seconds(2), 64500);
}

// The ranking was saved but the slot's reset never reached the file: continuing the slot offers
// the same game again, which must not take a second place.
TEST_F(StatisticsShowingTest, AGameTheRankingAlreadyHoldsIsNotEnteredTwice)
{
    const Bytes rankingFile = RankingFile({{"Ala", 100}, {"Ola", 500}, {"Bolek", 900}});
    WriteBytes(kRankingFileName, rankingFile);
    FinishGame(500, "Ola", true);

    // The outcome carries the place the game already has, so it can still be pointed out in the
    // list.
    EXPECT_EQ(Show(), (RankingOutcome{Kind::AlreadyEntered, 2, 500}));

    EXPECT_EQ(ReadBytes(kRankingFileName), rankingFile);
    EXPECT_EQ(ReadBytes(kRosterFileName), RosterFile(2, {{"Ala", 300, 4}, {"Ola", 0, 0}})) << "the slot is reset";
    EXPECT_FALSE(player_.RecordPending);
}

TEST_F(StatisticsShowingTest, TheSameSecondsUnderAnotherNameStillEnter)
{
    WriteBytes(kRankingFileName, RankingFile({{"Ala", 500}}));
    FinishGame(500);

    // The earlier entry keeps its place on a tie, so Ola goes in behind Ala.
    EXPECT_EQ(Show(), (RankingOutcome{Kind::Entered, 2, 500}));
}

struct TiedGame {
    const char* name;
    bool fromRoster;
    Kind kind;
    int place;
};

class TiedGameTest : public StatisticsShowingTest, public testing::WithParamInterface<TiedGame> {};

// A ranking entry of the same name and seconds is the finished game itself only when the game
// came back from the roster; a game just played that ties it is a second game and enters behind.
TEST_P(TiedGameTest, ATieIsEnteredBehindItsEqualUnlessItIsTheResumedGameItself)
{
    const TiedGame& game = GetParam();
    WriteBytes(kRankingFileName, RankingFile({{"Ala", 100}, {"Ola", 500}, {"Bolek", 900}}));
    FinishGame(500, game.name, game.fromRoster);

    EXPECT_EQ(Show(), (RankingOutcome{game.kind, game.place, 500}));

    // Counts the places that hold both this name and 500 seconds, which tells a second entry from
    // a recognised one.
    int entriesOfTheGame = 0;
    for (int place = 1; place <= kRankingPlaces; ++place)
        entriesOfTheGame += ranking_.Name(place) == game.name && ranking_.Seconds(place) == 500;
    const bool sameName = std::string(game.name) == "Ola";
    // Two only for Ola's freshly played tie: the old entry and the new one. A resumed Ola finds
    // her single entry, and Ela, who was not listed before, gets one either way.
    EXPECT_EQ(entriesOfTheGame, game.kind == Kind::Entered && sameName ? 2 : 1);
    EXPECT_EQ(ReadBytes(kRankingFileName), Bytes(ranking_.Bytes().begin(), ranking_.Bytes().end()));
}

// The four cases cross the two conditions, same name and resumed from the roster. Only when both
// hold is the game taken for the one already listed; the other three enter at place 3, behind the
// equal time.
INSTANTIATE_TEST_SUITE_P(Ties, TiedGameTest,
                         testing::Values(TiedGame{"Ola", false, Kind::Entered, 3},
                                         TiedGame{"Ela", false, Kind::Entered, 3},
                                         TiedGame{"Ola", true, Kind::AlreadyEntered, 2},
                                         TiedGame{"Ela", true, Kind::Entered, 3}));

} // namespace
} // namespace obrotki

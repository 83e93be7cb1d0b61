// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game started twice in one directory, each copy on an X server of its own, two players
// taking turns: each solved board stays in the roster, whatever the other copy saved since it
// loaded the roster, and the other copy's player list goes on from the progress in the file.
// One player continued in both copies is never moved back by the copy that fell behind.

#include "tests/e2e/EndToEnd.h"
#include "tests/support/RecordFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace obrotki::e2e {
namespace {

constexpr QPoint kFirstListRow(144 + 8 + 20, 32 + 8);
constexpr int kListRowHeight = 16;

struct SlotProgress {
    std::string name;
    int lastBoard = 0;
    int seconds = 0;
};

SlotProgress InFile(const std::filesystem::path& roster, int slot)
{
    const test::Bytes bytes = ReadBytes(roster);
    const std::size_t at = test::RosterSlotOffset(slot);
    return {std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                        bytes.begin() + static_cast<std::ptrdiff_t>(at) + 1 + bytes[at]),
            test::GetI32(bytes, at + 12), test::GetU16(bytes, at + 10)};
}

class SharedDirectory : public EndToEnd {
protected:
    // Chooses the player of the list's row with F3 and waits until board `next` is set up, past
    // the pause before it.
    void Continue(Game& copy, int row, int next)
    {
        copy.Key("F3");
        copy.Probe();
        copy.ClickClient(kFirstListRow + QPoint(0, row * kListRowHeight));
        ASSERT_TRUE(Reported(copy, QStringLiteral("phase Playing board=%1 scored").arg(next))) << "the game did not go on";
    }
    // Solves the board in play with three turns of its junction and waits for its save.
    void SolveAndWaitForTheSave(Game& copy, int slot, int board)
    {
        for (int turn = 0; turn < 3; ++turn)
            copy.ClickClient(JunctionCentre(kSolvingJunction));
        const std::optional<QStringList> lines =
            copy.WaitForEventStarting(QStringLiteral("saved Stat.dat slot=%1 board=%2 ").arg(slot).arg(board));
        ASSERT_TRUE(lines) << "board " << board << " was not saved";
        EXPECT_EQ(Turns(*lines), QStringList(3, QStringLiteral("turn %1 cw").arg(kSolvingJunction)));
        EXPECT_EQ(InFile(Roster(), slot).lastBoard, board);
    }
    std::filesystem::path Roster() const { return dir.Path() / "Stat.dat"; }

    XServer y;
};

TEST_F(SharedDirectory, TwoCopiesPlayingInTurnsKeepBothPlayersBoards)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    WriteBytes("Stat.dat", test::RosterFile(2, {{"Ala", 570, 57}, {"Ola", 100, 10}}));
    StartGame(QuickPhases());
    Game second(y, dir.Path(), 1, QuickPhases());
    ASSERT_TRUE(second.WaitForWindow()) << "the second copy's window did not appear";

    ASSERT_NO_FATAL_FAILURE(Continue(*game, 0, 58));
    ASSERT_NO_FATAL_FAILURE(Continue(second, 1, 11));

    ASSERT_NO_FATAL_FAILURE(SolveAndWaitForTheSave(*game, 1, 58));
    ASSERT_NO_FATAL_FAILURE(SolveAndWaitForTheSave(second, 2, 11));
    EXPECT_EQ(InFile(Roster(), 1).lastBoard, 58) << "Ola's save in the second copy took Ala's board 58 away";
    ASSERT_TRUE(Reported(*game, "phase Playing board=59 scored"));
    ASSERT_NO_FATAL_FAILURE(SolveAndWaitForTheSave(*game, 1, 59));
    EXPECT_EQ(InFile(Roster(), 2).lastBoard, 11) << "Ala's save in the first copy took Ola's board 11 away";
    EXPECT_EQ(InFile(Roster(), 1).name, "Ala");
    EXPECT_EQ(InFile(Roster(), 2).name, "Ola");
    EXPECT_GE(InFile(Roster(), 1).seconds, 570);
    EXPECT_GE(InFile(Roster(), 2).seconds, 100);
    EXPECT_EQ(test::GetI32(ReadBytes(Roster()), 0), 2) << "Count";

    // The second copy's list reads the file: Ala goes on after the board the first copy saved.
    ASSERT_TRUE(Reported(second, "phase Playing board=12 scored"));
    ASSERT_NO_FATAL_FAILURE(Continue(second, 0, 60));
    EXPECT_TRUE(MiniatureShows(second.SettledClient(), boards->Board(60)));
}

// Both copies continue Ola at board 11; the first solves 11 and 12, then the second solves 11.
// The second copy leaves her slot as the first one saved it and says so; the first plays on.
TEST_F(SharedDirectory, TwoCopiesContinuingOnePlayerNeverMoveHerBack)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    WriteBytes("Stat.dat", test::RosterFile(2, {{"Ala", 570, 57}, {"Ola", 100, 10}}));
    StartGame();
    Game second(y, dir.Path());
    ASSERT_TRUE(second.WaitForWindow()) << "the second copy's window did not appear";
    ASSERT_NO_FATAL_FAILURE(Continue(*game, 1, 11));
    ASSERT_NO_FATAL_FAILURE(Continue(second, 1, 11));

    ASSERT_NO_FATAL_FAILURE(SolveAndWaitForTheSave(*game, 2, 11));
    ASSERT_TRUE(Reported(*game, "phase Playing board=12 scored"));
    ASSERT_NO_FATAL_FAILURE(SolveAndWaitForTheSave(*game, 2, 12));
    const test::Bytes saved = ReadBytes(Roster());

    for (int turn = 0; turn < 3; ++turn)
        second.ClickClient(JunctionCentre(kSolvingJunction));
    const std::optional<QStringList> lines = second.WaitForEvent("shown ErrorReport");
    ASSERT_TRUE(lines) << "the second copy did not say that her game went on";
    EXPECT_FALSE(lines->filter(QStringLiteral("saved Stat.dat")).size()) << "the second copy saved board 11 again";
    EXPECT_EQ(ReadBytes(Roster()), saved);
    EXPECT_EQ(InFile(Roster(), 2).lastBoard, 12);
}

} // namespace
} // namespace obrotki::e2e

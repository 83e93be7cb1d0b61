// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's own board set in the real window: a fresh run with --boards starts a board of the
// set, which the player solves, and F4 draws the next one from the set too.

#include "boards/BoardText.h"
#include "core/Junctions.h"
#include "tests/e2e/EndToEnd.h"

namespace obrotki::e2e {
namespace {

class BoardSets : public EndToEnd {};

TEST_F(BoardSets, AFreshRunWithBoardsPlaysAndSolvesABoardOfTheSet)
{
    // The game's own set is unlike the player's: its boards have other pictures and junctions.
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    // Two boards of the one-junction test set, each solved by three clicks on its junction.
    const auto source = boards::ParseBoardText(boards::ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE));
    boards::BoardSource mine;
    mine.Set.Board(1) = source.Set.Board(5);
    mine.Set.Board(2) = source.Set.Board(9);
    boards::WriteTextFile("Moje.txt", boards::FormatBoardList(mine, 2, "A player's set"));

    game = std::make_unique<Game>(x, dir.Path(), 1, QProcessEnvironment(), QString(),
                                  QStringList{"--boards", "Moje.txt"});
    // The board is set up before the window is first painted.
    const std::optional<QStringList> started = game->WaitForEventStarting("phase Playing board=");
    ASSERT_TRUE(started) << "no board of the set started";
    ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear";
    ASSERT_TRUE(started->back().endsWith(" practice")) << started->back().toStdString();
    const int boardNo = started->back().section(' ', 2, 2).section('=', 1).toInt();
    ASSERT_TRUE(boardNo == 1 || boardNo == 2) << started->back().toStdString();

    const TBoard& target = mine.Set.Board(boardNo);
    const int junction = FindActiveJunctions(target).Slots[1];
    for (int click = 0; click < 3; ++click)
        game->ClickClient(JunctionCentre(junction));
    const std::optional<QStringList> solved = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
    ASSERT_TRUE(solved) << "the board of the set was not solved";
    EXPECT_TRUE(solved->back().endsWith(" turns=3 practice")) << solved->back().toStdString();
    WaitForTheEndOfFinal(boardNo);
    const QImage client = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(client, PaintedView(target), {junction}), 0) << "the view shows the set's board";
    EXPECT_TRUE(MiniatureShows(client, target));

    const int next = StartPracticeBoard();
    EXPECT_TRUE(next == 1 || next == 2) << "F4 drew board " << next;
    EXPECT_TRUE(MiniatureShows(game->SettledClient(), mine.Set.Board(next))) << "the miniature shows the set's board";
}

} // namespace
} // namespace obrotki::e2e

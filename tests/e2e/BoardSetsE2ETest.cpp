// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's own board set in the real window: a fresh run with --boards starts a board of the
// set, which the player solves, and F4 draws the next one from the set too; a board drawn in the
// editor and saved as a set is chosen in a fresh run and solved.

#include "boards/BoardText.h"
#include "boards/OwnSets.h"
#include "core/Junctions.h"
#include "tests/e2e/EndToEnd.h"

namespace obrotki::e2e {
namespace {

class BoardSets : public EndToEnd {
protected:
    // Gives the keyboard to the window with that title and object name.
    void FocusWindow(const QString& title, const QString& objectName)
    {
        const QString window = FindWindow(x, "^" + title + "$");
        ASSERT_FALSE(window.isEmpty()) << title.toStdString();
        x.Xdotool({"windowfocus", "--sync", window});
        ASSERT_TRUE(WaitUntil([&] { return game->WindowActive(objectName); })) << objectName.toStdString();
    }
    // From the editor's keyboard cell (row 1, column 1) round the block of junction 1, a colour
    // each, and the junction switched on: DrawnBoard().
    void DrawTheBlockOfJunctionOne()
    {
        x.Xdotool({"key", "1", "space", "Right", "2", "space", "Down", "3", "space", "Left", "4", "space", "Up", "Return"});
    }
};

// The board DrawTheBlockOfJunctionOne() draws.
TBoard DrawnBoard()
{
    TBoard drawn{};
    const char colours[2][2] = {{'1', '2'}, {'4', '3'}};
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 2; ++col)
            drawn.Cells[row][col] = {1, colours[row - 1][col - 1]};
    drawn.Junctions[0] = 1;
    return drawn;
}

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

TEST_F(BoardSets, ABoardDrawnInTheEditorIsSavedChosenInAFreshRunAndSolved)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    game->Key("ctrl+e");
    ASSERT_TRUE(Reported(*game, "shown EdytorPlansz"));
    FocusWindow("Edytor plansz", "EdytorPlansz");
    DrawTheBlockOfJunctionOne();
    x.Xdotool({"key", "ctrl+s"});
    ASSERT_TRUE(Reported(*game, "shown SetNameDialog"));
    FocusWindow("Zapisz zestaw", "SetNameDialog");
    game->Type("Moje");
    x.Xdotool({"key", "Return"});
    ASSERT_TRUE(Reported(*game, "saved set Moje"));
    game.reset();

    const TBoard drawn = DrawnBoard();
    const boards::BoardList saved = boards::LoadOwnSet(dir.Path() / boards::kSetFolderName / "Moje.txt");
    ASSERT_EQ(saved.Count, 1);
    ASSERT_EQ(saved.Source.Set.Board(1), drawn) << "the set holds the board as drawn";

    StartGame();
    game->Key("alt+g");
    ASSERT_TRUE(Reported(*game, "shown Nowagra1"));
    x.Xdotool({"key", "z"});
    ASSERT_TRUE(Reported(*game, "shown BoardSetsWindow"));
    FocusWindow("Zestawy plansz", "BoardSetsWindow");
    x.Xdotool({"key", "Down", "Return", "Escape"}); // the row after the game's own set, chosen
    ASSERT_TRUE(Reported(*game, "hidden BoardSetsWindow"));

    // The set's one board, with its one junction: the scramble's three counter-clockwise turns
    // are taken back by three clockwise ones.
    ASSERT_EQ(StartPracticeBoard(), 1);
    EXPECT_TRUE(MiniatureShows(game->SettledClient(), drawn)) << "the board of the set";
    for (int click = 0; click < 3; ++click)
        game->ClickClient(JunctionCentre(1));
    const std::optional<QStringList> solved = game->WaitForEventStarting("solved board=1 ");
    ASSERT_TRUE(solved) << "the drawn board was not solved";
    EXPECT_EQ(Turns(*solved), QStringList({"turn 1 cw", "turn 1 cw", "turn 1 cw"}));
    EXPECT_TRUE(solved->back().endsWith(" turns=3 practice")) << solved->back().toStdString();
}

// "Zagraj" plays the editor's board in the main window, which comes to the front over the editor
// and takes the keyboard.
TEST_F(BoardSets, ZagrajBringsTheMainWindowWithTheBoardToTheFront)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards({kSolvingJunction}));
    StartGame();
    game->Key("ctrl+e");
    ASSERT_TRUE(Reported(*game, "shown EdytorPlansz"));
    FocusWindow("Edytor plansz", "EdytorPlansz");
    DrawTheBlockOfJunctionOne();
    x.Xdotool({"key", "alt+z"});
    ASSERT_TRUE(game->WaitForEventStarting("phase Playing board=")) << "the editor's board is played";
    EXPECT_TRUE(WaitUntil([&] { return game->WindowActive("Form1"); })) << "the main window has the keyboard";
    const TBoard drawn = DrawnBoard();
    EXPECT_TRUE(MiniatureShows(game->SettledClient(), drawn)) << "the main window is in front of the editor";
}

} // namespace
} // namespace obrotki::e2e

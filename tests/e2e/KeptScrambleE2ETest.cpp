// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fair scored games and untimed practice in the real program: a scored board left in the middle
// comes back with the same scramble when the game is continued in the next run, while "Stat.dat"
// holds exactly the bytes it always held; and a practice board played "Bez zegara" runs no clock
// and goes into the history without seconds.

#include "records/Roster.h"
#include "tests/e2e/EndToEnd.h"
#include "tests/history/HistoryTestSupport.h"

namespace obrotki::e2e {
namespace {

constexpr QPoint kFirstListRow(144 + 8 + 20, 32 + 8);

// The board view, without the window around it.
QImage BoardViewOf(const QImage& client) { return client.copy(QRect(kViewOrigin, QSize(kViewSize, kViewSize))); }

// "Stat.dat" as it is after a new game of `name` (ASCII, at most 8 letters) in slot 1 with board
// 1 solved in `seconds`: the count, the name after its length, the seconds and the last board.
std::vector<unsigned char> RosterAfterBoard1(const std::string& name, int seconds)
{
    using namespace roster_layout;
    std::vector<unsigned char> bytes(kSize, 0);
    bytes[kCountOffset] = 1;
    const std::size_t entry = kFirstSlotOffset;
    bytes[entry + kNameOffset] = static_cast<unsigned char>(name.size());
    std::copy(name.begin(), name.end(), bytes.begin() + static_cast<long>(entry + kNameOffset + 1));
    bytes[entry + kSecondsOffset] = static_cast<unsigned char>(seconds & 0xFF);
    bytes[entry + kSecondsOffset + 1] = static_cast<unsigned char>(seconds >> 8);
    bytes[entry + kLastBoardOffset] = 1;
    return bytes;
}

TEST_F(EndToEnd, AScoredBoardLeftInTheMiddleComesBackWithItsScramble)
{
    // Board 1 is solved by three clicks; board 2 has junctions enough for every seed to scramble
    // it its own way.
    auto boards = test::ColourfulBoards({kSolvingJunction});
    const auto several = test::ColourfulBoards({12, kSolvingJunction, 40, 55});
    boards->Board(2) = several->Board(2);
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    StartScoredGame("Ola");
    SolveGameBoard(2);
    const QStringList saved = Starting(game->Events(), "saved Stat.dat slot=1 board=1 seconds=");
    ASSERT_EQ(saved.size(), 1) << "board 1 is saved before board 2 is set up";
    const int seconds = saved.front().section('=', -1).toInt();
    const QImage before = BoardViewOf(game->SettledClient());
    game->ClickClient(JunctionCentre(12)); // a move of board 2, then the game is left
    ASSERT_EQ(Turns(game->Probe()), QStringList{"turn 12 cw"});
    game->Kill();
    EXPECT_EQ(ReadBytes(dir.Path() / "Stat.dat"), RosterAfterBoard1("Ola", seconds))
        << "the roster holds what it always held";

    for (int run = 0; run < 2; ++run) {
        StartGame(QuickPhases());
        game->Key("F3");
        game->Probe();
        game->ClickClient(kFirstListRow);
        ASSERT_TRUE(Reported(*game, "phase Playing board=2 scored")) << "run " << run;
        EXPECT_TRUE(SamePixels(BoardViewOf(game->SettledClient()), before)) << "the same scramble, run " << run;
        game->Kill();
        EXPECT_EQ(ReadBytes(dir.Path() / "Stat.dat"), RosterAfterBoard1("Ola", seconds)) << "run " << run;
    }

    // A new game of the same name draws another scramble.
    StartGame(QuickPhases());
    StartScoredGame("Ola");
    SolveGameBoard(2);
    EXPECT_FALSE(SamePixels(BoardViewOf(game->SettledClient()), before)) << "a new game, a new scramble";
}

TEST_F(EndToEnd, APracticeBoardWithoutTheClockRunsNoneAndIsKeptUntimed)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    game->Key("alt+u");
    ASSERT_TRUE(Reported(*game, "painted Ustawienia1"));
    game->Key("b");
    ASSERT_TRUE(Reported(*game, "hidden Ustawienia1"));
    const int boardNo = StartPracticeBoard();
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    const std::optional<QStringList> lines = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
    ASSERT_TRUE(lines);
    EXPECT_EQ(Turns(*lines).size(), 3);
    EXPECT_EQ(lines->filter(QRegularExpression("^clock on")), QStringList()) << "no clock ran";
    WaitForTheEndOfFinal(boardNo);
    const std::vector<test::Row> rows =
        test::QueryFile(HistoryFile(dir.Path()), "SELECT board, seconds, turns, practice FROM boards ORDER BY id");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), boardNo);
    EXPECT_TRUE(rows[0][1].isNull()) << "untimed";
    EXPECT_EQ(rows[0][2].toInt(), 3);
    EXPECT_EQ(rows[0][3].toInt(), 1);

    // The choice is remembered; the board of the day keeps its clock.
    game->Kill();
    StartGame(QuickPhases());
    const int next = StartPracticeBoard();
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    game->ClickClient(JunctionCentre(kSolvingJunction));
    const std::optional<QStringList> again = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(next));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->filter(QRegularExpression("^clock on")), QStringList()) << "still without the clock";
}

} // namespace
} // namespace obrotki::e2e

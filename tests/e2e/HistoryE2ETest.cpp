// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's history in the real program: two boards of a scored game and a practice board
// are played, their rows are read from "Historia.db" in the player's state folder, and the
// history window opened with F5 shows the game's bars in proportion to the seconds the rows hold.
// The game folder holds only its own files.

#include "tests/e2e/EndToEnd.h"
#include "tests/history/HistoryTestSupport.h"
#include "ui/history/HistoryWindow.h"

#include <algorithm>
#include <queue>
#include <set>

namespace obrotki::e2e {
namespace {

constexpr QPoint kFirstListRow(144 + 8 + 20, 32 + 8);
// Legend markers are small squares; the bars of a game of two boards are far wider.
constexpr int kNarrowestBar = 20;
constexpr int kBarHeightTolerancePx = 2;

// The areas of one colour in a picture, each as its bounding rectangle, left to right.
std::vector<QRect> AreasOf(const QImage& image, QRgb colour)
{
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    const auto index = [&](QPoint p) { return static_cast<std::size_t>(p.y() * image.width() + p.x()); };
    const auto matches = [&](QPoint p) {
        return image.rect().contains(p) && !seen[index(p)] && (image.pixel(p) & RGB_MASK) == (colour & RGB_MASK);
    };
    std::vector<QRect> areas;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!matches({x, y}))
                continue;
            QRect area(x, y, 1, 1);
            std::queue<QPoint> next;
            next.push({x, y});
            seen[index({x, y})] = true;
            while (!next.empty()) {
                const QPoint p = next.front();
                next.pop();
                area |= QRect(p, QSize(1, 1));
                for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    if (matches(p + step)) {
                        seen[index(p + step)] = true;
                        next.push(p + step);
                    }
            }
            areas.push_back(area);
        }
    std::sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return areas;
}

std::vector<QRect> BarsOf(const QImage& image, QRgb colour)
{
    std::vector<QRect> bars = AreasOf(image, colour);
    std::erase_if(bars, [](const QRect& area) { return area.width() < kNarrowestBar; });
    return bars;
}

class HistoryEndToEnd : public EndToEnd {
protected:
    // Solves board `boardNo` with a first click, `seconds` of thinking and two more clicks, then
    // waits for the next board to be set up.
    void SolveBoardTaking(int seconds, int boardNo)
    {
        game->ClickClient(JunctionCentre(kSolvingJunction));
        Pause(seconds * 1000 + 300); // the player thinks
        game->ClickClient(JunctionCentre(kSolvingJunction));
        game->ClickClient(JunctionCentre(kSolvingJunction));
        const std::optional<QStringList> lines = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
        ASSERT_TRUE(lines) << "board " << boardNo << " was not solved";
        EXPECT_EQ(Turns(*lines), QStringList(3, QStringLiteral("turn %1 cw").arg(kSolvingJunction)));
        ASSERT_TRUE(Reported(*game, QStringLiteral("phase Playing board=%1 scored").arg(boardNo + 1)));
    }
};

TEST_F(HistoryEndToEnd, TwoScoredBoardsAndAPracticeBoardAreRecordedAndCharted)
{
    const auto boards = test::ColourfulBoards({kSolvingJunction});
    test::WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    StartScoredGame("Żółć");
    SolveBoardTaking(2, 1);
    SolveBoardTaking(4, 2);
    const int practiceBoard = StartPracticeBoard();
    SolveBoard(practiceBoard);
    WaitForTheEndOfFinal(practiceBoard);

    const std::vector<test::Row> rows = test::QueryFile(
        HistoryFile(dir.Path()), "SELECT player, board, seconds, turns, practice, game_id FROM boards ORDER BY id");
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].toString(), QString::fromUtf8("Żółć")) << "row " << i;
        EXPECT_EQ(rows[i][3].toInt(), 3) << "row " << i;
    }
    EXPECT_EQ(rows[0][1].toInt(), 1);
    EXPECT_EQ(rows[1][1].toInt(), 2);
    const int first = rows[0][2].toInt();
    const int second = rows[1][2].toInt();
    EXPECT_GE(first, 2);
    EXPECT_GE(second, 4);
    EXPECT_EQ(rows[0][5], rows[1][5]) << "one game";
    EXPECT_EQ(rows[2][4].toInt(), 1) << "the practice board";
    EXPECT_TRUE(rows[2][5].isNull());
    std::set<std::string> files;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"Plansze.dat", "Stat.dat", "config", "state"}))
        << "the game folder holds the game's files and the test's own folders alone";

    game->Key("F5");
    ASSERT_TRUE(Reported(*game, "painted HistoryWindow")) << "the history window did not open";
    const QImage screen = x.Screenshot();
    const std::vector<QRect> gameBars = BarsOf(screen, THistoryWindow::kGameColour);
    const std::vector<QRect> bestBars = BarsOf(screen, THistoryWindow::kBestColour);
    ASSERT_EQ(gameBars.size(), 2u);
    ASSERT_EQ(bestBars.size(), 2u);
    EXPECT_EQ(gameBars[0].bottom(), gameBars[1].bottom()) << "one baseline";
    // Heights in proportion to the seconds: h1 / h2 = s1 / s2.
    EXPECT_NEAR(gameBars[0].height() * second, gameBars[1].height() * first, kBarHeightTolerancePx * second);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(bestBars[i].height(), gameBars[i].height(), 1) << "a first game is its own best";
        EXPECT_NEAR(bestBars[i].left(), gameBars[i].right() + 1, 1) << "side by side";
    }
}

} // namespace
} // namespace obrotki::e2e

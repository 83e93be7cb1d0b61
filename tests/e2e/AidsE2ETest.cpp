// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver's aids in the real window: a hint marks a junction, the solution plays the turns
// it announces until the board is solved, and the round panel says the board had help; once a
// practice board is solved, the par panel gives its turns against the par, and "Powtórka" plays
// the player's line and the shortest again on the board view.

#include "core/Junctions.h"
#include "draw/Palette.h"
#include "tests/e2e/EndToEnd.h"
#include "ui/main/HintMark.h"
#include "ui/widgets/Fonts.h"

#include <QPainter>

#include <algorithm>

namespace obrotki::e2e {
namespace {

// Two junctions whose blocks do not overlap.
constexpr int kUpper = 20;
constexpr int kLower = 44;
// The round panel's seconds, in client coordinates.
constexpr QPoint kRoundSecondsOrigin(472 + 87, 160 + 28);
constexpr int kLabelHeight = 13;
// A spot of the round panel that no text reaches.
constexpr QPoint kRoundPanelBackground(472 + 135, 160 + 40);
// The par panel's caption, where a solved board's result shows, and a spot of it no text reaches: on a
// practice board the panel takes the hidden player panel's place.
constexpr QPoint kParCaptionOrigin(472 + 9, 216 + 8);
constexpr QPoint kParPanelBackground(472 + 140, 216 + 25);

// Every block of a colourful board holds one colour twice, on a diagonal, so a half turn leaves
// it as it was and a scramble could leave the board solved. Four colours in each block make
// every quarter turn count: whatever the scramble, the board is solved by exactly two turns.
std::unique_ptr<BoardSet> TwoJunctionBoards()
{
    auto boards = test::ColourfulBoards({kUpper, kLower});
    TBoard& board = boards->Board(1);
    for (int junction : {kUpper, kLower}) {
        const std::array<CellPos, 4> block = JunctionBlock(junction);
        for (std::size_t i = 0; i < block.size(); ++i)
            board.Cells[block[i].Row][block[i].Col].Char = static_cast<char>('1' + i);
    }
    for (int n = 2; n <= kBoardCount; ++n)
        boards->Board(n) = board;
    return boards;
}

// The client pixels in the mark's colour outside the reach of a ring around `junction`; all of
// them when no junction is given.
int MarkPixelsOutside(const QImage& client, std::optional<int> junction = std::nullopt)
{
    const int reach = 8 + HintMark::kMargin;
    const auto near = [&](int x, int y) {
        return junction && std::abs(x - JunctionCentre(*junction).x()) <= reach &&
               std::abs(y - JunctionCentre(*junction).y()) <= reach;
    };
    int found = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x)
            if ((client.pixel(x, y) & RGB_MASK) == (PaletteOf(Theme::Classic).hintMark & RGB_MASK) && !near(x, y))
                ++found;
    return found;
}

// The ring's left and right sides halfway down, where the pen covers whole pixels.
bool RingAround(const QImage& client, int junction)
{
    const QPoint centre = JunctionCentre(junction);
    for (int dx : {-13, -12, 11, 12})
        if ((client.pixel(centre + QPoint(dx, 0)) & RGB_MASK) != (PaletteOf(Theme::Classic).hintMark & RGB_MASK))
            return false;
    return true;
}

// A panel's label as the game paints `text` in it, in `colour` or the label's own.
QImage PaintedLabel(const QString& text, QRgb background, std::optional<QColor> colour)
{
    FontLabel label(text);
    label.setFont(ObrotkiFont());
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (colour) {
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, *colour);
        label.setPalette(palette);
    }
    label.resize(label.sizeHint().width(), kLabelHeight);
    QImage picture(label.size(), QImage::Format_RGB32);
    picture.fill(background);
    label.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// The round panel's seconds label as the game paints `text` in it.
QImage PaintedRoundSeconds(const QString& text, QRgb background) { return PaintedLabel(text, background, Qt::red); }

// Chooses the entry `index` (from 0) of the menu `menu`, opened with `keys`, with the keyboard.
void ChooseFromMenu(Game& game, const QString& keys, const QString& menu, int index)
{
    game.Key(keys);
    ASSERT_TRUE(Reported(game, "painted " + menu));
    for (int step = 0; step < index; ++step)
        game.Key("Down");
    for (int step = 0; step > index; --step)
        game.Key("Up");
    game.Key("Return");
    ASSERT_TRUE(Reported(game, "hidden " + menu));
}

// "solution 20 cw 44 ccw" as the turn lines it announces.
QStringList AnnouncedTurns(const QString& solution)
{
    const QStringList words = solution.split(' ').mid(1);
    QStringList turns;
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        turns << QStringLiteral("turn %1 %2").arg(words[i], words[i + 1]);
    return turns;
}

class Aids : public EndToEnd {};

TEST_F(Aids, AHintMarksTheNextTurnAndTheSolutionSolvesTheBoardWithHelp)
{
    const std::unique_ptr<BoardSet> boards = TwoJunctionBoards();
    WriteBoardFile("Plansze.dat", *boards);
    StartGame();
    const int boardNo = StartPracticeBoard();
    ASSERT_EQ(MarkPixelsOutside(game->SettledClient()), 0) << "no mark before the hint";

    game->Key("h");
    const std::optional<QStringList> hinted = game->WaitForEventStarting("hint ");
    ASSERT_TRUE(hinted) << "no hint";
    EXPECT_EQ(Turns(*hinted), QStringList()) << "a hint turns nothing";
    const QString hint = hinted->back();
    const int junction = hint.section(' ', 1, 1).toInt();
    ASSERT_TRUE(junction == kUpper || junction == kLower) << hint.toStdString();
    const QImage marked = game->SettledClient();
    EXPECT_TRUE(RingAround(marked, junction)) << "the ring surrounds junction " << junction;
    EXPECT_EQ(MarkPixelsOutside(marked, junction), 0) << "nothing else in the mark's colour";

    game->Key("shift+h");
    const std::optional<QStringList> announced = game->WaitForEventStarting("solution ");
    ASSERT_TRUE(announced) << "no solution";
    const QStringList solution = AnnouncedTurns(announced->back());
    ASSERT_EQ(solution.size(), 2) << announced->back().toStdString() << ": two turns solve the board";
    EXPECT_EQ(solution.front(), QStringLiteral("turn ") + hint.section(' ', 1)) << "the hinted turn comes first";
    const std::optional<QStringList> played =
        game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
    ASSERT_TRUE(played) << "the solution did not solve the board";
    EXPECT_EQ(Turns(*played), solution) << "exactly the turns announced";
    EXPECT_TRUE(played->back().endsWith(" turns=2 practice")) << played->back().toStdString();
    WaitForTheEndOfFinal(boardNo);

    const QImage solved = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(solved, PaintedView(boards->Board(1)), {kUpper, kLower}), 0) << "solved";
    EXPECT_EQ(MarkPixelsOutside(solved), 0) << "the mark went with the first turn";
    const QImage seconds = PaintedRoundSeconds("pomoc", solved.pixel(kRoundPanelBackground));
    EXPECT_TRUE(SamePixels(solved.copy(QRect(kRoundSecondsOrigin, seconds.size())), seconds))
        << "the round panel says \"pomoc\" in place of the seconds";
}

// "Pokaż par", the third entry of the settings menu; "Powtórka", the second of the game menu from
// its end (above "Zamknij").
constexpr int kShowParEntry = 2;
constexpr int kReplayEntryFromTheEnd = -2;

// With "Pokaż par" on, the player solves a practice board the long way (a full circle of a
// junction, then the solution's two turns): the par panel says "6 ruchów, par 2". "Powtórka"
// then plays the player's six turns and the shortest two, each from the scramble, and ends on
// the solved board, touching neither the round, its clock nor the history.
TEST_F(Aids, ASolvedPracticeBoardShowsItsTurnsAgainstTheParAndItsReplayPlaysBothLines)
{
    const std::unique_ptr<BoardSet> boards = TwoJunctionBoards();
    WriteBoardFile("Plansze.dat", *boards);
    StartGame(QuickPhases());
    ChooseFromMenu(*game, "alt+u", "Ustawienia1", kShowParEntry);
    const int boardNo = StartPracticeBoard();
    // A circle of the junction the hint leaves alone never passes by the solved board.
    game->Key("h");
    const std::optional<QStringList> hinted = game->WaitForEventStarting("hint ");
    ASSERT_TRUE(hinted);
    const int circled = hinted->back().section(' ', 1, 1).toInt() == kUpper ? kLower : kUpper;
    for (int turn = 0; turn < 4; ++turn)
        game->ClickClient(JunctionCentre(circled));
    game->Key("shift+h");
    ASSERT_TRUE(game->WaitForEventStarting("solution "));
    const std::optional<QStringList> played = game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
    ASSERT_TRUE(played);
    const QStringList playersTurns = Turns(game->Events());
    ASSERT_EQ(playersTurns.size(), 6) << played->join('\n').toStdString();
    WaitForTheEndOfFinal(boardNo);

    const QImage solved = game->SettledClient();
    const QImage result = PaintedLabel(QStringLiteral("6 ruchów, par 2"), solved.pixel(kParPanelBackground), std::nullopt);
    EXPECT_TRUE(SamePixels(solved.copy(QRect(kParCaptionOrigin, result.size())), result))
        << "the par panel gives the turns against the par";

    ChooseFromMenu(*game, "alt+g", "Nowagra1", kReplayEntryFromTheEnd);
    const std::optional<QStringList> replayed = game->WaitForEvent("replay ended");
    ASSERT_TRUE(replayed) << "the replay did not end";
    const QStringList lines = Starting(*replayed, "replay ");
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype shortestAt =
        std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith("replay shortest "); }) -
        lines.begin();
    ASSERT_GT(shortestAt, 0) << lines.join(" | ").toStdString();
    ASSERT_LT(shortestAt, lines.size()) << lines.join(" | ").toStdString();
    // "replay mine 20 cw ..." as the turn lines of the round.
    const auto announced = [](const QString& line) {
        const QStringList words = line.split(' ').mid(2);
        QStringList turns;
        for (qsizetype i = 0; i + 1 < words.size(); i += 2)
            turns << QStringLiteral("turn %1 %2").arg(words[i], words[i + 1]);
        return turns;
    };
    const auto shown = [](const QStringList& part) {
        QStringList turns;
        for (const QString& line : Starting(part, "replay turn "))
            turns << line.mid(QStringLiteral("replay ").size());
        return turns;
    };
    EXPECT_TRUE(lines.front().startsWith("replay mine ")) << lines.front().toStdString();
    EXPECT_EQ(announced(lines.front()), playersTurns) << "the player's line first";
    EXPECT_EQ(shown(lines.mid(0, shortestAt)), playersTurns);
    const QStringList shortest = announced(lines[shortestAt]);
    EXPECT_EQ(shortest.size(), 2) << lines[shortestAt].toStdString();
    EXPECT_EQ(shown(lines.mid(shortestAt)), shortest) << "then the shortest";
    EXPECT_EQ(Turns(*replayed), QStringList()) << "the round took no turn";
    EXPECT_EQ(Starting(*replayed, "solved "), QStringList()) << "nor was it solved again";
    EXPECT_EQ(Starting(*replayed, "clock "), QStringList()) << "nor did its clock move";
    EXPECT_EQ(Starting(*replayed, "phase "), QStringList());

    const QImage after = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(after, PaintedView(boards->Board(1)), {kUpper, kLower}), 0)
        << "the replay ends on the solved board";
    EXPECT_TRUE(SamePixels(after.copy(QRect(kParCaptionOrigin, result.size())), result)) << "the result stays";
}

} // namespace
} // namespace obrotki::e2e

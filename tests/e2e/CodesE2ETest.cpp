// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Scramble codes and the board of the day in the real window: the code of a practice board is
// copied while it runs and read from the X clipboard, a second run plays the same scramble from
// the command line and through "Graj kod…", and the board of the day of a fixed date ends with
// the result to copy and its row in the history.

#include "core/BoardOfTheDay.h"
#include "core/ScrambleCode.h"
#include "core/Turns.h"
#include "tests/e2e/EndToEnd.h"
#include "tests/history/HistoryTestSupport.h"

#include <QRegularExpression>

#include <filesystem>

namespace obrotki::e2e {
namespace {

const std::vector<int> kJunctions = {12, 28, 44, 53};
const QRect kView(kViewOrigin, QSize(kViewSize, kViewSize));

class Codes : public EndToEnd {
protected:
    QString Clipboard() const { return e2e::Run("xclip", {"-display", x.Display(), "-o", "-selection", "clipboard"}); }
    // Another program owns the clipboard and holds `text` there.
    void PutOnClipboard(const QString& text) const
    {
        QProcess xclip;
        xclip.start("xclip", {"-display", x.Display(), "-i", "-selection", "clipboard"});
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        ASSERT_TRUE(xclip.waitForFinished(10000));
    }
    // Gives the keyboard to the dialog with that title and object name.
    void FocusDialog(const QString& title, const QString& objectName)
    {
        const QString window = FindWindow(x, "^" + title + "$");
        ASSERT_FALSE(window.isEmpty()) << title.toStdString();
        x.Xdotool({"windowfocus", "--sync", window});
        ASSERT_TRUE(WaitUntil([&] { return game->WindowActive(objectName); })) << objectName.toStdString();
    }
};

// The board a code names, as its scramble leaves it.
TBoard ScrambleOf(const BoardSet& boards, const ScrambleCode& code)
{
    TBoard board = boards.Board(code.boardNo);
    Shuffle(board, FindActiveJunctions(board), code.seed);
    return board;
}

TEST_F(Codes, ACopiedCodePlaysTheSameScrambleInASecondRunFromTheCommandLineAndThroughPlayCode)
{
    const std::unique_ptr<BoardSet> boards = test::ColourfulBoards(kJunctions);
    WriteBoardFile("Plansze.dat", *boards);
    StartGame();
    const int boardNo = StartPracticeBoard();
    game->Key("ctrl+c");
    game->Probe();
    const QString code = Clipboard();
    const CodeReading reading = ReadScrambleCode(code.toStdString(), *boards);
    ASSERT_TRUE(reading.code) << "the clipboard holds \"" << code.toStdString() << "\"";
    EXPECT_EQ(reading.code->boardNo, boardNo);
    const QImage first = game->SettledClient();
    EXPECT_EQ(DifferingViewPixels(first, PaintedView(ScrambleOf(*boards, *reading.code)), kJunctions), 0)
        << "the code names the board on screen";
    game.reset();

    const std::filesystem::path elsewhere = dir.Path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    WriteBoardFile(elsewhere / "Plansze.dat", *boards);
    game = std::make_unique<Game>(x, elsewhere, 1, QProcessEnvironment(), QString(), QStringList{"--code", code});
    ASSERT_TRUE(game->WaitForWindow());
    // The board is set up before the window is first painted, which the wait for it has passed.
    const QString played = QStringLiteral("phase Playing board=%1 practice").arg(boardNo);
    ASSERT_TRUE(game->Events().contains(played)) << game->Events().join('\n').toStdString();
    EXPECT_TRUE(SamePixels(game->SettledClient().copy(kView), first.copy(kView))) << "--code";

    game->Key("F4");
    ASSERT_TRUE(game->WaitForEventStarting("phase Playing board="));
    PutOnClipboard(code);
    game->Key("alt+g");
    ASSERT_TRUE(Reported(*game, "shown Nowagra1"));
    x.Xdotool({"key", "g"});
    ASSERT_TRUE(Reported(*game, "shown PlayCodeDialog"));
    FocusDialog("Graj kod", "PlayCodeDialog");
    x.Xdotool({"key", "Return"});
    ASSERT_TRUE(Reported(*game, played));
    EXPECT_TRUE(SamePixels(game->SettledClient().copy(kView), first.copy(kView))) << "\"Graj kod…\"";
}

// What a window manager is told of the dialog "Graj kod…" (the Motif hints every manager of X
// reads): a title, a frame and a close button, no button to minimise or maximise it.
TEST_F(Codes, ThePlayCodeDialogAsksTheWindowManagerForOnlyACloseButton)
{
    WriteBoardFile("Plansze.dat", *test::ColourfulBoards(kJunctions));
    StartGame();
    game->Key("alt+g");
    ASSERT_TRUE(Reported(*game, "shown Nowagra1"));
    x.Xdotool({"key", "g"});
    ASSERT_TRUE(Reported(*game, "shown PlayCodeDialog"));
    const QString window = FindWindow(x, "^Graj kod$");
    ASSERT_FALSE(window.isEmpty());
    const QString hints = e2e::Run("xprop", {"-display", x.Display(), "-id", window, "_MOTIF_WM_HINTS"});
    const QStringList fields = hints.section('=', 1).split(',', Qt::SkipEmptyParts);
    ASSERT_GE(fields.size(), 3) << hints.toStdString();
    const unsigned given = fields[0].trimmed().toUInt(nullptr, 16);
    const unsigned functions = fields[1].trimmed().toUInt(nullptr, 16);
    const unsigned decorations = fields[2].trimmed().toUInt(nullptr, 16);
    constexpr unsigned kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr unsigned kAll = 1, kFunctionMinimise = 8, kFunctionMaximise = 16, kFunctionClose = 32;
    constexpr unsigned kDecorationTitle = 8, kDecorationMinimise = 32, kDecorationMaximise = 64;
    EXPECT_EQ(given & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven) << hints.toStdString();
    EXPECT_EQ(functions & (kAll | kFunctionMinimise | kFunctionMaximise), 0U) << hints.toStdString();
    EXPECT_NE(functions & kFunctionClose, 0U) << hints.toStdString();
    EXPECT_EQ(decorations & (kAll | kDecorationMinimise | kDecorationMaximise), 0U) << hints.toStdString();
    EXPECT_NE(decorations & kDecorationTitle, 0U) << hints.toStdString();
}

TEST_F(Codes, TheBoardOfTheDayOfAFixedDateEndsWithTheResultToCopy)
{
    const std::unique_ptr<BoardSet> boards = test::ColourfulBoards({kSolvingJunction});
    WriteBoardFile("Plansze.dat", *boards);
    QProcessEnvironment today;
    today.insert("OBROTKI_TODAY", "2026-12-16");
    game = std::make_unique<Game>(x, dir.Path(), 1, today);
    ASSERT_TRUE(game->WaitForWindow());
    const int boardNo = BoardOfTheDay({2026, 12, 16}, *boards).boardNo;

    game->Key("F6");
    ASSERT_TRUE(Reported(*game, "shown DailyPlayerDialog"));
    FocusDialog("Plansza dnia", "DailyPlayerDialog");
    game->Type("Ola");
    x.Xdotool({"key", "Return"});
    ASSERT_TRUE(Reported(*game, QStringLiteral("phase Playing board=%1 practice").arg(boardNo)));
    SolveBoard(boardNo);
    // The line gives the par once its search has answered, on the solution or after the dialog
    // shows: the copy waits for both.
    const QString par = QStringLiteral("par board=%1 moves=1 proven").arg(boardNo);
    ASSERT_TRUE(WaitUntil([&] {
        const QStringList lines = game->Events();
        return lines.contains(par) && lines.contains("shown DailyResultDialog");
    })) << game->Events().join(" | ").toStdString();
    FocusDialog("Plansza dnia", "DailyResultDialog");
    x.Xdotool({"key", "Return"}); // the copy button is the default
    // The dialog holds the main window's input, so the probe cannot answer: the clipboard does.
    const QRegularExpression result(
        QStringLiteral("^Obrotki 2026-12-16, plansza %1: \\d+ s, 3 ruchy, par 1$").arg(boardNo));
    EXPECT_TRUE(WaitUntil([&] { return result.match(Clipboard()).hasMatch(); })) << Clipboard().toStdString();
    const std::vector<test::Row> rows =
        test::QueryFile(HistoryFile(dir.Path()), "SELECT player, board, turns, practice, daily FROM boards");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (test::Row{"Ola", boardNo, 3, 1, "2026-12-16"}));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "Statx.dat")) << "the ranking is never touched";
}

} // namespace
} // namespace obrotki::e2e

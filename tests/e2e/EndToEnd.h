// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the end-to-end tests share: the places on the client area, pictures painted as the game
// paints them, waiting on the screen, and a fixture with an X server, a working directory and
// the game.

#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "tests/e2e/XSession.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/TempDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace obrotki::e2e {

using test::ReadBytes;
using test::ScopedWorkDir;
using test::WriteBoardFile;
using test::WriteBytes;

constexpr QPoint kViewOrigin(8, 8);
constexpr QPoint kMiniatureOrigin(473, 9);
constexpr int kSolvingJunction = 28;

// Polls the screen until the condition holds; a slow machine only makes the test slower.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 15000)
{
    for (int waited = 0; waited < timeoutMs; waited += 100) {
        if (condition())
            return true;
        Pause(100);
    }
    return condition();
}

inline QImage PaintedView(const TBoard& board)
{
    BoardPainter painter(LoadSpriteSheet());
    QImage view = MakeBoardPicture();
    painter.DrawBoard(view, board);
    return view;
}

inline QImage PaintedMiniature(const TBoard& board)
{
    QImage miniature = MakePreviewPicture();
    DrawPreview(miniature, board);
    return miniature;
}

// Whether a view pixel lies within `reach` of one of the buttons' centres.
inline bool Inside(QPoint p, const std::vector<int>& buttons, int reach = 8)
{
    for (int n : buttons) {
        const QPoint centre = JunctionCentre(n);
        if (std::abs(p.x() + kViewOrigin.x() - centre.x()) <= reach && std::abs(p.y() + kViewOrigin.y() - centre.y()) <= reach)
            return true;
    }
    return false;
}

// Counts the view pixels that differ from the expected picture, leaving out the buttons above it.
inline int DifferingViewPixels(const QImage& client, const QImage& expected, const std::vector<int>& buttons,
                               int reach = 8)
{
    int differing = 0;
    for (int y = 0; y < kViewSize; ++y)
        for (int x = 0; x < kViewSize; ++x)
            if (!Inside({x, y}, buttons, reach) && client.pixel(kViewOrigin + QPoint(x, y)) != expected.pixel(x, y))
                ++differing;
    return differing;
}

// Compares colours only: a screenshot and a painted picture may differ in format and alpha.
inline bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) !=
                qRgb(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y))))
                return false;
    return true;
}

inline bool MiniatureShows(const QImage& client, const TBoard& board)
{
    return SamePixels(client.copy(QRect(kMiniatureOrigin, QSize(kPreviewSize, kPreviewSize))), PaintedMiniature(board));
}

// The lines among `lines` that start with `prefix`.
inline QStringList Starting(const QStringList& lines, const QString& prefix)
{
    QStringList found;
    for (const QString& line : lines)
        if (line.startsWith(prefix))
            found << line;
    return found;
}

// Waits for the program to report `line`; on failure says what it reported instead.
inline ::testing::AssertionResult Reported(Game& game, const QString& line, int timeoutMs = 15000)
{
    if (game.WaitForEvent(line, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << line.toStdString() << "\" among:\n"
                                         << game.Events().join('\n').toStdString();
}

// Starts twm on `x` (run by `manager`) and waits until it has put the game's window in a frame of
// its own and the game has painted it there (put in the frame, the window is unmapped and mapped
// again, and its client area is where it is found once painted); false when twm is not installed.
inline bool FramedByTwm(const XServer& x, Game& game, QProcess& manager)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", x.Display());
    manager.setProcessEnvironment(env);
    manager.setStandardErrorFile(QProcess::nullDevice()); // its complaints about fonts it lacks
    manager.start("twm", {});
    if (!manager.waitForStarted(5000))
        return false;
    EXPECT_TRUE(WaitUntil([&] {
        const QString tree = Run("xwininfo", {"-display", x.Display(), "-tree", "-id", game.WindowId()});
        return tree.contains("Parent window id:") &&
               !tree.contains(QRegularExpression("Parent window id: \\S+ \\(the root window\\)"));
    })) << "twm framed the window";
    EXPECT_TRUE(Reported(game, "painted Form1")) << "the framed window is shown again";
    return true;
}

// The turns among `lines`.
inline QStringList Turns(const QStringList& lines) { return Starting(lines, QStringLiteral("turn ")); }

// The environment of a game whose timed phases (the pauses, "Final" and "Koniec" as the round
// waits for them) pass twenty times faster, for tests that wait through them and measure none.
inline QProcessEnvironment QuickPhases()
{
    QProcessEnvironment environment;
    environment.insert("OBROTKI_TIME_SCALE", "0.05");
    return environment;
}

class EndToEnd : public ::testing::Test {
protected:
    void StartGame(const QProcessEnvironment& environment = {})
    {
        game = std::make_unique<Game>(x, dir.Path(), 1, environment);
        ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear";
    }
    // F4: a practice board, set up and taking turns; returns its number.
    int StartPracticeBoard()
    {
        game->Key("F4");
        const std::optional<QStringList> lines = game->WaitForEventStarting("phase Playing board=");
        EXPECT_TRUE(lines) << "no practice board";
        if (!lines)
            return 0;
        EXPECT_TRUE(lines->back().endsWith(" practice")) << lines->back().toStdString();
        return lines->back().section(' ', 2, 2).section('=', 1).toInt();
    }
    // F2, the name and Return: board 1 of a scored game, past the pause before it.
    void StartScoredGame(const QString& name)
    {
        game->Key("F2");
        game->Probe();
        game->Type(name);
        game->Key("Return");
        ASSERT_TRUE(Reported(*game, "phase NewGamePause board=1 scored"));
        ASSERT_TRUE(Reported(*game, "phase Playing board=1 scored"));
    }
    // The three clicks the solving junction needs; the board is solved by exactly these turns.
    void SolveBoard(int boardNo)
    {
        for (int i = 0; i < 3; ++i)
            game->ClickClient(JunctionCentre(kSolvingJunction));
        const std::optional<QStringList> lines =
            game->WaitForEventStarting(QStringLiteral("solved board=%1 ").arg(boardNo));
        ASSERT_TRUE(lines) << "board " << boardNo << " was not solved";
        const QString turn = QStringLiteral("turn %1 cw").arg(kSolvingJunction);
        EXPECT_EQ(Turns(*lines), QStringList({turn, turn, turn})) << "board " << boardNo;
        EXPECT_TRUE(lines->back().endsWith(QStringLiteral(" turns=3 scored")) ||
                    lines->back().endsWith(QStringLiteral(" turns=3 practice")))
            << lines->back().toStdString();
    }
    // Waits until the solved practice board's "Final" has played and the board takes commands.
    void WaitForTheEndOfFinal(int boardNo)
    {
        ASSERT_TRUE(Reported(*game, QStringLiteral("phase PracticeFinal board=%1 practice").arg(boardNo)));
        ASSERT_TRUE(Reported(*game, QStringLiteral("phase Solved board=%1 practice").arg(boardNo)));
    }
    // Solves board `next` - 1 of a scored game and waits until board `next` is set up.
    void SolveGameBoard(int next)
    {
        SolveBoard(next - 1);
        ASSERT_TRUE(Reported(*game, QStringLiteral("phase Playing board=%1 scored").arg(next)));
    }

    ScopedWorkDir dir;
    XServer x;
    std::unique_ptr<Game> game;
};

// The first visible window whose name matches, waiting for it a while.
inline QString FindWindow(const XServer& x, const QString& name)
{
    QString id;
    WaitUntil([&] {
        id = x.Xdotool({"search", "--onlyvisible", "--name", name}).split('\n').front();
        return !id.isEmpty();
    }, 8000);
    return id;
}

// The caption a window manager shows, as it reads it from the window.
inline QString NetWmName(const XServer& x, const QString& windowId)
{
    qputenv("LC_ALL", "C.UTF-8"); // xprop writes UTF-8 text only in a UTF-8 locale
    const QString line = Run("xprop", {"-display", x.Display(), "-id", windowId, "-notype", "_NET_WM_NAME"});
    const qsizetype open = line.indexOf('"');
    return open < 0 ? line : line.mid(open + 1, line.lastIndexOf('"') - open - 1);
}

} // namespace obrotki::e2e

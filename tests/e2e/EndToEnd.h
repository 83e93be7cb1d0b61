// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the end-to-end tests share: the places on the client area, pictures painted as the game
// paints them, waiting on the screen, and a fixture with an X server, a working directory and
// the game.

#include "BoardFiles.h"
#include "BoardView.h"
#include "Preview.h"
#include "TempDir.h"
#include "XSession.h"

#include <QThread>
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

inline void Pause(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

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

class EndToEnd : public ::testing::Test {
protected:
    void StartGame()
    {
        game = std::make_unique<Game>(x, dir.Path());
        ASSERT_TRUE(game->WaitForWindow()) << "the main window did not appear";
    }
    void SolveBoard()
    {
        for (int i = 0; i < 3; ++i) {
            game->ClickClient(JunctionCentre(kSolvingJunction));
            Pause(120);
        }
    }
    // Solves the board in play with exactly three clicks and waits until the next one is set up.
    void SolveGameBoard(const BoardSet& boards, int next)
    {
        SolveBoard();
        if (WaitUntil([&] { return MiniatureShows(game->Client(), boards.Board(next)); })) {
            Pause(200);
            return;
        }
        game->Client().save(QString::fromStdString((dir.Path().parent_path() / "obrotki-e2e-stuck.png").string()));
        FAIL() << "board " << next << " did not follow three clicks";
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

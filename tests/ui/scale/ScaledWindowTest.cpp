// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen of the ratio QT_SCALE_FACTOR sets (one test process per ratio):
// every cell of the board the same whole number of device pixels, each cell the picture drawn
// for its size rather than an enlargement, the ornament drawn for the ratio, and at 100 % the
// window exactly as it has always looked.

#include "draw/ArtCache.h"
#include "draw/ScaledBoardView.h"
#include "tests/support/BoardFiles.h"
#include "tests/support/FakeRound.h"
#include "tests/support/FreshSettings.h"
#include "tests/support/TempDir.h"
#include "ui/Glowne.h"
#include "ui/Widgets.h"

#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace obrotki {
namespace {

constexpr int kDemonstrationBoard = 37;
constexpr QRgb kWindowColour = 0xFFCACACA;

// The code of cell (r, c) of a board of test::ColourfulBoards.
int ColourfulCode(int board, int r, int c) { return (r * 3 + c * 7 + board) % 10; }

int TileOfCode(int code) { return code == 0 ? 9 : code - 1; }

struct FrameRun {
    int start, length;
};

// The runs of the cell frames' colour along one row of pixels.
std::vector<FrameRun> FrameRuns(const QImage& view, int y)
{
    std::vector<FrameRun> runs;
    for (int x = 0; x < view.width(); ++x) {
        if (view.pixel(x, y) != kCellFrame)
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != x)
            runs.push_back({x, 0});
        ++runs.back().length;
    }
    return runs;
}

class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::WriteBoardFile("Plansze.dat", *test::ColourfulBoards({1, 28, 64}));
        window = std::make_unique<TForm1>(game);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ratio = window->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
            ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        }
    }
    // What the widget shows, in device pixels.
    static QImage Shown(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::FreshSettings settings;
    test::ScopedWorkDir dir;
    Game game{std::make_unique<test::FakeRound>()};
    std::unique_ptr<TForm1> window;
    double ratio = 1;
};

TEST_F(ScaledWindow, EveryCellIsTheSameWholeNumberOfDevicePixels)
{
    const BoardGeometry at = BoardGeometry::At(ratio);
    const QImage view = Shown(*window->Im2);
    for (const int row : {0, 5, 10}) {
        const std::vector<FrameRun> runs = FrameRuns(view, at.CellStart(row));
        ASSERT_EQ(runs.size(), std::size_t(kBoardSize)) << "row " << row;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].length, runs[0].length) << "row " << row << " cell " << i;
            EXPECT_EQ(runs[i].start - runs[i - 1].start, qRound(40 * ratio)) << "row " << row << " cell " << i;
        }
    }
}

// Whether cells of the demonstration board show the sprites drawn for their size at `scale`.
::testing::AssertionResult CellsShowTheirPictures(QWidget& boardView, double scale)
{
    const BoardGeometry at = BoardGeometry::At(scale);
    ArtCache art;
    const QImage& sheet = art.SpriteSheet(at.spriteSize, false);
    const QImage view = boardView.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [r, c] : {std::pair{0, 0}, {4, 9}, {10, 10}}) {
        const int tile = TileOfCode(ColourfulCode(kDemonstrationBoard, r, c));
        const QImage shown = view.copy(at.SpriteStart(c), at.SpriteStart(r), at.spriteSize, at.spriteSize);
        if (shown != sheet.copy(tile * at.spriteSize, 0, at.spriteSize, at.spriteSize))
            return ::testing::AssertionFailure() << "cell " << r << "," << c << " at " << scale;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ScaledWindow, EachCellShowsThePictureDrawnForItsSize)
{
    EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, ratio));
}

// Run with two screens of different ratios (the offscreen platform's configuration file).
TEST_F(ScaledWindow, OnAScreenOfAnotherRatioTheBoardIsDrawnAgain)
{
    QScreen* other = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() != ratio)
            other = screen;
    if (!other)
        GTEST_SKIP() << "every screen has the same ratio";
    window->windowHandle()->setScreen(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->devicePixelRatioF() == other->devicePixelRatio(); }));
    EXPECT_TRUE(CellsShowTheirPictures(*window->Im2, other->devicePixelRatio()));
}

TEST_F(ScaledWindow, TheOrnamentIsDrawnForTheRatio)
{
    ArtCache art;
    const QImage drawn = art.Ornament(ratio).convertToFormat(QImage::Format_RGB32);
    const QImage shown = Shown(*window->Image2);
    ASSERT_GE(shown.width(), drawn.width());
    ASSERT_GE(shown.height(), drawn.height());
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb expected = drawn.pixel(x, y) == 0xFFFFFFFF ? kWindowColour : drawn.pixel(x, y);
            ASSERT_EQ(shown.pixel(x, y), expected) << "pixel " << x << "," << y;
        }
}

// The client area of the demonstration holds no text, so its pixels are the same on every
// machine: the picture was taken of the window before it drew anything for other ratios.
TEST_F(ScaledWindow, AtHundredPercentTheWindowLooksAsBefore)
{
    if (ratio != 1)
        GTEST_SKIP() << "a picture of the 100 % window";
    const QImage expected(QStringLiteral(OBROTKI_SCALE_TEST_DATA "/demonstration-100.png"));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(Shown(*window->centralWidget()), expected.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The board view drawn at a scale: every cell the same whole number of pixels, each sprite the
// sprite sheet's tile of that size, and at scale 1 the very view the 100 % painter makes.

#include "draw/ArtCache.h"
#include "draw/BoardView.h"
#include "draw/ScaledBoardView.h"
#include "tests/support/ChangedPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace obrotki {
namespace {

// Every cell filled, the codes running through 0 ... 9.
TBoard FullBoard()
{
    TBoard board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board.Cells[r][c] = TCell{1, char('0' + (r * kBoardSize + c) % 10)};
    return board;
}

struct FrameRun {
    int start, length;
    bool operator==(const FrameRun&) const = default;
};

// The runs of the frame's colour along one row of pixels.
std::vector<FrameRun> FrameRuns(const QImage& view, int y)
{
    std::vector<FrameRun> runs;
    for (int x = 0; x < view.width(); ++x) {
        if (view.pixel(x, y) != CellFrameColour())
            continue;
        if (runs.empty() || runs.back().start + runs.back().length != x)
            runs.push_back({x, 0});
        ++runs.back().length;
    }
    return runs;
}

const double kScales[] = {1.0, 1.25, 1.5, 1.875, 2.0, 2.5, 3.0};

TEST(ScaledBoardView, EveryCellIsTheSameWholeNumberOfPixels)
{
    ArtCache art;
    for (const double scale : kScales) {
        const BoardGeometry at = BoardGeometry::At(scale);
        const QImage view = RenderBoardView(FullBoard(), art.SpriteSheet(at.spriteSize, false), scale);
        ASSERT_EQ(view.width(), at.viewSize) << scale;
        // The top edge of the first row of frames: one run per cell, all equally long and apart.
        const std::vector<FrameRun> runs = FrameRuns(view, at.CellStart(0));
        ASSERT_EQ(runs.size(), std::size_t(kBoardSize)) << scale;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].length, runs[0].length) << scale << " cell " << i;
            EXPECT_EQ(runs[i].start - runs[i - 1].start, qRound(40 * scale)) << scale << " cell " << i;
        }
    }
}

TEST(ScaledBoardView, EachSpriteIsTheSheetsTileOfItsSize)
{
    ArtCache art;
    for (const double scale : kScales) {
        const BoardGeometry at = BoardGeometry::At(scale);
        const QImage& sheet = art.SpriteSheet(at.spriteSize, true);
        const QImage view = RenderBoardView(FullBoard(), sheet, scale);
        for (const auto& [r, c] : {std::pair{0, 0}, {3, 7}, {10, 10}}) {
            const int code = (r * kBoardSize + c) % 10;
            const int tile = code == 0 ? 9 : code - 1;
            const QImage drawn = view.copy(at.SpriteStart(c), at.SpriteStart(r), at.spriteSize, at.spriteSize);
            const QImage expected = sheet.copy(tile * at.spriteSize, 0, at.spriteSize, at.spriteSize);
            EXPECT_EQ(drawn.convertToFormat(QImage::Format_RGB32), expected) << scale << " cell " << r << "," << c;
        }
    }
}

// A turn repaints four cells in place; the view is then the one drawn afresh, at every scale,
// and the rectangle it tells is the changed cells' squares, which hold every changed pixel.
TEST(ScaledBoardView, RepaintingTheChangedCellsGivesTheWholeView)
{
    ArtCache art;
    TBoard before = FullBoard();
    before.Cells[5][5] = TCell{0, '3'};
    TBoard after = FullBoard();
    after.Cells[0][0] = TCell{1, '*'};
    after.Cells[10][9] = TCell{1, '4'};
    for (const double scale : kScales) {
        const QImage& sheet = art.SpriteSheet(BoardGeometry::At(scale).spriteSize, false);
        const QImage drawnBefore = RenderBoardView(before, sheet, scale);
        QImage view = drawnBefore.copy();
        const QRect changed = RepaintChangedCells(view, before, after, sheet, scale);
        EXPECT_EQ(view, RenderBoardView(after, sheet, scale)) << scale;
        EXPECT_DOUBLE_EQ(view.devicePixelRatio(), scale);
        const BoardGeometry at = BoardGeometry::At(scale);
        const auto cell = [&at](int r, int c) {
            return QRect(at.CellStart(c), at.CellStart(r), at.frameSize, at.frameSize);
        };
        EXPECT_EQ(changed, cell(0, 0) | cell(5, 5) | cell(10, 9)) << scale;
        EXPECT_TRUE(changed.contains(test::ChangedPixels(drawnBefore, view))) << scale;
    }
}

TEST(ScaledBoardView, AtScaleOneIsTheHundredPercentView)
{
    ArtCache art;
    BoardPainter painter(LoadSpriteSheet());
    QImage hundred = MakeBoardPicture();
    painter.DrawBoard(hundred, FullBoard());
    const QImage scaled = RenderBoardView(FullBoard(), art.SpriteSheet(kSpriteSize, false), 1.0);
    EXPECT_EQ(scaled, hundred);
}

} // namespace
} // namespace obrotki

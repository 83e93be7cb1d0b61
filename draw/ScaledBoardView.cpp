// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/ScaledBoardView.h"

#include "draw/BoardView.h"
#include "draw/Scale.h"

#include <QPainter>

namespace obrotki {

namespace {

constexpr int kStoneTile = 9; // code 0 takes the last tile

int TileOfCode(int code) { return code == 0 ? kStoneTile : code - 1; }

void DrawFrame(QPainter& painter, const BoardGeometry& at, int row, int col)
{
    const QRect outer(at.CellStart(col), at.CellStart(row), at.frameSize, at.frameSize);
    const QColor colour = QColor::fromRgb(kCellFrame);
    const int line = at.frameLine;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - line + 1, outer.width(), line), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), line, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - line + 1, outer.top(), line, outer.height()), colour);
}

void PaintCells(QPainter& painter, const TBoard& board, const QImage& sheet, const BoardGeometry& at)
{
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const TCell& cell = board.Cells[r][c];
            if (cell.IsEmptyLooking())
                continue;
            const int tile = TileOfCode(CellCode(cell.Text()));
            painter.drawImage(QPoint(at.SpriteStart(c), at.SpriteStart(r)), sheet,
                              QRect(tile * at.spriteSize, 0, at.spriteSize, at.spriteSize));
            DrawFrame(painter, at, r, c);
        }
    }
}

} // namespace

BoardGeometry BoardGeometry::At(double scale)
{
    return {ScaledLength(kCellPitch, scale),   ScaledLength(kSpriteOffset, scale), ScaledLength(kSpriteSize, scale),
            ScaledLength(kFrameOffset, scale), ScaledLength(kFrameSize, scale),    ScaledLine(scale),
            ScaledLength(kViewSize, scale)};
}

QImage RenderBoardView(const TBoard& board, const QImage& sheet, double scale)
{
    QImage view;
    RenderBoardView(view, board, sheet, scale);
    return view;
}

void RenderBoardView(QImage& view, const TBoard& board, const QImage& sheet, double scale)
{
    const BoardGeometry at = BoardGeometry::At(scale);
    if (view.size() != QSize(at.viewSize, at.viewSize) || view.format() != QImage::Format_RGB32)
        view = QImage(at.viewSize, at.viewSize, QImage::Format_RGB32);
    // Painted without the ratio, so the painter works in the view's own pixels.
    view.setDevicePixelRatio(1);
    view.fill(kBackground);
    struct Ratio {
        QImage& view;
        double scale;
        ~Ratio() { view.setDevicePixelRatio(scale); }
    } ratio{view, scale};
    QPainter painter(&view);
    PaintCells(painter, board, sheet, at);
}

} // namespace obrotki

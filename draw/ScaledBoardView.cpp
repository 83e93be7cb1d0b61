// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/ScaledBoardView.h"

#include "draw/BoardView.h"
#include "draw/Scale.h"

#include <QPainter>

namespace obrotki {

namespace {

// The frame is four filled bars lying wholly inside the frameSize square, so each edge is exactly
// `frameLine` pixels thick and the corners are simply painted twice.
void DrawFrame(QPainter& painter, const BoardGeometry& at, int row, int col)
{
    const QRect outer(at.CellStart(col), at.CellStart(row), at.frameSize, at.frameSize);
    const QColor colour = QColor::fromRgb(CellFrameColour());
    const int line = at.frameLine;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
    painter.fillRect(QRect(outer.left(), outer.bottom() - line + 1, outer.width(), line), colour);
    painter.fillRect(QRect(outer.left(), outer.top(), line, outer.height()), colour);
    painter.fillRect(QRect(outer.right() - line + 1, outer.top(), line, outer.height()), colour);
}

void PaintCell(QPainter& painter, const TCell& cell, const QImage& sheet, const BoardGeometry& at, int r, int c)
{
    // Nothing is painted here, so the caller must already have put the background in place.
    if (cell.IsEmptyLooking())
        return;
    const int tile = SpriteTile(CellCode(cell.Text()));
    // The sheet must be drawn for the same scale: at a spriteSize of 45, tile 3 is cut from x =
    // 135.
    painter.drawImage(QPoint(at.SpriteStart(c), at.SpriteStart(r)), sheet,
                      QRect(tile * at.spriteSize, 0, at.spriteSize, at.spriteSize));
    DrawFrame(painter, at, r, c);
}

void PaintCells(QPainter& painter, const TBoard& board, const QImage& sheet, const BoardGeometry& at)
{
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            PaintCell(painter, board.Cells[r][c], sheet, at, r, c);
}

// Paints a view in its own pixels, without its ratio; the ratio is set back when it is done.
struct PixelPainter {
    PixelPainter(QImage& picture, double ratio) : view(picture), scale(ratio)
    {
        // The geometry is already in scaled pixels; painting with a ratio of 2 would scale it a
        // second time. The ratio is changed before begin(), while no painter is active.
        view.setDevicePixelRatio(1);
        painter.begin(&view);
    }
    ~PixelPainter()
    {
        // Runs also when a bad cell throws, so the view gets its ratio back either way.
        painter.end();
        view.setDevicePixelRatio(scale);
    }
    PixelPainter(const PixelPainter&) = delete;
    PixelPainter& operator=(const PixelPainter&) = delete;

    QImage& view;
    double scale;
    QPainter painter;
};

} // namespace

BoardGeometry BoardGeometry::At(double scale)
{
    // The values follow the order of BoardGeometry's fields.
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
    // Clears the earlier picture, or the uninitialised pixels of a new one.
    view.fill(BoardBackground());
    PixelPainter paint(view, scale);
    PaintCells(paint.painter, board, sheet, at);
}

QRect RepaintChangedCells(QImage& view, const TBoard& before, const TBoard& after, const QImage& sheet, double scale)
{
    const BoardGeometry at = BoardGeometry::At(scale);
    PixelPainter paint(view, scale);
    QPainter& painter = paint.painter;
    QRect changed;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (LookAlike(before.Cells[r][c], after.Cells[r][c]))
                continue;
            const QRect cell(at.CellStart(c), at.CellStart(r), at.frameSize, at.frameSize);
            // Wipes the old button first, since a cell that has become empty paints nothing.
            painter.fillRect(cell, QColor::fromRgb(BoardBackground()));
            PaintCell(painter, after.Cells[r][c], sheet, at, r, c);
            // Grows the bounding rectangle: changes in cells (0, 0) and (1, 1) also take in the
            // two unchanged cells beside them.
            changed |= cell;
        }
    return changed;
}

} // namespace obrotki

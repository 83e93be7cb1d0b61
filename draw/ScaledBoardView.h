// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board view drawn for a screen with more than one pixel per pixel of the 100 % layout
// (a device pixel ratio, the game's own size setting, or both): the same cells, sprites and
// frames as the 446 x 446 view, each drawn with the pixels of that scale rather than enlarged.

#include "core/Board.h"

#include <QImage>
#include <QRect>

namespace obrotki {

// Where the parts of the view lie at a scale, in pixels. Every length of the 100 % view is
// scaled and rounded (draw/Scale.h); cell c starts at c times the rounded pitch.
struct BoardGeometry {
    int pitch;
    int spriteOffset;
    int spriteSize;
    int frameOffset;
    int frameSize;
    int frameLine;
    int viewSize;

    static BoardGeometry At(double scale);
    // The first pixel of cell `index` (a row or a column), its frame's outer edge.
    int CellStart(int index) const { return pitch * index + frameOffset; }
    int SpriteStart(int index) const { return pitch * index + spriteOffset; }
};

// The view at `scale`, BoardGeometry::At(scale).viewSize pixels square, with the device pixel
// ratio `scale`. `sheet` holds ten tiles of spriteSize pixels (SpriteSheetArt, with the colour
// marks when they are on). A bad cell raises ConvertError, leaving what was painted before it.
QImage RenderBoardView(const TBoard& board, const QImage& sheet, double scale);
// The same painted into `view`, which is made anew only when it is not the view of that scale:
// a repaint then writes into the picture it already has.
void RenderBoardView(QImage& view, const TBoard& board, const QImage& sheet, double scale);
// Repaints in a view of `scale` that shows `before` only the cells in which `after` looks
// different: a turn changes four. Returns the rectangle of the view's pixels those cells cover,
// frames included (empty when none changed).
QRect RepaintChangedCells(QImage& view, const TBoard& before, const TBoard& after, const QImage& sheet, double scale);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The board view: a 446 x 446 picture of one board, each cell with a sprite code shown as a
// 30 x 30 tile of the sprite sheet inside a thin dark-green frame, on a 40-pixel pitch.

#include "core/Board.h"

#include "draw/Palette.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <string>

namespace obrotki {

constexpr int kViewSize = 446;
constexpr int kCellPitch = 40;
constexpr int kSpriteSize = 30;
constexpr int kSpriteOffset = 8;    // sprite area of cell c starts at 40c + 8
constexpr int kFrameOffset = 4;     // frame outline of cell c runs from 40c + 4 ...
constexpr int kFrameSize = 39;      // ... to 40c + 42
constexpr int kBoardFrameStart = 10; // DrawBoardFrame paints from (10, 10) to the view's edge
// The board's surround and empty cells, and the line around a cell, in the theme shown now.
inline QRgb BoardBackground() { return ActivePalette().boardBackground; }
inline QRgb CellFrameColour() { return ActivePalette().cellFrame; }

// The sprite sheet embedded in the program; throws std::runtime_error when it is missing or
// is not a 300 x 30 picture.
QImage LoadSpriteSheet();

// The sprite code of a cell's text: "0" ... "9" give 0 ... 9; anything else raises ConvertError.
int CellCode(const std::string& text);
// The tile of the sprite sheet that shows sprite code `code`: 1 ... 9 the colours in order, 0 the
// stone, which is the last tile.
int SpriteTile(int code);
// Two cells look the same when both look empty or both show the same sprite.
bool LookAlike(const TCell& a, const TCell& b);

// Paints boards into a view picture from the sprite sheet, passing every sprite through the
// 30 x 30 scratch bitmap CellBitmap. The view is a picture from MakeBoardPicture: sprites and
// cell frames are written without clipping, as every cell lies inside it.
// With the colour marks on (ColourMarks.h) every button carries its symbol; they start off,
// and while they are off the view is the sprite sheet's pixels unchanged.
class BoardPainter {
public:
    explicit BoardPainter(QImage spriteSheet);

    // Takes effect from the next sprite picked; repaint the board to show it.
    void SetColourMarks(bool on);
    bool ColourMarks() const { return marksOn_; }

    // Repaints the whole view from the board's cells. A bad cell stops the painting at that
    // cell and raises ConvertError, leaving what was painted before it.
    void DrawBoard(QImage& view, const TBoard& board);
    // Repaints, in a view that shows `before`, only the cells in which `after` looks different
    // (a turn changes the four cells of its block), with the same pixels DrawBoard paints. Returns
    // the rectangle of the view those cells cover, frames included (empty when none changed). A
    // bad cell raises ConvertError; the view then shows neither board.
    QRect DrawChangedCells(QImage& view, const TBoard& before, const TBoard& after);
    // Paints the square from (10, 10) to the view's far edges in the background colour.
    static void DrawBoardFrame(QImage& view);

    void PickSprite(int code);
    void PutSprite(QImage& view, int row, int col) const;
    static void DrawCellFrame(QImage& view, int row, int col);
    // The square of the view that cell (row, col) paints, its frame's outer edge.
    static QRect CellRect(int row, int col);

    const QImage& CellBitmap() const { return cellBitmap_; }

private:
    void DrawCell(QImage& view, const TCell& cell, int row, int col);

    QImage spriteSheet_;
    QImage markedSheet_; // the same sheet with the colour marks
    bool marksOn_ = false;
    QImage cellBitmap_;
};

// A new, background-coloured view picture.
QImage MakeBoardPicture();

} // namespace obrotki

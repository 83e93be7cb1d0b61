// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "draw/BoardView.h"

#include "core/Errors.h"
#include "draw/ColourMarks.h"
#include "draw/Pictures.h"
#include "draw/SpriteArt.h"
#include "resources/ResourcePaths.h"

#include <QPainter>

#include <stdexcept>

namespace obrotki {

namespace {

// Paints a board into a 32-bit picture by copying rows of pixels straight from a sprite sheet. For
// a cell that is not empty-looking, PickSprite copies its tile into the scratch bitmap, PutSprite
// copies that bitmap into the view and DrawCellFrame outlines it, so PutSprite shows whatever was
// picked last. DrawBoard starts from a cleared view, while DrawChangedCells relies on the view
// already showing the earlier board.
constexpr int kSheetWidth = 10 * kSpriteSize;
// The view's pixels addressed directly: QImage::scanLine() checks for sharing on every call,
// which costs more than copying a sprite row.
struct Pixels {
    // bits() detaches a shared image, so writes through these pointers leave other copies alone.
    // The image must have 32-bit pixels and outlive this object.
    explicit Pixels(QImage& image)
        : first(reinterpret_cast<QRgb*>(image.bits())), stride(image.bytesPerLine() / sizeof(QRgb))
    {
    }
    QRgb* Line(int y) const { return first + y * stride; }

    QRgb* first;
    qsizetype stride;
};

void FillRect(QImage& view, const QRect& rect, QRgb colour)
{
    const QRect clipped = rect.intersected(view.rect());
    if (clipped.isEmpty())
        return;
    const Pixels pixels(view);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        QRgb* line = pixels.Line(y);
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 for the end of the
        // range.
        std::fill(line + clipped.left(), line + clipped.right() + 1, colour);
    }
}

} // namespace

int SpriteTile(int code)
{
    constexpr int kStoneTile = 9;
    return code == 0 ? kStoneTile : code - 1;
}

bool LookAlike(const TCell& a, const TCell& b)
{
    // Texts are compared without CellCode, so the same bad text in both cells counts as alike and
    // raises nothing.
    return a.IsEmptyLooking() ? b.IsEmptyLooking() : !b.IsEmptyLooking() && a.Text() == b.Text();
}

QImage LoadSpriteSheet()
{
    // The embedded sheet is the classic one; another theme's is drawn at the same size.
    if (ActiveTheme() != Theme::Classic)
        return SpriteSheetArt(kSpriteSize);
    QImage sheet = ReadPicture(resources::kSpriteSheet, "BMP");
    // PickSprite reads tiles without bounds checks, so a sheet of another size must not get
    // through.
    if (sheet.isNull() || sheet.width() != kSheetWidth || sheet.height() != kSpriteSize)
        throw std::runtime_error("The sprite sheet Figury cannot be loaded");
    return sheet.convertToFormat(QImage::Format_RGB32);
}

int CellCode(const std::string& text)
{
    // The length is tested first, so "" and "12" are refused before any digit is looked at.
    if (text.size() != 1 || text[0] < '0' || text[0] > '9')
        throw ConvertError(text);
    return text[0] - '0';
}

QImage MakeBoardPicture()
{
    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    view.fill(BoardBackground());
    return view;
}

// The marked sheet is built from spriteSheet_, which must therefore stay declared before it.
BoardPainter::BoardPainter(QImage spriteSheet)
    : spriteSheet_(spriteSheet.convertToFormat(QImage::Format_RGB32)),
      markedSheet_(WithColourMarks(spriteSheet_)),
      cellBitmap_(kSpriteSize, kSpriteSize, QImage::Format_RGB32)
{
    cellBitmap_.fill(BoardBackground());
}

void BoardPainter::SetColourMarks(bool on) { marksOn_ = on; }

void BoardPainter::DrawBoard(QImage& view, const TBoard& board)
{
    view.fill(BoardBackground());
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            DrawCell(view, board.Cells[r][c], r, c);
}

QRect BoardPainter::DrawChangedCells(QImage& view, const TBoard& before, const TBoard& after)
{
    // Starts null, so the first union gives just that cell. The result is a bounding box: changes
    // at (0, 0) and (1, 1) give pixels 4 to 82 both ways, unchanged neighbours included.
    QRect changed;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c) {
            if (LookAlike(before.Cells[r][c], after.Cells[r][c]))
                continue;
            // DrawCell paints nothing for an empty-looking cell, so without this fill the old
            // sprite would remain.
            FillRect(view, CellRect(r, c), BoardBackground());
            DrawCell(view, after.Cells[r][c], r, c);
            changed |= CellRect(r, c);
        }
    return changed;
}

// Cells do not overlap: each paints only inside its frame's square, the rest stays background.
void BoardPainter::DrawCell(QImage& view, const TCell& cell, int row, int col)
{
    if (cell.IsEmptyLooking())
        return;
    // CellCode throws before this cell's sprite or frame is drawn.
    PickSprite(CellCode(cell.Text()));
    PutSprite(view, row, col);
    DrawCellFrame(view, row, col);
}

QRect BoardPainter::CellRect(int row, int col)
{
    return {kCellPitch * col + kFrameOffset, kCellPitch * row + kFrameOffset, kFrameSize, kFrameSize};
}

void BoardPainter::DrawBoardFrame(QImage& view)
{
    // The rectangle reaches 10 pixels past the view, and FillRect clips it. It is filled, not
    // outlined, so cells drawn earlier are covered from pixel 10 on.
    FillRect(view, QRect(kBoardFrameStart, kBoardFrameStart, view.width(), view.height()), BoardBackground());
}

void BoardPainter::PickSprite(int code)
{
    // Code 3 is tile 2, pixels 60 to 89 of the sheet; code 0 is tile 9, from pixel 270.
    const int left = SpriteTile(code) * kSpriteSize;
    const QImage& sheet = marksOn_ ? markedSheet_ : spriteSheet_;
    const Pixels cell(cellBitmap_);
    for (int y = 0; y < kSpriteSize; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(sheet.constScanLine(y)) + left;
        std::copy(from, from + kSpriteSize, cell.Line(y));
    }
}

void BoardPainter::PutSprite(QImage& view, int row, int col) const
{
    const int left = kCellPitch * col + kSpriteOffset;
    const int top = kCellPitch * row + kSpriteOffset;
    const Pixels pixels(view);
    for (int y = 0; y < kSpriteSize; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(cellBitmap_.constScanLine(y));
        std::copy(from, from + kSpriteSize, pixels.Line(top + y) + left);
    }
}

void BoardPainter::DrawCellFrame(QImage& view, int row, int col)
{
    const int left = kCellPitch * col + kFrameOffset;
    const int top = kCellPitch * row + kFrameOffset;
    // Column 0 has its frame lines at 4 and 42 and its sprite on 8 to 37, which leaves a
    // background gap between them.
    const int last = kFrameSize - 1;
    const Pixels pixels(view);
    std::fill_n(pixels.Line(top) + left, kFrameSize, CellFrameColour());
    std::fill_n(pixels.Line(top + last) + left, kFrameSize, CellFrameColour());
    for (int y = top + 1; y < top + last; ++y) {
        QRgb* line = pixels.Line(y);
        line[left] = CellFrameColour();
        line[left + last] = CellFrameColour();
    }
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/boardtool/ContactSheet.h"

#include "boards/BoardCheck.h"
#include "core/Junctions.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"

#include <QPainter>

namespace obrotki::boardtool {

namespace {

// Lays the boards out in a grid of equal tiles, numbered from 1, row by row. A tile has a label
// strip on top, the marked board view below it, and the miniature with its figures to the right.
// The origin helpers build on TileOrigin, so a change to the tile constants moves all the parts
// together. RenderContactSheet draws each view and miniature as a separate picture, then copies
// them into the tile and writes the text on the sheet itself.
constexpr QRgb kSheetBackground = 0xFFF4F4F4;
constexpr QRgb kTextColour = 0xFF202020;
constexpr int kMarkFirst = 75; // junction 1's mark, centred on the corner of cells (1, 1) and (2, 2)
constexpr int kFiguresShuffles = 200;
constexpr int kTextLineHeight = 18;
constexpr int kLabelFontPixels = 15;
constexpr int kFiguresFontPixels = 13;

// Board 12 has index 11, so column 1 and row 1, and its tile starts at (620, 500).
QPoint TileOrigin(int number)
{
    const int index = number - 1;
    return {(index % kSheetColumns) * kSheetTileWidth, (index / kSheetColumns) * kSheetTileHeight};
}

void SetFont(QPainter& painter, int pixels, bool bold)
{
    // Starting from the painter's current font keeps its family; only size and weight change.
    QFont font = painter.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    painter.setFont(font);
}

QImage PaintMarkedView(BoardPainter& painter, const TBoard& board)
{
    QImage view = MakeBoardPicture();
    // The board goes first so that the marks lie on top of it.
    painter.DrawBoard(view, board);
    QPainter marks(&view);
    const auto active = FindActiveJunctions(board);
    // Slots is read from 1 to Count inclusive; without active junctions no mark is drawn.
    for (int slot = 1; slot <= active.Count; ++slot)
        marks.fillRect(JunctionMarkRect(active.Slots[slot]), QColor::fromRgb(kJunctionMark));
    return view;
}

void PaintLabel(QPainter& sheet, int number, const std::string& title)
{
    const QPoint origin = TileOrigin(number);
    SetFont(sheet, kLabelFontPixels, true);
    // The title is filled in by the last arg() call, so a "%1" inside a title stays as text.
    sheet.drawText(QRect(origin.x() + 4, origin.y(), kSheetTileWidth - 8, kSheetLabelHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1  %2").arg(number).arg(QString::fromStdString(title)));
}

void PaintFigures(QPainter& sheet, int number, const TBoard& board)
{
    const boards::BoardFigures f = boards::MeasureBoard(board, kFiguresShuffles);
    // drawText with a point places the baseline, not the top of the text, hence one line height is
    // added below the miniature. The four baselines lie 18, 36, 54 and 72 pixels under it.
    const QPoint origin = SheetMiniatureOrigin(number) + QPoint(0, kPreviewSize + kTextLineHeight);
    const QStringList lines{QString("junctions %1").arg(f.Active), QString("overlapping %1").arg(f.Overlapping),
                            QString("colours %1").arg(f.Colours),
                            QString("difficulty %1").arg(f.Difficulty, 0, 'f', 1)};
    SetFont(sheet, kFiguresFontPixels, false);
    for (int i = 0; i < lines.size(); ++i)
        sheet.drawText(origin + QPoint(0, i * kTextLineHeight), lines[i]);
}

} // namespace

QPoint SheetViewOrigin(int number) { return TileOrigin(number) + QPoint(0, kSheetLabelHeight); }

QPoint SheetMiniatureOrigin(int number)
{
    return SheetViewOrigin(number) + QPoint(kViewSize + kSheetMiniatureGap, 0);
}

QRect JunctionMarkRect(int n)
{
    // The result is relative to the view, not the sheet, because PaintMarkedView draws before the
    // view is placed. Corners count from 1: column 3, row 1 gives x = 75 plus two cell pitches and
    // y = 75.
    const CellPos corner = JunctionCorner(n);
    return {kMarkFirst + kCellPitch * (corner.Col - 1), kMarkFirst + kCellPitch * (corner.Row - 1),
            kJunctionMarkSize, kJunctionMarkSize};
}

QImage RenderContactSheet(const boards::BoardSource& source, const QImage& spriteSheet)
{
    // Rounds up so that a partly filled last row still gets its space: 100 boards would need 10
    // rows, 101 would need 11.
    const int rows = (kBoardCount + kSheetColumns - 1) / kSheetColumns;
    QImage sheet(kSheetColumns * kSheetTileWidth, rows * kSheetTileHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the tiles do not cover all of their area.
    sheet.fill(kSheetBackground);
    BoardPainter painter(spriteSheet);
    QPainter canvas(&sheet);
    canvas.setPen(QColor::fromRgb(kTextColour));
    for (int number = 1; number <= kBoardCount; ++number) {
        const TBoard& board = source.Set.Board(number);
        QImage miniature = MakePreviewPicture();
        DrawPreview(miniature, board);
        canvas.drawImage(SheetViewOrigin(number), PaintMarkedView(painter, board));
        canvas.drawImage(SheetMiniatureOrigin(number), miniature);
        // Titles counts from 0, while Board() takes the number from 1.
        PaintLabel(canvas, number, source.Titles[number - 1]);
        PaintFigures(canvas, number, board);
    }
    return sheet;
}

} // namespace obrotki::boardtool

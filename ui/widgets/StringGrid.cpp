// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/StringGrid.h"

#include "draw/Scale.h"
#include "ui/widgets/ControlScale.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StringGridAccessible.h"

#include <QAccessible>
#include <QPainter>

namespace obrotki {

namespace {

// Paints a grid of texts with a raised header row and a sunken border, and holds its texts and
// sizes. Sizes are stored as lengths at 100 % and scaled by Shown and LineWidth whenever a
// position is worked out. ColumnLeft and RowTop place everything else, so painting and CellRect
// agree. Row 0 is the header and data starts at row 1. The setters store a value and ask for a
// repaint, and SetCell also reports the change to assistive technology.
const QColor kHeaderLineColor(0x00, 0x00, 0x00);
const QColor kDataLineColor(0xC0, 0xC0, 0xC0);
// Silver lines would vanish between silver cells; they are drawn grey then.
const QColor kDataLineOnSilverColor(0x80, 0x80, 0x80);
const QColor kHeaderHighlight(0xFF, 0xFF, 0xFF);
const QColor kHeaderShadow(0x80, 0x80, 0x80);
const QColor kBorderOuterShadow(0x80, 0x80, 0x80);
const QColor kBorderOuterLight(0xFF, 0xFF, 0xFF);
const QColor kBorderInnerShadow(0x40, 0x40, 0x40);
const QColor kBorderInnerLight(0xC0, 0xC0, 0xC0);
const QColor kDefaultHeaderColor(0xC0, 0xC0, 0xC0);
const QColor kDefaultCellColor(0xFF, 0xFF, 0xFF);

// Top and left edges in one colour, right and bottom edges in another, `width` pixels wide
// inside the rectangle whose corners are both included.
void EdgePair(QPainter& painter, const QRect& rect, QColor topLeft, QColor bottomRight, int width)
{
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), topLeft);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), topLeft);
    // The right and bottom edges are painted last and so own the two corners they share with the
    // others. QRect's bottom() is the last row inside, hence the + 1: bottom 19 and width 2 fill
    // rows 18 and 19.
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), bottomRight);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), bottomRight);
}

} // namespace

StringGrid::StringGrid(QWidget* parent, int columns, int rows)
    : QWidget(parent),
      rowCount_(rows),
      columnWidths_(columns, kDefaultColumnWidth),
      cells_(columns * rows),
      headerColor_(kDefaultHeaderColor),
      cellColor_(kDefaultCellColor)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallStringGridAccessibility();
}

void StringGrid::SetCell(int column, int row, const QString& text)
{
    // Cells lie row by row: with 3 columns, column 1 of row 2 is at 2 * 3 + 1 = 7. Column and row
    // must be within the grid.
    cells_[row * ColumnCount() + column] = text;
    update(CellRect(column, row));
    ReportTextChange(column, row);
}

// Tells assistive technology, while any listens, that a data cell's text changed; the header's
// texts are the column descriptions.
void StringGrid::ReportTextChange(int column, int row)
{
    if (row == 0 || !QAccessible::isActive())
        return;
    // The table that is reported starts below the header, so grid row 1 is table row 0.
    const int tableRow = row - 1;
    QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::DataChanged);
    change.setFirstRow(tableRow);
    change.setLastRow(tableRow);
    change.setFirstColumn(column);
    change.setLastColumn(column);
    QAccessible::updateAccessibility(&change);
}

QString StringGrid::Cell(int column, int row) const
{
    return cells_.at(row * ColumnCount() + column);
}

void StringGrid::SetColumnWidth(int column, int width)
{
    columnWidths_[column] = width;
    // The whole grid is repainted, as every column to the right moves.
    update();
}

void StringGrid::SetRowHeight(int height)
{
    rowHeight_ = height;
    update();
}

void StringGrid::SetHeaderColor(QColor color)
{
    headerColor_ = color;
    update();
}

void StringGrid::SetCellColor(QColor color)
{
    cellColor_ = color;
    update();
}

int StringGrid::Shown(int length) const { return ControlLength(*this, length); }

int StringGrid::LineWidth() const { return ScaledLine(ControlScale(*this)); }

int StringGrid::ColumnLeft(int column) const
{
    // Each width is scaled and rounded on its own, as in CellRect, so that columns meet their
    // lines without gaps. Unscaled, with lines of 1, column 2 starts at 2 + 2 * (64 + 1) = 132.
    int left = Shown(kBorderWidth);
    for (int c = 0; c < column; ++c)
        left += Shown(columnWidths_.at(c)) + LineWidth();
    return left;
}

// The header row is followed by a grid line; the data rows follow each other without one.
int StringGrid::RowTop(int row) const
{
    if (row == 0)
        return Shown(kBorderWidth);
    // Unscaled, with a line of 1, row 3 starts at 2 + 16 + 1 + 2 * 16 = 51.
    return Shown(kBorderWidth) + Shown(rowHeight_) + LineWidth() + (row - 1) * Shown(rowHeight_);
}

int StringGrid::CellsRight() const
{
    // The column after the last one starts just past the last column's grid line, so this is that
    // line's last pixel.
    return ColumnLeft(ColumnCount()) - 1;
}

int StringGrid::CellsBottom() const
{
    return RowTop(rowCount_) - 1;
}

QRect StringGrid::CellRect(int column, int row) const
{
    return QRect(ColumnLeft(column), RowTop(row), Shown(columnWidths_.at(column)), Shown(rowHeight_));
}

void StringGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int border = Shown(kBorderWidth);
    const QRect client = rect().adjusted(border, border, -border, -border);
    // Data cells have no fill of their own; this is their background.
    painter.fillRect(client, cellColor_);
    // Keeps columns and rows that are larger than the widget off the border.
    painter.setClipRect(client);
    PaintHeaderRow(painter);
    PaintDataRows(painter);
    painter.setClipping(false);
    PaintBorder(painter);
}

void StringGrid::PaintBorder(QPainter& painter) const
{
    const int outer = LineWidth();
    EdgePair(painter, rect(), kBorderOuterShadow, kBorderOuterLight, outer);
    // The inner ring takes what the outer line leaves, so both together are exactly as wide as the
    // border the cells keep clear of.
    EdgePair(painter, rect().adjusted(outer, outer, -outer, -outer), kBorderInnerShadow, kBorderInnerLight,
             Shown(kBorderWidth) - outer);
}

// Header cells stand out raised and are closed by grid lines below and to their right.
void StringGrid::PaintHeaderRow(QPainter& painter) const
{
    const int line = LineWidth();
    const int lineY = RowTop(0) + Shown(rowHeight_);
    // A QRect made from two points includes both, hence the - 1 for a line of the full thickness.
    painter.fillRect(QRect(QPoint(Shown(kBorderWidth), lineY), QPoint(CellsRight(), lineY + line - 1)), kHeaderLineColor);
    for (int column = 0; column < ColumnCount(); ++column) {
        const QRect cell = CellRect(column, 0);
        painter.fillRect(cell, headerColor_);
        EdgePair(painter, cell, kHeaderHighlight, kHeaderShadow, line);
        painter.fillRect(QRect(cell.right() + 1, cell.top(), line, cell.height()), kHeaderLineColor);
        PaintText(painter, column, 0);
    }
}

void StringGrid::PaintDataRows(QPainter& painter) const
{
    const QColor lineColor = cellColor_ == kDataLineColor ? kDataLineOnSilverColor : kDataLineColor;
    const int top = RowTop(1);
    const int bottom = CellsBottom();
    for (int column = 0; column < ColumnCount(); ++column) {
        // Only the right edge of this cell is used: one fill draws the column's line down all data
        // rows. With a header row alone, bottom is top - 1 and the fill has no height.
        const QRect cell = CellRect(column, 1);
        painter.fillRect(QRect(cell.right() + 1, top, LineWidth(), bottom - top + 1), lineColor);
        for (int row = 1; row < rowCount_; ++row)
            PaintText(painter, column, row);
    }
}

void StringGrid::PaintText(QPainter& painter, int column, int row) const
{
    const QString text = Cell(column, row);
    if (text.isEmpty())
        return;
    const QRect cell = CellRect(column, row);
    painter.save();
    // Intersecting keeps the clip set in paintEvent, so a long text is cut at its cell and at the
    // border too; restore() brings the wider clip back for the next cell.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setPen(palette().color(QPalette::WindowText));
    DrawFontText(painter, cell.adjusted(Shown(kTextIndent), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

} // namespace obrotki

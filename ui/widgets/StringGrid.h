// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small painted string grid: a fixed header row over data rows, fixed-width columns, a sunken
// border, no scroll bars, no editing and no selection. It takes the keyboard focus like any
// other control of its window but does nothing with the keys it gets. Assistive technology
// reads it as a table (StringGridAccessible.h).

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

namespace obrotki {

class StringGrid : public QWidget {
    Q_OBJECT

public:
    // Lengths of the 100 % layout; the grid is drawn at its window's scale (ui/widgets/ControlScale.h).
    static constexpr int kDefaultColumnWidth = 64;
    static constexpr int kDefaultRowHeight = 16;
    static constexpr int kBorderWidth = 2;
    static constexpr int kLineWidth = 1;
    static constexpr int kTextIndent = 2;

    StringGrid(QWidget* parent, int columns, int rows);

    int ColumnCount() const { return columnWidths_.size(); }
    int RowCount() const { return rowCount_; }

    void SetCell(int column, int row, const QString& text);
    QString Cell(int column, int row) const;

    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const { return columnWidths_.at(column); }
    void SetRowHeight(int height);
    int RowHeight() const { return rowHeight_; }

    void SetHeaderColor(QColor color);
    void SetCellColor(QColor color);

    // The cell's rectangle in widget pixels, both ends included, without its grid lines.
    QRect CellRect(int column, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A length of the 100 % layout at the grid's scale, and the width of its lines.
    int Shown(int length) const;
    int LineWidth() const;
    int ColumnLeft(int column) const;
    int RowTop(int row) const;
    int CellsRight() const;
    int CellsBottom() const;
    void PaintBorder(QPainter& painter) const;
    void PaintHeaderRow(QPainter& painter) const;
    void PaintDataRows(QPainter& painter) const;
    void PaintText(QPainter& painter, int column, int row) const;
    void ReportTextChange(int column, int row);

    int rowCount_;
    int rowHeight_ = kDefaultRowHeight;
    QVector<int> columnWidths_;
    QVector<QString> cells_; // row by row
    QColor headerColor_;
    QColor cellColor_;
};

} // namespace obrotki

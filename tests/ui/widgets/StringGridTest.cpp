// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted string grid on its own: where text lands and where it stops, and what assistive
// technology reads from it through Qt's accessibility interfaces.
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StringGrid.h"

#include <QAccessible>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace obrotki {
namespace {

// Neither fill is pure black, which lets InkIn tell text from background by colour alone.
const QColor kHeader(0xAE, 0xD3, 0x85);
const QColor kCells(0xC0, 0xC0, 0xC0);
constexpr int kColumnWidth = 93;

class StringGridTest : public testing::Test {
protected:
    // Two columns by eleven rows. Grid calls name the column first and the row second, and the
    // accessibility tests below treat row 0 as the header.
    StringGridTest() : grid(nullptr, 2, 11)
    {
        grid.setFont(ObrotkiFont());
        QPalette palette = grid.palette();
        // InkIn counts only exact black, so the text colour is pinned here rather than left to the
        // desktop's palette.
        palette.setColor(QPalette::WindowText, Qt::black);
        grid.setPalette(palette);
        grid.SetColumnWidth(0, kColumnWidth);
        grid.SetColumnWidth(1, kColumnWidth);
        grid.SetHeaderColor(kHeader);
        grid.SetCellColor(kCells);
        grid.resize(193, 201);
    }

    // The bounding box of the black pixels inside a rectangle; null when there are none.
    QRect InkIn(const QRect& area)
    {
        // Grabbing renders the widget even while it is hidden, and a new picture for each call
        // shows the cells as last set. Blended grey pixels at the edges of letters do not count as
        // ink.
        const QImage image = grid.grab().toImage();
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (QColor(image.pixel(x, y)) == QColor(Qt::black))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    StringGrid grid;
};

TEST_F(StringGridTest, KeepsEachCellsTextApart)
{
    grid.SetCell(0, 3, "Ala");
    grid.SetCell(1, 3, "1 h 0 m 0 s ");
    grid.SetCell(1, 10, "ostatni");
    EXPECT_EQ(grid.Cell(0, 3), "Ala");
    EXPECT_EQ(grid.Cell(1, 3), "1 h 0 m 0 s ");
    EXPECT_EQ(grid.Cell(1, 10), "ostatni");
    // Never set, though its neighbour in the same row was: an untouched cell reads as an empty
    // string.
    EXPECT_EQ(grid.Cell(0, 10), "");
}

TEST_F(StringGridTest, TextStartsTwoPixelsIntoItsCellAndStaysInside)
{
    grid.SetCell(0, 4, "Imie gracza");
    const QRect cell = grid.CellRect(0, 4);
    // Searched one pixel beyond the cell on each side, so that ink spilling just over an edge is
    // found instead of being cut off by the search itself.
    const QRect ink = InkIn(cell.adjusted(-1, -1, 1, 1));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), cell.left() + StringGrid::kTextIndent);
    // One pixel of slack, as a glyph may leave a blank column at its left.
    EXPECT_LE(ink.left(), cell.left() + StringGrid::kTextIndent + 1);
    EXPECT_GT(ink.top(), cell.top());
    EXPECT_LT(ink.bottom(), cell.bottom());
    // Vertically centred: the room above the letters is close to the room below them.
    EXPECT_LE(std::abs((ink.top() - cell.top()) - (cell.bottom() - ink.bottom())), 3);
    // Nothing was written into the neighbouring rows.
    EXPECT_TRUE(InkIn(grid.CellRect(0, 3)).isNull());
    EXPECT_TRUE(InkIn(grid.CellRect(0, 5)).isNull());
}

TEST_F(StringGridTest, LongTextIsCutAtTheCellsRightEdge)
{
    grid.SetCell(0, 2, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const QRect cell = grid.CellRect(0, 2);
    // The search runs on through the next column. Limited to the cell, it could never find ink
    // past the right edge and the check below would always pass.
    const QRect ink = InkIn(cell.adjusted(0, 0, kColumnWidth, 0));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(ink.right(), cell.right());
    EXPECT_TRUE(InkIn(grid.CellRect(1, 2)).isNull());
}

class StringGridAccessibilityTest : public StringGridTest {
protected:
    StringGridAccessibilityTest()
    {
        grid.SetCell(0, 0, "Imie gracza");
        // The leading spaces matter: the column's description is expected to keep them.
        grid.SetCell(1, 0, "  Czas");
        grid.SetCell(0, 1, "Ola");
        grid.SetCell(1, 1, "1 h 2 m 5 s ");
    }

    // Qt keeps the interface in its own cache and frees it with the grid, so callers must not
    // delete it.
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(&grid); }
};

TEST_F(StringGridAccessibilityTest, ReadsAsATableOfDataRowsUnderColumnHeaders)
{
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* rows = table->tableInterface();
    ASSERT_NE(rows, nullptr);
    // Ten, not eleven: the header row is left out of the table's rows, so data row r is grid row r
    // + 1.
    EXPECT_EQ(rows->rowCount(), 10);
    EXPECT_EQ(rows->columnCount(), 2);
    EXPECT_EQ(rows->columnDescription(0), "Imie gracza");
    EXPECT_EQ(rows->columnDescription(1), "  Czas");
    EXPECT_EQ(table->childCount(), 22) << "two header cells and twenty data cells";

    // Row comes first here, the reverse of SetCell: {0, 1} is grid cell (1, 1). {9, 1} is the last
    // data cell, never filled, so its name is empty.
    struct Case { int row, column; const char* text; };
    const Case cases[] = {{0, 0, "Ola"}, {0, 1, "1 h 2 m 5 s "}, {9, 1, ""}};
    for (const Case& c : cases) {
        QAccessibleInterface* cell = rows->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.row << "," << c.column;
        EXPECT_EQ(cell->text(QAccessible::Name), c.text);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        const int index = table->indexOfChild(cell);
        // Children run row by row with the two headers first: row 9, column 1 gives 10 * 2 + 1 =
        // 21, the last of 22.
        EXPECT_EQ(index, (c.row + 1) * 2 + c.column);
        // Compared as pointers, so asking for a cell again must return the same interface object.
        EXPECT_EQ(table->child(index), cell);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        EXPECT_EQ(place->table(), table);
        const QList<QAccessibleInterface*> headers = place->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers.first()->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(headers.first()->text(QAccessible::Name), rows->columnDescription(c.column));
    }
    // One past the last row, one past the last column and a negative row each give null.
    EXPECT_EQ(rows->cellAt(10, 0), nullptr);
    EXPECT_EQ(rows->cellAt(0, 2), nullptr);
    EXPECT_EQ(rows->cellAt(-1, 0), nullptr);
}

TEST_F(StringGridAccessibilityTest, CellsFollowTheGridsTextAndSitOnTheirRectangles)
{
    grid.move(30, 40);
    grid.show();
    QAccessibleInterface* table = Table();
    QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    // Changed after the interface was obtained, so the name must be read from the grid at each
    // query, not copied at creation.
    grid.SetCell(0, 1, "Ala");
    EXPECT_EQ(cell->text(QAccessible::Name), "Ala");

    const QRect cellRect = grid.CellRect(1, 4);
    const QRect onScreen(grid.mapToGlobal(cellRect.topLeft()), cellRect.size());
    // childAt takes screen coordinates, hence the mapping above. Grid row 4 is data row 3, so the
    // hit must be cellAt(3, 1).
    QAccessibleInterface* found = table->childAt(onScreen.center().x(), onScreen.center().y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, table->tableInterface()->cellAt(3, 1));
    EXPECT_EQ(found->rect(), onScreen);
    grid.hide();
}

} // namespace
} // namespace obrotki

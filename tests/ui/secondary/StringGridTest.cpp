// The painted string grid on its own: where text lands and where it stops.
#include "Fonts.h"
#include "StringGrid.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace obrotki {
namespace {

// Tests the grid widget without a dialog around it, through its stored texts, its painted pixels
// and its accessibility interfaces. The fixture sets font, colours and sizes so that black appears
// as text, which lets InkIn find the extent of the letters in a grabbed image. A derived fixture
// fills in the header and first data row for the tests that read the grid as a table. Grid calls
// take column before row and count the header as row 0, while the table interface takes row before
// column and starts at the first data row.
const QColor kHeader(0xAE, 0xD3, 0x85);
const QColor kCells(0xC0, 0xC0, 0xC0);
constexpr int kColumnWidth = 93;

class StringGridTest : public testing::Test {
protected:
    // Two columns and eleven rows, the first of them the header, with no parent widget. The text
    // is set to pure black because InkIn looks for exactly that colour.
    StringGridTest() : grid(nullptr, 2, 11)
    {
        grid.setFont(ObrotkiFont());
        QPalette palette = grid.palette();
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
        // grab paints the widget into an image even while it is hidden, so these tests need no
        // window on the screen.
        const QImage image = grid.grab().toImage();
        // Starts as a null rectangle. Uniting it with the first black pixel gives just that pixel,
        // and further ones extend it.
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
    // The cell beside the one just filled in row 10 still reads as empty, so a text does not
    // spread along its row.
    EXPECT_EQ(grid.Cell(0, 10), "");
}

TEST_F(StringGridTest, TextStartsTwoPixelsIntoItsCellAndStaysInside)
{
    grid.SetCell(0, 4, "Imie gracza");
    const QRect cell = grid.CellRect(0, 4);
    // Searched one pixel beyond the cell on each side, so that text sticking out would be found
    // and fail the bounds below.
    const QRect ink = InkIn(cell.adjusted(-1, -1, 1, 1));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), cell.left() + StringGrid::kTextIndent);
    // One pixel of play, since a letter's ink may begin slightly right of where the text starts.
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
    // The area reaches a whole column width further right, across the divider and into the next
    // cell, to catch text that was not cut off.
    const QRect ink = InkIn(cell.adjusted(0, 0, kColumnWidth, 0));
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(ink.right(), cell.right());
    EXPECT_TRUE(InkIn(grid.CellRect(1, 2)).isNull());
}

} // namespace
} // namespace obrotki

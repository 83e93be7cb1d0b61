// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Errors.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "tests/support/ChangedPixels.h"

#include <gtest/gtest.h>

namespace obrotki {
namespace {

// A sheet whose tile k is one flat colour, with tile 9 marked in its corner pixel, so the
// painted view tells exactly which tile went where.
QImage FlatSheet()
{
    // Red and green alone tell the tiles apart: tile 0 is (1, 200, 0) and tile 9 is (91, 110, 63).
    // The flat blue stops at 63, so the 255 in a tile's top left pixel can't be mistaken for its
    // colour.
    QImage sheet(300, 30, QImage::Format_RGB32);
    for (int k = 0; k < 10; ++k)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                sheet.setPixel(30 * k + x, y, qRgb(10 * k + 1, 200 - 10 * k, x == 0 && y == 0 ? 255 : 7 * k));
    return sheet;
}

// The same formula as in FlatSheet, so the two must change together. It holds for a tile's pixels
// except the top left one, and the probes below keep off that pixel.
QRgb TileColour(int tile) { return qRgb(10 * tile + 1, 200 - 10 * tile, 7 * tile); }

TBoard BoardWith(std::initializer_list<std::tuple<int, int, TCell>> cells)
{
    // The braces zero the board, so a cell that isn't listed stays empty and paints nothing.
    TBoard board{};
    for (const auto& [r, c, cell] : cells)
        board.Cells[r][c] = cell;
    return board;
}

TEST(DrawBoard, CodesPickTheirTiles)
{
    struct Case { char code; int tile; };
    // Digit d takes tile d - 1, and '0' wraps round to the last one, tile 9.
    const Case cases[] = {{'0', 9}, {'1', 0}, {'5', 4}, {'9', 8}};
    BoardPainter painter(FlatSheet());
    for (const Case& c : cases) {
        QImage view = MakeBoardPicture();
        // Row 2 and column 3 differ on purpose: the sprite starts at x = 40 * 3 + 8 = 128, y = 40
        // * 2 + 8 = 88, and swapped axes would miss both probes.
        painter.DrawBoard(view, BoardWith({{2, 3, TCell{1, c.code}}}));
        EXPECT_EQ(view.pixel(40 * 3 + 8 + 15, 40 * 2 + 8 + 15), TileColour(c.tile)) << c.code;
        EXPECT_EQ(qBlue(view.pixel(40 * 3 + 8, 40 * 2 + 8)), 255) << c.code << ": tile copied 1:1 from its corner";
    }
}

TEST(DrawBoard, SpritesAndFramesSitOnTheFortyPixelPitch)
{
    BoardPainter painter(FlatSheet());
    QImage view = MakeBoardPicture();
    painter.DrawBoard(view, BoardWith({{0, 0, TCell{1, '1'}}, {0, 1, TCell{1, '2'}}, {10, 10, TCell{1, '3'}}}));
    struct Probe { int x, y; QRgb colour; const char* what; };
    // In each 40 pixel step the frame spans offsets 4 to 42 and the 30 pixel sprite offsets 8 to
    // 37, which leaves one background pixel, 43, between neighbours. The sprite's first row is
    // probed at (8, 9) because (8, 8) carries the corner mark.
    const Probe probes[] = {
        {4, 4, CellFrameColour(), "frame corner of cell (0, 0)"},
        {42, 42, CellFrameColour(), "far frame corner of cell (0, 0)"},
        {5, 5, BoardBackground(), "inside the frame, before the sprite"},
        {8, 9, TileColour(0), "first sprite pixel row"},
        {37, 37, TileColour(0), "last sprite pixel"},
        {38, 38, BoardBackground(), "after the sprite"},
        {43, 20, BoardBackground(), "the gap between two framed neighbours"},
        {44, 20, CellFrameColour(), "frame of cell (0, 1)"},
        {3, 3, BoardBackground(), "margin"},
        {404, 404, CellFrameColour(), "frame corner of cell (10, 10)"},
        {442, 442, CellFrameColour(), "far frame corner of cell (10, 10)"},
        {437, 437, TileColour(2), "last sprite pixel of cell (10, 10)"},
        {443, 443, BoardBackground(), "right and bottom margin"},
        {445, 445, BoardBackground(), "last pixel"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(view.pixel(p.x, p.y), p.colour) << p.what;
}

TEST(DrawBoard, StarAndEmptyCellsShowOnlyTheBackground)
{
    BoardPainter painter(FlatSheet());
    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    // Starting from red shows that DrawBoard repaints the whole view, margins included; a pixel it
    // left alone would break the comparison.
    view.fill(Qt::red);
    // The second cell has a digit but a zero first field, and that alone keeps it from being
    // painted.
    painter.DrawBoard(view, BoardWith({{4, 4, TCell{1, '*'}}, {6, 6, TCell{0, '7'}}}));
    QImage background = MakeBoardPicture();
    EXPECT_EQ(view, background);
}

TEST(DrawBoard, ABadCellStopsThePaintingThere)
{
    BoardPainter painter(FlatSheet());
    QImage view = MakeBoardPicture();
    try {
        painter.DrawBoard(view, BoardWith({{1, 1, TCell{1, '4'}}, {1, 2, TCell{1, 'z'}}, {1, 3, TCell{1, '4'}}}));
        // Reached only if nothing was thrown; FAIL then leaves the test, so the pixel checks below
        // don't run.
        FAIL() << "a bad cell must fail";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'z' is not a valid integer value");
    }
    // Cells of a row are painted left to right straight into the view, so a throw leaves a partly
    // painted picture behind.
    EXPECT_EQ(view.pixel(40 + 20, 40 + 20), TileColour(3)) << "the cell before is painted";
    EXPECT_EQ(view.pixel(120 + 20, 40 + 20), BoardBackground()) << "the cell after is not";
}

// Every cell holding a code, no two neighbours alike.
TBoard FullBoard()
{
    // A step right adds 7 and a step down adds 3, modulo 10, so cells that share a side differ.
    // The block at (0, 0) reads 0 7 over 3 0 and turns into 3 0 over 0 7: all four cells change.
    TBoard board{};
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            board.Cells[r][c] = TCell{1, char('0' + (r * 3 + c * 7) % 10)};
    return board;
}

// The 2 x 2 block from (row, col) turned clockwise.
TBoard TurnedBlock(TBoard board, int row, int col)
{
    auto& cells = board.Cells;
    // Saved first because the next line overwrites it; each later line then fills the cell just
    // read from.
    const TCell topLeft = cells[row][col];
    cells[row][col] = cells[row + 1][col];
    cells[row + 1][col] = cells[row + 1][col + 1];
    cells[row + 1][col + 1] = cells[row][col + 1];
    cells[row][col + 1] = topLeft;
    return board;
}

TBoard WithCell(TBoard board, int row, int col, TCell cell)
{
    board.Cells[row][col] = cell;
    return board;
}

// The square of the view covered by the cells from (row, col), `rows` by `cols` of them.
QRect CellsRect(int row, int col, int rows, int cols)
{
    // QRect takes x before y, hence the column first. One cell gives its 39 pixel frame, and each
    // further cell adds 40: the 2 by 2 block at (9, 9) starts at 364 and is 79 wide, ending at
    // 442.
    return {40 * col + 4, 40 * row + 4, 40 * (cols - 1) + 39, 40 * (rows - 1) + 39};
}

TEST(DrawChangedCells, PaintsWhatTheWholeBoardWouldAndTellsWhere)
{
    const TBoard full = FullBoard();
    // The rectangle covers the cells whose look changes, not those whose data does: a star on an
    // empty cell shows background before and after, so it reports an empty rectangle.
    const struct {
        const char* what;
        TBoard before, after;
        QRect changed;
    } cases[] = {
        {"a block turned in the corner", full, TurnedBlock(full, 0, 0), CellsRect(0, 0, 2, 2)},
        {"a block turned at the far edges", full, TurnedBlock(full, 9, 9), CellsRect(9, 9, 2, 2)},
        {"a cell emptied", full, WithCell(full, 4, 6, TCell{}), CellsRect(4, 6, 1, 1)},
        {"a cell starred", full, WithCell(full, 4, 6, TCell{1, '*'}), CellsRect(4, 6, 1, 1)},
        {"an empty cell filled", TBoard{}, WithCell(TBoard{}, 10, 0, TCell{1, '0'}), CellsRect(10, 0, 1, 1)},
        {"a board with no cell shown filled", TBoard{}, full, CellsRect(0, 0, 11, 11)},
        {"nothing changed", full, full, QRect()},
        {"an empty cell starred", TBoard{}, WithCell(TBoard{}, 2, 2, TCell{1, '*'}), QRect()},
    };
    for (const auto& change : cases) {
        BoardPainter painter(FlatSheet());
        QImage before = MakeBoardPicture();
        painter.DrawBoard(before, change.before);
        // A deep copy, so `before` stays as it was for the pixel comparison at the end.
        QImage view = before.copy();
        const QRect changed = painter.DrawChangedCells(view, change.before, change.after);
        QImage whole = MakeBoardPicture();
        painter.DrawBoard(whole, change.after);
        EXPECT_EQ(view, whole) << change.what;
        EXPECT_EQ(changed, change.changed) << change.what;
        const QRect differ = test::ChangedPixels(before, view);
        // The reported rectangle may be larger than the real difference, since a turned block
        // keeps its frames, but never smaller. The isEmpty test is needed because QRect::contains
        // is false for a null rectangle.
        EXPECT_TRUE(differ.isEmpty() || changed.contains(differ)) << change.what;
    }
}

TEST(DrawBoardFrame, PaintsFromTenToTheEdgeAndDrawBoardCoversIt)
{
    BoardPainter painter(FlatSheet());
    const TBoard board = BoardWith({{0, 0, TCell{1, '6'}}, {5, 5, TCell{1, '0'}}});
    QImage alone = MakeBoardPicture();
    painter.DrawBoard(alone, board);

    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    // Blue marks what DrawBoardFrame leaves alone: the strip left of x = 10 stays blue until
    // DrawBoard paints over it.
    view.fill(Qt::blue);
    BoardPainter::DrawBoardFrame(view);
    EXPECT_EQ(view.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(view.pixel(9, 300), qRgb(0, 0, 255));
    EXPECT_EQ(view.pixel(10, 10), BoardBackground());
    EXPECT_EQ(view.pixel(445, 445), BoardBackground());
    painter.DrawBoard(view, board);
    EXPECT_EQ(view, alone);
}

TEST(SpriteSheet, TheEmbeddedSheetLoads)
{
    const QImage sheet = LoadSpriteSheet();
    // Ten tiles of 30 pixels in one row, the layout FlatSheet copies.
    EXPECT_EQ(sheet.size(), QSize(300, 30));
}

TEST(DrawPreview, CirclesOnTheTwelvePixelPitch)
{
    QImage miniature = MakePreviewPicture();
    // Code 0 has no colour of its own and takes that of the cell painted before it, so it is
    // placed right after the red one. Centres lie at 12 * column + 9: 9, 21 and 129.
    DrawPreview(miniature, BoardWith({{0, 0, TCell{1, '2'}}, {0, 1, TCell{1, '0'}}, {10, 10, TCell{1, '3'}}}));
    EXPECT_EQ(miniature.pixel(9, 9), 0xFFFF0000u) << "red circle of code 2";
    EXPECT_EQ(miniature.pixel(21, 9), 0xFFFF0000u) << "code 0 keeps the red";
    EXPECT_EQ(miniature.pixel(129, 129), 0xFF0000FFu) << "blue circle of cell (10, 10)";
    EXPECT_EQ(miniature.pixel(4, 9), 0xFF000000u) << "black outline at the square's left edge";
    EXPECT_EQ(miniature.pixel(15, 9), 0xFF000000u) << "and at its right edge";
    // The squares cover 4 to 12 * 10 + 15 = 135, so 3 and 136 are the border pixels nearest to
    // them.
    for (int i = 0; i < kPreviewSize; ++i)
        for (int edge : {0, 3, 136, 139}) {
            ASSERT_EQ(miniature.pixel(i, edge), PreviewBackground()) << i << "," << edge;
            ASSERT_EQ(miniature.pixel(edge, i), PreviewBackground()) << edge << "," << i;
        }
}

TEST(DrawPreview, AFirstStoneIsSilverAndEmptyBoardsArePlain)
{
    QImage miniature = MakePreviewPicture();
    DrawPreview(miniature, BoardWith({{3, 3, TCell{1, '0'}}, {7, 7, TCell{1, '*'}}}));
    // With no colour drawn before it, the stone is filled like the background, so only its outline
    // at (40, 45) shows that it was painted.
    EXPECT_EQ(miniature.pixel(12 * 3 + 9, 12 * 3 + 9), PreviewBackground());
    EXPECT_EQ(miniature.pixel(12 * 3 + 4, 12 * 3 + 9), 0xFF000000u) << "the silver circle has its outline";
    DrawPreview(miniature, TBoard{});
    QImage plain = MakePreviewPicture();
    EXPECT_EQ(miniature, plain) << "a new drawing leaves no trace of the one before";
}

TEST(PreviewColour, NineColoursAndAStoneThatChangesNothing)
{
    // Entry 0 is a filler that lets the code serve as the index; the loop starts at 1.
    const QRgb expected[] = {0, 0xFF008000, 0xFFFF0000, 0xFF0000FF, 0xFFFFAAAA, 0xFFFFFF00,
                             0xFF000062, 0xFF00FF40, 0xFF74514B, 0xFF330000};
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(PreviewColour(code, 0xFF123456), expected[code]) << code;
    // The second argument is the colour in use so far. It matches none of the nine, so handing it
    // back for codes 1 to 9 would fail above.
    EXPECT_EQ(PreviewColour(0, 0xFF123456), 0xFF123456u);
}

} // namespace
} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Errors.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"

#include <gtest/gtest.h>

namespace obrotki {
namespace {

// A sheet whose tile k is one flat colour, with tile 9 marked in its corner pixel, so the
// painted view tells exactly which tile went where.
QImage FlatSheet()
{
    QImage sheet(300, 30, QImage::Format_RGB32);
    // The top left pixel of each tile has blue 255. Elsewhere blue is at most 7 x 9 = 63, so the
    // mark cannot be taken for a tile's own colour.
    for (int k = 0; k < 10; ++k)
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                sheet.setPixel(30 * k + x, y, qRgb(10 * k + 1, 200 - 10 * k, x == 0 && y == 0 ? 255 : 7 * k));
    return sheet;
}

// The same formula as in FlatSheet without the corner mark; the two must change together. Tile 4
// is (41, 160, 28).
QRgb TileColour(int tile) { return qRgb(10 * tile + 1, 200 - 10 * tile, 7 * tile); }

// Cells are given as row, then column, while pixel() takes x first, so the probes below have the
// two the other way round.
TBoard BoardWith(std::initializer_list<std::tuple<int, int, TCell>> cells)
{
    TBoard board{};
    for (const auto& [r, c, cell] : cells)
        board.Cells[r][c] = cell;
    return board;
}

TEST(DrawBoard, CodesPickTheirTiles)
{
    struct Case { char code; int tile; };
    // Codes 1 to 9 take the tile one below their number, and code 0 takes the last tile.
    const Case cases[] = {{'0', 9}, {'1', 0}, {'5', 4}, {'9', 8}};
    BoardPainter painter(FlatSheet());
    for (const Case& c : cases) {
        QImage view = MakeBoardPicture();
        painter.DrawBoard(view, BoardWith({{2, 3, TCell{1, c.code}}}));
        // Cell (2, 3) starts its sprite at x = 40 x 3 + 8 = 128 and y = 40 x 2 + 8 = 88; adding 15
        // lands in the middle of the 30-pixel tile.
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
    // Within a cell's 40 pixels the frame runs from 4 to 42 and the sprite from 8 to 37. Cell (10,
    // 10) adds 400 to each, which gives 404, 442 and 437. The first sprite probe is at (8, 9)
    // because (8, 8) holds the corner mark.
    const Probe probes[] = {
        {4, 4, kCellFrame, "frame corner of cell (0, 0)"},
        {42, 42, kCellFrame, "far frame corner of cell (0, 0)"},
        {5, 5, kBackground, "inside the frame, before the sprite"},
        {8, 9, TileColour(0), "first sprite pixel row"},
        {37, 37, TileColour(0), "last sprite pixel"},
        {38, 38, kBackground, "after the sprite"},
        {43, 20, kBackground, "the gap between two framed neighbours"},
        {44, 20, kCellFrame, "frame of cell (0, 1)"},
        {3, 3, kBackground, "margin"},
        {404, 404, kCellFrame, "frame corner of cell (10, 10)"},
        {442, 442, kCellFrame, "far frame corner of cell (10, 10)"},
        {437, 437, TileColour(2), "last sprite pixel of cell (10, 10)"},
        {443, 443, kBackground, "right and bottom margin"},
        {445, 445, kBackground, "last pixel"},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(view.pixel(p.x, p.y), p.colour) << p.what;
}

TEST(DrawBoard, StarAndEmptyCellsShowOnlyTheBackground)
{
    BoardPainter painter(FlatSheet());
    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    // Red shows any pixel that DrawBoard leaves alone: it has to paint the whole background
    // itself. The cell with '7' stays empty because its first value is 0.
    view.fill(Qt::red);
    painter.DrawBoard(view, BoardWith({{4, 4, TCell{1, '*'}}, {6, 6, TCell{0, '7'}}}));
    QImage background = MakeBoardPicture();
    EXPECT_EQ(view, background);
}

TEST(DrawBoard, ABadCellStopsThePaintingThere)
{
    BoardPainter painter(FlatSheet());
    QImage view = MakeBoardPicture();
    try {
        // Cells are painted along the row, so the fault at (1, 2) falls between a cell that is
        // already painted and one that is not reached. The view keeps what was painted until then.
        painter.DrawBoard(view, BoardWith({{1, 1, TCell{1, '4'}}, {1, 2, TCell{1, 'z'}}, {1, 3, TCell{1, '4'}}}));
        FAIL() << "a bad cell must fail";
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "'z' is not a valid integer value");
    }
    EXPECT_EQ(view.pixel(40 + 20, 40 + 20), TileColour(3)) << "the cell before is painted";
    EXPECT_EQ(view.pixel(120 + 20, 40 + 20), kBackground) << "the cell after is not";
}

TEST(DrawBoardFrame, PaintsFromTenToTheEdgeAndDrawBoardCoversIt)
{
    BoardPainter painter(FlatSheet());
    const TBoard board = BoardWith({{0, 0, TCell{1, '6'}}, {5, 5, TCell{1, '0'}}});
    QImage alone = MakeBoardPicture();
    painter.DrawBoard(alone, board);

    QImage view(kViewSize, kViewSize, QImage::Format_RGB32);
    // Blue marks what is left untouched. DrawBoardFrame starts at pixel 10 and leaves the strip
    // before it blue; DrawBoard then has to cover that strip too, or the view would differ from
    // the one drawn alone.
    view.fill(Qt::blue);
    BoardPainter::DrawBoardFrame(view);
    EXPECT_EQ(view.pixel(9, 9), qRgb(0, 0, 255));
    EXPECT_EQ(view.pixel(9, 300), qRgb(0, 0, 255));
    EXPECT_EQ(view.pixel(10, 10), kBackground);
    EXPECT_EQ(view.pixel(445, 445), kBackground);
    painter.DrawBoard(view, board);
    EXPECT_EQ(view, alone);
}

TEST(SpriteSheet, TheEmbeddedSheetLoads)
{
    const QImage sheet = LoadSpriteSheet();
    EXPECT_EQ(sheet.size(), QSize(300, 30));
}

TEST(DrawPreview, CirclesOnTheTwelvePixelPitch)
{
    QImage miniature = MakePreviewPicture();
    // A cell is 12 pixels wide and the first starts at 4, so centres lie at 9, 21 and, for cell
    // 10, 129. Code 0 has no colour of its own and takes the red of the cell drawn before it.
    DrawPreview(miniature, BoardWith({{0, 0, TCell{1, '2'}}, {0, 1, TCell{1, '0'}}, {10, 10, TCell{1, '3'}}}));
    EXPECT_EQ(miniature.pixel(9, 9), 0xFFFF0000u) << "red circle of code 2";
    EXPECT_EQ(miniature.pixel(21, 9), 0xFFFF0000u) << "code 0 keeps the red";
    EXPECT_EQ(miniature.pixel(129, 129), 0xFF0000FFu) << "blue circle of cell (10, 10)";
    EXPECT_EQ(miniature.pixel(4, 9), 0xFF000000u) << "black outline at the square's left edge";
    EXPECT_EQ(miniature.pixel(15, 9), 0xFF000000u) << "and at its right edge";
    for (int i = 0; i < kPreviewSize; ++i)
        for (int edge : {0, 3, 136, 139}) {
            ASSERT_EQ(miniature.pixel(i, edge), kPreviewBackground) << i << "," << edge;
            ASSERT_EQ(miniature.pixel(edge, i), kPreviewBackground) << edge << "," << i;
        }
}

TEST(DrawPreview, AFirstStoneIsSilverAndEmptyBoardsArePlain)
{
    QImage miniature = MakePreviewPicture();
    DrawPreview(miniature, BoardWith({{3, 3, TCell{1, '0'}}, {7, 7, TCell{1, '*'}}}));
    // With no colour before it, the stone is filled like the background, so its centre proves
    // nothing and the outline has to show that it was drawn.
    EXPECT_EQ(miniature.pixel(12 * 3 + 9, 12 * 3 + 9), kPreviewBackground);
    EXPECT_EQ(miniature.pixel(12 * 3 + 4, 12 * 3 + 9), 0xFF000000u) << "the silver circle has its outline";
    DrawPreview(miniature, TBoard{});
    QImage plain = MakePreviewPicture();
    EXPECT_EQ(miniature, plain) << "a new drawing leaves no trace of the one before";
}

TEST(PreviewColour, NineColoursAndAStoneThatChangesNothing)
{
    // Entry 0 just fills the place so that codes index the table directly. Codes 1 to 9 ignore the
    // colour passed in, and code 0 hands it back unchanged.
    const QRgb expected[] = {0, 0xFF008000, 0xFFFF0000, 0xFF0000FF, 0xFFFFAAAA, 0xFFFFFF00,
                             0xFF000062, 0xFF00FF40, 0xFF74514B, 0xFF330000};
    for (int code = 1; code <= 9; ++code)
        EXPECT_EQ(PreviewColour(code, 0xFF123456), expected[code]) << code;
    EXPECT_EQ(PreviewColour(0, 0xFF123456), 0xFF123456u);
}

} // namespace
} // namespace obrotki

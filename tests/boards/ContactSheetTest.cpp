// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The contact sheet shows each board as the board view paints it, its active junctions
// marked, and its miniature beside it.
#include "boards/BoardText.h"
#include "core/Junctions.h"
#include "draw/BoardView.h"
#include "draw/Preview.h"
#include "tests/support/TempDir.h"
#include "tools/boardtool/BoardCommands.h"
#include "tools/boardtool/ContactSheet.h"

#include <QImage>
#include <gtest/gtest.h>

#include <sstream>

namespace obrotki::boardtool {
namespace {

// Images of different formats never compare equal in Qt, so the cut piece is brought to RGB32, the
// format the expected miniature is converted to as well. RGB32 pixels also read as fully opaque.
QImage Cut(const QImage& sheet, QPoint origin, int size)
{
    return sheet.copy(origin.x(), origin.y(), size, size).convertToFormat(QImage::Format_RGB32);
}

TEST(ContactSheet, ShowsEachBoardWithItsJunctionsMarkedAndItsMiniature)
{
    test::ScopedWorkDir dir;
    std::ostringstream out, err;
    ASSERT_EQ(RunBoardTool({"sheet", OBROTKI_ONE_JUNCTION_SOURCE, "sheet.png"}, out, err), kExitOk) << err.str();
    const QImage sheet("sheet.png");
    // The 100 boards fill ten rows of tiles. With a wrong size the origins used below would mean
    // nothing, so the test stops here.
    ASSERT_EQ(sheet.size(), QSize(kSheetColumns * kSheetTileWidth, 10 * kSheetTileHeight));

    const BoardSet set = boards::ParseBoardText(boards::ReadTextFile(OBROTKI_ONE_JUNCTION_SOURCE)).Set;
    BoardPainter painter(LoadSpriteSheet());
    // The first board, one in the middle and the last one: a wrong row or column step in the sheet
    // shows up at 37 or 100 even when board 1 is right.
    for (const int number : {1, 37, 100}) {
        const TBoard& board = set.Board(number);
        QImage expected = MakeBoardPicture();
        painter.DrawBoard(expected, board);
        const QImage view = Cut(sheet, SheetViewOrigin(number), kViewSize);
        // Slots are filled from index 1, and a board of this set has one active junction, so
        // Slots[1] is the whole list.
        const QRect mark = JunctionMarkRect(FindActiveJunctions(board).Slots[1]);
        for (int y = 0; y < kViewSize; ++y)
            for (int x = 0; x < kViewSize; ++x) {
                const QRgb want = mark.contains(x, y) ? kJunctionMark : expected.pixel(x, y);
                // An ASSERT stops at the first wrong pixel; an EXPECT could report kViewSize *
                // kViewSize of them.
                ASSERT_EQ(view.pixel(x, y), want) << "board " << number << " at " << x << ", " << y;
            }

        QImage miniature = MakePreviewPicture();
        DrawPreview(miniature, board);
        EXPECT_EQ(Cut(sheet, SheetMiniatureOrigin(number), kPreviewSize), miniature.convertToFormat(QImage::Format_RGB32))
            << "board " << number;
    }
}

TEST(ContactSheet, MarksJunctionsCentredOnTheirCorners)
{
    // Junction 1 sits where cells (1, 1) and (2, 2) meet: their frames end at 82 and start at 84.
    EXPECT_EQ(JunctionMarkRect(1).center(), QPoint(82, 82));
    // Junction 64 is the last of 8 x 8. This mark covers pixels 355 to 370, whose centre QRect
    // rounds down to 362, and 362 - 82 = 280 is seven steps of 40 pixels.
    EXPECT_EQ(JunctionMarkRect(64), QRect(355, 355, 16, 16));
}

} // namespace
} // namespace obrotki::boardtool

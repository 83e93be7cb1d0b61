// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Cursor.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace obrotki {
namespace {

// Checks how the cursor moves between junctions on the 8 x 8 grid. Active builds a board with the
// named junctions switched on, junction n at Junctions[n - 1], and lets FindActiveJunctions list
// them; NextCursor and FirstCursor then work on that list. Junction 0 means there is nowhere to
// stand.
TActiveJunctions Active(std::initializer_list<int> junctions)
{
    TBoard board{};
    for (int n : junctions)
        board.Junctions[n - 1] = 1;
    return FindActiveJunctions(board);
}

// Junction n sits in row (n - 1) / 8 + 1 and column (n - 1) % 8 + 1 of the 8 x 8 corners.
TEST(Cursor, MovesToTheNearestActiveJunctionInTheStepsDirection)
{
    struct Case { std::initializer_list<int> active; int from; CursorStep step; int to; const char* why; };
    // Junction 21 is row 3, column 5. Going right, 24 is three columns away in the same row and
    // beats 30, one row and one column away; 14 and 30 are equally near, so 14 wins.
    const Case cases[] = {
        {{19, 21, 23}, 21, CursorStep::Right, 23, "the next one in the same row"},
        {{19, 21, 23}, 21, CursorStep::Left, 19, "the next one in the same row, leftwards"},
        {{5, 21, 53}, 21, CursorStep::Up, 5, "the next one in the same column"},
        {{5, 21, 53}, 21, CursorStep::Down, 53, "the next one in the same column, downwards"},
        {{21, 24, 30}, 21, CursorStep::Right, 24, "the same row wins over a closer one beyond it"},
        {{21, 30, 47}, 21, CursorStep::Right, 30, "off the row: the closest one beyond"},
        {{21, 14, 30}, 21, CursorStep::Right, 14, "a tie in distance: the lower number"},
        {{21, 12, 15}, 21, CursorStep::Up, 12, "off the column: the closest one above"},
        {{21, 19}, 21, CursorStep::Right, 21, "nothing that way: the cursor stays"},
        {{21}, 21, CursorStep::Down, 21, "the only junction"},
        {{8, 57}, 8, CursorStep::Down, 57, "from a corner to the far corner"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextCursor(Active(c.active), c.from, c.step), c.to) << c.why;
}

TEST(Cursor, StartsOnTheLowestActiveJunction)
{
    EXPECT_EQ(FirstCursor(Active({40, 9, 64})), 9);
    // With no active junction the result is 0, and a step from 0 stays at 0.
    EXPECT_EQ(FirstCursor(Active({})), 0);
    EXPECT_EQ(NextCursor(Active({}), 0, CursorStep::Left), 0);
}

} // namespace
} // namespace obrotki

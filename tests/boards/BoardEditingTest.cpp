// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The limits of a list of boards being drawn; painting, filling and taking back are tested in
// the editor's window (tests/ui/BoardEditorTest.cpp).
#include "boards/BoardEditing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace obrotki::boards {
namespace {

TEST(BoardEditing, AListHoldsOneToAHundredBoards)
{
    for (const std::size_t count : {0u, 101u})
        EXPECT_THROW(BoardEditing(std::vector<TBoard>(count, BlankBoard())), std::invalid_argument) << count;

    BoardEditing full(std::vector<TBoard>(kMaxListBoards, BlankBoard()));
    EXPECT_FALSE(full.AddBoard());
    EXPECT_FALSE(full.CanUndo()) << "a refused change is no step";

    BoardEditing one;
    EXPECT_FALSE(one.RemoveBoard());
    EXPECT_EQ(one.Count(), 1);
}

TEST(BoardEditing, OnlyTheLastChangesCanBeTakenBack)
{
    BoardEditing list;
    for (std::size_t i = 0; i < kUndoDepth + 5; ++i)
        list.ToggleJunction(1);
    std::size_t taken = 0;
    while (list.Undo())
        ++taken;
    EXPECT_EQ(taken, kUndoDepth);
    EXPECT_TRUE(list.CurrentBoard().JunctionActive(1)) << "an odd number of switches is left";
}

TEST(BoardEditing, AChangeAfterTakingBackDropsWhatCouldBeMadeAgain)
{
    BoardEditing list;
    list.Paint(3, 3, TCell{1, '5'});
    list.Undo();
    ASSERT_TRUE(list.CanRedo());
    list.Paint(4, 4, TCell{1, '6'});
    EXPECT_FALSE(list.CanRedo());
    EXPECT_EQ(list.CurrentBoard().Cells[3][3].Length, 0);
}

} // namespace
} // namespace obrotki::boards

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A list of 1 ... 100 boards being drawn: one board at a time is chosen and changed cell by cell,
// by regions of alike cells or junction by junction, every change can be taken back and made
// again, and the list says what breaks the rules of a board set (see BoardCheck.h).

#include "boards/BoardCheck.h"
#include "core/Board.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace obrotki::boards {

inline constexpr int kMaxListBoards = kBoardCount;
// The seeded shuffles that measure a board for the rules, as boardtool check measures it.
inline constexpr int kEditingShuffles = 1000;
// How many changes can be taken back; each keeps a copy of the whole list.
inline constexpr std::size_t kUndoDepth = 200;

// A board with every cell empty and no junction active.
TBoard BlankBoard();

class BoardEditing {
public:
    // A list of one blank board.
    BoardEditing();
    // `boards` holds 1 ... 100 boards; std::invalid_argument otherwise.
    explicit BoardEditing(std::vector<TBoard> boards);

    const std::vector<TBoard>& Boards() const { return boards_; }
    // A new list in place of the old one, with nothing to take back.
    void SetBoards(std::vector<TBoard> boards);
    int Count() const { return static_cast<int>(boards_.size()); }
    // The number (1 ... Count()) of the board that the changes below change.
    int Current() const { return current_; }
    const TBoard& CurrentBoard() const { return boards_[current_ - 1]; }
    // Chooses board `number`, kept within 1 ... Count(). Choosing is no change.
    void Choose(int number);

    // A stroke makes its changes one step to take back: a drag of the mouse over many cells.
    // Outside a stroke every change is a step of its own.
    void BeginStroke();
    void EndStroke();

    // Each returns whether the list changed.
    bool Paint(int row, int col, TCell cell);
    // Paints the cell and every cell joined to it by sides through cells alike to it.
    bool Fill(int row, int col, TCell cell);
    bool ToggleJunction(int n);
    // The current board becomes `board`: a board of the game's set taken as a start.
    bool Replace(const TBoard& board);
    // A blank board after the current one, which it becomes; none beyond 100.
    bool AddBoard();
    // The current board leaves the list; the last one stays.
    bool RemoveBoard();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

    // Every rule the list breaks: the rules of each board, then those that compare boards.
    std::vector<Violation> Check();
    // The rules after which a board cannot be played: a bad cell, no active junction.
    static bool IsError(Rule rule);

private:
    struct Snapshot {
        std::vector<TBoard> boards;
        int current = 1;
    };
    // Runs `change` as a step of its own unless a stroke is open; returns what it returned.
    template <typename Change> bool Step(Change change);
    void Record(Snapshot before);
    const BoardFigures& FiguresOf(int number);

    std::vector<TBoard> boards_;
    int current_ = 1;
    bool strokeOpen_ = false;
    Snapshot strokeStart_;
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    // Each board as it was last measured, with its figures, so a change measures one board again.
    struct Measured {
        TBoard board;
        BoardFigures figures;
    };
    std::vector<std::optional<Measured>> measured_;
};

} // namespace obrotki::boards

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardEditing.h"

#include "core/Junctions.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace obrotki::boards {

namespace {

// Edits a list of boards and takes edits back by means of whole-list copies. The editing methods
// hand a lambda to Step, which copies the list first and records that copy if the lambda reports a
// change. While a stroke is open Step records nothing; EndStroke compares the list with the copy
// BeginStroke took and records at most one step. Check measures the boards through a cache
// compared with their bytes, so no edit has to reset it.
void CheckCount(std::size_t count)
{
    if (count < 1 || count > static_cast<std::size_t>(kMaxListBoards))
        throw std::invalid_argument("a list of boards holds 1 to 100 boards, not " + std::to_string(count));
}

bool OnBoard(int row, int col) { return row >= 0 && row < kBoardSize && col >= 0 && col < kBoardSize; }

// Byte for byte: the figures of a board stay valid only while not one byte of it changes.
bool SameBytes(const TBoard& a, const TBoard& b) { return std::memcmp(&a, &b, sizeof(TBoard)) == 0; }

} // namespace

TBoard BlankBoard() { return TBoard{}; }

BoardEditing::BoardEditing() : BoardEditing(std::vector<TBoard>{BlankBoard()}) {}

BoardEditing::BoardEditing(std::vector<TBoard> boards)
{
    SetBoards(std::move(boards));
}

void BoardEditing::SetBoards(std::vector<TBoard> boards)
{
    // Checked before a member is touched, so a refused list leaves the old one and its undo steps
    // as they were.
    CheckCount(boards.size());
    boards_ = std::move(boards);
    current_ = 1;
    strokeOpen_ = false;
    undo_.clear();
    redo_.clear();
}

// std::clamp needs 1 <= Count(), which holds because SetBoards refuses an empty list and
// RemoveBoard keeps the last board.
void BoardEditing::Choose(int number) { current_ = std::clamp(number, 1, Count()); }

void BoardEditing::BeginStroke()
{
    // A second begin keeps the first start, so the stroke still goes back as a whole.
    if (strokeOpen_)
        return;
    strokeOpen_ = true;
    strokeStart_ = Snapshot{boards_, current_};
}

void BoardEditing::EndStroke()
{
    if (!strokeOpen_)
        return;
    strokeOpen_ = false;
    const auto& before = strokeStart_.boards;
    // Compares contents, not calls: painting a cell and painting it back within one stroke leaves
    // no step, nor does choosing another board.
    const bool changed = before.size() != boards_.size()
                         || !std::equal(before.begin(), before.end(), boards_.begin(), SameBytes);
    if (changed)
        Record(std::move(strokeStart_));
}

template <typename Change>
bool BoardEditing::Step(Change change)
{
    if (strokeOpen_)
        return change();
    Snapshot before{boards_, current_};
    const bool changed = change();
    if (changed)
        Record(std::move(before));
    return changed;
}

void BoardEditing::Record(Snapshot before)
{
    undo_.push_back(std::move(before));
    // The 201st step drops the oldest. Undo and Redo need no such limit, as they move steps
    // between the two stacks and their sum stays the same.
    if (undo_.size() > kUndoDepth)
        undo_.erase(undo_.begin());
    redo_.clear();
}

bool BoardEditing::Paint(int row, int col, TCell cell)
{
    if (!OnBoard(row, col))
        return false;
    return Step([&] {
        TCell& target = boards_[current_ - 1].Cells[row][col];
        if (target.Length == cell.Length && target.Char == cell.Char)
            return false;
        target = cell;
        return true;
    });
}

bool BoardEditing::Fill(int row, int col, TCell cell)
{
    if (!OnBoard(row, col))
        return false;
    return Step([&] {
        TBoard& board = boards_[current_ - 1];
        // A copy, since the start cell itself is overwritten before the search begins.
        const TCell alike = board.Cells[row][col];
        // Without this return painted cells would still count as alike and the loop below would
        // never end.
        if (alike == cell)
            return false;
        std::vector<CellPos> open{{row, col}};
        board.Cells[row][col] = cell;
        while (!open.empty()) {
            const CellPos at = open.back();
            open.pop_back();
            for (const CellPos step : {CellPos{-1, 0}, CellPos{1, 0}, CellPos{0, -1}, CellPos{0, 1}}) {
                const int r = at.Row + step.Row;
                const int c = at.Col + step.Col;
                if (OnBoard(r, c) && board.Cells[r][c] == alike) {
                    // Painted when pushed, not when popped: the cell no longer matches, so it
                    // enters the stack once.
                    board.Cells[r][c] = cell;
                    open.push_back({r, c});
                }
            }
        }
        return true;
    });
}

bool BoardEditing::ToggleJunction(int n)
{
    if (n < 1 || n > kJunctionCount)
        return false;
    return Step([&] {
        std::uint8_t& flag = boards_[current_ - 1].Junctions[n - 1];
        // Any nonzero flag counts as active, so 5 turns to 0 and then to 1.
        flag = flag != 0 ? 0 : 1;
        return true;
    });
}

bool BoardEditing::Replace(const TBoard& board)
{
    return Step([&] {
        if (SameBytes(boards_[current_ - 1], board))
            return false;
        boards_[current_ - 1] = board;
        return true;
    });
}

bool BoardEditing::AddBoard()
{
    if (Count() >= kMaxListBoards)
        return false;
    return Step([&] {
        // current_ counts from 1, so as an index it is the place after the current board: with
        // board 3 chosen, the blank one goes to index 3 and is board 4.
        boards_.insert(boards_.begin() + current_, BlankBoard());
        ++current_;
        return true;
    });
}

bool BoardEditing::RemoveBoard()
{
    if (Count() <= 1)
        return false;
    return Step([&] {
        boards_.erase(boards_.begin() + (current_ - 1));
        // The next board moves up into the number; after removing board 5 of 5, board 4 is chosen.
        current_ = std::min(current_, Count());
        return true;
    });
}

bool BoardEditing::Undo()
{
    // Refused during a stroke, whose start copy must stay the state before its own changes.
    if (undo_.empty() || strokeOpen_)
        return false;
    redo_.push_back(Snapshot{boards_, current_});
    boards_ = std::move(undo_.back().boards);
    current_ = undo_.back().current;
    undo_.pop_back();
    return true;
}

bool BoardEditing::Redo()
{
    if (redo_.empty() || strokeOpen_)
        return false;
    undo_.push_back(Snapshot{boards_, current_});
    boards_ = std::move(redo_.back().boards);
    current_ = redo_.back().current;
    redo_.pop_back();
    return true;
}

// The reference points into measured_, which a call for a higher number may reallocate, so Check
// copies the figures. A board that shifts to another number is measured again there.
const BoardFigures& BoardEditing::FiguresOf(int number)
{
    const std::size_t index = static_cast<std::size_t>(number - 1);
    if (measured_.size() <= index)
        measured_.resize(index + 1);
    std::optional<Measured>& measured = measured_[index];
    if (!measured || !SameBytes(measured->board, boards_[index]))
        measured = Measured{boards_[index], MeasureBoard(boards_[index], kEditingShuffles)};
    return measured->figures;
}

std::vector<Violation> BoardEditing::Check()
{
    std::vector<Violation> violations;
    std::vector<BoardFigures> figures;
    for (int number = 1; number <= Count(); ++number) {
        figures.push_back(FiguresOf(number));
        const auto found = CheckBoard(boards_[number - 1], number, figures.back());
        violations.insert(violations.end(), found.begin(), found.end());
    }
    const auto found = CheckSetRules(boards_, figures);
    violations.insert(violations.end(), found.begin(), found.end());
    return violations;
}

bool BoardEditing::IsError(Rule rule) { return rule == Rule::BadCell || rule == Rule::NoJunction; }

} // namespace obrotki::boards

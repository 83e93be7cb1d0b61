// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The solver's model of a board. Active junctions fall into groups whose blocks overlap in a
// chain; no cell belongs to two groups, so each group is solved alone and the answers add up.
// A group keeps its cells as small indices and their contents as colour numbers (equal cells,
// equal numbers), the distance of every colour from every cell to the nearest cell that wants
// that colour, and the rules that keep the search from trying a sequence of turns twice. A
// group may also hold colour tables (see BuildColourTables), which make the bound stronger.

#include "core/Solver.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace obrotki::solver {

// A turn of the junction at place Index of its group.
struct Move {
    int Index = 0;
    Direction Way = Direction::Clockwise;
};
using Moves = std::vector<Move>;

// The latest turn of a sequence and how many turns of that junction end it.
struct LastMove {
    int Index = -1;
    Direction Way = Direction::Clockwise;
    int Run = 0;

    LastMove Then(const Move& move) const { return {move.Index, move.Way, move.Index == Index ? Run + 1 : 1}; }
};

// The nodes one solve may spend, counted across its groups, and the cancel flag.
class Work {
public:
    Work(std::uint64_t budget, const std::atomic<bool>* cancel, std::atomic<std::uint64_t>* progress = nullptr)
        : budget_(budget), limit_(budget), cancel_(cancel), progress_(progress)
    {
    }

    // Counts one node; false once the current limit is reached or the solve is cancelled.
    bool Spend();
    // The next search may spend at most `nodes` more (and never beyond the budget).
    void LimitTo(std::uint64_t nodes) { limit_ = nodes_ + std::min(nodes, budget_ - nodes_); }
    bool Exhausted() const { return cancelled_ || nodes_ >= limit_; }
    bool Cancelled() const { return cancelled_; }
    std::uint64_t Nodes() const { return nodes_; }
    std::uint64_t Left() const { return budget_ - nodes_; }
    // The limit in force, for a search within a search to put back when it ends.
    std::uint64_t Limit() const { return limit_; }
    void RestoreLimit(std::uint64_t limit) { limit_ = limit; }
    // The next search may spend at most `nodes` more, and never beyond the limit in force.
    void NarrowTo(std::uint64_t nodes) { limit_ = nodes_ + std::min(nodes, limit_ - std::min(limit_, nodes_)); }

private:
    std::uint64_t nodes_ = 0;
    std::uint64_t budget_;
    std::uint64_t limit_;
    const std::atomic<bool>* cancel_;
    std::atomic<std::uint64_t>* progress_;
    bool cancelled_ = false;
};

// Numbers for cell contents, from 0: equal cells (TCell's equality), equal numbers.
class Palette {
public:
    std::uint8_t Of(const TCell& cell);
    std::size_t Count() const { return count_; }

private:
    std::array<int, 257> numbers_{}; // by Char + 1, or 0 for an empty cell; 0 = not numbered yet
    std::size_t count_ = 0;
};

class Group {
public:
    // The group of `junctions` (ascending numbers) of the problem's boards.
    Group(const std::vector<int>& junctions, const SolverProblem& problem, Palette& palette);

    int Junction(int index) const { return junctions_[static_cast<std::size_t>(index)]; }
    // The place of junction n in the group, or -1.
    int IndexOf(int n) const;
    int CellCount() const { return static_cast<int>(start_.size()); }
    int JunctionCount() const { return static_cast<int>(junctions_.size()); }
    const std::vector<std::uint8_t>& Start() const { return start_; }
    const std::vector<std::uint8_t>& Target() const { return target_; }
    // Every turn of the group's junctions, in a fixed order.
    const Moves& AllMoves() const { return moves_; }

    // Whether `move` may follow `last` in a shortest answer (see the definition).
    bool MayFollow(const Move& move, const LastMove& last) const;

    // The turns a tile of `colour` at `cell` needs at least to reach a cell of its colour.
    int Distance(std::uint8_t colour, int cell) const
    {
        return distance_[static_cast<std::size_t>(colour) * start_.size() + static_cast<std::size_t>(cell)];
    }
    int DistanceSum(const std::vector<std::uint8_t>& tiles) const;
    // How the distance sum of `tiles` changes when `move` is made.
    int SumChange(const std::uint8_t* tiles, const Move& move) const;
    void Turn(std::uint8_t* tiles, const Move& move) const;
    const std::array<std::uint8_t, 4>& BlockOf(int index) const { return blocks_[static_cast<std::size_t>(index)]; }

    // For a colour, and every set of cells its tiles may hold, the fewest tile moves that bring
    // them onto the cells that want the colour, where a turn moves as many tiles of the colour
    // as its block holds (so a table counts only the turns that move its colour's tiles). Built
    // for the colours with the fewest sets, at most `entries` sets in all, one node of `work` per
    // turn tried and at most `nodes` of them; none when the work runs out (cancelled) or the
    // group has more cells than a mask holds.
    void BuildColourTables(Work& work, std::size_t entries, std::uint64_t nodes);
    bool HasColourTables() const { return !tables_.empty(); }
    bool HasTable(std::uint8_t colour) const { return !tables_.empty() && !tables_[colour].empty(); }
    // The table's tile moves for a colour with a table, its tiles at the cells of mask `cells`.
    int TableCost(std::uint8_t colour, std::uint64_t cells) const;
    std::size_t ColourCount() const { return distance_.size() / start_.size(); }

private:
    void FindDistances(std::size_t colourCount, TurnsAllowed allowed);
    std::vector<std::uint8_t> BuildTable(std::uint8_t colour, Work& work) const;

    std::vector<int> junctions_;
    std::vector<std::array<std::uint8_t, 4>> blocks_; // cell indices, clockwise from the top-left
    std::vector<std::uint64_t> overlaps_;              // bit b of entry a: blocks a and b share a cell
    std::vector<std::uint8_t> start_;
    std::vector<std::uint8_t> target_;
    std::vector<std::uint8_t> distance_; // per colour, per cell
    int longestClockwiseRun_;
    Moves moves_;
    std::vector<std::vector<std::uint8_t>> tables_; // by colour, empty for a colour without one
};

// The groups of the problem's active junctions, each with at least one junction.
std::vector<Group> SplitIntoGroups(const SolverProblem& problem);

// A board of a group during a search, with its lower bound kept up to date turn by turn. Where
// the group has colour tables, a colour's tiles count by their table instead of their distances.
class Position {
public:
    explicit Position(const Group& group);
    // The group's cells holding `tiles` instead of the start.
    Position(const Group& group, const std::vector<std::uint8_t>& tiles);

    void Make(const Move& move);
    void Unmake(const Move& move);
    bool Solved() const { return sum_ == 0; }
    // A hash of the board, equal for equal boards, kept up to date turn by turn.
    std::uint64_t Hash() const { return hash_; }
    // At least this many turns are still needed (admissible, see the definition).
    int Bound() const;

private:
    void Lift(int cell);
    void Place(int cell);
    // The tile moves a turn of `block` leaves to be counted: the tables of its colours are taken
    // out of the total before the turn (true) and put back after it (false).
    void CountTables(const std::array<std::uint8_t, 4>& block, bool out);

    const Group& group_;
    std::vector<std::uint8_t> tiles_;
    std::vector<int> atDistance_; // how many tiles are at each distance from their colour
    int sum_ = 0;
    int farthest_ = 0;
    std::vector<std::uint64_t> cellsOf_; // by colour, the cells holding it, with colour tables only
    int tabledDistance_ = 0;             // the distance sum of the tiles whose colour has a table
    std::vector<int> tableCost_;         // by colour, its table's cost, with colour tables only
    int tableTotal_ = 0;                 // the sum of the tables' costs
    std::uint64_t hash_ = 0;
};

} // namespace obrotki::solver

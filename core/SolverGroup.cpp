// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SolverGroup.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <numeric>

namespace obrotki::solver {

namespace {

constexpr std::uint8_t kUnreachable = 255;
constexpr std::size_t kDistanceValues = 256;
constexpr std::uint64_t kCancelCheckMask = 4095; // the cancel flag is read every 4096 nodes
constexpr int kBlockCells = 4;
// The longest useful run of clockwise turns of one junction: four restore the block, and where
// counter-clockwise turns are allowed, three are one counter-clockwise turn.
constexpr int kLongestRunClockwiseOnly = 3;
constexpr int kLongestRunBothWays = 2;

// A random-looking number for a tile of `colour` at `cell` (the finaliser of splitmix64): the
// board's hash is these numbers xor-ed over its cells.
std::uint64_t TileHash(int cell, std::uint8_t colour)
{
    std::uint64_t x = static_cast<std::uint64_t>(cell) * 257 + colour + 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Where the tile at place i of a block goes.
int Destination(int i, Direction way) { return way == Direction::Clockwise ? (i + 1) % kBlockCells : (i + 3) % kBlockCells; }

// A colour table's value for the sets of cells whose cost it does not hold: no more than any
// larger cost, so still a lower bound.
constexpr std::uint8_t kBeyondTable = 255;
constexpr int kMaskCells = 64;
// A turn tried in building a colour table takes about half the time of a search node.
constexpr unsigned kTurnsPerNode = 2;

// Binomial coefficients C(n, k) for n, k up to 64, for numbering the sets of cells.
using BinomialTable = std::array<std::array<std::uint64_t, kMaskCells + 1>, kMaskCells + 1>;
constexpr BinomialTable MakeBinomials()
{
    BinomialTable c{};
    for (std::size_t n = 0; n <= kMaskCells; ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k <= n; ++k)
            c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
    }
    return c;
}
constexpr BinomialTable kBinomials = MakeBinomials();

std::uint64_t Binomial(int n, int k)
{
    return k > n ? 0 : kBinomials[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

// The number of a set of cells among all sets of as many cells (the combinatorial number
// system: C(first cell, 1) + C(second cell, 2) + ..., cells ascending).
std::size_t SetNumber(std::uint64_t cells)
{
    std::uint64_t number = 0;
    for (std::size_t k = 1; cells != 0; ++k, cells &= cells - 1)
        number += kBinomials[static_cast<std::size_t>(std::countr_zero(cells))][k]; // C(n, k) is 0 for k > n
    return static_cast<std::size_t>(number);
}

} // namespace

bool Work::Spend()
{
    if (cancelled_ || nodes_ >= limit_)
        return false;
    ++nodes_;
    if ((nodes_ & kCancelCheckMask) == 0) {
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed))
            cancelled_ = true;
        if (progress_ != nullptr) {
            progress_->store(nodes_);
            progress_->notify_all();
        }
    }
    return !cancelled_;
}

std::uint8_t Palette::Of(const TCell& cell)
{
    int& number = numbers_[cell.Length == 0 ? 0 : static_cast<unsigned char>(cell.Char) + 1];
    if (number == 0)
        number = static_cast<int>(++count_);
    return static_cast<std::uint8_t>(number - 1);
}

Group::Group(const std::vector<int>& junctions, const SolverProblem& problem, Palette& palette)
    : junctions_(junctions),
      longestClockwiseRun_(problem.Allowed == TurnsAllowed::ClockwiseOnly ? kLongestRunClockwiseOnly
                                                                          : kLongestRunBothWays)
{
    int indexOf[kBoardSize][kBoardSize];
    std::fill(&indexOf[0][0], &indexOf[0][0] + kBoardSize * kBoardSize, -1);
    for (int n : junctions_) {
        std::array<std::uint8_t, 4> block{};
        const auto cells = JunctionBlock(n);
        for (int i = 0; i < kBlockCells; ++i) {
            const CellPos p = cells[static_cast<std::size_t>(i)];
            int& index = indexOf[p.Row][p.Col];
            if (index < 0) {
                index = static_cast<int>(start_.size());
                start_.push_back(palette.Of(problem.PlayBoard.Cells[p.Row][p.Col]));
                target_.push_back(palette.Of(problem.Target.Cells[p.Row][p.Col]));
            }
            block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(index);
        }
        blocks_.push_back(block);
    }
    for (std::size_t a = 0; a < junctions_.size(); ++a) {
        std::uint64_t overlaps = 0;
        for (std::size_t b = 0; b < junctions_.size(); ++b)
            if (BlocksOverlap(junctions_[a], junctions_[b]))
                overlaps |= std::uint64_t{1} << b;
        overlaps_.push_back(overlaps);
        moves_.push_back({static_cast<int>(a), Direction::Clockwise});
        if (problem.Allowed == TurnsAllowed::BothWays)
            moves_.push_back({static_cast<int>(a), Direction::CounterClockwise});
    }
    FindDistances(palette.Count(), problem.Allowed);
}

// A breadth-first search per colour, from the cells that want it, along tile moves backwards.
void Group::FindDistances(std::size_t colourCount, TurnsAllowed allowed)
{
    const std::size_t cells = start_.size();
    std::vector<std::vector<int>> comingFrom(cells);
    for (const auto& block : blocks_)
        for (int i = 0; i < kBlockCells; ++i) {
            const auto cell = [&](int place) { return block[static_cast<std::size_t>(place)]; };
            comingFrom[cell(Destination(i, Direction::Clockwise))].push_back(cell(i));
            if (allowed == TurnsAllowed::BothWays)
                comingFrom[cell(Destination(i, Direction::CounterClockwise))].push_back(cell(i));
        }
    distance_.assign(colourCount * cells, kUnreachable);
    for (std::size_t colour = 0; colour < colourCount; ++colour) {
        std::uint8_t* distance = &distance_[colour * cells];
        std::deque<int> queue;
        for (std::size_t cell = 0; cell < cells; ++cell)
            if (target_[cell] == colour) {
                distance[cell] = 0;
                queue.push_back(static_cast<int>(cell));
            }
        for (; !queue.empty(); queue.pop_front())
            for (int from : comingFrom[static_cast<std::size_t>(queue.front())])
                if (distance[from] == kUnreachable) {
                    distance[from] = static_cast<std::uint8_t>(distance[queue.front()] + 1);
                    queue.push_back(from);
                }
    }
}

int Group::IndexOf(int n) const
{
    const auto it = std::find(junctions_.begin(), junctions_.end(), n);
    return it == junctions_.end() ? -1 : static_cast<int>(it - junctions_.begin());
}

// Pruning that keeps at least one shortest answer. Turns of one junction in a row add up to a
// quarter-turn count, made shortest by one clockwise turn, two clockwise turns, or three (one
// counter-clockwise turn where allowed); nothing else is tried. Turns of junctions whose blocks
// share no cell commute, so of two in a row only the ascending order is tried: sorting any
// answer by swapping such neighbours ends, as each swap removes one inversion.
bool Group::MayFollow(const Move& move, const LastMove& last) const
{
    if (last.Index < 0)
        return true;
    if (move.Index == last.Index) {
        if (move.Way == Direction::CounterClockwise || last.Way == Direction::CounterClockwise)
            return false;
        return last.Run < longestClockwiseRun_;
    }
    return move.Index > last.Index || ((overlaps_[static_cast<std::size_t>(move.Index)] >> last.Index) & 1) != 0;
}

int Group::DistanceSum(const std::vector<std::uint8_t>& tiles) const
{
    int sum = 0;
    for (std::size_t cell = 0; cell < tiles.size(); ++cell)
        sum += Distance(tiles[cell], static_cast<int>(cell));
    return sum;
}

int Group::SumChange(const std::uint8_t* tiles, const Move& move) const
{
    const auto& block = blocks_[static_cast<std::size_t>(move.Index)];
    int change = 0;
    for (int i = 0; i < kBlockCells; ++i) {
        const int from = block[static_cast<std::size_t>(i)];
        const int to = block[static_cast<std::size_t>(Destination(i, move.Way))];
        change += Distance(tiles[from], to) - Distance(tiles[from], from);
    }
    return change;
}

void Group::Turn(std::uint8_t* tiles, const Move& move) const
{
    const auto& b = blocks_[static_cast<std::size_t>(move.Index)];
    if (move.Way == Direction::Clockwise) {
        const std::uint8_t last = tiles[b[3]];
        tiles[b[3]] = tiles[b[2]];
        tiles[b[2]] = tiles[b[1]];
        tiles[b[1]] = tiles[b[0]];
        tiles[b[0]] = last;
    } else {
        const std::uint8_t first = tiles[b[0]];
        tiles[b[0]] = tiles[b[1]];
        tiles[b[1]] = tiles[b[2]];
        tiles[b[2]] = tiles[b[3]];
        tiles[b[3]] = first;
    }
}

void Group::BuildColourTables(Work& work, std::size_t entries, std::uint64_t nodes)
{
    const int cells = CellCount();
    if (cells > kMaskCells)
        return;
    std::vector<std::pair<std::uint64_t, std::uint8_t>> sizes; // sets of cells, colour
    for (std::size_t colour = 0; colour < ColourCount(); ++colour) {
        const auto tiles = static_cast<int>(std::count(target_.begin(), target_.end(), colour));
        if (tiles > 0)
            sizes.emplace_back(Binomial(cells, tiles), static_cast<std::uint8_t>(colour));
    }
    std::sort(sizes.begin(), sizes.end());
    tables_.assign(ColourCount(), {});
    work.NarrowTo(nodes);
    for (const auto& [sets, colour] : sizes) {
        // At most one node per two turns of every set of cells.
        const std::uint64_t cost = sets * moves_.size() / kTurnsPerNode;
        if (sets > entries || cost > nodes)
            break;
        entries -= static_cast<std::size_t>(sets);
        nodes -= cost;
        tables_[colour] = BuildTable(colour, work);
        if (tables_[colour].empty()) { // the work ran out: cancelled
            tables_.clear();
            return;
        }
    }
}

// Dijkstra from the target's set of cells of the colour, each turn taken back, costing the
// tiles of the colour in its block (1 to 4; a turn moving none leaves the set as it is).
std::vector<std::uint8_t> Group::BuildTable(std::uint8_t colour, Work& work) const
{
    std::uint64_t goal = 0;
    for (std::size_t cell = 0; cell < target_.size(); ++cell)
        if (target_[cell] == colour)
            goal |= std::uint64_t{1} << cell;
    std::vector<std::uint8_t> cost(Binomial(CellCount(), std::popcount(goal)), kBeyondTable);
    std::vector<std::uint64_t> blockMasks;
    for (const auto& block : blocks_)
        blockMasks.push_back(std::uint64_t{1} << block[0] | std::uint64_t{1} << block[1] |
                             std::uint64_t{1} << block[2] | std::uint64_t{1} << block[3]);
    const auto takeBack = [&](std::uint64_t cells, const Move& move) {
        const auto& block = blocks_[static_cast<std::size_t>(move.Index)];
        const Direction back = move.Way == Direction::Clockwise ? Direction::CounterClockwise : Direction::Clockwise;
        std::uint64_t turned = cells & ~blockMasks[static_cast<std::size_t>(move.Index)];
        for (int i = 0; i < kBlockCells; ++i)
            if ((cells >> block[static_cast<std::size_t>(i)]) & 1)
                turned |= std::uint64_t{1} << block[static_cast<std::size_t>(Destination(i, back))];
        return turned;
    };
    std::vector<std::vector<std::uint64_t>> queue(kBeyondTable); // by cost
    cost[SetNumber(goal)] = 0;
    queue[0].push_back(goal);
    unsigned tried = 0;
    for (std::size_t d = 0; d < queue.size(); ++d) {
        for (std::size_t i = 0; i < queue[d].size(); ++i) {
            const std::uint64_t cells = queue[d][i];
            if (cost[SetNumber(cells)] != d)
                continue; // reached at a lower cost since
            for (const Move& move : moves_) {
                const int moved = std::popcount(cells & blockMasks[static_cast<std::size_t>(move.Index)]);
                if (moved == 0)
                    continue;
                if (++tried % kTurnsPerNode == 0 && !work.Spend())
                    return {};
                const std::size_t reached = d + static_cast<std::size_t>(moved);
                const std::uint64_t before = takeBack(cells, move);
                std::uint8_t& known = cost[SetNumber(before)];
                if (reached < known) {
                    known = static_cast<std::uint8_t>(reached);
                    queue[reached].push_back(before);
                }
            }
        }
        std::vector<std::uint64_t>().swap(queue[d]);
    }
    return cost;
}

int Group::TableCost(std::uint8_t colour, std::uint64_t cells) const { return tables_[colour][SetNumber(cells)]; }

std::vector<Group> SplitIntoGroups(const SolverProblem& problem)
{
    const TActiveJunctions& active = problem.ActiveJunctions;
    std::vector<int> leader(static_cast<std::size_t>(active.Count));
    std::iota(leader.begin(), leader.end(), 0);
    const auto find = [&](int i) {
        while (leader[static_cast<std::size_t>(i)] != i)
            i = leader[static_cast<std::size_t>(i)] = leader[static_cast<std::size_t>(leader[static_cast<std::size_t>(i)])];
        return i;
    };
    for (int a = 0; a < active.Count; ++a)
        for (int b = a + 1; b < active.Count; ++b)
            if (BlocksOverlap(active.Slots[a + 1], active.Slots[b + 1]))
                leader[static_cast<std::size_t>(find(b))] = find(a);
    std::vector<std::vector<int>> members(static_cast<std::size_t>(active.Count));
    for (int i = 0; i < active.Count; ++i)
        members[static_cast<std::size_t>(find(i))].push_back(active.Slots[i + 1]);
    Palette palette;
    std::vector<Group> groups;
    for (const std::vector<int>& junctions : members)
        if (!junctions.empty())
            groups.emplace_back(junctions, problem, palette);
    return groups;
}

// The bound: every turn moves exactly four tiles, each one place along its block. A tile must
// end on a cell that wants its colour, at least Distance places away, and each of those places
// is a different turn; so at least the largest distance is still needed. And the turns still
// needed move the tiles at least the sum of the distances in all, four per turn: at least a
// quarter of the sum, rounded up.
//
// With colour tables: a turn moves four tiles, and a table counts only the moves of its own
// colour's tiles, so along any answer the tables' costs and the other tiles' distances add up
// to at most four per turn. A table's cost falls by at most the tiles it moves in a turn, so
// the bound still falls by at most one per turn.
Position::Position(const Group& group) : Position(group, group.Start()) {}

Position::Position(const Group& group, const std::vector<std::uint8_t>& tiles)
    : group_(group), tiles_(tiles), atDistance_(kDistanceValues, 0)
{
    if (group.HasColourTables())
        cellsOf_.assign(group.ColourCount(), 0);
    for (int cell = 0; cell < group.CellCount(); ++cell)
        Place(cell);
    tableCost_.assign(cellsOf_.size(), 0);
    for (std::size_t colour = 0; colour < cellsOf_.size(); ++colour)
        if (group.HasTable(static_cast<std::uint8_t>(colour))) {
            tableCost_[colour] = group.TableCost(static_cast<std::uint8_t>(colour), cellsOf_[colour]);
            tableTotal_ += tableCost_[colour];
        }
}

int Position::Bound() const
{
    const int moves = sum_ - tabledDistance_ + tableTotal_;
    return std::max((moves + kBlockCells - 1) / kBlockCells, farthest_);
}

void Position::CountTables(const std::array<std::uint8_t, 4>& block, bool out)
{
    std::array<std::uint8_t, kBlockCells> counted{};
    int count = 0;
    for (int cell : block) {
        const std::uint8_t colour = tiles_[static_cast<std::size_t>(cell)];
        const auto countedEnd = counted.begin() + count;
        if (!group_.HasTable(colour) || std::find(counted.begin(), countedEnd, colour) != countedEnd)
            continue;
        counted[static_cast<std::size_t>(count++)] = colour;
        if (out) {
            tableTotal_ -= tableCost_[colour];
        } else {
            tableCost_[colour] = group_.TableCost(colour, cellsOf_[colour]);
            tableTotal_ += tableCost_[colour];
        }
    }
}

void Position::Lift(int cell)
{
    const int distance = group_.Distance(tiles_[static_cast<std::size_t>(cell)], cell);
    --atDistance_[static_cast<std::size_t>(distance)];
    sum_ -= distance;
    hash_ ^= TileHash(cell, tiles_[static_cast<std::size_t>(cell)]);
    if (!cellsOf_.empty()) {
        const std::uint8_t colour = tiles_[static_cast<std::size_t>(cell)];
        cellsOf_[colour] ^= std::uint64_t{1} << cell;
        if (group_.HasTable(colour))
            tabledDistance_ -= distance;
    }
}

void Position::Place(int cell)
{
    const int distance = group_.Distance(tiles_[static_cast<std::size_t>(cell)], cell);
    ++atDistance_[static_cast<std::size_t>(distance)];
    sum_ += distance;
    hash_ ^= TileHash(cell, tiles_[static_cast<std::size_t>(cell)]);
    farthest_ = std::max(farthest_, distance);
    if (!cellsOf_.empty()) {
        const std::uint8_t colour = tiles_[static_cast<std::size_t>(cell)];
        cellsOf_[colour] ^= std::uint64_t{1} << cell;
        if (group_.HasTable(colour))
            tabledDistance_ += distance;
    }
}

void Position::Make(const Move& move)
{
    const auto& block = group_.BlockOf(move.Index);
    const bool tables = !cellsOf_.empty();
    if (tables)
        CountTables(block, true);
    for (int cell : block)
        Lift(cell);
    group_.Turn(tiles_.data(), move);
    for (int cell : block)
        Place(cell);
    if (tables)
        CountTables(block, false);
    while (farthest_ > 0 && atDistance_[static_cast<std::size_t>(farthest_)] == 0)
        --farthest_;
}

void Position::Unmake(const Move& move)
{
    Make({move.Index, move.Way == Direction::Clockwise ? Direction::CounterClockwise : Direction::Clockwise});
}

} // namespace obrotki::solver

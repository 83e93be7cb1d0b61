// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Solver.h"

#include "core/SolverGroup.h"
#include "core/Turns.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>

namespace obrotki {

namespace {

using solver::Group;
using solver::LastMove;
using solver::Move;
using solver::Moves;
using solver::Work;

// The fallback is a promise of the caller; the answer's length rests on it.
void CheckFallback(const SolverProblem& problem)
{
    std::vector<bool> active(kJunctionCount + 1, false);
    for (int slot = 1; slot <= problem.ActiveJunctions.Count; ++slot)
        active[problem.ActiveJunctions.Slots[slot]] = true;
    for (const Turn& turn : problem.Fallback) {
        if (turn.Junction < 1 || turn.Junction > kJunctionCount || !active[turn.Junction])
            throw std::invalid_argument("the fallback turns junction " + std::to_string(turn.Junction) +
                                        ", which is not active");
        if (turn.Way == Direction::CounterClockwise && problem.Allowed == TurnsAllowed::ClockwiseOnly)
            throw std::invalid_argument("the fallback turns counter-clockwise where only clockwise is allowed");
    }
    TBoard board = problem.PlayBoard;
    ApplyTurns(board, problem.Fallback);
    if (!IsSolved(board, problem.Target))
        throw std::invalid_argument("the fallback does not reach the target");
}

// --- IDA*: depth-first searches with a rising bound on the length -------------------------

constexpr int kFound = -1;
constexpr int kStopped = -2;
constexpr int kNoBound = INT_MAX;

// The boards an IDA* iteration has searched, each with the least depth it was searched at and
// the last turn before it. Reached again no shallower after the same last turn, a board has
// nothing new to give: the search from it ran with at least as many turns left and the same
// turns allowed. Boards are told apart by a 64-bit hash; a table of fixed size keeps the latest
// board of each slot.
class Transpositions {
public:
    // True when the board was searched at no greater depth in this iteration; otherwise notes it.
    bool SeenNoShallower(std::uint64_t board, const LastMove& last, int depth)
    {
        const std::uint64_t key = board ^ ContextHash(last);
        Entry& entry = entries_[key & (kEntries - 1)];
        if (entry.Key == key && entry.Iteration == iteration_ && entry.Depth <= depth)
            return true;
        entry = {key, iteration_, depth};
        return false;
    }
    void NextIteration() { ++iteration_; }

private:
    static constexpr std::size_t kEntries = std::size_t{1} << 18; // 4 MB
    struct Entry {
        std::uint64_t Key = 0;
        std::uint32_t Iteration = 0;
        int Depth = 0;
    };
    static std::uint64_t ContextHash(const LastMove& last)
    {
        const auto context = static_cast<std::uint64_t>((last.Index + 1) * 8 + last.Run * 2 +
                                                        (last.Way == Direction::Clockwise ? 0 : 1));
        return (context + 1) * 0xd6e8feb86659fd93ULL;
    }

    std::vector<Entry> entries_ = std::vector<Entry>(kEntries);
    std::uint32_t iteration_ = 1;
};

// Groups with fewer junctions are searched in too few nodes to pay for the table.
constexpr int kTranspositionJunctions = 6;

class IdaStar {
public:
    IdaStar(const Group& group, Work& work)
        : group_(group), work_(work), position_(group), tablesCost_(group.HasColourTables())
    {
    }
    // The same search, passing by boards it has already searched.
    IdaStar(const Group& group, Work& work, Transpositions& seen) : IdaStar(group, work) { seen_ = &seen; }

    struct Result {
        std::optional<Moves> Shortest; // the shortest answer below the limit, when there is one
        bool Finished = false;         // false: the work ran out before the search was done
        int Excluded = 0;              // no answer is shorter than this
    };

    // Looks for the shortest answer of fewer than `limit` turns, given that there is none of
    // fewer than `excluded`. Finished without an answer means there is none that short. Runs once.
    Result Run(int limit, int excluded = 0)
    {
        int bound = std::max(position_.Bound(), excluded);
        while (bound < limit) {
            if (seen_ != nullptr)
                seen_->NextIteration();
            const int next = Search(0, bound, LastMove{});
            if (next == kFound)
                return {path_, true, bound};
            if (next == kStopped)
                return {std::nullopt, false, bound};
            bound = next;
        }
        return {std::nullopt, true, limit};
    }

private:
    // kFound with the answer in path_, kStopped, or the least length estimate above the bound.
    int Search(int depth, int bound, const LastMove& last)
    {
        const int estimate = depth + position_.Bound();
        if (estimate > bound)
            return estimate;
        if (position_.Solved())
            return kFound;
        if (seen_ != nullptr && seen_->SeenNoShallower(position_.Hash(), last, depth))
            return kNoBound;
        int next = kNoBound;
        for (const Move& move : group_.AllMoves()) {
            if (!group_.MayFollow(move, last))
                continue;
            if (!work_.Spend() || (tablesCost_ && ChargeHalf() && !work_.Spend()))
                return kStopped;
            position_.Make(move);
            path_.push_back(move);
            const int result = Search(depth + 1, bound, last.Then(move));
            if (result == kFound)
                return kFound;
            path_.pop_back();
            position_.Unmake(move);
            if (result == kStopped)
                return kStopped;
            next = std::min(next, result);
        }
        return next;
    }

    // True on every other call: a node with colour tables counts one and a half, charged as
    // one more node for every two.
    bool ChargeHalf()
    {
        halfOwed_ = !halfOwed_;
        return !halfOwed_;
    }

    const Group& group_;
    Work& work_;
    solver::Position position_;
    Moves path_;
    Transpositions* seen_ = nullptr;
    bool tablesCost_; // with colour tables a node takes longer: it counts one and a half
    bool halfOwed_ = false; // a half node counted but not yet charged
};

// --- Beam search: the most promising boards of each length, for a short answer fast ------

struct BeamNode {
    int Parent;
    Move Step;
    LastMove Last;
    int Sum; // the distance sum of the board, 0 when solved
};

struct BeamCandidate {
    int Parent;
    Move Step;
    int Sum;
};

} // namespace

// Cleared, never shrunk, at the start of each beam search.
struct SolverWorkspace::Beam {
    std::vector<std::vector<BeamNode>> layers;
    std::vector<std::uint8_t> boards;
    std::vector<std::uint8_t> nextBoards;
    std::unordered_set<std::string> seen;
    std::vector<BeamCandidate> candidates;
    std::string key;

    // Layers beyond `depth` keep their storage for the next search.
    std::vector<BeamNode>& Layer(std::size_t depth)
    {
        if (layers.size() <= depth)
            layers.resize(depth + 1);
        return layers[depth];
    }
};

SolverWorkspace::SolverWorkspace() : beam_(std::make_unique<Beam>()) {}
SolverWorkspace::~SolverWorkspace() = default;

void SolverWorkspace::Release() { beam_ = std::make_unique<Beam>(); }

namespace {

using Beam = SolverWorkspace::Beam;

Moves PathTo(const Beam& beam, std::size_t last, int index)
{
    Moves path(last);
    for (std::size_t depth = last; depth > 0; --depth) {
        const BeamNode& node = beam.layers[depth][static_cast<std::size_t>(index)];
        path[depth - 1] = node.Step;
        index = node.Parent;
    }
    return path;
}

// Keeps the `width` boards of least distance sum at each length, never a board seen before,
// and gives the first answer of at most `maxLength` turns it meets.
std::optional<Moves> BeamSearch(const Group& group, int width, int maxLength, Work& work, Beam& beam)
{
    const std::size_t cells = static_cast<std::size_t>(group.CellCount());
    std::vector<BeamNode>& first = beam.Layer(0);
    first.assign({BeamNode{-1, {}, {}, group.DistanceSum(group.Start())}});
    beam.boards.assign(group.Start().begin(), group.Start().end());
    beam.seen.clear();
    beam.seen.emplace(beam.boards.begin(), beam.boards.end());
    for (int length = 1; length <= maxLength; ++length) {
        const std::size_t depth = static_cast<std::size_t>(length);
        const std::vector<BeamNode>& layer = beam.Layer(depth - 1);
        beam.candidates.clear();
        for (std::size_t i = 0; i < layer.size(); ++i) {
            const std::uint8_t* tiles = &beam.boards[i * cells];
            for (const Move& move : group.AllMoves()) {
                if (!group.MayFollow(move, layer[i].Last))
                    continue;
                if (!work.Spend())
                    return std::nullopt;
                beam.candidates.push_back({static_cast<int>(i), move, layer[i].Sum + group.SumChange(tiles, move)});
            }
        }
        std::stable_sort(beam.candidates.begin(), beam.candidates.end(),
                         [](const BeamCandidate& a, const BeamCandidate& b) { return a.Sum < b.Sum; });
        std::vector<BeamNode>& next = beam.Layer(depth);
        const std::vector<BeamNode>& parents = beam.layers[depth - 1]; // Layer may have moved the layers
        next.clear();
        beam.nextBoards.clear();
        for (const BeamCandidate& candidate : beam.candidates) {
            if (static_cast<int>(next.size()) == width)
                break;
            const std::uint8_t* parent = &beam.boards[static_cast<std::size_t>(candidate.Parent) * cells];
            beam.key.assign(parent, parent + cells);
            group.Turn(reinterpret_cast<std::uint8_t*>(beam.key.data()), candidate.Step);
            if (!beam.seen.insert(beam.key).second)
                continue;
            next.push_back({candidate.Parent, candidate.Step,
                            parents[static_cast<std::size_t>(candidate.Parent)].Last.Then(candidate.Step), candidate.Sum});
            beam.nextBoards.insert(beam.nextBoards.end(), beam.key.begin(), beam.key.end());
            if (candidate.Sum == 0)
                return PathTo(beam, depth, static_cast<int>(next.size()) - 1);
        }
        if (next.empty())
            return std::nullopt;
        std::swap(beam.boards, beam.nextBoards);
    }
    return std::nullopt;
}

// --- One group of overlapping junctions -----------------------------------------------------

struct GroupAnswer {
    Moves Steps;
    bool Proven = false;
};

constexpr std::uint64_t kFirstIdaShare = 8; // 1/8 of a group's work: most small groups end there
constexpr std::uint64_t kBeamShare = 4;       // then a quarter for beam searches
constexpr std::uint64_t kDetourShare = 4;   // and a quarter for shortening the best answer
constexpr std::uint64_t kMinBeamWidth = 16;
constexpr std::uint64_t kMaxBeamWidth = 1 << 16;

// Starts at the length below which an earlier search found no answer, and returns that length
// as far as this search got.
int TryIdaStar(const Group& group, Work& work, std::uint64_t nodes, GroupAnswer& best, int excluded = 0)
{
    work.LimitTo(nodes);
    std::optional<Transpositions> seen;
    if (group.JunctionCount() >= kTranspositionJunctions)
        seen.emplace();
    IdaStar search = seen ? IdaStar(group, work, *seen) : IdaStar(group, work);
    const IdaStar::Result result = search.Run(static_cast<int>(best.Steps.size()), excluded);
    if (result.Shortest)
        best.Steps = *result.Shortest;
    best.Proven = result.Finished;
    return result.Excluded;
}

// Beam searches as wide as the work allows: a beam costs its width times the turns of the
// group per length, for at most the length of the best answer so far.
void TryBeams(const Group& group, Work& work, std::uint64_t nodes, GroupAnswer& best, Beam& beam)
{
    work.LimitTo(nodes);
    const std::uint64_t start = work.Nodes();
    const std::uint64_t lowerBound = static_cast<std::uint64_t>(solver::Position(group).Bound());
    while (!work.Exhausted() && best.Steps.size() > lowerBound) {
        const std::uint64_t maxLength = best.Steps.size() - 1;
        const std::uint64_t width = (nodes - std::min(nodes, work.Nodes() - start)) / (group.AllMoves().size() * maxLength);
        if (width < kMinBeamWidth)
            return;
        std::optional<Moves> found =
            BeamSearch(group, static_cast<int>(std::min(width, kMaxBeamWidth)), static_cast<int>(maxLength), work, beam);
        if (!found)
            return;
        best.Steps = std::move(*found);
    }
}

// The fallback's turns of the group's junctions: the groups share no cell, so these alone take
// the group's cells to the target.
Moves FallbackOfGroup(const Group& group, const std::vector<Turn>& fallback, TurnsAllowed allowed)
{
    std::vector<Turn> own;
    for (const Turn& turn : fallback)
        if (group.IndexOf(turn.Junction) >= 0)
            own.push_back(turn);
    Moves moves;
    for (const Turn& turn : ShortenTurns(own, allowed))
        moves.push_back({group.IndexOf(turn.Junction), turn.Way});
    return moves;
}

// --- Detours: pieces of an answer replaced by shorter ways between their two ends ----------

constexpr std::uint64_t kPieceNodes = 20'000; // a piece whose shortest way lies beyond this stays
constexpr std::size_t kFirstPieceLength = 6;

std::vector<Turn> TurnsOf(const Group& group, const Moves& moves)
{
    std::vector<Turn> turns;
    for (const Move& move : moves)
        turns.push_back({group.Junction(move.Index), move.Way});
    return turns;
}

Moves MovesOf(const Group& group, const std::vector<Turn>& turns)
{
    Moves moves;
    for (const Turn& turn : turns)
        moves.push_back({group.IndexOf(turn.Junction), turn.Way});
    return moves;
}

// The shortest way from `from` to `to` (the boards before and after `piece`) that turns only
// the junctions `piece` turns, or `piece` itself where the search does not end within its
// nodes. The junctions fall into groups of their own, each searched alone.
std::vector<Turn> ShortestWayBetween(const TBoard& from, const TBoard& to, const std::vector<Turn>& piece,
                                     TurnsAllowed allowed, Work& work)
{
    SolverProblem between;
    between.PlayBoard = from;
    between.Target = to;
    between.Allowed = allowed;
    std::array<bool, kJunctionCount + 1> turned{};
    for (const Turn& turn : piece)
        turned[static_cast<std::size_t>(turn.Junction)] = true;
    for (int n = 1; n <= kJunctionCount; ++n)
        if (turned[static_cast<std::size_t>(n)])
            between.ActiveJunctions.Slots[static_cast<std::size_t>(++between.ActiveJunctions.Count)] = n;
    std::vector<Turn> way;
    for (const Group& group : solver::SplitIntoGroups(between)) {
        Moves steps = FallbackOfGroup(group, piece, allowed);
        const std::uint64_t limit = work.Limit();
        work.NarrowTo(kPieceNodes);
        IdaStar::Result shorter = IdaStar(group, work).Run(static_cast<int>(steps.size()));
        work.RestoreLimit(limit);
        if (shorter.Shortest)
            steps = std::move(*shorter.Shortest);
        const std::vector<Turn> turns = TurnsOf(group, steps);
        way.insert(way.end(), turns.begin(), turns.end());
    }
    return way;
}

// One pass along `line` with pieces of `length` turns, each starting halfway along the last;
// true when some piece was shortened.
bool ShortenPieces(const TBoard& start, TurnsAllowed allowed, std::size_t length, Work& work, std::vector<Turn>& line)
{
    bool shortened = false;
    TBoard at = start;
    std::size_t i = 0;
    while (i < line.size() && !work.Exhausted()) {
        const std::size_t end = std::min(line.size(), i + length);
        const auto from = line.begin() + static_cast<std::ptrdiff_t>(i);
        std::vector<Turn> piece(from, line.begin() + static_cast<std::ptrdiff_t>(end));
        TBoard to = at;
        ApplyTurns(to, piece);
        std::vector<Turn> way = ShortestWayBetween(at, to, piece, allowed, work);
        const bool last = end == line.size();
        if (way.size() < piece.size()) {
            line.erase(line.begin() + static_cast<std::ptrdiff_t>(i), line.begin() + static_cast<std::ptrdiff_t>(end));
            line.insert(line.begin() + static_cast<std::ptrdiff_t>(i), way.begin(), way.end());
            piece = std::move(way);
            shortened = true;
        }
        if (last)
            break;
        const std::size_t step = (piece.size() + 1) / 2;
        ApplyTurns(at, std::vector<Turn>(piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(step)));
        i += step;
    }
    if (shortened)
        line = ShortenTurns(line, allowed);
    return shortened;
}

// The orders in which the junctions of a region come together: by rows and by columns, from
// either end.
constexpr int kRegionOrders = 4;

int RegionKey(int junction, int order)
{
    const CellPos corner = JunctionCorner(junction);
    const int byRows = corner.Row * kBoardSize + corner.Col;
    const int byColumns = corner.Col * kBoardSize + corner.Row;
    switch (order) {
    case 0: return byRows;
    case 1: return byColumns;
    case 2: return -byRows;
    default: return -byColumns;
    }
}

// The same turns in another order with the same effect: a turn never passes a turn whose
// block overlaps its own, and among the turns free to come next the first in `order` comes
// first. Turns of one region then stand together, so that a piece of the line holds more
// turns of fewer junctions.
std::vector<Turn> Regrouped(const std::vector<Turn>& line, int order)
{
    const std::size_t count = line.size();
    std::vector<int> waitingFor(count, 0);
    std::vector<std::vector<std::size_t>> followers(count);
    for (std::size_t later = 0; later < count; ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            if (BlocksOverlap(line[earlier].Junction, line[later].Junction)) {
                followers[earlier].push_back(later);
                ++waitingFor[later];
            }
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < count; ++i)
        if (waitingFor[i] == 0)
            free.push_back(i);
    std::vector<Turn> regrouped;
    while (!free.empty()) {
        const auto first = std::min_element(free.begin(), free.end(), [&](std::size_t a, std::size_t b) {
            const int ka = RegionKey(line[a].Junction, order);
            const int kb = RegionKey(line[b].Junction, order);
            return ka != kb ? ka < kb : a < b;
        });
        const std::size_t next = *first;
        free.erase(first);
        regrouped.push_back(line[next]);
        for (std::size_t follower : followers[next])
            if (--waitingFor[follower] == 0)
                free.push_back(follower);
    }
    return regrouped;
}

// Shortens the best answer piece by piece, in each region order, with longer pieces whenever
// no pass along it shortens anything, up to one piece as long as the answer. The answer still
// takes `start` to the target: each piece is replaced by a way between the same two boards.
void RemoveDetours(const Group& group, const TBoard& start, TurnsAllowed allowed, Work& work, std::uint64_t nodes,
                   GroupAnswer& best)
{
    work.LimitTo(nodes);
    std::vector<Turn> line = TurnsOf(group, best.Steps);
    std::size_t length = kFirstPieceLength;
    while (!work.Exhausted() && length < 2 * line.size()) {
        bool shortened = false;
        for (int order = 0; order < kRegionOrders && !work.Exhausted(); ++order) {
            line = Regrouped(line, order);
            shortened = ShortenPieces(start, allowed, length, work, line) || shortened;
        }
        if (!shortened)
            length += (length + 1) / 2;
    }
    best.Steps = MovesOf(group, line);
}

// Where the best answer is this much longer than the length IDA* has ruled out, the rest of
// the work cannot close the gap (each turn more multiplies the search): it goes to detours.
constexpr int kHopelessGap = 10;

// IDA* first, which proves most groups within a small part of the work; where it does not, a
// short answer from beam searches, shortened piece by piece, and IDA* again with that answer as
// the length to beat, or more shortening where IDA* has no hope.
GroupAnswer SolveGroup(const Group& group, const SolverProblem& problem, Work& work, std::uint64_t share, Beam& beam)
{
    GroupAnswer best{FallbackOfGroup(group, problem.Fallback, problem.Allowed), false};
    if (solver::Position(group).Bound() >= static_cast<int>(best.Steps.size())) {
        best.Proven = true;
        return best;
    }
    const std::uint64_t start = work.Nodes();
    const int excluded = TryIdaStar(group, work, share / kFirstIdaShare, best);
    if (best.Proven || work.Cancelled())
        return best;
    TryBeams(group, work, share / kBeamShare, best, beam);
    if (work.Cancelled())
        return best;
    RemoveDetours(group, problem.PlayBoard, problem.Allowed, work, share / kDetourShare, best);
    if (work.Cancelled())
        return best;
    const std::uint64_t rest = share - std::min(share, work.Nodes() - start);
    if (static_cast<int>(best.Steps.size()) - excluded > kHopelessGap)
        RemoveDetours(group, problem.PlayBoard, problem.Allowed, work, rest, best);
    else
        TryIdaStar(group, work, rest, best, excluded);
    return best;
}

// Colour tables pay where IDA* of a large group runs long, on the par's budget; a hint's
// budget would go to building them. Their memory lasts the solve.
constexpr int kTableJunctions = 6;
constexpr std::uint64_t kTableMinBudget = 2'000'000;
constexpr std::size_t kTableEntries = std::size_t{1} << 21; // 2 MB per group
constexpr std::uint64_t kTableShare = 2; // at most half a group's work builds its tables

// Builds the group's colour tables where they pay, with at most a part of the group's `share`.
void BuildTablesWherePaying(Group& group, Work& work, std::uint64_t share)
{
    if (group.JunctionCount() < kTableJunctions || work.Left() < kTableMinBudget)
        return;
    work.LimitTo(share);
    group.BuildColourTables(work, kTableEntries, share / kTableShare);
}

} // namespace

Solution Solve(const SolverProblem& problem, const SolverLimits& limits)
{
    SolverWorkspace workspace;
    return Solve(problem, limits, workspace);
}

Solution Solve(const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace)
{
    CheckFallback(problem);
    std::vector<Group> groups = solver::SplitIntoGroups(problem);
    // Small groups first: they finish early and leave their unspent work to the larger ones.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.CellCount() < b.CellCount(); });
    Work work(limits.NodeBudget, limits.Cancel, limits.Progress);
    Solution solution;
    solution.ProvenShortest = true;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Group& group = groups[i];
        BuildTablesWherePaying(group, work, work.Left() / (groups.size() - i));
        const std::uint64_t share = work.Left() / (groups.size() - i);
        const GroupAnswer answer =
            SolveGroup(group, problem, work, share, workspace.BeamContainers());
        for (const Move& move : answer.Steps)
            solution.Turns.push_back({group.Junction(move.Index), move.Way});
        solution.ProvenShortest = solution.ProvenShortest && answer.Proven;
    }
    solution.Nodes = work.Nodes();
    return solution;
}

SolverProblem ProblemOfRound(const Round& round)
{
    SolverProblem problem;
    problem.PlayBoard = round.PlayBoard;
    problem.Target = round.Target;
    problem.ActiveJunctions = round.ActiveJunctions;
    problem.Allowed = round.PracticeMode ? TurnsAllowed::BothWays : TurnsAllowed::ClockwiseOnly;
    problem.Fallback = TakeBackTurns(round.ScrambleTurns, round.Turns, problem.Allowed);
    return problem;
}

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Solver.h"

#include "core/SolverGroup.h"
#include "core/Turns.h"

#include <algorithm>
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

class IdaStar {
public:
    IdaStar(const Group& group, Work& work) : group_(group), work_(work), position_(group) {}

    struct Result {
        std::optional<Moves> Shortest; // the shortest answer below the limit, when there is one
        bool Finished = false;         // false: the work ran out before the search was done
    };

    // Looks for the shortest answer of fewer than `limit` turns. Finished without an answer
    // means there is none that short. Runs once.
    Result Run(int limit)
    {
        int bound = position_.Bound();
        while (bound < limit) {
            const int next = Search(0, bound, LastMove{});
            if (next == kFound)
                return {path_, true};
            if (next == kStopped)
                return {std::nullopt, false};
            bound = next;
        }
        return {std::nullopt, true};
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
        int next = kNoBound;
        for (const Move& move : group_.AllMoves()) {
            if (!group_.MayFollow(move, last))
                continue;
            if (!work_.Spend())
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

    const Group& group_;
    Work& work_;
    solver::Position position_;
    Moves path_;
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
constexpr std::uint64_t kBeamShare = 2;     // then half of it for beam searches
constexpr std::uint64_t kMinBeamWidth = 16;
constexpr std::uint64_t kMaxBeamWidth = 1 << 16;

void TryIdaStar(const Group& group, Work& work, std::uint64_t nodes, GroupAnswer& best)
{
    work.LimitTo(nodes);
    const IdaStar::Result result = IdaStar(group, work).Run(static_cast<int>(best.Steps.size()));
    if (result.Shortest)
        best.Steps = *result.Shortest;
    best.Proven = result.Finished;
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

// IDA* first, which proves most groups within a small part of the work; where it does not, a
// short answer from beam searches, and IDA* again with that answer as the length to beat.
GroupAnswer SolveGroup(const Group& group, Moves fallback, Work& work, std::uint64_t share, Beam& beam)
{
    GroupAnswer best{std::move(fallback), false};
    if (solver::Position(group).Bound() >= static_cast<int>(best.Steps.size())) {
        best.Proven = true;
        return best;
    }
    const std::uint64_t start = work.Nodes();
    TryIdaStar(group, work, share / kFirstIdaShare, best);
    if (best.Proven || work.Cancelled())
        return best;
    TryBeams(group, work, share / kBeamShare, best, beam);
    if (work.Cancelled())
        return best;
    TryIdaStar(group, work, share - std::min(share, work.Nodes() - start), best);
    return best;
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
    Work work(limits.NodeBudget, limits.Cancel);
    Solution solution;
    solution.ProvenShortest = true;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& group = groups[i];
        const std::uint64_t share = work.Left() / (groups.size() - i);
        const GroupAnswer answer =
            SolveGroup(group, FallbackOfGroup(group, problem.Fallback, problem.Allowed), work, share,
                       workspace.BeamContainers());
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

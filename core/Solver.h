// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The solver: turns that bring a play board to its target, for a hint, a shown solution and the
// par of a scramble. Like colours are interchangeable: the answer reaches a board equal to the
// target, not each ball's own place.
//
// It always answers. The caller gives a known answer (TakeBackTurns: the player's turns and the
// scramble undone), and the solver returns nothing longer; it looks for shorter answers with
// IDA* and, where the shortest is out of reach, with a beam search and by replacing pieces of
// its best answer with shorter ways between the same boards, and says whether its answer is
// proven shortest. A par search of a large group first builds colour tables, the fewest tile
// moves of each colour, for a stronger bound on the turns still needed. The work is bounded by
// a number of search nodes, so the same problem gets the same answer on every machine; a caller
// that needs a time limit sets the cancel flag.
// A solve keeps nothing of its own between calls; the caller may lend it a SolverWorkspace,
// whose containers the next solve on the same thread reuses. Solves with workspaces of their
// own may run on threads side by side.

#include "core/Board.h"
#include "core/GameState.h"
#include "core/Junctions.h"
#include "core/TurnSequence.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace obrotki {

// About 100 ms of search on the project's machine (see docs/performance.md): enough for a hint.
constexpr std::uint64_t kHintNodeBudget = 500'000;
// Under a second (see docs/performance.md): a par for the history, computed off the window's thread.
constexpr std::uint64_t kParNodeBudget = 10'000'000;

struct SolverProblem {
    TBoard PlayBoard{};
    TBoard Target{};
    TActiveJunctions ActiveJunctions; // the turns may turn only these junctions
    TurnsAllowed Allowed = TurnsAllowed::ClockwiseOnly;
    // A known answer: turns of active junctions that take PlayBoard to Target, clockwise only
    // where only clockwise turns are allowed. Solve throws std::invalid_argument otherwise.
    std::vector<Turn> Fallback;
};

struct SolverLimits {
    std::uint64_t NodeBudget = kHintNodeBudget;
    // When set (by another thread), the solve stops soon and returns the best answer so far.
    const std::atomic<bool>* Cancel = nullptr;
    // When given, the nodes spent so far, stored (and waiters woken) whenever the cancel flag is read.
    std::atomic<std::uint64_t>* Progress = nullptr;
};

struct Solution {
    std::vector<Turn> Turns; // never more than the fallback's; empty when the board is solved
    bool ProvenShortest = false;
    std::uint64_t Nodes = 0; // the search nodes spent, at most the budget
};

// The containers of the beam search, kept from one solve to the next so that a run of hints
// does not allocate them anew each time. They hold what the largest search left: Release
// gives that memory back. One workspace serves one solve at a time.
class SolverWorkspace {
public:
    SolverWorkspace();
    ~SolverWorkspace();
    SolverWorkspace(const SolverWorkspace&) = delete;
    SolverWorkspace& operator=(const SolverWorkspace&) = delete;

    void Release();

    struct Beam;
    Beam& BeamContainers() { return *beam_; }

private:
    std::unique_ptr<Beam> beam_;
};

Solution Solve(const SolverProblem& problem, const SolverLimits& limits);
// The same answer as Solve, with the containers of `workspace`.
Solution Solve(const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace);

// The problem of the round in play: its board, target and junctions, the turns of a practice
// board (both ways) or a scored one (clockwise), and the fallback that takes the player's turns
// and the scramble back.
SolverProblem ProblemOfRound(const Round& round);

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How well and how fast the solver answers on the game's own boards, at seeded scrambles made
// as the game makes them.
//
//   obrotki_solver_bench                 Google Benchmark: one hint per iteration, per board
//   obrotki_solver_bench --table [--scrambles=N] [--boards=FIRST-LAST]
//                                        the table of docs/performance.md: per board, the hint
//                                        (both ways, hint budget) and the par (clockwise only,
//                                        par budget) of N scrambles, and the goals
//   obrotki_solver_bench --beside-par [--scrambles=N] [--boards=FIRST-LAST]
//                                        the hint's latency on the game's workers, a par
//                                        search of the same board running on its own worker
//                                        beside it: per board the p95, the worst boards, and
//                                        the goal
//
// A solve is timed from the call to its answer; the answer is the first the caller gets.

#include "core/Solver.h"
#include "core/SolverWorker.h"
#include "core/Turns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace obrotki {
namespace {

constexpr int kDefaultScrambles = 20;
constexpr int kFewJunctions = 10;       // boards with at most this many are to be proven
constexpr double kHintGoalMs = 100;     // a hint within this at the 95th percentile
constexpr double kProofGoalMs = 1000;   // a proof counts within this
constexpr double kProvenGoal = 0.95;    // of the scrambles of boards with few junctions
constexpr double kLengthGoal = 0.5;     // median answer against the reversed scramble, the rest

std::unique_ptr<BoardSet> ShippedBoards()
{
    auto boards = std::make_unique<BoardSet>();
    std::ifstream in(OBROTKI_BOARD_FILE, std::ios::binary);
    in.read(reinterpret_cast<char*>(boards.get()), sizeof(BoardSet));
    if (in.gcount() != static_cast<std::streamsize>(sizeof(BoardSet))) {
        std::fprintf(stderr, "cannot read %s\n", OBROTKI_BOARD_FILE);
        std::exit(EXIT_FAILURE);
    }
    return boards;
}

// Scramble k of board n, drawn as the game draws it, with a seed of its own.
SolverProblem ScrambleOf(const TBoard& target, int board, int k, TurnsAllowed allowed)
{
    const auto seed = static_cast<std::uint32_t>(board * 1000 + k);
    Round round;
    round.Target = target;
    round.PlayBoard = target;
    round.ActiveJunctions = FindActiveJunctions(target);
    round.PracticeMode = allowed == TurnsAllowed::BothWays;
    round.ScrambleTurns = DrawScramble(round.ActiveJunctions, seed);
    for (int n : round.ScrambleTurns)
        RotateCounterClockwise(round.PlayBoard, n);
    return ProblemOfRound(round);
}

struct Timed {
    Solution answer;
    double ms;
};

Timed TimedSolve(const SolverProblem& problem, std::uint64_t budget)
{
    const auto start = std::chrono::steady_clock::now();
    Solution answer = Solve(problem, {budget, nullptr});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {std::move(answer), took.count()};
}

double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

// --- Google Benchmark: a hint per iteration ------------------------------------------------

void Hint(benchmark::State& bench, int board)
{
    static const auto boards = ShippedBoards();
    std::vector<SolverProblem> problems;
    for (int k = 0; k < kDefaultScrambles; ++k)
        problems.push_back(ScrambleOf(boards->Board(board), board, k, TurnsAllowed::BothWays));
    std::size_t next = 0;
    double proven = 0;
    for (auto _ : bench) {
        const Solution answer = Solve(problems[next++ % problems.size()], {kHintNodeBudget, nullptr});
        proven += answer.ProvenShortest ? 1 : 0;
        benchmark::DoNotOptimize(answer.Turns.data());
    }
    bench.counters["proven"] = benchmark::Counter(proven, benchmark::Counter::kAvgIterations);
}

// --- The table -------------------------------------------------------------------------------

struct BoardFigures {
    int board;
    int junctions;
    int reversed;
    std::vector<double> hintMs, hintRatio, parMs, parRatio;
    int parProven = 0; // proven within the proof goal's time
};

BoardFigures MeasureBoard(const TBoard& target, int board, int scrambles)
{
    BoardFigures f{board, FindActiveJunctions(target).Count, 0, {}, {}, {}, {}};
    for (int k = 0; k < scrambles; ++k) {
        const SolverProblem practice = ScrambleOf(target, board, k, TurnsAllowed::BothWays);
        const SolverProblem scored = ScrambleOf(target, board, k, TurnsAllowed::ClockwiseOnly);
        f.reversed = static_cast<int>(scored.Fallback.size());
        const Timed hint = TimedSolve(practice, kHintNodeBudget);
        const Timed par = TimedSolve(scored, kParNodeBudget);
        const double reversed = std::max<double>(1, static_cast<double>(f.reversed));
        f.hintMs.push_back(hint.ms);
        f.hintRatio.push_back(static_cast<double>(hint.answer.Turns.size()) / reversed);
        f.parMs.push_back(par.ms);
        f.parRatio.push_back(static_cast<double>(par.answer.Turns.size()) / reversed);
        if (par.answer.ProvenShortest && par.ms <= kProofGoalMs)
            ++f.parProven;
    }
    return f;
}

void PrintGoals(const std::vector<BoardFigures>& all)
{
    double worstHintP95 = 0;
    int worstBoard = 0;
    int fewScrambles = 0, fewProven = 0;
    std::vector<double> restHint, restPar;
    for (const BoardFigures& f : all) {
        const double p95 = Percentile(f.hintMs, 0.95);
        if (p95 > worstHintP95) {
            worstHintP95 = p95;
            worstBoard = f.board;
        }
        if (f.junctions <= kFewJunctions) {
            fewScrambles += static_cast<int>(f.parMs.size());
            fewProven += f.parProven;
        } else {
            restHint.insert(restHint.end(), f.hintRatio.begin(), f.hintRatio.end());
            restPar.insert(restPar.end(), f.parRatio.begin(), f.parRatio.end());
        }
    }
    std::printf("\nhint p95, worst board: %.1f ms (board %d); goal %.0f ms\n", worstHintP95, worstBoard, kHintGoalMs);
    if (fewScrambles > 0)
        std::printf("boards with <= %d junctions, proven within %.0f ms: %d of %d (%.1f %%); goal %.0f %%\n",
                    kFewJunctions, kProofGoalMs, fewProven, fewScrambles, 100.0 * fewProven / fewScrambles,
                    100 * kProvenGoal);
    if (!restHint.empty())
        std::printf("boards with > %d junctions, median answer / reversed scramble: hint %.2f, par %.2f; goal %.2f\n",
                    kFewJunctions, Median(restHint), Median(restPar), kLengthGoal);
}

int PrintTable(int scrambles, int first, int last)
{
    const auto boards = ShippedBoards();
    std::printf("| Board | Junctions | Reversed | Hint p50 | Hint p95 | Hint / reversed | Par p95 | Par / reversed | "
                "Proven in 1 s |\n|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<BoardFigures> all;
    for (int n = first; n <= last; ++n) {
        const BoardFigures f = MeasureBoard(boards->Board(n), n, scrambles);
        std::printf("| %d | %d | %d | %.1f ms | %.1f ms | %.2f | %.0f ms | %.2f | %d / %d |\n", f.board, f.junctions,
                    f.reversed, Median(f.hintMs), Percentile(f.hintMs, 0.95), Median(f.hintRatio),
                    Percentile(f.parMs, 0.95), Median(f.parRatio), f.parProven, scrambles);
        std::fflush(stdout);
        all.push_back(f);
    }
    PrintGoals(all);
    return EXIT_SUCCESS;
}

// --- The hint beside a par search, on the game's workers ------------------------------------

// Waits, on the bench's thread, for a worker's answer.
class AnswerWait {
public:
    SolverWorker::Done Done()
    {
        return [this](const Solution&) {
            {
                const std::lock_guard lock(mutex_);
                answered_ = true;
            }
            condition_.notify_all();
        };
    }
    void Wait()
    {
        std::unique_lock lock(mutex_);
        condition_.wait(lock, [&] { return answered_; });
        answered_ = false;
    }

private:
    std::mutex mutex_;
    std::condition_variable condition_;
    bool answered_ = false;
};

// As the game does on a practice board: the par search starts with the board, the hint is
// asked at once, and the hint is timed from the moment it is asked to its answer on the
// worker's thread. The par search is cancelled before the next scramble, as a new board does.
int PrintHintsBesideThePar(int scrambles, int first, int last)
{
    const auto boards = ShippedBoards();
    SolverWorker hints;
    SolverWorker pars;
    AnswerWait hint;
    AnswerWait par;
    struct Worst {
        int board;
        double p95;
    };
    std::vector<Worst> all;
    std::vector<double> every;
    for (int n = first; n <= last; ++n) {
        std::vector<double> ms;
        for (int k = 0; k < scrambles; ++k) {
            const SolverWorker::CancelFlag parSearch =
                pars.Start(ScrambleOf(boards->Board(n), n, k, TurnsAllowed::ClockwiseOnly), kParNodeBudget, par.Done());
            SolverProblem practice = ScrambleOf(boards->Board(n), n, k, TurnsAllowed::BothWays);
            const auto asked = std::chrono::steady_clock::now();
            hints.Start(std::move(practice), kHintNodeBudget, hint.Done());
            hint.Wait();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - asked;
            ms.push_back(took.count());
            parSearch->store(true);
            par.Wait();
        }
        every.insert(every.end(), ms.begin(), ms.end());
        all.push_back({n, Percentile(ms, 0.95)});
    }
    std::sort(all.begin(), all.end(), [](const Worst& a, const Worst& b) { return a.p95 > b.p95; });
    std::printf("hint beside a par search, %d scrambles per board, boards %d-%d\n", scrambles, first, last);
    std::printf("all hints: median %.1f ms, p95 %.1f ms, max %.1f ms\n", Median(every), Percentile(every, 0.95),
                *std::max_element(every.begin(), every.end()));
    std::printf("worst boards by p95:");
    for (std::size_t i = 0; i < std::min<std::size_t>(5, all.size()); ++i)
        std::printf(" %d (%.1f ms)", all[i].board, all[i].p95);
    std::printf("\nhint p95, worst board: %.1f ms; goal %.0f ms\n", all.front().p95, kHintGoalMs);
    return EXIT_SUCCESS;
}

int IntOption(std::string_view argument, std::string_view name, int fallback)
{
    return argument.substr(0, name.size()) == name ? std::atoi(std::string(argument.substr(name.size())).c_str())
                                                   : fallback;
}

} // namespace
} // namespace obrotki

int main(int argc, char** argv)
{
    bool table = false;
    bool besidePar = false;
    int scrambles = obrotki::kDefaultScrambles;
    int first = 1;
    int last = obrotki::kBoardCount;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        table = table || argument == "--table";
        besidePar = besidePar || argument == "--beside-par";
        scrambles = obrotki::IntOption(argument, "--scrambles=", scrambles);
        if (argument.substr(0, 9) == "--boards=") {
            const std::string range(argument.substr(9));
            first = std::atoi(range.c_str());
            const auto dash = range.find('-');
            last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
        }
    }
    if (table)
        return obrotki::PrintTable(scrambles, first, last);
    if (besidePar)
        return obrotki::PrintHintsBesideThePar(scrambles, first, last);
    for (int n = 1; n <= obrotki::kBoardCount; ++n)
        benchmark::RegisterBenchmark(("Hint/" + std::to_string(n)).c_str(), obrotki::Hint, n)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

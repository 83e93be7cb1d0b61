// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How well and how fast the solver answers on the game's own boards, at seeded scrambles made
// as the game makes them.
//
//   obrotki_solver_bench                 Google Benchmark: one hint per iteration, per board
//   obrotki_solver_bench --table [--scrambles=N] [--boards=FIRST-LAST] [--jobs=J]
//                                [--checked=K] [--par-md=FILE]
//                                        the table of docs/performance.md: per board, the hint
//                                        (both ways, hint budget) and the par (clockwise only,
//                                        par budget) of N scrambles (50), and the goals. Every
//                                        answer is replayed; the first K scrambles (10) of boards
//                                        of up to 15 junctions are solved again by a search of
//                                        the bench's own, which no answer may beat and a proven
//                                        one must equal. J threads share the boards; FILE gets
//                                        the table of docs/par.md. Exits 1 on a wrong answer.
//   obrotki_solver_bench --beside-par [--scrambles=N] [--boards=FIRST-LAST]
//                                        the hint's latency on the game's workers, a par
//                                        search of the same board running on its own worker
//                                        beside it: per board the p95, the worst boards, and
//                                        the goal
//
// A solve is timed from the call to its answer; the answer is the first the caller gets.

#include "core/Junctions.h"
#include "core/Solver.h"
#include "core/SolverWorker.h"
#include "core/TurnSequence.h"
#include "core/Turns.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace obrotki {
namespace {

// Every scramble becomes a SolverProblem that goes to Solve under a node budget, and there are two
// ways to time that. Without --table, main registers Hint for each board and the benchmark library
// does the timing. With it, PrintTable lets MeasureBoard solve each scramble in two variants,
// prints a row from the resulting BoardFigures and hands all the rows to PrintGoals. Seeds come
// from the board and scramble numbers, so a repeated run puts the same problems to the solver.
// Goals are printed beside the figures and do not affect the exit code.
constexpr int kDefaultScrambles = 20;
constexpr int kFewJunctions = 10;       // boards with at most this many are to be proven
constexpr double kHintGoalMs = 100;     // a hint within this at the 95th percentile
constexpr double kProofGoalMs = 1000;   // a proof counts within this
constexpr double kProvenGoal = 0.95;    // of the scrambles of boards with few junctions
constexpr double kLengthGoal = 0.5;     // median answer against the reversed scramble, the rest

std::unique_ptr<BoardSet> ShippedBoards()
{
    // The file is read as the raw bytes of a BoardSet, so its layout must match the struct
    // exactly.
    auto boards = std::make_unique<BoardSet>();
    std::ifstream in(OBROTKI_BOARD_FILE, std::ios::binary);
    in.read(reinterpret_cast<char*>(boards.get()), sizeof(BoardSet));
    // A file that did not open gives a count of 0 and ends here too, so callers get a full set or
    // the process exits.
    if (in.gcount() != static_cast<std::streamsize>(sizeof(BoardSet))) {
        std::fprintf(stderr, "cannot read %s\n", OBROTKI_BOARD_FILE);
        std::exit(EXIT_FAILURE);
    }
    return boards;
}

// Scramble k of board n, drawn as the game draws it, with a seed of its own.
SolverProblem ScrambleOf(const TBoard& target, int board, int k, TurnsAllowed allowed)
{
    // Board 3, scramble 7 gets seed 3007. Seeds stay distinct between boards while k is below
    // 1000; board 1 with k = 1000 would share seed 2000 with board 2, k = 0.
    const auto seed = static_cast<std::uint32_t>(board * 1000 + k);
    Round round;
    round.Target = target;
    round.PlayBoard = target;
    round.ActiveJunctions = FindActiveJunctions(target);
    // The allowed directions reach the solver through the practice flag. The scramble does not
    // depend on it, so the same k gives both variants the same start.
    round.PracticeMode = allowed == TurnsAllowed::BothWays;
    round.ScrambleTurns = DrawScramble(round.ActiveJunctions, seed);
    // The scramble turns counter-clockwise, so the same junctions taken in reverse order and
    // turned clockwise lead back to the target, even where only clockwise turns are allowed.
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
    // The clock is read before the answer is moved into the result, so only the solve is timed.
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return {std::move(answer), took.count()};
}

// Nearest rank on a sorted copy, without interpolation. With 20 values, p = 0.95 gives 0.95 * 19 +
// 0.5 = 18.55, so index 18, the second largest. The list must hold at least one value.
double Percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

// For an even count this is the upper of the two middle values: of 20, index 10, not the mean of 9
// and 10.
double Median(std::vector<double> values) { return Percentile(std::move(values), 0.5); }

// --- Google Benchmark: a hint per iteration ------------------------------------------------

void Hint(benchmark::State& bench, int board)
{
    // Static, because the library may call this function several times for one board while it
    // settles the iteration count; the file is read once for all of them.
    static const auto boards = ShippedBoards();
    std::vector<SolverProblem> problems;
    // The problems are built before the timed loop, so scrambling is not part of the measured
    // time.
    for (int k = 0; k < kDefaultScrambles; ++k)
        problems.push_back(ScrambleOf(boards->Board(board), board, k, TurnsAllowed::BothWays));
    std::size_t next = 0;
    double proven = 0;
    for (auto _ : bench) {
        // Iterations walk through the problems in turn and wrap: the 21st solves the first again.
        // A run of fewer than 20 leaves the later ones out.
        const Solution answer = Solve(problems[next++ % problems.size()], {kHintNodeBudget, nullptr});
        proven += answer.ProvenShortest ? 1 : 0;
        benchmark::DoNotOptimize(answer.Turns.data());
    }
    // Averaged over the iterations, the count becomes a share from 0 to 1.
    bench.counters["proven"] = benchmark::Counter(proven, benchmark::Counter::kAvgIterations);
}

// --- Replaying and cross-checking the answers ---------------------------------------------

// An answer the game could not use: it misses the target, is longer than the fallback, turns a
// junction that is not active or turns back where only clockwise turns are allowed.
bool AnswerHolds(const SolverProblem& problem, const Solution& answer)
{
    if (answer.Turns.size() > problem.Fallback.size())
        return false;
    for (const Turn& turn : answer.Turns) {
        if (turn.Junction < 1 || turn.Junction > kJunctionCount || !problem.Target.JunctionActive(turn.Junction))
            return false;
        if (turn.Way == Direction::CounterClockwise && problem.Allowed == TurnsAllowed::ClockwiseOnly)
            return false;
    }
    TBoard board = problem.PlayBoard;
    ApplyTurns(board, answer.Turns);
    return IsSolved(board, problem.Target);
}

// The least number of turns by a search of its own, apart from the solver's code: breadth-first
// from both ends over whole boards (the colours of the active junctions' cells), a layer of the
// smaller side at a time, until the two sides meet. Gives up (-1) beyond `maxBoards` boards.
class ShortestByMeeting {
public:
    explicit ShortestByMeeting(const SolverProblem& problem) : problem_(problem)
    {
        bool used[kBoardSize][kBoardSize] = {};
        for (int slot = 1; slot <= problem.ActiveJunctions.Count; ++slot)
            for (const CellPos& p : JunctionBlock(problem.ActiveJunctions.Slots[static_cast<std::size_t>(slot)]))
                if (!used[p.Row][p.Col]) {
                    used[p.Row][p.Col] = true;
                    cells_.push_back(p);
                }
    }

    int Length(std::size_t maxBoards)
    {
        Side forward{{}, {Key(problem_.PlayBoard)}, 0};
        Side backward{{}, {Key(problem_.Target)}, 0};
        forward.depth.emplace(Key(problem_.PlayBoard), 0);
        backward.depth.emplace(Key(problem_.Target), 0);
        if (forward.depth.count(Key(problem_.Target)) != 0)
            return 0;
        while (!forward.layer.empty() && !backward.layer.empty()) {
            if (forward.depth.size() + backward.depth.size() > maxBoards)
                return -1;
            const bool ahead = forward.layer.size() <= backward.layer.size();
            const int met = ahead ? Expand(forward, backward, false) : Expand(backward, forward, true);
            if (met >= 0)
                return met;
        }
        return -1;
    }

private:
    struct Side {
        std::unordered_map<std::string, int> depth;
        std::vector<std::string> layer; // the boards of the last layer, as their keys
        int reached;
    };

    std::string Key(const TBoard& board) const
    {
        std::string key;
        for (const CellPos& p : cells_) {
            const TCell& cell = board.Cells[p.Row][p.Col];
            key += cell.Length == 0 ? '\0' : cell.Char;
        }
        return key;
    }

    TBoard BoardOf(const std::string& key) const
    {
        TBoard board = problem_.Target;
        for (std::size_t i = 0; i < cells_.size(); ++i)
            board.Cells[cells_[i].Row][cells_[i].Col] = key[i] == '\0' ? TCell{0, ' '} : TCell{1, key[i]};
        return board;
    }

    // One more layer of `side`, turning back where it searches from the target; the shortest
    // length through the boards where it meets `other`, or -1.
    int Expand(Side& side, const Side& other, bool fromTarget)
    {
        std::vector<std::string> next;
        int best = -1;
        for (const std::string& layerKey : side.layer) {
            const TBoard board = BoardOf(layerKey);
            for (int slot = 1; slot <= problem_.ActiveJunctions.Count; ++slot)
                for (const Direction way : {Direction::Clockwise, Direction::CounterClockwise}) {
                    if (way == Direction::CounterClockwise && problem_.Allowed == TurnsAllowed::ClockwiseOnly)
                        continue;
                    TBoard turned = board;
                    const int n = problem_.ActiveJunctions.Slots[static_cast<std::size_t>(slot)];
                    const bool clockwise = (way == Direction::Clockwise) != fromTarget;
                    clockwise ? RotateClockwise(turned, n) : RotateCounterClockwise(turned, n);
                    std::string key = Key(turned);
                    if (side.depth.count(key) != 0)
                        continue;
                    if (const auto meeting = other.depth.find(key); meeting != other.depth.end()) {
                        const int length = side.reached + 1 + meeting->second;
                        best = best < 0 ? length : std::min(best, length);
                    }
                    side.depth.emplace(key, side.reached + 1);
                    next.push_back(std::move(key));
                }
        }
        side.layer = std::move(next);
        ++side.reached;
        return best;
    }

    const SolverProblem& problem_;
    std::vector<CellPos> cells_;
};

// --- The table -------------------------------------------------------------------------------

constexpr int kDefaultTableScrambles = 50;
constexpr int kDefaultCheckedScrambles = 10;  // of each board, cross-checked where the search ends
constexpr std::size_t kMeetingBoards = 1'000'000;
constexpr int kCheckedJunctions = 15; // beyond, the independent search seldom ends

struct ParOfScramble {
    int turns;
    bool proven;
    int shortest; // by the independent search, or -1 where it gave up or was not asked
};

struct BoardFigures {
    int board = 0;
    int junctions = 0;
    int reversed = 0;
    std::vector<double> hintMs, hintRatio, parMs, parRatio;
    std::vector<ParOfScramble> pars;
    int parProven = 0; // proven within the proof goal's time
    int wrong = 0;     // answers that do not hold, or proven answers longer than the shortest
};

BoardFigures MeasureBoard(const TBoard& target, int board, int scrambles)
{
    BoardFigures f;
    f.board = board;
    f.junctions = FindActiveJunctions(target).Count;
    for (int k = 0; k < scrambles; ++k) {
        const SolverProblem practice = ScrambleOf(target, board, k, TurnsAllowed::BothWays);
        const SolverProblem scored = ScrambleOf(target, board, k, TurnsAllowed::ClockwiseOnly);
        f.reversed = static_cast<int>(scored.Fallback.size());
        const Timed hint = TimedSolve(practice, kHintNodeBudget);
        const Timed par = TimedSolve(scored, kParNodeBudget);
        f.wrong += AnswerHolds(practice, hint.answer) ? 0 : 1;
        f.wrong += AnswerHolds(scored, par.answer) ? 0 : 1;
        const double reversed = std::max<double>(1, static_cast<double>(f.reversed));
        f.hintMs.push_back(hint.ms);
        f.hintRatio.push_back(static_cast<double>(hint.answer.Turns.size()) / reversed);
        f.parMs.push_back(par.ms);
        f.parRatio.push_back(static_cast<double>(par.answer.Turns.size()) / reversed);
        if (par.answer.ProvenShortest && par.ms <= kProofGoalMs)
            ++f.parProven;
        const int turns = static_cast<int>(par.answer.Turns.size());
        f.pars.push_back({turns, par.answer.ProvenShortest, -1});
    }
    return f;
}

// After the timed solves, so that it slows none of them: the shortest length of the first
// `checked` scrambles of a board by the independent search, which no answer may beat and a
// proven answer must equal.
void CrossCheck(const TBoard& target, int checked, BoardFigures& f)
{
    if (f.junctions > kCheckedJunctions)
        return;
    for (int k = 0; k < std::min(checked, static_cast<int>(f.pars.size())); ++k) {
        ParOfScramble& par = f.pars[static_cast<std::size_t>(k)];
        const SolverProblem scored = ScrambleOf(target, f.board, k, TurnsAllowed::ClockwiseOnly);
        par.shortest = ShortestByMeeting(scored).Length(kMeetingBoards);
        if (par.shortest >= 0 && (par.turns < par.shortest || (par.proven && par.turns != par.shortest)))
            ++f.wrong;
    }
}

// The junction counts the goals are set for, and the share of scrambles to be proven.
struct ProofGoal {
    int fewest, most;
    double share;
};
constexpr ProofGoal kProofGoals[] = {{1, 10, 0.99}, {11, 15, 0.90}, {16, 20, 0.50}, {21, kJunctionCount, 0}};
constexpr double kLargeLengthGoal = 0.7; // median answer against the reversed scramble, 21 junctions and more

void PrintGoals(const std::vector<BoardFigures>& all)
{
    double worstHintP95 = 0;
    int worstBoard = 0;
    int wrong = 0;
    std::vector<double> restHint, restPar, largePar, checkedPar, checkedShortest;
    int checkedProven = 0, checkedTotal = 0;
    for (const BoardFigures& f : all) {
        const double p95 = Percentile(f.hintMs, 0.95);
        if (p95 > worstHintP95) {
            worstHintP95 = p95;
            worstBoard = f.board;
        }
        wrong += f.wrong;
        if (f.junctions > kFewJunctions) {
            restHint.insert(restHint.end(), f.hintRatio.begin(), f.hintRatio.end());
            restPar.insert(restPar.end(), f.parRatio.begin(), f.parRatio.end());
        }
        if (f.junctions > 20)
            largePar.insert(largePar.end(), f.parRatio.begin(), f.parRatio.end());
        for (const ParOfScramble& par : f.pars)
            if (par.shortest >= 0) {
                ++checkedTotal;
                checkedProven += par.proven ? 1 : 0;
                checkedPar.push_back(par.turns / std::max(1.0, double(f.reversed)));
                checkedShortest.push_back(par.shortest / std::max(1.0, double(f.reversed)));
            }
    }
    std::printf("\nanswers replayed: %d wrong (missing the target, too long, turning what they may not, or proven "
                "but longer than the independent search's shortest)\n",
                wrong);
    if (checkedTotal > 0)
        std::printf("cross-checked by the independent search: %d scrambles (%d proven by the solver); median par / "
                    "reversed %.3f against the shortest's %.3f\n",
                    checkedTotal, checkedProven, Median(checkedPar), Median(checkedShortest));
    std::printf("hint p95, worst board: %.1f ms (board %d); goal %.0f ms\n", worstHintP95, worstBoard, kHintGoalMs);
    for (const ProofGoal& goal : kProofGoals) {
        int scrambles = 0, proven = 0;
        for (const BoardFigures& f : all)
            if (f.junctions >= goal.fewest && f.junctions <= goal.most) {
                scrambles += static_cast<int>(f.parMs.size());
                proven += f.parProven;
            }
        if (scrambles > 0)
            std::printf("%d-%d junctions, par proven within %.0f ms: %d of %d (%.1f %%); goal %.0f %%\n", goal.fewest,
                        std::min(goal.most, 36), kProofGoalMs, proven, scrambles, 100.0 * proven / scrambles,
                        100 * goal.share);
    }
    if (!restHint.empty())
        std::printf("boards with > %d junctions, median answer / reversed scramble: hint %.2f, par %.2f; goal %.2f\n",
                    kFewJunctions, Median(restHint), Median(restPar), kLengthGoal);
    if (!largePar.empty())
        std::printf("boards with 21 junctions or more, median par / reversed scramble: %.2f; goal %.2f\n",
                    Median(largePar), kLargeLengthGoal);
}

// docs/par.md: per board the median par over the scrambles, "<=" where the scramble at the
// median was not proven shortest.
void WriteParTable(const std::vector<BoardFigures>& all, int scrambles, const std::string& path)
{
    std::ofstream out(path);
    out << "| Board | Junctions | Reversed | Par (median) | Proven | Fewest - most |\n"
        << "|---:|---:|---:|---:|---:|---:|\n";
    for (const BoardFigures& f : all) {
        std::vector<ParOfScramble> pars = f.pars;
        std::stable_sort(pars.begin(), pars.end(), [](const ParOfScramble& a, const ParOfScramble& b) {
            return a.turns != b.turns ? a.turns < b.turns : a.proven > b.proven;
        });
        const ParOfScramble& median = pars[(pars.size() - 1) / 2];
        int proven = 0;
        for (const ParOfScramble& par : pars)
            proven += par.proven ? 1 : 0;
        out << "| " << f.board << " | " << f.junctions << " | " << f.reversed << " | " << (median.proven ? "" : "≤ ")
            << median.turns << " | " << proven << " / " << scrambles << " | " << pars.front().turns << " - "
            << pars.back().turns << " |\n";
    }
}

// The boards are shared among `jobs` threads, each solving one scramble at a time, as the
// game's par worker does; the table is printed in board order when all are done.
int PrintTable(int scrambles, int checked, int first, int last, int jobs, const std::string& parTable)
{
    const auto boards = ShippedBoards();
    std::vector<BoardFigures> all(static_cast<std::size_t>(last - first + 1));
    std::atomic<int> next{first};
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, jobs); ++j)
        threads.emplace_back([&] {
            for (int n = next++; n <= last; n = next++)
                all[static_cast<std::size_t>(n - first)] = MeasureBoard(boards->Board(n), n, scrambles);
        });
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
    next = first;
    for (int j = 0; j < std::max(1, jobs); ++j)
        threads.emplace_back([&] {
            for (int n = next++; n <= last; n = next++)
                CrossCheck(boards->Board(n), checked, all[static_cast<std::size_t>(n - first)]);
        });
    for (std::thread& thread : threads)
        thread.join();
    std::printf("| Board | Junctions | Reversed | Hint p50 | Hint p95 | Hint / reversed | Par p95 | Par / reversed | "
                "Proven in 1 s |\n|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const BoardFigures& f : all)
        std::printf("| %d | %d | %d | %.1f ms | %.1f ms | %.2f | %.0f ms | %.2f | %d / %d |\n", f.board, f.junctions,
                    f.reversed, Median(f.hintMs), Percentile(f.hintMs, 0.95), Median(f.hintRatio),
                    Percentile(f.parMs, 0.95), Median(f.parRatio), f.parProven, scrambles);
    PrintGoals(all);
    if (!parTable.empty())
        WriteParTable(all, scrambles, parTable);
    int wrong = 0;
    for (const BoardFigures& f : all)
        wrong += f.wrong;
    return wrong == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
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

// An argument that does not start with the name gives back the fallback. main passes the current
// value as the fallback, so unrelated arguments leave the setting as it was.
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
    int scrambles = 0;
    int checked = obrotki::kDefaultCheckedScrambles;
    int jobs = 1;
    std::string parTable;
    int first = 1;
    int last = obrotki::kBoardCount;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        table = table || argument == "--table";
        besidePar = besidePar || argument == "--beside-par";
        scrambles = obrotki::IntOption(argument, "--scrambles=", scrambles);
        checked = obrotki::IntOption(argument, "--checked=", checked);
        jobs = obrotki::IntOption(argument, "--jobs=", jobs);
        if (argument.substr(0, 9) == "--par-md=")
            parTable = std::string(argument.substr(9));
        if (argument.substr(0, 9) == "--boards=") {
            const std::string range(argument.substr(9));
            first = std::atoi(range.c_str());
            const auto dash = range.find('-');
            last = dash == std::string::npos ? first : std::atoi(range.c_str() + dash + 1);
        }
    }
    if (table)
        return obrotki::PrintTable(scrambles > 0 ? scrambles : obrotki::kDefaultTableScrambles, checked, first, last,
                                   jobs, parTable);
    if (besidePar)
        return obrotki::PrintHintsBesideThePar(scrambles > 0 ? scrambles : obrotki::kDefaultScrambles, first, last);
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

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Solver.h"
#include "core/SolverGroup.h"
#include "core/TurnSequence.h"
#include "core/Turns.h"
#include "tests/support/BoardFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace obrotki {
namespace {

using test::NumberedBoard;

// Tests the rewriting of turn sequences, the solver, and the bound its search prunes with. The
// usual path starts from a target: Scrambled makes it into a problem whose fallback undoes what
// was turned, Solve answers within a node budget, and ExpectValidAnswer replays that answer on the
// board. Several tests go further and compare answers marked as proven with the length an
// independent breadth-first search finds, over whole boards or over one group's cells. Targets and
// scrambles are drawn from fixed seeds, so a failure can be repeated. The later tests read the
// shipped boards and cover lent workspaces, cancelling from another thread and refused fallbacks.
constexpr auto kCw = Direction::Clockwise;
constexpr auto kCcw = Direction::CounterClockwise;
// Small enough for the sanitizer run: a few milliseconds per solve in a normal build.
constexpr std::uint64_t kTestNodeBudget = 20'000;


// The problem of `target` after the scramble's counter-clockwise turns and the player's turns.
SolverProblem Scrambled(const TBoard& target, const std::vector<int>& scramble, TurnsAllowed allowed,
                        const std::vector<Turn>& playerTurns = {})
{
    // The play board starts as a copy of the target, so with no scramble and no player turns the
    // problem is already solved and there is nothing to take back.
    SolverProblem problem;
    problem.Target = target;
    problem.ActiveJunctions = FindActiveJunctions(target);
    problem.Allowed = allowed;
    problem.PlayBoard = target;
    // The order here must mirror TakeBackTurns: the scramble is turned first and the player's
    // turns after it, so the fallback has to undo the player's turns first.
    for (int n : scramble)
        RotateCounterClockwise(problem.PlayBoard, n);
    ApplyTurns(problem.PlayBoard, playerTurns);
    // Under ClockwiseOnly a clockwise player turn cannot be undone by one turn back, so the
    // fallback can hold more turns than were made.
    problem.Fallback = TakeBackTurns(scramble, playerTurns, allowed);
    return problem;
}

// Checks what every answer must be: it reaches the target, is no longer than the fallback and
// turns only what it may.
void ExpectValidAnswer(const SolverProblem& problem, const Solution& solution, std::uint64_t budget,
                       const std::string& what)
{
    // Replays the answer on a copy, so the check rests on the turn functions and not on what the
    // solver reports about itself.
    TBoard board = problem.PlayBoard;
    ApplyTurns(board, solution.Turns);
    EXPECT_TRUE(IsSolved(board, problem.Target)) << what << ": the answer does not reach the target";
    // The fallback is an answer that already works, so a longer one would be worse than no search
    // at all. This must hold for unproven and cancelled solves too.
    EXPECT_LE(solution.Turns.size(), problem.Fallback.size()) << what;
    EXPECT_LE(solution.Nodes, budget) << what;
    for (const Turn& turn : solution.Turns) {
        // Junctions are looked up in the target, the same board from which Scrambled finds the
        // active ones.
        EXPECT_TRUE(problem.Target.JunctionActive(turn.Junction)) << what << ": junction " << turn.Junction;
        if (problem.Allowed == TurnsAllowed::ClockwiseOnly) {
            EXPECT_EQ(turn.Way, kCw) << what;
        }
    }
}

TEST(TurnSequences, TakeBackUndoesThePlayerFirstThenTheScrambleInReverse)
{
    const std::vector<int> scramble = {3, 12, 3};
    const std::vector<Turn> player = {{12, kCw}, {20, kCcw}};
    // The player's last turn, 20 counter-clockwise, is undone first by 20 clockwise, then 12
    // clockwise by 12 counter-clockwise. The three scramble turns went counter-clockwise, so each
    // comes back as one clockwise turn: five in all.
    EXPECT_EQ(TakeBackTurns(scramble, player, TurnsAllowed::BothWays),
              (std::vector<Turn>{{20, kCw}, {12, kCcw}, {3, kCw}, {12, kCw}, {3, kCw}}));
    // With clockwise turns alone, undoing 12 clockwise takes three more of the same, since four
    // quarter turns are a full circle. Three for the player and three for the scramble make six.
    EXPECT_EQ(TakeBackTurns(scramble, {{12, kCw}}, TurnsAllowed::ClockwiseOnly),
              (std::vector<Turn>{{12, kCw}, {12, kCw}, {12, kCw}, {3, kCw}, {12, kCw}, {3, kCw}}));
}

TEST(TurnSequences, ShortenMergesTurnsAcrossJunctionsThatDoNotOverlap)
{
    struct Case {
        const char* what;
        std::vector<Turn> turns;
        TurnsAllowed allowed;
        std::vector<Turn> shortened;
    };
    const TurnsAllowed cwOnly = TurnsAllowed::ClockwiseOnly;
    const TurnsAllowed both = TurnsAllowed::BothWays;
    // Junctions are numbered in rows of eight, so 6 is right of 5 and 10 lies diagonally below 1.
    // Blocks that share a cell do not commute, and turns may be merged past another junction only
    // when the blocks are apart. For 5, 30, 5, 5, 5 clockwise, the four turns of 5 meet across 30
    // and vanish, which leaves 30 alone.
    const Case cases[] = {
        {"four turns vanish", {{5, kCw}, {5, kCw}, {5, kCw}, {5, kCw}}, cwOnly, {}},
        {"three clockwise are one back", {{5, kCw}, {5, kCw}, {5, kCw}}, both, {{5, kCcw}}},
        {"three clockwise stay where only clockwise is allowed", {{5, kCw}, {5, kCw}, {5, kCw}}, cwOnly,
         {{5, kCw}, {5, kCw}, {5, kCw}}},
        {"two back are two forward", {{5, kCcw}, {5, kCcw}}, both, {{5, kCw}, {5, kCw}}},
        {"a turn and its inverse vanish", {{5, kCw}, {5, kCcw}}, both, {}},
        {"across a junction whose block is apart", {{5, kCw}, {30, kCw}, {5, kCw}, {5, kCw}, {5, kCw}}, cwOnly,
         {{30, kCw}}},
        {"not across an overlapping block", {{5, kCw}, {6, kCw}, {5, kCcw}}, both, {{5, kCw}, {6, kCw}, {5, kCcw}}},
        {"diagonal neighbours overlap", {{1, kCw}, {10, kCw}, {1, kCcw}}, both, {{1, kCw}, {10, kCw}, {1, kCcw}}},
    };
    for (const Case& c : cases) {
        // Compares the exact sequence, so the order of the turns that remain and the way chosen
        // for a half turn are part of what is checked.
        EXPECT_EQ(ShortenTurns(c.turns, c.allowed), c.shortened) << c.what;
        TBoard direct = NumberedBoard({});
        TBoard shortened = direct;
        // Replays both sequences from the same board. This tests the table itself: an expected
        // value that changed the outcome would fail here even if ShortenTurns returned it.
        ApplyTurns(direct, c.turns);
        ApplyTurns(shortened, c.shortened);
        EXPECT_TRUE(direct == shortened) << c.what;
    }
}

TEST(Solver, SmallBoardsGetTheirKnownShortestAnswers)
{
    struct Case {
        const char* what;
        std::vector<int> junctions;
        std::vector<int> scramble;
        TurnsAllowed allowed;
        std::vector<Turn> answer;
    };
    const TurnsAllowed cwOnly = TurnsAllowed::ClockwiseOnly;
    const TurnsAllowed both = TurnsAllowed::BothWays;
    // Scrambles turn counter-clockwise, so one scramble turn is answered by one clockwise turn.
    // Three on junction 28 need three clockwise turns or, where both ways are allowed, a single
    // one back. After 28 then 29 the answer starts with 29, because their blocks overlap. A half
    // turn could go either way round; the table expects the clockwise form.
    const Case cases[] = {
        {"a solved board", {28}, {}, cwOnly, {}},
        {"one turn", {28}, {28}, cwOnly, {{28, kCw}}},
        {"one turn among others", {1, 28, 64}, {28}, both, {{28, kCw}}},
        {"three turns of one junction", {28}, {28, 28, 28}, cwOnly, {{28, kCw}, {28, kCw}, {28, kCw}}},
        {"three turns are one back", {28}, {28, 28, 28}, both, {{28, kCcw}}},
        {"two overlapping junctions in reverse", {28, 29}, {28, 29}, cwOnly, {{29, kCw}, {28, kCw}}},
        {"a half turn", {28, 29}, {29, 29}, both, {{29, kCw}, {29, kCw}}},
    };
    for (const Case& c : cases) {
        const SolverProblem problem = Scrambled(NumberedBoard(c.junctions), c.scramble, c.allowed);
        // The second limit is the cancel flag; null means that nothing can stop this solve from
        // outside.
        const Solution solution = Solve(problem, {kTestNodeBudget, nullptr});
        EXPECT_EQ(solution.Turns, c.answer) << c.what;
        // A right answer is not enough on boards this small: the solver must also have finished
        // its proof within the budget.
        EXPECT_TRUE(solution.ProvenShortest) << c.what;
        ExpectValidAnswer(problem, solution, kTestNodeBudget, c.what);
    }
}

TEST(Solver, LikeColoursAreInterchangeable)
{
    // Junction 28's block holds red and blue on its diagonals: three quarter turns look like one.
    TBoard target = NumberedBoard({28});
    const auto block = JunctionBlock(28);
    for (int i = 0; i < 4; ++i)
        target.Cells[block[i].Row][block[i].Col] = TCell{1, i % 2 == 0 ? '2' : '3'};
    // The fallback holds three clockwise turns. Each quarter turn just swaps the two colours, so
    // one turn already restores the look of the target, and a solver that told equal cells apart
    // would miss it.
    const SolverProblem problem = Scrambled(target, {28, 28, 28}, TurnsAllowed::ClockwiseOnly);
    const Solution solution = Solve(problem, {kTestNodeBudget, nullptr});
    EXPECT_EQ(solution.Turns, (std::vector<Turn>{{28, kCw}}));
    EXPECT_TRUE(solution.ProvenShortest);
}

// The least number of turns by breadth-first search over whole boards.
int ShortestByBreadthFirst(const SolverProblem& problem)
{
    // Makes a board comparable as a string. The separator keeps neighbouring texts from running
    // together: without it "1" next to "12" would read the same as "11" next to "2". The outermost
    // rows and columns are left out.
    const auto key = [](const TBoard& board) {
        std::string k;
        for (int r = 1; r < kBoardSize - 1; ++r)
            for (int c = 1; c < kBoardSize - 1; ++c)
                k += board.Cells[r][c].Text() + "|";
        return k;
    };
    std::vector<Turn> moves;
    // Slots count from 1 up to and including Count.
    for (int slot = 1; slot <= problem.ActiveJunctions.Count; ++slot) {
        moves.push_back({problem.ActiveJunctions.Slots[slot], kCw});
        if (problem.Allowed == TurnsAllowed::BothWays)
            moves.push_back({problem.ActiveJunctions.Slots[slot], kCcw});
    }
    // Boards are marked as seen when they are first generated, not when they are expanded, so none
    // enters a layer twice and the first layer to hold a board gives its least number of turns.
    std::set<std::string> seen{key(problem.PlayBoard)};
    std::vector<TBoard> layer{problem.PlayBoard};
    // A layer holds the boards first reached after exactly `length` turns, so the first solved
    // board found ends the search with the least length, 0 if the play board is solved already. If
    // the layers run out, the target cannot be reached and the result is -1.
    for (int length = 0; !layer.empty(); ++length) {
        std::vector<TBoard> next;
        for (const TBoard& board : layer) {
            if (IsSolved(board, problem.Target))
                return length;
            for (const Turn& move : moves) {
                TBoard turned = board;
                ApplyTurns(turned, {move});
                if (seen.insert(key(turned)).second)
                    next.push_back(turned);
            }
        }
        layer = std::move(next);
    }
    return -1;
}

TEST(Solver, ProvenAnswersAreAsShortAsABreadthFirstSearchFinds)
{
    // Chains, squares and separate blocks of two to four junctions, in three colours, so that
    // equal colours, commuting turns and both directions all come up.
    const std::vector<std::vector<int>> layouts = {{28, 29}, {28, 37}, {28, 38}, {28, 29, 30}, {28, 29, 36, 37},
                                                   {10, 28, 29}, {28, 30}};
    int proven = 0;
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        // Seven layouts against directions that alternate with the seed: as seven is odd, a layout
        // meets both rules. Seeds 1 and 8 both use {28, 37}, the first with clockwise turns alone,
        // the second with both ways.
        const std::vector<int>& junctions = layouts[seed % layouts.size()];
        TBoard target = NumberedBoard(junctions);
        // The clock is replaced by a function that returns the seed, so reseeding from it gives
        // the same draws in every run.
        Random random([seed] { return seed; });
        random.ReseedFromClock();
        // Overlapping blocks share cells, which are drawn again for each block; the last draw
        // stays. The order of the junctions is therefore part of what a seed produces.
        for (int n : junctions)
            for (const CellPos& p : JunctionBlock(n))
                target.Cells[p.Row][p.Col] = TCell{1, static_cast<char>('1' + random.Draw(3))};
        const TurnsAllowed allowed = seed % 2 == 0 ? TurnsAllowed::BothWays : TurnsAllowed::ClockwiseOnly;
        const SolverProblem problem = Scrambled(target, DrawScramble(FindActiveJunctions(target), seed), allowed);
        const Solution solution = Solve(problem, {kTestNodeBudget, nullptr});
        const std::string what = "seed " + std::to_string(seed);
        ExpectValidAnswer(problem, solution, kTestNodeBudget, what);
        // Without a proof the answer may be longer than the shortest, so it is held only to the
        // general rules checked above.
        if (!solution.ProvenShortest)
            continue;
        ++proven;
        EXPECT_EQ(static_cast<int>(solution.Turns.size()), ShortestByBreadthFirst(problem)) << what;
    }
    // Keeps the test from passing with nothing compared: at least 20 of the 24 seeds must have
    // reached the comparison.
    EXPECT_GE(proven, 20) << "small boards are proven within the budget";
}

// A target on `junctions` in `colours` colours, drawn from `seed`.
TBoard ColouredTarget(const std::vector<int>& junctions, int colours, std::uint32_t seed)
{
    TBoard target = NumberedBoard(junctions);
    Random random([seed] { return seed; });
    random.ReseedFromClock();
    for (int n : junctions)
        for (const CellPos& p : JunctionBlock(n))
            target.Cells[p.Row][p.Col] = TCell{1, static_cast<char>('1' + random.Draw(colours))};
    return target;
}

// Every board of the group's cells that its turns can bring to the target, with the least
// number of turns that does it: breadth-first from the target, each turn taken back.
std::map<std::vector<std::uint8_t>, int> TurnsToTarget(const solver::Group& group)
{
    // The map serves both as the record of boards already met and as the result. The target itself
    // is 0 turns away.
    std::map<std::vector<std::uint8_t>, int> turns{{group.Target(), 0}};
    std::vector<std::vector<std::uint8_t>> layer{group.Target()};
    // Starts at 1 because the boards found in the first round are one turn from the target.
    for (int length = 1; !layer.empty(); ++length) {
        std::vector<std::vector<std::uint8_t>> next;
        for (const std::vector<std::uint8_t>& tiles : layer)
            for (const solver::Move& move : group.AllMoves()) {
                std::vector<std::uint8_t> before = tiles;
                // The search runs backwards: if a move leads from `before` to `tiles`, the
                // opposite turn on `tiles` gives `before`. That is why this turns
                // counter-clockwise even where the player may only turn clockwise; the distance
                // still counts allowed moves.
                group.Turn(before.data(), {move.Index, move.Way == kCw ? kCcw : kCw});
                // The first entry for a board is its least distance, and later ones are ignored.
                // The map takes a copy of `before`, so it can still be moved into the next layer.
                if (turns.emplace(before, length).second)
                    next.push_back(std::move(before));
            }
        layer = std::move(next);
    }
    return turns;
}

// Small single groups: a chain, an L, a square and 2 x 3 junctions, in two and three colours.
const std::vector<std::vector<int>> kSmallLayouts = {{28, 29}, {28, 29, 30}, {28, 29, 37}, {28, 29, 36, 37},
                                                     {28, 29, 30, 36, 37, 38}};

// A group's colour tables, all of them, built without limits.
void BuildAllColourTables(solver::Group& group)
{
    solver::Work work(UINT64_MAX, nullptr);
    group.BuildColourTables(work, SIZE_MAX, UINT64_MAX);
    // Had the tables not been built, the bound test would compare the plain bound with itself.
    ASSERT_TRUE(group.HasColourTables());
}

// The bound IDA* prunes with, with and without colour tables: never more than the turns still
// needed (so a proven answer is shortest), and never falling by more than one in a turn (so each
// deepening adds a turn). The tables never make the bound weaker, and on six junctions stronger.
TEST(SolverBound, NeverOverestimatesAndFallsByAtMostOnePerTurn)
{
    for (std::size_t layout = 0; layout < kSmallLayouts.size(); ++layout)
        for (const int colours : {2, 3})
            for (const TurnsAllowed allowed : {TurnsAllowed::ClockwiseOnly, TurnsAllowed::BothWays}) {
                // Differs for each pair of layout and colour count, while the two turning rules
                // share a target.
                const auto seed = static_cast<std::uint32_t>(layout * 7 + static_cast<std::size_t>(colours));
                const TBoard target = ColouredTarget(kSmallLayouts[layout], colours, seed);
                // No scramble is needed: the group is wanted for its cells and moves, and the
                // boards to test come from TurnsToTarget.
                const SolverProblem problem = Scrambled(target, {}, allowed);
                const std::vector<solver::Group> groups = solver::SplitIntoGroups(problem);
                ASSERT_EQ(groups.size(), 1u);
                const solver::Group& plain = groups.front();
                // A copy, so that the tables are built for this one alone and `plain` keeps the
                // bound without them. Both have the same cells, so the boards found with `plain`
                // fit either.
                solver::Group tabled = plain;
                BuildAllColourTables(tabled);
                const std::string layoutName = "layout " + std::to_string(layout) + ", " + std::to_string(colours) +
                                               " colours" + (allowed == TurnsAllowed::BothWays ? ", both ways" : "");
                const std::map<std::vector<std::uint8_t>, int> distances = TurnsToTarget(plain);
                int stronger = 0;
                // The cast gives both pointers the same type, which the braced list needs to
                // deduce its element type.
                for (const solver::Group* group : {&plain, static_cast<const solver::Group*>(&tabled)}) {
                    const std::string what = layoutName + (group == &tabled ? ", colour tables" : "");
                    int largest = 0;
                    int checked = 0;
                    for (const auto& [tiles, turns] : distances) {
                        const solver::Position position(*group, tiles);
                        const int bound = position.Bound();
                        largest = std::max(largest, bound);
                        // A bound above the true distance would make the search cut off the
                        // shortest answer: with a bound of 4 on a board 3 turns away, the round
                        // that allows 3 turns would drop it. Only the board at distance 0 may
                        // count as solved.
                        if (bound > turns || position.Solved() != (turns == 0))
                            ADD_FAILURE() << what << ": bound " << bound << " for a board " << turns << " turns away";
                        if (group == &tabled) {
                            const int plainBound = solver::Position(plain, tiles).Bound();
                            if (bound < plainBound)
                                ADD_FAILURE() << what << ": bound " << bound << " below " << plainBound;
                            // Counts the boards where the tables give a strictly higher bound, for
                            // the check after the loops.
                            stronger += bound > plainBound ? 1 : 0;
                        }
                        for (const solver::Move& move : group->AllMoves()) {
                            solver::Position turned(*group, tiles);
                            turned.Make(move);
                            // From a bound of 5 a single turn may lead to 4 but not to 3.
                            if (bound > turned.Bound() + 1)
                                ADD_FAILURE() << what << ": bound " << bound << " falls to " << turned.Bound()
                                              << " in a turn";
                            // Making and unmaking a move must bring back the same bound, or a
                            // search that steps back along its line would prune by values that
                            // belong to another board.
                            turned.Unmake(move);
                            if (turned.Bound() != bound)
                                ADD_FAILURE() << what << ": bound " << bound << " is " << turned.Bound()
                                              << " after a turn and its undoing";
                        }
                        // Once something has failed, stops after about a thousand boards instead
                        // of reporting the same fault for the rest. It leaves the whole test, not
                        // just this layout.
                        if (++checked > 1000 && ::testing::Test::HasFailure())
                            return;
                    }
                    // A bound that stayed at 0 would pass every check above, so at least one board
                    // must get more than 1.
                    EXPECT_GT(largest, 1) << what << ": the bound says something";
                }
                // Holds for the six-junction layout alone; on smaller ones the tables may add
                // nothing.
                if (kSmallLayouts[layout].size() == kSmallLayouts.back().size()) {
                    EXPECT_GT(stronger, 0) << layoutName << ": the colour tables say more somewhere";
                }
            }
}

// Two rows of four junctions in two colours: large enough for the par search to build colour
// tables, small enough for a breadth-first search of every board.
TEST(Solver, ProvenAnswersWithColourTablesAreAsShortAsABreadthFirstSearchFinds)
{
    constexpr std::uint64_t kTableBudget = 2'000'000;
    // Two rows of four junctions cover 3 x 5 = 15 cells, so two colours allow at most 2^15 = 32768
    // boards to search.
    const std::vector<int> junctions = {28, 29, 30, 31, 36, 37, 38, 39};
    int proven = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const TBoard target = ColouredTarget(junctions, 2, seed);
        const TurnsAllowed allowed = seed % 2 == 0 ? TurnsAllowed::BothWays : TurnsAllowed::ClockwiseOnly;
        const SolverProblem problem = Scrambled(target, DrawScramble(FindActiveJunctions(target), seed), allowed);
        const Solution solution = Solve(problem, {kTableBudget, nullptr});
        const std::string what = "seed " + std::to_string(seed);
        ExpectValidAnswer(problem, solution, kTableBudget, what);
        const std::vector<solver::Group> groups = solver::SplitIntoGroups(problem);
        ASSERT_EQ(groups.size(), 1u);
        // The junctions form one group, so the distance within it is the distance for the whole
        // problem. `at` throws if the start was not among the boards that lead to the target.
        const int shortest = TurnsToTarget(groups.front()).at(groups.front().Start());
        if (solution.ProvenShortest) {
            ++proven;
            EXPECT_EQ(static_cast<int>(solution.Turns.size()), shortest) << what;
        }
    }
    // Stricter than the tests that accept a few unproven seeds: all six must be proven.
    EXPECT_EQ(proven, 6) << "two colours on eight junctions are proven within the budget";
}

// The groups of six junctions search with the table of boards already searched, which must
// never cut off a shorter answer.
TEST(Solver, ProvenAnswersOfSixJunctionsAreAsShortAsABreadthFirstSearchFinds)
{
    constexpr std::uint64_t kSixJunctionBudget = 2'000'000;
    const std::vector<int> junctions = kSmallLayouts.back();
    int proven = 0;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Odd seeds get three colours and even ones two. Together with the next line this covers
        // the four combinations twice: seeds 1 and 5 are three colours both ways, 3 and 7 three
        // colours clockwise, 4 and 8 two colours both ways, 2 and 6 two colours clockwise.
        const TBoard target = ColouredTarget(junctions, 2 + static_cast<int>(seed % 2), seed);
        const TurnsAllowed allowed = seed % 4 < 2 ? TurnsAllowed::BothWays : TurnsAllowed::ClockwiseOnly;
        const SolverProblem problem = Scrambled(target, DrawScramble(FindActiveJunctions(target), seed), allowed);
        const Solution solution = Solve(problem, {kSixJunctionBudget, nullptr});
        const std::string what = "seed " + std::to_string(seed);
        ExpectValidAnswer(problem, solution, kSixJunctionBudget, what);
        const std::vector<solver::Group> groups = solver::SplitIntoGroups(problem);
        ASSERT_EQ(groups.size(), 1u);
        // Six junctions cover 3 x 4 = 12 cells, so even three colours stay within 3^12 = 531441
        // boards.
        const int shortest = TurnsToTarget(groups.front()).at(groups.front().Start());
        if (solution.ProvenShortest) {
            ++proven;
            EXPECT_EQ(static_cast<int>(solution.Turns.size()), shortest) << what;
        }
    }
    EXPECT_GE(proven, 6) << "six junctions are proven within the budget";
}

// Reads the file's bytes straight into a BoardSet, so the file must match the layout of that type
// in memory; a change to the type changes what is read here.
std::unique_ptr<BoardSet> ShippedBoards()
{
    auto boards = std::make_unique<BoardSet>();
    std::ifstream in(OBROTKI_BOARD_FILE, std::ios::binary);
    in.read(reinterpret_cast<char*>(boards.get()), sizeof(BoardSet));
    // A missing or short file yields fewer bytes and is reported with its path. The check does not
    // end the test, and bytes beyond the size of BoardSet go unnoticed.
    EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof(BoardSet))) << OBROTKI_BOARD_FILE;
    return boards;
}

// Runs through the whole shipped set with a small budget, so a solve may end without a proof. What
// counts is that the answer is valid on real boards, whatever their size.
TEST(Solver, ShippedBoardsAtSeededScramblesGetValidAnswers)
{
    const auto boards = ShippedBoards();
    for (int n = 1; n <= kBoardCount; ++n) {
        const TBoard& target = boards->Board(n);
        const TActiveJunctions active = FindActiveJunctions(target);
        const std::vector<int> scramble = DrawScramble(active, static_cast<std::uint32_t>(n));
        // On a practice board the player has made two turns of their own.
        const std::vector<Turn> player = {{active.Slots[1], kCw}, {active.Slots[active.Count], kCcw}};
        const bool practice = n % 2 == 0;
        // Even boards are solved as practice, with both ways allowed and the player's turns on top
        // of the scramble. Odd ones have the scramble alone and clockwise turns.
        const SolverProblem problem = practice ? Scrambled(target, scramble, TurnsAllowed::BothWays, player)
                                               : Scrambled(target, scramble, TurnsAllowed::ClockwiseOnly);
        const Solution solution = Solve(problem, {kTestNodeBudget, nullptr});
        ExpectValidAnswer(problem, solution, kTestNodeBudget, "board " + std::to_string(n));
    }
}

// On the largest boards the shortest answer lies far beyond IDA*; the answer must still come
// well under the scramble taken back, whose pieces the solver shortens.
TEST(Solver, LargeBoardsGetAnswersWellUnderTheScrambleTakenBack)
{
    constexpr double kMostOfTheReversed = 0.85;
    constexpr std::uint64_t kBudget = 2'000'000;
    const auto boards = ShippedBoards();
    for (const int n : {72, 85, 100}) {
        const TBoard& target = boards->Board(n);
        const SolverProblem problem =
            Scrambled(target, DrawScramble(FindActiveJunctions(target), 3), TurnsAllowed::ClockwiseOnly);
        const Solution solution = Solve(problem, {kBudget, nullptr});
        const std::string what = "board " + std::to_string(n);
        ExpectValidAnswer(problem, solution, kBudget, what);
        // Measures against the shortened fallback, so turns that merely cancel out earn the solver
        // no credit. If 100 turns remain after shortening, the answer may have at most 85.
        const std::size_t reversed = ShortenTurns(problem.Fallback, problem.Allowed).size();
        EXPECT_LE(static_cast<double>(solution.Turns.size()), kMostOfTheReversed * static_cast<double>(reversed))
            << what << ": " << solution.Turns.size() << " turns against " << reversed;
    }
}

// Equal node counts show that the search took the same course, which is stricter than arriving at
// the same turns.
TEST(Solver, SameProblemSameAnswer)
{
    const auto boards = ShippedBoards();
    const TBoard& target = boards->Board(60);
    const SolverProblem problem =
        Scrambled(target, DrawScramble(FindActiveJunctions(target), 7), TurnsAllowed::BothWays);
    const Solution first = Solve(problem, {kTestNodeBudget, nullptr});
    const Solution second = Solve(problem, {kTestNodeBudget, nullptr});
    EXPECT_EQ(first.Turns, second.Turns);
    EXPECT_EQ(first.Nodes, second.Nodes);
}

// A workspace carries containers from one solve to the next, never what they held: a run of
// solves, large boards before small ones, answers each as a solve of its own does.
TEST(Solver, AWorkspaceLentToSolveAfterSolveChangesNoAnswer)
{
    // Enough for the beam searches on the large boards.
    constexpr std::uint64_t kBeamBudget = 300'000;
    const auto boards = ShippedBoards();
    // One workspace serves all the solves below. Going from board 100 down to board 3 means that
    // anything left over from a larger solve would meet a smaller one.
    SolverWorkspace workspace;
    for (const int n : {100, 60, 3}) {
        for (const TurnsAllowed allowed : {TurnsAllowed::ClockwiseOnly, TurnsAllowed::BothWays}) {
            const TBoard& target = boards->Board(n);
            const SolverProblem problem = Scrambled(target, DrawScramble(FindActiveJunctions(target), 5), allowed);
            const Solution alone = Solve(problem, {kBeamBudget, nullptr});
            const Solution lent = Solve(problem, {kBeamBudget, nullptr}, workspace);
            EXPECT_EQ(lent.Turns, alone.Turns) << "board " << n;
            EXPECT_EQ(lent.Nodes, alone.Nodes) << "board " << n;
        }
    }
    // After a release the workspace must still be usable, and the largest board is solved once
    // more to show it.
    workspace.Release();
    const TBoard& target = boards->Board(100);
    const SolverProblem problem =
        Scrambled(target, DrawScramble(FindActiveJunctions(target), 5), TurnsAllowed::BothWays);
    EXPECT_EQ(Solve(problem, {kBeamBudget, nullptr}, workspace).Turns, Solve(problem, {kBeamBudget, nullptr}).Turns)
        << "after a release";
}

TEST(Solver, ACancelledSolveStillAnswers)
{
    const auto boards = ShippedBoards();
    const TBoard& target = boards->Board(100);
    const SolverProblem problem =
        Scrambled(target, DrawScramble(FindActiveJunctions(target), 11), TurnsAllowed::ClockwiseOnly);
    constexpr std::uint64_t kEndless = UINT64_MAX;

    // The flag is set before the solve begins, so there is next to no search and the answer has to
    // come from what is known at the start.
    std::atomic<bool> cancelledBefore{true};
    const Solution early = Solve(problem, {kEndless, &cancelledBefore});
    ExpectValidAnswer(problem, early, kEndless, "cancelled before");
    EXPECT_FALSE(early.ProvenShortest);
    EXPECT_LE(early.Nodes, 4096u) << "the flag is read every 4096 nodes";

    std::atomic<bool> cancel{false};
    Solution late;
    // The flag may be set before the worker starts or while it is searching, so the checks below
    // must hold in both cases. With no real node limit, the flag is what brings this solve to an
    // end.
    std::thread worker([&] { late = Solve(problem, {kEndless, &cancel}); });
    cancel = true;
    // `late` is written by the worker and may be read only after the join.
    worker.join();
    ExpectValidAnswer(problem, late, kEndless, "cancelled while running");
    EXPECT_FALSE(late.ProvenShortest);
}

// Cancelled at points along a long search (waiting for its reports of progress, never for a
// time), the solve stops and answers with a line that holds, whatever it was doing then.
TEST(Solver, ACancelledSolveStopsWhereverItIs)
{
    constexpr std::uint64_t kBudget = 2'000'000;
    const auto boards = ShippedBoards();
    const TBoard& target = boards->Board(100);
    const SolverProblem problem =
        Scrambled(target, DrawScramble(FindActiveJunctions(target), 11), TurnsAllowed::ClockwiseOnly);
    // With 2,000,000 nodes these points are 125,000, 666,666, 1,000,000 and 1,500,000, spread so
    // that the cancel arrives at different stages of the search.
    for (const std::uint64_t cancelAfter : {kBudget / 16, kBudget / 3, kBudget / 2, kBudget * 3 / 4}) {
        std::atomic<bool> cancel{false};
        std::atomic<std::uint64_t> progress{0};
        Solution answer;
        std::thread worker([&] {
            answer = Solve(problem, {kBudget, &cancel, &progress});
            progress = UINT64_MAX; // a solve that ends by itself ends the wait too
            // Storing a value does not wake a thread blocked in `wait`; the notification does.
            // Without it the loop below could sleep on after the solve has ended.
            progress.notify_all();
        });
        // `wait` returns once the value differs from `seen`, which may still be short of the goal,
        // so the loop reads again and compares. It counts nodes rather than time, so the speed of
        // the machine does not matter.
        for (std::uint64_t seen = progress.load(); seen < cancelAfter; seen = progress.load())
            progress.wait(seen);
        cancel = true;
        // The flag, the counter and the answer belong to this round of the loop, and the worker
        // uses them by reference, so it must end before they go out of scope.
        worker.join();
        const std::string what = "cancelled after " + std::to_string(cancelAfter) + " nodes";
        ExpectValidAnswer(problem, answer, kBudget, what);
        // Progress had reached this count before the flag was set. A solve that ended early by
        // itself also releases the wait, and this check then catches it.
        EXPECT_GE(answer.Nodes, cancelAfter) << what << ": the search runs on until it is cancelled";
    }
}

// The fallback is the caller's promise of a working answer, and Solve answers a broken one with an
// exception rather than a solution. The board stays the same throughout, with junction 28 turned
// back once; just the fallback changes.
TEST(Solver, AFallbackThatDoesNotReachTheTargetIsRefused)
{
    SolverProblem problem = Scrambled(NumberedBoard({28, 29}), {28}, TurnsAllowed::ClockwiseOnly);
    // The turn that would work is 28 clockwise. Turning 29 is allowed, as it is active, but leaves
    // the board unsolved.
    problem.Fallback = {{29, kCw}};
    EXPECT_THROW(Solve(problem, {}), std::invalid_argument);
    problem.Fallback = {{27, kCw}, {28, kCw}};
    EXPECT_THROW(Solve(problem, {}), std::invalid_argument) << "junction 27 is not active";
    problem.Fallback = {{28, kCcw}, {28, kCcw}};
    EXPECT_THROW(Solve(problem, {}), std::invalid_argument) << "only clockwise turns are allowed";
}

} // namespace
} // namespace obrotki

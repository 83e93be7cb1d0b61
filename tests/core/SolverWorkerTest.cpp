// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver's worker thread: the order of its solves, their answers, a refused problem, and
// what happens to the solves that run and wait when the worker goes.

#include "core/SolverWorker.h"
#include "core/TurnSequence.h"
#include "core/Turns.h"
#include "tests/support/BoardFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace obrotki {
namespace {

using test::NumberedBoard;

constexpr std::uint64_t kBudget = 20'000;
// Only a guard against a hang: every wait ends on what the worker reports.
constexpr auto kHangGuard = std::chrono::seconds(60);


SolverProblem Scrambled(const std::vector<int>& junctions, const std::vector<int>& scramble)
{
    SolverProblem problem;
    problem.Target = NumberedBoard(junctions);
    problem.ActiveJunctions = FindActiveJunctions(problem.Target);
    problem.Allowed = TurnsAllowed::BothWays;
    problem.PlayBoard = problem.Target;
    for (int n : scramble)
        RotateCounterClockwise(problem.PlayBoard, n);
    problem.Fallback = TakeBackTurns(scramble, {}, problem.Allowed);
    return problem;
}

// The answers a worker hands over, in the order they come, from its thread.
class Answers {
public:
    SolverWorker::Done Keep(int id)
    {
        return [this, id](const Solution& solution) {
            {
                const std::lock_guard lock(mutex_);
                got_.push_back({id, solution.Turns});
            }
            arrived_.notify_all();
        };
    }
    bool WaitFor(std::size_t count)
    {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, kHangGuard, [&] { return got_.size() >= count; });
    }
    struct Answer {
        int id;
        std::vector<Turn> turns;
        bool operator==(const Answer&) const = default;
    };
    std::vector<Answer> Got()
    {
        const std::lock_guard lock(mutex_);
        return got_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Answer> got_;
};

TEST(SolverWorker, StartsWithItsFirstSolveAndAnswersInOrderAsSolveDoesRefusingNoOneElse)
{
    const SolverProblem first = Scrambled({28, 29, 40}, {28, 29, 40, 29});
    SolverProblem refused = Scrambled({28}, {28});
    refused.Fallback.clear(); // does not reach the target
    const SolverProblem last = Scrambled({1, 64}, {1, 64, 64});

    Answers answers;
    SolverWorker worker;
    EXPECT_FALSE(worker.Started());
    worker.Start(first, kBudget, answers.Keep(1));
    EXPECT_TRUE(worker.Started());
    worker.Start(refused, kBudget, answers.Keep(2));
    worker.Start(last, kBudget, answers.Keep(3));
    ASSERT_TRUE(answers.WaitFor(2));
    const std::vector<Answers::Answer> expected = {{1, Solve(first, {kBudget, nullptr}).Turns},
                                                   {3, Solve(last, {kBudget, nullptr}).Turns}};
    EXPECT_EQ(answers.Got(), expected);
}

// A solve that runs until it is cancelled, and says when it has started.
class EndlessSolve {
public:
    SolverWorker::SolveFunction Function()
    {
        return [this](const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace) {
            {
                const std::lock_guard lock(mutex_);
                running_ = true;
            }
            started_.notify_all();
            while (!limits.Cancel->load())
                std::this_thread::yield();
            return Solve(problem, limits, workspace);
        };
    }
    bool WaitUntilRunning()
    {
        std::unique_lock lock(mutex_);
        return started_.wait_for(lock, kHangGuard, [&] { return running_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable started_;
    bool running_ = false;
};

// Going away, the worker cancels the solve that runs, which still answers, drops the solves
// that wait, and joins its thread.
TEST(SolverWorker, GoingAwayCancelsTheRunningSolveAndDropsTheWaitingOnes)
{
    const SolverProblem problem = Scrambled({28, 29, 40}, {28, 29, 40, 29});
    EndlessSolve endless;
    Answers answers;
    SolverWorker::CancelFlag running;
    SolverWorker::CancelFlag waiting;
    {
        SolverWorker worker(endless.Function());
        running = worker.Start(problem, kBudget, answers.Keep(1));
        waiting = worker.Start(problem, kBudget, answers.Keep(2));
        ASSERT_TRUE(endless.WaitUntilRunning());
    }
    EXPECT_TRUE(running->load());
    EXPECT_TRUE(waiting->load());
    const std::vector<Answers::Answer> got = answers.Got();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 1);
}

} // namespace
} // namespace obrotki

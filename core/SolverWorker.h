// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A thread of the game's own that runs solves one after another, in the order they were asked
// for. The game keeps a fixed few (one for hints, one for the par) whatever the number of
// cores, so the memory the searches leave behind does not grow with the machine: each worker
// reuses its containers from one solve to the next and gives the memory of a large search back
// to the system once it is done. The thread starts with the first solve asked for.
//
// Each solve has its own cancel flag; a cancelled solve still answers, with the best it found,
// and a solve cancelled before it starts answers at once. The answer is handed to the solve's
// `done` on the worker's thread. The destructor cancels what runs and what waits (those waiting
// never answer) and joins the thread.

#include "core/Solver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace obrotki {

// A search that spends more nodes than this gives its memory back when it ends.
constexpr std::uint64_t kLargeSearchNodes = 1'000'000;

class SolverWorker {
public:
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;
    using SolveFunction = std::function<Solution(const SolverProblem&, const SolverLimits&, SolverWorkspace&)>;
    using Done = std::function<void(const Solution&)>;

    // `solve` is the solver's Solve unless a test puts something in its place.
    explicit SolverWorker(SolveFunction solve = nullptr);
    ~SolverWorker();
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;

    // Queues a solve of `problem` within `budget` nodes and returns its cancel flag. A problem
    // the solver refuses gets no answer.
    CancelFlag Start(SolverProblem problem, std::uint64_t budget, Done done);
    bool Started() const;

private:
    struct Job {
        SolverProblem problem;
        std::uint64_t budget;
        CancelFlag cancel;
        Done done;
    };

    void Run();
    void RunJob(Job& job);

    SolveFunction solve_;
    SolverWorkspace workspace_; // only the worker's thread touches it
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    CancelFlag running_; // the flag of the job that runs
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace obrotki

// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SolverWorker.h"

#include <stdexcept>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace obrotki {

namespace {

// Each thread that allocates gets a malloc arena of its own, which keeps its largest search's
// peak unless asked to give the free pages back.
void GiveMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

SolverWorker::SolverWorker(SolveFunction solve) : solve_(std::move(solve))
{
    if (!solve_)
        solve_ = [](const SolverProblem& problem, const SolverLimits& limits, SolverWorkspace& workspace) {
            return Solve(problem, limits, workspace);
        };
}

SolverWorker::~SolverWorker()
{
    {
        // Setting stopping_ under the mutex keeps Run() from finding it false and going to sleep
        // just as the notification passes.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        // The running job has already left jobs_, so its flag is reached through running_, which
        // is null between jobs.
        if (running_)
            running_->store(true);
        for (Job& job : jobs_)
            job.cancel->store(true);
        jobs_.clear();
    }
    wake_.notify_all();
    // Without an earlier Start() there is no thread to join.
    if (thread_.joinable())
        thread_.join();
}

SolverWorker::CancelFlag SolverWorker::Start(SolverProblem problem, std::uint64_t budget, Done done)
{
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(problem), budget, cancel, std::move(done)});
        // The new thread blocks on mutex_ at the top of Run() until this scope ends, so it finds
        // the job already queued.
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
    return cancel;
}

bool SolverWorker::Started() const
{
    const std::lock_guard lock(mutex_);
    return thread_.joinable();
}

void SolverWorker::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        running_ = job.cancel;
        // The solve and its done run unlocked, so Start() can queue more jobs meanwhile, even from
        // within done.
        lock.unlock();
        RunJob(job);
        lock.lock();
        running_.reset();
    }
}

void SolverWorker::RunJob(Job& job)
{
    Solution solution;
    try {
        solution = solve_(job.problem, SolverLimits{job.budget, job.cancel.get()}, workspace_);
    } catch (...) {
        return; // a problem the solver refuses has no answer to show
    }
    // The workspace is released first, since malloc_trim can return only memory that has been
    // freed. A search of exactly kLargeSearchNodes nodes keeps its containers.
    if (solution.Nodes > kLargeSearchNodes) {
        workspace_.Release();
        GiveMemoryBack();
    }
    job.done(solution);
}

} // namespace obrotki

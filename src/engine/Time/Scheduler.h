#pragma once

#include "engine/Core/Signal.h"
#include "engine/Time/Routine.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace quillrun {

struct ScheduledJob;

/// A handle to a started routine or a delayed call. An empty or ended one is harmless.
class Job {
public:
    Job() = default;

    bool running() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    /// Lets a routine wait for this job: `co_await WhileExists(job.lifetime())`.
    Lifetime lifetime() const { return _job.lifetime(); }

private:
    friend class Scheduler;
    explicit Job(Ref<ScheduledJob> job) : _job(job) {}

    Ref<ScheduledJob> _job;
};

/// Runs routines and delayed calls in the order in which they were started, each while its owner exists.
/// Components reach it through Run and After.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    static Job Start(Lifetime owner, Routine routine);
    /// Also ends the routine with the first of `scopes` to end.
    static Job Start(Lifetime owner, Routine routine, std::initializer_list<Lifetime> scopes);
    static Job After(Lifetime owner, float seconds, Action action);

    /// The engine's turns.
    void Run(FramePhase phase);
    void DropEnded();
    void Clear();

private:
    std::vector<std::unique_ptr<ScheduledJob>> _jobs;
};

} // namespace quillrun

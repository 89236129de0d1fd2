/*
 * Keeps started routines as jobs and advances them until they finish, are stopped, or lose their
 * owner or a scope. Start takes a routine to its first wait at once, Run carries on those that
 * wait, and DropEnded destroys what has ended. Stopping merely ends the job's lifetime and leaves
 * the coroutine frame alone, which is why a routine can stop itself while it runs.
 */
#include "engine/Time/Scheduler.h"

#include "engine/Core/Guarded.h"
#include "engine/Engine.h"

#include <algorithm>

namespace quillrun {

struct ScheduledJob : Object {
    ScheduledJob(Lifetime jobOwner, Routine jobRoutine) : owner(jobOwner), routine(std::move(jobRoutine)) {}

    bool running() const { return alive() && owner.alive() && std::ranges::all_of(scopes, &Lifetime::alive); }
    void Stop() { EndLifetime(); }

    void Advance(FramePhase phase) {
        // Stays true when a condition throws, which ends the routine that waits for it.
        bool ended = true;
        if (running())
            Guarded([&] { ended = routine.Advance(phase); });
        if (ended)
            Stop();
    }

    Lifetime owner;
    std::vector<Lifetime> scopes;
    Routine routine;
};

namespace {

Routine CallLater(float seconds, Action action) {
    co_await Seconds(seconds);
    if (action)
        action();
}

} // namespace

bool Job::running() const {
    return _job && _job->running();
}

void Job::Stop() const {
    if (_job)
        _job->Stop();
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Job Scheduler::Start(Lifetime owner, Routine routine) {
    return Start(owner, std::move(routine), {});
}

Job Scheduler::Start(Lifetime owner, Routine routine, std::initializer_list<Lifetime> scopes) {
    auto& jobs = Engine::Local<Scheduler>()._jobs;
    // The reference survives growth of the list, which holds pointers; the routine may start more
    // jobs during its first advance.
    ScheduledJob& job = *jobs.emplace_back(std::make_unique<ScheduledJob>(owner, std::move(routine)));
    // Set before the first advance, so that a scope already gone keeps the routine from running at
    // all.
    job.scopes.assign(scopes);
    job.Advance(FramePhase::Update);
    return Job(job);
}

Job Scheduler::After(Lifetime owner, float seconds, Action action) {
    return Start(owner, CallLater(seconds, std::move(action)));
}

void Scheduler::Run(FramePhase phase) {
    // The count is taken beforehand: a job started during this pass has already had its first
    // advance in Start.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i)
        _jobs[i]->Advance(phase);
}

void Scheduler::DropEnded() {
    // The locals of a routine are destroyed apart from the erasing, since they may start other jobs.
    for (std::size_t i = 0; i < _jobs.size(); ++i) {
        if (ScheduledJob& job = *_jobs[i]; !job.running()) {
            // A job whose owner or scope is gone may still be alive itself; the erasing below
            // looks only at that.
            job.Stop();
            job.routine = {};
        }
    }
    std::erase_if(_jobs, [](const auto& job) { return !job->alive(); });
}

void Scheduler::Clear() {
    // Empties the list before the jobs are destroyed, so code run by their locals finds it empty.
    std::exchange(_jobs, {});
}

} // namespace quillrun

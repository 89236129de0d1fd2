#pragma once

#include "engine/Core/Signal.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace quillrun {

/// Work that blocks, done off the main thread. Quitting never waits for it.
class Tasks {
public:
    /// Runs `work` on a thread of its own, then `then(result)` on the main thread at the start of a later
    /// frame, if the owner still exists. `work` may outlive the engine, so it must own all that it touches.
    template <class Work, class Then>
    static void Run(Lifetime owner, Work work, Then then) {
        const auto result = std::make_shared<std::optional<decltype(work())>>();
        Launch(
            owner, [result, work = std::move(work)]() mutable { *result = work(); },
            [result, then = std::move(then)]() mutable { then(std::move(result->value())); });
    }

    /// Runs `action` at the start of the next frame, if the owner still exists. Main thread only.
    static void Post(Lifetime owner, Action action);

    /// Whether any continuation is still to come.
    static bool busy();

    /// The engine's turn: runs the continuations that are ready.
    void Deliver();

private:
    struct Pending {
        Lifetime owner;
        Action then;
        /// Set by the worker; null when there is nothing to wait for.
        std::shared_ptr<std::atomic<bool>> done;
    };

    static void Launch(Lifetime owner, Action work, Action then);

    std::vector<Pending> _pending;
};

} // namespace quillrun

/*
 * Queues continuations and runs the ready ones from Deliver; a worker thread gets only its work
 * and a shared flag, not the queue.
 */
#include "engine/Core/Tasks.h"

#include "engine/Core/Guarded.h"
#include "engine/Engine.h"

#include <thread>

namespace quillrun {

void Tasks::Post(Lifetime owner, Action action) {
    Engine::Local<Tasks>()._pending.push_back({owner, std::move(action), nullptr});
}

bool Tasks::busy() {
    return !Engine::Local<Tasks>()._pending.empty();
}

void Tasks::Launch(Lifetime owner, Action work, Action then) {
    const auto done = std::make_shared<std::atomic<bool>>(false);
    Engine::Local<Tasks>()._pending.push_back({owner, std::move(then), done});
    std::thread([done, work = std::move(work)] {
        Guarded(work);
        *done = true;
    }).detach();
}

void Tasks::Deliver() {
    // A continuation posted from here lies beyond the count and waits for the next frame.
    for (std::size_t i = 0, count = _pending.size(); i < count; ++i) {
        Pending& task = _pending[i];
        if (task.owner.alive() && (!task.done || *task.done)) {
            task.owner = {};
            // Moved out before the call, because the continuation may post and reallocate the
            // queue under `task`.
            Guarded(std::exchange(task.then, nullptr));
        }
    }
    std::erase_if(_pending, [](const Pending& task) { return !task.owner.alive(); });
}

} // namespace quillrun

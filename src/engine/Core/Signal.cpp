/*
 * Keeps a signal's handlers in one list and calls them in order of subscription. Removal only
 * blanks an entry's owner; DropEnded erases such entries later, from Add when the vector is full
 * or after the outermost dispatch.
 */
#include "engine/Core/Signal.h"

#include "engine/Core/Guarded.h"

#include <algorithm>
#include <vector>

namespace quillrun {

struct SignalBase::Subscribers {
    struct Entry {
        Lifetime owner;
        /// On the heap, so that a running handler stays in place when it subscribes another.
        std::unique_ptr<Handler> handler;
    };

    // Erasing during a dispatch would shift entries under its index and could destroy the handler
    // that is running.
    void DropEnded() {
        if (dispatches == 0)
            std::erase_if(entries, [](const Entry& entry) { return !entry.owner.alive(); });
    }

    std::vector<Entry> entries;
    // Counts nested dispatches, since a handler may raise the same signal again.
    int dispatches = 0;
};

void SignalBase::Add(Lifetime owner, Handler handler) {
    if (!_subscribers)
        _subscribers = std::make_shared<Subscribers>();
    // A signal that is never raised must not grow for ever.
    if (_subscribers->entries.size() == _subscribers->entries.capacity())
        _subscribers->DropEnded();
    _subscribers->entries.push_back({owner, std::make_unique<Handler>(std::move(handler))});
}

void SignalBase::Unsubscribe(Lifetime owner) {
    if (!_subscribers)
        return;
    for (Subscribers::Entry& entry : _subscribers->entries)
        if (entry.owner == owner)
            entry.owner = {};
}

void SignalBase::Clear() {
    if (!_subscribers)
        return;
    for (Subscribers::Entry& entry : _subscribers->entries)
        entry.owner = {};
}

// Ended entries can linger in the list, so its size would not answer this.
bool SignalBase::hasSubscribers() const {
    return _subscribers &&
           std::ranges::any_of(_subscribers->entries, &Lifetime::alive, &Subscribers::Entry::owner);
}

void SignalBase::Dispatch(const void* arguments) const {
    const std::shared_ptr<Subscribers> subscribers = _subscribers;
    if (!subscribers)
        return;
    ++subscribers->dispatches;
    // The count is taken first, so handlers added meanwhile lie beyond it; indexes stay valid if
    // adding reallocates the vector.
    for (std::size_t i = 0, count = subscribers->entries.size(); i < count; ++i)
        if (const Subscribers::Entry& entry = subscribers->entries[i]; entry.owner.alive())
            Guarded([&] { (*entry.handler)(arguments); });
    --subscribers->dispatches;
    subscribers->DropEnded();
}

} // namespace quillrun

/*
 * Keeps an owning entry for each value in order of creation, and a bare pointer by slot for quick
 * lookup.
 */
#include "engine/Core/LocalStore.h"

#include <atomic>
#include <stdexcept>

namespace quillrun {

LocalStore::LocalStore() {
    if (_current)
        throw std::logic_error("This thread already runs an engine");
    _current = this;
}

LocalStore::~LocalStore() {
    // Runs while this is still the thread's store, so that destructors can use it.
    Clear();
    _current = nullptr;
}

std::size_t LocalStore::NewSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void LocalStore::Clear() {
    while (!_entries.empty()) {
        // The entry leaves the list before its destructor runs, as that may add new values, which
        // the loop then destroys too.
        Entry entry = std::move(_entries.back());
        _entries.pop_back();
        entry.value.reset();
        _bySlot[entry.slot] = nullptr;
    }
}

void* LocalStore::Keep(std::size_t slot, Value value) {
    if (!_current)
        throw std::logic_error("No engine runs on this thread");
    if (slot >= _current->_bySlot.size())
        _current->_bySlot.resize(slot + 1);
    void* kept = _current->_bySlot[slot] = value.get();
    _current->_entries.push_back({slot, std::move(value)});
    return kept;
}

} // namespace quillrun

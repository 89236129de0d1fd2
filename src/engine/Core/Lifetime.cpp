#include "engine/Core/Lifetime.h"

#include <vector>

namespace quillrun {
namespace {

/// Slots outlive engines, so that a handle left over from one engine never matches an object of the next.
struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

thread_local SlotTable table;

} // namespace

Lifetime LifetimeScope::Begin() {
    if (_lifetime._generation != 0)
        return _lifetime;
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        detail::generations = table.generations.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    return _lifetime = Lifetime(slot, table.generations[slot]);
}

void LifetimeScope::End() {
    if (_lifetime._generation == 0)
        return;
    // A slot whose counter has gone round is retired.
    if (++table.generations[_lifetime._slot] != 0)
        table.freeSlots.push_back(_lifetime._slot);
    _lifetime = {};
}

} // namespace quillrun

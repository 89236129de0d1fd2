#include "engine/Core/Lifetime.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace quillrun {
namespace {

constexpr std::size_t BitsPerWord = 64;

/// Slots outlive engines, so that a handle left over from one engine never matches an object of the next. A
/// slot is never given back, since a handle may read it at any time, so the table is as large as the most
/// objects that have lived at once; it grows by an eighth, to keep the room it holds in reserve small.
class SlotTable {
public:
    /// The lowest free slot, or a new one.
    std::uint32_t Take() {
        if (_freeCount == 0)
            return Append();
        while (_free[_firstFreeWord] == 0)
            ++_firstFreeWord;
        std::uint64_t& word = _free[_firstFreeWord];
        const auto slot = static_cast<std::uint32_t>(_firstFreeWord * BitsPerWord + std::countr_zero(word));
        word &= word - 1;
        --_freeCount;
        return slot;
    }

    std::uint32_t generation(std::uint32_t slot) const { return _generations[slot]; }

    void Release(std::uint32_t slot) {
        // A slot whose counter has gone round is retired.
        if (++_generations[slot] == 0)
            return;
        _free[slot / BitsPerWord] |= std::uint64_t{1} << (slot % BitsPerWord);
        ++_freeCount;
        _firstFreeWord = std::min(_firstFreeWord, slot / BitsPerWord);
    }

private:
    std::uint32_t Append() {
        constexpr std::size_t MinimumGrowth = 1024;
        if (_generations.size() == _generations.capacity()) {
            _generations.reserve(_generations.size() + _generations.size() / 8 + MinimumGrowth);
            _free.reserve(_generations.capacity() / BitsPerWord + 1);
        }
        const auto slot = static_cast<std::uint32_t>(_generations.size());
        _generations.push_back(1);
        _free.resize(_generations.size() / BitsPerWord + 1);
        detail::generations = _generations.data();
        return slot;
    }

    std::vector<std::uint32_t> _generations;
    /// One bit for each slot that may be handed out again: far smaller than a list of them after a busy
    /// moment.
    std::vector<std::uint64_t> _free = std::vector<std::uint64_t>(1);
    std::size_t _freeCount = 0;
    /// No word below this one has a free slot.
    std::size_t _firstFreeWord = 0;
};

thread_local SlotTable table;

} // namespace

Lifetime LifetimeScope::Begin() {
    if (_lifetime._generation != 0)
        return _lifetime;
    const std::uint32_t slot = table.Take();
    return _lifetime = Lifetime(slot, table.generation(slot));
}

void LifetimeScope::End() {
    if (_lifetime._generation == 0)
        return;
    table.Release(_lifetime._slot);
    _lifetime = {};
}

} // namespace quillrun

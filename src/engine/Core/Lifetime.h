#pragma once

#include <cstdint>

namespace quillrun {

namespace detail {
/// The present generation of every slot that this thread has handed out.
inline constinit thread_local const std::uint32_t* generations = nullptr;
} // namespace detail

/// A handle that tells whether something still exists: a slot and the generation it had when the handle was
/// made. It may be copied freely and may outlive its subject, even the engine. It belongs to one thread.
class Lifetime {
public:
    /// A lifetime that is already over.
    constexpr Lifetime() = default;

    bool alive() const { return _generation != 0 && detail::generations[_slot] == _generation; }
    constexpr bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeScope;
    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The source of a Lifetime, which lasts from Begin until End or until the scope is destroyed.
class LifetimeScope {
public:
    LifetimeScope() = default;
    ~LifetimeScope() { End(); }
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;

    /// The running lifetime; one is begun if there is none.
    Lifetime Begin();
    void End();

    Lifetime lifetime() const { return _lifetime; }

private:
    Lifetime _lifetime;
};

} // namespace quillrun

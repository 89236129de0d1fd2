#pragma once

#include "engine/Core/Ref.h"

#include <cstdint>

namespace quillrun {

class GameStateController;

/// A hold on the player's touches, from `GameStateController::LockTouches`. Touches stay off while any hold
/// is kept and come back with the last one, however its keeper ends: a routine's local is given back when the
/// routine ends, even when its owner or its scope ends it. Moving hands the hold on; an empty lock holds
/// nothing.
class [[nodiscard]] TouchLock {
public:
    TouchLock() = default;
    TouchLock(TouchLock&& other) noexcept;
    TouchLock& operator=(TouchLock&& other) noexcept;
    ~TouchLock() { Release(); }

    /// Gives the hold back early; harmless on an empty lock.
    void Release();
    /// False once released, and once the shell has lifted every hold after its longest block.
    bool held() const;

private:
    friend class GameStateController;
    TouchLock(GameStateController& shell, std::uint32_t generation);

    Ref<GameStateController> _shell;
    /// The shell's count of lifted holds when this one was taken.
    std::uint32_t _generation = 0;
};

} // namespace quillrun

#pragma once

#include "engine/Core/EngineLocal.h"

namespace quillrun {

/// What the run's HUD tells the coin counters, which need to know nothing else of it.
struct CoinsMultiplier {
    /// A run has begun, and its coins count this many times.
    static inline const ClassSignal<int> OnCoinsMultiplierChanged;
};

} // namespace quillrun

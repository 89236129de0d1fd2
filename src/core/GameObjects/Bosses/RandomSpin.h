#pragma once

#include "engine/Core/Random.h"

namespace quillrun {

/// Whole degrees a second in [min, end), either way round.
inline float RandomSpin(int min, int end) {
    const int speed = Random::Range(min, end);
    return static_cast<float>(Random::Value() > 0.5f ? speed : -speed);
}

} // namespace quillrun
